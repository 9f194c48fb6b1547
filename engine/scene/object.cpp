/*
 * Numbers objects from 1 upward and clears the shared alive token on destruction, which turns
 * handles null.
 */
#include "engine/scene/object.h"

namespace eng {
namespace {
uint64_t NextInstanceId() {
  static uint64_t next = 1;
  return next++;
}
}  // namespace

Object::Object() : instanceId_(NextInstanceId()), alive_(std::make_shared<bool>(true)), aliveConst_(alive_) {}
Object::~Object() { *alive_ = false; }

}  // namespace eng

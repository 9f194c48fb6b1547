/*
 * Calls the installed handler first, if there is one; when it returns, the message is printed and
 * the program aborts. A handler that throws leaves before the abort.
 */
#include "engine/core/assert.h"

#include <cstdio>
#include <cstdlib>

namespace eng {
namespace {
AssertHandler& Handler() {
  static AssertHandler handler;
  return handler;
}
}  // namespace

void SetAssertHandler(AssertHandler handler) { Handler() = std::move(handler); }

void AssertFailed(const char* expr, const char* file, int line) {
  if (Handler()) Handler()(expr, file, line);
  std::fprintf(stderr, "assertion failed: %s (%s:%d)\n", expr, file, line);
  std::abort();
}
}  // namespace eng

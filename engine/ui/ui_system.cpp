#include "engine/ui/ui_system.h"

namespace eng {
UiSystem::UiSystem() = default;
UiSystem::~UiSystem() = default;
void UiSystem::ProcessPointer(const Input&) {}
}  // namespace eng

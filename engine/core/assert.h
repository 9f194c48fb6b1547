#pragma once
#include <functional>

// Programmer errors stop at an assert whose handler tests may replace.
// Bad data from outside never reaches one: it is logged and defaulted.
namespace eng {
using AssertHandler = std::function<void(const char* expr, const char* file, int line)>;
void SetAssertHandler(AssertHandler handler);
[[noreturn]] void AssertFailed(const char* expr, const char* file, int line);
}  // namespace eng

#define ENG_ASSERT(cond) ((cond) ? (void)0 : ::eng::AssertFailed(#cond, __FILE__, __LINE__))

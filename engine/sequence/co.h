#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/coroutine.h"

namespace eng {

using RoutineId = uint64_t;
class Scheduler;

// A timed sequence: a coroutine that waits with co_await Wait(s),
// WaitRealtime(s), WaitUntil(pred), NextFrame() or another Co. It is lazy;
// Component::StartCoroutine runs it up to its first wait.
class [[nodiscard]] Co {
 public:
  struct promise_type {
    Co get_return_object() { return Co(co::coroutine_handle<promise_type>::from_promise(*this)); }
    co::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      co::coroutine_handle<> await_suspend(co::coroutine_handle<promise_type> h) noexcept {
        if (auto next = h.promise().continuation) return next;
        return co::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }

    co::coroutine_handle<> continuation;
    RoutineId routine = 0;
  };
  using Handle = co::coroutine_handle<promise_type>;

  Co() = default;
  explicit Co(Handle h) : handle_(h) {}
  Co(Co&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Co& operator=(Co&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Co() {
    if (handle_) handle_.destroy();
  }

  // Awaiting a Co runs it as part of the awaiting sequence.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  co::coroutine_handle<> await_suspend(Handle parent) noexcept {
    handle_.promise().continuation = parent;
    handle_.promise().routine = parent.promise().routine;
    return handle_;
  }
  void await_resume() const noexcept {}

  Handle Release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

// The awaiters have constructors so that Wait(s) works on clang 14 (the web
// build), which lacks C++20's parenthesised aggregate initialisation.
struct Wait {
  explicit Wait(double s) : seconds(s) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Co::Handle h) const;
  void await_resume() const noexcept {}
};

// Counts unscaled time: it runs on while the game is paused by time scale.
struct WaitRealtime {
  explicit WaitRealtime(double s) : seconds(s) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Co::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitUntil {
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Co::Handle h) const;
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Co::Handle h) const;
  void await_resume() const noexcept {}
};

}  // namespace eng

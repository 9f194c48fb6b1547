/*
 * Sends each line through Write, which holds one mutex while it appends to the capture, echoes to
 * stderr and calls the sink, in that order. The shared state is a function-local static built on
 * first use, so logging already works while other statics are being constructed.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>

namespace eng {
namespace {
struct LogState {
  // A program may build its game on one thread while another opens its
  // window; both may log.
  std::mutex writing;
  std::vector<LogLine> captured;
  bool echo = true;
  std::function<void(LogLevel, std::string_view)> sink;
};
LogState& State() {
  static LogState state;
  return state;
}
// The capture serves tests and bug reports; it must not grow without bound
// in a long session.
constexpr size_t kMaxCaptured = 10000;
}  // namespace

const char* ToString(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  const std::lock_guard<std::mutex> lock(s.writing);
  // A full capture drops its oldest 5000 lines in one go, so the remaining lines are shifted once
  // per 5000 writes rather than on each one. Past 10000 lines, the earliest can no longer be found
  // by Contains.
  if (s.captured.size() >= kMaxCaptured) s.captured.erase(s.captured.begin(), s.captured.begin() + kMaxCaptured / 2);
  s.captured.push_back({level, std::string(text)});
  // The length is passed explicitly because a string_view need not end in a null character.
  if (s.echo) std::fprintf(stderr, "[%s] %.*s\n", ToString(level), static_cast<int>(text.size()), text.data());
  // The mutex is still held here, so sink calls made by different threads do not overlap. A sink
  // must not log in turn, because std::mutex cannot be locked twice by one thread.
  if (s.sink) s.sink(level, text);
}

const std::vector<LogLine>& Log::Captured() { return State().captured; }
void Log::ClearCapture() { State().captured.clear(); }

bool Log::Contains(std::string_view fragment) {
  for (const LogLine& line : State().captured)
    if (line.text.find(fragment) != std::string::npos) return true;
  return false;
}

bool Log::Contains(LogLevel level, std::string_view fragment) {
  for (const LogLine& line : State().captured)
    if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
  return false;
}

void Log::SetEcho(bool toStderr) { State().echo = toStderr; }
void Log::SetSink(std::function<void(LogLevel, std::string_view)> sink) { State().sink = std::move(sink); }

}  // namespace eng

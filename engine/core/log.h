#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

// The engine's log: every line goes to stderr (unless muted) and to the
// capture, which tests read to assert on the exact message.
class Log {
 public:
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  // Lines written since the last ClearCapture().
  static const std::vector<LogLine>& Captured();
  static void ClearCapture();
  // True when a captured line of that level contains the fragment.
  static bool Contains(std::string_view fragment);
  static bool Contains(LogLevel level, std::string_view fragment);

  static void SetEcho(bool toStderr);
  // An extra sink (the desktop log file); empty to remove.
  static void SetSink(std::function<void(LogLevel, std::string_view)> sink);
};

const char* ToString(LogLevel level);

}  // namespace eng

/*
 * Sends the engine's log lines to a file through a sink that the constructor sets and the
 * destructor takes away.
 */
#include "platform/desktop/log_file.h"

#include <ctime>
#include <system_error>

#include "engine/core/log.h"

namespace desktop {
namespace {

std::string Stamp() {
  // Gives text such as 2031-05-04T13:07:09, 19 characters, well within the buffer.
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
  return text;
}

}  // namespace

LogFile::LogFile(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!error) file_.open(folder / "corvalle.log", std::ios::app);
  if (!file_.is_open()) {
    eng::Log::Warning("[Desktop] Cannot write the log file in " + folder.string() + "; logging to stderr only");
    return;
  }
  // The sink holds `this`, so the object must stay where it is until the destructor clears the
  // sink.
  eng::Log::SetSink([this](eng::LogLevel level, std::string_view text) {
    file_ << Stamp() << ' ' << eng::ToString(level) << ' ' << text << '\n';
    // Flushed line by line, so the last lines before a crash reach the file.
    file_.flush();
  });
}

LogFile::~LogFile() {
  if (file_.is_open()) eng::Log::SetSink({});
}

}  // namespace desktop

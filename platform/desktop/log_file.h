#pragma once
#include <filesystem>
#include <fstream>

namespace desktop {

// Copies every engine log line, stamped with the local time, into
// FOLDER/corvalle.log while it lives. A folder that cannot be written is
// reported on stderr and the game runs on without the file.
class LogFile {
 public:
  explicit LogFile(const std::filesystem::path& folder);
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  bool IsOpen() const { return file_.is_open(); }

 private:
  std::ofstream file_;
};

}  // namespace desktop

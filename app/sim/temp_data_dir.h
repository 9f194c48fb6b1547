#pragma once
#include <filesystem>

namespace sim {

// A fresh, empty data folder for one run, removed with everything in it when
// the run ends, so the same script prints the same states every time.
class TempDataDir {
 public:
  // Throws std::filesystem::filesystem_error when no folder can be made.
  TempDataDir();
  ~TempDataDir();
  TempDataDir(const TempDataDir&) = delete;
  TempDataDir& operator=(const TempDataDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace sim

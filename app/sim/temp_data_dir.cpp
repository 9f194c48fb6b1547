/*
 * Ties a uniquely named folder to an object's lifetime.
 */
#include "app/sim/temp_data_dir.h"

#include <stdlib.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace sim {

TempDataDir::TempDataDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "corvalle-sim-XXXXXX").string();
  // mkdtemp writes the real name over the X's in place, so `pattern` holds the path afterwards.
  if (mkdtemp(pattern.data()) == nullptr)
    throw std::filesystem::filesystem_error("cannot make a temporary data folder", pattern,
                                            std::error_code(errno, std::generic_category()));
  path_ = pattern;
}

TempDataDir::~TempDataDir() {
  // With an error code, remove_all reports failure without throwing from the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace sim

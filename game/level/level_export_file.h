#pragma once
#include <filesystem>
#include <string>

namespace cv {

// The export of `name` in `folder`: folder/name.json, or, while a file of that
// name exists, name_0.json, name_1.json, ..., each attempt logged as
// "File exists! Renaming to:" and the new file name.
std::filesystem::path FreeExportPath(const std::filesystem::path& folder, const std::string& name);

// An export name names one file in the export folder and nothing else: no
// path separator and no "..".
bool IsSafeExportName(const std::string& name);

}  // namespace cv

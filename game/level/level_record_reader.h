#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace cv {

// Reads the members of one record of a level file. A member that is missing
// keeps the caller's value; one of the wrong type keeps it too and is logged
// with the record's place in the file, since a hand-written level is outside
// data and one bad member should not cost the whole level.
class LevelRecordReader {
 public:
  LevelRecordReader(const nlohmann::json& record, std::string where);

  bool Has(const char* key) const;
  void Int(const char* key, int& out) const;
  void Bool(const char* key, bool& out) const;
  void Vector(const char* key, eng::Vec3& out) const;
  void IntList(const char* key, std::vector<int>& out) const;
  // A nested record: null when missing or not an object (the latter logged).
  const nlohmann::json* Record(const char* key) const;
  // The elements of a list, written {"$type", "$values": [...]} (a bare
  // array is taken too); null when missing or not a list (logged).
  const nlohmann::json* List(const char* key) const;

  const std::string& Where() const { return where_; }

  // The elements of a list value, or null when it is not one.
  static const nlohmann::json* ListElements(const nlohmann::json& value);

 private:
  void ReportWrongType(const char* key, const char* expected) const;

  const nlohmann::json& record_;
  std::string where_;
};

}  // namespace cv

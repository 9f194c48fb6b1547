/*
 * Each typed read finds the key, checks the JSON type and only then assigns, so the caller's
 * variable holds either its old value or a fully checked one. Vector builds on Record and IntList
 * on List, which do the lookup and the outer type check. The reader keeps only a reference to the
 * record, so the parsed JSON must outlive it and the pointers it hands out.
 */
#include "game/level/level_record_reader.h"

#include <limits>

#include "engine/core/log.h"

namespace cv {
namespace {
bool IsInt(const nlohmann::json& value) {
  if (value.is_number_unsigned()) return value.get<uint64_t>() <= uint64_t{std::numeric_limits<int>::max()};
  if (!value.is_number_integer()) return false;
  const int64_t v = value.get<int64_t>();
  return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}
}  // namespace

const nlohmann::json* LevelRecordReader::ListElements(const nlohmann::json& value) {
  if (value.is_array()) return &value;
  if (!value.is_object()) return nullptr;
  const auto it = value.find("$values");
  return it != value.end() && it->is_array() ? &*it : nullptr;
}

LevelRecordReader::LevelRecordReader(const nlohmann::json& record, std::string where)
    : record_(record), where_(std::move(where)) {}

// A record that is not an object has no members, so every read of it keeps the defaults without a
// log line.
bool LevelRecordReader::Has(const char* key) const { return record_.is_object() && record_.contains(key); }

// The key must exist, since at() throws otherwise; the callers have found it before they report.
void LevelRecordReader::ReportWrongType(const char* key, const char* expected) const {
  eng::Log::Error("Level file: \"" + std::string(key) + "\" of " + where_ + " is " + record_.at(key).dump() + ", not " +
                  expected + "; keeping the default.");
}

void LevelRecordReader::Int(const char* key, int& out) const {
  if (!Has(key)) return;
  const nlohmann::json& value = record_.at(key);
  if (!IsInt(value)) return ReportWrongType(key, "an integer");
  out = value.get<int>();
}

void LevelRecordReader::Bool(const char* key, bool& out) const {
  if (!Has(key)) return;
  const nlohmann::json& value = record_.at(key);
  if (!value.is_boolean()) return ReportWrongType(key, "true or false");
  out = value.get<bool>();
}

void LevelRecordReader::Vector(const char* key, eng::Vec3& out) const {
  const nlohmann::json* vector = Record(key);
  if (!vector) return;
  // Works on a copy so that a bad z cannot leave x and y half taken over. An absent axis keeps the
  // caller's value: {"y": 2} read onto (1, 1, 1) gives (1, 2, 1).
  eng::Vec3 read = out;
  for (int axis = 0; axis < 3; ++axis) {
    const char* name = axis == 0 ? "x" : axis == 1 ? "y" : "z";
    const auto it = vector->find(name);
    if (it == vector->end()) continue;
    if (!it->is_number()) return ReportWrongType(key, "a vector of numbers");
    read[axis] = it->get<float>();
  }
  out = read;
}

void LevelRecordReader::IntList(const char* key, std::vector<int>& out) const {
  const nlohmann::json* elements = List(key);
  if (!elements) return;
  // The list is replaced whole or not at all; an empty list in the file empties the caller's.
  std::vector<int> read;
  for (const nlohmann::json& element : *elements) {
    if (!IsInt(element)) return ReportWrongType(key, "a list of integers");
    read.push_back(element.get<int>());
  }
  out = std::move(read);
}

const nlohmann::json* LevelRecordReader::Record(const char* key) const {
  if (!Has(key)) return nullptr;
  const nlohmann::json& value = record_.at(key);
  if (value.is_object()) return &value;
  ReportWrongType(key, "a record");
  return nullptr;
}

const nlohmann::json* LevelRecordReader::List(const char* key) const {
  if (!Has(key)) return nullptr;
  if (const nlohmann::json* elements = ListElements(record_.at(key))) return elements;
  ReportWrongType(key, "a list {\"$type\", \"$values\": [...]}");
  return nullptr;
}

}  // namespace cv

#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace cv {

// The "$type" names of level files: a type name, a comma, a blank and the
// module. Only the record names decide anything when reading; the list and
// vector names are written for the file's readers and ignored on input.
namespace level_type {
inline constexpr std::string_view kModule = "Corvalle";

inline constexpr std::string_view kRoot = "LevelJsonData";
inline constexpr std::string_view kObject = "LevelObjectData";
inline constexpr std::string_view kBolt = "corvalle.BoltData";
inline constexpr std::string_view kLevelDesign = "corvalle.LevelDesignData";

inline constexpr std::string_view kActiveNuts = "corvalle.Bolt+ActiveNuts";
inline constexpr std::string_view kUnknownNuts = "corvalle.Bolt+UnknownNuts";
inline constexpr std::string_view kLockSystem = "corvalle.Bolt+LockSystemBolt";
inline constexpr std::string_view kRwSystem = "corvalle.Bolt+BoltRwSystem";
inline constexpr std::string_view kTargetSystem = "corvalle.Bolt+BoltTargetSystemControl";
inline constexpr std::string_view kCoinSystem = "corvalle.Bolt+BoltCoinSystemControl";
inline constexpr std::string_view kNutIdControl = "corvalle.LevelDesign+NutIdControl";
inline constexpr std::string_view kActiveNutIds = "corvalle.LevelDesign+ActiveNutIds";
inline constexpr std::string_view kGoalHandler = "corvalle.LevelDesign+GoalHandler";
inline constexpr std::string_view kRainbowHandler = "corvalle.LevelDesign+RainbowHandler";

inline constexpr std::string_view kVector = "Vector3";
inline constexpr std::string_view kIntList = "List[Int32]";
inline constexpr std::string_view kObjectList = "List[LevelObjectData]";
inline constexpr std::string_view kNutIdControlList = "List[corvalle.LevelDesign+NutIdControl]";
inline constexpr std::string_view kGoalHandlerList = "List[corvalle.LevelDesign+GoalHandler]";

// "name, Corvalle", as written.
inline std::string Qualified(std::string_view name) { return std::string(name) + ", " + std::string(kModule); }

// The type name of a record's "$type" (the text before the comma, trimmed);
// empty when the record has none or it is not a text.
std::string Of(const nlohmann::json& record);
}  // namespace level_type

}  // namespace cv

#pragma once
#include <nlohmann/json.hpp>

namespace cv {

// Adds the economy as the automation interface reports it: `coins` (the
// stored balance), `lives` (the life count as the game counts it) and
// `lifeTimer` (the text the lives widget shows; null without the widget).
void DescribeEconomy(nlohmann::json& state);

}  // namespace cv

#pragma once
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

namespace cv {

class Bolt;
class NutPoint;

// The board as the automation interface reports it, read from the scene's
// own fields.

// Every bolt of the level in creation order (the level file's order): its
// save id, capacity, nuts bottom first, hidden positions, busy flag and
// whether it can be played.
nlohmann::json BoltsAsJson();
// The three slots' stacks, colour ids bottom first, or null for no stack.
nlohmann::json SlotsAsJson();

// The level's bolts in creation order.
std::vector<Bolt*> LevelBolts();
Bolt* FindBolt(int prefsId);
// "left", "right" or "center"; null for another name or a scene without
// the spawner.
NutPoint* FindSlot(std::string_view name);

}  // namespace cv

/*
 * Turns level ids into the level texts to play, in the order given and with repeated ids kept.
 */
#include "game/level/level_funnel.h"

#include "engine/core/log.h"

namespace cv {

std::vector<std::string> FunnelTexts(const std::vector<int>& ids, const std::vector<std::string>& texts,
                                     std::string_view key) {
  std::vector<std::string> funnel;
  for (int id : ids) {
    // With 10 texts, ids 1 to 10 map to indices 0 to 9. The range tests come first because they
    // guard the lookup of the text.
    const bool isKnown = id >= 1 && id - 1 < static_cast<int>(texts.size()) && !texts[id - 1].empty();
    if (isKnown)
      funnel.push_back(texts[id - 1]);
    else
      eng::Log::Warning("Remote \"" + std::string(key) + "\" names level id " + std::to_string(id) +
                        ", which no level text has; skipped.");
  }
  return funnel;
}

std::vector<std::string> EveryLevelText(const std::vector<std::string>& texts) {
  std::vector<std::string> every;
  for (const std::string& text : texts)
    if (!text.empty()) every.push_back(text);
  return every;
}

}  // namespace cv

#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace cv {

// The texts a list of one-based level ids plays, in list order: entry
// id - 1 of `texts` for each id. An id below 1, beyond the texts or naming a
// gap is skipped with a warning naming the remote key it came from.
std::vector<std::string> FunnelTexts(const std::vector<int>& ids, const std::vector<std::string>& texts,
                                     std::string_view key);

// Every level text in id order, gaps left out: what a level number plays
// when the list it needs is empty.
std::vector<std::string> EveryLevelText(const std::vector<std::string>& texts);

}  // namespace cv

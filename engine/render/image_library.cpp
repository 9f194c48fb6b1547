/*
 * Finds the maker for an image id and runs it on each request, keeping no pixels. An exact id is
 * tried before the prefix families.
 */
#include "engine/render/image_library.h"

#include "engine/app/engine.h"

namespace eng {

void ImageLibrary::Add(std::string id, Maker make) { makers_[std::move(id)] = std::move(make); }

void ImageLibrary::AddFamily(std::string prefix, FamilyMaker make) { families_[std::move(prefix)] = std::move(make); }

// A family counts by its prefix alone, so this can be true for an id whose Make returns none.
bool ImageLibrary::Has(std::string_view id) const { return makers_.count(id) || FamilyOf(id).make; }

std::optional<Bitmap> ImageLibrary::Make(std::string_view id) const {
  if (auto found = makers_.find(id); found != makers_.end()) return found->second();
  const Family family = FamilyOf(id);
  if (!family.make) return std::nullopt;
  return (*family.make)(id.substr(family.prefixLength));
}

ImageLibrary::Family ImageLibrary::FamilyOf(std::string_view id) const {
  // The longest prefix wins, so a family can hold a narrower one.
  Family best;
  // With "goal_" and "goal_nut_" registered, "goal_nut_3" matches lengths 5 and 9; 9 wins and the
  // maker receives "3". The >= lets an empty prefix match at the starting length of 0.
  for (const auto& [prefix, make] : families_)
    if (id.substr(0, prefix.size()) == prefix && prefix.size() >= best.prefixLength) best = {&make, prefix.size()};
  return best;
}

ImageLibrary& ImageLibrary::Current() { return Engine::Current().GetProcess().Get<ImageLibrary>(); }

std::string SymbolImageId(int symbolId) { return std::string(kSymbolImagePrefix) + std::to_string(symbolId); }

}  // namespace eng

#include "engine/render/image_library.h"

#include "engine/app/engine.h"

namespace eng {

void ImageLibrary::Add(std::string id, Maker make) { makers_[std::move(id)] = std::move(make); }

void ImageLibrary::AddFamily(std::string prefix, FamilyMaker make) { families_[std::move(prefix)] = std::move(make); }

bool ImageLibrary::Has(std::string_view id) const {
  if (makers_.count(id)) return true;
  for (const auto& [prefix, make] : families_)
    if (id.substr(0, prefix.size()) == prefix) return true;
  return false;
}

std::optional<Bitmap> ImageLibrary::Make(std::string_view id) const {
  if (auto found = makers_.find(id); found != makers_.end()) return found->second();
  // The longest prefix wins, so a family can hold a narrower one.
  const FamilyMaker* best = nullptr;
  size_t bestLength = 0;
  for (const auto& [prefix, make] : families_)
    if (id.substr(0, prefix.size()) == prefix && prefix.size() >= bestLength) {
      best = &make;
      bestLength = prefix.size();
    }
  if (!best) return std::nullopt;
  return (*best)(id.substr(bestLength));
}

ImageLibrary& ImageLibrary::Current() { return Engine::Current().GetProcess().Get<ImageLibrary>(); }

std::string SymbolImageId(int symbolId) { return std::string(kSymbolImagePrefix) + std::to_string(symbolId); }

}  // namespace eng

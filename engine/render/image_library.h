#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/bitmap.h"

namespace eng {

// The procedural images of a run, by the id a Sprite carries: the game
// registers how each is made, and a front end asks for the pixels when it
// first draws a sprite (nothing is made when nothing draws).
class ImageLibrary {
 public:
  using Maker = std::function<Bitmap()>;
  // Makes the image of any id under a prefix, from the rest of the id
  // ("goal_nut_" with "3"); none when the rest names nothing.
  using FamilyMaker = std::function<std::optional<Bitmap>(std::string_view rest)>;

  void Add(std::string id, Maker make);
  void AddFamily(std::string prefix, FamilyMaker make);

  bool Has(std::string_view id) const;
  // The pixels of `id`, made now; none when no maker knows it.
  std::optional<Bitmap> Make(std::string_view id) const;

  // The running application's library.
  static ImageLibrary& Current();

 private:
  struct Family {
    const FamilyMaker* make = nullptr;
    size_t prefixLength = 0;
  };
  // The family whose prefix starts `id`; none (a null maker) when no prefix does.
  Family FamilyOf(std::string_view id) const;

  std::map<std::string, Maker, std::less<>> makers_;
  std::map<std::string, FamilyMaker, std::less<>> families_;
};

// The image of a material's mark (Material::symbolId): the prefix and the id.
inline constexpr std::string_view kSymbolImagePrefix = "symbol_";
std::string SymbolImageId(int symbolId);

}  // namespace eng

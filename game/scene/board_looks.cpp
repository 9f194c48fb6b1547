/*
 * Builds the board's materials in the BoardLooks constructor; Current fetches the instance held by
 * the running engine's process. Look makes a plain material from an sRGB colour and a symbol,
 * while Lit, Metallic and Textured change the material they are given and return it, so the calls
 * nest. The pointers are shared, so a change to one material shows wherever it is used.
 */
#include "game/scene/board_looks.h"

#include <memory>
#include <string>

#include "engine/app/engine.h"
#include "game/scene/nut_palette.h"
#include "game/scene/nut_symbol.h"

namespace cv {
namespace {

eng::MaterialPtr Look(std::string name, uint32_t srgb, NutSymbol symbol = NutSymbol::None) {
  auto material = std::make_shared<eng::Material>();
  material->name = std::move(name);
  material->color = LinearFromSrgb(srgb);
  material->symbolId = SymbolId(symbol);
  return material;
}

// A highlighted nut: the same colour lit from within, the same symbol.
eng::MaterialPtr Highlighted(const NutColour& colour) {
  eng::MaterialPtr material = Look(std::string(colour.name) + " highlighted", colour.srgb, colour.symbol);
  // Only the surface colour is lightened, by 35% toward white; the emission below starts again
  // from the palette colour, which keeps the glow in the nut's own hue.
  material->color = eng::Lerp(material->color, eng::Color::White, 0.35f);
  material->emission = eng::Lerp(eng::Color::Black, LinearFromSrgb(colour.srgb), 0.45f);
  return material;
}

// Reads the material's colour at the time of the call, so the colour must be set first. A glow of
// 0.2 on white emits a fifth of white; 0 emits nothing.
eng::MaterialPtr Lit(eng::MaterialPtr material, float glow) {
  material->emission = eng::Lerp(eng::Color::Black, material->color, glow);
  return material;
}

eng::MaterialPtr Metallic(eng::MaterialPtr material, float smoothness) {
  material->metallic = 1;
  material->smoothness = smoothness;
  return material;
}

eng::MaterialPtr Textured(eng::MaterialPtr material, std::string texture) {
  material->texture = std::move(texture);
  return material;
}

}  // namespace

BoardLooks::BoardLooks() {
  // One pass fills both lists, so an index means the same colour in each.
  for (const NutColour& colour : NutPalette()) {
    nutColours.push_back(Look(colour.name, colour.srgb, colour.symbol));
    selectedColours.push_back(Highlighted(colour));
  }
  // The texture multiplies the colour, so the base is white to let the rainbow through unchanged.
  joker = Textured(Lit(Look("joker", 0xFFFFFF, NutSymbol::Joker), 0.2f), "nut_joker_rainbow");
  unknown = Look("hidden", 0x4A4A4A, NutSymbol::Question);
  metal = Metallic(Look("metal", 0xC8CDD2), 0.9f);
  colorful = Textured(Look("colorful", 0xFFFFFF), "nut_rainbow");
  // Magenta with its own mark: unmistakably not a colour of the table.
  missing = Look("missing colour", 0xFF00FF, NutSymbol::Missing);
  ground = Look("ground", 0x3A4150);
  hardGround = Look("hard ground", 0x2B2F3A);

  cellNormal = Look("cell", 0x6B7A8C);
  cellActive = Lit(Look("cell highlighted", 0xE8F4FF), 0.35f);
  cellRed = Textured(Look("cell refused", 0xB2182B, NutSymbol::Refused), "cell_refused_stripes");
  cellTutorial = Look("cell tutorial", 0x3C4450);
  cellBooster = Look("cell booster", 0xF0C05A);
  cellBoosterSelected = Lit(Look("cell booster selected", 0xFFE9A8), 0.4f);

  shaftDefault = Metallic(Look("shaft", 0xA7ADB4), 0.7f);
  shaftSelected = Lit(Metallic(Look("shaft highlighted", 0xE6EBF0), 0.7f), 0.3f);
  shaftTutorial = Look("shaft tutorial", 0x50555C);
}

BoardLooks& BoardLooks::Current() { return eng::Engine::Current().GetProcess().Get<BoardLooks>(); }

}  // namespace cv

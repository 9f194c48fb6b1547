/*
 * Chooses the material a nut shows from its id and its hidden state, taking colours from
 * ColorManager and the joker look from JokerBolt. Normal, joker and hidden looks also record
 * themselves in isDefaultMat; the highlighted and metal looks leave it alone. Without a
 * ColorManager the material stays as it was, though the flags still change.
 */
#include "game/board/nut.h"

#include "engine/render/mesh_renderer.h"
#include "game/board/bolt.h"
#include "game/board/color_manager.h"
#include "game/board/joker_bolt.h"
#include "game/board/unknown_prefs_control.h"
#include "game/level/bolt_data.h"

namespace cv {
namespace {

void Show(eng::MeshRenderer* renderer, const eng::MaterialPtr& material) {
  if (renderer) renderer->materials = {material};
}

const ColorManager* Colors() { return ColorManager::Instance(); }

// A nut with no bolt, or on a bolt without data, uses id 0.
int PrefsIdOf(const Bolt* bolt) { return bolt && bolt->data ? bolt->data->prefsId : 0; }

}  // namespace

void Nut::ChangeMat() {
  if (id == kJokerId) {
    SetJokerMat();
    return;
  }
  if (const ColorManager* colors = Colors()) Show(meshRenderer, colors->GetMaterial(id));
  isDefaultMat = true;
}

void Nut::ChangeSelectedMat() {
  // A hidden nut must not give away its colour through the highlight.
  if (unknownNut) return;
  // The joker keeps its own look when highlighted: the highlighted table
  // holds the colours only.
  if (id == kJokerId) {
    if (jokerBolt) jokerBolt->Set(meshRenderer);
    return;
  }
  if (const ColorManager* colors = Colors()) Show(meshRenderer, colors->GetSelectedMaterial(id));
}

void Nut::SetJokerMat() {
  if (jokerBolt) jokerBolt->Set(meshRenderer);
  isDefaultMat = false;
}

// Hides the nut and records that under its bolt's id and this position, so activeBolt has to be
// set before the call.
void Nut::SetUnknownMat(int index) {
  if (const ColorManager* colors = Colors()) Show(meshRenderer, colors->unknownMat);
  isDefaultMat = false;
  unknownNut = true;
  if (unknownPrefsControl) unknownPrefsControl->SetUnknownPrefsOne(PrefsIdOf(activeBolt), index);
}

void Nut::SetUnknownMatSetZero() {
  if (unknownPrefsControl) unknownPrefsControl->SetUnknownPrefsZero(PrefsIdOf(activeBolt));
}

void Nut::SetMetalMat() {
  if (const ColorManager* colors = Colors()) Show(meshRenderer, colors->metalMat);
}

}  // namespace cv

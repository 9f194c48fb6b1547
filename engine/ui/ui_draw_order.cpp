/*
 * Lists the visible graphics in painting order. Each root canvas's tree is walked depth first,
 * tagging graphics with the sorting order in force, and a stable sort on that tag then merges the
 * trees without disturbing the walk order among equals.
 */
#include "engine/ui/ui_draw_order.h"

#include <algorithm>

#include "engine/app/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace eng {
namespace {

struct Drawn {
  int sortingOrder;
  Graphic* graphic;
};

bool Shown(const Component& component) {
  return component.IsActiveAndEnabled() && !component.gameObject()->PendingDestroy();
}

std::vector<Canvas*> RootCanvases() {
  std::vector<Canvas*> roots;
  Engine::Current().ForEachComponent([&](Component* c) {
    if (auto* canvas = dynamic_cast<Canvas*>(c); canvas && Shown(*canvas) && canvas->IsRoot()) roots.push_back(canvas);
  });
  // This order settles later ties: graphics under a nested canvas of order 5 in a root of order 0
  // come before those of a root of order 5.
  std::stable_sort(roots.begin(), roots.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return roots;
}

void CollectUnder(GameObject& object, int sortingOrder, std::vector<Drawn>& out) {
  // Returning here drops the whole subtree, not just this object.
  if (!object.ActiveInHierarchy() || object.PendingDestroy()) return;
  // The nearest enabled canvas replaces the inherited order. The parameter is a copy, so siblings
  // of this object keep the old value.
  if (const Canvas* nested = object.GetComponent<Canvas>(); nested && nested->Enabled())
    sortingOrder = nested->sortingOrder;
  for (Graphic* graphic : object.GetComponents<Graphic>())
    if (Shown(*graphic)) out.push_back({sortingOrder, graphic});
  for (Transform* child : object.transform()->Children()) CollectUnder(*child->gameObject(), sortingOrder, out);
}

}  // namespace

std::vector<Graphic*> GraphicsInDrawOrder() {
  std::vector<Drawn> drawn;
  for (Canvas* canvas : RootCanvases()) CollectUnder(*canvas->gameObject(), canvas->sortingOrder, drawn);
  // Stability is essential: it keeps parents before children and earlier siblings before later
  // ones within one order.
  std::stable_sort(drawn.begin(), drawn.end(),
                   [](const Drawn& a, const Drawn& b) { return a.sortingOrder < b.sortingOrder; });
  std::vector<Graphic*> graphics;
  graphics.reserve(drawn.size());
  for (const Drawn& d : drawn) graphics.push_back(d.graphic);
  return graphics;
}

}  // namespace eng

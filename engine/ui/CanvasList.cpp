/*
 * Keeps references to the enabled canvases and, on request, filters and sorts them into drawing
 * order. The stored order is just the order of enabling, so the sort is done anew on each call and
 * picks up changed sort orders and moved objects.
 */
#include "engine/ui/CanvasList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace vellura {
namespace {

// Sibling indices from the scene root down: sorts canvases in tree order.
std::vector<int> TreeKey(const GameObject& object) {
  std::vector<int> key;
  for (const GameObject* o = &object; o != nullptr; o = o->parent()) key.push_back(o->GetSiblingIndex());
  // The climb meets the deepest index first: 2 then 0 becomes {0, 2}, ready to compare from the
  // root end.
  std::reverse(key.begin(), key.end());
  return key;
}

}  // namespace

void CanvasList::Add(Canvas& canvas) {
  for (const Ref<Canvas>& c : canvases_)
    if (c.get() == &canvas) return;
  canvases_.emplace_back(&canvas);
}

void CanvasList::Remove(Canvas& canvas) {
  // Also sweeps out references whose canvas is already gone.
  std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return c.get() == &canvas || !c; });
}

std::vector<Canvas*> CanvasList::RootsBackToFront() const {
  struct Entry {
    Canvas* canvas;
    std::vector<int> key;
  };
  std::vector<Entry> roots;
  for (const Ref<Canvas>& c : canvases_)
    if (Canvas* canvas = c.get(); canvas != nullptr && canvas->isActiveAndEnabled() && canvas->isRootCanvas())
      roots.push_back({canvas, TreeKey(canvas->gameObject())});
  std::sort(roots.begin(), roots.end(), [](const Entry& a, const Entry& b) {
    if (a.canvas->sortOrder() != b.canvas->sortOrder()) return a.canvas->sortOrder() < b.canvas->sortOrder();
    // Vectors compare element by element, so {0, 2} comes before {1}.
    return a.key < b.key;
  });
  std::vector<Canvas*> out;
  out.reserve(roots.size());
  for (const Entry& e : roots) out.push_back(e.canvas);
  return out;
}

}  // namespace vellura

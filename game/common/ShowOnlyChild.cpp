/*
 * Hides the direct children before showing the wanted one, so a child already active is switched
 * off and on again unless keep names it.
 */
#include "game/common/ShowOnlyChild.h"

namespace vellura {

Ref<GameObject> ShowOnlyChild(GameObject& parent, std::string_view path, std::string_view keep) {
  for (int i = 0; i < parent.childCount(); ++i) {
    GameObject& child = parent.GetChild(i);
    if (keep.empty() || child.name() != keep) child.SetActive(false);
  }
  if (path.empty()) return nullptr;
  Ref<GameObject> shown = parent.Find(path);
  if (shown) shown->SetActive(true);
  return shown;
}

}  // namespace vellura

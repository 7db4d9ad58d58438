#pragma once
// The screens' and panels' way of showing one child of a group: every child of
// `parent` is hidden (but any named `keep`), then the one at `path` below it
// is shown and returned. An empty `path`, or one that names nothing, leaves
// every child hidden and returns null.
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace vellura {

Ref<GameObject> ShowOnlyChild(GameObject& parent, std::string_view path, std::string_view keep = {});

}  // namespace vellura

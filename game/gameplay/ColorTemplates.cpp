/*
 * Looks up the colour templates by name and hands them out by checked index.
 */
#include "game/gameplay/ColorTemplates.h"

#include <stdexcept>
#include <string>

#include "engine/core/Error.h"

namespace vellura {
namespace {

// The position is the colour index, so 2 gives "Green"; a new order would swap the templates.
constexpr const char* kNames[ColorTemplates::kColors] = {"Red", "Blue", "Green", "Purple"};

}  // namespace

void ColorTemplates::Find(Array& org, const GameObject& sources) {
  for (int i = 0; i < kColors; ++i) org.at(i) = sources.Find(kNames[i]);
}

const GameObject& ColorTemplates::Of(const Array& org, int color, const char* what) {
  // Tested before the cast below, where -1 would turn into a huge index.
  if (color < 0 || color >= kColors)
    throw std::out_of_range(std::string(what) + " colour " + std::to_string(color) + " is not a colour (0 to 3)");
  const Ref<GameObject>& original = org.at(static_cast<size_t>(color));
  if (!original)
    throw EngineError(std::string("no ") + what + " template '" + kNames[color] + "' for colour " +
                      std::to_string(color));
  return *original;
}

}  // namespace vellura

#pragma once
// What a broken scene file gives: the message of the SceneError its load throws.
#include <string>

#include "engine/core/Error.h"

namespace vellura::test {

// The message of the SceneError that `load()` throws, or "" when it throws none.
template <class F>
std::string SceneErrorOf(F&& load) {
  try {
    load();
  } catch (const SceneError& e) {
    return e.what();
  }
  return "";
}

}  // namespace vellura::test

// Scene files: any text either loads or fails with one SceneError; nothing else.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/EngineModules.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "game/Game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = [] {
    vellura::RegisterEngineComponents();
    vellura::game::RegisterComponents();
    return true;
  }();
  (void)registered;
  vellura::WorldOptions options;
  options.echo_log = false;
  vellura::World world(options);
  try {
    // Includes resolve against a folder with nothing in it.
    vellura::SceneLoader::LoadText(world, std::string(reinterpret_cast<const char*>(data), size), "fuzz.json",
                                   "/nonexistent");
    for (int i = 0; i < 3; ++i) world.Frame(1.0 / 60);
  } catch (const vellura::SceneError&) {
  }
  return 0;
}

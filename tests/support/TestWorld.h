#pragma once
// Small helpers for tests that build a world by hand.
#include <memory>
#include <string>

#include "engine/core/World.h"

namespace vellura::test {

// The game's data folder: $VELLURA_DATA (ctest sets it), else ./data.
std::string DataDir();

// A quiet world (no log on stderr) with an optional save folder.
std::unique_ptr<World> MakeWorld(const std::string& save_dir = "");

// A fresh, empty folder under the system's temp folder, removed by the caller if wanted.
std::string TempDir(const std::string& label);

// Runs `frames` frames of exactly 1/60 s.
void RunFrames(World& world, int frames);

}  // namespace vellura::test

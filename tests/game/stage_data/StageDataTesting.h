#pragma once
// Shared pieces of the stage data tests: worlds that know the component types
// these tests name, and map sheets written in code.
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "game/stage_data/BlockDataList.h"

namespace vellura::test {

// A quiet world reading `data_dir` (the repository's data folder when empty).
std::unique_ptr<World> MakeStageDataWorld(const std::string& data_dir = "");

// One text group of a sheet: the text and its cells as (column, row).
struct Group {
  std::string text;
  std::vector<std::pair<int, int>> cells;
};
BlockDataList::BlockData Sheet(const std::string& name, std::initializer_list<Group> groups);

// The repository's data folder.
std::string DataDir();

}  // namespace vellura::test

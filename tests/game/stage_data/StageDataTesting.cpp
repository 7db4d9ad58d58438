/*
 * Registers component types before making a world, since scene files name them as text, and turns
 * nested literals into block data.
 */
#include "tests/game/stage_data/StageDataTesting.h"

#include <cstdlib>

#include "engine/core/ComponentRegistry.h"
#include "engine/render/RenderComponents.h"
#include "game/common/GlobalObject.h"
#include "game/stage_data/RegisterStageData.h"
#include "tests/support/TestWorld.h"

namespace vellura::test {

std::unique_ptr<World> MakeStageDataWorld(const std::string& data_dir) {
  // This runs for every world, so registering the same types again has to be harmless.
  RegisterStageDataComponents();
  RegisterRenderComponents();  // the authored templates carry meshes
  ComponentRegistry::Instance().Add<GlobalObject>("GlobalObject");
  WorldOptions options;
  options.echo_log = false;
  options.data_dir = data_dir.empty() ? DataDir() : data_dir;
  return std::make_unique<World>(options);
}

BlockDataList::BlockData Sheet(const std::string& name, std::initializer_list<Group> groups) {
  BlockDataList::BlockData sheet;
  sheet.name = name;
  for (const Group& g : groups) {
    // A group without cells still gets its entry, with an empty pos_list.
    BlockDataList::Data& d = sheet.data.emplace_back();
    d.text = g.text;
    for (const auto& [x, y] : g.cells) d.pos_list.push_back({x, y});
  }
  return sheet;
}

}  // namespace vellura::test

/*
 * Checks the resource loader's routines, states and callback. A routine made by _StartRead does
 * nothing until StartRoutine hands it to a component and frames run; it then stores the asset, if
 * there is one, becomes ready and calls callback_ready last. StartRead is a separate, direct path
 * that returns the sheets at once and leaves the state at READING. The fixture counts the
 * callbacks and notes what the loader showed at that moment.
 */
#include "game/stage_data/ResourceCache.h"

#include <gtest/gtest.h>

#include "engine/core/Error.h"
#include "engine/io/Resources.h"
#include "game/stage_data/ResourceCacheText.h"
#include "tests/game/stage_data/StageDataTesting.h"
#include "tests/support/TestWorld.h"

namespace vellura {
namespace {

using STATE = ResourceCache::STATE;

class ResourceCacheTest : public ::testing::Test {
 protected:
  ResourceCache& NewLoader(const std::string& path) {
    ResourceCache& loader = world_->CreateObject("Loader").AddComponent<ResourceCache>();
    loader.asset_path = path;
    // The callback holds a reference to the loader it is stored in and writes to this fixture.
    loader.callback_ready = [this, &loader] {
      ++calls_;
      // The callback comes after the outcome is stored.
      ready_in_callback_ = loader.IsReady();
      asset_in_callback_ = loader.GetAsset("");
    };
    return loader;
  }

  std::unique_ptr<World> world_ = test::MakeStageDataWorld();
  int calls_ = 0;
  bool ready_in_callback_ = false;
  std::shared_ptr<const TextAsset> asset_in_callback_;
};

TEST_F(ResourceCacheTest, NetworkPathsAreTheLowerCaseHttpSchemesOnly) {
  struct Case {
    const char* path;
    bool network;
  };
  // The match is case-sensitive and starts at the first character, so a leading space or a capital
  // is enough to fail. The bare scheme already counts, but both slashes are needed.
  const Case cases[] = {{"http://example.org/a.json", true},
                        {"https://example.org/a", true},
                        {"http://", true},
                        {"https://", true},
                        {"HTTP://example.org", false},
                        {"Https://x", false},
                        {"ftp://example.org", false},
                        {"output", false},
                        {"", false},
                        {" http://x", false},
                        {"http:/x", false},
                        {"httpx://x", false}};
  // One loader serves all rows: the answer has to follow the current asset_path, not the one it
  // began with.
  ResourceCache& loader = NewLoader("");
  for (const Case& c : cases) {
    loader.asset_path = c.path;
    EXPECT_EQ(loader.IsNetworkDownload(), c.network) << c.path;
  }
}

TEST_F(ResourceCacheTest, BuiltInRoutineLoadsWhenStartedAndCallsBackOnce) {
  ResourceCache& loader = NewLoader("output");
  ResourceCache::Routine routine = loader._StartRead();
  test::RunFrames(*world_, 3);  // made, not started: nothing happens
  EXPECT_EQ(loader.current_state, STATE::NONE);

  loader.StartRoutine(routine);
  EXPECT_EQ(loader.current_state, STATE::NONE);  // the load is asynchronous
  // The number of frames a load takes is not fixed, so the loop allows ten and stops early.
  for (int frame = 0; frame < 10 && !loader.IsReady(); ++frame) test::RunFrames(*world_, 1);
  ASSERT_TRUE(loader.IsReady());
  // The extra frames give a wrong second callback time to show up.
  test::RunFrames(*world_, 5);
  EXPECT_EQ(calls_, 1);
  EXPECT_TRUE(ready_in_callback_);
  ASSERT_NE(asset_in_callback_, nullptr);
  EXPECT_EQ(asset_in_callback_->text(), world_->Get<Resources>().LoadText("output").value());
  // The name passed in does not select anything: the loader holds one asset and returns it for
  // both.
  EXPECT_EQ(loader.GetAsset("anything"), loader.GetAsset("output"));
  EXPECT_EQ(loader.GetAsset(""), asset_in_callback_);
}

TEST_F(ResourceCacheTest, MissingBuiltInResourceEndsReadyWithoutAsset) {
  ResourceCache& loader = NewLoader("no_such_resource");
  loader.StartRoutine(loader._StartRead());
  test::RunFrames(*world_, 5);
  // Ready means that the read has ended, not that it succeeded. Callers have to check the asset
  // for null.
  EXPECT_TRUE(loader.IsReady());
  EXPECT_EQ(calls_, 1);
  EXPECT_EQ(loader.GetAsset("no_such_resource"), nullptr);
}

TEST_F(ResourceCacheTest, BaseNetworkRoutineWaitsOneFrameAndDoesNothing) {
  ResourceCache& loader = NewLoader("http://127.0.0.1:1/never");
  const size_t before = world_->routines().Count();
  loader.StartRoutine(loader._StartReadFromNetwork());
  EXPECT_EQ(world_->routines().Count(), before + 1);
  test::RunFrames(*world_, 1);
  EXPECT_EQ(world_->routines().Count(), before);
  // The state never moves on and no callback comes, so code waiting for this class to become ready
  // on a network path would wait forever.
  EXPECT_EQ(loader.current_state, STATE::NONE);
  EXPECT_EQ(loader.GetAsset(""), nullptr);
  EXPECT_EQ(calls_, 0);
}

TEST_F(ResourceCacheTest, StartReadReturnsTheShippedSheetsAndStaysReading) {
  ResourceCache& loader = NewLoader("ignored");
  // The path is not used here; the shipped sheets come back whatever it says.
  const BlockDataList sheets = loader.StartRead();
  EXPECT_EQ(loader.current_state, STATE::READING);
  ASSERT_EQ(sheets.block_data.size(), 4u);
  EXPECT_EQ(sheets.block_data[1].name, "boxes");
  EXPECT_EQ(calls_, 0);
}

TEST(ResourceCacheMissingOutputTest, StartReadThrowsAfterMovingToReading) {
  auto world = test::MakeStageDataWorld(test::TempDir("no-output"));
  ResourceCacheText& loader = world->CreateObject("Loader").AddComponent<ResourceCacheText>();
  // The state changes before the read and the throw does not set it back.
  EXPECT_THROW(loader.StartRead(), EngineError);
  EXPECT_EQ(loader.current_state, STATE::READING);
}

// The owner runs the routine; a loader that goes away meanwhile ends it quietly.
TEST_F(ResourceCacheTest, RoutineOfADestroyedLoaderEndsWithoutTouchingIt) {
  ResourceCache& loader = NewLoader("output");
  ResourceCache& owner = world_->CreateObject("Owner").AddComponent<ResourceCache>();
  // The routine belongs to the owner, so destroying the loader's object does not remove it; it has
  // to notice and end by itself.
  owner.StartRoutine(loader._StartRead());
  world_->Destroy(loader.gameObject());
  test::RunFrames(*world_, 5);
  EXPECT_EQ(calls_, 0);
  EXPECT_EQ(world_->log().CountErrors(), 0);
  EXPECT_EQ(world_->routines().Count(), 0u);
}

}  // namespace
}  // namespace vellura

// The line over the field: it goes after its seconds or at a tap, runs its closing
// call once, and tells once by itself that the store no longer keeps the progress,
// not taken away by the press of the frame that brought it up.
#include <gtest/gtest.h>

#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "engine/io/Store.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "game/common/RegisterCommon.h"
#include "game/common/Texts.h"
#include "game/ui/Notice.h"
#include "game/ui/RegisterUi.h"
#include "tests/support/TestWorld.h"

namespace vellura {
namespace {

constexpr const char* kScene = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Size", "components": [
      {"type": "RectTransform", "anchorMin_": [0, 0], "anchorMax_": [1, 1], "sizeDelta_": [0, 0]},
      {"type": "Notice", "seconds_": 1, "damaged_stage_key_": "notice_damaged_stage", "storage_key_": "notice_storage"}]}]}]})";

// Saves that always fail, as a full or refused browser storage.
class RefusingBackend : public StoreBackend {
 public:
  StoredText Read() override { return {}; }
  bool Update(const Merge&, std::string& error) override {
    error = "QuotaExceededError";
    return false;
  }
  std::string KeepAside() override { return ""; }
};

class NoticeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterUiComponents();
    RegisterGameUiComponents();
    RegisterCommonComponents();
    world_ = test::MakeWorld();
    SceneLoader::LoadText(*world_, kScene, "notice.json", ".");
    notice_ = &world_->Child("Canvas/Size").Require<Notice>();
  }
  void Frame(std::vector<PointerEvent> events = {}) { world_->Frame(1.0 / 60.0, events); }
  const std::string& Line() { return world_->Child("Canvas/Size/Notice/Text").Require<Text>().text(); }

  std::unique_ptr<World> world_;
  Notice* notice_ = nullptr;
};

TEST_F(NoticeTest, GoesAtATapOrAfterItsSecondsAndClosesOnce) {
  int closed = 0;
  notice_->Show(notice_->damaged_stage_key_, [&] { ++closed; });
  Frame();
  EXPECT_EQ(notice_->shown(), "notice_damaged_stage");
  EXPECT_EQ(Notice::StateOf(*world_), "notice_damaged_stage");
  EXPECT_NE(Line(), "notice_damaged_stage") << "the text of the key, not the key";
  EXPECT_EQ(Line(), world_->Get<Texts>().Get("notice_damaged_stage"));
  Frame({{PointerEvent::Type::kDown, 10, 10}});
  EXPECT_EQ(notice_->shown(), "");
  EXPECT_EQ(Notice::StateOf(*world_), nullptr);
  EXPECT_EQ(closed, 1);

  notice_->Show("notice_storage", [&] { ++closed; });
  test::RunFrames(*world_, 59);
  EXPECT_EQ(notice_->shown(), "notice_storage");
  test::RunFrames(*world_, 2);
  EXPECT_EQ(notice_->shown(), "");
  EXPECT_EQ(closed, 2);
}

TEST_F(NoticeTest, TellsOnceThatTheProgressCannotBeKept) {
  Store& store = world_->Get<Store>();
  store.UseBackend(std::make_unique<RefusingBackend>());
  Frame();
  EXPECT_EQ(notice_->shown(), "") << "nothing to tell before a save fails";
  store.SetInt("Stage_Index", 1);
  EXPECT_FALSE(store.Save());
  // The press of this frame brought the line up: it must not take it away.
  Frame({{PointerEvent::Type::kDown, 10, 10}});
  EXPECT_EQ(notice_->shown(), "notice_storage");
  test::RunFrames(*world_, 70);
  EXPECT_EQ(notice_->shown(), "");
  EXPECT_FALSE(store.Save());
  test::RunFrames(*world_, 5);
  EXPECT_EQ(notice_->shown(), "") << "told once";
}

}  // namespace
}  // namespace vellura

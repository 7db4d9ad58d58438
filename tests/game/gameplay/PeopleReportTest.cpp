// The people controller on its own, without the game's flow: it tells the fleet
// through the stage it was given how many people wait, and reports "success" to
// whatever mode machine it was given, once everyone is picked up and only while
// the game is in play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimComponents.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "game/gameplay/CharacterAction.h"
#include "game/gameplay/CharacterControll.h"
#include "game/gameplay/HelicopterControll.h"
#include "game/gameplay/PlayMode.h"
#include "game/gameplay/PlayStage.h"
#include "game/gameplay/RegisterGameplay.h"
#include "tests/support/TestWorld.h"

namespace vellura::test {
namespace {

// A mode machine and stage view in one: the mode it is in, the commands it
// heard, and the controllers under it. Like the game's mode machine it leaves
// PLAY on "success".
class PlayHost : public Component, public PlayMode, public PlayStage {
 public:
  static void Register() { ComponentRegistry::Instance().Add<PlayHost>("PlayHost"); }

  bool IsHome() const override { return mode_ == "home"; }
  bool IsPlay() const override { return mode_ == "play"; }
  void ChangeGameMode(const std::string& cmd) override {
    heard_.push_back(cmd);
    mode_ = cmd;
  }
  Ref<CameraControll> GetCamera() const override { return nullptr; }
  Ref<HelicopterControll> GetHelicopter() const override {
    return gameObject().Child("HelicopterControl").GetComponent<HelicopterControll>();
  }
  Ref<CharacterControll> GetCharacter() const override {
    return gameObject().Child("CharacterControl").GetComponent<CharacterControll>();
  }

  std::string mode_ = "idle";
  std::vector<std::string> heard_;
};

std::string PersonTemplate(const char* name) {
  return std::string(R"({"name": ")") + name + R"(", "components": [{"type": "CharacterAction"}], "children": [
      {"name": "Model", "components": [{"type": "Animator"}]}, {"name": "Effects"},
      {"name": "Texts", "components": [{"type": "Animator"}], "children": [{"name": "Text01"}, {"name": "Text02"}]}]})";
}

class PeopleReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAnimComponents();
    RegisterGameplayComponents();
    PlayHost::Register();
    SceneLoader::LoadText(*world_,
                          R"({"objects": [{"name": "Stage", "components": [{"type": "PlayHost"}], "children": [
        {"name": "HelicopterControl", "components": [{"type": "HelicopterControll"}],
         "children": [{"name": "Sources"}, {"name": "Clones"}]},
        {"name": "CharacterControl", "components": [{"type": "CharacterControll"}], "children": [
          {"name": "Sources", "children": [)" +
                              PersonTemplate("Red") + ", " + PersonTemplate("Blue") + ", " + PersonTemplate("Green") +
                              ", " + PersonTemplate("Purple") + R"(]},
          {"name": "Clones"}]}]}]})",
                          "people.json", ".");
    host_ = &world_->Child("Stage").Require<PlayHost>();
    people_ = &world_->Child("Stage/CharacterControl").Require<CharacterControll>();
    people_->SetGameView(host_);
    people_->SetGameMode(host_);
    people_->ClearAll();
    records_.resize(2);
    records_[0].type = 0;
    records_[0].start_pos_ = {-2, 0, 4};
    records_[1].type = 1;
    records_[1].start_pos_ = {3, 0, 6};
    people_->Create(records_);
  }
  CharacterAction& Person(size_t i) { return *people_->GetCharacters()->at(i)->action_; }
  void Frames(int n) { RunFrames(*world_, n); }

  std::unique_ptr<World> world_ = MakeWorld();
  PlayHost* host_ = nullptr;
  CharacterControll* people_ = nullptr;
  std::vector<CharacterInfo> records_;
};

TEST_F(PeopleReportTest, TellsTheFleetThroughItsStageHowManyPeopleWait) {
  EXPECT_EQ(host_->GetHelicopter()->need_rescue_num_, 2);
  EXPECT_EQ(Person(1).GetColor(), 1);
  EXPECT_TRUE(host_->heard_.empty());
}

TEST_F(PeopleReportTest, ReportsSuccessOnceEveryoneIsPickedUpAndOnlyInPlay) {
  Ref<GameObject> helicopter = &world_->CreateObject("Helicopter");
  host_->mode_ = "play";
  Person(0).StartRescue(helicopter);
  Frames(3);
  EXPECT_TRUE(host_->heard_.empty()) << "one of two picked up";

  host_->mode_ = "idle";  // not in play: a count that is full reports nothing
  Person(1).StartRescue(helicopter);
  Frames(3);
  EXPECT_TRUE(host_->heard_.empty());

  host_->mode_ = "play";
  Frames(3);
  EXPECT_EQ(host_->heard_, std::vector<std::string>{"success"}) << "once: the mode leaves play on it";
}

}  // namespace
}  // namespace vellura::test

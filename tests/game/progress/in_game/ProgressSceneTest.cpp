// The player's progress in the real scene, through the controls on screen: the
// stage select and its replays, the stars kept at their best, the settings
// panel over the result screens, and the ending.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/io/Store.h"
#include "engine/ui/BackGesture.h"
#include "engine/ui/Text.h"
#include "engine/ui/Vibration.h"
#include "game/common/GameEvents.h"
#include "game/common/ProgressKeys.h"
#include "game/flow/GameHome.h"
#include "tests/game/progress/in_game/ProgressRun.h"

namespace vellura::test {
namespace {

// The index counts from 0 and names the next stage to clear: 2 means that stages 1 and 2 are done
// and stage 3 is waiting.
int StoredStageIndex(ProgressRun& run) { return run.world().Get<Store>().GetInt("Stage_Index"); }

std::string TextAt(ProgressRun& run, const std::string& path) { return run.world().Child(path).Require<Text>().text(); }

std::string HomeLabel(ProgressRun& run) {
  return run.world().Child("App/GameMain/GameMode/GameModeHome").Require<GameHome>().stage_text_->text();
}

// Asked of a short run of its own, because a caller needs the number before it can write the store
// text for the run it tests.
int StageCount() {
  ProgressRun probe;
  probe.Frames(12);
  return probe.StageCount();
}

// A file that cannot be opened reads as empty text.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

constexpr const char* kPanels = "App/GameMain/GameView/GameUI/UI/Progress/Canvas/Size/Panels/";

TEST(ProgressScene, AReplayOfAClearedStageKeepsTheProgressAndTheBestStars) {
  ProgressRun run;
  ASSERT_TRUE(run.PlayTo("success"));  // stage 1 at the first try: 3 stars
  EXPECT_EQ(run.Dump()["stars"], (nlohmann::json{{"1", 3}})) << "as soon as the success screen shows";
  ASSERT_TRUE(run.EndResult());
  ASSERT_TRUE(run.PlayTo("fail"));  // stage 2 at the second try: 2 stars
  ASSERT_TRUE(run.EndResult());
  // The failure left stage 2 in play, so this clear is its second try.
  ASSERT_TRUE(run.PlayTo("success"));
  ASSERT_TRUE(run.EndResult());
  ASSERT_EQ(StoredStageIndex(run), 2);
  EXPECT_EQ(run.Dump()["stars"], (nlohmann::json{{"1", 3}, {"2", 2}}));

  // Stage 3 waits for lines; the player picks stage 1 instead.
  ASSERT_TRUE(run.FramesUntil([&] { return run.Mode() == "IDLE"; }));
  ASSERT_TRUE(run.TapControl("stages"));
  EXPECT_TRUE(run.Shows("stage_2"));
  EXPECT_TRUE(run.Shows("stage_3")) << "the next stage can be played";
  EXPECT_FALSE(run.Shows("stage_4")) << "later stages are locked";
  ASSERT_TRUE(run.TapControl("stage_1"));
  // The dump's stage is the one being played, from 0; it parts from the stored index, which stays
  // at 2 throughout the replay.
  EXPECT_EQ(run.Dump()["stage"], 0);
  EXPECT_FALSE(run.Shows("stage_1")) << "the panel closed";

  ASSERT_TRUE(run.PlayTo("fail"));
  ASSERT_TRUE(run.EndResult());
  EXPECT_EQ(run.Dump()["stage"], 0) << "a failed replay plays the same stage again";
  ASSERT_TRUE(run.PlayTo("success"));  // the second try: 2 stars, below the best
  EXPECT_EQ(run.Dump()["stars"]["1"], 3);
  ASSERT_TRUE(run.EndResult());
  EXPECT_EQ(StoredStageIndex(run), 2) << "a replay never raises the progress";
  EXPECT_EQ(run.Dump()["stage"], 1) << "the cleared replay leads on to the next stage";
  // Stage 2 is played again here although the player did not pick it: the replay of stage 1 led to
  // it, and clearing it still leaves the stored index at 2.
  ASSERT_TRUE(run.PlayTo("success"));
  ASSERT_TRUE(run.EndResult());
  EXPECT_EQ(StoredStageIndex(run), 2);
  EXPECT_EQ(run.Dump()["stage"], 2) << "back where the progress stands: a normal game again";
  ASSERT_TRUE(run.PlayTo("success"));
  ASSERT_TRUE(run.EndResult());
  EXPECT_EQ(StoredStageIndex(run), 3);

  // Each event names the stage it played.
  const std::vector<std::string> labels = run.AnalyticsLabels();
  // Seven results with two events each: stage 1 cleared, stage 2 failed and cleared, stage 1
  // failed and cleared as a replay, then stages 2 and 3 cleared. The replays carry the number of
  // the stage played, not that of the progress.
  EXPECT_EQ(labels, (std::vector<std::string>{"LEVEL_001", "LEVEL_001", "LEVEL_002", "LEVEL_002", "LEVEL_002",
                                              "LEVEL_002", "LEVEL_001", "LEVEL_001", "LEVEL_001", "LEVEL_001",
                                              "LEVEL_002", "LEVEL_002", "LEVEL_003", "LEVEL_003"}));
  EXPECT_EQ(run.Dump()["errors"], 0);
}

TEST(ProgressScene, TheSettingsControlOnAResultScreenOpensThePanelAndLeavesTheScreenUp) {
  for (const char* result : {"success", "fail"}) {
    SCOPED_TRACE(result);
    ProgressRun run;
    ASSERT_TRUE(run.PlayTo(result));
    // The mode is noted before the panel opens, so the same checks serve for both result screens.
    const std::string screen = run.Mode();
    ASSERT_TRUE(run.TapControl("settings"));
    run.Frames(120);  // longer than the success screen's wait
    EXPECT_EQ(run.Mode(), screen);
    // Each switch gets a single tap and is expected off afterwards, so this relies on all three
    // being on when the panel opens.
    ASSERT_TRUE(run.TapControl("music"));
    ASSERT_TRUE(run.TapControl("effects"));
    ASSERT_TRUE(run.TapControl("symbols"));
    run.Frames(120);
    EXPECT_EQ(run.Mode(), screen) << "taps on the panel stay on the panel";
    EXPECT_EQ(run.Dump()["sound"]["music_on"], false);
    EXPECT_EQ(run.Dump()["sound"]["effects_on"], false);
    EXPECT_EQ(run.world().Get<Store>().GetInt(ProgressKeys::kSymbols), 0);
    ASSERT_TRUE(run.TapControl("close"));
    run.Frames(120);
    EXPECT_EQ(run.Mode(), screen);
    EXPECT_FALSE(run.Shows("music"));
    ASSERT_TRUE(run.EndResult()) << "a tap elsewhere still ends the screen";
    EXPECT_EQ(run.Dump()["sound"]["music_on"], false) << "the change is kept";
  }
}

TEST(ProgressScene, ClearingTheLastStageTellsThePlayerOnceAndTheNextStartSaysWhatItPlays) {
  const int n = StageCount();
  // Index n - 1 is the last stage. The text holds no stars for the stages before it, which fixes
  // the total the ending shows.
  ProgressRun run("{\"Stage_Index\": " + std::to_string(n - 1) + "}");
  ASSERT_TRUE(run.PlayTo("success"));
  EXPECT_FALSE(run.Shows("close")) << "the success screen of the last stage is as any other";
  ASSERT_TRUE(run.EndResult());
  ASSERT_TRUE(run.Shows("close")) << "the ending is open over the next start";
  const std::string ending = TextAt(run, std::string(kPanels) + "Ending/EndingText");
  EXPECT_NE(ending.find("All " + std::to_string(n) + " stages cleared"), std::string::npos) << ending;
  // Only the last stage has stars, 3 for a clear at the first try, set against a highest total of
  // 3 for each of the n stages.
  EXPECT_NE(ending.find("3 of " + std::to_string(3 * n) + " stars"), std::string::npos) << ending;
  EXPECT_NE(ending.find("this is stage 1"), std::string::npos) << ending;
  EXPECT_EQ(run.world().Get<Store>().GetInt(ProgressKeys::kEndingShown), 1);
  // The stored index goes one past the last stage, to n, while the stage played starts over at 0.
  // Code that reads the index must allow for this value, which names no stage.
  EXPECT_EQ(StoredStageIndex(run), n);
  EXPECT_EQ(run.Dump()["stage"], 0);
  EXPECT_EQ(HomeLabel(run), "STAGE 1") << "the first stage again, numbered as it is";
  ASSERT_TRUE(run.FramesUntil([&] { return run.Mode() == "IDLE"; }));
  EXPECT_TRUE(run.Shows("close")) << "open until the player closes it";
  ASSERT_TRUE(run.TapControl("close"));
  EXPECT_FALSE(run.Shows("close"));

  // A replay of the last stage does not tell it again.
  ASSERT_TRUE(run.FramesUntil([&] { return run.Mode() == "IDLE"; }));
  // The loop below turns pages until the last stage is listed; if next_page is no longer on
  // screen, the ASSERT in it ends the test, so the loop does not go on for ever.
  ASSERT_TRUE(run.TapControl("stages"));
  while (!run.Shows("stage_" + std::to_string(n))) ASSERT_TRUE(run.TapControl("next_page"));
  ASSERT_TRUE(run.TapControl("stage_" + std::to_string(n)));
  EXPECT_EQ(HomeLabel(run), "STAGE " + std::to_string(n));
  ASSERT_TRUE(run.PlayTo("success"));
  ASSERT_TRUE(run.EndResult());
  // The ending has a close control, so finding none after the result screen means that the ending
  // did not open a second time.
  EXPECT_FALSE(run.Shows("close"));
  EXPECT_EQ(run.Dump()["errors"], 0);
}

TEST(ProgressScene, AFingerOnAnOpenPanelDrawsNoLineOnTheStageBelow) {
  ProgressRun run;
  ASSERT_TRUE(run.FramesUntil([&] { return run.Mode() == "IDLE"; }));
  run.Frames(120);  // the helicopter at its waiting place
  ASSERT_TRUE(run.TapControl("settings"));
  run.Frames(5);
  // A copy, since the dump it comes from is a temporary. Both strokes below start from this one
  // position, so the open panel is what differs between them.
  const auto at = run.Dump()["helicopters"][0]["waiting_screen"];
  const float x = at[0], y = at[1];
  run.Stroke(x, y, x, y + 500);
  EXPECT_EQ(run.Dump()["helicopters"][0]["line_points"], 0);
  ASSERT_TRUE(run.TapControl("close"));
  run.Frames(5);
  run.Stroke(x, y, x, y + 500);
  // The same stroke drawing a line now shows that the zero above was the panel's doing and not a
  // stroke that missed the helicopter.
  EXPECT_GT(run.Dump()["helicopters"][0]["line_points"], 0) << "closed, the stage takes strokes again";
}

TEST(ProgressScene, TheBackGestureClosesTheOpenPanel) {
  ProgressRun run;
  ASSERT_TRUE(run.FramesUntil([&] { return run.Mode() == "IDLE"; }));
  for (const char* control : {"stages", "settings"}) {
    ASSERT_TRUE(run.TapControl(control));
    ASSERT_TRUE(run.Shows("close"));
    EXPECT_TRUE(run.world().Get<BackGesture>().panelOpen()) << "the platform is told a panel is open";
    // The panel is checked only after one more frame, which is the time the request has to take
    // effect.
    run.world().Get<BackGesture>().Request();  // Escape, or the browser's back
    run.Frames(1);
    EXPECT_FALSE(run.Shows("close")) << control;
    EXPECT_FALSE(run.world().Get<BackGesture>().panelOpen());
  }
}

TEST(ProgressScene, ARescueAndACrashVibrateWhileTheSettingIsOn) {
  ProgressRun run;
  // With a pulser set, the platform counts as able to vibrate, which the vibration control needs
  // in order to show. This one does nothing, yet the pulses are still counted.
  run.world().Get<Vibration>().SetPulser([](int) {});
  ASSERT_TRUE(run.FramesUntil([&] { return run.Mode() == "IDLE"; }));
  GameEvents& events = run.world().Get<GameEvents>();
  events.Emit("rescue");
  events.Emit("crash");
  events.Emit("line_ok");
  // One pulse for the rescue and one for the crash; line_ok adds none.
  EXPECT_EQ(run.world().Get<Vibration>().pulses(), 2);
  ASSERT_TRUE(run.TapControl("settings"));
  ASSERT_TRUE(run.TapControl("vibration")) << "shown where the platform can vibrate";
  events.Emit("crash");
  // The count stays at 2 because this crash came after the switch was turned off.
  EXPECT_EQ(run.world().Get<Vibration>().pulses(), 2);
  EXPECT_EQ(run.world().Get<Store>().GetInt(ProgressKeys::kVibration), 0);
}

// A store written before the settings panel: only the progress and the one
// sound switch.
constexpr const char* kStoreBeforeSettings = "tests/game/progress/in_game/store_before_settings.json";

TEST(ProgressScene, AStoreFromBeforeTheSettingsLoadsWithTheSameProgressAndSound) {
  // The path is relative, so the test has to run from the directory that holds tests/. A file not
  // found would read as empty text, the run would start without a store, and the stage index check
  // below would fail.
  ProgressRun run(ReadFile(kStoreBeforeSettings));
  ASSERT_TRUE(run.FramesUntil([&] { return run.Mode() == "IDLE"; }));
  const nlohmann::json dump = run.Dump();
  EXPECT_EQ(dump["stage_index"], 5);
  EXPECT_EQ(dump["stage"], 5);
  // The old store's one sound switch is off, and both newer settings take their value from it.
  EXPECT_EQ(dump["sound"]["music_on"], false);
  EXPECT_EQ(dump["sound"]["effects_on"], false);
  // Stages cleared before stars were stored get none afterwards: the index is 5, yet no stage is
  // listed.
  EXPECT_EQ(dump["stars"], nlohmann::json::object());
  ASSERT_TRUE(run.TapControl("settings"));
  EXPECT_EQ(TextAt(run, std::string(kPanels) + "Settings/MusicSwitch/Label"), "MUSIC OFF");
  EXPECT_EQ(TextAt(run, std::string(kPanels) + "Settings/EffectsSwitch/Label"), "EFFECTS OFF");
  EXPECT_EQ(run.Dump()["errors"], 0);
  // The files are compared as text and not as parsed values, so writing the same keys back in
  // another layout would fail too.
  EXPECT_EQ(ReadFile(std::filesystem::path(run.save_dir()) / "store.json"), ReadFile(kStoreBeforeSettings))
      << "loading changes nothing";
}

TEST(ProgressScene, ADamagedNewKeyIsIgnoredWithOneLineAndUnknownKeysAreKept) {
  ProgressRun run(R"({"Stage_Index": 5, "Music_Enabled": 7, "Stage_Stars_2": 40, "Not_Ours": 12})");
  ASSERT_TRUE(run.PlayTo("success"));
  nlohmann::json dump = run.Dump();
  // One error for the switch value 7 and one for the 40 stars; the unknown key gives none.
  EXPECT_EQ(dump["errors"], 2);
  EXPECT_EQ(dump["stage"], 5);
  EXPECT_EQ(dump["sound"]["music_on"], true) << "an unreadable setting is as if never set";
  // Index 5 is stage 6, cleared here at the first try; the damaged entry for stage 2 is not listed
  // at all.
  EXPECT_EQ(dump["stars"], (nlohmann::json{{"6", 3}}));
  ASSERT_TRUE(run.EndResult());
  const nlohmann::json saved = nlohmann::json::parse(ReadFile(std::filesystem::path(run.save_dir()) / "store.json"));
  // The whole file is compared, so this also shows that the two dropped keys are gone from disk
  // and that the settings in use were not written out.
  EXPECT_EQ(saved, (nlohmann::json{{"Stage_Index", 6}, {"Stage_Stars_6", 3}, {"Not_Ours", 12}}));
}

}  // namespace
}  // namespace vellura::test

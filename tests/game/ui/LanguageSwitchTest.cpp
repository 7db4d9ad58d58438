// The settings panel's language switch: each press moves to the next language
// and round again, every label of the panel follows at once, and the choice is
// remembered for the next run.
#include "game/ui/LanguageSwitch.h"

#include <gtest/gtest.h>

#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "engine/io/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "game/common/RegisterCommon.h"
#include "game/common/Texts.h"
#include "game/ui/RegisterUi.h"
#include "tests/support/TestWorld.h"

namespace vellura {
namespace {

// A language switch beside two other switches of the panel, each with its
// label, as data/ui/settings.json and game_ui.json have them.
constexpr const char* kScene = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Language", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
                                        {"type": "LanguageSwitch"}],
     "children": [{"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text"},
                                                   {"type": "LocalizedText", "key_": "language_name"}]}]},
    {"name": "Symbols", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
       {"type": "SettingSwitch", "key_": "Symbols_Enabled", "on_key_": "symbols_on", "off_key_": "symbols_off"}],
     "children": [{"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text"},
                                                   {"type": "LocalizedText"}]}]},
    {"name": "Speed", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
                                     {"type": "SpeedControl"}],
     "children": [{"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text"},
                                                   {"type": "LocalizedText", "key_": "speed"}]}]}]}]})";

// Keeps the save directory apart from the world, so that a test can throw the world away and start
// a second one on the same saved data.
class LanguageSwitchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterUiComponents();
    RegisterGameUiComponents();
    RegisterCommonComponents();
    save_dir_ = test::TempDir("language_switch");
    Start();
  }
  // Stands for one run of the game. SetUp calls it once, and a test may call it again: the old
  // world is replaced, and only what was saved in save_dir_ carries over.
  void Start() {
    world_ = test::MakeWorld(save_dir_);
    // The platform reports English at every start, so any other language seen after a restart can
    // only come from the saved choice.
    world_->Get<Texts>().Choose("", {"en-US"});
    SceneLoader::LoadText(*world_, kScene, "language.json", ".");
    test::RunFrames(*world_, 1);
  }
  // The reference points into a Text of the current world. It must not be kept across Start(),
  // which destroys that world.
  const std::string& Label(const std::string& control) {
    return world_->Child("Canvas/" + control + "/Label").Require<Text>().text();
  }
  // Clicks the button directly instead of sending pointer events, so the test does not depend on
  // where the controls lie. The frame that follows gives the labels time to change before they are
  // read.
  void Press(const std::string& control) {
    world_->Child("Canvas/" + control).Require<Button>().Click();
    test::RunFrames(*world_, 1);
  }

  std::string save_dir_;
  std::unique_ptr<World> world_;
};

// With two languages the round is en, ja, en. A code outside the list, such as "fr", leads to the
// first entry and not to an error, so a press always ends at a language the game has.
TEST(LanguageSwitchNext, GoesRoundTheLanguagesTheGameSpeaks) {
  EXPECT_EQ(LanguageSwitch::Next("en"), "ja");
  EXPECT_EQ(LanguageSwitch::Next("ja"), "en") << "round again after the last";
  EXPECT_EQ(LanguageSwitch::Next("fr"), "en") << "one the game does not speak: the first";
}

// The three labels get their text in different ways: from a fixed key, from the state of a switch,
// and with a value in it, the "1x" of the speed. All three must follow the one press.
TEST_F(LanguageSwitchTest, APressRelabelsEveryControlAtOnceAndIsRemembered) {
  EXPECT_EQ(Label("Language"), "English");
  EXPECT_EQ(Label("Symbols"), "SYMBOLS ON");
  EXPECT_EQ(Label("Speed"), "SPEED 1x");

  Press("Language");
  EXPECT_EQ(world_->Get<Texts>().language(), "ja");
  EXPECT_EQ(Label("Language"), "日本語");
  EXPECT_EQ(Label("Symbols"), "記号：オン");
  EXPECT_EQ(Label("Speed"), "1倍速");
  Press("Symbols");
  // Shows that the switch looks its text up in the present language at the press and does not
  // reuse the English one.
  EXPECT_EQ(Label("Symbols"), "記号：オフ") << "a switch pressed after the change speaks the new language";

  // Saved explicitly before the restart, so the test does not rely on a world saving when it is
  // destroyed.
  world_->Get<Store>().Save();
  Start();  // a new run, its platform still English
  EXPECT_EQ(world_->Get<Texts>().language(), "ja");
  EXPECT_EQ(Label("Language"), "日本語");

  Press("Language");
  EXPECT_EQ(Label("Language"), "English");
  // The symbols were switched off in the first run and read in Japanese there. The setting itself
  // was kept, not its text, so it now appears in English.
  EXPECT_EQ(Label("Symbols"), "SYMBOLS OFF");
}

}  // namespace
}  // namespace vellura

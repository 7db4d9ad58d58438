// The player's texts: which language is spoken (forced, remembered, the
// platform's), placeholders, missing keys, and LocalizedText following a change.
#include "game/common/Texts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/Store.h"
#include "engine/render/Font.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderScene.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "game/common/LocalizedText.h"
#include "game/common/RegisterCommon.h"
#include "tests/support/TestWorld.h"

namespace vellura::test {
namespace {

// Two small tables in a data folder of their own, and a save folder.
class TextsTest : public ::testing::Test {
 protected:
  // Prepares the folders only. There is no world until a test calls Run, so world_ must not be
  // used before that.
  void SetUp() override {
    RegisterUiComponents();
    RegisterRenderComponents();
    RegisterCommonComponents();
    dir_ = TempDir("texts");
    std::filesystem::create_directories(dir_ + "/texts");
    std::ofstream(dir_ + "/texts/en.json") << R"({"stage": "STAGE {n}", "retry": "RETRY", "pair": "{a}-{b}-{a}"})";
    std::ofstream(dir_ + "/texts/ja.json") << R"({"stage": "ステージ {n}", "retry": "もう一度", "pair": "{b}・{a}"})";
    // VELLURA_DATA names the folder with the real font. When it is not set, "data" is taken
    // relative to the working directory.
    const char* data = std::getenv("VELLURA_DATA");
    std::filesystem::create_directories(dir_ + "/fonts");
    // The copy is made without an overwrite option and throws if the font is already there, so
    // TempDir has to give a folder without one.
    std::filesystem::copy_file(std::string(data != nullptr ? data : "data") + "/fonts/VelluraSans.ttf",
                               dir_ + "/fonts/VelluraSans.ttf");
  }
  // A new run of the game on the same save folder.
  Texts& Run(const std::string& forced = "", const std::vector<std::string>& platform = {}) {
    WorldOptions options;
    options.echo_log = false;
    options.data_dir = dir_;
    // Tables and saves share one folder that outlives each world. This is how a language chosen in
    // one run reaches the next.
    options.save_dir = dir_;
    // The assignment destroys the world of the previous run, so a Texts reference from an earlier
    // call must not be used after this one.
    world_ = std::make_unique<World>(options);
    Texts& texts = world_->Get<Texts>();
    texts.Choose(forced, platform);
    return texts;
  }

  std::string dir_;
  std::unique_ptr<World> world_;
};

TEST(TextsPickLanguage, TakesTheFirstLanguageTheGameSpeaks) {
  struct Case {
    std::vector<std::string> preferred;
    const char* picked;
  };
  // Entries are tried in order: "fr-FR" is skipped and "ja" taken, although "en" follows. Region
  // and encoding suffixes do not matter. With no match, as for "C" or an empty list, the result is
  // "en".
  const Case cases[] = {
      {{"ja-JP"}, "ja"}, {{"ja_JP.UTF-8"}, "ja"}, {{"fr-FR", "ja", "en"}, "ja"}, {{"en-GB", "ja"}, "en"}, {{"C"}, "en"},
      {{}, "en"},        {{"jam", "ko"}, "en"},  // a language whose name only begins with "ja"
  };
  for (const Case& c : cases) {
    std::string all;
    for (const std::string& p : c.preferred) all += p + " ";
    EXPECT_EQ(Texts::PickLanguage(c.preferred), c.picked) << all;
  }
}

// The steps build on each other through the save folder, so their order matters. Nothing is
// remembered in the first two runs, "ja" is remembered from the third on, and the last steps
// forget it again.
TEST_F(TextsTest, ForcedBeatsRememberedBeatsPlatform) {
  EXPECT_EQ(Run("", {"ja-JP"}).language(), "ja");
  EXPECT_EQ(Run("", {"de"}).language(), "en");
  Run().SetLanguage("ja");
  EXPECT_EQ(Run("", {"en-US"}).language(), "ja") << "the player's choice outlives the run";
  EXPECT_TRUE(Run().IsChosen());
  EXPECT_EQ(Run("en", {"ja"}).language(), "en") << "--lang wins for its run";
  EXPECT_EQ(Run("", {"en-US"}).language(), "ja") << "--lang is not remembered";
  // An empty language removes the stored choice. This run's platform is "ja" and the next one's
  // "en-US", so a choice left behind would show as "ja" there.
  Run("", {"ja"}).SetLanguage("");
  EXPECT_FALSE(world_->Get<Store>().HasKey(Texts::kStoreKey));
  EXPECT_EQ(Run("", {"en-US"}).language(), "en") << "forgotten: the platform's again";
}

TEST_F(TextsTest, SetLanguageShowsTheNewTableAtOnce) {
  Texts& texts = Run("", {"en"});
  EXPECT_EQ(texts.Get("retry"), "RETRY");
  // The revision is copied before the change. A new value is how a reader can tell that texts it
  // has already fetched are out of date.
  const uint32_t before = texts.revision();
  texts.SetLanguage("ja");
  EXPECT_EQ(texts.language(), "ja");
  EXPECT_EQ(texts.Get("retry"), "もう一度");
  EXPECT_NE(texts.revision(), before);
}

TEST_F(TextsTest, FormatFillsEveryPlaceholderOnce) {
  Texts& texts = Run("en");
  EXPECT_EQ(texts.Format("stage", {{"n", "12"}}), "STAGE 12");
  EXPECT_EQ(texts.Format("pair", {{"a", "x"}, {"b", "y"}}), "x-y-x");
  // A value that looks like a placeholder is shown as it is, not filled again.
  EXPECT_EQ(texts.Format("pair", {{"a", "{b}"}, {"b", "z"}}), "{b}-z-{b}");
  // The Japanese table puts {b} before {a}, so the result "y・x" shows that values are matched by
  // name and not by position. Run has replaced the world here, which is why texts is not used
  // again.
  EXPECT_EQ(Run("ja").Format("pair", {{"a", "x"}, {"b", "y"}}), "y・x");
  EXPECT_EQ(Run("en").Format("pair", {{"a", "x"}}), "x-{b}-x") << "an unfilled placeholder shows as it is";
}

TEST_F(TextsTest, AMissingKeyShowsTheKeyAndIsReportedOnce) {
  Texts& texts = Run("ja");
  EXPECT_EQ(texts.Get("no_such_text"), "no_such_text");
  EXPECT_EQ(texts.Get("no_such_text"), "no_such_text");
  // The key was asked for twice above but counts as one error, so a label that asks for it again
  // and again does not flood the log.
  EXPECT_EQ(world_->log().CountErrors(), 1);
}

// Puts the same component beside a Text and beside a TextMesh, one with an argument and one
// without. The language changes without touching either label, so they have to notice it
// themselves by the next frame.
TEST_F(TextsTest, LocalizedTextFollowsTheLanguageOnScreenAndInTheWorld) {
  Texts& texts = Run("en");
  GameObject& screen = world_->CreateObject("Label");
  screen.AddComponent<Text>();
  screen.AddComponent<LocalizedText>().SetKey("stage");
  screen.Require<LocalizedText>().SetArg("n", "3");
  GameObject& sign = world_->CreateObject("Sign");
  sign.AddComponent<TextMesh>();
  sign.AddComponent<LocalizedText>().SetKey("retry");
  RunFrames(*world_, 1);
  EXPECT_EQ(screen.Require<Text>().text(), "STAGE 3");
  EXPECT_EQ(sign.Require<TextMesh>().text(), "RETRY");

  texts.SetLanguage("ja");
  RunFrames(*world_, 1);
  EXPECT_EQ(screen.Require<Text>().text(), "ステージ 3") << "the number is kept across the change";
  EXPECT_EQ(sign.Require<TextMesh>().text(), "もう一度");
}

TEST_F(TextsTest, AnEmptyKeyBlanksTheLineAndKeepsItBlankThroughAChange) {
  Texts& texts = Run("en");
  GameObject& screen = world_->CreateObject("Label");
  screen.AddComponent<Text>();
  GameObject& sign = world_->CreateObject("Sign");
  sign.AddComponent<TextMesh>();
  // The key is set and emptied with no frame between, and the texts are read right after, so
  // SetKey("") has to blank the line itself and not leave it to a later update.
  for (GameObject* line : {&screen, &sign}) {
    line->AddComponent<LocalizedText>().SetKey("retry");
    line->Require<LocalizedText>().SetKey("");
  }
  EXPECT_EQ(screen.Require<Text>().text(), "");
  EXPECT_EQ(sign.Require<TextMesh>().text(), "");
  texts.SetLanguage("ja");
  RunFrames(*world_, 1);
  EXPECT_EQ(screen.Require<Text>().text(), "") << "not the key it showed before";
  EXPECT_EQ(sign.Require<TextMesh>().text(), "");
}

TEST_F(TextsTest, AWorldLabelShrinksOnlyWhereItsTextIsTooWide) {
  Texts& texts = Run("en");
  GameObject& sign = world_->CreateObject("Sign");
  TextMesh& label = sign.AddComponent<TextMesh>();
  label.SetSize(1.0f);
  // The limit is taken from the font and not written as a number, so the test holds when the
  // font's widths change. The extra 0.01 keeps "RETRY" from failing to fit through rounding.
  const float retry_width = world_->Get<RenderScene>().DefaultFont()->Measure("RETRY", 1.0f).x;
  LocalizedText& text = sign.AddComponent<LocalizedText>();
  text.SetMaxWidth(retry_width + 0.01f);
  text.SetKey("retry");
  RunFrames(*world_, 1);
  EXPECT_FLOAT_EQ(label.size(), 1.0f) << "English fits at the authored size";
  texts.SetLanguage("ja");  // four full-width characters: wider
  RunFrames(*world_, 1);
  EXPECT_LT(label.size(), 1.0f);
  // The shrunk text must fill the allowed width to within 0.001, so the size is brought down just
  // as far as needed and no further.
  EXPECT_NEAR(world_->Get<RenderScene>().DefaultFont()->Measure("もう一度", label.size()).x, retry_width + 0.01f, 1e-3);
  texts.SetLanguage("en");
  RunFrames(*world_, 1);
  // Passes only if the size is worked out from the authored 1.0 each time. Starting from the
  // shrunk size would leave the English text small.
  EXPECT_FLOAT_EQ(label.size(), 1.0f) << "back to the authored size, not shrunk twice";
}

}  // namespace
}  // namespace vellura::test

// Every text on every screen fits its box, and its box the screen, in every
// language the game speaks and on the screen shapes of the phones it is made
// for: measured with the font the renderer draws with. And no screen speaks
// English in Japanese.
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/RenderScene.h"
#include "engine/ui/UiDrawItem.h"
#include "game/common/LocalizedText.h"
#include "game/common/Texts.h"
#include "game/flow/FailReasonText.h"
#include "game/gameplay/UndoControl.h"
#include "game/progress/ProgressHud.h"
#include "game/sound/SoundToggle.h"
#include "game/stage/HintControl.h"
#include "game/ui/SettingSwitch.h"
#include "tests/game/flow/in_game/FlowRun.h"

namespace vellura {
namespace {

using test::FlowRun;
using ModeState = GameMode::STATE;

struct Shape {
  int width, height;
};
constexpr Shape kShapes[] = {{1080, 1920}, {1080, 2340}, {1170, 2532}, {1440, 1920}, {720, 1280}};

// The texts drawn now that do not fit, one line each.
std::vector<std::string> Overflows(World& world) {
  Font& font = *world.Get<RenderScene>().DefaultFont();
  const float screen_width = static_cast<float>(world.screen().width);
  const float screen_height = static_cast<float>(world.screen().height);
  std::vector<std::string> faults;
  for (const UiDrawItem& item : CollectUiDrawItems(world)) {
    if (item.kind != UiDrawKind::kText) continue;
    const Vector2 size = font.Measure(item.text, item.fontSize);
    const float left = item.rect.x + (item.rect.width - size.x) * TextAnchorX(item.alignment);
    const float bottom = item.rect.y + (item.rect.height - size.y) * TextAnchorY(item.alignment);
    const bool fits = size.x <= item.rect.width && size.y <= item.rect.height;
    const bool on_screen =
        left >= 0.0f && left + size.x <= screen_width && bottom >= 0.0f && bottom + size.y <= screen_height;
    if (!fits || !on_screen)
      faults.push_back("\"" + item.text + "\" " + std::to_string(size.x) + "x" + std::to_string(size.y) +
                       (fits ? " leaves the screen" : " overflows its box ") +
                       (fits ? "" : std::to_string(item.rect.width) + "x" + std::to_string(item.rect.height)));
  }
  return faults;
}

// Every screen and panel of a run in `language` on one screen shape, with its
// longest lines: the "off" labels, a three-digit ending, each failure reason
// (the run ends in `result`). `look` sees each one drawn.
void WalkTheScreens(const char* language, const Shape& shape, const char* result,
                    const std::function<void(World&, const std::string&)>& look) {
  FlowRun::Options options;
  options.language = language;
  options.width = shape.width;
  options.height = shape.height;
  options.stored_stage_index = 98;  // two digits of stage number
  FlowRun run(options);
  World& world = run.world();
  run.Frames(12);
  look(world, "home");
  ASSERT_TRUE(run.FramesUntil([&] { return run.State() == ModeState::IDLE; }));
  run.Frames(2);
  look(world, "idle");
  // Undo shows once a line is drawn, the hint after two failures: seen here
  // before their controls hide them again.
  world.FindObjectOfType<UndoControl>()->gameObject().Child("Button").SetActive(true);
  world.FindObjectOfType<HintControl>()->gameObject().Child("Button").SetActive(true);
  look(world, "idle, a line drawn, a hint offered");
  ProgressHud& hud = *world.FindObjectOfType<ProgressHud>();
  hud.OpenPanel("Settings");
  run.Frames(2);
  for (const Ref<SoundToggle>& toggle : hud.gameObject().GetComponentsInChildren<SoundToggle>())
    toggle->Toggle();  // the longer "off" labels
  for (const Ref<SettingSwitch>& setting : hud.gameObject().GetComponentsInChildren<SettingSwitch>()) setting->Toggle();
  run.Frames(2);
  look(world, "settings, all off");
  hud.OpenPanel("StageSelect");
  run.Frames(2);
  look(world, "stage select");
  LocalizedText& ending = hud.gameObject().Child("Canvas/Size/Panels/Ending/EndingText").Require<LocalizedText>();
  for (const char* arg : {"n", "stars", "max"}) ending.SetArg(arg, "300");
  hud.OpenPanel("Ending");
  run.Frames(2);
  look(world, "ending");
  hud.ClosePanel();
  run.mode().ChangeGameMode("play");
  run.Frames(2);
  look(world, "play");
  run.mode().ChangeGameMode(result);
  run.Frames(90);  // the screen has come in
  if (std::string(result) == "success") {
    GameObject& shown = hud.gameObject().Child("Canvas/Size/Result");
    shown.SetActive(true);
    shown.Child("TriesText").Require<LocalizedText>().SetKey("try_n");
    shown.Child("TriesText").Require<LocalizedText>().SetArg("n", "12");
    shown.Child("BestText").Require<LocalizedText>().SetKey("new_best");
    shown.Child("HintText").SetActive(true);
    run.Frames(1);
    look(world, "success, a new best at try 12 with a hint");
    return;
  }
  const FailReasonText& reason = *world.FindObjectOfType<FailReasonText>();
  for (const char* why : {"building", "helicopter", "hazard", "line_end"}) {
    reason.gameObject().Require<LocalizedText>().SetKey(reason.Wording(why));
    run.Frames(1);
    look(world, std::string("fail, ") + why);
  }
}

TEST(TextLayoutScene, EveryTextFitsOnEveryScreenInEveryLanguage) {
  for (const char* language : Texts::kLanguages)
    for (const Shape& shape : kShapes)
      for (const char* result : {"success", "fail"})
        WalkTheScreens(language, shape, result, [&](World& world, const std::string& screen) {
          for (const std::string& fault : Overflows(world))
            ADD_FAILURE() << language << " " << shape.width << "x" << shape.height << " " << screen << ": " << fault;
        });
}

// A text left in the scene or the code as a literal shows in English whatever
// the language: in Japanese no screen may show a word of Latin letters.
TEST(TextLayoutScene, InJapaneseNoScreenShowsAnEnglishWord) {
  const std::regex word("[A-Za-z]{3,}");
  for (const char* result : {"success", "fail"})
    WalkTheScreens("ja", kShapes[0], result, [&](World& world, const std::string& screen) {
      for (const UiDrawItem& item : CollectUiDrawItems(world))
        if (item.kind == UiDrawKind::kText && std::regex_search(item.text, word))
          ADD_FAILURE() << screen << ": \"" << item.text << "\"";
    });
}

}  // namespace
}  // namespace vellura

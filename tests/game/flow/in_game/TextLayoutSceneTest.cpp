// Every text on every screen fits its box, and its box the screen, in every
// language the game speaks and on the screen shapes of the phones it is made
// for: measured with the font the renderer draws with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/RenderScene.h"
#include "engine/ui/UiDrawItem.h"
#include "game/common/Texts.h"
#include "game/progress/ProgressHud.h"
#include "game/sound/SoundToggle.h"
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

TEST(TextLayoutScene, EveryTextFitsOnEveryScreenInEveryLanguage) {
  for (const char* language : Texts::kLanguages) {
    for (const Shape& shape : kShapes) {
      for (const char* result : {"success", "fail"}) {
        FlowRun::Options options;
        options.language = language;
        options.width = shape.width;
        options.height = shape.height;
        options.stored_stage_index = 98;  // two digits of stage number
        FlowRun run(options);
        std::vector<std::pair<std::string, std::vector<std::string>>> screens;
        run.Frames(12);
        screens.push_back({"home", Overflows(run.world())});
        ASSERT_TRUE(run.FramesUntil([&] { return run.State() == ModeState::IDLE; }));
        run.Frames(2);
        screens.push_back({"idle", Overflows(run.world())});
        ProgressHud& hud = *run.world().FindObjectOfType<ProgressHud>();
        hud.OpenPanel("Settings");
        run.Frames(2);
        for (const Ref<SoundToggle>& toggle : hud.gameObject().GetComponentsInChildren<SoundToggle>())
          toggle->Toggle();  // the longer "off" labels
        run.Frames(2);
        screens.push_back({"settings, sound off", Overflows(run.world())});
        hud.ClosePanel();
        run.mode().ChangeGameMode("play");
        run.Frames(2);
        screens.push_back({"play", Overflows(run.world())});
        run.mode().ChangeGameMode(result);
        run.Frames(90);  // the screen has come in
        screens.push_back({result, Overflows(run.world())});
        for (const auto& [screen, faults] : screens)
          for (const std::string& fault : faults)
            ADD_FAILURE() << language << " " << shape.width << "x" << shape.height << " " << screen << ": " << fault;
      }
    }
  }
}

}  // namespace
}  // namespace vellura

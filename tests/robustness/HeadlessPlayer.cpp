/*
 * Drives a GameSession frame by frame and reads the game's state straight from its world. Taps,
 * strokes and waits all end in Frame, which merges replayed events with the caller's, records them
 * if asked and advances the session. Helpers that use the stage view, such as Fleet and Solution,
 * need a loaded scene, and Solution also needs a built stage.
 */
#include "tests/robustness/HeadlessPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "app/DrawStroke.h"
#include "engine/io/Store.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiLayout.h"
#include "game/developer/DevTop.h"
#include "game/gameplay/HelicopterAction.h"
#include "game/gameplay/HelicopterControll.h"
#include "game/stage/GameView.h"
#include "game/stage/StageBuilder.h"
#include "game/stage/StageControll.h"
#include "game/stage/StageRecord.h"
#include "game/stage/StageState.h"
#include "tests/support/TestWorld.h"

namespace vellura::test {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

std::string GameDataDir() {
  const char* data = std::getenv("VELLURA_DATA");
  return data != nullptr ? data : "data";
}

}  // namespace

HeadlessPlayer::HeadlessPlayer(const Options& o)
    : save_dir_(TempDir("player")), replay_(o.replay), finger_step_(o.finger_step) {
  // The store file has to exist before the session is created below, so that the game starts from
  // this progress.
  if (o.stored_stage_index)
    std::ofstream(std::filesystem::path(save_dir_) / Store::kFileName)
        << nlohmann::json{{"Stage_Index", *o.stored_stage_index}}.dump();
  SessionOptions options;
  options.data_dir = o.data_dir.empty() ? GameDataDir() : o.data_dir;
  options.save_dir = save_dir_;
  options.echo_log = false;
  options.developer_menu = o.developer_menu;
  session_ = std::make_unique<GameSession>(options);
  if (!o.record.empty()) recorder_ = std::make_unique<ReplayRecorder>(o.record);
}

// The session is destroyed first, so it is gone before its save folder is deleted.
HeadlessPlayer::~HeadlessPlayer() {
  session_.reset();
  std::error_code ec;
  std::filesystem::remove_all(save_dir_, ec);
}

// Events are looked up and recorded under the number of the frame about to run, one more than the
// current count. Replayed events come before the caller's, and the recorder gets the merged list,
// so a recording holds both.
void HeadlessPlayer::Frame(const std::vector<PointerEvent>& events) {
  const int64_t next = frame() + 1;
  std::vector<PointerEvent> all = replay_ != nullptr ? replay_->EventsOf(next) : std::vector<PointerEvent>{};
  all.insert(all.end(), events.begin(), events.end());
  if (recorder_) recorder_->Frame(next, kFrameSeconds, all);
  session_->Frame(kFrameSeconds, all);
}

void HeadlessPlayer::Frames(int n) {
  for (int i = 0; i < n; ++i) Frame();
}

// The condition is tested before each frame and once more after the last, so a condition that
// already holds costs no frame and one met by the final frame still counts.
bool HeadlessPlayer::Until(const std::function<bool()>& done, int limit) {
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    Frame();
  }
  return done();
}

GameMode::STATE HeadlessPlayer::Mode() {
  const Ref<GameMode> mode = world().FindObjectOfType<GameMode>(/*include_inactive=*/true);
  return mode ? mode->GetState() : GameMode::STATE::NONE;
}

GameView& HeadlessPlayer::View() {
  const Ref<GameView> view = StageState::FindView(world());
  if (!view) throw std::runtime_error("the scene has no stage view");
  return *view;
}

int HeadlessPlayer::BuiltStage() {
  const Ref<GameView> view = StageState::FindView(world());
  return view ? view->built_stage_ : -1;
}

const std::vector<HelicopterInfo*>& HeadlessPlayer::Fleet() { return *View().GetHelicopter()->GetHelicopters(); }

// The stage check comes before Fleet, which throws when there is no view. A helicopter without an
// action, or in a routine other than "Idle", means not ready yet.
bool HeadlessPlayer::Ready() {
  if (Mode() != GameMode::STATE::IDLE || BuiltStage() < 0 || !Shown("App/GameMain") ||
      Shown("App/GameMain/BlackScreen"))
    return false;
  for (const HelicopterInfo* heli : Fleet())
    if (!heli->action_ || std::string(heli->action_->RoutineName()) != "Idle") return false;
  return true;
}

// Press and release go into separate frames, so the game sees the button held for one frame; a tap
// therefore advances the game by two frames.
void HeadlessPlayer::Tap(const std::string& path) {
  const std::optional<Rect> r = UiLayout::ScreenRect(world().Child(path));
  if (!r) throw std::runtime_error(path + " is not on a canvas");
  const float x = r->x + r->width / 2, y = r->y + r->height / 2;
  Frame({{PointerEvent::Type::kDown, x, y}});
  Frame({{PointerEvent::Type::kUp, x, y}});
}

// Any mode other than SUCCESS selects the failure screen, so call this only once a result is
// showing.
void HeadlessPlayer::TapResult() {
  const char* screen = Mode() == GameMode::STATE::SUCCESS ? "GameModeSuccess" : "GameModeFail";
  Tap(std::string("App/GameMain/GameMode/") + screen + "/UI/Canvas/Size/Center/Button");
}

// Takes steps of ten while they do not overshoot, then single steps: from 3 to 27 it taps plus ten
// twice to reach 23, then plus one four times. The index is read again from the menu after every
// tap.
void HeadlessPlayer::StartOnMenu(int stage) {
  const std::string grid = "App/DevTop/Canvas/Size/Grid/";
  const DevTop& menu = world().Child("App/DevTop").Require<DevTop>();
  while (menu.GetStageIndex() + 10 <= stage) Tap(grid + "StagePlus10");
  while (menu.GetStageIndex() - 10 >= stage) Tap(grid + "StageMinus10");
  while (menu.GetStageIndex() < stage) Tap(grid + "StagePlus1");
  while (menu.GetStageIndex() > stage) Tap(grid + "StageMinus1");
  Tap(grid + "GameStartButton");
}

Vector2 HeadlessPlayer::Pixel(const Vector2& ground) { return GroundPixel(View(), ground); }

// DrawStroke asks for the pixel of a ground point and hands back events, each batch of which runs
// as one frame here.
void HeadlessPlayer::Draw(const GroundStroke& stroke) {
  DrawStroke(
      stroke, finger_step_, [this](const Vector2& ground) { return Pixel(ground); },
      [this](const std::vector<PointerEvent>& events) { Frame(events); });
  Frames(2);
}

// The builder's children are indexed by stage, so the built stage's number picks its record. The
// reference points into that record and lasts no longer than it does.
const std::vector<GroundStroke>& HeadlessPlayer::Solution() {
  const StageBuilder& builder = *View().GetStage()->GetBuilder();
  return builder.object_->GetChild(BuiltStage()).Require<StageRecord>().solution_;
}

int HeadlessPlayer::StageCount() {
  // One scenery object a stage; read from the scene, so it is known before any game.
  const Ref<StageBuilder> builder = world().FindObjectOfType<StageBuilder>(/*include_inactive=*/true);
  if (!builder) throw std::runtime_error("the scene has no stage builder");
  return builder->gameObject().Child("Object").childCount();
}

// Every entry starts with a line break, so the text can be appended directly to a failure message;
// without errors it is empty.
std::string HeadlessPlayer::Errors() {
  std::string out;
  for (const LogLine& l : world().log().lines())
    if (l.level == LogLevel::kError) out += "\n  [frame " + std::to_string(l.frame) + "] " + l.text;
  return out;
}

}  // namespace vellura::test

/*
 * Writes a whole scene as JSON text, loads it into a fresh world and plays it through pointer
 * events. The text makers at the top are spliced together by Scene, whose object names must match
 * the paths that the accessors further down look up. The constructor only prepares the game; it
 * starts with a call such as StartAndWaitForLines. Down, MovePixel and Up each run one frame and
 * share pointer_, so a release happens where the last press or move was.
 */
#include "tests/support/game/MiniGame.h"

#include <cmath>
#include <sstream>

#include "engine/anim/AnimComponents.h"
#include "engine/core/SceneLoader.h"
#include "engine/io/Store.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"
#include "game/Game.h"
#include "game/analytics/AnalyticsHelper.h"
#include "game/analytics/AnalyticsService.h"
#include "game/flow/GameMain.h"
#include "game/gameplay/CameraControll.h"
#include "game/gameplay/CharacterControll.h"
#include "game/gameplay/DrawLine.h"
#include "game/gameplay/HelicopterAction.h"
#include "game/gameplay/HelicopterControll.h"
#include "game/stage/GameView.h"
#include "tests/support/TestWorld.h"

namespace vellura::test {
namespace {

// A JSON array from three numbers: V(1, 0, 2.5) gives "[1, 0, 2.5]". The stream keeps its default
// six significant digits, so finer positions are rounded.
std::string V(float x, float y, float z) {
  std::ostringstream s;
  s << "[" << x << ", " << y << ", " << z << "]";
  return s.str();
}

// Helicopter and person templates are both made in this order, and the line sources in Scene
// (LineRed, LineBlue, LineGreen, LinePurple) are listed in it too.
const char* const kColors[] = {"Red", "Blue", "Green", "Purple"};

// `extra` lands directly in front of the "UI" child, so non-empty text must end with its own
// comma, as the success screen's does. The screen starts inactive and its button not interactable.
std::string Screen(const char* name, const char* type, const char* extra = "") {
  return std::string(R"({"name": ")") + name + R"(", "active": false, "components": [{"type": ")" + type +
         R"("}, {"type": "Animator"}], "children": [)" + extra +
         R"({"name": "UI", "children": [{"name": "Canvas", "children": [{"name": "Size", "children": [
           {"name": "Center", "children": [{"name": "Button", "components": [{"type": "Button", "interactable_": false}]}]}]}]}]}]})";
}

// `extra` follows the last HelicopterAction field and gets its leading comma here, so callers pass
// bare fields such as "\"move_speed_\": 3". The layer numbers in the fields must agree with the
// person template (9) and the UnionPoint in Scene (10).
std::string HelicopterTemplate(const char* name, const std::string& extra) {
  return std::string(R"({"name": ")") + name + R"(", "layer": 8, "components": [
      {"type": "HelicopterAction", "move_speed_": 5, "rise_speed_": 20, "end_range_": 0.2, "rot_speed_": 10,
       "tilt_speed_": 60, "rescue_time_": 1, "rescue_range_": 0.5, "character_layer_": 9, "union_layer_": 10,
       "destroy_time_": 1, "destroy_effect_": "Main/GameView/HelicopterControl/Sources/Crash")" +
         (extra.empty() ? "" : ", " + extra) + R"(},
      {"type": "Animator"}, {"type": "SphereCollider", "isTrigger_": true, "center_": [0, 4, 0], "radius_": 0.5}],
     "children": [{"name": "Tilt", "position": [0, 4, 0], "children": [{"name": "Ladder", "components": [{"type": "Animator"}]}]},
                  {"name": "Shadow"},
                  {"name": "Effects", "components": [{"type": "Animator"}], "children": [{"name": "Circle01"}]}]})";
}

// The box is 8 high around y = 4, so it reaches from the ground to y = 8. A helicopter's trigger
// sphere, also centred 4 above its root, meets it at mid-height when both stand at the same level.
std::string PersonTemplate(const char* name) {
  return std::string(R"({"name": ")") + name + R"(", "layer": 9, "components": [
      {"type": "CharacterAction", "stop_range_": 0.1, "result_speed_": 5},
      {"type": "BoxCollider", "center_": [0, 4, 0], "size_": [1, 8, 1]}],
     "children": [{"name": "Model", "components": [{"type": "Animator"}]}, {"name": "Effects"},
                  {"name": "Texts", "components": [{"type": "Animator"}], "children": [{"name": "Text01"}, {"name": "Text02"}]}]})";
}

// Joins one template for each colour. The comma goes in front of every entry but the first,
// because JSON allows none after the last.
std::string Templates(std::string (*make)(const char*)) {
  std::string out;
  for (const char* c : kColors) out += (out.empty() ? "" : ", ") + make(c);
  return out;
}

// `record` and `scenery` go in as raw JSON, so an empty scenery must still be "[]". Each stage
// object starts inactive.
std::string Stages(const std::vector<MiniStage>& stages) {
  std::string out;
  for (size_t i = 0; i < stages.size(); ++i) {
    // Named as the game names them: "Stage01" is stage 0.
    const std::string number = std::to_string(i + 1);
    // Pads to two digits: i = 8 gives "Stage09", i = 9 gives "Stage10".
    out += (i == 0 ? "" : ", ") + std::string(R"({"name": "Stage)") + (number.size() < 2 ? "0" : "") + number +
           R"(", "active": false, "components": [{"type": "StageRecord", "stage_info_": )" + stages[i].record +
           R"(}], "children": )" + stages[i].scenery + "}";
  }
  return out;
}

// Templates sit under inactive "Sources" objects, next to an empty "Clones". "Crash" has to stay
// beside the helicopter templates, since their destroy_effect_ names it by its full path.
std::string Scene(const MiniGame::Options& o) {
  std::string helis;
  for (const char* c : kColors) helis += (helis.empty() ? "" : ", ") + HelicopterTemplate(c, o.helicopter);
  // fixed_dt has to equal kStep, or a frame would no longer run exactly one fixed step. The
  // ground's layer and DrawLine's line_layer_ are both 11, the value of kLineLayer; these are
  // literals in the text, so a change to the constant must be repeated here.
  return R"({"settings": {"fixed_dt": 0.02}, "objects": [
  {"name": "Services", "components": [{"type": "SocialService"}, {"type": "AnalyticsService"}]},
  {"name": "Ground", "layer": 11, "position": [0, -0.5, 0], "scale": [200, 1, 200], "components": [{"type": "BoxCollider"}]},
  {"name": "Main", "components": [{"type": "GameMain"}], "children": [
    {"name": "BlackScreen"},
    {"name": "GameView", "components": [{"type": "GameView"}], "children": [
      {"name": "CameraControl", "components": [{"type": "CameraControll"}, {"type": "Animator"}], "children": [
        {"name": "Use", "children": [{"name": "MainCamera", "position": [0, 100, 0], "rotation": [90, 0, 0],
          "components": [{"type": "Camera", "orthographic_": true, "orthographicSize_": 10, "main_": true}]}]},
        {"name": "Info", "children": [
          {"name": "Draw", "children": [{"name": "DrawCamera", "components": [{"type": "Camera"}]}]},
          {"name": "Play", "children": [{"name": "Look", "children": [{"name": "PlayCamera", "components": [{"type": "Camera"}]}]}]},
          {"name": "Result", "children": [{"name": "ResultCamera", "components": [{"type": "Camera"}]}]}]}]},
      {"name": "HelicopterControl", "components": [{"type": "HelicopterControll"}], "children": [
        {"name": "Sources", "active": false, "children": [)" +
         helis + R"(, {"name": "Crash"}]}, {"name": "Clones"}]},
      {"name": "CharacterControl", "components": [{"type": "CharacterControll", "result_start_": [0, 0, 0], "result_end_": [8, 0, 0]}],
       "children": [{"name": "Sources", "active": false, "children": [)" +
         Templates(PersonTemplate) + R"(]}, {"name": "Clones"}]},
      {"name": "StageControl", "components": [{"type": "StageControll"}, {"type": "StageBuilder"}], "children": [
        {"name": "Common", "children": [{"name": "UnionPoint", "position": [0, 0, 20], "layer": 10,
          "components": [{"type": "BoxCollider", "center_": [0, 4, 0], "size_": [2, 8, 2]}]}]},
        {"name": "Sources", "active": false, "children": [{"name": "CharacterBuilding"}]},
        {"name": "Clones"},
        {"name": "Object", "children": [)" +
         Stages(o.stages) + R"(]}]},
      {"name": "DrawLine", "components": [{"type": "DrawLine", "distance_": 1, "scale_": [0.2, 0.2, 0.2], "start_range_": 2,
        "ray_range_": 500, "line_layer_": 11)" +
         (o.draw_line.empty() ? "" : ", " + o.draw_line) + R"(}], "children": [
        {"name": "Sources", "active": false, "children": [{"name": "LineParent"}, {"name": "LineRed"}, {"name": "LineBlue"},
                                                          {"name": "LineGreen"}, {"name": "LinePurple"}]},
        {"name": "Clones"},
        {"name": "Priors", "children": )" +
         o.priors + R"(}]},
      {"name": "GameUI", "components": [{"type": "GameUI"}], "children": [{"name": "UI", "children": [
        {"name": "Canvas", "children": [{"name": "Size", "children": [{"name": "Home"}, {"name": "Idle"},
          {"name": "Play", "children": [{"name": "Center"}, {"name": "Right"}, {"name": "Left"}]}, {"name": "Success"}, {"name": "Fail"}]}]},
        {"name": "CanvasFront", "children": [{"name": "Size", "children": [{"name": "WaitScreen"}]}]}]}]}]},
    {"name": "GameMode", "components": [{"type": "GameMode"}], "children": [
      )" +
         Screen("GameModeHome", "GameHome") + ",\n" + Screen("GameModeIdle", "GameIdle") + ",\n" +
         Screen("GameModePlay", "GamePlay") + ",\n" +
         Screen(
             "GameModeSuccess", "GameSuccess",
             R"({"name": "PosTest", "children": [{"name": "Rot", "children": [{"name": "Zoom", "children": [{"name": "eff_paper"}]}]}]}, )") +
         ",\n" + Screen("GameModeFail", "GameFail") + R"(,
      {"name": "Canvas", "children": [{"name": "Size", "children": [{"name": "Fade", "active": false,
        "components": [{"type": "Fade"}, {"type": "Animator"}], "children": [{"name": "Panel", "components": [{"type": "Image"}]}]}]}]}]},
    {"name": "DebugUI", "components": [{"type": "DebugUI"}], "children": [{"name": "Canvas", "children": [{"name": "Size", "children": [
      {"name": "ButtonSwitch"}, {"name": "Popup"}]}]}]}]}]})";
}

}  // namespace

// The arguments are spliced in unchanged, so each must already be a complete JSON list with its
// brackets, for example "[" + Heli(0, 1, 2) + "]".
std::string Record(const std::string& helis, const std::string& people, const std::string& buildings,
                   const std::string& priors) {
  return R"({"heli_info_": )" + helis + R"(, "chara_info_": )" + people + R"(, "building_pos_": )" + buildings +
         R"(, "prior_line_info_": )" + priors + "}";
}

// Height comes last here so that it can default to 0, while V wants it in the middle: Heli(1, 3,
// 5) waits at [3, 0, 5].
std::string Heli(int type, float x, float z, float y) {
  return R"({"type": )" + std::to_string(type) + R"(, "start_pos_": )" + V(x, y, z) + R"(, "spawn_pos_": )" +
         V(x, y, z) + "}";
}

std::string Person(int type, float x, float z) {
  return R"({"type": )" + std::to_string(type) + R"(, "start_pos_": )" + V(x, 0, z) + "}";
}

// The y of each Vector2 is the world's z: the point (2, 7) becomes a child at [2, 0, 7]. The
// children keep the order of `points`.
std::string PriorLineObject(const std::string& name, const std::vector<Vector2>& points) {
  std::string children;
  for (const Vector2& p : points)
    children += (children.empty() ? "" : ", ") + std::string(R"({"name": "P", "position": )") + V(p.x, 0, p.y) + "}";
  return R"({"name": ")" + name + R"(", "components": [{"type": "PriorLine"}], "children": [)" + children + "]}";
}

// Component types are registered before the load because the scene text refers to them by type
// name. The save folder is a new one for each game, so no stored value carries over from another
// test.
MiniGame::MiniGame(const Options& o) {
  RegisterAnimComponents();
  RegisterPhysicsComponents();
  RegisterRenderComponents();
  RegisterUiComponents();
  game::RegisterComponents();
  world_ = MakeWorld(TempDir("minigame"));
  // Stored ahead of the load, so a component that reads the index while the scene comes up already
  // finds it.
  world_->Get<Store>().SetInt("Stage_Index", o.stored_stage_index);
  SceneLoader::LoadText(*world_, Scene(o), "mini.json", ".");
  AnalyticsHelper& analytics = AnalyticsHelper::Of(*world_);
  analytics.StartInitialize();
  // Analytics is stepped by hand until it is ready, before a test can start the game. The bound of
  // 100 keeps the constructor from looping for ever if that state never comes.
  for (int i = 0; i < 100 && analytics.GetStatus() != AnalyticsHelper::Status::Ready; ++i) analytics.UpdateInitialize();
}

MiniGame::~MiniGame() = default;

// The accessors search by path on each call and cache nothing, so renaming one of these objects in
// Scene means changing its path here too.
GameMain& MiniGame::main() { return world().Child("Main").Require<GameMain>(); }
GameMode& MiniGame::mode() { return world().Child("Main/GameMode").Require<GameMode>(); }
GameView& MiniGame::view() { return world().Child("Main/GameView").Require<GameView>(); }
DrawLine& MiniGame::draw() { return *view().GetDrawLine(); }
HelicopterControll& MiniGame::fleet() { return *view().GetHelicopter(); }
CharacterControll& MiniGame::people() { return *view().GetCharacter(); }
// `i` is the position in the fleet's current list, not a colour type.
HelicopterAction& MiniGame::heli(int i) { return *fleet().GetHelicopters()->at(static_cast<size_t>(i))->action_; }

// The IDLE mode alone isn't enough: each helicopter's own routine must have reached "Idle" too.
// The wait ends at the default limit of 1000 frames, which is 20 s of game time.
void MiniGame::StartAndWaitForLines() {
  main().StartGame(nullptr);
  FramesUntil([&] {
    if (State() != GameMode::STATE::IDLE) return false;
    for (const HelicopterInfo* h : *fleet().GetHelicopters())
      if (std::string(h->action_->RoutineName()) != "Idle") return false;
    return true;
  });
}

void MiniGame::Frame(const std::vector<PointerEvent>& events) { world().Frame(kStep, events); }

void MiniGame::Frames(int n) {
  for (int i = 0; i < n; ++i) Frame();
}

// Tests the condition before each frame, so one that already holds runs no frame. The last check
// after the loop covers the final frame: with a limit of 2 there are up to three checks around two
// frames.
bool MiniGame::FramesUntil(const std::function<bool()>& done, int limit) {
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    Frame();
  }
  return done();
}

// Uses the main camera as it stands now, so a pixel taken before the camera moves no longer shows
// the same ground point afterwards.
Vector2 MiniGame::Pixel(float x, float z) {
  const Vector3 p = view().GetCamera()->GetMainCamera()->WorldToScreenPoint({x, 0.0f, z});
  return {p.x, p.y};
}

void MiniGame::Down(float x, float z) {
  pointer_ = Pixel(x, z);
  Frame({{PointerEvent::Type::kDown, pointer_.x, pointer_.y}});
}

void MiniGame::Move(float x, float z) { MovePixel(Pixel(x, z)); }

// Remembers the pixel as well as sending it, because Up takes its position from there.
void MiniGame::MovePixel(Vector2 pixel) {
  pointer_ = pixel;
  Frame({{PointerEvent::Type::kMove, pointer_.x, pointer_.y}});
}

void MiniGame::Up() { Frame({{PointerEvent::Type::kUp, pointer_.x, pointer_.y}}); }

// Needs at least one point. A single point gives a press and a release with no move between them.
void MiniGame::Stroke(const std::vector<Vector2>& points) {
  Down(points.front().x, points.front().y);
  for (size_t i = 1; i < points.size(); ++i) {
    const Vector2 a = points[i - 1], b = points[i];
    // Steps are at most 0.25 world units long and take one frame each: from (0, 0) to (3, 0) is 12
    // moves, so the whole stroke lasts 14 frames with press and release. The minimum of 1 still
    // sends one move when two points coincide.
    const int steps = std::max(1, static_cast<int>(std::ceil(glm::length(b - a) / 0.25f)));
    for (int k = 1; k <= steps; ++k) {
      const Vector2 p = a + (b - a) * (static_cast<float>(k) / static_cast<float>(steps));
      Move(p.x, p.y);
    }
  }
  Up();
}

// Counts over everything the service holds at the time of the call, so the effect of one action is
// the difference between a count before and one after it.
int MiniGame::Events(ProgressionStatus status) {
  int n = 0;
  for (const ProgressionEvent& e : world().FindObjectOfType<AnalyticsService>(true)->events())
    if (e.status == status) ++n;
  return n;
}

}  // namespace vellura::test

/*
 * Loads the game's scene into a world, swaps the stage's record for a crowded one and runs frames
 * until the whole fleet waits for lines, then adds towers and lines by hand and starts play. The
 * constructor does all this in a fixed order, since lines can only be handed to helicopters that
 * are already there. Record, towers and lines take their places from the same position functions,
 * so a lap begins where its helicopter waits. Callers then step Frame() and read Trouble() and
 * PointsReached().
 */
#include "bench/HeavyStage.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/anim/AnimComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/core/SceneLoader.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"
#include "game/Game.h"
#include "game/flow/GameMode.h"
#include "game/gameplay/DrawLine.h"
#include "game/gameplay/HelicopterAction.h"
#include "game/gameplay/HelicopterControll.h"
#include "game/stage/GameView.h"
#include "game/stage/StageBuilder.h"

namespace vellura {

namespace {

constexpr const char* kGameMain = "App/GameMain";
constexpr const char* kTower = "StageControl/Object/Stage04/Tower";  // an authored building
constexpr double kFrameSeconds = 1.0 / 60.0;

std::string DataDir() {
  const char* data = std::getenv("VELLURA_DATA");
  return data != nullptr ? data : "data";
}

// mkdtemp writes the unique name over the six X's in place, so the string then holds the real
// path.
std::string FreshSaveDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "vellura-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a save folder under " + pattern);
  return pattern;
}

// Lap i of the field: corner i % 4 (its x and z signs), and ring i / 4, the
// nearer or the farther of the corner's two laps.
float SignX(int i) { return i % 2 == 0 ? -1.0f : 1.0f; }
// Corners 0 to 3 have the (x, z) signs (-,-), (+,-), (-,+), (+,+); helicopters 4 to 7 repeat them
// on the farther ring.
float SignZ(int i) { return i % 4 < 2 ? -1.0f : 1.0f; }

// The lap of helicopter i: a rectangle beginning where it waits. Both rings stay
// clear of the people (|x| <= 2.3 with their boxes), of the buildings (|x| >= 16.5)
// and of each other, a helicopter being 0.8 round.
constexpr float kLapNearZ = 6.0f, kLapFarZ = 14.0f;
constexpr float kLapNearX[] = {4.0f, 11.0f};
constexpr float kLapWidth = 4.5f;

// i / 4 must be 0 or 1, which the constructor's limit of 8 helicopters ensures.
float LapNearX(int i) { return kLapNearX[i / 4]; }

Vector3 LapStart(int i) { return {SignX(i) * LapNearX(i), 0.0f, SignZ(i) * kLapNearZ}; }

// The lap repeats every 2 * (4.5 + 8) = 25 units. Each failed test has already taken its side off
// d, so the next branch measures from its own corner; the last must still take off the third side,
// hence d - w. For i = 0 and distance 30, d is 5, then 0.5 along the second side: local (4.5, 0,
// 0.5), point (-8.5, 0, -6.5).
Vector3 LapPoint(int i, float distance) {
  const float w = kLapWidth, h = kLapFarZ - kLapNearZ;
  float d = std::fmod(distance, 2.0f * (w + h));
  Vector3 local;  // from the lap's start, in the corner's own signs
  if (d < w) {
    local = {d, 0.0f, 0.0f};
  } else if ((d -= w) < h) {
    local = {w, 0.0f, d};
  } else if ((d -= h) < w) {
    local = {w - d, 0.0f, h};
  } else {
    local = {0.0f, 0.0f, h - (d - w)};
  }
  const Vector3 start = LapStart(i);
  return {start.x + SignX(i) * local.x, 0.0f, start.z + SignZ(i) * local.z};
}

// Four columns by ten rows for k up to 39, which lands at (24, 0, 36). Towers are scaled 3 wide,
// so the columns at 18 reach in to 16.5, the bound the laps rely on.
Vector3 BuildingPosition(int k) {
  const float columns[] = {-24.0f, -18.0f, 18.0f, 24.0f};
  return {columns[k % 4], 0.0f, -36.0f + 8.0f * static_cast<float>(k / 4)};
}

StageInfo HeavyRecord(int helicopters) {
  StageInfo info;
  for (int i = 0; i < helicopters; ++i) info.heli_info_.push_back({i % 4, LapStart(i), LapStart(i), {}});
  for (int k = 0; k < HeavyStage::kPeople; ++k) {
    const Vector3 at{k % 2 == 0 ? -1.5f : 1.5f, 0.0f, -12.0f + 4.0f * static_cast<float>(k / 2)};
    info.chara_info_.push_back({k % 4, at, {}});
  }
  for (int k = 0; k < HeavyStage::kBuildings; ++k) info.building_pos_.push_back(BuildingPosition(k));
  return info;
}

}  // namespace

HeavyStage::HeavyStage(int points_per_line, int helicopters) : helicopters_(helicopters) {
  // Refused before the save folder is made, so a wrong count leaves nothing on disk.
  if (helicopters != 4 && helicopters != kMaxHelicopters)
    throw std::invalid_argument("the heavy stage has 4 or 8 helicopters, not " + std::to_string(helicopters));
  save_dir_ = FreshSaveDir();
  // Each stage built in a process registers again, so these calls have to bear repeating.
  RegisterAnimComponents();
  RegisterAudioComponents();
  RegisterPhysicsComponents();
  RegisterRenderComponents();
  RegisterUiComponents();
  game::RegisterComponents();
  WorldOptions options;
  options.data_dir = DataDir();
  options.save_dir = save_dir_;
  options.echo_log = false;
  world_ = std::make_unique<World>(options);
  SceneLoader::Load(*world_, (std::filesystem::path(options.data_dir) / "scene.json").string());
  GameObject& main = world_->Child(kGameMain);
  view_ = &main.Child("GameView").Require<GameView>();
  mode_ = &main.Child("GameMode").Require<GameMode>();
  ReplaceStageRecord();
  // 900 frames are 15 seconds of game time. The record must be replaced before the first of them.
  if (!FramesUntil(&HeavyStage::WaitingForLines, 900)) throw std::runtime_error("the stage never waited for lines");
  PlaceTowers();
  LayLines(points_per_line);
  mode_->ChangeGameMode("play");
  for (int i = 0; i < 30; ++i) Frame();  // every helicopter off its pad
}

HeavyStage::~HeavyStage() {
  // The world was given the folder to save in, so it goes first. The error_code overload keeps a
  // failed removal from throwing out of the destructor.
  world_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(save_dir_, ignored);
}

void HeavyStage::Frame() { world_->Frame(kFrameSeconds); }

// Tests after each frame, so at least one frame runs before it can succeed.
bool HeavyStage::FramesUntil(bool (HeavyStage::*done)(), int limit) {
  for (int i = 0; i < limit; ++i) {
    Frame();
    if ((this->*done)()) return true;
  }
  return false;
}

// The fleet's size is checked before its routines, because the loop alone would pass an empty
// fleet.
bool HeavyStage::WaitingForLines() {
  if (mode_->GetState() != GameMode::STATE::IDLE) return false;
  const auto& fleet = *view_->GetHelicopter()->GetHelicopters();
  if (fleet.size() != static_cast<size_t>(helicopters_)) return false;
  for (const HelicopterInfo* heli : fleet)
    if (std::string(heli->action_->RoutineName()) != "Idle") return false;
  return true;
}

// The only stage there is, whatever the store says: the builder is given its
// records before it gathers the authored ones.
void HeavyStage::ReplaceStageRecord() {
  StageBuilder& builder = view_->gameObject().Child("StageControl").Require<StageBuilder>();
  builder.stage_info_ = {HeavyRecord(helicopters_)};
}

void HeavyStage::PlaceTowers() {
  const GameObject& tower = view_->gameObject().Child(kTower);
  GameObject& scenery = view_->gameObject().Child("StageControl/Object").GetChild(0);
  for (int k = 0; k < kBuildings; ++k) {
    GameObject& copy = world_->Instantiate(tower, &scenery);
    // The same spots HeavyRecord put in the record, so both must keep using BuildingPosition.
    const Vector3 p = BuildingPosition(k);
    copy.transform().SetPosition({p.x, 4.0f, p.z});
    copy.transform().SetLocalScale({3.0f, 8.0f, 3.0f});
  }
}

// As a stroke lays them: a line parent under the drawn lines, points of the
// helicopter's colour one spacing apart, each placed, scaled and shown.
void HeavyStage::LayLines(int points_per_line) {
  DrawLine& draw = *view_->GetDrawLine();
  // Counts on the fleet being in the record's order: helicopter i waits at LapStart(i), where
  // point 0 of lap i lies.
  int lap = 0;
  for (HelicopterInfo* heli : *view_->GetHelicopter()->GetHelicopters()) {
    GameObject& line = world_->Instantiate(*draw.line_parent_, draw.clones_.get());
    const GameObject& point_template = *draw.line_base_.at(static_cast<size_t>(heli->type));
    for (int p = 0; p < points_per_line; ++p) {
      GameObject& point = world_->Instantiate(point_template, &line);
      // A line longer than 25 units runs over its own lap again: with a spacing of 0.1, point 300
      // would fall on point 50.
      point.transform().SetPosition(LapPoint(lap, draw.distance_ * static_cast<float>(p)));
      point.transform().SetLocalScale(draw.scale_);
      point.SetActive(true);
    }
    heli->action_->SetLineParent(&line);
    ++draw.calc_heli_num_;
    ++lap;
  }
}

double HeavyStage::PointsReached() {
  double sum = 0.0;
  const auto& fleet = *view_->GetHelicopter()->GetHelicopters();
  // A helicopter without an action adds 0 but still counts in the average: 10, 20, 30 and one
  // missing give 15.
  for (const HelicopterInfo* heli : fleet) sum += heli->action_ ? heli->action_->current_line_index_ : 0;
  return sum / static_cast<double>(fleet.size());
}

// Returns the first trouble found: a logged error, then a mode other than PLAY, then a helicopter
// not in "Moving".
std::string HeavyStage::Trouble() {
  for (const LogLine& l : world_->log().lines())
    if (l.level == LogLevel::kError) return "error logged: " + l.text;
  if (mode_->GetState() != GameMode::STATE::PLAY) return std::string("mode ") + GameMode::StateName(mode_->GetState());
  for (const HelicopterInfo* heli : *view_->GetHelicopter()->GetHelicopters()) {
    const std::string routine = heli->action_ ? heli->action_->RoutineName() : "gone";
    if (routine != "Moving") return "a helicopter is " + routine;
  }
  return "";
}

}  // namespace vellura

/*
 * Plays one stage in a world of its own, for code that needs to know how the stage turns out. The
 * constructor writes a store that names the stage and starts a session on it; the caller then runs
 * until the stage is ready, draws strokes and runs until a result. Everything moves through Frame
 * at the fixed headless length. The strokes come from the stage's reference solution or from
 * StraightStrokes, and Rescuers and Diagnosis read the helicopters afterwards.
 */
#include "app/StagePlay.h"

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/DrawStroke.h"
#include "engine/core/Error.h"
#include "engine/io/Store.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/gameplay/CameraControll.h"
#include "game/gameplay/CharacterControll.h"
#include "game/gameplay/DrawLine.h"
#include "game/gameplay/HelicopterAction.h"
#include "game/gameplay/HelicopterControll.h"
#include "game/stage/GameView.h"
#include "game/stage/StageBuilder.h"
#include "game/stage/StageControll.h"
#include "game/stage/StageSolution.h"
#include "game/stage/StageState.h"

namespace vellura {
namespace {

namespace fs = std::filesystem;

constexpr int kFlightFrames = 3600;   // a minute of flight is far more than any stage needs
// At 60 frames a second this is 12 units a second.
constexpr float kPointerStep = 0.2f;  // world units the finger moves per frame

}  // namespace

// A fresh folder for one stage's store, removed with it.
class StagePlay::SaveDir {
 public:
  SaveDir() {
    std::string pattern = (fs::temp_directory_path() / "vellura-validate-XXXXXX").string();
    // mkdtemp writes the real name over the X's in place, so pattern names the new folder from
    // here on.
    if (::mkdtemp(pattern.data()) == nullptr) throw EngineError("cannot make a folder under " + pattern);
    path_ = pattern;
  }
  ~SaveDir() {
    // The error code keeps a failed removal from throwing out of a destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

StagePlay::StagePlay(SessionOptions options, int stage) : stage_(stage), dir_(std::make_unique<SaveDir>()) {
  // The temporary stream closes at the end of this statement, so the store is complete on disk
  // before the session below opens its folder. The options are the constructor's own copy, and the
  // caller's stay as they were.
  std::ofstream(fs::path(dir_->path()) / Store::kFileName) << nlohmann::json{{"Stage_Index", stage}}.dump();
  options.save_dir = dir_->path();
  options.log_file.clear();
  options.echo_log = false;
  session_ = std::make_unique<GameSession>(options);
}

StagePlay::~StagePlay() {
  session_.reset();  // the world goes before its folder
}

void StagePlay::Frame(const std::vector<PointerEvent>& events) {
  session_->Frame(GameSession::kHeadlessFrameSeconds, events);
}

// The condition is tested before each frame and once more after the last, so one that already
// holds runs no frame, and one met by the last allowed frame still counts.
bool StagePlay::RunUntil(const std::function<bool()>& done, int limit) {
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    Frame();
  }
  return done();
}

bool StagePlay::RunUntilReady() {
  return RunUntil(
      [&] {
        // IDLE alone does not say which stage stands, so the built stage must match as well.
        if (Mode() != GameMode::STATE::IDLE || View().built_stage_ != stage_) return false;
        // A helicopter that has lost its action never counts as waiting, so the run then goes on
        // to the limit and gives false.
        for (const HelicopterInfo* heli : *View().GetHelicopter()->GetHelicopters())
          if (!heli->action_ || std::string(heli->action_->RoutineName()) != "Idle") return false;
        return true;
      },
      kReadyFrames);
}

bool StagePlay::RunUntilResult() {
  return RunUntil([&] { return Mode() == GameMode::STATE::SUCCESS || Mode() == GameMode::STATE::FAIL; }, kFlightFrames);
}

GameView& StagePlay::View() {
  const Ref<GameView> view = StageState::FindView(world());
  if (!view) throw EngineError("the scene has no stage view");
  return *view;
}

// NONE stands for a world without a GameMode, so the Run functions can poll from the first frame.
GameMode::STATE StagePlay::Mode() {
  const Ref<GameMode> mode = world().FindObjectOfType<GameMode>(true);
  return mode ? mode->GetState() : GameMode::STATE::NONE;
}

const std::vector<StagePlay::Stroke>& StagePlay::Solution() {
  const std::vector<Stroke>& solution = StageSolution::Of(*View().GetStage()->GetBuilder(), stage_);
  if (solution.empty()) throw EngineError("no reference solution beside the stage");
  return solution;
}

Vector2 StagePlay::Pixel(const Vector2& ground) { return GroundPixel(View(), ground); }

void StagePlay::Draw(const Stroke& stroke) {
  DrawStroke(
      stroke, kPointerStep, [this](const Vector2& ground) { return Pixel(ground); },
      [this](const std::vector<PointerEvent>& events) { Frame(events); });
  // DrawStroke returns after the frame of the lift, so the time is taken here, before the two
  // further frames.
  last_stroke_time_ = world().time().Now();
  Frame();
  Frame();
}

// Greedy, in the helicopters' order: the first takes the nearest person of its type, and a later
// one chooses among those left. With people 3 and 5 units away from two helicopters of one type,
// the first gets the one at 3 and the second the one at 5. A helicopter with nobody left of its
// type gets no stroke.
std::vector<StagePlay::Stroke> StagePlay::StraightStrokes() {
  // A copy of the list, because people are struck off it below; the game's own list must keep
  // them.
  std::vector<CharacterInfo*> people = *View().GetCharacter()->GetCharacters();
  std::vector<Stroke> strokes;
  for (const HelicopterInfo* heli : *View().GetHelicopter()->GetHelicopters()) {
    const Ref<GameObject> line = heli->action_ ? heli->action_->GetLineParent() : nullptr;
    // Children under the line parent mean that a line is already drawn.
    if (line && line->childCount() > 0) continue;
    const Vector2 from{heli->start_pos_.x, heli->start_pos_.z};
    auto distance = [&](const CharacterInfo* p) {
      return glm::length(Vector2{p->start_pos_.x, p->start_pos_.z} - from);
    };
    auto best = people.end();
    for (auto p = people.begin(); p != people.end(); ++p)
      if ((*p)->type == heli->type && (best == people.end() || distance(*p) < distance(*best))) best = p;
    if (best == people.end()) continue;
    strokes.push_back({from, {(*best)->start_pos_.x, (*best)->start_pos_.z}});
    people.erase(best);
  }
  return strokes;
}

int StagePlay::Rescuers() {
  int count = 0;
  for (const HelicopterInfo* heli : *View().GetHelicopter()->GetHelicopters())
    if (heli->action_ && heli->action_->GetRescueNum() > 0) ++count;
  return count;
}

// Helicopters that picked somebody up are left out, so the text is empty when all of them did. The
// type is the index into kColors, 0 for red, and a type outside the table shows as "?".
std::string StagePlay::Diagnosis() {
  static const char* const kColors[] = {"red", "blue", "green", "purple"};
  std::ostringstream s;
  for (const HelicopterInfo* heli : *View().GetHelicopter()->GetHelicopters()) {
    const char* color = heli->type >= 0 && heli->type < 4 ? kColors[heli->type] : "?";
    const HelicopterAction* action = heli->action_.get();
    if (action == nullptr) {
      s << color << " crashed; ";
    } else if (action->GetRescueNum() == 0) {
      const Vector3 p = action->transform().position();
      s << color << " " << action->RoutineName() << " at " << Describe({p.x, p.z}) << "; ";
    }
  }
  return s.str();
}

std::string StagePlay::Describe(const Vector2& ground) { return DescribeGround(ground); }

}  // namespace vellura

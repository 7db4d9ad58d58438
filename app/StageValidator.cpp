#include "app/StageValidator.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iomanip>
#include <ostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Error.h"
#include "engine/io/Store.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/flow/GameMode.h"
#include "game/gameplay/CameraControll.h"
#include "game/gameplay/DrawLine.h"
#include "game/gameplay/HelicopterAction.h"
#include "game/gameplay/HelicopterControll.h"
#include "game/stage/GameView.h"
#include "game/stage/StageBuilder.h"
#include "game/stage/StageControll.h"
#include "game/stage/StageRecord.h"
#include "game/stage/StageState.h"

namespace vellura {
namespace {

namespace fs = std::filesystem;
using Events = std::vector<PointerEvent>;

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kReadyFrames = 1200;    // boot, the home screen and the helicopters' approach
constexpr int kFlightFrames = 3600;   // a minute of flight is far more than any stage needs
constexpr float kPointerStep = 0.2f;  // world units the finger moves per frame
constexpr float kAbove = 1000.0f;     // where the ray that finds the drawing surface starts

// A fresh folder for one stage's store, removed with it.
class TempSaveDir {
 public:
  TempSaveDir() {
    std::string pattern = (fs::temp_directory_path() / "vellura-validate-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw EngineError("cannot make a folder under " + pattern);
    path_ = pattern;
  }
  ~TempSaveDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// One world playing one stage.
class StagePlay {
 public:
  StagePlay(SessionOptions options, int stage) : stage_(stage) {
    std::ofstream(fs::path(dir_.path()) / Store::kFileName) << nlohmann::json{{"Stage_Index", stage}}.dump();
    options.save_dir = dir_.path();
    options.log_file.clear();
    options.echo_log = false;
    session_ = std::make_unique<GameSession>(options);
  }

  int64_t frames() { return world().time().FrameCount(); }
  World& world() { return session_->world(); }

  void Frame(const Events& events = {}) { session_->Frame(kFrameSeconds, events); }
  bool RunUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      Frame();
    }
    return done();
  }

  GameView& View() {
    const Ref<GameView> view = StageState::FindView(world());
    if (!view) throw EngineError("the scene has no stage view");
    return *view;
  }
  GameMode::STATE Mode() {
    const Ref<GameMode> mode = world().FindObjectOfType<GameMode>(true);
    return mode ? mode->GetState() : GameMode::STATE::NONE;
  }
  bool Ready() {
    if (Mode() != GameMode::STATE::IDLE || View().built_stage_ != stage_) return false;
    for (const HelicopterInfo* heli : *View().GetHelicopter()->GetHelicopters())
      if (!heli->action_ || std::string(heli->action_->RoutineName()) != "Idle") return false;
    return true;
  }

  const std::vector<std::vector<Vector2>>& Solution() {
    StageBuilder& builder = *View().GetStage()->GetBuilder();
    const Ref<StageRecord> record = builder.object_->GetChild(stage_).GetComponent<StageRecord>();
    if (!record || record->solution_.empty()) throw EngineError("no reference solution beside the stage");
    return record->solution_;
  }

  // The pixel where a waypoint on the ground shows, on the drawing surface.
  Vector2 Pixel(const Vector2& waypoint) {
    const DrawLine& draw = *View().GetDrawLine();
    RaycastHit hit;
    const Ray down{{waypoint.x, kAbove, waypoint.y}, {0.0f, -1.0f, 0.0f}};
    if (!Physics::Raycast(world(), down, 2.0f * kAbove, Physics::LayerMask(draw.line_layer_), hit))
      throw EngineError("waypoint " + Describe(waypoint) + " is off the drawing surface");
    const Vector3 p = View().GetCamera()->GetMainCamera()->WorldToScreenPoint(hit.point);
    const Screen& screen = world().screen();
    if (p.x <= 0.0f || p.y <= 0.0f || p.x >= static_cast<float>(screen.width) ||
        p.y >= static_cast<float>(screen.height))
      throw EngineError("waypoint " + Describe(waypoint) + " is off the screen");
    return {p.x, p.y};
  }

  void Draw(const std::vector<Vector2>& stroke) {
    Vector2 at = Pixel(stroke.front());
    Frame({{PointerEvent::Type::kDown, at.x, at.y}});
    for (size_t i = 1; i < stroke.size(); ++i) {
      const Vector2 from = stroke[i - 1], to = stroke[i];
      const int steps = std::max(1, static_cast<int>(std::ceil(glm::length(to - from) / kPointerStep)));
      for (int k = 1; k <= steps; ++k) {
        at = Pixel(from + (to - from) * (static_cast<float>(k) / static_cast<float>(steps)));
        Frame({{PointerEvent::Type::kMove, at.x, at.y}});
      }
    }
    // Held still for a moment so a fixed step sees the last move, then lifted.
    Frame();
    Frame();
    Frame({{PointerEvent::Type::kUp, at.x, at.y}});
    Frame();
    Frame();
  }

  // Where the helicopters that did not pick anybody up ended, to help whoever
  // authors the solution.
  std::string Diagnosis() {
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

  static std::string Describe(const Vector2& waypoint) {
    std::ostringstream s;
    s << "[" << waypoint.x << ", " << waypoint.y << "]";
    return s.str();
  }

 private:
  int stage_;
  TempSaveDir dir_;
  std::unique_ptr<GameSession> session_;
};

std::string FirstError(const Log& log) {
  for (const LogLine& line : log.lines())
    if (line.level == LogLevel::kError) return line.text;
  return {};
}

StageValidator::Result Finish(StagePlay& play, StageValidator::Result r) {
  r.frames = play.frames();
  if (play.world().log().CountErrors() > 0 && r.result == "cleared") {
    r.result = "error";
    r.note = FirstError(play.world().log());
  }
  return r;
}

}  // namespace

int StageValidator::StageCount() {
  StagePlay play(options_, 0);
  if (!play.RunUntil([&] { return play.View().isinit_; }, kReadyFrames))
    throw EngineError("the stage view never started");
  return play.View().GetStage()->GetBuilder()->GetStageNum();
}

StageValidator::Result StageValidator::Validate(int stage) {
  Result r;
  r.stage = stage;
  StagePlay play(options_, stage);
  try {
    if (!play.RunUntil([&] { return play.Ready(); }, kReadyFrames)) {
      r.result = "stuck";
      r.note = "the stage never became ready to draw";
      return Finish(play, r);
    }
    for (const std::vector<Vector2>& stroke : play.Solution()) play.Draw(stroke);
    const bool ended = play.RunUntil(
        [&] { return play.Mode() == GameMode::STATE::SUCCESS || play.Mode() == GameMode::STATE::FAIL; }, kFlightFrames);
    if (!ended) {
      r.result = "stuck";
      r.note = std::string("still ") + GameMode::StateName(play.Mode()) + " after a minute: " + play.Diagnosis();
    } else {
      r.result = play.Mode() == GameMode::STATE::SUCCESS ? "cleared" : "failed";
      if (r.result == "failed") r.note = play.Diagnosis();
    }
  } catch (const std::exception& e) {
    r.result = "error";
    r.note = e.what();
  }
  return Finish(play, r);
}

int StageValidator::Run(std::ostream& out) {
  const int count = StageCount();
  out << "stage  result   frames\n";
  int cleared = 0;
  for (int stage = 0; stage < count; ++stage) {
    const Result r = Validate(stage);
    out << std::setw(5) << r.stage << "  " << std::left << std::setw(7) << r.result << std::right << std::setw(8)
        << r.frames;
    if (!r.note.empty()) out << "  " << r.note;
    out << '\n' << std::flush;
    if (r.result == "cleared") ++cleared;
  }
  out << cleared << " of " << count << " stages cleared\n";
  return cleared == count && count > 0 ? 0 : 1;
}

}  // namespace vellura

/*
 * Drives a GameSession one fixed 1/60 s frame at a time and feeds it pointer events. Helpers that
 * advance the game all go through Frame, which joins the replay's events with the caller's, passes
 * them to the recorder if there is one, and then steps the session. Taps and strokes are built
 * from such frames, so one call moves the game on by several. The state, log and store queries run
 * no frame.
 */
#include "tests/game/developer/in_game/DevSession.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/StateDump.h"
#include "engine/io/Store.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiLayout.h"
#include "game/stage/StageBuilder.h"
#include "game/stage/StageRecord.h"
#include "tests/support/TestWorld.h"

namespace vellura::test {
namespace {

constexpr int kFramesPerSegment = 20;

}  // namespace

DevSession::DevSession(const Options& o) : save_dir_(TempDir("devsession")), replay_(o.replay) {
  // Written before the GameSession is built, so the file is already there when the session starts.
  // The test is on the optional, not its value, so a stored index of 0 is written too.
  if (o.stored_stage_index)
    std::ofstream(std::filesystem::path(save_dir_) / Store::kFileName)
        << nlohmann::json{{"Stage_Index", *o.stored_stage_index}}.dump();
  SessionOptions options;
  options.data_dir = DataDir();
  options.save_dir = save_dir_;
  options.echo_log = false;
  options.developer_menu = o.developer_menu;
  options.screen_width = o.screen_width;
  options.screen_height = o.screen_height;
  options.safe_area = o.safe_area;
  session_ = std::make_unique<GameSession>(options);
  if (!o.record.empty()) recorder_ = std::make_unique<ReplayRecorder>(o.record);
}

void DevSession::Frame(const std::vector<PointerEvent>& events) {
  // The number of the frame about to run, one past the count so far. The replay is asked for it
  // and the recorder stores it, so both use the same numbering.
  const int64_t frame = world().time().FrameCount() + 1;
  std::vector<PointerEvent> all = replay_ != nullptr ? replay_->EventsOf(frame) : std::vector<PointerEvent>{};
  all.insert(all.end(), events.begin(), events.end());
  // The recorder gets the merged list, so replayed events are recorded again together with the
  // caller's, with the same time step the session is given.
  if (recorder_) recorder_->Frame(frame, 1.0 / 60.0, all);
  session_->Frame(1.0 / 60.0, all);
}

void DevSession::Frames(int n) {
  for (int i = 0; i < n; ++i) Frame();
}

bool DevSession::FramesUntil(const std::function<bool()>& done, int limit) {
  for (int i = 0; i < limit; ++i) {
    // The frame runs before the check, so one frame passes even if the condition already held. A
    // limit of 0 returns false without asking.
    Frame();
    if (done()) return true;
  }
  return false;
}

void DevSession::Tap(const std::string& path) {
  const std::optional<Rect> r = UiLayout::ScreenRect(world().Child(path));
  if (!r) throw std::runtime_error(path + " is not on a canvas");
  const float x = r->x + r->width / 2, y = r->y + r->height / 2;
  Frame({{PointerEvent::Type::kDown, x, y}});
  Frame({{PointerEvent::Type::kUp, x, y}});
}

void DevSession::DrawSolution() {
  const int stage = Dump()["stage"];
  const StageBuilder& builder = *world().FindObjectOfType<StageBuilder>(/*include_inactive=*/true);
  const StageRecord& record = builder.object_->GetChild(stage).Require<StageRecord>();
  const Camera& camera = *Camera::Main(world());
  for (const std::vector<Vector2>& stroke : record.solution_) {
    std::vector<Vector2> screen;
    for (const Vector2& p : stroke) {
      // Solution points lie on the ground plane: their y becomes world z at height 0. A whole
      // stroke is projected before its first frame runs, so camera movement during the stroke is
      // not followed.
      const Vector3 s = camera.WorldToScreenPoint({p.x, 0.0f, p.y});
      screen.push_back({s.x, s.y});
    }
    Stroke(screen);
  }
}

// Needs at least one point. Three points take 1 + 2 * 20 + 1 = 42 frames; a single point is just a
// press and a release.
void DevSession::Stroke(const std::vector<Vector2>& points) {
  Frame({{PointerEvent::Type::kDown, points.front().x, points.front().y}});
  for (size_t i = 1; i < points.size(); ++i)
    for (int step = 1; step <= kFramesPerSegment; ++step) {
      // Steps run from 1 to 20, so the start point is not sent twice and the last step has f = 1,
      // landing on the segment's end.
      const float f = static_cast<float>(step) / kFramesPerSegment;
      const Vector2 p = points[i - 1] + (points[i] - points[i - 1]) * f;
      Frame({{PointerEvent::Type::kMove, p.x, p.y}});
    }
  Frame({{PointerEvent::Type::kUp, points.back().x, points.back().y}});
}

nlohmann::json DevSession::Dump() { return DumpState(world()); }

int DevSession::Count(const std::string& text) {
  int n = 0;
  for (const LogLine& l : world().log().lines()) n += l.text == text ? 1 : 0;
  return n;
}

std::optional<int> DevSession::StoredStageIndex() const {
  std::ifstream in(std::filesystem::path(save_dir_) / Store::kFileName);
  if (!in) return std::nullopt;
  // With exceptions turned off, malformed text gives a discarded value, which is not an object and
  // so reads as absent below.
  const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (!j.is_object() || !j.contains("Stage_Index")) return std::nullopt;
  return j["Stage_Index"].get<int>();
}

std::string DevSession::Errors() {
  std::string out;
  for (const LogLine& l : world().log().lines())
    if (l.level == LogLevel::kError) out += "\n  [frame " + std::to_string(l.frame) + "] " + l.text;
  return out;
}

}  // namespace vellura::test

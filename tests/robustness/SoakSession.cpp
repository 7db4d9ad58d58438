#include "tests/robustness/SoakSession.h"

#include "game/analytics/AnalyticsService.h"
#include "game/common/GameEvents.h"
#include "game/gameplay/HelicopterAction.h"
#include "game/gameplay/HelicopterInfo.h"
#include "game/sound/GameSound.h"
#include "tests/robustness/MemoryProbe.h"

namespace vellura::test {
namespace {

constexpr const char* kSound = "Sound";
constexpr const char* kRetryButton = "App/GameMain/GameView/GameUI/UI/Canvas/Size/Play/Right/ResetButton";

constexpr int kReadyFrames = 1500;     // boot or fade, home screen and the helicopters' approach
constexpr int kFlightFrames = 3600;    // a minute of flight is far more than any stage needs
constexpr int kResultFrames = 60;      // a player looks at the result screen before tapping
constexpr int kBeforeRetry = 30;       // frames of flight before RETRY
constexpr float kPastTheOther = 1.5f;  // a crash stroke runs on past the other helicopter
constexpr float kShortLine = 0.3f;     // a line that runs out: this share of the first leg

bool Ended(GameMode::STATE mode) { return mode == GameMode::STATE::SUCCESS || mode == GameMode::STATE::FAIL; }

Vector2 Ground(const Vector3& v) { return {v.x, v.z}; }

}  // namespace

SoakSession::SoakSession(SoakReport& report, int world, std::string kind, int64_t frames_before,
                         HeadlessPlayer::Options options, std::unique_ptr<Replay> replay)
    : report_(report),
      world_(world),
      kind_(std::move(kind)),
      frames_before_(frames_before),
      replay_(std::move(replay)),
      player_(WithReplay(std::move(options), replay_.get())) {
  player_.world().Get<GameEvents>().Listen([this](const std::string& event) {
    if (event == "crash") ++crashes_;
  });
}

HeadlessPlayer::Options SoakSession::WithReplay(HeadlessPlayer::Options options, const Replay* replay) {
  if (replay != nullptr) options.replay = replay;
  return options;
}

bool SoakSession::Reached(bool reached, const std::string& what) {
  if (!reached && ok_) {
    report_.stuck.push_back(Where() + ": " + what + " (mode " + player_.ModeName() + ")");
    ok_ = false;
  }
  return reached;
}

bool SoakSession::ToReady() {
  return Reached(player_.Until([&] { return player_.Ready(); }, kReadyFrames), "stage ready");
}

void SoakSession::Sample() {
  World& w = player_.world();
  SoakSample s;
  s.world = world_;
  s.kind = kind_;
  s.stage = player_.BuiltStage();
  s.frame = SoakFrame();
  s.objects = w.LiveObjectCount();
  s.handles = w.handles().LiveCount();
  s.routines = w.routines().Count();
  s.resident = MemoryProbe::ResidentBytes();
  s.heap = MemoryProbe::HeapBytes();
  s.records_full = RecordsFull();
  report_.samples.push_back(s);
  CollectErrors();
}

// The game's bounded records (what was heard, the analytics events) have reached
// their limits: from here on nothing may grow at all.
bool SoakSession::RecordsFull() {
  World& w = player_.world();
  const Ref<AnalyticsService> analytics = w.FindObjectOfType<AnalyticsService>(/*include_inactive=*/true);
  return analytics && analytics->events().size() >= AnalyticsService::kMaxEvents &&
         w.Child(kSound).Require<GameSound>().journal().entries().size() >= SoundJournal::kMaxEntries;
}

void SoakSession::CollectErrors() {
  for (const LogLine& l : player_.world().log().lines())
    if (l.level == LogLevel::kError)
      report_.errors.push_back("world " + std::to_string(world_) + " (" + kind_ + ") [frame " +
                               std::to_string(l.frame) + "] " + l.text);
  player_.world().log().ClearCapture();
}

bool SoakSession::Fly(const std::vector<GroundStroke>& strokes, const std::string& what) {
  for (const GroundStroke& stroke : strokes) player_.Draw(stroke);
  return Reached(player_.Until([&] { return Ended(player_.Mode()); }, kFlightFrames), what + ": a result");
}

bool SoakSession::Clear() {
  if (!Fly(player_.Solution(), "cleared")) return false;
  if (!Reached(player_.Mode() == GameMode::STATE::SUCCESS, "the reference solution clears the stage")) return false;
  Count("cleared");
  player_.Frames(kResultFrames);
  player_.TapResult();
  return true;
}

bool SoakSession::RunOut() {
  std::vector<GroundStroke> strokes;
  for (const GroundStroke& s : player_.Solution()) strokes.push_back({s[0], s[0] + (s[1] - s[0]) * kShortLine});
  if (!Fly(strokes, "ran out of line") || !Reached(player_.Mode() == GameMode::STATE::FAIL, "a failure")) return false;
  Count("ran out of line");
  return TapFailure();
}

// The first two helicopters that wait for a stroke are sent into each other; the
// others get their own solution strokes. With fewer than two, the lines run out.
bool SoakSession::Crash() {
  const std::vector<GroundStroke> solution = player_.Solution();
  std::vector<Vector2> waiting;
  for (const HelicopterInfo* heli : player_.Fleet())
    if (!heli->action_->GetLineParent()) waiting.push_back(Ground(heli->start_pos_));
  if (waiting.size() < 2) return RunOut();
  const Vector2 a = waiting[0], b = waiting[1];
  const Vector2 past = glm::normalize(b - a) * kPastTheOther;
  std::vector<GroundStroke> strokes = {{a, b + past}, {b, a - past}};
  for (const GroundStroke& s : solution)
    if (glm::length(s[0] - a) > 0.01f && glm::length(s[0] - b) > 0.01f) strokes.push_back(s);
  const int before = crashes_;
  if (!Fly(strokes, "crashed") || !Reached(player_.Mode() == GameMode::STATE::FAIL, "a failure")) return false;
  if (!Reached(crashes_ > before, "helicopters flown into each other crash")) return false;
  Count("crashed");
  return TapFailure();
}

// The failure screen's tap: the stage again, or in a developer game the menu.
bool SoakSession::TapFailure() {
  player_.Frames(kResultFrames);
  player_.TapResult();
  Count("failure screen tapped");
  return true;
}

bool SoakSession::RestartInFlight() {
  for (const GroundStroke& stroke : player_.Solution()) player_.Draw(stroke);
  if (!Reached(player_.Until([&] { return player_.Mode() == GameMode::STATE::PLAY; }, 10), "the flight")) return false;
  player_.Frames(kBeforeRetry);
  player_.Tap(kRetryButton);
  Count("restarted");
  return true;
}

bool SoakSession::PlayVisit(int visit) {
  if (!ToReady()) return false;
  Sample();
  bool went_on = true;
  switch (visit % 4) {
    case 1: went_on = Crash(); break;
    case 2: went_on = RestartInFlight(); break;
    case 3: went_on = RunOut(); break;
    default: return Clear();
  }
  if (!went_on || !ToReady()) return false;
  Sample();
  return Clear();
}

std::string SoakSession::Where() {
  return "world " + std::to_string(world_) + " (" + kind_ + "), stage " + std::to_string(player_.BuiltStage()) +
         ", frame " + std::to_string(player_.frame());
}

}  // namespace vellura::test

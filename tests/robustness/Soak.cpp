#include "tests/robustness/Soak.h"

#include <chrono>
#include <filesystem>
#include <iterator>

#include "game/developer/DeveloperAccess.h"
#include "tests/robustness/MemoryProbe.h"
#include "tests/robustness/SoakSession.h"
#include "tests/support/TestWorld.h"

namespace vellura::test {
namespace {

constexpr const char* kMenu = "App/DevTop";
constexpr int kMenuFrames = 300;
constexpr int kMenuKeyAfter = 20;                 // frames of flight before the developer presses the menu key
constexpr int64_t kFramesPerSampleAtLeast = 100;  // a stage start takes longer than this
constexpr int kPriorLineStage = 8;                // stage 9: a pre-drawn line
constexpr int kCrossingStage = 21;                // stage 22: four helicopters whose lines cross
constexpr int kDeveloperProgress = 3;             // a player's progress, which developer games leave alone

}  // namespace

Soak::Soak(int64_t frames) : budget_(frames) {}
Soak::~Soak() = default;

std::unique_ptr<SoakSession> Soak::Open(const std::string& kind, HeadlessPlayer::Options options,
                                        std::unique_ptr<Replay> replay) {
  return std::make_unique<SoakSession>(report_, ++worlds_, kind, frames_done_, std::move(options), std::move(replay));
}

void Soak::Close(std::unique_ptr<SoakSession> session) {
  session->CollectErrors();
  frames_done_ += session->player().frame();
  const int world = session->world_number();
  const std::string kind = session->kind();
  session.reset();
  report_.world_ends.push_back({world, kind, MemoryProbe::HeapBytes()});
}

void Soak::PlayerWorld(int64_t until) {
  std::unique_ptr<SoakSession> s = Open("player", {});
  for (int visit = 0; s->SoakFrame() < until && s->PlayVisit(visit); ++visit) {
  }
  Close(std::move(s));
}

void Soak::DeveloperWorld(int64_t until) {
  HeadlessPlayer::Options options;
  options.developer_menu = true;
  options.stored_stage_index = kDeveloperProgress;
  std::unique_ptr<SoakSession> s = Open("developer", options);
  HeadlessPlayer& p = s->player();
  // A few stages round and round, the largest first, so that each comes back
  // often enough to compare; each round shifts which ending each one gets.
  const int stages[] = {p.StageCount() - 1, kPriorLineStage, kCrossingStage};
  constexpr int kStages = static_cast<int>(std::size(stages));
  for (int game = 0; s->SoakFrame() < until; ++game) {
    if (!s->Reached(p.Until([&] { return p.Shown(kMenu); }, kMenuFrames), "the developer menu")) break;
    p.StartOnMenu(stages[game % kStages]);
    if (!s->ToReady()) break;
    s->Sample();
    s->Count("developer games");
    const int ending = (game + game / kStages) % 3;
    if (ending == 0 && !s->Clear()) break;
    if (ending == 1 && !s->Crash()) break;
    if (ending == 2) {
      // The menu key in the middle of the flight.
      for (const GroundStroke& stroke : p.Solution()) p.Draw(stroke);
      p.Frames(kMenuKeyAfter);
      p.world().Get<DeveloperAccess>().Request();
      s->Count("menu key");
    }
  }
  Close(std::move(s));
}

void Soak::ReplayLoop(int64_t until) {
  const std::string dir = TempDir("soak-replay");
  const std::string file = dir + "/session.jsonl";
  HeadlessPlayer::Options options;
  options.record = file;
  std::unique_ptr<SoakSession> recorded = Open("recorded", options);
  for (int visit = 0; visit < 2 && recorded->PlayVisit(visit); ++visit) {
  }
  recorded->ToReady();
  recorded->Sample();
  const int64_t length = recorded->player().frame();
  const size_t final_objects = recorded->player().world().LiveObjectCount();
  Close(std::move(recorded));
  // At least two replays, so that a world can be compared with the one before.
  for (int n = 0; n < 2 || frames_done_ < until; ++n) {
    std::unique_ptr<SoakSession> s = Open("replay", {}, std::make_unique<Replay>(Replay::Load(file)));
    s->player().Frames(static_cast<int>(length));
    s->Reached(s->player().Ready() && s->player().world().LiveObjectCount() == final_objects,
               "the replay ends where the recorded session ended");
    s->Sample();
    s->Count("replays");
    Close(std::move(s));
  }
  std::filesystem::remove_all(dir);
}

SoakReport Soak::Run() {
  const auto start = std::chrono::steady_clock::now();
  // The report's own lists are sized once, so that they do not show as the game's growth.
  report_.samples.reserve(static_cast<size_t>(budget_ / kFramesPerSampleAtLeast) + 64);
  report_.world_ends.reserve(static_cast<size_t>(budget_ / kFramesPerSampleAtLeast) + 64);
  for (const char* what : {"cleared", "crashed", "ran out of line", "failure screen tapped", "restarted",
                           "developer games", "menu key", "replays"})
    report_.played[what] = 0;
  PlayerWorld(budget_ * 45 / 100);
  DeveloperWorld(budget_ * 80 / 100);
  ReplayLoop(budget_);
  report_.frames = frames_done_;
  report_.peak_resident = MemoryProbe::PeakResidentBytes();
  report_.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return report_;
}

}  // namespace vellura::test

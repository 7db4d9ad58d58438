#pragma once
// A whole game on a small stage: the game main controller with a bare mode
// machine and screens, a stage view whose templates carry only what the gameplay
// reads (no models, no clips), a top-down camera, a ground on the line layer and
// the analytics services, so each command a component sends is counted as the
// progression event it causes. Frames are one fixed step long (0.02 s), so each
// frame runs exactly one fixed step.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "game/analytics/ProgressionStatus.h"
#include "game/flow/GameMode.h"

namespace vellura {

class CharacterControll;
class DrawLine;
class GameMain;
class GameView;
class HelicopterAction;
class HelicopterControll;

namespace test {

// Scene text for one stage under "Object": a stage record and its scenery.
struct MiniStage {
  std::string record;          // the StageRecord's "stage_info_" object
  std::string scenery = "[]";  // children of the stage object
};

class MiniGame {
 public:
  static constexpr double kStep = 0.02;
  static constexpr int kLineLayer = 11;
  static constexpr int kCharacterLayer = 9;
  static constexpr int kUnionLayer = 10;

  struct Options {
    std::vector<MiniStage> stages;
    std::string priors = "[]";    // children of DrawLine/Priors
    std::string draw_line = "";   // extra DrawLine fields, e.g. "\"distance_\": 0"
    std::string helicopter = "";  // extra HelicopterAction fields
    int stored_stage_index = 0;
  };

  explicit MiniGame(const Options& options);
  ~MiniGame();

  World& world() { return *world_; }
  GameMain& main();
  GameMode& mode();
  GameView& view();
  DrawLine& draw();
  HelicopterControll& fleet();
  CharacterControll& people();
  HelicopterAction& heli(int i);
  GameMode::STATE State() { return mode().GetState(); }

  // Starts a normal game (the stage "Stage_Index" names) and runs until IDLE with
  // every helicopter waiting at its position.
  void StartAndWaitForLines();
  void Frame(const std::vector<PointerEvent>& events = {});
  void Frames(int n);
  bool FramesUntil(const std::function<bool()>& done, int limit = 1000);

  // Pointer at the pixel where the world point (x, 0, z) shows.
  Vector2 Pixel(float x, float z);
  void Down(float x, float z);
  void Move(float x, float z);
  void MovePixel(Vector2 pixel);
  void Up();
  // Press, drag in small steps through the points, release.
  void Stroke(const std::vector<Vector2>& points);

  // Progression events the analytics recorded: one per "play", "success", "fail".
  int Events(ProgressionStatus status);
  int Errors() { return world().log().CountErrors(); }

 private:
  std::unique_ptr<World> world_;
  Vector2 pointer_{0.0f, 0.0f};
};

// A stage record: helicopters and people as {type, [x, y, z]} lists.
std::string Record(const std::string& helis, const std::string& people, const std::string& buildings = "[]",
                   const std::string& priors = "[]");
// One helicopter record waiting at (x, y, z) and spawned there too (no approach flight).
std::string Heli(int type, float x, float z, float y = 0.0f);
std::string Person(int type, float x, float z);
// A line parent with PriorLine whose children are points at the (x, z) positions.
std::string PriorLineObject(const std::string& name, const std::vector<Vector2>& points);

}  // namespace test
}  // namespace vellura

#pragma once
// A per-world system (physics, animation, the user-interface event system, audio,
// the game's own process-wide state). Made on first use by World::Get<S>(), torn
// down with its world, so every world starts exactly like a fresh process.
namespace vellura {

class World;

class WorldService {
 public:
  explicit WorldService(World& world) : world_(world) {}
  WorldService(const WorldService&) = delete;
  WorldService& operator=(const WorldService&) = delete;
  virtual ~WorldService() = default;

  // Frame hooks, called in the order the services were made.
  virtual void OnInput() {}         // right after the platform is polled
  virtual void AfterFixedStep() {}  // after each fixed step's FixedUpdate
  virtual void OnAnimate() {}       // after the due routines
  virtual void OnRender() {}        // after LateUpdate
  virtual void OnEndOfFrame() {}    // before destroyed objects are freed

  World& world() const { return world_; }

 private:
  World& world_;
};

}  // namespace vellura

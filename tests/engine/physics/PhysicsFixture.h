#pragma once
// Small physics scenes built by hand: boxes and spheres that write every
// OnTriggerEnter they get into a journal ("Receiver<Other").
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/TestWorld.h"

namespace vellura::test {

class TouchLog : public Component {
 public:
  static std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
  }
  void OnTriggerEnter(Collider& other) override {
    Journal().push_back(gameObject().name() + "<" + other.gameObject().name());
    if (on_touch) on_touch(*this, other);
  }
  std::function<void(TouchLog&, Collider&)> on_touch;
};

// Runs `act` at every fixed step, before the contacts of that step are found.
class StepAction : public Component {
 public:
  void FixedUpdate() override {
    if (act) act();
  }
  std::function<void()> act;
};

struct BodySpec {
  Vector3 position{0.0f, 0.0f, 0.0f};
  bool trigger = true;
  int layer = 0;
  GameObject* parent = nullptr;
};

class PhysicsTest : public ::testing::Test {
 public:
  void SetUp() override {
    RegisterPhysicsComponents();
    ComponentRegistry::Instance().Add<TouchLog>("TouchLog");
    ComponentRegistry::Instance().Add<StepAction>("StepAction");
    TouchLog::Journal().clear();
    world = MakeWorld();
  }

  GameObject& Place(const std::string& name, const BodySpec& body) {
    GameObject& o = world->CreateObject(name, body.parent);
    o.SetLayer(body.layer);
    o.transform().SetPosition(body.position);
    return o;
  }
  // A box of `size` with a TouchLog.
  GameObject& Box(const std::string& name, const BodySpec& body, Vector3 size = vec::kOne) {
    GameObject& o = Place(name, body);
    BoxCollider& box = o.AddComponent<BoxCollider>();
    box.SetSize(size);
    box.SetIsTrigger(body.trigger);
    o.AddComponent<TouchLog>();
    return o;
  }
  GameObject& Sphere(const std::string& name, const BodySpec& body, float radius = 0.5f) {
    GameObject& o = Place(name, body);
    SphereCollider& sphere = o.AddComponent<SphereCollider>();
    sphere.SetRadius(radius);
    sphere.SetIsTrigger(body.trigger);
    o.AddComponent<TouchLog>();
    return o;
  }

  // One frame that runs exactly one fixed step.
  void Step(int steps = 1) {
    for (int i = 0; i < steps; ++i) world->Frame(world->time().FixedDeltaTime());
  }
  // The journal of one step, then cleared.
  std::vector<std::string> StepJournal() {
    TouchLog::Journal().clear();
    Step();
    return TouchLog::Journal();
  }
  PhysicsWorld& physics() { return world->Get<PhysicsWorld>(); }

  std::unique_ptr<World> world;
};

using Journal = std::vector<std::string>;

}  // namespace vellura::test

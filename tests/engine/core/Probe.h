#pragma once
// A component that writes every handler it gets into a shared journal, and can be
// told to act from inside a handler.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace vellura::test {

class Probe : public Component {
 public:
  static std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
  }
  static void Register() { ComponentRegistry::Instance().Add<Probe>("Probe"); }
  static void Describe(TypeBuilder<Probe>& t) {
    t.Field("label_", &Probe::label_).Field("target_", &Probe::target_).Field("peer_", &Probe::peer_);
    t.Field("speed_", &Probe::speed_).Field("points_", &Probe::points_);
    t.Operation("Ping", &Probe::Ping);
  }

  void Awake() override {
    Note("Awake");
    Act(on_awake);
  }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    Note("Update");
    Act(on_update);
  }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void Ping() { Note("Ping"); }

  std::string label_;
  Ref<GameObject> target_;
  Ref<Probe> peer_;
  float speed_ = 0.0f;
  std::vector<Vector3> points_;
  std::function<void(Probe&)> on_awake, on_update;

 private:
  void Note(const char* what) { Journal().push_back(label_ + ":" + what); }
  void Act(const std::function<void(Probe&)>& f) {
    if (f) f(*this);
  }
};

// A component with only Update, to check which handlers are visited.
class Counter : public Component {
 public:
  static void Register() { ComponentRegistry::Instance().Add<Counter>("Counter"); }
  void Update() override { ++updates; }
  void FixedUpdate() override { ++fixed_steps; }
  int updates = 0;
  int fixed_steps = 0;
};

}  // namespace vellura::test

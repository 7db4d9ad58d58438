#pragma once
// Components the animation tests drive: a receiver of animation events that
// notes each call with its frame, and graphic stand-ins that take an alpha.
#include <string>
#include <vector>

#include "engine/anim/AlphaTarget.h"
#include "engine/anim/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace vellura::test {

class AnimReceiver : public Component {
 public:
  static void Describe(TypeBuilder<AnimReceiver>& t) {
    t.Operation("Mark", &AnimReceiver::Mark)
        .Operation("Hide", &AnimReceiver::Hide)
        .Operation("Boom", &AnimReceiver::Boom)
        .Operation("Pick", &AnimReceiver::Pick)
        .Operation("Stop", &AnimReceiver::Stop);
  }
  // "label@frame" for every call, in order.
  void Mark(const std::string& label) { Note(label); }
  void Hide() {
    Note("Hide");
    gameObject().SetActive(false);
  }
  void Boom() {
    Note("Boom");
    throw EngineError("boom");
  }
  void Pick(int value) {
    Note("Pick");
    gameObject().Require<Animator>().SetInteger("anim_num", value);
  }
  void Stop() {
    Note("Stop");
    gameObject().Require<Animator>().SetEnabled(false);
  }

  // Sets the animator's value in the Update of a chosen frame.
  void Update() override {
    if (world().time().FrameCount() != pick_in_frame) return;
    gameObject().Require<Animator>().SetInteger("anim_num", pick_value);
  }

  int64_t pick_in_frame = -1;
  int pick_value = 0;
  std::vector<std::string> calls;
  std::vector<std::string>* journal = &calls;  // tests with several receivers point them at one list

 private:
  void Note(const std::string& what) { journal->push_back(what + "@" + std::to_string(world().time().FrameCount())); }
};

// Takes no alpha: an alpha track must pass it by.
class Plain : public Component {};

class AlphaProbe : public Component, public AlphaTarget {
 public:
  void SetAlpha(float alpha) override { alpha_ = alpha; }
  float alpha_ = -1.0f;
};

inline void RegisterAnimTestParts() {
  auto& r = ComponentRegistry::Instance();
  r.Add<AnimReceiver>("AnimReceiver");
  r.Add<Plain>("Plain");
  r.Add<AlphaProbe>("AlphaProbe");
}

}  // namespace vellura::test

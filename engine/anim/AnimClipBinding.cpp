/*
 * Links a clip's tracks and events to live objects once, then writes sampled values through those
 * links. The constructor appends one entry per track and one per event, including those it could
 * not bind, so an index here always means the same index in the clip. Write and Receiver depend on
 * that pairing, and a null entry stands for something that was reported at binding and is passed
 * over in playback.
 */
#include "engine/anim/AnimClipBinding.h"

#include "engine/anim/AlphaTarget.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"

namespace vellura {
namespace {

Component* FirstAlphaTarget(const GameObject& object) {
  for (const auto& c : object.components())
    if (!c->destroyed() && dynamic_cast<AlphaTarget*>(c) != nullptr) return c;
  return nullptr;
}

// Takes the first live component whose type has the operation. A component name in the event
// narrows the search: if two components both have the operation and the event names the second
// one's type, the first is passed over.
Component* FirstReceiver(const GameObject& object, const AnimClipEvent& event) {
  for (const auto& c : object.components()) {
    if (c->destroyed()) continue;
    const ComponentType& type = c->type();
    if (!event.component.empty() && type.name != event.component) continue;
    if (type.operations.contains(event.operation)) return c;
  }
  return nullptr;
}

std::string Receivers(const AnimClipEvent& event) {
  return event.component.empty() ? "no component" : "no " + event.component;
}

}  // namespace

AnimClipBinding::AnimClipBinding(const AnimClip& clip, Component& owner) : bound_(true) {
  GameObject& root = owner.gameObject();
  const std::string where = owner.DebugName() + ": clip '" + clip.name + "': ";
  for (const AnimTrack& track : clip.tracks) {
    TrackTarget target;
    target.object = track.path.empty() ? Ref<GameObject>(&root) : root.Find(track.path);
    const std::string property(AnimPropertyName(track.property));
    if (!target.object) {
      owner.log().Error(where + "no object '" + track.path + "' below it for its " + property + " track");
    } else if (track.property == AnimProperty::kAlpha) {
      target.alpha = FirstAlphaTarget(*target.object);
      if (!target.alpha) {
        owner.log().Error(where + "'" + target.object->Path() + "' has nothing that takes an alpha");
        // Clearing the object makes Write skip this track, just as it does for a path that was not
        // found.
        target.object = nullptr;
      }
    }
    tracks_.push_back(target);
  }
  for (const AnimClipEvent& event : clip.events) {
    Component* receiver = FirstReceiver(root, event);
    if (receiver == nullptr)
      owner.log().Error(where + Receivers(event) + " on '" + root.Path() + "' has an operation '" + event.operation +
                        "' for its event");
    // Null is stored as well, so the events after this one keep their index.
    receivers_.emplace_back(receiver);
  }
}

void AnimClipBinding::Write(const AnimClip& clip, double time) const {
  for (size_t i = 0; i < tracks_.size() && i < clip.tracks.size(); ++i) {
    GameObject* object = tracks_[i].object.get();
    if (object == nullptr) continue;
    const AnimTrack& track = clip.tracks[i];
    const Vector3 v = track.Sample(time);
    switch (track.property) {
      case AnimProperty::kPosition: object->transform().SetLocalPosition(v); break;
      case AnimProperty::kRotation: object->transform().SetLocalEulerAngles(v); break;
      case AnimProperty::kScale: object->transform().SetLocalScale(v); break;
      // Flags are keyed as 0 or 1, so 0.5 separates them.
      case AnimProperty::kActive: object->SetActive(v.x > 0.5f); break;
      case AnimProperty::kAlpha:
        // The component was picked by a successful cast to AlphaTarget, so the cast to a reference
        // holds here.
        if (Component* c = tracks_[i].alpha.get()) dynamic_cast<AlphaTarget&>(*c).SetAlpha(v.x);
        break;
    }
  }
}

Component* AnimClipBinding::Receiver(size_t index) const {
  return index < receivers_.size() ? receivers_[index].get() : nullptr;
}

}  // namespace vellura

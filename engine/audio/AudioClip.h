#pragma once
// A sound as components hold it: a name from the scene ("rescue" plays
// data/sounds/rescue.ogg), decoded through the world's clip cache on first use.
// Empty means no clip. In scene files a clip is its name as a string, or null.
#include <memory>
#include <string>

#include "engine/audio/DecodedClip.h"
#include "engine/core/FieldCodec.h"

namespace vellura {

class World;

class AudioClip {
 public:
  AudioClip() = default;
  explicit AudioClip(std::string name) : name_(std::move(name)) {}
  // A clip made in code, not read from the data folder.
  explicit AudioClip(std::shared_ptr<const DecodedClip> data);

  const std::string& name() const { return name_; }
  explicit operator bool() const { return !name_.empty() || data_ != nullptr; }
  // The same sound: the same name, and the same data where both are loaded.
  bool operator==(const AudioClip& other) const {
    return name_ == other.name_ && (!data_ || !other.data_ || data_ == other.data_);
  }

  // The decoded sound; null for an empty clip. Throws EngineError if the sound
  // cannot be loaded.
  std::shared_ptr<const DecodedClip> Resolve(World& world) const;
  // Seconds; loads the sound.
  double length(World& world) const;

 private:
  std::string name_;
  mutable std::shared_ptr<const DecodedClip> data_;  // filled on first use
};

template <>
struct FieldCodec<AudioClip> {
  static void Read(const Json& j, AudioClip& v, ReadContext& ctx) {
    if (j.is_null()) {
      v = AudioClip();
    } else if (j.is_string() && !j.get_ref<const std::string&>().empty()) {
      v = AudioClip(j.get<std::string>());
    } else {
      ThrowFieldError(ctx, "expected a sound name or null");
    }
  }
  static Json Write(const AudioClip& v) { return v ? Json(v.name()) : Json(nullptr); }
};

}  // namespace vellura

/*
 * Turns a clip's name into decoded samples on demand and keeps the result, so later calls skip the
 * cache lookup.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioClipCache.h"
#include "engine/core/World.h"

namespace vellura {

AudioClip::AudioClip(std::shared_ptr<const DecodedClip> data) : data_(std::move(data)) {
  if (data_) name_ = data_->name();
}

std::shared_ptr<const DecodedClip> AudioClip::Resolve(World& world) const {
  // If Load throws, data_ stays null.
  if (!data_ && !name_.empty()) data_ = world.Get<AudioClipCache>().Load(name_);
  return data_;
}

double AudioClip::length(World& world) const {
  auto data = Resolve(world);
  return data ? data->length() : 0.0;
}

}  // namespace vellura

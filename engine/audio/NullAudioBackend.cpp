/*
 * Keeps raw pointers to its live voices, which add and remove themselves, and moves each on by the
 * frame's time.
 */
#include "engine/audio/NullAudioBackend.h"

#include <algorithm>

#include "engine/audio/NullAudioVoice.h"

namespace vellura {

std::unique_ptr<AudioVoice> NullAudioBackend::CreateVoice() { return std::make_unique<NullAudioVoice>(*this); }

void NullAudioBackend::Update(double dt_seconds) {
  for (NullAudioVoice* voice : voices_) voice->Advance(dt_seconds);
}

void NullAudioBackend::Remove(NullAudioVoice& voice) { std::erase(voices_, &voice); }

}  // namespace vellura

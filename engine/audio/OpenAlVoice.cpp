/*
 * Drives one OpenAL source per voice. Playback state and position are read from the source on each
 * query and not mirrored here, while clip, loop and gain come from the base class and the Apply
 * methods push them to the source.
 */
#include "engine/audio/OpenAlVoice.h"

#include "engine/audio/OpenAlBackend.h"
#include "engine/core/Error.h"

namespace vellura {

OpenAlVoice::OpenAlVoice(OpenAlBackend& backend) : backend_(backend) {
  // Drops an error left by an earlier call, so the check below sees only that of alGenSources.
  alGetError();
  alGenSources(1, &source_);
  if (alGetError() != AL_NO_ERROR) throw EngineError("audio: the device has no free voice");
  alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);  // flat sound: no distance, no panning
}

OpenAlVoice::~OpenAlVoice() {
  alSourceStop(source_);
  // OpenAL refuses to delete a buffer that a source still holds, so it is detached here.
  alSourcei(source_, AL_BUFFER, 0);
  alDeleteSources(1, &source_);
  backend_.VoiceGone();
}

void OpenAlVoice::Play() {
  if (!clip()) return;
  alSourceRewind(source_);
  alSourcePlay(source_);
}

void OpenAlVoice::Pause() {
  if (SourceState() == AL_PLAYING) alSourcePause(source_);
}

void OpenAlVoice::Resume() {
  if (SourceState() == AL_PAUSED) alSourcePlay(source_);
}

// Rewinding leaves the source in AL_INITIAL at offset 0, which state() reports as stopped.
void OpenAlVoice::Stop() { alSourceRewind(source_); }

VoiceState OpenAlVoice::state() const {
  switch (SourceState()) {
    case AL_PLAYING: return VoiceState::kPlaying;
    case AL_PAUSED: return VoiceState::kPaused;
    default: return VoiceState::kStopped;
  }
}

double OpenAlVoice::time() const {
  ALfloat seconds = 0;
  alGetSourcef(source_, AL_SEC_OFFSET, &seconds);
  return seconds;
}

void OpenAlVoice::ApplyClip() {
  alSourcei(source_, AL_BUFFER, clip() ? static_cast<ALint>(backend_.BufferFor(clip())) : 0);
}

void OpenAlVoice::ApplyLoop() { alSourcei(source_, AL_LOOPING, loop() ? AL_TRUE : AL_FALSE); }

void OpenAlVoice::ApplyGain() { alSourcef(source_, AL_GAIN, gain()); }

ALint OpenAlVoice::SourceState() const {
  ALint state = AL_INITIAL;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  return state;
}

}  // namespace vellura

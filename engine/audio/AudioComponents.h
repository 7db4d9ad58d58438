#pragma once
// Registers the audio module's component types (AudioSource) by their scene names.
namespace vellura {

void RegisterAudioComponents();

}  // namespace vellura

#pragma once
// Registers the sound component types (music, effects, the game's cues, the
// sound switch) by their class names.
namespace vellura {

void RegisterSoundComponents();

}  // namespace vellura

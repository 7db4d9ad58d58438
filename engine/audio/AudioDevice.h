#pragma once
// The world's audio output. It starts silent on the null backend, which keeps
// time like a device; the desktop and web platforms call OpenDevice() before the
// scene is read. Each frame it moves the voices on by the frame's game time.
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/core/WorldService.h"

namespace vellura {

class AudioDevice : public WorldService {
 public:
  explicit AudioDevice(World& world);
  ~AudioDevice() override;

  // Opens the default device; when none opens, logs why and stays silent.
  // Throws if voices were already made on the silent backend.
  bool OpenDevice();
  // For tests and special runs: any backend, under the same rule.
  void UseBackend(std::unique_ptr<AudioBackend> backend);

  AudioBackend& backend() { return *backend_; }
  bool audible() const { return backend_->audible(); }

  void OnInput() override;

 private:
  std::unique_ptr<AudioBackend> backend_;
};

}  // namespace vellura

#pragma once
// The device's vibration where the platform has one (the browser on a phone
// gives the game a pulser at start). Elsewhere it is unavailable and a pulse
// does nothing but count.
#include <functional>
#include <utility>

#include "engine/core/WorldService.h"

namespace vellura {

class Vibration : public WorldService {
 public:
  using Pulser = std::function<void(int milliseconds)>;

  explicit Vibration(World& world) : WorldService(world) {}

  bool available() const { return static_cast<bool>(pulser_); }
  void SetPulser(Pulser pulser) { pulser_ = std::move(pulser); }
  void Pulse(int milliseconds) {
    ++pulses_;
    if (pulser_) pulser_(milliseconds);
  }
  // Pulses asked for since the start, for tests and the state dump.
  int pulses() const { return pulses_; }

 private:
  Pulser pulser_;
  int pulses_ = 0;
};

}  // namespace vellura

#pragma once
// The options of a game session for the tests that play stages: the game's data,
// a phone screen of `width` x `height` pixels.
#include "app/GameSession.h"
#include "tests/support/TestWorld.h"

namespace vellura::test {

inline SessionOptions PhoneSession(int width = 1080, int height = 1920) {
  SessionOptions options;
  options.data_dir = DataDir();
  options.screen_width = width;
  options.screen_height = height;
  return options;
}

}  // namespace vellura::test

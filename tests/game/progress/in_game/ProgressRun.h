#pragma once
// The real scene played headless, a whole frame at a time, through what the
// player sees: the controls the state dump lists and taps on them.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameSession.h"
#include "engine/core/World.h"

namespace vellura::test {

class ProgressRun {
 public:
  // `store` (a store file's text) is written before the start when not empty.
  explicit ProgressRun(const std::string& store = "", int width = 1080, int height = 1920);

  World& world() { return session_->world(); }
  const std::string& save_dir() const { return save_dir_; }
  nlohmann::json Dump();
  std::string Mode() { return Dump()["mode"]; }
  int StageCount();

  void Frames(int n);
  bool FramesUntil(const std::function<bool()>& done, int limit = 600);
  void Tap(float x, float y);
  // A finger laid down, dragged over half a second and lifted.
  void Stroke(float x0, float y0, float x1, float y1);
  // Whether the named control is on screen and pressable.
  bool Shows(const std::string& control);
  // A tap on the middle of the named control; false when it is not on screen.
  bool TapControl(const std::string& control);
  // Waits for IDLE, then reports the flight's result as the gameplay would:
  // "success" or "fail". The result screen is then up.
  bool PlayTo(const char* result);
  // A tap on the result screen away from every control, then the wait until
  // the next stage is at home.
  bool EndResult();
  // The analytics events' labels, in order.
  std::vector<std::string> AnalyticsLabels() const;

 private:
  std::string save_dir_;
  std::unique_ptr<GameSession> session_;
};

}  // namespace vellura::test

#pragma once
// Pointer input recorded as one JSON object a line:
//   {"frame":12,"type":"down","x":540,"y":960}   type down, move or up; pixels, bottom-left origin
//   {"frame":12,"type":"step","dt":0.0167}       the measured length of frame 12
// A window session records it; a headless run replays it with the same result.
#include <fstream>
#include <istream>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Input.h"

namespace vellura {

class Replay {
 public:
  // Throws std::runtime_error naming the line for anything malformed.
  static Replay Parse(std::istream& in, const std::string& name);
  static Replay Load(const std::string& path);

  const std::vector<PointerEvent>& EventsOf(int64_t frame) const;
  // The frame's recorded length, or `fallback`.
  double StepOf(int64_t frame, double fallback) const;
  int64_t LastFrame() const { return last_frame_; }

 private:
  std::map<int64_t, std::vector<PointerEvent>> events_;
  std::map<int64_t, double> steps_;
  int64_t last_frame_ = 0;
};

// Writes the same format while a window session runs.
class ReplayRecorder {
 public:
  explicit ReplayRecorder(const std::string& path);
  bool ok() const { return out_.good(); }
  void Frame(int64_t frame, double dt, const std::vector<PointerEvent>& events);

 private:
  std::ofstream out_;
};

}  // namespace vellura

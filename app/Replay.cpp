/*
 * Reads and writes pointer recordings, one JSON object a line. Parse checks each line fully before
 * storing it under its frame number, with pointer events and frame lengths in separate maps that
 * EventsOf and StepOf look up during a run. ReplayRecorder writes lines that Parse accepts, so the
 * key names and type words must change on both sides together.
 */
#include "app/Replay.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/JsonReader.h"

namespace vellura {
namespace {

using Json = nlohmann::json;

// Two days of play at 60 frames a second: far beyond any recording, and small
// enough that a run to the last frame ends.
constexpr int64_t kMaxFrame = 10'000'000;

const char* TypeName(PointerEvent::Type t) {
  switch (t) {
    case PointerEvent::Type::kDown: return "down";
    case PointerEvent::Type::kMove: return "move";
    case PointerEvent::Type::kUp: return "up";
  }
  return "move";
}

}  // namespace

Replay Replay::Parse(std::istream& in, const std::string& name) {
  Replay r;
  std::string text;
  int line_no = 0;
  int64_t previous = 0;
  // Blank lines are skipped but still counted, so a message gives the line number an editor shows.
  // Counting '\r' as blank lets files with Windows line ends through.
  while (std::getline(in, text)) {
    ++line_no;
    if (text.find_first_not_of(" \t\r") == std::string::npos) continue;
    // Throws and never returns, so the code after each check may rely on what was checked.
    auto fail = [&](const std::string& why) {
      throw std::runtime_error(name + ": line " + std::to_string(line_no) + ": " + why);
    };
    const Json j = JsonReader::TryParse(text);
    if (j.is_discarded() || !j.is_object()) fail("not a JSON object");
    for (auto it = j.begin(); it != j.end(); ++it)
      if (it.key() != "frame" && it.key() != "type" && it.key() != "x" && it.key() != "y" && it.key() != "dt")
        fail("unknown key '" + it.key() + "'");
    // The type is tested before the value is read, since get on a string would throw an error that
    // names no line. 12.0 is refused, being a float in JSON.
    if (!j.contains("frame") || !j["frame"].is_number_integer() || j["frame"].get<int64_t>() < 1 ||
        j["frame"].get<int64_t>() > kMaxFrame)
      fail("\"frame\" must be a whole number from 1 to " + std::to_string(kMaxFrame));
    const int64_t frame = j["frame"].get<int64_t>();
    // Equal frames are allowed: one frame can have its step line and several pointer lines.
    if (frame < previous) fail("frames must not go backwards");
    previous = frame;
    if (!j.contains("type") || !j["type"].is_string()) fail("\"type\" must be down, move, up or step");
    const std::string type = j["type"].get<std::string>();
    if (type == "step") {
      if (!j.contains("dt") || !j["dt"].is_number() || j["dt"].get<double>() <= 0.0 || j["dt"].get<double>() > 1.0)
        fail("a step needs \"dt\" in seconds, above 0 and at most 1");
      // A second step for the same frame replaces the first, while pointer events add up in file
      // order.
      r.steps_[frame] = j["dt"].get<double>();
    } else {
      PointerEvent e;
      if (type == "down") e.type = PointerEvent::Type::kDown;
      else if (type == "move") e.type = PointerEvent::Type::kMove;
      else if (type == "up") e.type = PointerEvent::Type::kUp;
      else fail("unknown type '" + type + "'");
      if (!j.contains("x") || !j["x"].is_number() || !j.contains("y") || !j["y"].is_number())
        fail("a pointer event needs numbers \"x\" and \"y\"");
      e.x = j["x"].get<float>();
      e.y = j["y"].get<float>();
      // Tested after the narrowing to float, because a number can be finite in the file and still
      // too large for a float.
      if (!std::isfinite(e.x) || !std::isfinite(e.y)) fail("\"x\" and \"y\" must be finite pixel positions");
      r.events_[frame].push_back(e);
    }
    // Frames never go backwards, so the latest line holds the highest frame, whether it is a step
    // or a pointer event.
    r.last_frame_ = frame;
  }
  return r;
}

Replay Replay::Load(const std::string& path) {
  // A folder opens as a file and reads as nothing: an empty replay, silently.
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) throw std::runtime_error(path + ": a folder, not a replay file");
  std::ifstream in(path);
  if (!in) throw std::runtime_error(path + ": cannot be read");
  Replay replay = Parse(in, path);
  // The end of the lines or a failed read (EIO): only the first is the whole replay.
  if (in.bad()) throw std::runtime_error(path + ": cannot be read");
  return replay;
}

// Returns a reference and copies nothing. A frame without events gets one shared empty list.
const std::vector<PointerEvent>& Replay::EventsOf(int64_t frame) const {
  static const std::vector<PointerEvent> kNone;
  auto it = events_.find(frame);
  return it != events_.end() ? it->second : kNone;
}

double Replay::StepOf(int64_t frame, double fallback) const {
  auto it = steps_.find(frame);
  return it != steps_.end() ? it->second : fallback;
}

// A file that cannot be opened does not throw here; ok() tells the caller.
ReplayRecorder::ReplayRecorder(const std::string& path) : out_(path) {}

// The step line is written even for a frame without events, so LastFrame of the replay covers the
// whole recorded session and not just its last touch.
void ReplayRecorder::Frame(int64_t frame, double dt, const std::vector<PointerEvent>& events) {
  out_ << Json{{"frame", frame}, {"type", "step"}, {"dt", dt}}.dump() << '\n';
  for (const PointerEvent& e : events)
    out_ << Json{{"frame", frame}, {"type", TypeName(e.type)}, {"x", e.x}, {"y", e.y}}.dump() << '\n';
  // Flushed every frame, so a session that crashes leaves its input up to that point to replay.
  out_.flush();
}

}  // namespace vellura

#pragma once
// Our analytics service, a component in the scene. Once initialised it records each
// progression event (status, label, time) as one JSON line in the save folder, so a
// developer can read what the game reported. Its settings are scene data.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ComponentType.h"
#include "game/analytics/ProgressionStatus.h"

namespace vellura {

struct ProgressionEvent {
  ProgressionStatus status;
  std::string label;
  double time;    // game time in seconds
  int64_t frame;  // the frame it was sent in
};

class AnalyticsService : public Component {
 public:
  static void Describe(TypeBuilder<AnalyticsService>& t);

  void Initialize();
  bool IsInitialized() const { return initialized_; }
  // Ignored (with an error line) before Initialize.
  void AddProgressionEvent(ProgressionStatus status, const std::string& label);

  // The latest events of this run, in order. Bounded, so that a long session does
  // not grow; the file keeps every one.
  static constexpr size_t kMaxEvents = 256;
  const std::vector<ProgressionEvent>& events() const { return events_; }
  // Where the events go; empty when the world has no save folder.
  std::string EventFilePath() const;

  std::string game_key_;
  std::string secret_key_;
  std::string file_name_ = "analytics.jsonl";

 private:
  void Append(const ProgressionEvent& e);

  std::vector<ProgressionEvent> events_;
  bool initialized_ = false;
  bool write_failed_ = false;
};

}  // namespace vellura

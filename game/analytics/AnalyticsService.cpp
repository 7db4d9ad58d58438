/*
 * Keeps progression events in a bounded list in memory and appends each as a JSON line to a file
 * in the save folder. Initialize must come first, since it opens the gate for events and checks
 * the file name. The write_failed_ flag, set by a bad name or a failed write, makes EventFilePath
 * return an empty path, which Append takes as the sign to skip the file.
 */
#include "game/analytics/AnalyticsService.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"

namespace vellura {

void AnalyticsService::Describe(TypeBuilder<AnalyticsService>& t) {
  t.Field("game_key_", &AnalyticsService::game_key_)
      .Field("secret_key_", &AnalyticsService::secret_key_)
      .Field("file_name_", &AnalyticsService::file_name_);
}

void AnalyticsService::Initialize() {
  // Set even when the name is rejected below, so events are still recorded in memory.
  initialized_ = true;
  if (file_name_.empty() || file_name_.find_first_of("/\\") != std::string::npos || file_name_ == "..") {
    log().Error("AnalyticsService: file_name_ '" + file_name_ +
                "' is not a plain file name; events are kept in memory only");
    write_failed_ = true;
  }
}

std::string AnalyticsService::EventFilePath() const {
  const std::string& dir = world().options().save_dir;
  if (dir.empty() || write_failed_) return {};
  return (std::filesystem::path(dir) / file_name_).string();
}

void AnalyticsService::AddProgressionEvent(ProgressionStatus status, const std::string& label) {
  if (!initialized_) {
    log().Error("AnalyticsService: event '" + label + "' sent before the service was initialised");
    return;
  }
  const ProgressionEvent e{status, label, world().time().Now(), world().time().FrameCount()};
  // Drops the oldest entry at the limit: the 257th event pushes out the first and the size stays
  // 256.
  if (events_.size() >= kMaxEvents) events_.erase(events_.begin());
  events_.push_back(e);
  Append(e);
}

void AnalyticsService::Append(const ProgressionEvent& e) {
  const std::string path = EventFilePath();
  if (path.empty()) return;
  const nlohmann::json line = {{"status", ProgressionStatusName(e.status)},
                               {"label", e.label},
                               {"time", e.time},
                               {"frame", e.frame},
                               {"game_key", game_key_}};
  std::error_code ignored;  // a folder that cannot be made shows as a failed write below
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
  std::ofstream out(path, std::ios::app);
  out << line.dump() << '\n';
  // Forces buffered text out now, so that a failed write shows in the stream state tested next.
  out.flush();
  if (!out) {
    // Said once; the game and the in-memory record go on.
    log().Error("AnalyticsService: " + path + " cannot be written; events are kept in memory only");
    // Nothing in this class clears the flag, so later events skip the file and the error is not
    // repeated.
    write_failed_ = true;
  }
}

}  // namespace vellura

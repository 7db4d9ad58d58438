/*
 * Write is the one path for both levels, and the queries look only at its bounded memory capture,
 * not at the file.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <iostream>

namespace vellura {

bool Log::OpenFile(const std::string& path) {
  file_.open(path, std::ios::app);
  return file_.is_open();
}

int Log::CountErrors() const {
  return static_cast<int>(
      std::count_if(lines_.begin(), lines_.end(), [](const LogLine& l) { return l.level == LogLevel::kError; }));
}

bool Log::Contains(std::string_view text) const {
  return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.text == text; });
}

void Log::Write(LogLevel level, std::string_view text) {
  const char* tag = level == LogLevel::kError ? "error: " : "";
  if (echo_) std::cerr << tag << text << '\n';
  if (file_.is_open()) file_ << "[frame " << frame_ << "] " << tag << text << '\n' << std::flush;
  // At 100000 lines the oldest 50000 go in one erase, so the shifting of the rest is paid for once
  // in many writes, not on every one.
  if (lines_.size() >= kMaxCapturedLines) lines_.erase(lines_.begin(), lines_.begin() + kMaxCapturedLines / 2);
  lines_.push_back({level, frame_, std::string(text)});
}

}  // namespace vellura

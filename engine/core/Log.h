#pragma once
// Developer log: information and error lines, written exactly as given. Lines go to
// stderr (unless muted), to an optional file prefixed with the frame number, and to
// an in-memory capture that tests read.
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace vellura {

enum class LogLevel { kInfo, kError };

struct LogLine {
  LogLevel level;
  int64_t frame;
  std::string text;
};

class Log {
 public:
  void Info(std::string_view text) { Write(LogLevel::kInfo, text); }
  void Error(std::string_view text) { Write(LogLevel::kError, text); }

  // Opens (appending) the file that receives every further line. Returns false if
  // it cannot be opened.
  bool OpenFile(const std::string& path);
  void SetEchoToStderr(bool echo) { echo_ = echo; }
  void SetFrame(int64_t frame) { frame_ = frame; }

  const std::vector<LogLine>& lines() const { return lines_; }
  int CountErrors() const;
  // True if some line's text equals `text`.
  bool Contains(std::string_view text) const;
  void ClearCapture() { lines_.clear(); }

 private:
  void Write(LogLevel level, std::string_view text);

  std::vector<LogLine> lines_;
  std::ofstream file_;
  int64_t frame_ = 0;
  bool echo_ = true;
  // The capture is bounded so a long soak run does not grow without end.
  static constexpr size_t kMaxCapturedLines = 100000;
};

}  // namespace vellura

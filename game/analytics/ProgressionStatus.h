#pragma once
// The analytics service's own progression statuses, passed through unchanged.
#include <cstdint>

namespace vellura {

enum class ProgressionStatus : int32_t { Start = 1, Complete = 2, Fail = 3 };

inline const char* ProgressionStatusName(ProgressionStatus s) {
  switch (s) {
    case ProgressionStatus::Start: return "start";
    case ProgressionStatus::Complete: return "complete";
    case ProgressionStatus::Fail: return "fail";
  }
  return "unknown";
}

}  // namespace vellura

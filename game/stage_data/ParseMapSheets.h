#pragma once
// The reader of the map sheet file. The file is outside data: missing or null
// keys keep their defaults and unknown keys are ignored, but a value of the wrong
// kind, or a position no grid can hold, is bad input.
#include <cstdint>
#include <string>

#include "game/stage_data/BlockDataList.h"

namespace vellura {

// Column and row indices run from 0 to kMaxSheetSide - 1: a sheet is laid out as a
// grid of rows times columns, so a stray huge index must not size that grid.
inline constexpr int32_t kMaxSheetSide = 1024;

// Reads `text` into `out`. On bad input returns false, leaves `out` as it was and
// puts one line into `error` saying where and what ("block_data[0].name: expected
// a string").
bool ParseMapSheets(const std::string& text, BlockDataList& out, std::string& error);

}  // namespace vellura

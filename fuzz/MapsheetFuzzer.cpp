// The map sheet file ("output"): any text either reads or gives one error line and
// leaves the sheets as they were; every cell text splits consistently.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/stage_data/ParseMapSheets.h"
#include "game/stage_data/ResourceCacheSimpleCSV.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  vellura::BlockDataList sheets;
  std::string error;
  if (!vellura::ParseMapSheets(text, sheets, error)) {
    if (error.empty() || error.find('\n') != std::string::npos) std::abort();  // one clear line
  }
  // The same bytes as one cell: its halves always rebuild it.
  const auto cell = vellura::ResourceCacheSimpleCSV::SHEET_CELL::CreateCell(text);
  if (cell.txt != text) std::abort();
  if (!cell.txt_1.empty() && cell.txt_0 + "-" + cell.txt_1 != text) std::abort();
  return 0;
}

#pragma once
// The one way the game reads JSON text. nlohmann's parser does not recurse, but
// copying, comparing, printing and reading a document into fields do, so a file
// nested thousands of levels deep would overflow the stack long after it was
// parsed. JsonReader refuses it while parsing, with a clear error.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Error.h"

namespace vellura {

// A document nested deeper than the reader allows.
class JsonTooDeep : public EngineError {
 public:
  using EngineError::EngineError;
};

class JsonReader {
 public:
  // Far deeper than any authored file; far shallower than a stack holds.
  static constexpr int kMaxDepth = 128;

  // Throws nlohmann::json::parse_error for text that is not JSON, JsonTooDeep for
  // arrays and objects nested more than `max_depth` levels.
  static nlohmann::json Parse(const std::string& text, int max_depth = kMaxDepth);
  // The same, but a discarded value (is_discarded()) for any text it refuses.
  static nlohmann::json TryParse(const std::string& text, int max_depth = kMaxDepth);
};

}  // namespace vellura

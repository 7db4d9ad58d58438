/*
 * Parses JSON with a limit on nesting, and reports failure either by throwing or by a discarded
 * value.
 */
#include "engine/core/JsonReader.h"

namespace vellura {

nlohmann::json JsonReader::Parse(const std::string& text, int max_depth) {
  using Event = nlohmann::json::parse_event_t;
  // The outermost container has depth 0, so a limit of 2 accepts [[1]] and throws at the third
  // bracket of [[[1]]].
  const nlohmann::json::parser_callback_t limit = [max_depth](int depth, Event event, nlohmann::json&) {
    // `depth` counts the containers around the one that starts here.
    if ((event == Event::object_start || event == Event::array_start) && depth >= max_depth)
      throw JsonTooDeep("nested deeper than " + std::to_string(max_depth) + " levels");
    return true;
  };
  return nlohmann::json::parse(text, limit);
}

nlohmann::json JsonReader::TryParse(const std::string& text, int max_depth) {
  try {
    return Parse(text, max_depth);
  } catch (const nlohmann::json::exception&) {
  } catch (const JsonTooDeep&) {
  }
  // Differs from a parsed null, so callers can tell failure from a valid "null" text.
  return nlohmann::json::value_t::discarded;
}

}  // namespace vellura

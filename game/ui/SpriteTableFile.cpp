/*
 * Does the steps of reading a sprite table that do not depend on its key type: Load passes the
 * text from ReadFile to Parse, which calls ParseJson and then CheckHeader before it reads the
 * entries. The failures found here leave as a SceneError that begins with the path or label given.
 */
#include "game/ui/SpriteTableFile.h"

#include <fstream>
#include <sstream>

#include "engine/core/Error.h"
#include "engine/core/JsonReader.h"

namespace vellura::AppScript::Data {

std::string SpriteTableFile::ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw SceneError(path + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

Json SpriteTableFile::ParseJson(const std::string& text, const std::string& file_name) {
  try {
    return JsonReader::Parse(text);
  } catch (const JsonTooDeep& e) {
    throw SceneError(file_name + ": " + e.what());
  } catch (const Json::parse_error& e) {
    throw SceneError(file_name + ": not JSON (" + e.what() + ")");
  }
}

void SpriteTableFile::CheckHeader(const Json& j, const char* asset_type, const std::string& file_name) {
  if (!j.is_object()) throw SceneError(file_name + ": expected an object");
  // Unknown keys are looked for first, so a misspelt "typ" is named itself instead of being
  // reported as a missing type.
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() != "type" && it.key() != "data") throw SceneError(file_name + ": " + it.key() + ": unknown key");
  if (!j.contains("type") || j["type"] != asset_type)
    throw SceneError(file_name + ": type: expected \"" + asset_type + "\"");
}

}  // namespace vellura::AppScript::Data

#pragma once
// Reads sprite table assets. A file holds one table:
//   {"type": "IntSprites" | "StringSprites" | "KeySprites", "data": [{"key": ..., "sprite": "..."}]}
// "data" may be missing or null: a table that was never filled. Reading is as
// strict as the scene's: a wrong type name, an unknown key or a value of the
// wrong kind throws SceneError naming the file and the entry.
#include <string>

#include "engine/core/FieldCodec.h"

namespace vellura::AppScript::Data {

class SpriteTableFile {
 public:
  // The table in `text`; `file_name` labels the messages.
  template <class Table>
  static Table Parse(const std::string& text, const std::string& file_name) {
    const Json j = ParseJson(text, file_name);
    CheckHeader(j, Table::kAssetType, file_name);
    Table table;
    if (j.contains("data") && !j["data"].is_null()) {
      ReadContext ctx;
      ctx.where = file_name + ": data";
      table.data.emplace();
      ReadField(j["data"], *table.data, ctx);
    }
    return table;
  }

  // The table in the file at `path`; throws SceneError when it cannot be read.
  template <class Table>
  static Table Load(const std::string& path) {
    return Parse<Table>(ReadFile(path), path);
  }

 private:
  static std::string ReadFile(const std::string& path);
  static Json ParseJson(const std::string& text, const std::string& file_name);
  static void CheckHeader(const Json& j, const char* asset_type, const std::string& file_name);
};

}  // namespace vellura::AppScript::Data

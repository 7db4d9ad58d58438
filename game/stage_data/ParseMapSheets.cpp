#include "game/stage_data/ParseMapSheets.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <utility>

namespace vellura {
namespace {

using Json = nlohmann::json;

// Thrown inside the reader only; ParseMapSheets turns it into its error line.
struct BadInput : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void Bad(const std::string& where, const std::string& problem) {
  throw BadInput(where.empty() ? problem : where + ": " + problem);
}

std::string Join(const std::string& where, const char* key) { return where.empty() ? key : where + "." + key; }

// The value under `key`, or null when the key is absent or holds null (both keep
// the default).
const Json* Member(const Json& object, const char* key) {
  auto it = object.find(key);
  return it == object.end() || it->is_null() ? nullptr : &*it;
}

void ExpectObject(const Json& j, const std::string& where) {
  if (!j.is_object()) Bad(where, "expected an object");
}

void ReadString(const Json& object, const char* key, std::string& out, const std::string& where) {
  const Json* j = Member(object, key);
  if (j == nullptr) return;
  if (!j->is_string()) Bad(Join(where, key), "expected a string");
  out = j->get<std::string>();
}

void ReadIndex(const Json& object, const char* key, int32_t& out, const std::string& where) {
  const Json* j = Member(object, key);
  if (j == nullptr) return;
  const std::string at = Join(where, key);
  if (!j->is_number_integer()) Bad(at, "expected a whole number");
  const bool in_range = j->is_number_unsigned() ? j->get<uint64_t>() < static_cast<uint64_t>(kMaxSheetSide)
                                                : j->get<int64_t>() >= 0 && j->get<int64_t>() < kMaxSheetSide;
  if (!in_range) Bad(at, j->dump() + " is outside 0 to " + std::to_string(kMaxSheetSide - 1));
  out = j->get<int32_t>();
}

// Reads the list under `key` element by element; each element is an object read by `read`.
template <class R, class F>
void ReadList(const Json& object, const char* key, std::vector<R>& out, const std::string& where, F read) {
  const Json* j = Member(object, key);
  if (j == nullptr) return;
  const std::string at = Join(where, key);
  if (!j->is_array()) Bad(at, "expected a list");
  out.clear();
  out.reserve(j->size());
  for (size_t i = 0; i < j->size(); ++i) {
    const std::string element = at + "[" + std::to_string(i) + "]";
    ExpectObject((*j)[i], element);
    read((*j)[i], out.emplace_back(), element);
  }
}

void ReadPosition(const Json& j, BlockDataList::Position& p, const std::string& where) {
  ReadIndex(j, "x", p.x, where);
  ReadIndex(j, "y", p.y, where);
}

void ReadData(const Json& j, BlockDataList::Data& d, const std::string& where) {
  ReadList(j, "pos_list", d.pos_list, where, ReadPosition);
  ReadString(j, "text", d.text, where);
}

void ReadBlockData(const Json& j, BlockDataList::BlockData& b, const std::string& where) {
  ReadList(j, "data", b.data, where, ReadData);
  ReadString(j, "name", b.name, where);
}

// The JSON library quotes the bytes it stopped at; keep the line plain ASCII so it
// can go anywhere a log line goes.
std::string Printable(std::string text) {
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) c = '?';
  return text;
}

}  // namespace

bool ParseMapSheets(const std::string& text, BlockDataList& out, std::string& error) {
  try {
    // The parser and the JSON tree are not recursive, so deep nesting costs memory, not stack.
    const Json root = Json::parse(text);
    if (!root.is_object()) Bad("", "expected an object at the top level");
    BlockDataList read;
    ReadList(root, "block_data", read.block_data, "", ReadBlockData);
    out = std::move(read);
    return true;
  } catch (const Json::exception& e) {
    error = "not valid JSON: " + Printable(e.what());
  } catch (const BadInput& e) {
    error = e.what();
  }
  return false;
}

}  // namespace vellura

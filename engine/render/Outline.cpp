/*
 * Keeps each distinct rim look in one process-wide table, to which an Outline refers by slot
 * number. Constructing from a look searches the table first and adds an entry only when no equal
 * one exists; look() and local() then index by that slot. Entries are not removed, so a slot keeps
 * its meaning for the whole run.
 */
#include "engine/render/Outline.h"

#include <array>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/FieldList.h"

namespace vellura {

namespace {

struct Kept {
  Outline::Look look;
  glm::mat4 local{1.0f};
};

// Slot 0 is "none". A fixed array, so the looks and matrices handed out by
// reference stay where they are when a later scene adds a rim.
struct Table {
  std::array<Kept, Outline::kMostLooks + 1> kept;
  int count = 1;
};

Table& TheTable() {
  static Table table;
  return table;
}

}  // namespace

void Outline::Look::Describe(FieldList<Look>& f) {
  f.Field("color", &Look::color).Field("offset", &Look::offset).Field("scale", &Look::scale);
}

Outline::Outline(const Look& look) {
  Table& t = TheTable();
  const int count = t.count;
  for (int i = 1; i < count; ++i) {
    if (t.kept[static_cast<size_t>(i)].look == look) {
      id_ = static_cast<uint8_t>(i);
      return;
    }
  }
  // Slots 1 to 255 hold rims, so a count of 256 means full. A look already in the table has
  // returned above and still works then.
  if (count > kMostLooks)
    throw EngineError("more than " + std::to_string(kMostLooks) + " different outlines; share one between renderers");
  Kept& k = t.kept[static_cast<size_t>(count)];
  k.look = look;
  // The scale applies first, so the offset is not scaled: y = 0.5 with scale 0.04 and offset 0.005
  // lands at 0.025.
  k.local = glm::scale(glm::translate(glm::mat4(1.0f), look.offset), look.scale);
  t.count = count + 1;
  id_ = static_cast<uint8_t>(count);
}

const Outline::Look& Outline::look() const { return TheTable().kept[id_].look; }

const glm::mat4& Outline::local() const { return TheTable().kept[id_].local; }

void FieldCodec<Outline>::Read(const Json& j, Outline& v, ReadContext& ctx) {
  if (j.is_null()) {
    v = Outline();
    return;
  }
  Outline::Look look;
  ReadField(j, look, ctx);
  try {
    v = Outline(look);
  } catch (const EngineError& e) {
    ThrowFieldError(ctx, e.what());
  }
}

Json FieldCodec<Outline>::Write(const Outline& v) { return v.exists() ? WriteField(v.look()) : Json(nullptr); }

}  // namespace vellura

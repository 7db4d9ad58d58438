/*
 * Projects points of stage objects through the camera and gathers them into pixel bounds, which
 * come out as a rectangle or as null when no point was added. Colliders give the four ground
 * corners of their world box, labels the corners of their glyphs. Results are worked out anew on
 * each call, so they follow the camera and the scene.
 */
#include "game/stage/ScreenRects.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/TextMesh.h"

namespace vellura {

using Json = nlohmann::json;

// The top of the drawing surface, where lines lie and presses land.
constexpr float kGroundHeight = 0.0f;

void ScreenRects::Bounds::Add(const Vector2& pixel) {
  // The first point sets both corners; growing from the initial zeros would stretch each rectangle
  // to the screen's origin. Points (100, 50) and (140, 80) give [100, 50, 40, 30].
  min_ = empty_ ? pixel : glm::min(min_, pixel);
  max_ = empty_ ? pixel : glm::max(max_, pixel);
  empty_ = false;
}

Json ScreenRects::Bounds::ToJson() const {
  if (empty_) return nullptr;
  return Json::array({min_.x, min_.y, max_.x - min_.x, max_.y - min_.y});
}

Vector2 ScreenRects::Pixel(const Vector3& world) const {
  const Vector3 p = camera_.WorldToScreenPoint(world);
  return {p.x, p.y};
}

void ScreenRects::AddCollider(const Collider& collider, Bounds& bounds) const {
  const ColliderShape shape = collider.WorldShape();
  // Bit 0 picks the x side and bit 1 the z side: corner 2 is min x, max z. All four are needed,
  // since the camera's angle decides which lies outermost on screen.
  for (int corner = 0; corner < 4; ++corner)
    bounds.Add(Pixel(
        {(corner & 1) != 0 ? shape.max.x : shape.min.x, kGroundHeight, (corner & 2) != 0 ? shape.max.z : shape.min.z}));
}

Json ScreenRects::OfCollider(const GameObject& object) const {
  Bounds bounds;
  if (const Ref<Collider> collider = object.GetComponent<Collider>()) AddCollider(*collider, bounds);
  return bounds.ToJson();
}

Json ScreenRects::OfColliders(const GameObject& object) const {
  Bounds bounds;
  for (const Ref<Collider>& collider : object.GetComponentsInChildren<Collider>())
    if (collider->isActiveAndEnabled()) AddCollider(*collider, bounds);
  return bounds.ToJson();
}

Json ScreenRects::OfLabels(const GameObject& object) const {
  Bounds bounds;
  if (font_ == nullptr) return nullptr;
  std::vector<GlyphQuad> quads;
  for (const Ref<TextMesh>& label : object.GetComponentsInChildren<TextMesh>()) {
    if (!label->isActiveAndEnabled() || label->text().empty() || label->color().a <= 0.0f) continue;
    // One vector serves all labels; glyphs left from the label before would be placed again with
    // this label's matrix.
    quads.clear();
    font_->Layout(label->text(), label->size(), {0.0f, 0.0f}, label->anchor(), quads);
    // The glyphs are laid out flat around the label's own origin, so they go through its matrix
    // into the world before the camera sees them.
    const glm::mat4 model = label->transform().localToWorldMatrix();
    for (const GlyphQuad& q : quads)
      for (const GlyphCorner& c : q.Corners())
        bounds.Add(Pixel(Vector3(model * glm::vec4(c.position.x, c.position.y, 0.0f, 1.0f))));
  }
  return bounds.ToJson();
}

Json ScreenRects::OfScenery(const GameObject& scenery) const {
  Json out = Json::array();
  for (const Ref<Collider>& collider : scenery.GetComponentsInChildren<Collider>()) {
    // Fresh bounds for each collider keep the rectangles apart, and unlike OfColliders there is no
    // test for being enabled.
    Bounds bounds;
    AddCollider(*collider, bounds);
    out.push_back({{"name", collider->gameObject().name()}, {"rect", bounds.ToJson()}});
  }
  return out;
}

}  // namespace vellura

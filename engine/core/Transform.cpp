#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace vellura {
namespace {

// Where a world position and a world rotation lie in the space of `up` (null: the
// world itself). The setters share them, so setting both at once lands exactly
// where setting one, then the other, lands.
Vector3 LocalPosition(const Transform* up, const Vector3& world) {
  return up != nullptr ? up->InverseTransformPoint(world) : world;
}

// A rotation handed to a setter was most often stored just before the call, four
// floats from the caller's registers. Read back as four floats, each load takes
// its value straight from its store; the one wide load the compiler would make
// of them cannot, and waits for the stores to reach the cache: twice as long as
// the rest of the setter.
Quaternion ReadByParts(const Quaternion& q) {
  auto part = [](const float& f) -> float { return static_cast<const volatile float&>(f); };
  return {part(q.x), part(q.y), part(q.z), part(q.w)};
}

Quaternion UnderParent(const Transform& up, const Quaternion& unit) {
  return (up.rotation().Inverse() * unit).Normalized();
}

// Most objects set turning have no parent: that case inlines into the setters.
inline Quaternion LocalRotation(const Transform* up, const Quaternion& world) {
  const Quaternion unit = ReadByParts(world).Normalized();
  return up != nullptr ? UnderParent(*up, unit) : unit;
}

}  // namespace

GameObject& Transform::gameObject() const { return static_cast<GameObject&>(const_cast<Transform&>(*this)); }

Transform* Transform::parent() const {
  GameObject* p = gameObject().parent();
  return p != nullptr ? &p->transform() : nullptr;
}

void Transform::Changed() {
  GameObject& owner = gameObject();
  owner.NoteDrawnChange();
  InverseCache& inverses = owner.world().inverses();
  if (owner.childCount() > 0 || inverses.Holds(*this)) inverses.Forget();
}

Vector3 Transform::position() const {
  const Transform* p = parent();
  return p != nullptr ? p->TransformPoint(local_position_) : local_position_;
}

void Transform::SetPosition(const Vector3& world_position) {
  local_position_ = LocalPosition(parent(), world_position);
  Changed();
}

// Only the parent's place is read, never this one's: one change note for both.
void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
  const Transform* up = parent();
  local_position_ = LocalPosition(up, p);
  local_rotation_ = LocalRotation(up, q);
  Changed();
}

void Transform::SetLocalRotation(const Quaternion& q) {
  local_rotation_ = ReadByParts(q).Normalized();
  Changed();
}

Quaternion Transform::rotation() const {
  const Transform* p = parent();
  return p != nullptr ? (p->rotation() * local_rotation_).Normalized() : local_rotation_;
}

void Transform::SetRotation(const Quaternion& world_rotation) {
  local_rotation_ = LocalRotation(parent(), world_rotation);
  Changed();
}

Vector3 Transform::lossyScale() const {
  const Transform* p = parent();
  return p != nullptr ? p->lossyScale() * local_scale_ : local_scale_;
}

glm::mat4 Transform::localMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), local_position_);
  m *= glm::mat4_cast(local_rotation_.ToGlm());
  return glm::scale(m, local_scale_);
}

glm::mat4 Transform::localToWorldMatrix() const {
  const Transform* p = parent();
  return p != nullptr ? p->localToWorldMatrix() * localMatrix() : localMatrix();
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
  return Vector3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

// The matrix times (world, 1), summed in the order glm sums it, so every bit is
// what glm gives; written out, it stays inline where a stroke places each point.
Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
  const glm::mat4& m = gameObject().world().inverses().InverseOf(*this);
  return Vector3((m[0] * world.x + m[1] * world.y) + (m[2] * world.z + m[3]));
}

void Transform::CopyLocal(const Transform& other) {
  local_position_ = other.local_position_;
  local_rotation_ = other.local_rotation_;
  local_scale_ = other.local_scale_;
  Changed();
}

}  // namespace vellura

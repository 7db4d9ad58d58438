#pragma once
// Position, rotation and scale of a scene object relative to its parent, and the
// world-space views of them. World values are computed from the parent chain on
// demand, so moving a parent moves its children without any bookkeeping.
#include <glm/mat4x4.hpp>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace vellura {

class GameObject;

// Every scene object is one (GameObject derives from it privately), so a transform
// finds its object without keeping a pointer to it.
class Transform {
 public:
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const;
  Transform* parent() const;

  const Vector3& localPosition() const { return local_position_; }
  const Quaternion& localRotation() const { return local_rotation_; }
  const Vector3& localScale() const { return local_scale_; }
  void SetLocalPosition(const Vector3& p) {
    local_position_ = p;
    Changed();
  }
  void SetLocalRotation(const Quaternion& q);
  void SetLocalScale(const Vector3& s) {
    local_scale_ = s;
    Changed();
  }
  Vector3 localEulerAngles() const { return local_rotation_.EulerAngles(); }
  void SetLocalEulerAngles(const Vector3& degrees) {
    local_rotation_ = Quaternion::Euler(degrees);
    Changed();
  }

  Vector3 position() const;
  void SetPosition(const Vector3& world_position);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& world_rotation);
  Vector3 eulerAngles() const { return rotation().EulerAngles(); }
  void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
  void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
  Vector3 lossyScale() const;

  Vector3 right() const { return rotation() * vec::kRight; }
  Vector3 up() const { return rotation() * vec::kUp; }
  Vector3 forward() const { return rotation() * vec::kForward; }

  glm::mat4 localMatrix() const;
  glm::mat4 localToWorldMatrix() const;
  Vector3 TransformPoint(const Vector3& local) const;
  Vector3 InverseTransformPoint(const Vector3& world) const;
  Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }

  // Copies the local values of another transform (used when objects are copied).
  void CopyLocal(const Transform& other);

 protected:
  Transform() = default;

 private:
  // Tells the draw list, which may keep the object's drawing from the last frame.
  void Changed();

  Vector3 local_position_{0.0f, 0.0f, 0.0f};
  Quaternion local_rotation_;
  Vector3 local_scale_{1.0f, 1.0f, 1.0f};
};

}  // namespace vellura

#pragma once
// Watches a rectangle of the scene (in the x-y plane, its size the object's local
// scale) for line objects of the drawing component. Dormant until ClearAll.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace vellura {

class DrawLine;

class LineCheckBase : public Component {
 public:
  void SetDrawLine(Ref<DrawLine> drawline) { drawline_ = drawline; }
  bool IsDetection_() const { return isdetection_; }
  void Init();
  virtual void ClearAll() {}
  // Counts the line objects inside the rectangle into `line_num`.
  void CheckLine(int& line_num) const;
  // Whether any line object lies inside; `isloop` walks the whole list anyway.
  bool CheckLine(bool isloop = false) const;

  Vector3 range_{0, 0, 0};
  bool isdetection_ = false;
  bool isinit_ = false;
  Ref<DrawLine> drawline_;

 private:
  bool Inside(const Vector3& position) const;
};

}  // namespace vellura

#pragma once
// The layout record of one moving hazard of a stage: which kind (the name of its
// template under the stage builder's "Hazards"), where it stands and how its
// cycle runs. Every length is on the ground (x and z; y is ignored).
#include <string>

#include "engine/core/FieldList.h"
#include "engine/math/Vector.h"

namespace vellura {

struct HazardInfo {
  std::string kind_;      // "Patrol" or "Gate"
  Vector3 pos_{0, 0, 0};  // a patrol: one end of its path; a gate: its post
  Vector3 to_{0, 0, 0};   // a patrol: the other end; a gate: the tip of its shut bar
  float cycle_ = 0.0f;    // seconds of one whole cycle (a patrol: there and back)
  float offset_ = 0.0f;   // seconds into its cycle when the flight starts

  static void Describe(FieldList<HazardInfo>& f) {
    f.Field("kind_", &HazardInfo::kind_)
        .Field("pos_", &HazardInfo::pos_)
        .Field("to_", &HazardInfo::to_)
        .Field("cycle_", &HazardInfo::cycle_)
        .Field("offset_", &HazardInfo::offset_);
  }
};

}  // namespace vellura

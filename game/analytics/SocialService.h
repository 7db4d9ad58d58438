#pragma once
// Our social service, a component in the scene: it only needs initialising, and
// reports itself initialised a set number of frames (scene data) after that.
#include <cstdint>
#include <string>

#include "engine/core/ComponentType.h"

namespace vellura {

class SocialService : public Component {
 public:
  static void Describe(TypeBuilder<SocialService>& t);

  void Initialize();
  bool IsInitialized() const;

  std::string app_id_;
  int init_frames_ = 0;  // frames from Initialize until it reports itself initialised

 private:
  bool initialize_called_ = false;
  int64_t initialize_frame_ = 0;
};

}  // namespace vellura

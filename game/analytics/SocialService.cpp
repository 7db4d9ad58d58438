/*
 * Reports itself initialised once enough frames have passed since the first Initialize call; later
 * calls do not restart the count.
 */
#include "game/analytics/SocialService.h"

#include "engine/core/World.h"

namespace vellura {

void SocialService::Describe(TypeBuilder<SocialService>& t) {
  t.Field("app_id_", &SocialService::app_id_).Field("init_frames_", &SocialService::init_frames_);
}

void SocialService::Initialize() {
  if (initialize_called_) return;
  initialize_called_ = true;
  initialize_frame_ = world().time().FrameCount();
}

bool SocialService::IsInitialized() const {
  // With init_frames_ 3 and Initialize in frame 10, this turns true in frame 13.
  return initialize_called_ && world().time().FrameCount() - initialize_frame_ >= init_frames_;
}

}  // namespace vellura

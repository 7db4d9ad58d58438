/*
 * Runs a small state machine that brings up the social service, then the analytics service, and
 * afterwards forwards progression events. StartInitialize arms it, and each UpdateInitialize call
 * runs the handler of the current status, so a status set in one call is acted on in the next. A
 * missing social service is logged and passed over, whereas a missing analytics service ends in
 * AnalyticsError, where events are dropped.
 */
#include "game/analytics/AnalyticsHelper.h"

#include <cstdio>

#include "engine/core/World.h"
#include "game/analytics/AnalyticsService.h"
#include "game/analytics/SocialService.h"

namespace vellura {

AnalyticsHelper& AnalyticsHelper::Of(World& world) { return world.Get<AnalyticsHelper>(); }

std::string AnalyticsHelper::ProgressionLabel(int64_t level) {
  // Level 7 gives "LEVEL_007" and 1234 gives "LEVEL_1234"; the buffer has room for any 64-bit
  // number with its sign.
  char digits[32];
  std::snprintf(digits, sizeof digits, "%03lld", static_cast<long long>(level));
  return std::string("LEVEL_") + digits;
}

void AnalyticsHelper::StartInitialize() {
  if (status == Status::None) status = Status::SocialInit;
}

void AnalyticsHelper::UpdateInitialize() {
  switch (status) {
    case Status::SocialInit: InitializeSocial(); break;
    case Status::SocialInitWait: UpdateInitializeSocial(); break;
    case Status::AnalyticsInit: InitializeAnalytics(); break;
    case Status::AnalyticsInitStep2: UpdateInitializeAnalyticsStep2(); break;
    case Status::None:
    case Status::Ready:
    case Status::AnalyticsError: break;
  }
}

void AnalyticsHelper::InitializeSocial() {
  // Set before the lookup, so a missing service also moves on to the wait step, which then passes
  // at once.
  status = Status::SocialInitWait;
  social_ = world().FindObjectOfType<SocialService>(true);
  if (social_) {
    social_->Initialize();
  } else {
    world().log().Error("AnalyticsHelper: no SocialService in the scene; the social service is skipped");
  }
}

void AnalyticsHelper::UpdateInitializeSocial() {
  // Without a social service there is nothing to wait for.
  if (!social_ || social_->IsInitialized()) OnCompleteInitializeSocial();
}

void AnalyticsHelper::OnCompleteInitializeSocial() {
  status = Status::AnalyticsInit;
  world().log().Info("AnalyticsHelper: social service initialised");
}

void AnalyticsHelper::InitializeAnalytics() {
  status = Status::AnalyticsInitStep2;
  analytics_ = world().FindObjectOfType<AnalyticsService>(true);
  if (!analytics_) {
    world().log().Error("AnalyticsHelper: analytics object not found; no progression events will be sent");
    // Replaces the status set above; UpdateInitialize does nothing in this state, so the start-up
    // is not tried again.
    status = Status::AnalyticsError;
    return;
  }
  // Its component gets three frames of its own before the initialisation call.
  GameObject& object = analytics_->gameObject();
  if (!object.activeInHierarchy()) object.SetActive(true);
  analyticsInitializeStepCount_ = 0;
}

void AnalyticsHelper::UpdateInitializeAnalyticsStep2() {
  // With ANALYTICS_INIT_STEPS at 4, the calls that raise the count to 1, 2 and 3 return here, and
  // the fourth initialises the service.
  if (++analyticsInitializeStepCount_ < ANALYTICS_INIT_STEPS) return;
  analytics_->Initialize();
  OnCompleteInitializeAnalytics();
}

void AnalyticsHelper::OnCompleteInitializeAnalytics() {
  status = Status::Ready;
  world().log().Info("AnalyticsHelper: analytics service initialised");
}

void AnalyticsHelper::SendProgressionEvent(ProgressionStatus progressionStatus, int64_t level) {
  if (status != Status::Ready) return;  // dropped, not queued
  analytics_->AddProgressionEvent(progressionStatus, ProgressionLabel(level));
}

}  // namespace vellura

#pragma once
// Brings the social and the analytics service up, one step per boot frame, and
// then sends the level progression events. Its state lives with the world, so
// each new world starts from None.
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/WorldService.h"
#include "game/analytics/ProgressionStatus.h"

namespace vellura {

class AnalyticsService;
class SocialService;

class AnalyticsHelper : public WorldService {
 public:
  enum class Status : int32_t {
    None = 0,
    SocialInit = 1,
    SocialInitWait = 2,
    AnalyticsInit = 3,
    AnalyticsInitStep2 = 4,
    Ready = 5,
    AnalyticsError = 6,
  };
  // Steps counted in AnalyticsInitStep2 before the service is initialised.
  static constexpr int ANALYTICS_INIT_STEPS = 4;

  explicit AnalyticsHelper(World& world) : WorldService(world) {}

  static AnalyticsHelper& Of(World& world);
  // "LEVEL_" and the level, zero-padded to at least three digits.
  static std::string ProgressionLabel(int64_t level);

  Status GetStatus() const { return status; }
  // Begins the start-up once; later calls change nothing.
  void StartInitialize();
  // One step of the start-up.
  void UpdateInitialize();
  // Recorded only once Ready; dropped (not queued) before that.
  void SendProgressionEvent(ProgressionStatus progressionStatus, int64_t level);
  void NotifyLevelStarted(int level) { SendProgressionEvent(ProgressionStatus::Start, level); }
  void NotifyLevelCompleted(int level) { SendProgressionEvent(ProgressionStatus::Complete, level); }
  void NotifyLevelFailed(int level) { SendProgressionEvent(ProgressionStatus::Fail, level); }

  int analyticsInitializeStepCount() const { return analyticsInitializeStepCount_; }

 private:
  void InitializeSocial();
  void UpdateInitializeSocial();
  void OnCompleteInitializeSocial();
  void InitializeAnalytics();
  void UpdateInitializeAnalyticsStep2();
  void OnCompleteInitializeAnalytics();

  Status status = Status::None;
  int analyticsInitializeStepCount_ = 0;
  Ref<SocialService> social_;
  Ref<AnalyticsService> analytics_;
};

}  // namespace vellura

/*
 * Runs the boot as a state machine, one step per Update. Start sets INIT, and the steps lead
 * through LOAD_DATA to the start of the analytics helper and a wait that polls it. Ready, error
 * and timeout all end that wait in START_GAME, which initialises the router and moves to READY.
 */
#include "game/flow/Startup.h"

#include <cstdio>
#include <string>

#include "engine/core/World.h"
#include "game/analytics/AnalyticsHelper.h"
#include "game/flow/App.h"

namespace vellura {

void Startup::Describe(TypeBuilder<Startup>& t) {
  t.Field("app_", &Startup::app_).Field("service_timeout_", &Startup::service_timeout_);
  t.Operation("OnQuorvexReady", &Startup::OnQuorvexReady);
}

void Startup::Awake() {
  Screen& screen = world().screen();
  screen.orientation = ScreenOrientation::kPortrait;
  screen.targetFrameRate = 60;
  screen.debugPanelEnabled = false;
}

void Startup::Start() { current_state_ = STATE::INIT; }

void Startup::Update() {
  switch (current_state_) {
    case STATE::INIT: Update_INIT(); break;
    case STATE::LOAD_DATA: Update_LOAD_DATA(); break;
    case STATE::START_QUORVEX: Update_INIT_START_QUORVEX(); break;
    case STATE::START_QUORVEX_WAIT: Update_INIT_WAIT_QUORVEX(); break;
    case STATE::START_GAME: Update_START_GAME(); break;
    case STATE::READY: Update_READY(); break;
    case STATE::NONE:
    case STATE::LOAD_DATA_WAIT:
    case STATE::ERROR_QUIT_WAIT: break;
  }
}

void Startup::OnQuorvexReady() { current_state_ = STATE::START_GAME; }

void Startup::Update_INIT() { current_state_ = STATE::LOAD_DATA; }

void Startup::Update_LOAD_DATA() { current_state_ = STATE::START_QUORVEX; }

void Startup::Update_INIT_START_QUORVEX() {
  // Set before StartInitialize, so a ready notification that arrives during that call keeps its
  // START_GAME and is not overwritten with the wait state.
  current_state_ = STATE::START_QUORVEX_WAIT;
  wait_started_ = world().time().NowTicks();
  AnalyticsHelper::Of(world()).StartInitialize();
}

void Startup::Update_INIT_WAIT_QUORVEX() {
  AnalyticsHelper& analytics = AnalyticsHelper::Of(world());
  analytics.UpdateInitialize();
  const AnalyticsHelper::Status status = analytics.GetStatus();
  // Status is tested before the clock, so a service that becomes ready in the very frame the
  // timeout expires still counts as ready.
  if (status == AnalyticsHelper::Status::Ready) {
    current_state_ = STATE::START_GAME;
  } else if (status == AnalyticsHelper::Status::AnalyticsError) {
    // The helper has written its error line; the game goes on without analytics.
    log().Info("Startup: the game starts without analytics");
    current_state_ = STATE::START_GAME;
  } else if (world().time().NowTicks() - wait_started_ >= SecondsToTicks(service_timeout_)) {
    char seconds[32];
    // %g drops trailing zeros: 5.0 is logged as "5" and 2.5 as "2.5".
    std::snprintf(seconds, sizeof seconds, "%g", static_cast<double>(service_timeout_));
    log().Error(std::string("Startup: the services were not ready after ") + seconds +
                " s; the game starts without analytics");
    current_state_ = STATE::START_GAME;
  }
}

void Startup::Update_START_GAME() {
  // Set before the call, so this step would not repeat on the next frame even if Init threw.
  current_state_ = STATE::READY;
  app_->Init();
}

void Startup::Update_READY() {}

}  // namespace vellura

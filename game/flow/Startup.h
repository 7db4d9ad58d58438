#pragma once
// The boot: fixes the display settings, brings the outside services up one step
// per frame and then hands over to the router. After that it rests.
#include <cstdint>

#include "engine/core/ComponentType.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace vellura {

class App;

class Startup : public Component {
 public:
  enum class STATE : int32_t {
    NONE = 0,
    INIT = 1,
    LOAD_DATA = 2,
    LOAD_DATA_WAIT = 3,
    START_QUORVEX = 4,
    START_QUORVEX_WAIT = 5,
    START_GAME = 6,
    READY = 7,
    ERROR_QUIT_WAIT = 8,
  };

  static void Describe(TypeBuilder<Startup>& t);

  void Awake() override;
  void Start() override;
  void Update() override;

  // Ready notification of a publisher SDK: the game starts on the next frame,
  // whatever the boot is doing.
  void OnQuorvexReady();

  STATE GetState() const { return current_state_; }

  Ref<App> app_;  // set in the scene
  STATE current_state_ = STATE::NONE;
  // A player never waits on a black screen for a service: after this many seconds
  // in the service wait the game starts without analytics.
  float service_timeout_ = 5.0f;

 private:
  void Update_INIT();
  void Update_LOAD_DATA();
  void Update_INIT_START_QUORVEX();
  void Update_INIT_WAIT_QUORVEX();
  void Update_START_GAME();
  void Update_READY();

  Ticks wait_started_ = 0;  // game clock when the service wait began
};

}  // namespace vellura

#pragma once
// The full-screen warning alert until the app's screen alerts bind the real
// service: it records each switch, so tests and the log can tell whether the
// fight's alarms reached it.
#include "game/ui/screen_alert_service.h"
#include "platform/di/dependencies.h"

namespace game::startup {

class RecordingScreenAlertService final : public ui::IScreenAlertService {
 public:
  using Dependencies = platform::di::Deps<>;
  void Activate() override {
    Active = true;
    ++Activations;
  }
  void Deactivate() override {
    Active = false;
    ++Deactivations;
  }

  bool Active = false;
  int Activations = 0;
  int Deactivations = 0;
};

}  // namespace game::startup

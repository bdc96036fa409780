#pragma once
// Stand-ins for the location scene's part of the tutorial subsystem, which
// replaces them with its step-3 settings asset and the screen that explains experience and new areas. They only
// exist to be bound, unless a lesson opens the screen.
#include "platform/system/event.h"

namespace game::stand_ins {

class TutorialStep3Settings final {};
// Shown when asked; its closing is announced.
class ExperienceTutorialScreen {
 public:
  virtual ~ExperienceTutorialScreen() = default;
  platform::Event<> OnClosed;
  virtual void Show() { Shown = true; }
  virtual void Close() {
    if (!Shown) return;
    Shown = false;
    OnClosed();
  }
  bool Shown = false;
};

}  // namespace game::stand_ins

#pragma once
// The screen that explains how to win a duel, until the duel screens exist:
// it is shown, and a tap on it (StartHide) makes it start hiding.
#include "platform/system/event.h"

namespace game::stand_ins {

class DuelTutorialScreen {
 public:
  virtual ~DuelTutorialScreen() = default;
  platform::Event<> OnStartHide;
  virtual void Show() { _shown = true; }
  virtual void StartHide() {
    if (!_shown) return;
    _shown = false;
    OnStartHide();
  }
  bool IsShown() const { return _shown; }

 private:
  bool _shown = false;
};

}  // namespace game::stand_ins

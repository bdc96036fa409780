#pragma once
// The integer progress bar every bar of the interface derives from: it keeps
// a progress and its maximum and lets the concrete bar draw them.
#include <cstdint>

#include "platform/engine/game_object.h"

namespace game::ui {

class ProgressBar : public platform::engine::Component {
 public:
  // The progress is clamped to 0..maximum; the bar is redrawn every time.
  void UpdateVisuals(int32_t progress, int32_t maximum);
  int32_t Progress() const { return _progress; }
  int32_t MaxProgress() const { return _maxProgress; }
  // Progress over maximum within 0..1; 0 for a maximum of 0.
  float NormalizedProgress() const;

 protected:
  virtual void UpdateVisualsInternal() = 0;

 private:
  int32_t _progress = 0;
  int32_t _maxProgress = 0;
};

}  // namespace game::ui

#pragma once
// The integer progress bar every bar of the interface derives from: it keeps
// a progress and its maximum, decides when to redraw, and lets the concrete
// bar draw them. A caller that must hold the drawing still while values
// change (a reward flying to the bar) switches to manual update, changes the
// values, redraws explicitly and restores the mode it found.
#include <cstdint>

#include "game/ui/view_controllers.h"
#include "platform/engine/game_object.h"

namespace game::ui {

class IProgressBar {
 public:
  virtual ~IProgressBar() = default;
  virtual int32_t Progress() const = 0;
  virtual void SetProgress(int32_t value) = 0;
  virtual int32_t MaxProgress() const = 0;
  virtual void SetMaxProgress(int32_t value) = 0;
};

class ProgressBar : public platform::engine::Component, public IProgressBar, public IViewController {
 public:
  // Editor-set: while on, value changes do not redraw.
  bool _manualUpdate = false;

  int32_t Progress() const override { return _progress; }
  // Clamped to 0..maximum; redraws unless in manual mode.
  void SetProgress(int32_t value) override;
  int32_t MaxProgress() const override { return _maxProgress; }
  // Stored as given: the progress is not clamped again. Redraws unless in
  // manual mode.
  void SetMaxProgress(int32_t value) override;
  virtual void UpdateVisuals() = 0;
  // Both values at once and one redraw, in either mode; the mode found is
  // remembered as the one to restore.
  void UpdateVisuals(int32_t progress, int32_t maxProgress);
  virtual void SwitchToManualUpdate();
  virtual void SwitchToAutomaticUpdate();
  // Back to the mode found by the last switch; never redraws.
  virtual void RestoreUpdateMode();
  // Progress over maximum within 0..1; 0 for a maximum of 0.
  float NormalizedProgress() const;

 protected:
  bool _manualUpdatePreviousValue = false;

 private:
  int32_t _maxProgress = 1;
  int32_t _progress = 0;
};

}  // namespace game::ui

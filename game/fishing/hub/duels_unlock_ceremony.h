#pragma once
// The ceremony on a duel button of the fishing interface: it shows the
// button's locked or unlocked look, plays the unlock animation once as a
// step of the pre-fishing ceremonies, and while locked answers a tap with a
// hint of what is still missing. The secondary variant adds a second stage
// (a base condition before the main one) with a progress bar.
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/routine.h"
#include "platform/system/event.h"
#include "shared_model/enums/duel_type.h"

namespace Quellbay::Utils {
class CoroutineManager;
}
namespace game::services::localisation {
class LocalisationDataProvider;
}
namespace game::ui {
class IDuelUnlockStates;
class IDuelUnlockStateTracker;
class InputLockController;
}  // namespace game::ui


namespace game::fishing {

// The editor-set animator of a duel button: its two flags, its enabled
// switch, and the unlock animation's end event.
class DuelButtonAnimator {
 public:
  virtual ~DuelButtonAnimator() = default;
  bool Enabled = false;
  bool Locked = true;
  bool WithProgress = false;
};

// One step of the pre-fishing ceremonies' queue.
class ICeremony {
 public:
  virtual ~ICeremony() = default;
  virtual bool Condition() = 0;
  virtual void Mechanics(std::function<void()> onComplete) = 0;
  virtual std::string Name() const = 0;
  virtual bool Skippable() const = 0;
  virtual bool NeedRerun() const = 0;
};

class BaseDuelsUnlockCeremony : public ICeremony {
 public:
  // The longest wait for the unlock animation, in frame time.
  static constexpr float Timeout = 3.5f;

  BaseDuelsUnlockCeremony(::Common::Base::Types::Enums::ButtonType buttonType, bool skipUnlockByBaseCondition,
                          std::shared_ptr<DuelButtonAnimator> animator);
  virtual ~BaseDuelsUnlockCeremony() = default;

  // Takes the tracker of the button; none is a configuration error, written
  // once, after which the ceremony is never due.
  void Construct(std::shared_ptr<ui::IDuelUnlockStates> unlockStates,
                 std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                 std::shared_ptr<ui::InputLockController> inputLock,
                 std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager);
  // Called by the ceremonies state at each entry.
  void Initialize();
  void UpdateButtonState();
  virtual void ToggleUnlockState(bool unlocked);
  virtual void ShowUnlock(std::function<void()> onComplete);
  virtual void SetAnimatorStateForUnlock();
  void OnAnimationEndedAnimationEvent() { _animationEnded = true; }
  std::string GetLockedHintText() const;
  // The locked button was tapped; the hint popup shows the text.
  platform::Event<std::string> OnLockedHintRequested;
  void ShowDuelLockedPopup() { OnLockedHintRequested(GetLockedHintText()); }

  bool Condition() override;
  void Mechanics(std::function<void()> onComplete) override { ShowUnlock(std::move(onComplete)); }
  bool Skippable() const override { return true; }
  bool NeedRerun() const override { return true; }

  const std::shared_ptr<ui::IDuelUnlockStateTracker>& UnlockState() const { return _unlockState; }

 protected:
  platform::engine::Routine SetStateRoutine(bool unlocked);
  platform::engine::Routine UnlockRoutine(std::function<void()> onComplete);

  ::Common::Base::Types::Enums::ButtonType _duelButtonType;
  bool _skipUnlockByBaseCondition;
  std::shared_ptr<DuelButtonAnimator> _animator;
  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisation;
  std::shared_ptr<ui::InputLockController> _inputLockController;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> _coroutineManager;
  std::shared_ptr<ui::IDuelUnlockStateTracker> _unlockState;
  bool _animationEnded = false;
  bool _currentlySettingState = false;
};

class MainDuelsUnlockCeremony final : public BaseDuelsUnlockCeremony {
 public:
  using BaseDuelsUnlockCeremony::BaseDuelsUnlockCeremony;
  std::string Name() const override { return "MainDuelsUnlockCeremony"; }
};

class SecondaryDuelsUnlockCeremony final : public BaseDuelsUnlockCeremony {
 public:
  using BaseDuelsUnlockCeremony::BaseDuelsUnlockCeremony;
  std::string Name() const override { return "SecondaryDuelsUnlockCeremony"; }
  void ToggleUnlockState(bool unlocked) override;
  void ShowUnlock(std::function<void()> onComplete) override;
  void SetAnimatorStateForUnlock() override;
  // The main condition's progress against its requirement.
  float Progress = 0;

 private:
  void RefreshProgress();
};

// The fishing interface's two duel buttons' ceremonies.
struct DuelsUnlockCeremonies {
  std::shared_ptr<BaseDuelsUnlockCeremony> SimpleDuels;
  std::shared_ptr<BaseDuelsUnlockCeremony> MasterDuels;
};

}  // namespace game::fishing

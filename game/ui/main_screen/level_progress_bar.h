#pragma once
// The player's level bar: a filled image of the experience gained within
// the current level, a twinkle while it moves and, when a level has been
// completed, a fill to full, the level-up effect and a fresh fill from
// empty. The fan-out bar drives every level bar of the resources bar's
// avatar variants together.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/ui/main_screen/player_info_faces.h"
#include "game/ui/main_screen/progress_bars.h"
#include "game/ui/view_controllers.h"
#include "platform/system/event.h"
#include "platform/ui/animator.h"

namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui

namespace game::ui {

// An effect played by an animator trigger; its clip ends with
// OnAnimationEndedAnimationEvent.
class BaseProgressBarEffectController : public platform::engine::Component,
                                        public IViewController,
                                        public platform::ui::IAnimationEventReceiver {
 public:
  static constexpr const char* AnimationEndedEvent = "OnAnimationEndedAnimationEvent";

  BaseProgressBarEffectController() = default;
  // A copy (Instantiate) starts with no listeners.
  BaseProgressBarEffectController(const BaseProgressBarEffectController& other)
      : Component(other), IViewController(other), _animator(other._animator) {}

  // Editor-set.
  std::shared_ptr<platform::ui::Animator> _animator;
  platform::Event<> AnimationEnded;

  // The animator trigger that plays the effect.
  virtual const char* Trigger() const = 0;
  // Whether the effect would play now: its animator's object is active in
  // the scene.
  bool CanPlay() const;
  // Sets the trigger, only when the effect can play.
  void PlayEffect();
  void OnAnimationEndedAnimationEvent() { AnimationEnded(); }
  void OnAnimationEvent(std::string_view functionName) override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_animator); }
};

class ExperienceEffectController final : public BaseProgressBarEffectController {
 public:
  static constexpr const char* TwinkleTrigger = "Twinkle";
  static constexpr const char* _stopTrigger = "Twinkle Off";
  const char* Trigger() const override { return TwinkleTrigger; }
  void StopEffect();
};

class LevelUpEffectController final : public BaseProgressBarEffectController {
 public:
  static constexpr const char* FullProgressTrigger = "FullProgress";
  const char* Trigger() const override { return FullProgressTrigger; }
};

class LevelProgressBarVFX final : public BaseViewController {
 public:
  LevelProgressBarVFX() = default;
  // A copy (Instantiate) starts with no listeners.
  LevelProgressBarVFX(const LevelProgressBarVFX& other)
      : BaseViewController(other), _levelUpEffect(other._levelUpEffect), _experienceEffect(other._experienceEffect) {}
  ~LevelProgressBarVFX() override;

  // Editor-set; either may be none.
  std::shared_ptr<LevelUpEffectController> _levelUpEffect;
  std::shared_ptr<ExperienceEffectController> _experienceEffect;
  platform::Event<> LevelUpAnimationEnded;

  // Plays the level-up effect. With no effect, or one that cannot play now
  // (its object inactive), the level-up ends at once: whoever waits for its
  // end must not wait for ever.
  void PlayLevelUp();
  void PlayExperience();
  void StopExperience();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  void OnLevelUpEffectEnded() { LevelUpAnimationEnded(); }
  platform::DisposablePtr _levelUpEffectSubscription;
};

class LevelProgressBar final : public FillImageProgressBar, public ILevelProgressBar {
 public:
  using FillImageProgressBar::UpdateVisuals;

  LevelProgressBar() = default;
  // A copy (Instantiate) starts with no listeners.
  LevelProgressBar(const LevelProgressBar& other);
  ~LevelProgressBar() override;

  // Editor-set.
  std::shared_ptr<platform::ui::Text> _progressText;
  std::shared_ptr<LevelProgressBarVFX> _vfx;
  std::shared_ptr<platform::ui::Button> _infoButton;

  int32_t Level = 0;
  int32_t MaxLevel = 0;
  platform::Event<> LvlUpAnimationEnded;

  const std::shared_ptr<platform::ui::Button>& InfoButton() const { return _infoButton; }
  // True while the fill runs to full for a level-up; redraws wait for it.
  bool IsLevelingUp() const { return _isLevelingUp; }

  // Both arguments are ignored: a changed maximum since the last full
  // redraw is a completed level, anything else an animated move.
  void UpdateVisuals(bool immediate, std::function<void()> onComplete) override;
  platform::DisposablePtr AddLvlUpAnimationEnded(platform::Action handler) override {
    return LvlUpAnimationEnded.Add(std::move(handler));
  }
  void RemoveLvlUpAnimationEnded(const platform::Action& handler) override { LvlUpAnimationEnded.Remove(handler); }
  void SwitchToManualUpdate() override { FillImageProgressBar::SwitchToManualUpdate(); }
  void SwitchToAutomaticUpdate() override { FillImageProgressBar::SwitchToAutomaticUpdate(); }
  void RestoreUpdateMode() override { FillImageProgressBar::RestoreUpdateMode(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  void UpdateSlider(bool immediately);
  void OnLevelUpAnimationEnded();

  int32_t _prevMaxProgress = 0;
  bool _isLevelingUp = false;
  platform::DisposablePtr _vfxSubscription;
};

// Every operation applied to each bar in order.
class MultiplyLevelProgressBar final : public ILevelProgressBar {
 public:
  explicit MultiplyLevelProgressBar(std::vector<std::shared_ptr<LevelProgressBar>> levelProgressBars)
      : _levelProgressBars(std::move(levelProgressBars)) {}
  using ILevelProgressBar::UpdateVisuals;

  platform::DisposablePtr AddLvlUpAnimationEnded(platform::Action handler) override;
  void RemoveLvlUpAnimationEnded(const platform::Action& handler) override;
  void UpdateVisuals(bool immediate, std::function<void()> onComplete) override;
  void SwitchToManualUpdate() override;
  void SwitchToAutomaticUpdate() override;
  void RestoreUpdateMode() override;

 private:
  std::vector<std::shared_ptr<LevelProgressBar>> _levelProgressBars;
};

}  // namespace game::ui

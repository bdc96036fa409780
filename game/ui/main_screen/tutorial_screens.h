#pragma once
// The three explanation pages of the main screen (experience, stars, duel):
// a header, three segments that animate in one after another, and a
// tap-to-continue footer that comes only after a delay, so that the player
// looks at the page before closing it. The delays count real time, so a
// page also closes while the game's time stands still. A page hides as the
// base view does; its footer and segments go back to their start pose and
// replay on the next show.
#include <memory>
#include <string>
#include <vector>

#include "game/ui/view_controllers.h"
#include "platform/engine/routine.h"
#include "platform/system/disposable.h"

namespace platform::ui {
class Animator;
class Button;
class Text;
}  // namespace platform::ui
namespace game::networking {
class ILocalisationDataProvider;
}
namespace game::player_state {
class DuelStateModel;
}
namespace game::services::balancing {
class GameBalancingProvider;
}

namespace game::ui {

// One animated part's timing, set by the designer.
class TutorialScreenSettings {
 public:
  // Seconds from the page's show to the part's animation.
  float StartTime = 0;
  // Seconds the part's animation lasts.
  float Duration = 1;
};

// A segment or the footer: plays its animation `StartTime` after it is shown.
class TutorialScreenPartController : public BaseViewController {
 public:
  static constexpr const char* SpeedMultiplierParameter = "SpeedMultiplier";
  static constexpr const char* PlayTrigger = "Play";
  static constexpr const char* ResetTrigger = "Reset";

  TutorialScreenPartController() = default;
  TutorialScreenPartController(const TutorialScreenPartController& other);

  // Set in the layout.
  std::shared_ptr<platform::ui::Animator> _animator;
  std::shared_ptr<TutorialScreenSettings> _settings;

  void Show() override;
  void PlayNow();
  bool IsPlayPending() const { return _showRoutine.IsRunning(); }

 protected:
  // The animation lasts `Duration`.
  void Awake() override;
  // Drops a pending play and, unless skipping, resets the pose; the object
  // stays active, so the next show replays it from the start.
  void StartHideAnimation(bool skipAnimation) override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  platform::engine::Routine PlayAfter(float seconds);

  platform::engine::RoutineHandle _showRoutine;
};

class BaseTutorialScreenController : public BaseViewController {
 public:
  BaseTutorialScreenController() = default;
  BaseTutorialScreenController(const BaseTutorialScreenController& other);
  ~BaseTutorialScreenController() override;

  // Set in the layout.
  std::shared_ptr<platform::ui::Text> _header;
  std::shared_ptr<platform::ui::Text> _firstSegmentTitle;
  std::shared_ptr<platform::ui::Text> _secondSegmentTitle;
  std::shared_ptr<platform::ui::Text> _thirdSegmentTitle;
  std::shared_ptr<platform::ui::Text> _tapToContinue;
  std::shared_ptr<TutorialScreenPartController> _footer;
  // Over the whole page.
  std::shared_ptr<platform::ui::Button> _closeButton;
  // The animated segments, in order.
  std::vector<std::shared_ptr<BaseViewController>> _screenParts;
  // Seconds of real time before the page can be closed.
  float _tapToContinueShowDelay = 0;

  // Opens the page's parent, shows the page and its segments, and keeps the
  // close button off for the delay; then the footer plays.
  void Show() override;
  using BaseViewController::Hide;
  // Hides the page, then the footer and the segments.
  void Hide(bool skipAnimation) override;

  bool IsClosable() const;

 protected:
  // Stores both, fills the texts and connects the close button to Hide().
  void Init(std::shared_ptr<networking::ILocalisationDataProvider> localisationDataProvider,
            std::shared_ptr<services::balancing::GameBalancingProvider> gameBalancingProvider);
  // The five texts, and the delay from the balancing.
  virtual void SetupData();
  virtual std::string HeaderText() const = 0;
  virtual std::string FirstSegmentTitleText() const = 0;
  virtual std::string SecondSegmentTitleText() const = 0;
  virtual std::string ThirdSegmentTitleText() const = 0;
  virtual std::string TapToContinueText() const = 0;
  std::string TutorialText(const std::string& key) const;
  void OnCloned(const platform::engine::CloneMap& map) override;
  void OnDestroy() override;

  std::shared_ptr<networking::ILocalisationDataProvider> _localisationDataProvider;
  std::shared_ptr<services::balancing::GameBalancingProvider> _gameBalancingProvider;

 private:
  platform::engine::Routine ShowFooterAfter(float seconds);

  platform::engine::RoutineHandle _footerRoutine;
  platform::DisposablePtr _closeSubscription;
};

// The duel page also shows how long the current duel lasts.
class DuelTutorialScreenController final : public BaseTutorialScreenController {
 public:
  static constexpr const char* TimerTitleKey = "DuelTutorialScreenTimerTitle";

  DuelTutorialScreenController() = default;
  DuelTutorialScreenController(const DuelTutorialScreenController& other);

  std::shared_ptr<platform::ui::Text> _timerTitle;
  std::shared_ptr<platform::ui::Text> _timerValue;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<player_state::DuelStateModel> duelStateModel,
                 std::shared_ptr<networking::ILocalisationDataProvider> localisationDataProvider,
                 std::shared_ptr<services::balancing::GameBalancingProvider> gameBalancingProvider);
  // The current duel's duration first.
  void Show() override;

 protected:
  void SetupData() override;
  std::string HeaderText() const override { return TutorialText("DuelTutorialScreenHeader"); }
  std::string FirstSegmentTitleText() const override { return TutorialText("DuelTutorialScreenFirstSegmentTitle"); }
  std::string SecondSegmentTitleText() const override { return TutorialText("DuelTutorialScreenSecondSegmentTitle"); }
  std::string ThirdSegmentTitleText() const override { return TutorialText("DuelTutorialScreenThirdSegmentTitle"); }
  std::string TapToContinueText() const override { return TutorialText("TutorialScreenTapToContinue"); }
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  std::shared_ptr<player_state::DuelStateModel> _duelStateModel;
};

class ExpTutorialScreenController final : public BaseTutorialScreenController {
 public:
  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<networking::ILocalisationDataProvider> localisationDataProvider,
                 std::shared_ptr<services::balancing::GameBalancingProvider> gameBalancingProvider);

 protected:
  std::string HeaderText() const override { return TutorialText("ExpTutorialScreenHeader"); }
  std::string FirstSegmentTitleText() const override { return TutorialText("ExpTutorialScreenFirstSegmentTitle"); }
  std::string SecondSegmentTitleText() const override { return TutorialText("ExpTutorialScreenSecondSegmentTitle"); }
  std::string ThirdSegmentTitleText() const override { return TutorialText("ExpTutorialScreenThirdSegmentTitle"); }
  std::string TapToContinueText() const override { return TutorialText("TutorialScreenTapToContinue"); }
};

class StarTutorialScreenController final : public BaseTutorialScreenController {
 public:
  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<networking::ILocalisationDataProvider> localisationDataProvider,
                 std::shared_ptr<services::balancing::GameBalancingProvider> gameBalancingProvider);

 protected:
  std::string HeaderText() const override { return TutorialText("StarTutorialScreenHeader"); }
  std::string FirstSegmentTitleText() const override { return TutorialText("StarTutorialScreenFirstSegmentTitle"); }
  std::string SecondSegmentTitleText() const override { return TutorialText("StarTutorialScreenSecondSegmentTitle"); }
  std::string ThirdSegmentTitleText() const override { return TutorialText("StarTutorialScreenThirdSegmentTitle"); }
  std::string TapToContinueText() const override { return TutorialText("TutorialScreenTapToContinue"); }
};

}  // namespace game::ui

#pragma once
// The duel invitation as the player sees it: the offered opponent's avatar,
// flag, name and rank, a message drawn from the design texts, an accept
// button, and a decline by itself once the offer's time is up. Two layouts:
// a banner that slides in and is swiped away, and a panel with a title, a
// remaining-time display and a cancel button.
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/features/duels/invitations/duel_popup_data.h"
#include "game/features/duels/invitations/duel_popup_view.h"
#include "game/features/duels/screens/flag_controller.h"
#include "game/state_machine/fishing_game_states.h"
#include "game/ui/model_view_controllers.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/value_types.h"
#include "platform/ui/tween.h"
#include "platform/ui/widgets.h"

namespace game::networking {
class LocalUserData;
}
namespace game::player_state {
class IDuelParticipantModel;
}
namespace game::services::localisation {
class LocalisationDataProvider;
}
namespace game::services::app_services {
class IVibrationSystem;
}  // namespace game::services::app_services
namespace game::ui {
class IAvatarProvider;
}  // namespace game::ui
namespace game::features::shop {
class OfferTrackingTimer;
}

namespace game::features::duels::screens {

class DuelPopup : public ui::ModelViewController<std::shared_ptr<DuelPopupData>> {
 public:
  // The word of the design texts that the player's name replaces.
  static constexpr const char* NameKey = "fisherman";
  static constexpr const char* NoTextsError = "No texts are set up in DuelPopupGSI";
  // The design texts in the current language; the table's by default.
  using MessageTexts = std::function<std::vector<std::string>()>;

  DuelPopup() = default;
  DuelPopup(const DuelPopup& other);

  // The states in which the invitation service may show this popup.
  virtual std::set<state_machine::FishingGameStates> AllowedStates() const = 0;

  void Show() override;
  using ui::BaseViewController::Hide;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<networking::LocalUserData> localUserData, std::shared_ptr<ui::IAvatarProvider> avatarProvider,
                 std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                 std::shared_ptr<services::app_services::IVibrationSystem> vibrationSystem);
  // How long an offer stays up before it declines by itself, in seconds.
  void SetTimeToHidePopup(float seconds) { _timeToHidePopup = seconds; }
  float TimeToHidePopup() const { return _timeToHidePopup; }
  bool HasPendingTimeout() const { return _delayedHideRoutine.has_value(); }

  static std::vector<std::string> DesignTableTexts();

  std::shared_ptr<platform::ui::Image> _avatar;
  std::shared_ptr<FlagController> _flag;
  // A plain label until the resizable one exists.
  std::shared_ptr<platform::ui::Text> _nickname;
  std::shared_ptr<platform::ui::Text> _rank;
  std::shared_ptr<platform::ui::Button> _okButton;
  MessageTexts _messageTexts = &DesignTableTexts;

 protected:
  virtual void Animate(bool showing, std::function<void()> onComplete) = 0;
  virtual void SetMessage() = 0;

  void Awake() override;
  void OnCloned(const platform::engine::CloneMap& map) override;
  void OnDestroy() override;
  void OnDataAssigned() override;
  void StartHideAnimation(bool skipAnimation) override;

  // A drawn design text, its escapes made real; empty, with the error line, without texts.
  std::string GetMessage() const;
  std::string PlayerName() const;
  static std::string ReplaceAll(std::string text, const std::string& what, const std::string& with);
  void OnCancelButtonClicked(bool byTimeout);

 private:
  void OnOkButtonClicked();
  void StopTimeout();

  std::shared_ptr<networking::LocalUserData> _localUserData;
  std::shared_ptr<ui::IAvatarProvider> _avatarProvider;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> _coroutineManager;
  std::shared_ptr<services::app_services::IVibrationSystem> _vibrationSystem;
  float _timeToHidePopup = 0;
  std::optional<platform::engine::RoutineHandle> _delayedHideRoutine;
};

// The banner: slides and fades in, and a swipe of enough length declines.
class DuelPopupVariant1 final : public DuelPopup {
 public:
  DuelPopupVariant1() = default;
  DuelPopupVariant1(const DuelPopupVariant1& other);

  std::set<state_machine::FishingGameStates> AllowedStates() const override;
  void Show() override;
  void Hide(bool skipAnimation) override;
  using DuelPopup::Hide;

  std::shared_ptr<platform::ui::Text> _message;
  std::shared_ptr<platform::engine::RectTransform> _root;
  std::shared_ptr<platform::ui::CanvasGroup> _canvasGroup;
  platform::engine::Vector2 _shownPivot{0.5f, 1.0f};
  platform::engine::Vector2 _hiddenPivot{0.5f, 0.0f};
  float _showDuration = 0.3f;
  std::shared_ptr<platform::ui::EventTrigger> _swipeClickableArea;
  float _swipeThreshold = 50.0f;
  float _hiddenAlpha = 0.0f;
  float _shownAlpha = 1.0f;

 protected:
  void Awake() override;
  void OnCloned(const platform::engine::CloneMap& map) override;
  void Animate(bool showing, std::function<void()> onComplete) override;
  void SetMessage() override;

 private:
  void OnBeginDrag();
  void OnDrag(const platform::ui::PointerEventData& data);

  bool _keepDragging = false;
  float _currentDragAmount = 0;
  platform::ui::TweenPtr _alphaTween;
  platform::ui::TweenPtr _pivotTween;
};

// The panel: a title, the message, the time left and a cancel button.
class DuelPopupVariant2 final : public DuelPopup {
 public:
  DuelPopupVariant2() = default;
  DuelPopupVariant2(const DuelPopupVariant2& other);

  std::set<state_machine::FishingGameStates> AllowedStates() const override;
  void Hide(bool skipAnimation) override;
  using DuelPopup::Hide;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void ConstructLocalisation(std::shared_ptr<services::localisation::LocalisationDataProvider> localisation) {
    _localisation = std::move(localisation);
  }

  std::shared_ptr<platform::ui::Text> _title;
  std::shared_ptr<platform::ui::Text> _message;
  std::shared_ptr<shop::OfferTrackingTimer> _timer;
  std::shared_ptr<platform::ui::Button> _cancelButton;

 protected:
  void Awake() override;
  void OnCloned(const platform::engine::CloneMap& map) override;
  void OnDataAssigned() override;
  void Animate(bool showing, std::function<void()> onComplete) override;
  void SetMessage() override;

 private:
  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisation;
};

// A popup as the invitation service's scene controller drives it. A scene
// puts its popup in once the balance has named the layout, which may be after
// the controller took this view; without one nothing shows and no state
// allows an invitation.
class DuelPopupViewBinding final : public IDuelPopupView {
 public:
  explicit DuelPopupViewBinding(std::shared_ptr<DuelPopup> popup = nullptr) : _popup(std::move(popup)) {}
  void SetPopup(std::shared_ptr<DuelPopup> popup) { _popup = std::move(popup); }
  const std::shared_ptr<DuelPopup>& Popup() const { return _popup; }

  void AssignData(std::shared_ptr<DuelPopupData> data) override {
    if (_popup) _popup->AssignData(std::move(data));
  }
  void Show() override {
    if (_popup) _popup->Show();
  }
  void Hide() override {
    if (_popup) _popup->Hide();
  }
  void ClearData() override {
    if (_popup) _popup->ClearData();
  }
  std::set<state_machine::FishingGameStates> AllowedStates() const override {
    return _popup ? _popup->AllowedStates() : std::set<state_machine::FishingGameStates>{};
  }

 private:
  std::shared_ptr<DuelPopup> _popup;
};

}  // namespace game::features::duels::screens

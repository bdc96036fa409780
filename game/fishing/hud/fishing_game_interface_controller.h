/*
 * Connects editor-set widgets to code that should not touch them directly. A click travels from a
 * button through a private handler either to a stored replacement action or to the matching public
 * event, while callers switch parts of the screen through the activatable elements. Injection
 * comes before all of this, since the elements and handlers exist only once Construct has run. The
 * installer places the finished scene object into the container, and two small classes at the end
 * hold an arrow rectangle and input flags.
 */
#pragma once
// The fishing screen's hub between rounds: it turns each button click into
// an event of its own, exposes its buttons as activatable elements that
// states and tutorial steps switch, lets tutorial steps replace the click
// action of the start-fishing and main-duels buttons, and shows or hides
// its groups through animators. It decides nothing about the round.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/ui/hub_faces.h"
#include "game/ui/view_controllers.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/value_types.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"

namespace platform::engine {
// Forward declarations are enough here because the header only holds or passes pointers to these
// types. Code that calls into a button, animator or text needs the full header of that type.
class RectTransform;
}
namespace platform::ui {
class Animator;
class Button;
class CanvasGroup;
class Text;
}  // namespace platform::ui
namespace Quellbay::Utils {
class AnimationEventsAggregator;
}
namespace game::player_state {
class DuelStateModel;
class LureCardData;
}  // namespace game::player_state
namespace game::services::balancing {
class GameBalancingProvider;
}

namespace game::fishing {

class BaseDuelsUnlockCeremony;

// The second base lets code that needs only the place of a button on screen depend on four
// rectangle getters instead of the whole hub.
class FishingGameInterfaceController : public ui::BaseViewController, public ui::IFishingHubButtonRects {
 public:
  // Shared spellings for the users of these keys. They are plain character pointers, so compare
  // them by content: == would compare addresses.
  static constexpr const char* FishingButtonPlayKey = "Play";
  static constexpr const char* SkipShowAnimationKey = "SkipShowAnimation";
  static constexpr const char* HideKey = "Hide";

  // Main and secondary duels here correspond to the simple and master duels of the fields below.
  // The free-chest button has an activatable element but no event in this list.
  platform::Event<> OnStartFishingButtonPressed, OnLuresButtonPressed, OnShopButtonPressed, OnOfferButtonPressed,
      OnMainDuelsButtonPressed, OnSecondaryDuelsButtonPressed, OnSettingsButtonPressed, OnLocationsButtonPressed,
      OnDailyChallengeBadgeButtonPressed, OnCollectionsButtonPressed, OnChampionshipsButtonPressed;

  // Editor-set.
  platform::engine::Vector3 fishingButtonDuelPos;
  platform::engine::Vector3 fishingButtonRegularPos;
  std::shared_ptr<platform::engine::RectTransform> _fishingButtonRectTransform;
  std::shared_ptr<platform::ui::Button> _startFishingButton;
  std::shared_ptr<platform::engine::GameObject> _startFishingButtonContainerWithAnimator;
  std::shared_ptr<platform::ui::Animator> _startFishingButtonAnimator;
  std::shared_ptr<platform::ui::Button> _duelsButton;
  std::shared_ptr<Quellbay::Utils::AnimationEventsAggregator> _animationEventsAggregator;
  std::shared_ptr<platform::ui::Button> _masterDuelsButton;
  std::shared_ptr<platform::ui::Button> _luresButton;
  std::shared_ptr<platform::engine::GameObject> _luresButtonFade;
  std::shared_ptr<platform::ui::Button> _shopButton;
  std::shared_ptr<platform::ui::Button> _freeChestButton;
  std::shared_ptr<platform::ui::Button> _offerButton;
  std::shared_ptr<platform::engine::GameObject> _regularGameUIParent;
  std::shared_ptr<platform::engine::GameObject> _overlayShadowGameUI;
  std::shared_ptr<platform::ui::Button> _settingsButton;
  std::shared_ptr<ui::ILureCardView> _lureCard;
  std::shared_ptr<platform::ui::CanvasGroup> _lureCardCanvasGroup;
  std::shared_ptr<platform::ui::Button> _locationsButton;
  std::shared_ptr<platform::ui::Button> _dailyChallengeBadgeButton;
  std::shared_ptr<platform::ui::Button> _collectionsButton;
  std::shared_ptr<platform::ui::Text> _locationText;
  std::shared_ptr<BaseDuelsUnlockCeremony> _simpleDuelsCeremony;
  std::shared_ptr<BaseDuelsUnlockCeremony> _masterDuelsCeremony;
  std::shared_ptr<platform::ui::Animator> _locationButtonAnimator;
  std::shared_ptr<platform::ui::Animator> _mainScreenAnimator;
  std::shared_ptr<platform::ui::Button> _championshipsButton;

  bool SkipLocationButtonShowAnimation = false;
  // Filled at construction.
  std::shared_ptr<ui::IActivatableUiElement> StartFishingButton, DuelsButton, LuresButton, ShopButton, FreeChestButton,
      OffersButton, ExtendedPart, OverlayShadow, LocationButton, DailyChallengeBadgeButton, CollectionsButton,
      ChampionshipsButton;
  // The public name differs from the field: main means the simple ceremony, and the next getter
  // returns the master one as secondary. The reference follows the field, so copy the pointer to
  // keep the ceremony alive.
  const std::shared_ptr<BaseDuelsUnlockCeremony>& MainDuelsUnlockCeremony() const { return _simpleDuelsCeremony; }
  const std::shared_ptr<BaseDuelsUnlockCeremony>& SecondaryDuelsCeremony() const { return _masterDuelsCeremony; }

  // Dependencies arrive after the object has been created, so nothing in a constructor may use the
  // two models or the elements: those pointers are still null then.
  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  // Stores both, builds the elements and sets the click handlers; once.
  void Construct(std::shared_ptr<player_state::DuelStateModel> duelStateModel,
                 std::shared_ptr<services::balancing::GameBalancingProvider> gameBalancingProvider);

  void Activate() override;
  void Deactivate() override;

  virtual void SetInterfaceActive(bool isActive);
  virtual void ToggleShopGroup(bool value);
  virtual void ToggleLureButtonInteractable(bool value);
  virtual void ToggleDailyChallengeButtonState(bool isUnlocked);
  virtual void ResetDuelButtonState();
  virtual void ResetMasterDuelButtonState();
  virtual void MoveFishingButtonToDuelPos();
  virtual void MoveFishingButtonToRegularPos();
  // The pointer to const lets the hub share the card's data but not change it.
  virtual void UpdateCurrentLureCard(std::shared_ptr<const player_state::LureCardData> card);
  virtual void ShowLocationName(const std::string& name);
  // Returns a reference, not a copy. Copy the string if it must survive the object that owns it.
  const std::string& LocationName() const;

  // Each of the two buttons has a single slot for a replacement, not a stack, so two tutorial
  // steps cannot nest their replacements on one button. Whatever the callback captures must stay
  // valid until the matching revert.
  void ReplaceDuelButtonClickCallback(std::function<void()> newCallback);
  void RevertOriginalDuelButtonClickCallback();
  void RevertAndInvokeOriginalDuelButtonClickCallback();
  void ReplaceFishingButtonClickCallback(std::function<void()> newCallback);
  void RevertOriginalFishingButtonClickCallback();
  void RevertAndInvokeOriginalFishingButtonClickCallback();

  std::shared_ptr<ui::ChampionshipBannerViewBase> GetChampionshipsBanner() const;

  // These raw pointers carry no ownership. Ask for them when needed rather than storing them
  // beyond the life of the button's object.
  platform::engine::RectTransform* ShopButtonRect() const override;
  platform::engine::RectTransform* LuresButtonRect() const override;
  platform::engine::RectTransform* DuelsButtonRect() const override;
  platform::engine::RectTransform* LocationButtonRect() const override;

 protected:
  void StartShowAnimation() override;
  void TriggerHidingCompleted() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Takes the general component type, so one helper serves every kind of button.
  static platform::engine::RectTransform* RectOf(const platform::engine::Component* button);
  void Listen(const std::shared_ptr<platform::ui::Button>& button, std::function<void()> handler);
  static void Raise(platform::Event<>& event);
  // A replaced click action runs instead of the button's event.
  void RunStoredOrRaise(const std::function<void()>& stored, platform::Event<>& event);
  void OnStartFishingButtonActivated();

  std::shared_ptr<player_state::DuelStateModel> _duelStateModel;
  std::shared_ptr<services::balancing::GameBalancingProvider> _gameBalancingProvider;
  // An empty function stands for no replacement, so no extra flag is needed. It must be tested
  // before the call, because calling an empty std::function throws.
  std::function<void()> _storedDuelButtonCallback;
  std::function<void()> _storedFishingButtonCallback;
  bool _activated = false;
  // Kept apart from _activated because activation can come and go while construction happens once.
  // Setting the click handlers a second time would make one click raise its event twice.
  bool _constructed = false;
  platform::DisposablePtr _startButtonActivated;
  // Handles of the click subscriptions. A handler that uses the controller must be released before
  // the controller is destroyed.
  std::vector<platform::DisposablePtr> _listeners;
};

// Binds the hub and publishes it to its cross-scene provider, binds the
// daily-challenge badge, then runs the collection-button, rod-selector-button
// and quest-events-button installers into the same container.
class FishingGameInterfaceControllerInstaller final : public platform::engine::MonoInstaller {
 public:
  std::shared_ptr<FishingGameInterfaceController> _interfaceController;
  std::shared_ptr<ui::DailyChallengeBadgeViewBase> _dailyChallengeBadgeView;
  // The three installers are held through their common base, so another implementation can be set
  // without changing this class.
  std::shared_ptr<ui::HubButtonInstallerBase> _collectionButtonInstaller;
  std::shared_ptr<ui::HubButtonInstallerBase> _rodSelectorButtonInstaller;
  std::shared_ptr<ui::HubButtonInstallerBase> _questEventsButtonInstaller;

  void InstallBindings() override;
};

// The rectangle of the power-move arrow on the cast button; nothing reads it here.
class CastButtonUiPartsMap final : public platform::engine::Component {
 public:
  std::shared_ptr<platform::engine::RectTransform> PowerMoveArrowRect;
};

// The reel input's flags, one per application; nothing in the round reads them.
class FishingGameInputModel final {
 public:
  // The four flags are independent; nothing in this class keeps them consistent with each other.
  bool IsHolding = false;
  bool IsTaped = false;
  bool IsPowerMoveTaped = false;
  bool ButtonPressed = false;
  // Because the model lives as long as the application, a flag stays set until someone clears it.
  // A new flag has to join this chain or it will survive a reset.
  void Reset() { IsHolding = IsTaped = IsPowerMoveTaped = ButtonPressed = false; }
};

}  // namespace game::fishing

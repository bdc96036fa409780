/*
 * Connects the buttons of the main fishing screen to events and to wrappers that switch parts of
 * the interface on and off. Construct builds the wrappers and listeners once; after that a press
 * raises its event, except that the start and duel buttons first try a stored callback that can
 * take the event's place. Activate and Deactivate bracket the time in which the start button's
 * activation is followed, and an aggregator of child animation events decides when the screen
 * counts as shown. The installer injects the scene's controller, completes it with ceremonies and
 * publishes it beyond its scene.
 */
#include "game/fishing/hud/fishing_game_interface_controller.h"

#include "game/fishing/hub/duels_unlock_ceremony.h"
#include "game/player_state/duel_state_model.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/ui/red_dots/red_dot_interfaces.h"
#include "libs/game_utils/di_container_extensions.h"
#include "libs/game_utils/scene_components.h"
#include "platform/engine/transform.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::fishing {

namespace {
std::shared_ptr<ui::IActivatableUiElement> ElementOver(const std::shared_ptr<platform::engine::GameObject>& object) {
  return std::make_shared<ui::ActivatableGameObjectDecorator>(object);
}
// The wrapper is made over the button's object, not the Button component, so it is separate from
// the interactable flag that other methods set.
std::shared_ptr<ui::IActivatableUiElement> ElementOver(const std::shared_ptr<platform::ui::Button>& button) {
  return std::make_shared<ui::ActivatableGameObjectDecorator>(platform::engine::SharedOf(button->gameObject()));
}
}  // namespace

void FishingGameInterfaceController::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  platform::engine::InjectMethod(*this, &FishingGameInterfaceController::Construct, container, arguments);
}

void FishingGameInterfaceController::Construct(std::shared_ptr<player_state::DuelStateModel> duelStateModel,
                                               std::shared_ptr<services::balancing::GameBalancingProvider> gameBalancingProvider) {
  _duelStateModel = std::move(duelStateModel);
  _gameBalancingProvider = std::move(gameBalancingProvider);
  // A repeated call replaces the two services and stops here. Going on would add every listener a
  // second time and swap the wrappers that others may already have subscribed to.
  if (_constructed) return;
  _constructed = true;
  StartFishingButton = ElementOver(_startFishingButton);
  DuelsButton = ElementOver(_duelsButton);
  LuresButton = ElementOver(_luresButton);
  ShopButton = ElementOver(_shopButton);
  FreeChestButton = ElementOver(_freeChestButton);
  OffersButton = ElementOver(_offerButton);
  ExtendedPart = ElementOver(_regularGameUIParent);
  OverlayShadow = ElementOver(_overlayShadowGameUI);
  LocationButton = ElementOver(_locationsButton);
  DailyChallengeBadgeButton = ElementOver(_dailyChallengeBadgeButton);
  CollectionsButton = ElementOver(_collectionsButton);
  ChampionshipsButton = ElementOver(_championshipsButton);

  // Only this button and the main duel button can have their press redirected; the others go
  // straight to their events.
  Listen(_startFishingButton, [this] { RunStoredOrRaise(_storedFishingButtonCallback, OnStartFishingButtonPressed); });
  Listen(_luresButton, [this] { Raise(OnLuresButtonPressed); });
  Listen(_shopButton, [this] { Raise(OnShopButtonPressed); });
  Listen(_offerButton, [this] { Raise(OnOfferButtonPressed); });
  Listen(_duelsButton, [this] { RunStoredOrRaise(_storedDuelButtonCallback, OnMainDuelsButtonPressed); });
  Listen(_masterDuelsButton, [this] { Raise(OnSecondaryDuelsButtonPressed); });
  Listen(_settingsButton, [this] { Raise(OnSettingsButtonPressed); });
  Listen(_locationsButton, [this] { Raise(OnLocationsButtonPressed); });
  Listen(_dailyChallengeBadgeButton, [this] { Raise(OnDailyChallengeBadgeButtonPressed); });
  Listen(_collectionsButton, [this] { Raise(OnCollectionsButtonPressed); });
  Listen(_championshipsButton, [this] { Raise(OnChampionshipsButtonPressed); });
  // Needs the ExtendedPart wrapper created above. Each time that part is activated the location
  // button's animator is told whether to skip its show animation.
  _listeners.push_back(ExtendedPart->Activated().Add(
      [this] { _locationButtonAnimator->SetBool(SkipShowAnimationKey, SkipLocationButtonShowAnimation); }));
  _animationEventsAggregator->Initialize([this] { TriggerShown(); });
}

void FishingGameInterfaceController::Listen(const std::shared_ptr<platform::ui::Button>& button, std::function<void()> handler) {
  // The handlers capture this, so their subscriptions are collected for OnDestroy to dispose.
  _listeners.push_back(button->onClick.Add(std::move(handler)));
}

void FishingGameInterfaceController::Raise(platform::Event<>& event) {
  if (event.HasSubscribers()) event();
}

void FishingGameInterfaceController::RunStoredOrRaise(const std::function<void()>& stored, platform::Event<>& event) {
  // A stored callback takes the whole press: the event is not raised and its subscribers hear
  // nothing.
  if (stored) {
    // A copy: the callback may revert itself.
    auto callback = stored;
    callback();
    return;
  }
  Raise(event);
}

void FishingGameInterfaceController::OnStartFishingButtonActivated() {
  // The duel state is read at the moment of activation; a change while the button stays active is
  // not passed on by this method.
  _startFishingButtonAnimator->SetBool(FishingButtonPlayKey, _duelStateModel->IsDuelUiActive.Value());
}

void FishingGameInterfaceController::Activate() {
  // Without this guard a second call would subscribe again and overwrite the only handle to the
  // first subscription.
  if (_activated) return;
  BaseViewController::Activate();
  _startButtonActivated = StartFishingButton->Activated().Add([this] { OnStartFishingButtonActivated(); });
  _startFishingButtonContainerWithAnimator->SetActive(true);
  _activated = true;
}

void FishingGameInterfaceController::Deactivate() {
  if (!_activated) return;
  BaseViewController::Deactivate();
  // The subscription ends here and is made anew by the next Activate, so an inactive screen does
  // not drive the button's animator.
  if (_startButtonActivated) _startButtonActivated->Dispose();
  _startButtonActivated.reset();
  _startFishingButtonContainerWithAnimator->SetActive(false);
  _activated = false;
}

void FishingGameInterfaceController::StartShowAnimation() {
  Activate();
  // Otherwise the aggregator reports it when the last child animation ends.
  if (_animationEventsAggregator->IsAllEventsFired()) TriggerShown();
}

void FishingGameInterfaceController::TriggerHidingCompleted() {
  BaseViewController::TriggerHidingCompleted();
  // Readies the aggregator for the next show, when StartShowAnimation asks it whether all events
  // have fired.
  _animationEventsAggregator->Reset();
}

// The skip request lasts for one appearance: once the screen is disabled, the location button
// animates again unless the flag is set anew.
void FishingGameInterfaceController::OnDisable() { SkipLocationButtonShowAnimation = false; }

void FishingGameInterfaceController::OnDestroy() {
  // These lambdas hold a bare pointer to the controller, so they must be gone before it is. The
  // start button's subscription is released separately because it is not in the list and may still
  // exist if Deactivate was not called.
  for (const auto& listener : _listeners) listener->Dispose();
  _listeners.clear();
  if (_startButtonActivated) _startButtonActivated->Dispose();
  _startButtonActivated.reset();
  BaseViewController::OnDestroy();
}

// The animator's flag means hidden, hence the negation.
void FishingGameInterfaceController::SetInterfaceActive(bool isActive) { _mainScreenAnimator->SetBool(HideKey, !isActive); }

void FishingGameInterfaceController::ToggleShopGroup(bool value) {
  _shopButton->SetInteractable(value);
  _offerButton->SetInteractable(value);
}

void FishingGameInterfaceController::ToggleLureButtonInteractable(bool value) {
  _luresButton->SetInteractable(value);
  // The canvas group and the fade are both on exactly while the button cannot be pressed.
  _lureCardCanvasGroup->SetEnabled(!value);
  _luresButtonFade->SetActive(!value);
}

void FishingGameInterfaceController::ToggleDailyChallengeButtonState(bool isUnlocked) {
  // Goes through the wrapper, which exists only after Construct has run.
  isUnlocked ? DailyChallengeBadgeButton->Activate() : DailyChallengeBadgeButton->Deactivate();
}

void FishingGameInterfaceController::ResetDuelButtonState() {
  // A lesson's press leaves the button inert until the hub comes back; the
  // lock is the ceremony's look, not the button's.
  _duelsButton->SetInteractable(true);
  // The ceremony may be absent, in which case only the interactable flag is restored.
  if (_simpleDuelsCeremony) _simpleDuelsCeremony->UpdateButtonState();
}
void FishingGameInterfaceController::ResetMasterDuelButtonState() {
  if (_masterDuelsCeremony) _masterDuelsCeremony->UpdateButtonState();
}

namespace {
// Sets x and y through the anchored position and z through the local one. The local position is
// read after the anchored one is set, because that call moves it; a value read earlier would put
// the old x and y back.
void SetAnchoredPosition3D(platform::engine::RectTransform& rect, platform::engine::Vector3 position) {
  rect.SetAnchoredPosition({position.x, position.y});
  auto local = rect.localPosition();
  local.z = position.z;
  rect.SetLocalPosition(local);
}
}  // namespace

void FishingGameInterfaceController::MoveFishingButtonToDuelPos() {
  SetAnchoredPosition3D(*_fishingButtonRectTransform, fishingButtonDuelPos);
}
void FishingGameInterfaceController::MoveFishingButtonToRegularPos() {
  SetAnchoredPosition3D(*_fishingButtonRectTransform, fishingButtonRegularPos);
}

void FishingGameInterfaceController::UpdateCurrentLureCard(std::shared_ptr<const player_state::LureCardData> card) {
  // The card view is optional, and without one the update is dropped.
  if (_lureCard) _lureCard->SetData(std::move(card));
}

void FishingGameInterfaceController::ShowLocationName(const std::string& name) { _locationText->SetText(name); }
const std::string& FishingGameInterfaceController::LocationName() const { return _locationText->text(); }

void FishingGameInterfaceController::ReplaceDuelButtonClickCallback(std::function<void()> newCallback) {
  // The wrapper is stored even for an empty newCallback, so such a call still holds back the event
  // and makes the button inert on its first press. The button is disabled after the callback,
  // which therefore cannot leave it enabled; ResetDuelButtonState does that later.
  _storedDuelButtonCallback = [this, newCallback = std::move(newCallback)] {
    if (newCallback) newCallback();
    _duelsButton->SetInteractable(false);
  };
}
void FishingGameInterfaceController::RevertOriginalDuelButtonClickCallback() { _storedDuelButtonCallback = nullptr; }
void FishingGameInterfaceController::RevertAndInvokeOriginalDuelButtonClickCallback() {
  // The revert comes before the event, so a subscriber that stores a new callback while handling
  // it keeps that callback.
  RevertOriginalDuelButtonClickCallback();
  Raise(OnMainDuelsButtonPressed);
}

void FishingGameInterfaceController::ReplaceFishingButtonClickCallback(std::function<void()> newCallback) {
  _storedFishingButtonCallback = [this, newCallback = std::move(newCallback)] {
    if (newCallback) newCallback();
    _startFishingButton->SetInteractable(false);
  };
}
void FishingGameInterfaceController::RevertOriginalFishingButtonClickCallback() {
  // Unlike the duel version, this also makes the button pressable again, since the stored callback
  // disables it on a press.
  _startFishingButton->SetInteractable(true);
  _storedFishingButtonCallback = nullptr;
}
void FishingGameInterfaceController::RevertAndInvokeOriginalFishingButtonClickCallback() {
  // As with the duel button, reverting first preserves a callback stored by a subscriber during
  // the event.
  RevertOriginalFishingButtonClickCallback();
  Raise(OnStartFishingButtonPressed);
}

std::shared_ptr<ui::ChampionshipBannerViewBase> FishingGameInterfaceController::GetChampionshipsBanner() const {
  // The banner is expected on the same object as the championships button.
  return _championshipsButton->gameObject().GetComponent<ui::ChampionshipBannerViewBase>();
}

// Returns a borrowed pointer, null for an unset button. Callers must not keep it beyond the life
// of the button's object.
platform::engine::RectTransform* FishingGameInterfaceController::RectOf(const platform::engine::Component* button) {
  return button ? button->gameObject().GetComponent<platform::engine::RectTransform>().get() : nullptr;
}

platform::engine::RectTransform* FishingGameInterfaceController::ShopButtonRect() const { return RectOf(_shopButton.get()); }
platform::engine::RectTransform* FishingGameInterfaceController::LuresButtonRect() const { return RectOf(_luresButton.get()); }
platform::engine::RectTransform* FishingGameInterfaceController::DuelsButtonRect() const { return RectOf(_duelsButton.get()); }
platform::engine::RectTransform* FishingGameInterfaceController::LocationButtonRect() const {
  return RectOf(_locationsButton.get());
}

void FishingGameInterfaceControllerInstaller::InstallBindings() {
  auto& container = Container();
  // The lambda captures this local copy, so it shares ownership of the controller and does not
  // depend on the installer.
  auto controller = _interfaceController;
  auto binding = container.Bind<FishingGameInterfaceController>();
  binding
      .FromMethod([controller](platform::di::InjectContext& context) {
        // The scene's duel buttons' ceremonies are the ones the ceremonies state runs.
        if (auto ceremonies = context.Container->TryResolve<DuelsUnlockCeremonies>()) {
          // A ceremony already set on the controller wins; the container's one only fills a gap.
          if (!controller->_simpleDuelsCeremony) controller->_simpleDuelsCeremony = ceremonies->SimpleDuels;
          if (!controller->_masterDuelsCeremony) controller->_masterDuelsCeremony = ceremonies->MasterDuels;
        }
        // This scene's red dots are published before the hub: the
        // application's presenters that mark the hub act on the hub's
        // publication and must not use the previous scene's dots.
        using RedDots = Quellbay::Utils::ICrossSceneProvider<ui::IRedDotService>;
        if (auto dots = context.Container->TryResolve<RedDots>())
          dots->SetInstance(context.Container->TryResolve<ui::IRedDotService>());
        platform::di::detail::Arguments none;
        // The controller is an existing scene object and not one built by the container, so its
        // dependencies are injected here by hand.
        controller->Inject(*context.Container, none);
        return controller;
      })
      .AsSingle()
      .NonLazy();
  Quellbay::Utils::ContainerQuellbayStaticExtensions::UpdateCrossSceneProvider<FishingGameInterfaceController>(binding);
  // Resolves to the binding above, so users of the button rects get the same controller and the
  // method does not run again for them.
  container.Bind<ui::IFishingHubButtonRects>().To<FishingGameInterfaceController>().FromResolve();
  container.Bind<ui::DailyChallengeBadgeViewBase>().FromInstance(_dailyChallengeBadgeView);
  // Each of these installers may be left unset; those present add their bindings to this same
  // container.
  for (const auto& installer : {_collectionButtonInstaller, _rodSelectorButtonInstaller, _questEventsButtonInstaller})
    if (installer) installer->Install(container);
}

}  // namespace game::fishing

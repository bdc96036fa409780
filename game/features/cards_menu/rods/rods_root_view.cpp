/*
 * Turns clicks on the rods tab's frame into events, and has a presenter turn those into calls on
 * the view system, the page switch and the area selector. Control starts in SetView, which runs
 * OpenAsync: the model loads first, then the view data is subscribed to and the view's events get
 * their handlers. State flows back through those subscriptions, from the view data to the buttons.
 * What is subscribed is kept by lifetime: the view's element subscriptions end with the view, the
 * presenter's view handlers in ViewUnsubscribe, its close-menu subscription in Dispose.
 */
#include "game/features/cards_menu/rods/rods_root_view.h"

#include <utility>

#include "game/features/cards_menu/data/cards_menu_data.h"
#include "game/features/cards_menu/models/rod_menu_model.h"
#include "game/features/cards_menu/models/rods_menu_v_system.h"
#include "game/ui/cards/card_menu_shared_data.h"
#include "game/ui/screens_model.h"
#include "game/ui/view_entry_systems.h"
#include "libs/game_utils/async_safe.h"
#include "platform/engine/object.h"

namespace game::features::cards_menu {

namespace engine = platform::engine;

// LocationButton is left out along with the events: a copied decorator would act on the original's
// button. It stays null here, and the copy's OnEnable makes one over its own button.
RodsRootView::RodsRootView(const RodsRootView& other)
    : BaseViewController(other),
      _closeButton(other._closeButton),
      _equipButton(other._equipButton),
      _hiddenStateToggle(other._hiddenStateToggle),
      _rightBottomButtonsContainer(other._rightBottomButtonsContainer),
      _hiddenModeButtonContainer(other._hiddenModeButtonContainer),
      _canvas(other._canvas),
      _locationsButton(other._locationsButton) {}

// The handlers capture `this`, while the buttons are shared and can outlive the view. A click
// after that would reach a destroyed view.
RodsRootView::~RodsRootView() {
  for (const auto& subscription : _elementSubscriptions) subscription->Dispose();
}

// After the copy the fields still point at the original's elements; Remap moves them to the
// clone's. A new element field needs a line here and one in the copy constructor.
void RodsRootView::OnCloned(const engine::CloneMap& map) {
  BaseViewController::OnCloned(map);
  map.Remap(_closeButton);
  map.Remap(_equipButton);
  map.Remap(_hiddenStateToggle);
  map.Remap(_rightBottomButtonsContainer);
  map.Remap(_hiddenModeButtonContainer);
  map.Remap(_canvas);
  map.Remap(_locationsButton);
}

// Each element may be missing; its event is then not raised from here. The subscriptions are kept
// for the destructor.
void RodsRootView::Awake() {
  BaseViewController::Awake();
  if (_closeButton) _elementSubscriptions.push_back(_closeButton->onClick.Add([this] { OnCloseButtonPressed(); }));
  if (_equipButton) _elementSubscriptions.push_back(_equipButton->onClick.Add([this] { EquipRod(); }));
  if (_locationsButton) _elementSubscriptions.push_back(_locationsButton->onClick.Add([this] { OnLocationsShown(); }));
  if (_hiddenStateToggle)
    _elementSubscriptions.push_back(_hiddenStateToggle->onValueChanged.Add([this](bool isOn) { OnHiddenToggled(isOn); }));
}

// Runs on every enabling. The null check keeps the first decorator, so whoever holds
// LocationButton still has the current one after the tab was hidden and shown.
void RodsRootView::OnEnable() {
  BaseViewController::OnEnable();
  if (!LocationButton && _locationsButton)
    LocationButton = std::make_shared<ui::ActivatableGameObjectDecorator>(engine::SharedOf(_locationsButton->gameObject()));
}

void RodsRootView::SetEquipInteractable(bool interactable) {
  if (_equipButton) _equipButton->SetInteractable(interactable);
}

void RodsRootView::ToggleRightBottomButtonsVisibility(bool visible) {
  if (_rightBottomButtonsContainer) ui::IShowHideAnimatableUtils::ToggleAppearance(*_rightBottomButtonsContainer, visible);
}

void RodsRootView::ToggleHiddenStateButtonVisibility(bool visible) {
  if (_hiddenModeButtonContainer) ui::IShowHideAnimatableUtils::ToggleAppearance(*_hiddenModeButtonContainer, visible);
}

void RodsRootView::SetHiddenState(bool isOn) {
  if (_hiddenStateToggle) _hiddenStateToggle->SetIsOnWithoutNotify(isOn);
}

void RodsRootView::SetHiddenToggleInteractable(bool interactable) {
  if (_hiddenStateToggle) _hiddenStateToggle->SetInteractable(interactable);
}

RodsRootViewPresenter::RodsRootViewPresenter(std::shared_ptr<RodsMenuVData> vData, std::shared_ptr<RodsMenuData> data,
                                             std::shared_ptr<IRodMenuModel> model, std::shared_ptr<RodsMenuVSystem> vSystem,
                                             std::shared_ptr<ui::IScreensModel> screensModel,
                                             std::shared_ptr<ui::CardMenuSharedData> sharedData,
                                             std::shared_ptr<ui::AreaSelectorViewEntrySystem> areaSelector,
                                             std::shared_ptr<ui::ResourcesGroupGenericViewEntrySystem> resourcesGroup)
    : _vData(std::move(vData)),
      _data(std::move(data)),
      _model(std::move(model)),
      _vSystem(std::move(vSystem)),
      _screensModel(std::move(screensModel)),
      _sharedData(std::move(sharedData)),
      _areaSelector(std::move(areaSelector)),
      _resourcesGroup(std::move(resourcesGroup)) {
  // Tied to the presenter and not to a view, so the model can close the menu even while the tab is
  // still loading.
  _closeMenuSubscription = _model->OnCloseMenu.Add([this] { BackToMainPage(); });
}

RodsRootViewPresenter::~RodsRootViewPresenter() { Dispose(); }

// The exchange empties the member first, so the destructor's call after an explicit Dispose finds
// no subscription left to release.
void RodsRootViewPresenter::Dispose() {
  if (auto subscription = std::exchange(_closeMenuSubscription, nullptr)) subscription->Dispose();
  BasePresenter::Dispose();
}

void RodsRootViewPresenter::SetView(const std::shared_ptr<RodsRootView>& view) { OpenAsync(view).Forget(); }

// The view is taken by value: the coroutine outlives SetView's reference, and its copy is also
// what the check after the load compares with View.
platform::async::Task<void> RodsRootViewPresenter::OpenAsync(std::shared_ptr<RodsRootView> view) {
  _vSystem->NewView();
  // A failure ends the opening here, with nothing subscribed, and reaches
  // the unobserved-failure sink through Forget.
  auto initialise = _model->InitialiseAsync();
  co_await initialise;
  // The view went while the model loaded.
  if (View != view) co_return;
  // The selected local id serves as an index into the cards. With three cards, 2 passes cards[2]
  // on, while -1 or 3 sets nothing and the opening goes on without a rod.
  const int32_t selected = _data->SelectedRodLocalId().Value();
  const auto& cards = _data->Cards().Value();
  if (selected >= 0 && selected < static_cast<int32_t>(cards.size())) _vSystem->SetRodIdAndData(selected, cards[selected]);

  // The value is passed straight on: true makes the equip button interactable, whatever the
  // property's name suggests.
  Disposables.push_back(_vData->EquipButtonLocked().Subscribe([view](bool unlocked) { view->SetEquipInteractable(unlocked); }));
  Disposables.push_back(_vData->HiddenModeActive().Subscribe([this](bool hidden) { ToggleResourcesGroup(!hidden); }));
  Disposables.push_back(
      _vData->HiddenModeActive().Subscribe([view](bool hidden) { view->ToggleRightBottomButtonsVisibility(!hidden); }));
  // Set without notification, since a notifying change would be forwarded as OnHiddenToggled, as
  // if the user had switched the mode.
  view->SetHiddenState(_vData->HiddenModeActive().Value());

  _viewHandlers.push_back(view->OnCloseButtonPressed.Add([this] { BackToMainPage(); }));
  _viewHandlers.push_back(view->OnLocationsShown.Add([this] { ShowAreaSelector(); }));
  _viewHandlers.push_back(view->OnEquipRod.Add([this] { _vSystem->EquipSelectedRod(); }));
  // Two handlers share the event: this one switches the mode, the next locks the toggle for
  // HiddenLockDelay, so quick repeated taps cannot flip the mode back and forth.
  _viewHandlers.push_back(view->OnHiddenToggled.Add([this](bool isHidden) { _vSystem->ToggleHiddenMode(isHidden); }));
  _viewHandlers.push_back(view->OnHiddenToggled.Add([this](bool isHidden) { BlinkToggleInteractable(isHidden); }));
  view->ToggleHiddenStateButtonVisibility(true);
  BlinkToggleInteractable();
}

// The list is empty when the opening ended early, and the loop then does nothing. The exchange
// also leaves nothing for a second call.
void RodsRootViewPresenter::ViewUnsubscribe(const std::shared_ptr<RodsRootView>&) {
  for (const auto& handler : std::exchange(_viewHandlers, {})) handler->Dispose();
}

// Both the close button and the model's OnCloseMenu lead here. The requested location is reset
// first, so whatever the page change sets off no longer finds it.
void RodsRootViewPresenter::BackToMainPage() {
  _sharedData->ResetRequestedLocation();
  _screensModel->ActivatePage(ui::ScreenPageType::MainGame);
}

void RodsRootViewPresenter::ShowAreaSelector() { _areaSelector->ShowAreaSelector(true); }

void RodsRootViewPresenter::ToggleResourcesGroup(bool visible) {
  if (visible)
    _resourcesGroup->Show();
  else
    _resourcesGroup->Hide();
}

// The unlocking is not waited for. Opening the tab calls this too, so the toggle is also locked
// for the first 600 ms.
void RodsRootViewPresenter::BlinkToggleInteractable(bool) {
  if (!View) return;
  View->SetHiddenToggleInteractable(false);
  UnlockToggleLaterAsync(View, _vData).Forget();
}

// Static, with a weak view: the pending delay uses nothing of the presenter and does not keep the
// view alive.
platform::async::Task<void> RodsRootViewPresenter::UnlockToggleLaterAsync(std::weak_ptr<RodsRootView> view,
                                                                          std::shared_ptr<RodsMenuVData> vData) {
  // The opening's token: a later opening cancels it and starts its own lock.
  const auto source = vData->ViewToken();
  auto token = source ? source->Token() : platform::async::CancellationToken{};
  auto delay = Quellbay::Utils::Async::AsyncSafe::Delay(HiddenLockDelay, false, platform::async::FramePhase::Update, token);
  co_await delay;
  if (token.IsCancellationRequested()) co_return;
  // The view may be gone, or still be held by someone after its object was destroyed. Either way
  // there is no toggle left to unlock.
  auto alive = view.lock();
  if (!alive || alive->IsDestroyed()) co_return;
  alive->SetHiddenToggleInteractable(true);
}

}  // namespace game::features::cards_menu

/*
 * Connects a lures view to the card model and its data. SetView starts OpenAsync, which awaits the
 * model and the first selection before it hooks up the view's events and the data changes;
 * ViewUnsubscribe cancels that chain and drops the state kept for the view. A pick in the view
 * goes to the model through SelectLure, and a change of the selected card comes back through
 * SelectedLureChangedAsync, which redraws the view. The view can go away while a coroutine is
 * suspended, so the flows test a token or look at View again after waiting.
 */
#include "game/features/cards_menu/lures/lures_menu_presenter.h"

#include <utility>
#include <vector>

#include "game/features/cards_menu/models/lure_menu_model.h"
#include "game/player_state/cards/rod_cards_red_dots.h"
#include "game/player_state/user_inventory.h"
#include "game/ui/cards/card_menu_shared_data.h"
#include "game/ui/screens_model.h"
#include "game/ui/view_entry_systems.h"
#include "game/ui/widgets/red_dot_badges.h"
#include "libs/game_utils/reactive_dictionary_observer.h"
#include "platform/engine/log_console.h"

namespace game::features::cards_menu {

namespace ps = game::player_state;

LuresMenuPresenter::LuresMenuPresenter(std::shared_ptr<ILureMenuModel> model, std::shared_ptr<ILureMenuData> data,
                                       std::shared_ptr<ui::AreaSelectorViewEntrySystem> areaSelector,
                                       std::shared_ptr<ui::RodsMenuViewEntrySystem> rodsMenu,
                                       std::shared_ptr<ui::IScreensModel> screensModel,
                                       std::shared_ptr<ps::ICardsUpgradeSystem> cardsUpgradeSystem,
                                       std::shared_ptr<ps::IRodCardsRedDotSystem> rodCardsRedDotSystem,
                                       std::shared_ptr<ui::IRedDotService> redDotService,
                                       std::shared_ptr<ps::UserInventory> userInventory,
                                       std::shared_ptr<ui::CardMenuSharedData> sharedData)
    : _model(std::move(model)),
      _data(std::move(data)),
      _areaSelector(std::move(areaSelector)),
      _rodsMenu(std::move(rodsMenu)),
      _screensModel(std::move(screensModel)),
      _cardsUpgradeSystem(std::move(cardsUpgradeSystem)),
      _rodCardsRedDotSystem(std::move(rodCardsRedDotSystem)),
      _redDotService(std::move(redDotService)),
      _userInventory(std::move(userInventory)),
      _sharedData(std::move(sharedData)) {
  // Subscribed once per presenter, not per view, so it stays out of _viewSubscriptions and Dispose
  // has to release it.
  _closeMenuSubscription = _model->OnCloseMenu.Add([this] { BackToMainPage(); });
}

LuresMenuPresenter::~LuresMenuPresenter() { Dispose(); }

// The destructor runs this too, so members are nulled after disposal and a second call skips them.
void LuresMenuPresenter::Dispose() {
  if (_closeMenuSubscription) _closeMenuSubscription->Dispose();
  _closeMenuSubscription = nullptr;
  if (_redDotController) _redDotController->Dispose();
  _redDotController = nullptr;
  BasePresenter::Dispose();
}

bool LuresMenuPresenter::IsLureEquipable(const ps::LureCardData& lure) const {
  return !lure.ItemLocked && _userInventory->IsLocationUnlocked(static_cast<int16_t>(lure.LocationId)) && !lure.Equipped;
}

void LuresMenuPresenter::SetView(const std::shared_ptr<LuresMenuView>& view) { OpenAsync(view).Forget(); }

platform::async::Task<void> LuresMenuPresenter::OpenAsync(std::shared_ptr<LuresMenuView> view) {
  _cts = std::make_shared<platform::async::CancellationTokenSource>();
  // Local copies tie this opening to its own source: ViewUnsubscribe clears _cts and a later
  // opening stores a new one, while this coroutine still tests the token it began with.
  const auto cts = _cts;
  const auto token = cts->Token();
  co_await _model->InitialiseAsync(token);
  if (token.IsCancellationRequested()) co_return;
  co_await view->SelectLureAsync(_data->SelectedLureCard().Value(), token);
  if (token.IsCancellationRequested()) co_return;
  SubscribeView();
  // Not awaited, so the buttons are set up without waiting for the carousel to fill.
  SubscribeDataAsync().Forget();
  view->SetButtonsGroupActiveness(_data->IsLocationUnlocked());
  view->SetInteractable(_data->IsLocationUnlocked());
  // A controller left from an earlier opening is disposed before it is replaced. The new one gets
  // a bare pointer to the view's target, so ViewUnsubscribe drops it together with the view.
  if (_redDotController) _redDotController->Dispose();
  _redDotController =
      std::make_shared<ui::RodsRedDotController>(_rodCardsRedDotSystem, _redDotService, view->RodsRedDotTarget.get());
}

void LuresMenuPresenter::SubscribeView() {
  if (!View) return;
  // The index sent by the view is ignored: UpgradeAsync takes the card from the data's current
  // selection.
  _viewSubscriptions.push_back(View->OnUpgradeButtonPressed.Add(
      [this](int32_t, platform::async::CancellationToken token) { UpgradeAsync(token).Forget(); }));
  _viewSubscriptions.push_back(View->OnLureSelected.Add([this](int16_t lureId) { SelectLure(lureId); }));
  _viewSubscriptions.push_back(View->OnEquipLure.Add([this] { EquipAsync().Forget(); }));
  _viewSubscriptions.push_back(View->OnInfoButtonClick.Add([this] { _model->ReportInfoButtonPressed(); }));
  _viewSubscriptions.push_back(View->OnLocationsShown.Add([this] { ShowAreaSelector(); }));
  _viewSubscriptions.push_back(View->OnCloseButtonPressed.Add([this] { BackToMainPage(); }));
  _viewSubscriptions.push_back(View->OnRodsMenuTogglePressed.Add([this] { ShowRodsMenu(); }));
}

void LuresMenuPresenter::ViewUnsubscribe(const std::shared_ptr<LuresMenuView>& view) {
  if (!view) return;
  // Cancelling makes an OpenAsync that is still suspended stop at its next token check instead of
  // subscribing to a released view.
  if (_cts) {
    _cts->Cancel();
    _cts->Dispose();
    _cts = nullptr;
  }
  for (const auto& subscription : std::exchange(_viewSubscriptions, {})) subscription->Dispose();
  view->FreeCardList();
  if (_redDotController) _redDotController->Dispose();
  _redDotController = nullptr;
}

platform::async::Task<void> LuresMenuPresenter::SubscribeDataAsync() {
  const auto view = View;
  if (!view) co_return;
  std::vector<ps::LureCardPtr> cards;
  for (const auto& [id, card] : _data->LureCards().ToVector()) cards.push_back(card);
  co_await view->SetCardsListAsync(std::move(cards), 0);
  // A different or cleared View means this opening is over, so no observers are added for it.
  if (View != view) co_return;
  // Each change reaches the view held then; a hidden view gets none.
  auto observer = std::make_shared<Quellbay::Utils::ReactiveDictionaryObserver<int16_t, ps::LureCardPtr>>(
      _data->LureCards(), [this](const int16_t&, const ps::LureCardPtr& lure) {
        if (View) View->AddCardAsync(lure).Forget();
      },
      [this](const int16_t&, const ps::LureCardPtr& lure) {
        if (View) View->RemoveCardAsync(lure).Forget();
      },
      [this](const int16_t&, const ps::LureCardPtr&, const ps::LureCardPtr& lure) {
        if (View) View->UpdateCardAsync(lure).Forget();
      });
  Disposables.push_back(observer);
  Disposables.push_back(
      _data->SelectedLureCard().Subscribe([this](const ps::LureCardPtr& lure) { SelectedLureChangedAsync(lure).Forget(); }));
}

void LuresMenuPresenter::SelectLure(int16_t lureId) {
  // A report of the lure already selected ends here and does not start another selection.
  if (lureId != _data->SelectedLureId().Value()) _model->SetSelectedLure(lureId);
}

platform::async::Task<void> LuresMenuPresenter::SelectedLureChangedAsync(ps::LureCardPtr lure) {
  const auto view = View;
  if (!view || !lure) co_return;
  // The upgrade hint reads these flags, so they come before the description.
  view->SetLureIsEquipable(IsLureEquipable(*lure));
  view->SetHasEnoughCards(_cardsUpgradeSystem->HasEnoughCards(*lure));
  view->SetCanPurchaseUpgrade(_cardsUpgradeSystem->CanPurchaseUpgrade(*lure));
  co_await view->SelectLureAsync(lure);
  // The carousel ends on the selected card.
  const auto& shown = view->LureCards();
  // The carousel takes a position, not an item id: with ids 4, 7 and 9 shown and 7 selected, it
  // jumps to 1.
  for (size_t i = 0; i < shown.size(); ++i)
    if (shown[i]->ItemId == lure->ItemId) view->JumpToItem(static_cast<int32_t>(i));
}

// Failures are caught and logged, so a failed equip still reaches the unlock, which goes to the
// view held at that moment.
platform::async::Task<void> LuresMenuPresenter::EquipAsync() {
  if (View) View->LockButtons();
  try {
    co_await _model->EquipLureAsync(_data->SelectedLureCard().Value());
  } catch (...) {
    platform::engine::EngineLog::Log("[LuresMenuPresenter] Rod equip failed");
  }
  if (View) View->UnlockButtons();
}

platform::async::Task<void> LuresMenuPresenter::UpgradeAsync(platform::async::CancellationToken token) {
  const auto view = View;
  if (!view) co_return;
  view->LockButtons();
  // Unlocks whatever view is held when the flow ends, also on failure.
  struct Unlock {
    LuresMenuPresenter* self;
    ~Unlock() {
      if (self->View) self->View->UnlockButtons();
    }
  } unlock{this};
  // The model does not get the token, so hiding the view does not stop an upgrade under way; only
  // the feedback after it is skipped.
  const auto upgraded = co_await _model->UpgradeLureAsync(_data->SelectedLureCard().Value());
  if (token.IsCancellationRequested()) {
    // The guard reaches only the view held now, which may be none or another, so the view locked
    // above is unlocked directly.
    view->UnlockButtons();
    co_return;
  }
  if (!View) co_return;
  View->PlayUpgradeSound();
  View->PlayVibration();
  co_await View->UpdateCardAsync(upgraded);
}

void LuresMenuPresenter::ShowAreaSelector() {
  if (View) View->HideHints();
  _areaSelector->ShowAreaSelector(true);
}

void LuresMenuPresenter::ShowRodsMenu() { _rodsMenu->Activate(); }

// Reached from the model's OnCloseMenu as well as the view's close button; the requested location
// is reset before the page changes.
void LuresMenuPresenter::BackToMainPage() {
  _sharedData->ResetRequestedLocation();
  _screensModel->ActivatePage(ui::ScreenPageType::MainGame);
}

}  // namespace game::features::cards_menu

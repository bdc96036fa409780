/*
 * Runs the rod selector as a set of reactions: the constructor subscribes to the entry state, the
 * current rod and the duel flag, and an enabled entry state starts an opening. The opening draws
 * the rod list and picks a rod, and then Subscribe connects the list changes and the wheel's
 * buttons. Work that outlives a call is a coroutine on the presenter's raw pointer, so three
 * shared guards decide whether it may go on: _alive, the _opening number and the _selection
 * source. A disabled entry state undoes an opening, while Dispose also ends the subscriptions made
 * by the constructor.
 */
#include "game/features/rod_selector/rod_selector_presenter.h"

#include <exception>

#include "game/features/cards/rods/rod_cards_system.h"
#include "game/features/rod_selector/views/rod_selector_view.h"
#include "game/fishing/rod/game_rod_interfaces.h"
#include "game/fishing/rod/game_rod_selection.h"
#include "game/player_state/duel_state_model.h"
#include "game/ui/cards_menu_faces.h"
#include "game/ui/screens_model.h"
#include "game/ui/view_entry_systems.h"
#include "game/ui/widgets/red_dot_badges.h"
#include "libs/foundation/log.h"
#include "platform/async/when_all.h"
#include "platform/system/exceptions.h"

namespace game::features::rod_selector {

namespace async = platform::async;
using Orvendal::Logger::Log;
using player_state::RodCardPtr;

namespace {
// Empties the vector before the first disposal, so a disposal that calls back into the presenter
// finds no half-disposed list and cannot disturb the loop.
void DisposeAll(std::vector<platform::DisposablePtr>& subscriptions) {
  auto taken = std::move(subscriptions);
  subscriptions.clear();
  for (auto& subscription : taken) platform::DisposeOf(subscription);
}
}  // namespace

RodSelectorPresenter::RodSelectorPresenter(
    std::shared_ptr<IRodSelectorView> rodSelectorView, std::shared_ptr<fishing::IGameRodProvider> gameRodProvider,
    std::shared_ptr<fishing::IGameRodModel> gameRodModel, std::shared_ptr<ui::RodSelectorViewEntryData> rodSelectorViewEntryData,
    std::shared_ptr<ui::RodSelectorViewEntrySystem> rodSelectorViewEntrySystem,
    std::shared_ptr<ui::RodsMenuViewEntrySystem> rodsMenuViewEntrySystem, std::shared_ptr<player_state::DuelStateModel> duelStateModel,
    std::shared_ptr<ui::IRodsMenuModel> rodMenuModel, std::shared_ptr<ui::IScreensModel> screensModel,
    std::shared_ptr<cards::IRodCardsSystem> rodCardsSystem, std::shared_ptr<cards::LocationRodCardsData> locationRodCardsData,
    std::shared_ptr<player_state::IRodCardsRedDotSystem> rodCardsRedDotSystem, std::shared_ptr<ui::IRedDotService> redDotService,
    const std::shared_ptr<platform::async::CancellationTokenSource>& cancellationTokenSource)
    : _rodSelectorView(std::move(rodSelectorView)),
      _gameRodModel(std::move(gameRodModel)),
      _rodSelectorViewEntrySystem(std::move(rodSelectorViewEntrySystem)),
      _rodsMenuViewEntrySystem(std::move(rodsMenuViewEntrySystem)),
      _rodMenuModel(std::move(rodMenuModel)),
      _screensModel(std::move(screensModel)),
      _rodCardsSystem(std::move(rodCardsSystem)),
      _locationRodCardsData(std::move(locationRodCardsData)),
      _cancellationToken(cancellationTokenSource->Token()) {
  // Kept apart from _subscriptions, which each close disposes: this one and those in
  // _viewSubscriptions last until Dispose.
  _closedSubscription = _rodSelectorView->OnClosedEvent.Add([this] { OnRodSelectorClosed(); });
  _viewSubscriptions.push_back(
      rodSelectorViewEntryData->State().Subscribe([this](const ui::RodSelectorViewEntryState& state) { OnEntryStateChanged(state); }));
  _viewSubscriptions.push_back(
      gameRodProvider->CurrentRod().Subscribe([this](const std::shared_ptr<fishing::IGameRod>& rod) { OnCurrentRodChanged(rod); }));
  _viewSubscriptions.push_back(duelStateModel->IsDuelUiActive.Subscribe([this](bool isInDuel) { _rodSelectorView->SetDuelUIActive(isInDuel); }));
  _redDotController = std::make_shared<ui::RodsRedDotController>(rodCardsRedDotSystem, std::move(redDotService),
                                                                  _rodSelectorView->RedDotTarget());
}

RodSelectorPresenter::~RodSelectorPresenter() { Dispose(); }

void RodSelectorPresenter::OnEntryStateChanged(const ui::RodSelectorViewEntryState& state) {
  // The view gets its state first, so the wheel is already switched on when Activate starts to
  // fill it.
  _rodSelectorView->SetState(state.Enabled, state.Animated);
  if (state.Enabled)
    Activate();
  else
    Deactivate();
}

void RodSelectorPresenter::Activate() { ActivateAsync().Forget(); }

async::Task<> RodSelectorPresenter::ActivateAsync() {
  // A copy of the shared flag, which stays readable after the presenter is gone. It has to be
  // tested after the await and before any member is touched.
  const auto alive = _alive;
  // For example, an opening takes number 1 and a close during its draw makes _opening 2. The draw
  // then resumes with 1, finds 2 and skips Subscribe. A reopening would run as 3.
  const int32_t opening = ++_opening;
  std::exception_ptr failure;
  try {
    co_await RefreshAsync(_locationRodCardsData->CurrentLocationRods().ToVector());
  } catch (...) {
    failure = std::current_exception();
  }
  if (!*alive) co_return;
  // However the first draw ended, the open wheel answers; a close or a newer
  // opening meanwhile makes this one's subscriptions moot.
  if (opening == _opening) Subscribe();
  // Rethrown only now, because leaving at the catch would have skipped Subscribe and left the open
  // wheel without its handlers.
  if (failure) std::rethrow_exception(failure);
}

void RodSelectorPresenter::Subscribe() {
  // Drops what an earlier call added, so that a press or a list change is not handled twice.
  DisposeAll(_subscriptions);
  _subscriptions.push_back(std::make_shared<cards::RodObserver>(
      _locationRodCardsData->CurrentLocationRods(), nullptr, nullptr, nullptr,
      [this](const Snapshot& entries) { RefreshAsync(entries).Forget(); }));
  _subscriptions.push_back(_rodSelectorView->OnRodSelectedEvent.Add([this](RodCardPtr rod) { SelectRodAsync(std::move(rod)).Forget(); }));
  _subscriptions.push_back(_rodSelectorView->OnRodEquippedEvent.Add([this](RodCardPtr rod) { EquipAsync(std::move(rod)).Forget(); }));
  platform::DisposeOf(_favoriteSubscription);
  platform::DisposeOf(_rodsClickedSubscription);
  _favoriteSubscription =
      _rodSelectorView->OnRodFavoriteToggledEvent.Add([this](RodCardPtr rod) { ToggleFavoriteAsync(std::move(rod)).Forget(); });
  _rodsClickedSubscription = _rodSelectorView->RodsClickedEvent.Add([this] { OnRodsClicked(); });
  if (_redDotController) _redDotController->Activate();
}

// Takes the snapshot by value because the loop moves the cards out of it. Drawing the list and
// settling the selection are both started before either is awaited, and a failure is logged here
// and passed on to the caller.
async::Task<> RodSelectorPresenter::RefreshAsync(Snapshot snapshot) {
  try {
    std::vector<RodCardPtr> rods;
    rods.reserve(snapshot.size());
    for (auto& entry : snapshot) rods.push_back(std::move(entry.second));
    auto list = _rodSelectorView->SetRodsAsync(rods, _cancellationToken);
    _cancellationToken.ThrowIfCancellationRequested();
    auto selection = async::Task<>::CompletedTask();
    RodCardPtr listed;
    // The match is by ItemId, not by pointer, so a new card object for the selected rod still
    // counts as the same rod. With rod 7 selected, a list of 3 and 7 only updates 7. A list of 3
    // (equipped) and 5 selects 3 instead. If no rod is equipped either, the completed task stands
    // in and only the list is awaited.
    if (_selectedRod)
      for (const auto& rod : rods)
        if (rod->ItemId == _selectedRod->ItemId) {
          listed = rod;
          break;
        }
    if (listed) {
      selection = UpdateSelectedRodAsync(listed);
    } else {
      for (const auto& rod : rods)
        if (rod->Equipped) {
          selection = SelectRodAsync(rod);
          break;
        }
    }
    co_await async::WhenAll(std::move(list), std::move(selection));
  } catch (...) {
    Log::Error(std::current_exception());
    throw;
  }
}

// Shows a rod in fixed steps: the preview override, empty details, the wheel's move, the rod's
// details and last the equip button. View failures are logged and not rethrown, so they do not
// fail the refresh that started the selection.
async::Task<> RodSelectorPresenter::SelectRodAsync(RodCardPtr rod) {
  const auto alive = _alive;
  // Must come before _selection is replaced, since the old source could not be reached afterwards.
  CancelSelection();
  const auto source =
      std::make_shared<async::CancellationTokenSource>(async::CancellationTokenSource::CreateLinkedTokenSource({_cancellationToken}));
  _selection = source;
  const auto token = source->Token();
  try {
    _selectedRod = rod;
    _gameRodModel->SetSelectedRodOverride(rod->ItemId);
    co_await _rodSelectorView->SetSelectedRodAsync(nullptr, token);
    // Checked after each await, so a selection that was cancelled while its view call still
    // finished normally does not draw its rod over the newer one.
    token.ThrowIfCancellationRequested();
    co_await _rodSelectorView->MoveToRodAsync(rod, token);
    token.ThrowIfCancellationRequested();
    co_await _rodSelectorView->SetSelectedRodAsync(rod, token);
    token.ThrowIfCancellationRequested();
    _rodSelectorView->SetEquipEnabled(!rod->ItemLocked);
  } catch (const platform::OperationCanceledException&) {
    // Its own source cancelled while the application still runs means a newer selection or a
    // close, which is routine. A cancellation that came with the application's lifetime is logged
    // as an error.
    if (source->IsCancellationRequested() && !_cancellationToken.IsCancellationRequested())
      Log::Debug("RodSelectorPresenter selection of Rod #{0} gave way", rod->ItemId);
    else
      Log::Error(std::current_exception());
  } catch (...) {
    Log::Error(std::current_exception());
  }
  // A newer selection may have stored its own source by now, and clearing that would leave it
  // impossible to cancel.
  if (*alive && _selection == source) _selection.reset();
}

// Refreshes the details of a rod that stays selected. The id is unchanged, so the wheel does not
// move and the preview override is left alone.
async::Task<> RodSelectorPresenter::UpdateSelectedRodAsync(RodCardPtr rod) {
  const auto alive = _alive;
  _selectedRod = rod;
  co_await _rodSelectorView->SetSelectedRodAsync(rod);
  if (!*alive) co_return;
  _rodSelectorView->SetEquipEnabled(!rod->ItemLocked);
}

// Holds the card by value, so the request still has its rod after a close has reset _selectedRod.
async::Task<> RodSelectorPresenter::EquipAsync(RodCardPtr rod) {
  const auto alive = _alive;
  const auto gameRodModel = _gameRodModel;
  _rodSelectorViewEntrySystem->HideRodSelector();
  Log::Debug("Equipping Rod #{0}", rod->ItemId);
  // A rod that is already equipped needs no request and goes straight on to dropping the override.
  if (!rod->Equipped) co_await _rodCardsSystem->EquipRodAsync(rod->ItemId);
  if (!*alive) co_return;
  gameRodModel->ClearSelectedRodOverride();
}

// Requests the opposite of the card's own flag, so a card with Favorite false asks for true. The
// card itself is constant data and is not changed here.
async::Task<> RodSelectorPresenter::ToggleFavoriteAsync(RodCardPtr rod) {
  Log::Debug("Toggling Favorite Rod #{0}", rod->ItemId);
  co_await _rodCardsSystem->SetRodFavoriteStatusAsync(rod->ItemId, !rod->Favorite);
}

void RodSelectorPresenter::OnRodsClicked() {
  if (!_selectedRod) return;
  // The id is set before the page and the rods tab are activated, so it is in place for whatever
  // they start. Without a selected rod the press does nothing.
  _rodMenuModel->SetRequestedItemId(_selectedRod->ItemId);
  _screensModel->ActivatePage(ui::ScreenPageType::CardsMenu);
  _rodsMenuViewEntrySystem->Activate();
}

void RodSelectorPresenter::CancelSelection() {
  // Held here: the cancelled selection ends inside Cancel and lets go of it.
  if (const auto running = std::exchange(_selection, nullptr)) running->Cancel();
}

void RodSelectorPresenter::DisposeOpenSubscriptions() {
  DisposeAll(_subscriptions);
  platform::DisposeOf(_favoriteSubscription);
  platform::DisposeOf(_rodsClickedSubscription);
}

void RodSelectorPresenter::Deactivate() {
  // Outdates a first draw that is still running, which would otherwise subscribe to a closed
  // wheel.
  ++_opening;
  // Null while the constructor applies the entry state, because the controller is created after
  // that subscription.
  if (_redDotController) _redDotController->Deactivate();
  // Handlers go before the selection is cancelled, so no press or list change can start another
  // one in between.
  DisposeOpenSubscriptions();
  CancelSelection();
  _gameRodModel->ClearSelectedRodOverride();
  // With no remembered rod, the next opening falls back to the equipped one.
  _selectedRod = nullptr;
}

void RodSelectorPresenter::OnCurrentRodChanged(const std::shared_ptr<fishing::IGameRod>& rod) {
  // A missing rod clears the point of interest instead of leaving the previous rod's in the view.
  _rodSelectorView->SetPointOfInterest(rod ? rod->PointOfInterest() : nullptr);
  if (!rod) return;
  if (const auto line = rod->RodLine()) line->Initialize();
}

// Only asks the entry system to hide the wheel. The clean-up in Deactivate follows from the entry
// state turning disabled.
void RodSelectorPresenter::OnRodSelectorClosed() { _rodSelectorViewEntrySystem->HideRodSelector(); }

void RodSelectorPresenter::Dispose() {
  // Makes a second call do nothing, as the destructor calls Dispose again after an explicit one.
  // The flag drops before anything is cancelled, so a coroutine that resumes inside Cancel already
  // sees it.
  if (!*_alive) return;
  *_alive = false;
  CancelSelection();
  if (_redDotController) _redDotController->Dispose();
  _redDotController.reset();
  platform::DisposeOf(_closedSubscription);
  DisposeOpenSubscriptions();
  DisposeAll(_viewSubscriptions);
}

}  // namespace game::features::rod_selector

/*
 * Drives the tab bar through one view and two presenters that both work on it. The view turns a
 * toggle change into an event and passes its tab type to the animator. One presenter answers that
 * event by activating the other tab and hides the toggle in a duel. The other follows hidden mode,
 * rebuilds the red dot and locks the toggle for a while at each showing.
 */
#include "game/features/cards_menu/cards_menu_tabs.h"

#include "game/features/cards_menu/data/cards_menu_data.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/player_state_model.h"
#include "game/ui/widgets/red_dot_badges.h"
#include "libs/game_utils/async_safe.h"
#include "libs/game_utils/cancellation_utils.h"
#include "platform/engine/container_contexts.h"

namespace game::features::cards_menu {

namespace engine = platform::engine;

CardsMenuTabsView::CardsMenuTabsView(const CardsMenuTabsView& other)
    : BaseAsyncView(other),
      _luresToggle(other._luresToggle),
      LuresRedDotTarget(other.LuresRedDotTarget),
      _animator(other._animator),
      _tabType(other._tabType) {}

// The copy constructor leaves these pointers on the original's elements; remapping moves them to
// the clone's own, without which a clone would drive the original's toggle and animator.
void CardsMenuTabsView::OnCloned(const engine::CloneMap& map) {
  BaseAsyncView::OnCloned(map);
  map.Remap(_luresToggle);
  map.Remap(LuresRedDotTarget);
  map.Remap(_animator);
}

void CardsMenuTabsView::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  BaseAsyncView::Inject(container, arguments);
  engine::InjectMethod(*this, &CardsMenuTabsView::InjectTabType, container, arguments);
}

// Adds a listener at each call, so it should run once per view; a second call would raise the
// event twice for one toggle change.
void CardsMenuTabsView::Construct(CardsMenuTabType tabType) {
  _tabType = tabType;
  if (_luresToggle) _luresToggle->onValueChanged += platform::Delegate<void(bool)>(this, &CardsMenuTabsView::RaiseTogglePressed);
}

void CardsMenuTabsView::OnEnable() {
  BaseAsyncView::OnEnable();
  // The enum's number is what the animator receives: 1 for RodsTab. Before Construct has run, the
  // type is still LuresTab, which gives 0.
  if (_animator) _animator->SetInteger(SelectedTabTypeParameter, static_cast<int>(_tabType));
}

void CardsMenuTabsView::ShowLuresTab(bool show) {
  if (_luresToggle) _luresToggle->gameObject().SetActive(show);
}

void CardsMenuTabsView::SetInteractable(bool interactable) {
  if (_luresToggle) _luresToggle->SetInteractable(interactable);
}

void CardMenuTabsPresenter::SetView(const std::shared_ptr<CardsMenuTabsView>& view) {
  view->OnLuresMenuTogglePressed += platform::Action(this, &CardMenuTabsPresenter::ActivateTab);
  // The duel state is read once per showing; a duel that starts or ends later changes the toggle
  // only at the next SetView.
  view->ShowLuresTab(!_duelStateModel->IsInDuel().Value());
}

void CardMenuTabsPresenter::ViewUnsubscribe(const std::shared_ptr<CardsMenuTabsView>& view) {
  // Has to name the same object and method as the subscription in SetView, since that pair
  // identifies the handler to remove.
  if (view) view->OnLuresMenuTogglePressed -= platform::Action(this, &CardMenuTabsPresenter::ActivateTab);
}

RodsMenuTabsPresenter::RodsMenuTabsPresenter(std::shared_ptr<RodsMenuVData> rodsMenuVData,
                                             std::shared_ptr<player_state::PlayerStateModel> playerStateModel,
                                             std::shared_ptr<player_state::ICardsUpgradeSystem> cardsUpgradeSystem,
                                             std::shared_ptr<player_state::ILocationLureCardsData> locationLureCardsData,
                                             std::shared_ptr<ui::IRedDotService> redDotService)
    : _rodsMenuVData(std::move(rodsMenuVData)),
      _playerStateModel(std::move(playerStateModel)),
      _cardsUpgradeSystem(std::move(cardsUpgradeSystem)),
      _locationLureCardsData(std::move(locationLureCardsData)),
      _redDotService(std::move(redDotService)) {}

RodsMenuTabsPresenter::~RodsMenuTabsPresenter() {
  // The waiting lock holds the view and a token but not this presenter, so it may outlive it;
  // cancelling keeps it from touching the toggle afterwards.
  CancelToggleLock();
  if (_luresRedDotController) _luresRedDotController->Dispose();
}

void RodsMenuTabsPresenter::SetView(const std::shared_ptr<CardsMenuTabsView>& view) {
  Disposables.push_back(_rodsMenuVData->HiddenModeActive().Subscribe(
      [view](bool hidden) { ui::IShowHideAnimatableUtils::ToggleAppearance(*view, !hidden); }));
  // The old controller is disposed before its successor is built, so two never serve the red dot
  // at once.
  if (_luresRedDotController) _luresRedDotController->Dispose();
  _luresRedDotController = std::make_unique<ui::LuresRedDotController>(
      _playerStateModel, _cardsUpgradeSystem, _locationLureCardsData, _redDotService, view->LuresRedDotTarget.get());
  // Without this, reopening 400 ms after the last showing would let the old delay unlock the
  // toggle after 600 ms instead of the full 1000.
  CancelToggleLock();
  _toggleLock = std::make_shared<platform::async::CancellationTokenSource>();
  LockToggleAsync(view, _toggleLock->Token()).Forget();
}

platform::async::Task<> RodsMenuTabsPresenter::LockToggleAsync(std::shared_ptr<CardsMenuTabsView> view,
                                                               platform::async::CancellationToken token) {
  view->SetInteractable(false);
  co_await Quellbay::Utils::Async::AsyncSafe::Delay(ToggleLockMilliseconds, false, platform::async::FramePhase::Update, token);
  // A cancelled wait leaves the toggle locked, because unlocking now belongs to the lock of the
  // newer showing.
  if (token.IsCancellationRequested()) co_return;
  view->SetInteractable(true);
}

void RodsMenuTabsPresenter::CancelToggleLock() { Quellbay::Utils::Async::CancellationUtils::CompleteAndNull(_toggleLock); }

}  // namespace game::features::cards_menu

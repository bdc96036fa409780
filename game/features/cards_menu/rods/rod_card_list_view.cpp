/*
 * Lays out the rods as a row, animates it and glides a selector to the chosen card. The presenter
 * rebuilds the row when the cards or the requested position change, then selects the view data's
 * current index. A card picked in the row goes out through OnIdxChanged to RodsMenuVSystem, and
 * the index set there comes back to the row as SetSelectedCard. Selection waits for a running show
 * or hide animation to end, and the coroutines that wait avoid keeping the row alive.
 */
#include "game/features/cards_menu/rods/rod_card_list_view.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "game/features/cards/rods/rod_cards_red_dot_system.h"
#include "game/features/cards_menu/data/cards_menu_data.h"
#include "game/features/cards_menu/models/rods_menu_v_system.h"
#include "libs/game_utils/async_safe.h"
#include "platform/async/frame_awaitables.h"
#include "platform/engine/container_contexts.h"

namespace game::features::cards_menu {

namespace async = platform::async;
namespace engine = platform::engine;
namespace ps = game::player_state;
using Quellbay::Utils::Async::AsyncSafe;
using CompactView = ui::RodCardCompactView;

RodCardListView::RodCardListView(const RodCardListView& other)
    : CardListController(other),
      _selector(other._selector),
      _selectorMoveTime(other._selectorMoveTime),
      _spacing(other._spacing),
      _appearDelay(other._appearDelay),
      _appearDuration(other._appearDuration) {}

void RodCardListView::OnCloned(const engine::CloneMap& map) {
  CardListController::OnCloned(map);
  map.Remap(_selector);
}

void RodCardListView::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  BaseAsyncView::Inject(container, arguments);
  engine::InjectMethod(*this, &RodCardListView::ConstructFromContainer, container, arguments);
}

// Both flags from the caller are ignored; the base gets false for each.
void RodCardListView::Construct(std::shared_ptr<ICardsFader> cardsFader, std::shared_ptr<Pool> memoryPool, bool, bool) {
  CardListController::Construct(std::move(cardsFader), std::move(memoryPool), false, false);
}

// Gives the binder's iteration order, which placement and both animations share.
std::vector<std::shared_ptr<CompactView>> RodCardListView::RecordOrder() const {
  std::vector<std::shared_ptr<CompactView>> views;
  views.reserve(DataToViewBinder().size());
  for (const auto& [record, view] : DataToViewBinder()) views.push_back(view);
  return views;
}

// Places card centres after the base has done its own layout. With width 100 and spacing 10 they
// fall at 50, 160 and 270.
void RodCardListView::UpdatePositions() {
  CardListController::UpdatePositions();
  const float w = CachedCardWidth();
  const auto views = RecordOrder();
  for (size_t i = 0; i < views.size(); ++i)
    views[i]->transform().SetLocalPosition({(w + _spacing) * static_cast<float>(i) + w / 2, 0, 0});
}

void RodCardListView::OnOnCardListViewsUpdated() {
  // Views may show other cards after an update; a stale pointer would make SetSelectedCard take a
  // reused view for the one already selected and skip it.
  _lastSelectedCard = nullptr;
  CardListController::OnOnCardListViewsUpdated();
}

void RodCardListView::Hide(bool skipAnimation) {
  CardListController::Hide(skipAnimation);
  // Finishes the glide at once; the field is cleared first, so the completion callback finds
  // nothing of its own to clear.
  if (auto glide = std::exchange(_selectorGlide, nullptr)) glide->Complete();
}

async::CancellationToken RodCardListView::AnimationToken() const {
  return AnimationsToken ? AnimationsToken->Token() : async::CancellationToken();
}

// The waits hold the row only weakly: the row owns the running animation.
async::Task<> RodCardListView::PlayShowAnimationAsync() {
  // The token, views and timings are copied before the first wait, so nothing after it reads the
  // row.
  const auto token = AnimationToken();
  const auto views = RecordOrder();
  const int32_t delay = _appearDelay;
  const int32_t duration = _appearDuration;
  // Hides the whole row first, then reveals it card by card: with a delay of 50, cards appear
  // after 50, 100, 150 and so on.
  for (const auto& view : views) view->SetHidden();
  for (const auto& view : views) {
    auto wait = AsyncSafe::Delay(delay, false, async::FramePhase::Update, token);
    co_await wait;
    if (token.IsCancellationRequested()) co_return;
    view->SetShown();
  }
  // Keeps the task running for the last card's appearance time, so the animation does not count as
  // finished too early.
  auto last = AsyncSafe::Delay(duration, false, async::FramePhase::Update, token);
  co_await last;
}

async::Task<> RodCardListView::PlayHideAnimationAsync() {
  const auto token = AnimationToken();
  auto views = RecordOrder();
  // Cards vanish from the last to the first, the reverse of their appearance.
  std::reverse(views.begin(), views.end());
  const int32_t delay = _appearDelay;
  for (const auto& view : views) {
    auto wait = AsyncSafe::Delay(delay, false, async::FramePhase::Update, token);
    co_await wait;
    if (token.IsCancellationRequested()) co_return;
    view->SetHidden();
  }
}

void RodCardListView::SetSelectedCard(int32_t localId) {
  auto card = GetCardByLocalId(localId);
  if (!card || card == _lastSelectedCard) return;
  SelectCardAsync(std::static_pointer_cast<RodCardListView>(engine::SharedOf(*this)), std::move(card)).Forget();
}

// Takes the row weakly and locks it again after the wait, because the row may be destroyed
// meanwhile.
async::Task<> RodCardListView::SelectCardAsync(std::weak_ptr<RodCardListView> weak, std::shared_ptr<CompactView> card) {
  if (auto self = weak.lock(); self && self->IsAnimating()) {
    // Releases the strong reference, which would otherwise keep the row alive for the whole wait.
    self = nullptr;
    auto idle = async::WaitUntil([weak] {
      const auto alive = weak.lock();
      return !alive || !alive->IsAnimating();
    });
    co_await idle;
  }
  const auto self = weak.lock();
  if (!self) co_return;
  // The old glide is killed, not completed, so the selector does not jump to the previous card
  // first.
  if (auto glide = std::exchange(self->_selectorGlide, nullptr)) glide->Kill();
  if (self->_lastSelectedCard) self->_lastSelectedCard->SetSelected(false);
  card->SetSelected(true);
  self->_lastSelectedCard = card;
  if (!self->_selector) co_return;
  auto glide = platform::ui::Tweens::Move(*self->_selector, card->transform().position(), self->_selectorMoveTime);
  // The callback holds its own tween weakly, since a strong handle would make the tween own
  // itself. It clears the field only if that still holds this glide, as a later selection may have
  // replaced it.
  glide->OnComplete([weak, handle = std::weak_ptr<platform::ui::Tween>(glide)] {
    const auto alive = weak.lock();
    if (alive && alive->_selectorGlide == handle.lock()) alive->_selectorGlide = nullptr;
  });
  self->_selectorGlide = std::move(glide);
}

RodCardListPresenter::RodCardListPresenter(std::shared_ptr<IRodsMenuData> data, std::shared_ptr<RodsMenuVData> vData,
                                           std::shared_ptr<RodsMenuVSystem> vSystem,
                                           std::shared_ptr<cards::RodCardsRedDotSystem> redDots)
    : _data(std::move(data)), _vData(std::move(vData)), _vSystem(std::move(vSystem)), _redDots(std::move(redDots)) {}

// Also releases the subscriptions when the popup never closed.
RodCardListPresenter::~RodCardListPresenter() { CloseHandler(); }

// Cancelling makes a rebuild still in flight skip its final selection.
void RodCardListPresenter::EndBinding() {
  if (auto binding = std::exchange(_binding, nullptr)) {
    binding->Cancel();
    binding->Dispose();
  }
  if (auto subscription = std::exchange(_idxChanged, nullptr)) subscription->Dispose();
}

void RodCardListPresenter::SetView(const std::shared_ptr<RodCardListView>& view) {
  EndBinding();
  _binding = std::make_shared<async::CancellationTokenSource>();
  // The rods and the requested position are taken as a pair: one rebuild
  // on binding, then one for each change of either.
  auto paired = std::make_shared<bool>(false);
  // Held weakly: the data's own observers hold this handler.
  auto rebuild = [weak = std::weak_ptr<IRodsMenuData>(_data), vData = _vData, view, token = _binding->Token(), paired](const auto&) {
    if (const auto data = weak.lock(); data && *paired) RebuildAsync(*data, vData, view, token).Forget();
  };
  Disposables.push_back(_data->Cards().Subscribe(rebuild));
  Disposables.push_back(_data->SelectedRodLocalId().Subscribe(rebuild));
  *paired = true;
  RebuildAsync(*_data, _vData, view, _binding->Token()).Forget();
  // Skips the value delivered on subscribing; the rebuild above selects the current index once the
  // cards exist.
  Disposables.push_back(_vData->SelectedItemIndex().Skip(1).Subscribe([view](int32_t index) { view->SetSelectedCard(index); }));
  Disposables.push_back(
      _vData->HiddenModeActive().Subscribe([view](bool hidden) { ui::ViewExtensions::ToggleShowHideSafe(*view, !hidden); }));
  // Holds a raw this, so EndBinding has to dispose it.
  _idxChanged = view->OnIdxChanged.Add([this](int32_t idx, const RodCardListView::DataPtr& data) { IdxChanged(idx, data); });
}

void RodCardListPresenter::ViewUnsubscribe(const std::shared_ptr<RodCardListView>&) { EndBinding(); }

async::Task<> RodCardListPresenter::RebuildAsync(const IRodsMenuData& data, std::shared_ptr<RodsMenuVData> vData,
                                                 std::shared_ptr<RodCardListView> view, async::CancellationToken bound) {
  // data is a plain reference, so it is read only before the first co_await, and the rods are
  // copied.
  const auto rods = data.Cards().Value();
  const int32_t last = static_cast<int32_t>(rods.size()) - 1;
  // A position past the end is clamped: with five rods, 7 becomes 4. A negative one becomes 0
  // below.
  const int32_t index = rods.empty() ? 0 : std::min(data.SelectedRodLocalId().Value(), last);
  auto build = view->SetCardsAsync(rods, std::max(0, index));
  co_await build;
  auto frame = async::NextFrame();
  co_await frame;
  if (bound.IsCancellationRequested()) co_return;
  // Reads the index now rather than at the start, so browsing during the build is respected.
  view->SetSelectedCard(vData->SelectedItemIndex().Value());
}

// Setting the index calls back into SetSelectedCard, which returns early if that card is already
// selected.
void RodCardListPresenter::IdxChanged(int32_t idx, const ps::RodCardPtr& data) {
  if (!data) return;
  _vSystem->SetRodIdAndData(idx, data);
  _redDots->SetRodShown(data->ItemId);
}

}  // namespace game::features::cards_menu

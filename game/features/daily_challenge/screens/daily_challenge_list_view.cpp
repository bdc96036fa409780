/*
 * Shows a leaderboard in a scrolling list and animates the player's change of place. An update
 * resizes the slots and rows, lays the rows out as they stood before the change, scrolls to the
 * player's old place and then flies the moved rows to their new slots while the list follows.
 * Slots and rows come from two pools, apart from the podium slots and the player's own row, which
 * belong to the list. The pools arrive through Construct, which has to run before the first
 * update. Updates may overlap: each one takes a number, and an older one stops after its next
 * wait.
 */
#include "game/features/daily_challenge/screens/daily_challenge_list_view.h"

#include <algorithm>
#include <string>

#include "game/features/daily_challenge/screens/daily_challenge_list_items.h"
#include "libs/game_utils/scene_components.h"
#include "platform/async/frame_awaitables.h"
#include "platform/di/di_container.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"
#include "platform/ui/layout.h"
#include "platform/ui/tween.h"
#include "platform/ui/widgets.h"

namespace game::features::daily_challenge {

namespace engine = platform::engine;
namespace pui = platform::ui;
using Quellbay::Utils::ScrollViewExtensions;

namespace {
constexpr int kScrollDelayMs = 1;
}

// Pools, rows in use, the subscription and the update counter are not copied, so a clone has to go
// through Construct before it can be used.
DailyChallengeListView::DailyChallengeListView(const DailyChallengeListView& other)
    : Component(other),
      _scrollView(other._scrollView),
      _userItem(other._userItem),
      _presetPlaces(other._presetPlaces),
      _autoScrollTime(other._autoScrollTime),
      _autoScrollEase(other._autoScrollEase),
      _dalayBeforePlayerMove(other._dalayBeforePlayerMove) {}

// Covers a view that goes away without OnDestroy; after OnDestroy the pointer is null and nothing
// is disposed twice.
DailyChallengeListView::~DailyChallengeListView() {
  if (_userItemMovementEnded) _userItemMovementEnded->Dispose();
}

void DailyChallengeListView::OnCloned(const engine::CloneMap& map) {
  map.Remap(_scrollView);
  map.Remap(_userItem);
  for (auto& place : _presetPlaces) map.Remap(place);
}

void DailyChallengeListView::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  engine::InjectMethod(*this, &DailyChallengeListView::Construct, container, arguments);
}

void DailyChallengeListView::Construct(std::shared_ptr<DailyChallengeListViewPlayerItemPool> rowPool,
                                       std::shared_ptr<DailyChallengeListViewPlaceItemPool> slotPool) {
  _rowPool = std::move(rowPool);
  _slotPool = std::move(slotPool);
  // The podium slots take the first indexes, so places 1 to 3 are the list's own and pooled slots
  // follow from the fourth.
  _leaderboardPlaceItems.assign(_presetPlaces.begin(), _presetPlaces.end());
  // A second Construct would otherwise leave two handlers on the row, and each arrival would be
  // handled twice.
  if (_userItemMovementEnded) _userItemMovementEnded->Dispose();
  if (_userItem) {
    // The list holds the row and the row holds this handler, so a strong pointer would keep both
    // alive.
    std::weak_ptr<DailyChallengeListView> weak = engine::SharedOf(*this);
    _userItemMovementEnded = _userItem->OnMovementEnded.Add([weak] {
      if (auto self = weak.lock()) self->OnUserItemMovementEnded();
    });
  }
}

void DailyChallengeListView::OnDestroy() {
  if (_userItemMovementEnded) _userItemMovementEnded->Dispose();
  _userItemMovementEnded = nullptr;
}

platform::async::Task<> DailyChallengeListView::UpdateLeaderboard(DailyChallengeLeaderboardItem player,
                                                                  std::vector<DailyChallengeLeaderboardItem> items,
                                                                  std::vector<DailyChallengeRewardItem> rewards,
                                                                  int32_t previousPlayerPlace, bool scrollToPos) {
  return Run(engine::SharedOf(*this), std::move(player), std::move(items), std::move(rewards), previousPlayerPlace,
             scrollToPos);
}

// Takes the view as a shared pointer and the data by value, so all of them live in the coroutine
// across its waits. The view may still be destroyed in the engine's sense meanwhile, which is why
// superseded also asks IsDestroyed.
platform::async::Task<> DailyChallengeListView::Run(std::shared_ptr<DailyChallengeListView> self,
                                                    DailyChallengeLeaderboardItem player,
                                                    std::vector<DailyChallengeLeaderboardItem> items,
                                                    std::vector<DailyChallengeRewardItem> rewards,
                                                    int32_t previousPlayerPlace, bool scrollToPos) {
  // Rows still flying from the last update land first, so that the counts
  // and slots below start from rows that sit where that update put them.
  self->FinishRunningMovement();
  // A newer update raises the counter, so an older one sees a different number when it resumes and
  // leaves the rows alone. The check has to follow each wait that has work after it.
  const uint64_t number = ++self->_updateNumber;
  auto superseded = [&self, number] { return number != self->_updateNumber || self->IsDestroyed(); };

  const size_t count = items.size();
  self->ResizePlaces(count);
  for (size_t i = 0; i < self->_leaderboardPlaceItems.size(); ++i) {
    if (i < rewards.size())
      self->_leaderboardPlaceItems[i]->SetReward(rewards[i].Reward);
    else
      self->_leaderboardPlaceItems[i]->ResetReward();
  }
  // The player has a row of their own, so ten participants need nine pooled rows. The test for
  // zero keeps the unsigned subtraction from wrapping to a huge count.
  self->ResizePlayerItems(count > 0 ? count - 1 : 0);
  self->ArrangePlaces();

  // A negative previous place means there is none: the row starts at its present place and nothing
  // flies.
  int32_t startPlace = previousPlayerPlace >= 0 ? previousPlayerPlace : player.Place;
  // A place past the last participant has no slot: the row starts from the last one.
  startPlace = std::min(startPlace, static_cast<int32_t>(count));
  // Compared after the limit above: a previous place of 12 among 8 participants becomes 8, so a
  // player now at 8 does not move.
  const bool moveNeeded = previousPlayerPlace >= 0 && startPlace != player.Place;
  const bool isUp = player.Place < startPlace;
  self->_currentPlayerPlace = player.Place;

  auto attach = [&self](DailyChallengeListViewPlayerItem& row, int32_t place) {
    auto* slot = self->Slot(place);
    if (slot && slot->ContainerForPlayerItem()) row.SetParent(*slot->ContainerForPlayerItem());
  };
  // Rows that start one slot away from their new place. If the player rises from 5 to 2, the rows
  // now at 3, 4 and 5 start at 2, 3 and 4, leaving slot 5 to the player. In a fall from 2 to 5,
  // the rows now at 2, 3 and 4 start at 3, 4 and 5.
  std::vector<Shifted> shifted;
  size_t next = 0;
  for (const auto& entry : items) {
    // The entry at the player's place is shown by the player's row and filled from `player`, not
    // from the entry.
    if (entry.Place == player.Place) {
      if (!self->_userItem) continue;
      // Not awaited, so a slow rod picture holds up neither the layout nor the move.
      self->_userItem->UpdateData(player, true).Forget();
      attach(*self->_userItem, startPlace);
      continue;
    }
    // There is one row fewer than entries; if no entry has the player's place, the last entry is
    // passed over instead of reading beyond the rows.
    if (next >= self->_leaderboardPlayerItems.size()) continue;
    const auto& row = self->_leaderboardPlayerItems[next++];
    row->UpdateData(entry, false).Forget();
    int32_t at = entry.Place;
    if (moveNeeded && isUp && entry.Place >= player.Place && entry.Place <= startPlace)
      at = entry.Place - 1;
    else if (moveNeeded && !isUp && entry.Place >= startPlace && entry.Place <= player.Place)
      at = entry.Place + 1;
    if (at != entry.Place) shifted.push_back({row, entry.Place});
    attach(*row, at);
  }

  co_await platform::async::NextFrame();
  if (superseded()) co_return;

  if (scrollToPos) {
    // A time of 0 jumps to the starting slot, so that the flight begins in view.
    if (auto* slot = self->Slot(startPlace)) co_await self->ScrollTo(*slot, 0);
    if (superseded()) co_return;
  }

  // Without a flight no arrival will come to update the shine, so it is done here.
  if (!moveNeeded) {
    self->UpdatePodiumEffects();
    co_return;
  }

  co_await platform::async::Delay(self->_dalayBeforePlayerMove);
  if (superseded()) co_return;

  auto* target = self->Slot(player.Place);
  if (!target || !target->ContainerForPlayerItem() || !self->_userItem) co_return;
  self->_userItem->MoveTo(*target->ContainerForPlayerItem(), isUp);
  // MoveTo changes the parent but not the order among siblings, so the row is put first here, as
  // SetParent does for a row at rest.
  self->_userItem->BaseRect().SetAsFirstSibling();
  // Lasts until the arrival calls RiseAnimation, or until the next update ends the flight early.
  target->EnableSortingOverride(true);
  self->_isUserItemMoving = true;
  self->OnUserItemMovementStarted();

  for (const auto& [row, place] : shifted) {
    auto* slot = self->Slot(place);
    if (!slot || !slot->ContainerForPlayerItem()) continue;
    row->MoveTo(*slot->ContainerForPlayerItem(), isUp);
    row->BaseRect().SetAsFirstSibling();
  }

  // The task ends with the scroll, not with the flight; the row's arrival is handled separately in
  // OnUserItemMovementEnded.
  co_await self->ScrollTo(*target, self->_autoScrollTime);
}

// Must run before the update changes the current place or the slots, since it looks up the slot
// the last flight was heading for.
void DailyChallengeListView::FinishRunningMovement() {
  if (_userItem && _userItem->IsMoving()) _userItem->CompleteMovement();
  for (const auto& row : _leaderboardPlayerItems)
    if (row->IsMoving()) row->CompleteMovement();
  // A silenced arrival does not reach OnUserItemMovementEnded, so the slot's raise and the moving
  // flag are cleared here.
  if (_isUserItemMoving) {
    if (auto* slot = Slot(_currentPlayerPlace)) slot->EnableSortingOverride(false);
    _isUserItemMoving = false;
  }
  if (_scrollView && _scrollView->content) pui::Tweens::Kill(*_scrollView->content, true);
}

// Podium slots are hidden, never returned: with two participants the third is switched off but
// stays in the list. Shrinking therefore stops at the podium's size, and slots are given back from
// the end.
void DailyChallengeListView::ResizePlaces(size_t count) {
  if (!_slotPool || !_rowPool) throw platform::InvalidOperationException("The leaderboard list has no pools to draw from");
  for (size_t i = 0; i < _presetPlaces.size(); ++i)
    if (_presetPlaces[i]) _presetPlaces[i]->gameObject().SetActive(i < count);
  while (_leaderboardPlaceItems.size() > std::max(count, _presetPlaces.size())) {
    auto slot = std::move(_leaderboardPlaceItems.back());
    _leaderboardPlaceItems.pop_back();
    slot->gameObject().SetActive(false);
    _slotPool->Despawn(slot);
  }
  auto* content = _scrollView ? _scrollView->content.get() : nullptr;
  while (_leaderboardPlaceItems.size() < count) {
    auto slot = _slotPool->Spawn();
    auto& rect = slot->transform();
    if (content) rect.SetParent(content, false);
    rect.SetAsLastSibling();
    rect.SetLocalScale({1, 1, 1});
    slot->gameObject().SetActive(true);
    _leaderboardPlaceItems.push_back(slot);
    // Numbered after being added, so the size is already the new slot's place: the first pooled
    // slot after three podium slots gets "4".
    slot->SetPlace(std::to_string(_leaderboardPlaceItems.size()));
  }
}

// Uses the row pool unchecked; ResizePlaces, which runs earlier in the update, throws when a pool
// is missing. New rows have no slot until the update attaches them.
void DailyChallengeListView::ResizePlayerItems(size_t count) {
  while (_leaderboardPlayerItems.size() > count) {
    auto row = std::move(_leaderboardPlayerItems.back());
    _leaderboardPlayerItems.pop_back();
    row->gameObject().SetActive(false);
    _rowPool->Despawn(row);
  }
  while (_leaderboardPlayerItems.size() < count) {
    auto row = _rowPool->Spawn();
    row->gameObject().SetActive(true);
    _leaderboardPlayerItems.push_back(std::move(row));
  }
}

void DailyChallengeListView::ArrangePlaces() {
  // Nothing lays out a vertical group headless; the slots are stacked here
  // from the top of the content as the group would, so that scrolling to a
  // slot and the visibility check see real positions.
  auto* content = _scrollView ? _scrollView->content.get() : nullptr;
  if (!content) return;
  const auto group = content->GetComponent<pui::VerticalLayoutGroup>();
  if (!group) return;
  float top = 0;
  bool first = true;
  for (const auto& slot : _leaderboardPlaceItems) {
    auto* rect = dynamic_cast<engine::RectTransform*>(&slot->transform());
    // Slots that are hidden or sit elsewhere take no room and no spacing.
    if (!rect || rect->parent() != content || !slot->gameObject().activeSelf()) continue;
    if (!first) top += group->spacing;
    first = false;
    const float height = rect->rect().height;
    rect->SetAnchorMin({0.5f, 1});
    rect->SetAnchorMax({0.5f, 1});
    // The slot hangs from the content's top, and the last term allows for its pivot. With heights
    // of 120, a spacing of 10 and centred pivots, three slots land at -60, -190 and -320, and the
    // content becomes 380 high.
    rect->SetAnchoredPosition({0, -top - height * (1 - rect->pivot().y)});
    top += height;
  }
  content->SetSizeDelta({content->sizeDelta().x, top});
}

// Places count from 1; zero, negative or too large ones give null. A podium slot hidden for lack
// of participants is still returned. The pointer does not own the slot.
DailyChallengeListViewPlaceItem* DailyChallengeListView::Slot(int32_t place) const {
  if (place < 1 || static_cast<size_t>(place) > _leaderboardPlaceItems.size()) return nullptr;
  return _leaderboardPlaceItems[static_cast<size_t>(place - 1)].get();
}

platform::async::Task<> DailyChallengeListView::ScrollTo(DailyChallengeListViewPlaceItem& slot, float time) {
  // With nothing to scroll the task is already finished, so callers can await it without checks.
  if (!_scrollView || !_scrollView->content || !slot.ContainerForPlayerItem()) return platform::async::Task<>::CompletedTask();
  // The newest scroll takes over from one still running.
  pui::Tweens::Kill(*_scrollView->content);
  return ScrollViewExtensions::SnapToY(_scrollView, slot.ContainerForPlayerItem()->position(), kScrollDelayMs, time,
                                       _autoScrollEase);
}

// The current place still names the flight's target, because a new update ends a running flight
// before it changes that place.
void DailyChallengeListView::OnUserItemMovementEnded() {
  if (auto* slot = Slot(_currentPlayerPlace)) slot->RiseAnimation();
  _isUserItemMoving = false;
  UpdatePodiumEffects();
}

// At most one slot shines: place 2 lights index 1, while place 7 switches them all off.
void DailyChallengeListView::UpdatePodiumEffects() {
  for (size_t i = 0; i < _presetPlaces.size(); ++i)
    if (_presetPlaces[i]) _presetPlaces[i]->ToggleEffect(static_cast<int32_t>(i) + 1 == _currentPlayerPlace);
}

void DailyChallengeListView::LateUpdate() {
  // The scroll view reports no moves headless: a change of the content's
  // position between frames is the scroll position changing.
  if (!_scrollView || !_scrollView->content) return;
  const auto position = _scrollView->content->anchoredPosition();
  // The first position seen is only the starting point for comparison and does not count as a
  // scroll.
  if (!_lastScrollPosition) {
    _lastScrollPosition = position;
    return;
  }
  if (position == *_lastScrollPosition) return;
  _lastScrollPosition = position;
  // While the player's row is flying its own position changes too, so its visibility is not judged
  // then.
  if (!_isUserItemMoving) CheckUserItemVisibility();
}

void DailyChallengeListView::CheckUserItemVisibility() {
  if (!_userItem) return;
  // Without a viewport the scroll view's own rectangle stands in. The scroll view itself is not
  // checked here because LateUpdate has done so.
  auto* viewport = _scrollView->viewport ? _scrollView->viewport.get()
                                         : dynamic_cast<engine::RectTransform*>(&_scrollView->transform());
  if (!viewport) return;
  // Only the row's origin is tested, so a partly cut off row counts as visible as long as that
  // point lies inside the viewport.
  const auto local = viewport->InverseTransformPoint(_userItem->BaseRect().position());
  const bool visible = viewport->rect().Contains({local.x, local.y});
  if (visible == _isUserItemCurrentlyVisible) return;
  _isUserItemCurrentlyVisible = visible;
  OnUserItemVisibilityChanged(visible);
}

// Ten participants fit without either pool growing: the player's row leaves 9 rows to the pool,
// and the three podium slots leave 7 slots. Copies are made through the container under `parent`
// and start inactive; the list activates them when it takes them. The factories hold shared
// pointers, so the prototypes and the parent live as long as they do.
void BindDailyChallengeListPools(platform::di::DiContainer& container,
                                 std::shared_ptr<platform::engine::GameObject> playerItemPrototype,
                                 std::shared_ptr<platform::engine::GameObject> placeItemPrototype,
                                 std::shared_ptr<platform::engine::Transform> parent) {
  container.BindMemoryPool<DailyChallengeListViewPlayerItemPool>()
      .WithInitialSize(9)
      .ExpandByOneAtATime()
      .FromMethod([playerItemPrototype, parent](platform::di::DiContainer& c) {
        auto row = engine::InstantiatePrefabForComponent<DailyChallengeListViewPlayerItem>(c, *playerItemPrototype,
                                                                                          parent.get());
        row->gameObject().SetActive(false);
        return row;
      });
  container.BindMemoryPool<DailyChallengeListViewPlaceItemPool>()
      .WithInitialSize(7)
      .ExpandByOneAtATime()
      .FromMethod([placeItemPrototype, parent](platform::di::DiContainer& c) {
        auto slot = engine::InstantiatePrefabForComponent<DailyChallengeListViewPlaceItem>(c, *placeItemPrototype,
                                                                                          parent.get());
        slot->gameObject().SetActive(false);
        return slot;
      });
}

}  // namespace game::features::daily_challenge

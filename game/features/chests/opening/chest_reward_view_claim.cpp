// The chest opening screen after its last pack: the cards laid out in a
// scroll, then the claim that groups them by kind, turns a won rod the
// player owns into its parts and flies everything into the reward panels.
#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "game/features/chests/opening/chest_reward_panels_view.h"
#include "game/features/chests/opening/chest_reward_view.h"
#include "game/features/chests/opening/turn_rod_into_parts_view.h"
#include "game/services/analytics/development_log.h"
#include "game/services/app_services/vibration_system.h"
#include "game/ui/flying_items/flying_item_controllers.h"
#include "game/ui/flying_items/flying_item_interfaces.h"
#include "game/ui/flying_items/flying_item_movers.h"
#include "game/ui/toolkit/rect_transform_struct.h"
#include "libs/foundation/log.h"
#include "libs/game_utils/easing.h"
#include "platform/async/frame_awaitables.h"
#include "platform/async/when_all.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"
#include "platform/system/format.h"
#include "platform/ui/animator.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets.h"

namespace game::features::chests {

namespace {

namespace engine = platform::engine;
namespace async = platform::async;
using Orvendal::Logger::Log;
using player_state::SimpleCardType;
using Quellbay::Utils::EasingFunctions;
using Quellbay::Utils::EasingFunctionsUtils;

// Averaging two opposite corners gives the middle of the rectangle whatever its pivot, whereas
// position() would give the pivot point.
engine::Vector3 WorldCentre(const engine::RectTransform& rect) {
  engine::Vector3 corners[4];
  rect.GetWorldCorners(corners);
  return (corners[0] + corners[2]) * 0.5f;
}

// The cast drops the fraction instead of rounding: 0.2509 s becomes 250 ms.
int64_t WholeMilliseconds(float seconds) { return static_cast<int64_t>(seconds * 1000); }

// Orders views from the lowest rarity value up. A view without card data counts as 0, so rarities
// 3, none, 1 become none, 1, 3. The sort is stable, so equal rarities keep their pool order, and
// the resulting place is the index GroupRewards uses to spread the cards.
template <class TView>
void SortByRarity(std::vector<std::shared_ptr<TView>>& views) {
  std::stable_sort(views.begin(), views.end(), [](const auto& a, const auto& b) {
    const auto rarity = [](const auto& view) {
      return view->BaseCardData() ? static_cast<int32_t>(view->BaseCardData()->RarityEnum) : 0;
    };
    return rarity(a) < rarity(b);
  });
}

}  // namespace

// ---- group targets ----

void ChestRewardView::RebuildGroupTargetPositions() {
  // One flag per kind of reward. A lure is recognised by its data type, and other base card data
  // counts as a rod. Simple cards are then sorted by CardType, with both currencies sharing one
  // flag.
  bool lure = false, rod = false, currency = false, rodPart = false, booster = false;
  if (_data) {
    for (const auto& card : _data->Cards) {
      if (std::dynamic_pointer_cast<const player_state::LureCardData>(card->BaseCardData)) lure = true;
      else if (card->BaseCardData) rod = true;
      if (!card->SimpleCardData) continue;
      switch (card->SimpleCardData->CardType) {
        case SimpleCardType::HardCurrency:
        case SimpleCardType::SoftCurrency:
          currency = true;
          break;
        case SimpleCardType::RodPart:
          rodPart = true;
          break;
        case SimpleCardType::Booster:
          booster = true;
          break;
        case SimpleCardType::Unknown:
          break;
      }
    }
    // The ceremony takes the converted rod's card out of the pools, so the rod target is switched
    // off here even though the loop found a rod.
    if (_data->RodToParts) rod = false;
  }
  // The order here is the order of _groupFlyTargets. GetGroupTargetPosition indexes the same list,
  // so LureTarget, RodTarget and the other ids must follow it too.
  const bool active[] = {lure, rod, currency, rodPart, booster};
  for (size_t i = 0; i < _groupFlyTargets.size() && i < std::size(active); ++i)
    if (_groupFlyTargets[i]) _groupFlyTargets[i]->gameObject().SetActive(active[i]);
  // Switching targets on or off changes how their parent lays them out. The rebuild is forced at
  // once so that positions read afterwards by GetGroupTargetPosition belong to the new layout.
  if (!_groupFlyTargets.empty() && _groupFlyTargets.front())
    if (auto* parent = dynamic_cast<engine::RectTransform*>(_groupFlyTargets.front()->parent()))
      platform::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*parent);
}

// Returns the target's current world position. A negative id, an id past the end and an empty
// entry all throw, so callers never get a made-up position.
engine::Vector3 ChestRewardView::GetGroupTargetPosition(int32_t id) const {
  if (id < 0 || static_cast<size_t>(id) >= _groupFlyTargets.size() || !_groupFlyTargets[static_cast<size_t>(id)])
    throw platform::InvalidOperationException(GroupTargetError + std::to_string(id));
  return _groupFlyTargets[static_cast<size_t>(id)]->position();
}

// Fans the cards of one group out from their target by a fixed step. With an offset of (10, -5),
// index 0 lands on the target and index 3 lands 30 to the right and 15 below. Without settings the
// step is zero and the whole group stacks on the target.
engine::Vector3 ChestRewardView::GetOffsetGroupTargetPosition(int32_t id, int32_t index) const {
  const auto offset = _chestFlowSettings ? _chestFlowSettings->FlyToGrid().Offset : engine::Vector2{};
  const auto k = static_cast<float>(index);
  return GetGroupTargetPosition(id) + engine::Vector3{offset.x * k, offset.y * k, 0};
}

// ---- the scroll ----

void ChestRewardView::PlaceCardsToScroll() {
  const auto& slots = _cardsInDeckContainers;
  // Slot 4 is taken as the slot one line below slot 0, so the difference in height is the row
  // pitch. With fewer than five slots there is no second line to measure and the pitch is 0.
  const float h = slots.size() > 4 ? slots[0].CardHolder->position().y - slots[4].CardHolder->position().y : 0;
  std::vector<std::shared_ptr<engine::GameObject>> cards;
  for (const auto& object : _cardsObjectPool) {
    // Cards made for the rod's parts share the object pool, but they get no place in the scroll.
    // They are matched by game object, because the pool stores objects and the parts are stored as
    // controllers.
    const bool partOfRod = std::any_of(_rodToPartsInstances.begin(), _rodToPartsInstances.end(), [&](const auto& part) {
      const auto* component = dynamic_cast<const engine::Component*>(part.get());
      return component && &component->gameObject() == object.get();
    });
    if (!partOfRod) cards.push_back(object);
  }
  const auto n = static_cast<int32_t>(cards.size());
  const auto rows = ChestRewardCardPlacingAlgo::Algo2(n);
  if (!_cardsScrollContainer) return;
  // The division is between integers, so a started row adds no height: if CardsPerRow is 4, ten
  // cards give 2 * h.
  _cardsScrollContainer->SetSizeDelta({0, h * static_cast<float>(std::max(0, n / CardsPerRow))});
  _cardsScrollContainer->SetAnchoredPosition({0, 0});
  _cardsScrollContainer->gameObject().SetActive(true);
  // The container has already been resized and shown by now, so an empty result still leaves a
  // reset scroll. The check on slots also protects the modulo operations below from dividing by
  // zero.
  if (n < 1 || slots.empty()) return;

  for (int32_t i = 0; i < n; ++i) {
    const int32_t row = rows[static_cast<size_t>(i)];
    auto holderObject = engine::GameObject::Create(platform::FormatText(HolderNameFormat, i, row == 0 ? "visible" : "unvisible"));
    auto holder = holderObject->AddComponent<engine::RectTransform>();
    holder->SetParent(_cardsScrollContainer.get(), false);
    // This slot only lends its scale, pivot and size to the holder, and the slots repeat when
    // there are more cards than slots. The position comes from areaSlot below.
    const auto& slot = slots[static_cast<size_t>(i) % slots.size()];
    const auto& slotTransform = slot.CardVFX->transform();
    ui::RectTransformStruct placement{};
    placement.Scale = slotTransform.lossyScale();
    placement.AnchorMin = {0.5f, 0};
    placement.AnchorMax = {0.5f, 0};
    // If the slot's transform is not a rectangle, pivot and size keep the defaults of the struct.
    if (const auto* rect = dynamic_cast<const engine::RectTransform*>(&slotTransform)) {
      placement.Pivot = rect->pivot();
      placement.SizeDelta = rect->sizeDelta();
    }
    ui::RectTransformStructExtension::ApplyRectTransform(*holder, placement);
    // Cards of row 0 use their own slot among the first eight. The others use the slot of their
    // column and are then shifted by whole rows. If CardsPerRow is 4 and h is 200, card 9 in row 2
    // takes slot 1 and moves up 400, while a row of -2 would move it down 400. The last modulo
    // keeps the index valid when there are fewer slots.
    const auto& areaSlot = slots[static_cast<size_t>(row == 0 ? i % 8 : i % CardsPerRow) % slots.size()];
    const auto* area = dynamic_cast<const engine::RectTransform*>(areaSlot.CardVFX->transform().parent());
    auto at = area ? WorldCentre(*area) : areaSlot.CardVFX->transform().position();
    at.y += h * static_cast<float>(row);
    // The world position is written after anchors, pivot and size, since it has to hold for the
    // final rectangle.
    holder->SetPosition(at);

    const auto& card = cards[static_cast<size_t>(i)];
    card->transform().SetParent(holder.get(), row == 0);
    card->SetActive(true);
    // The card is centred on its holder and its scale reset after the parenting, so both rows of
    // the flag above end with the same anchored position and scale.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&card->transform())) rect->SetAnchoredPosition({0, 0});
    card->transform().SetLocalScale({1, 1, 1});
    _scrollListContainers.push_back(holder);
    // Only a lure view whose object is this card shows its amount. GroupRewards turns the amount
    // off again before the cards are stacked.
    for (const auto& lure : _lureCardsPool)
      if (&lure->gameObject() == card.get()) lure->ToggleAmount(true);
  }
}

// ---- the claim ----

void ChestRewardView::ClaimRewards() { ClaimRewardsAsync().Forget(); }

// Runs the claim as a chain of awaited steps. The session token is read before the first wait and
// checked after each one, so if the screen has moved to another session in the meantime, the
// remaining steps, including OnRewardsClaimed and Hide, are skipped.
async::Task<> ChestRewardView::ClaimRewardsAsync() {
  const auto session = _sessionToken;
  if (_vibrations) _vibrations->Haptic(services::app_services::HapticType::Medium);
  // Disabled before the first wait, so that further taps on the button do not start a second claim
  // while this one is running.
  SetClaimButtonInteractable(false);
  // _currentShowedCardsNum must not exceed the number of deck containers, because the loop indexes
  // them directly.
  for (int32_t i = 0; i < _currentShowedCardsNum; ++i) {
    if (const auto& vfx = _cardsInDeckContainers[static_cast<size_t>(i)].CardVFX) {
      vfx->SetTrigger(FlippedTrigger);
      vfx->SetTrigger(CounterHideTrigger);
    }
  }
  if (_chestMoveAnimator) _chestMoveAnimator->SetTrigger(HideTrigger);
  OnShowSceneRequested();

  const float gridDelay = _chestFlowSettings ? _chestFlowSettings->FlyToGridDelay() : 0;
  auto toGrid = async::Delay(WholeMilliseconds(gridDelay), false, async::FramePhase::Update, GlobalToken());
  co_await toGrid;
  if (!IsValid(session)) co_return;
  // The animators are switched off only after the grid delay, which leaves the flip and counter
  // triggers set above that long to play.
  for (int32_t i = 0; i < _currentShowedCardsNum; ++i)
    if (const auto& vfx = _cardsInDeckContainers[static_cast<size_t>(i)].CardVFX) vfx->SetEnabled(false);
  if (_flightItemsHighlight) _flightItemsHighlight->Show();
  // Cards are moved under this object during the ceremony and the grouping, and they can only be
  // seen there while it is active.
  if (_cardsPollObjectTransform) _cardsPollObjectTransform->gameObject().SetActive(true);

  // The ceremony must finish before the grouping: it removes the converted rod from the pools that
  // GroupRewards walks and brings the part cards back to the holding object.
  auto ceremony = PlayRodToPartsAnimationIfNeededAsync();
  co_await ceremony;
  if (!IsValid(session)) co_return;
  auto grouping = GroupRewards();
  co_await grouping;
  if (!IsValid(session)) co_return;
  if (_chestRewardPanelsView && _chestAnimator) _chestRewardPanelsView->HideBackground(*_chestAnimator);
  // GroupRewards does not wait for the flights to land, only for the frame after their start. This
  // pause is what gives them time before the panels take the cards over.
  auto pause = async::Delay(AfterGroupingDelayMs, false, async::FramePhase::Update, GlobalToken());
  co_await pause;
  if (!IsValid(session)) co_return;
  if (_chestRewardPanelsView) {
    // Both targets must exist even when no booster or currency was won, because
    // GetGroupTargetPosition throws for a missing one.
    auto flight = _chestRewardPanelsView->FlyToPanels(_lureCardsPool, _rodCardsPool, _simpleCardsPool, GetGroupTargetPosition(BoosterTarget),
                                                      GetGroupTargetPosition(CurrencyTarget));
    co_await flight;
    if (!IsValid(session)) co_return;
  }
  if (_flightItemsHighlight) _flightItemsHighlight->Deactivate();
  OnRewardsClaimed();
  Hide(false);
  if (_dtdLogger) services::analytics::DTDLogger::Log(ClaimLogLine);
}

// Does nothing unless the rewards hold a rod to convert. Otherwise it plays the overlay, retires
// the rod's card and parks the part cards where GroupRewards can pick them up.
async::Task<> ChestRewardView::PlayRodToPartsAnimationIfNeededAsync() {
  if (!_data || !_data->RodToParts) co_return;
  const auto session = _sessionToken;
  const auto rodId = _data->RodToParts->RodId.ItemId;
  const auto found = std::find_if(_rodCardsPool.begin(), _rodCardsPool.end(),
                                  [&](const auto& view) { return view->BaseCardData() && view->BaseCardData()->ItemId == rodId; });
  if (found == _rodCardsPool.end()) {
    Log::Warn("The rod {0} that turns into parts has no card: its ceremony is skipped", static_cast<int32_t>(rodId));
    co_return;
  }
  // The pointer is copied before the erase, which invalidates the iterator. The copy also keeps
  // the view alive through the waits until it is despawned.
  const auto rodView = *found;
  // Once out of this pool the rod is neither flown to the rod target nor passed to FlyToPanels.
  _rodCardsPool.erase(found);
  if (auto* holder = rodView->transform().parent()) holder->SetAsFirstSibling();
  if (_turnRodIntoPartsView) {
    auto ceremony = _turnRodIntoPartsView->PlayCeremonyAsync(rodView, _rodToPartsInstances);
    co_await ceremony;
  }
  if (!IsValid(session)) co_return;
  // Back in the pool it must stay parked: the grouping wakes every card object.
  std::erase_if(_cardsObjectPool, [&](const auto& object) { return object.get() == &rodView->gameObject(); });
  // An exception from Despawn is dropped here, so the claim goes on to the part cards.
  try {
    if (_rodCardsFactory) _rodCardsFactory->Despawn(rodView);
  } catch (const std::exception&) {
  }
  auto* holding = _cardsPollObjectTransform.get();
  // Walking backwards attaches the first card last. The part cards also have to leave the overlay,
  // which they were parented to for the ceremony.
  for (auto card = _simpleCardsPool.rbegin(); card != _simpleCardsPool.rend(); ++card)
    if ((*card)->Data.CardType == SimpleCardType::RodPart) (*card)->transform().SetParent(holding, true);
  for (auto part = _rodToPartsInstances.rbegin(); part != _rodToPartsInstances.rend(); ++part)
    if (const auto rect = (*part)->RectTransform()) rect->SetParent(holding, true);
  // The duration of the rod's glide is used a second time, as a pause before the grouping starts.
  const float settle = _chestFlowSettings ? _chestFlowSettings->RodCardMovingToCenterDuration() : 0;
  auto wait = async::Delay(WholeMilliseconds(settle), false, async::FramePhase::Update, GlobalToken());
  co_await wait;
}

async::Task<> ChestRewardView::GroupRewards() {
  // Sorting comes first because the loops below turn each card's place in the pool into its
  // offset. Simple cards are not sorted and keep their pool order.
  SortByRarity(_lureCardsPool);
  SortByRarity(_rodCardsPool);
  for (const auto& object : _cardsObjectPool)
    if (object) object->SetActive(true);
  // The moves are collected and awaited together, so the groups fly at the same time instead of
  // one after another.
  std::vector<async::Task<>> moves;
  for (size_t k = 0; k < _lureCardsPool.size(); ++k) {
    const auto& view = _lureCardsPool[k];
    view->SetData(view->BaseCardData());
    moves.push_back(MoveCard(*view->RectTransform(), LureTarget, static_cast<int32_t>(k)));
    view->ToggleAmount(false);
  }
  for (size_t k = 0; k < _rodCardsPool.size(); ++k) {
    const auto& view = _rodCardsPool[k];
    view->SetData(view->BaseCardData());
    moves.push_back(MoveCard(*view->RectTransform(), RodTarget, static_cast<int32_t>(k)));
  }
  if (_cardsPollObjectTransform) {
    auto& holding = *_cardsPollObjectTransform;
    // Resets the size delta of the holding object's direct children, among them the part cards the
    // ceremony left there.
    for (int i = 0; i < holding.childCount(); ++i)
      if (auto* rect = dynamic_cast<engine::RectTransform*>(&holding.GetChild(i))) rect->SetSizeDelta({0, 0});
  }
  // Each target counts its own cards, and both currencies share a counter. Hard currency, booster,
  // soft currency in that order get currency index 0, booster index 0 and currency index 1.
  int32_t boosters = 0, currencies = 0, rodParts = 0;
  for (const auto& card : _simpleCardsPool) {
    switch (card->Data.CardType) {
      case SimpleCardType::Booster:
        moves.push_back(MoveCard(*card->RectTransform(), BoosterTarget, boosters++));
        break;
      case SimpleCardType::HardCurrency:
      case SimpleCardType::SoftCurrency:
        moves.push_back(MoveCard(*card->RectTransform(), CurrencyTarget, currencies++));
        break;
      case SimpleCardType::RodPart:
        moves.push_back(MoveCard(*card->RectTransform(), RodPartTarget, rodParts++));
        break;
      // A card of unknown kind has no target, so it gets no flight.
      case SimpleCardType::Unknown:
        break;
    }
  }
  auto all = async::WhenAll(std::move(moves));
  co_await all;
}

// The rectangle is held by reference across the wait, so its owner must keep it alive until the
// task ends.
async::Task<> ChestRewardView::MoveCard(engine::RectTransform& rect, int32_t targetId, int32_t index) {
  const auto end = GetOffsetGroupTargetPosition(targetId, index);
  auto flight = Mover(rect, end);
  if (_cardsPollObjectTransform && rect.parent() != _cardsPollObjectTransform.get()) rect.SetParent(_cardsPollObjectTransform.get(), true);
  // Each card goes ahead of those already moved, so a group's sibling order runs opposite to its
  // index order.
  rect.SetAsFirstSibling();
  co_await flight;
}

// Starts the flight and completes on the next frame, not on landing. Without a runner the card
// stays where it is and only the frame is awaited.
async::Task<> ChestRewardView::Mover(engine::RectTransform& rect, engine::Vector3 endPosition) {
  const auto grid = _chestFlowSettings ? _chestFlowSettings->FlyToGrid() : player_state::DiagonalSpreadSettings{};
  if (_flyingItemRunner) {
    auto controller = std::make_shared<ui::StaticFlyingItemController>(&rect);
    const float scale = grid.FlySettings.EndScale;
    ui::FlyingItemProcessParams params;
    params.Duration = grid.FlySettings.Duration;
    params.ItemController = controller;
    params.ItemMover = std::make_shared<ui::LinearFlyingItemMover>(controller, endPosition, engine::Vector3{scale, scale, scale},
                                                                   EasingFunctionsUtils::GetEasingMethod(EasingFunctions::Linear),
                                                                   EasingFunctionsUtils::GetEasingMethod(EasingFunctions::CustomOne));
    // Holds the card for the flight, which only steps its rectangle.
    params.OnComplete = [card = engine::SharedOf(rect)] { (void)card; };
    // The started flight is kept in _gridFlights, since this coroutine ends long before a flight
    // of normal length does.
    _gridFlights.push_back(_flyingItemRunner->Start(std::move(params)));
  }
  auto frame = async::NextFrame(async::FramePhase::Update, GlobalToken());
  co_await frame;
}

}  // namespace game::features::chests

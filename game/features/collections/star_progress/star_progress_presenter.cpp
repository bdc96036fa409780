/*
 * Drives the star progress screen from the view entry state: an opening composes the track data,
 * has the view draw it and only then marks the screen active. Clicks go to the rewards model, and
 * its claim event comes back to be turned into an animation chosen by reward type. Overlapping
 * openings are told apart by a counter, while drawing and waiting are ended through cancellation
 * sources. The pop-up sequences are static coroutines that own what they use, so they can finish
 * after the screen closes or the presenter is gone.
 */
#include "game/features/collections/star_progress/star_progress_presenter.h"

#include <cmath>
#include <utility>

#include "game/features/cards/boosters/boosters_status_view.h"
#include "game/features/collections/fish_collections_page.h"
#include "game/features/collections/star_progress/star_progress_view.h"
#include "game/features/shop/shop_menu_page.h"
#include "game/fishing/hud/current_lure_card.h"
#include "game/player_state/cards/boosters_faces.h"
#include "game/player_state/chest_records.h"
#include "game/player_state/game_balancing_provider.h"
#include "game/services/balancing/collections/collection_rewards_balancing_storage_provider.h"
#include "game/services/collection_rewards/collection_rewards_model.h"
#include "game/state_machine/fishing_game_states.h"
#include "game/ui/cards/base_card_view.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "game/ui/flying_items/flying_element_overrides.h"
#include "game/ui/resources_bar.h"
#include "game/ui/view_entries.h"
#include "libs/foundation/log.h"
#include "libs/game_utils/scene_components.h"
#include "platform/async/frame_awaitables.h"
#include "platform/engine/transform.h"

namespace game::features::collections::star_progress {

namespace {

using Orvendal::Logger::Log;
using ItemType = ::Common::Base::Types::Enums::ItemType;
using CurrencyItemType = ::Common::Base::Types::Enums::CurrencyItemType;
namespace sb = services::balancing;

// Converts seconds to whole milliseconds, rounding to the nearest: 0.35 becomes 350. With the
// default token nothing can cut the wait short.
platform::async::Task<> WaitStarProgressSeconds(float seconds, platform::async::CancellationToken token = {}) {
  return platform::async::Delay(static_cast<int64_t>(std::lround(seconds * 1000.0f)), false,
                                platform::async::FramePhase::Update, std::move(token));
}

}  // namespace

StarProgressPresenter::StarProgressPresenter(
    std::shared_ptr<services::collection_rewards::ICollectionRewardsModel> collectionRewardsModel,
    std::shared_ptr<services::collection_rewards::ICollectionRewardsData> collectionRewardsData,
    std::shared_ptr<ui::ResourcesModelViewController> resourcesModelViewController, std::shared_ptr<StarProgressView> view,
    std::shared_ptr<ui::IUiItemsFlyMechanicsService> uiItemsFlyMechanicsService,
    std::shared_ptr<ui::StarProgressViewEntryData> viewEntryData,
    std::shared_ptr<FishCollectionsPageSystem> fishCollectionsPageSystem,
    std::shared_ptr<player_state::IChestRewardModel> chestRewardModel,
    std::shared_ptr<player_state::IChestRewardModelEvents> chestRewardModelEvents,
    std::shared_ptr<fishing::CurrentLureCardView> currentLureCardView, std::shared_ptr<cards::BoostersStatusView> boosterStatus,
    std::shared_ptr<platform::async::CancellationTokenSource> appLifetime,
    std::shared_ptr<sb::StarProgressAnimationConfig> animationConfig,
    std::shared_ptr<shop::ShopMenuPageSystem> shopMenuPageSystem,
    std::shared_ptr<player_state::IGameRulesBalancing> gameBalancingProvider)
    : _collectionRewardsModel(std::move(collectionRewardsModel)),
      _collectionRewardsData(std::move(collectionRewardsData)),
      _resourcesModelViewController(std::move(resourcesModelViewController)),
      _view(std::move(view)),
      _uiItemsFlyMechanicsService(std::move(uiItemsFlyMechanicsService)),
      _viewEntryData(std::move(viewEntryData)),
      _fishCollectionsPageSystem(std::move(fishCollectionsPageSystem)),
      _chestRewardModel(std::move(chestRewardModel)),
      _chestRewardModelEvents(std::move(chestRewardModelEvents)),
      _currentLureCardView(std::move(currentLureCardView)),
      _boosterStatus(std::move(boosterStatus)),
      _appLifetime(std::move(appLifetime)),
      _animationConfig(std::move(animationConfig)),
      _shopMenuPageSystem(std::move(shopMenuPageSystem)),
      _gameBalancingProvider(std::move(gameBalancingProvider)) {
  // State changes are handled without being awaited, so a new one can arrive while an earlier one
  // is suspended. The handler takes the state by value because a reference could dangle after its
  // first suspension.
  _subscription = _viewEntryData->State().Subscribe(
      [this](const ui::StarProgressViewEntryState& state) { OnViewEntryStateChange(state).Forget(); });
  _exitSubscription = _view->OnExitButton.Add([this] { _fishCollectionsPageSystem->ShowFishAlbumScreen(); });
  // The last viewed count moves on when the view reports its animation, not when the screen opens,
  // so Compose can still read the old count as the point the player last saw.
  _progressShownSubscription =
      _view->OnProgressAnimationShown.Add([this] { _collectionRewardsModel->UpdateLastViewedStarProgress(); });
  _claimClickSubscription =
      _view->OnStepButtonClaimedClick.Add(platform::Delegate<void(int32_t)>(this, &StarProgressPresenter::ClaimStepReward));
  // Visible changes hang on this event rather than on the click, so a step is not shown as claimed
  // before the model reports it.
  _claimedSubscription = _collectionRewardsModel->OnStepRewardClaimed().Add(
      [this](int32_t stepId, const std::vector<ItemValue>& rewards) { OnStepRewardClaimed(stepId, rewards); });
}

StarProgressPresenter::~StarProgressPresenter() { Dispose(); }

// The destructor calls this too, so it may run twice: the null check, the guard on _lifetime and
// the cleared list keep a second pass from repeating that work. _appLifetime is left alone because
// it is shared and outlives this screen.
void StarProgressPresenter::Dispose() {
  if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
  _cancellationTokenSource.reset();
  if (!_lifetime.IsCancellationRequested()) _lifetime.Cancel();
  platform::DisposeOf(_subscription);
  platform::DisposeOf(_exitSubscription);
  platform::DisposeOf(_progressShownSubscription);
  platform::DisposeOf(_claimClickSubscription);
  platform::DisposeOf(_claimedSubscription);
  platform::DisposeOf(_plusButtonSubscription);
  for (auto& handler : _chestClaimedHandlers) platform::DisposeOf(*handler);
  _chestClaimedHandlers.clear();
  _isActive = false;
}

platform::async::Task<> StarProgressPresenter::OnViewEntryStateChange(ui::StarProgressViewEntryState state) {
  if (!state.Enabled) {
    // Makes any suspended opening stale. If an opening took number 1 and the screen closes, the
    // counter becomes 2, and the opening returns at its comparison when it resumes.
    ++_opening;
    _resourcesModelViewController->Hide();
    _isActive = false;
    platform::DisposeOf(_plusButtonSubscription);
    co_return;
  }
  // Enabled but not yet shown: nothing is drawn and the counter keeps its value.
  if (!state.Shown) co_return;
  const uint64_t opening = ++_opening;
  auto applying = SetViewDataAsync();
  // Shown before the wait, so the bar does not depend on the drawing having finished.
  ShowResourcesBar();
  co_await applying;
  if (opening != _opening) co_return;
  // Runs after the data is applied, since the animation works on what the view was just given.
  // Until _isActive is set on the next line, OnStepRewardClaimed ignores grants.
  _view->TryAnimateProgressBar();
  _isActive = true;
  ConnectPlusButtons();
}

// Used both when the screen opens and when a chest has been claimed, because ReceiveChest hides
// the bar for the chest opening.
void StarProgressPresenter::ShowResourcesBar() {
  _resourcesModelViewController->Show(_view->CanvasSortingOrder(), true);
  _resourcesModelViewController->ShowAvatar(false);
}

void StarProgressPresenter::ConnectPlusButtons() {
  // Dropping the old connection first keeps a repeated opening from leaving two, which would call
  // ShowShopMenu twice for one click. The delegate holds a raw pointer, kept valid by the
  // _shopMenuPageSystem member.
  platform::DisposeOf(_plusButtonSubscription);
  _plusButtonSubscription = _resourcesModelViewController->PlusButtonClicked.Add(
      platform::Delegate<void(ui::ShopCategory)>(_shopMenuPageSystem.get(), &shop::ShopMenuPageSystem::ShowShopMenu));
}

platform::async::Task<> StarProgressPresenter::SetViewDataAsync() {
  const Steps steps = _collectionRewardsModel->GetAllStarProgressionSteps();
  // Setup runs on the first opening only, so the track keeps that entry count for the presenter's
  // life. The extra entry is the start: 10 steps make 11 entries.
  if (!_StepsSet) {
    _view->Setup(static_cast<int32_t>(steps.size()) + 1);
    _StepsSet = true;
  }
  // Awaited tasks are named: g++ 12 destroys some temporaries of a
  // suspended co_await expression twice.
  auto later = platform::async::Yield(platform::async::FramePhase::Update, _lifetime.Token());
  // Tied to _lifetime because the per-drawing source is replaced only further down. The star data
  // is composed after this wait, so changes made in the meantime are included.
  co_await later;
  _viewData = Compose(steps, *_collectionRewardsData, *_collectionRewardsModel);
  // The previous drawing is cancelled before its source is replaced; otherwise an older drawing
  // still under way could go on alongside the new one.
  if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
  _cancellationTokenSource = std::make_unique<platform::async::CancellationTokenSource>();
  auto drawn = _view->UpdateVisualsAsync(_viewData, _cancellationTokenSource->Token());
  co_await drawn;
}

// The order of the checks matters. With currentStarStep 3, entry 0 is the start, entries 1 and 2
// are reached, and entry 3 onwards is locked, since the current step itself is not yet complete. A
// reached entry is Available while its reward is pending and otherwise counts as Claimed.
StarProgressPresenter::StarsProgressStepState StarProgressPresenter::StepState(
    int32_t stepId, int32_t currentStarStep, const services::collection_rewards::ICollectionRewardsData& data) {
  if (stepId == 0) return StarsProgressStepState::FirstStep;
  if (stepId >= currentStarStep) return StarsProgressStepState::Locked;
  return data.HasPendingStarStepReward(static_cast<int16_t>(stepId)) ? StarsProgressStepState::Available
                                                                      : StarsProgressStepState::Claimed;
}

StarProgressPresenter::StarProgressViewData StarProgressPresenter::Compose(
    const Steps& steps, const services::collection_rewards::ICollectionRewardsData& data,
    const services::collection_rewards::ICollectionRewardsModel& model) {
  StarProgressViewData composed;
  composed.CurrentStarCount = data.StarsCount().Value();
  composed.CurrentStarStep = data.StarProgressStep().Value();
  composed.LastViewedStarCount = data.LastViewedStarProgress().Value();
  // Only the star count is stored as last viewed, so its step is worked out through the model.
  composed.LastViewedStarStep = model.GetStarStepByStarsCount(composed.LastViewedStarCount);
  composed.IsUnlockedFishRewardAvailable = data.HasPendingNewFishReward();
  composed.FirstUnclaimedStep = data.GetFirstUnclaimedStep();
  composed.Steps.reserve(steps.size() + 1);
  // Placing the start at index 0 makes an entry's index equal its step id: steps[0] becomes entry
  // 1, steps[1] entry 2, and so on.
  composed.Steps.push_back({0, 0, ItemValue{}, StarsProgressStepState::FirstStep});
  for (size_t i = 0; i < steps.size(); ++i) {
    const auto stepId = static_cast<int32_t>(i) + 1;
    const auto& rewards = steps[i]->Rewards();
    if (rewards.empty()) Log::Warn("[StarProgressPresenter] Step {0} has no reward; it is drawn without one", stepId);
    // Only a step's first reward is drawn. A step without rewards still gets its entry, with a
    // default item, so that later indexes do not shift.
    composed.Steps.push_back({stepId, steps[i]->StarsForNextStep(), rewards.empty() ? ItemValue{} : rewards.front(),
                              StepState(stepId, composed.CurrentStarStep, data)});
  }
  return composed;
}

// Only sends the request; the entry changes when OnStepRewardClaimed is called. The id is narrowed
// to 16 bits, so it must fit that range.
void StarProgressPresenter::ClaimStepReward(int32_t stepId) {
  _collectionRewardsModel->ClaimStarProgressionStepReward(static_cast<int16_t>(stepId));
}

void StarProgressPresenter::OnStepRewardClaimed(int32_t stepId, const std::vector<ItemValue>& rewards) {
  if (!_isActive) return;
  // Done before the rewards are examined, so a step granted with an empty list still shows as
  // claimed.
  _view->SetStepClaimed(stepId);
  if (rewards.empty()) {
    Log::Warn("[StarProgressPresenter] Step {0} was granted nothing to show", stepId);
    return;
  }
  const ItemValue& reward = rewards.front();
  ItemType kind = reward.Type;
  // A card is resolved to the kind of item it belongs to, so a lure card is handled as a Lure.
  // Only the kind is replaced; reward keeps its own type and id.
  if (kind == ItemType::Card) kind = _gameBalancingProvider->GetLureOrRodItemFromCardItem({ItemType::Card, reward.Id}).ItemType;
  switch (kind) {
    case ItemType::Currency:
      FlyCurrency(stepId, reward);
      break;
    case ItemType::Rod:
    case ItemType::Lure:
      ReceiveLureOrRod(stepId);
      break;
    case ItemType::Chests:
      ReceiveChest(rewards);
      break;
    case ItemType::Boosters:
      ReceiveBoosters(stepId, reward);
      break;
    // Other kinds have no animation here; their entry has already been marked claimed.
    default:
      break;
  }
}

void StarProgressPresenter::FlyCurrency(int32_t stepId, const ItemValue& reward) {
  // Any currency id other than Hard is treated as soft, for both the destination icon and the
  // flying element.
  const bool hard = reward.Id == static_cast<int16_t>(CurrencyItemType::Hard);
  auto* destination = _resourcesModelViewController->GetCurrencyIcon(hard ? CurrencyItemType::Hard : CurrencyItemType::Soft);
  const auto prototype = _view->GetStepRewardIcon(stepId);
  // An entry the track does not hold has nothing to fly from.
  if (!prototype) return;
  _uiItemsFlyMechanicsService->Fly(ui::TailedItemToPointFlyMechanicsParams(
      prototype.get(), destination, sb::FlyToResourceGroupEffectVariant::ChestReward,
      hard ? ui::FlyingElementUiDestinationUtils::HardCurrencyFlyingElementType
           : ui::FlyingElementUiDestinationUtils::SoftCurrencyFlyingElementType));
}

void StarProgressPresenter::ReceiveLureOrRod(int32_t stepId) {
  const auto origin = _view->GetStepRewardIcon(stepId);
  // The flight needs an icon that carries a BaseCardView. Without one it is skipped, but the
  // current lure card still pops up below.
  if (const auto card = origin ? origin->gameObject().GetComponent<ui::BaseCardView>() : nullptr)
    _uiItemsFlyMechanicsService->FlyLureCardSimpleIconToResourceGroup(
        ui::LureCardToLureButtonFlyMechanicsParams(card.get(), 1, sb::LureCardFlyToLureButtonEffectVariant::ChestReward));
  ShowCurrentLureCardAsync(_currentLureCardView, _view->CanvasSortingOrder(), _animationConfig->DelayBeforeLureCardHide)
      .Forget();
}

// Being static and holding the card by shared pointer, this coroutine does not touch the presenter
// after a suspension.
platform::async::Task<> StarProgressPresenter::ShowCurrentLureCardAsync(std::shared_ptr<fishing::CurrentLureCardView> card,
                                                                       int32_t aboveSortingOrder, float secondsBeforeHide) {
  card->Show();
  // One above the screen's canvas: with the screen at order 20 the card is drawn at 21.
  if (const auto& overrider = card->SortingOrderOverrider()) overrider->OverrideSortingOrder(aboveSortingOrder + 1);
  // One-shot: removes itself when the card has closed.
  auto closed = std::make_shared<platform::DisposablePtr>();
  *closed = card->OnClose().Add([closed, weakCard = std::weak_ptr<fishing::CurrentLureCardView>(card)] {
    // The handle is moved out of the shared holder first, so a second close report would find it
    // empty and dispose nothing.
    auto self = std::move(*closed);
    if (self) self->Dispose();
    // The card is captured weakly because this handler sits in the card's own event; a strong
    // pointer there could keep the card alive through itself.
    if (const auto shown = weakCard.lock())
      if (const auto& overrider = shown->SortingOrderOverrider()) overrider->RemoveSortingOrderOverride();
  });
  auto shown = WaitStarProgressSeconds(secondsBeforeHide);
  co_await shown;
  // The close handler was attached before the wait, so it is in place whether the card closes here
  // or earlier. The raised order is dropped there rather than here, keeping the card on top until
  // it has closed.
  card->Hide();
}

void StarProgressPresenter::ReceiveChest(const std::vector<ItemValue>& rewards) {
  // The first item is the chest and the rest are its contents: a chest with id 7 followed by two
  // items gives chestId 7 and two contents. A chest alone gives empty contents. The list must not
  // be empty, which OnStepRewardClaimed checks before calling.
  const int16_t chestId = rewards.front().Id;
  player_state::ChestRewards contents(rewards.begin() + 1, rewards.end());
  _chestRewardModel->ChestReceived(chestId, std::move(contents), player_state::ChestSource::CollectionsChests,
                                   state_machine::FishingGameStates::PreFishingCeremonies, 0,
                                   player_state::ChestOpenSource::General);
  _resourcesModelViewController->Hide();
  // The handle lives on the heap so that its address stays the same when the vector grows. That
  // address serves as the key, letting the callback find its own subscription, which does not
  // exist until Add returns.
  auto handler = std::make_unique<platform::DisposablePtr>();
  const platform::DisposablePtr* key = handler.get();
  *handler = _chestRewardModelEvents->OnRewardClaimed.Add([this, key] { OnChestRewardClaimed(key); });
  _chestClaimedHandlers.push_back(std::move(handler));
}

void StarProgressPresenter::OnChestRewardClaimed(const platform::DisposablePtr* handler) {
  for (auto it = _chestClaimedHandlers.begin(); it != _chestClaimedHandlers.end(); ++it) {
    if (it->get() != handler) continue;
    // Removed after the raise: the event runs on the list it began with.
    auto removed = std::move(*it);
    // The handle was moved to a local first, so it survives the erase and can still be disposed.
    // Erasing invalidates the iterator, which is why the loop stops right after.
    _chestClaimedHandlers.erase(it);
    platform::DisposeOf(*removed);
    break;
  }
  ShowResourcesBar();
  ShowCurrentLureCardAfterChestAsync(_currentLureCardView, _view->CanvasSortingOrder(), *_animationConfig).Forget();
}

// The delays are taken by value, so the second one can be read after the first wait even if the
// presenter and its configuration are gone.
platform::async::Task<> StarProgressPresenter::ShowCurrentLureCardAfterChestAsync(
    std::shared_ptr<fishing::CurrentLureCardView> card, int32_t aboveSortingOrder, sb::StarProgressAnimationConfig delays) {
  auto afterChest = WaitStarProgressSeconds(delays.DelayLureCardAppearceAfterChest);
  co_await afterChest;
  auto lureCardShown = ShowCurrentLureCardAsync(std::move(card), aboveSortingOrder, delays.DelayBeforeLureCardHide);
  co_await lureCardShown;
}

void StarProgressPresenter::ReceiveBoosters(int32_t stepId, const ItemValue& reward) {
  // The strip is shown and raised above the screen before the flight starts. The order override is
  // lifted later by HideBoostersAfterAnimationAsync.
  _boosterStatus->Show();
  if (const auto& overrider = _boosterStatus->SortingOrderOverrider())
    overrider->OverrideSortingOrder(_view->CanvasSortingOrder() + 1);
  // With no icon for the step nothing flies, yet the strip still appears and is hidden again by
  // the call below.
  if (auto origin = _view->GetStepRewardIcon(stepId))
    _boosterStatus->ReceiveBoostersAnimationAsync(std::move(origin), player_state::BoostersExtensions::ParseAsBooster(reward.Id))
        .Forget();
  // Started after the flight because the wait inside only looks for no animation in progress;
  // started earlier, it could end before the flight had begun.
  HideBoostersAfterAnimationAsync(_boosterStatus, _animationConfig->DelayBeforeBoostersDisapear, _appLifetime->Token()).Forget();
}

platform::async::Task<> StarProgressPresenter::HideBoostersAfterAnimationAsync(std::shared_ptr<cards::BoostersStatusView> strip,
                                                                              float secondsBeforeRestore,
                                                                              platform::async::CancellationToken appLifetime) {
  // Bound to the application's lifetime instead of the presenter's, so closing or disposing the
  // screen does not leave the strip shown and raised. The lambda holds its own reference to the
  // strip for as long as the polling lasts.
  auto landed = platform::async::WaitUntil([strip] { return !strip->AnimInProgress(); }, platform::async::FramePhase::Update,
                                          appLifetime);
  co_await landed;
  strip->Hide();
  auto restored = WaitStarProgressSeconds(secondsBeforeRestore);
  co_await restored;
  // Lifted only after the delay that follows Hide, so the strip keeps its place above the screen
  // while it disappears.
  if (const auto& overrider = strip->SortingOrderOverrider()) overrider->RemoveSortingOrderOverride();
}

}  // namespace game::features::collections::star_progress

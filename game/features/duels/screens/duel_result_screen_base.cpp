/*
 * Runs the shared part of the duel result screen: rewards, chest, buttons and the daily challenge
 * badge. Assigning a model fills the screen with the cached daily challenge figures, and enabling
 * it then starts an animated ceremony that moves the badge to the current ones. If the inventory
 * holds an available daily challenge reward, the ceremony is skipped, the reward data is handed on
 * and the current figures show at once. The ceremony is a cancellable coroutine, stopped by a
 * claim, by a new start or by the destruction of the view. The model must be assigned before the
 * view is enabled.
 */
#include "game/features/duels/screens/duel_result_screen_base.h"

#include <string>

#include "game/fishing/audio/fishing_audio_systems.h"
#include "game/player_state/chest_records.h"
#include "game/player_state/user_inventory.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/ui/hub_faces.h"
#include "game/ui/screens_data.h"
#include "game/ui/widgets/visual_item_mover.h"
#include "libs/foundation/log.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/async/frame_awaitables.h"
#include "platform/engine/container_contexts.h"
#include "platform/system/exceptions.h"
#include "platform/ui/animator.h"

namespace game::features::duels::screens {

namespace engine = platform::engine;
using ::Common::Base::Types::Enums::CurrencyItemType;
using ::Common::Base::Types::Enums::ItemType;
using ::Common::Base::Types::Enums::PersonalItemType;
using platform::async::CancellationToken;
using platform::async::Task;
using Log = Orvendal::Logger::Log;

namespace {

// Absent stats read as place 0 and score 0, so the callers can compare and log plain numbers
// without testing for a value.
int32_t PlaceOf(const DailyChallengeStats& stats) { return stats ? stats->Place : 0; }
int32_t ScoreOf(const DailyChallengeStats& stats) { return stats ? stats->Score.Score : 0; }

// Empties the field before disposing, so a Drop that comes again during or after the disposal
// finds nothing and does nothing.
void Drop(platform::DisposablePtr& subscription) {
  if (const auto held = std::move(subscription)) held->Dispose();
}

// Place 3 gives Medium; place 1, place 0 and absent stats all give Long.
ui::ViewVariant VariantFor(const DailyChallengeStats& current) {
  return current && current->Place > 1 ? ui::ViewVariant::Medium : ui::ViewVariant::Long;
}

// The result points into the given vector, so it is good only while that vector lives and stays
// unchanged. The first match wins: with two entries of one currency the later one is ignored, not
// added.
const ItemValue* FirstCurrency(const std::vector<ItemValue>& rewards, CurrencyItemType currency) {
  for (const auto& reward : rewards)
    if (reward.Type == ItemType::Currency && reward.Id == static_cast<int16_t>(currency)) return &reward;
  return nullptr;
}

}  // namespace

// Prefers the separate icon, then the view's own object. The result can be null, and the caller
// gets no ownership.
engine::GameObject* DuelResultChestView::IconObject() {
  if (IconTransform) return &IconTransform->gameObject();
  return HasOwner() ? &gameObject() : nullptr;
}

void RewardEntryView::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  engine::InjectMethod(*this, &RewardEntryView::Construct, container, arguments);
}

void RewardEntryView::OnCloned(const engine::CloneMap& map) {
  map.Remap(_type);
  map.Remap(_value);
}

void RewardEntryView::UpdateModel(ItemValue item) {
  // An item with type, id and value all zero counts as no reward and hides the row. An item with a
  // type but a value of 0 still shows.
  if (item.Type == ItemType::None && item.Id == 0 && item.Value == 0) {
    gameObject().SetActive(false);
    return;
  }
  // Without localisation the row is still shown, with the texts it already had.
  if (_localisation) {
    if (_type) _type->SetText(_localisation->GetLocalisedItemName(item));
    if (_value) _value->SetText(_localisation->GetLocalisedCurrency(static_cast<float>(item.Value)));
  }
  gameObject().SetActive(true);
}

void RewardsView::OnCloned(const engine::CloneMap& map) {
  map.Remap(_softEntryModel);
  map.Remap(_hardEntryModel);
}

// The data is taken by value, which keeps the reward pointers found below valid for the whole
// loop. A currency missing from the rewards hides its row, so nothing stays from an earlier duel.
void RewardsView::UpdateModel(player_state::DuelFinishData finishData) {
  const std::pair<std::shared_ptr<RewardEntryView>, CurrencyItemType> entries[] = {
      {_softEntryModel, CurrencyItemType::Soft}, {_hardEntryModel, CurrencyItemType::Hard}};
  for (const auto& [entry, currency] : entries) {
    if (!entry) continue;
    if (const auto* reward = FirstCurrency(finishData.Rewards, currency))
      ui::ModelUpdaterUtils::UpdateAndShow(*entry, *reward);
    else
      entry->Hide();
  }
}

// Copies only the linked parts and the points amount. Services, model, subscriptions, the running
// ceremony and the wired flag are left out, so a copy starts with none of the source's state and
// connects its own buttons in Awake.
BaseDuelResultScreenView::BaseDuelResultScreenView(const BaseDuelResultScreenView& other)
    : ui::BaseViewController(other),
      IDuelResultScreenView(),
      _rewardsController(other._rewardsController),
      _claimButton(other._claimButton),
      _dailyChallengeButton(other._dailyChallengeButton),
      _chest(other._chest),
      _chestParent(other._chestParent),
      _dailyChallengeBadgeView(other._dailyChallengeBadgeView),
      _visualItemMover(other._visualItemMover),
      _amountOfPoints(other._amountOfPoints) {}

BaseDuelResultScreenView::~BaseDuelResultScreenView() = default;

// After the copy constructor the pointers still name the source's parts; this turns them to the
// copy's own. A linked part added to the class belongs in both places.
void BaseDuelResultScreenView::OnCloned(const engine::CloneMap& map) {
  ui::BaseViewController::OnCloned(map);
  map.Remap(_rewardsController);
  map.Remap(_claimButton);
  map.Remap(_dailyChallengeButton);
  map.Remap(_chest);
  map.Remap(_chestParent);
  map.Remap(_dailyChallengeBadgeView);
  map.Remap(_visualItemMover);
}

void BaseDuelResultScreenView::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  // The null pointer is never read as an object; it only carries the Dependencies type to the
  // injector.
  engine::InjectMethodWith(*this, static_cast<Dependencies*>(nullptr), &BaseDuelResultScreenView::Construct, container,
                           arguments);
}

void BaseDuelResultScreenView::Construct(std::shared_ptr<ui::IDailyChallengeData> dailyChallengeData,
                                         std::shared_ptr<ui::IDailyChallengePlayerStats> playerStats,
                                         std::shared_ptr<ui::IDailyChallengeTutorialSystem> tutorialSystem,
                                         std::shared_ptr<player_state::IUserInventoryReader> inventory,
                                         std::shared_ptr<ui::IScreensData> screensData,
                                         std::shared_ptr<player_state::IChestRewardModelEvents> chestRewardEvents,
                                         std::shared_ptr<fishing::FishingGameUiAudioSystem> audio,
                                         std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutines) {
  _dailyChallengeData = std::move(dailyChallengeData);
  _playerStats = std::move(playerStats);
  _tutorialSystem = std::move(tutorialSystem);
  _inventory = std::move(inventory);
  _screensData = std::move(screensData);
  _chestRewardEvents = std::move(chestRewardEvents);
  _audio = std::move(audio);
  _coroutines = std::move(coroutines);
  // The mover gets its coroutine manager by hand from here. The field is passed because the
  // parameter was moved from just above.
  if (_visualItemMover) _visualItemMover->Construct(_coroutines, nullptr, nullptr);
}

void BaseDuelResultScreenView::Awake() {
  // Taken before the wired check, so each Awake refreshes the size that ParentChest later
  // restores. The handlers below are added once only, since a second set would run every click
  // twice.
  if (_chest && _chest->HasOwner()) _cachedChestSize = _chest->transform().localScale();
  if (_wired) return;
  _wired = true;
  if (_claimButton) _claimButton->onClick += platform::Action(this, &BaseDuelResultScreenView::OnClaimButtonClicked);
  if (_dailyChallengeButton)
    _dailyChallengeButton->onClick += platform::Action(this, &BaseDuelResultScreenView::OnDailyChallengeButtonClicked);
}

// Both subscriptions hold callbacks with a bare `this`, so they have to go before the view does.
void BaseDuelResultScreenView::OnDestroy() {
  CancelCeremony();
  Drop(_rewardClaimed);
  Drop(_placeRolled);
  _model = nullptr;
}

// Reads the inventory afresh on each call, so the answer may change between assigning the data and
// enabling the view. A missing inventory, a failed lookup and an amount of 0 all mean false.
bool BaseDuelResultScreenView::DcRewardFlow() const {
  int32_t amount = 0;
  return _inventory && _inventory->TryGetItemAmount(ItemType::Personal,
                                                    static_cast<int16_t>(PersonalItemType::DailyChallengeRewardAvailable),
                                                    amount) &&
         amount > 0;
}

// A null model is stored without any refresh; ClearData is the path that also runs OnDataCleared.
void BaseDuelResultScreenView::AssignData(std::shared_ptr<player_state::DuelStateModel> model) {
  _model = std::move(model);
  if (_model) OnDataAssigned();
}

void BaseDuelResultScreenView::ClearData() {
  _model = nullptr;
  OnDataCleared();
}

void BaseDuelResultScreenView::OnDataAssigned() {
  // A claim turns the buttons off, so a view used again for another duel has to turn them back on
  // here.
  SetButtonsInteractable(true);
  DcRewardFlow() ? ShowVictoryDailyChallengeData() : ShowOngoingDailyChallengeData();
  if (_chest) {
    const auto& chest = _model->FinishData.Chest;
    // A duel without a chest hides the chest view, which may still be showing the one from an
    // earlier duel.
    _chest->Toggle(chest != nullptr);
    if (chest) _chest->UpdateForPresentation(*chest);
  }
  if (_model->LocalPlayerWon() && _audio) _audio->PlayDuelPlayerWon();
}

void BaseDuelResultScreenView::OnEnable() {
  if (!_model) {
    Log::Warn("Model is null at Enable. Skipping show ceremony");
    return;
  }
  if (DcRewardFlow()) {
    if (_screensData)
      _screensData->UpdateDailyChallengeReward(std::make_shared<const ui::ScreenDataParams<ui::DailyChallengeRewardPopupParams>>(
          true, ui::DailyChallengeRewardPopupParams{1}));
    if (_chestRewardEvents) {
      // Enabling the view again would otherwise leave two subscriptions and arm the tutorial twice
      // for one claim.
      Drop(_rewardClaimed);
      _rewardClaimed = _chestRewardEvents->OnRewardClaimed.Add([this] {
        if (_tutorialSystem) _tutorialSystem->ArmRushMechanicVictoryTutorial();
        // Inside the raise: the event runs on its list as it was.
        Drop(_rewardClaimed);
      });
    }
    ShowCurrentDailyChallengeData();
    return;
  }
  if (_tutorialSystem) _tutorialSystem->ArmRushMechanicStartTutorial();
  // Stops a ceremony left from an earlier enable, so two of them never drive the same badge at
  // once.
  CancelCeremony();
  _cancellationTokenSource = std::make_shared<platform::async::CancellationTokenSource>();
  StartupFlowAnimation(engine::SharedOf(*this), _cancellationTokenSource->Token()).Forget();
}

// The running coroutine has its own copy of the token and sees the cancel after the source is let
// go here. With the field empty, a repeated call does nothing.
void BaseDuelResultScreenView::CancelCeremony() {
  if (!_cancellationTokenSource) return;
  if (!_cancellationTokenSource->IsDisposed()) _cancellationTokenSource->Cancel();
  _cancellationTokenSource = nullptr;
}

// Holds the view through `self`, so it outlives the waits even if its owner lets go. Both sets of
// stats are read before the first wait, so every step works from the same pair. The token is
// checked after each step because a cancelled Wait returns normally instead of throwing.
Task<> BaseDuelResultScreenView::StartupFlowAnimation(std::shared_ptr<BaseDuelResultScreenView> self, CancellationToken token) {
  const DailyChallengeStats cached = self->_playerStats ? self->_playerStats->CachedPlayerStats() : std::nullopt;
  const DailyChallengeStats current = self->_playerStats ? self->_playerStats->GetCurrentPlayerStats() : std::nullopt;
  if (token.IsCancellationRequested()) co_return;
  co_await self->StartupAnimation(token);
  if (token.IsCancellationRequested()) co_return;
  co_await self->CountAnimation(cached, current, token);
  if (token.IsCancellationRequested()) co_return;
  co_await self->CompleteAnimation(current, token);
}

// Converts seconds to whole milliseconds, so 0.5 becomes 500. Cancellation ends the wait early and
// is swallowed here, so callers must check the token before they go on.
Task<> BaseDuelResultScreenView::Wait(float seconds, CancellationToken token) {
  try {
    co_await platform::async::Delay(static_cast<int64_t>(seconds * 1000.0f), false, platform::async::FramePhase::Update, token);
  } catch (const platform::OperationCanceledException&) {
  }
}

Task<> BaseDuelResultScreenView::StartupAnimation(CancellationToken token) {
  if (_dailyChallengeBadgeView)
    if (const auto animator = _dailyChallengeBadgeView->Animator()) animator->SetTrigger(ShowTrigger);
  // The pause runs without a badge too, so the ceremony keeps its timing.
  co_await Wait(1.0f, token);
}

// Moves the points to the badge, then rolls the place and marks a change of score. Without a badge
// it ends at once.
Task<> BaseDuelResultScreenView::CountAnimation(DailyChallengeStats cached, DailyChallengeStats current, CancellationToken token) {
  const auto self = engine::SharedOf(*this);
  const auto badge = _dailyChallengeBadgeView;
  if (!badge) co_return;
  if (_visualItemMover) co_await _visualItemMover->MoveAsync(_amountOfPoints, badge->ScorePoint());
  // The mover is not given the token, so a cancel during the flight is noticed only here.
  if (token.IsCancellationRequested()) co_return;
  const auto animator = badge->Animator();
  const int32_t from = PlaceOf(cached);
  const int32_t to = PlaceOf(current);
  auto& tween = badge->DailyChallengeViewPlaceTween();
  Drop(_placeRolled);
  // Subscribed before SetPlacePosition, so that a completion raised inside that call is not
  // missed. The callback removes itself after one roll, and an unchanged place sets no trigger.
  _placeRolled = tween.CounterCompleted.Add([this, from, to, animator] {
    if (from != to && animator) animator->SetTrigger(PlaceChanged);
    Drop(_placeRolled);
  });
  tween.SetPlacePosition(from, to);
  if (animator) {
    const int longLayer = animator->GetLayerIndex("DCLong");
    const int mediumLayer = animator->GetLayerIndex("DCMedium");
    // Gives the shown layout's animator layer full weight and the other none, so the two do not
    // blend. Short leaves both weights as they are.
    switch (badge->ViewVariantType()) {
      case ui::ViewVariant::Long:
        animator->SetLayerWeight(longLayer, 1);
        animator->SetLayerWeight(mediumLayer, 0);
        break;
      case ui::ViewVariant::Medium:
        animator->SetLayerWeight(longLayer, 0);
        animator->SetLayerWeight(mediumLayer, 1);
        break;
      case ui::ViewVariant::Short:
        break;
    }
  }
  // The badge starts from the old score. With 120 cached and 150 current it is given 120 here with
  // PointsChanged on, and CompleteAnimation later moves it to 150.
  badge->UpdateCachedScore(ScoreOf(cached));
  if (animator) animator->SetBool(PointsChanged, ScoreOf(cached) != ScoreOf(current));
  co_await Wait(0.5f, token);
}

Task<> BaseDuelResultScreenView::CompleteAnimation(DailyChallengeStats current, CancellationToken token) {
  const auto self = engine::SharedOf(*this);
  if (const auto badge = _dailyChallengeBadgeView) {
    if (const auto animator = badge->Animator()) {
      // Unlike a trigger, a bool stays set until it is cleared, so the points animation is ended
      // here.
      animator->SetBool(PointsChanged, false);
      animator->SetBool(PlaceChanged, false);
    }
    badge->UpdateScore(ScoreOf(current), true);
  }
  co_await Wait(0.5f, token);
}

void BaseDuelResultScreenView::UpdateBadge(int32_t place, int32_t score, std::optional<ui::ViewVariant> variant) {
  if (!_dailyChallengeBadgeView) return;
  // Without challenge data the streak and the rush start time go to the badge as 0.
  std::shared_ptr<const ui::DailyChallengeInfo> challenge;
  if (_dailyChallengeData) challenge = _dailyChallengeData->DailyChallenge().Value();
  _dailyChallengeBadgeView->UpdateData(place, score, challenge ? challenge->RushDuelsStreak : 0,
                                       challenge ? challenge->RushStartTime : 0, variant);
}

void BaseDuelResultScreenView::ShowVictoryDailyChallengeData() {
  const DailyChallengeStats cached = _playerStats ? _playerStats->CachedPlayerStats() : std::nullopt;
  Log::Debug("[BaseDuelResultScreenView] ShowCachedDailyChallengeData cached p:{0} s:{1}", PlaceOf(cached), ScoreOf(cached));
  // Without cached stats the badge is left as it was. Otherwise it shows place 1 whatever place
  // was cached, together with the cached score.
  if (!cached) return;
  UpdateBadge(1, ScoreOf(cached), ui::ViewVariant::Long);
}

void BaseDuelResultScreenView::ShowOngoingDailyChallengeData() {
  const DailyChallengeStats cached = _playerStats ? _playerStats->CachedPlayerStats() : std::nullopt;
  const DailyChallengeStats current = _playerStats ? _playerStats->GetCurrentPlayerStats() : std::nullopt;
  Log::Debug("[BaseDuelResultScreenView] ShowCachedDailyChallengeData cached p:{0} s:{1} / current p:{2} s:{3}",
             PlaceOf(cached), ScoreOf(cached), PlaceOf(current), ScoreOf(current));
  // Old figures go into the layout chosen for the new place, because the ceremony rolls the
  // numbers within that layout. Cached place 4 and current place 1 show a 4 in the Long layout,
  // which then rolls to 1.
  UpdateBadge(PlaceOf(cached), ScoreOf(cached), VariantFor(current));
}

// Used when the reward is waiting: the final figures replace those set on assignment, with no roll
// between them.
void BaseDuelResultScreenView::ShowCurrentDailyChallengeData() {
  const DailyChallengeStats current = _playerStats ? _playerStats->GetCurrentPlayerStats() : std::nullopt;
  Log::Debug("[BaseDuelResultScreenView] ShowCachedDailyChallengeData current p:{0} s:{1}", PlaceOf(current),
             ScoreOf(current));
  UpdateBadge(PlaceOf(current), ScoreOf(current), VariantFor(current));
}

void BaseDuelResultScreenView::ParentChest(engine::Transform& chest) {
  if (_chestParent) chest.SetParent(&_chestParent->transform(), false);
  if (!_chest) return;
  _chest->transform().SetLocalPosition({0, 0, 0});
  // The size comes from Awake, so Awake has to run with the chest in place before this is called.
  _chest->transform().SetLocalScale(_cachedChestSize);
}

void BaseDuelResultScreenView::SetButtonsInteractable(bool on) {
  if (_claimButton) _claimButton->SetInteractable(on);
  if (_dailyChallengeButton) _dailyChallengeButton->SetInteractable(on);
}

// The ceremony stops first, and the buttons go off before the derived screen's handler runs, so a
// second tap cannot claim again. They come back with the next assigned model.
void BaseDuelResultScreenView::OnClaimButtonClicked() {
  CancelCeremony();
  SetButtonsInteractable(false);
  ClaimButtonClicked();
}

// Unlike a claim, this leaves the ceremony running and the buttons on.
void BaseDuelResultScreenView::OnDailyChallengeButtonClicked() { DailyChallengeButtonClicked(); }

void BaseDuelResultScreenView::OnAdButtonClicked() { AdButtonClicked(); }

}  // namespace game::features::duels::screens

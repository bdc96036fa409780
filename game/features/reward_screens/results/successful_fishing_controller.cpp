/*
 * Runs the screen shown after a landed fish, as a staged count-up from values before the combo to
 * the final reward. UpdateModel copies the fish and works out both ends of the count; TriggerShown
 * then starts ShowSequence, which plays the stages and hands over to ComboCountUp when the combo
 * counts. The stages share _catchedFish and the _result fields, so the model has to be filled in
 * before the shown trigger arrives. Widgets and services are null-checked, and a stage whose
 * widget is missing is left out. TriggerHidingCompleted stops the routines and returns what the
 * show borrowed from the overlay.
 */
#include <algorithm>
#include <utility>

#include "game/features/reward_screens/results/fishing_result_screens.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/game_balancing_provider.h"
#include "game/player_state/user_inventory.h"
#include "game/services/app_services/vibration_system.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/collection_rewards/collection_rewards_data.h"
#include "game/services/collection_rewards/collection_rewards_model.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "game/ui/results/fishing_result_fa_badge.h"
#include "game/ui/results/fishing_result_stars.h"
#include "game/ui/results/result_tags.h"
#include "game/ui/results/upper_combo_counter.h"
#include "game/ui/widgets/small_widgets.h"
#include "game/ui/widgets/tween_widgets.h"
#include "game/ui/widgets/visual_item_mover.h"
#include "libs/foundation/log.h"
#include "libs/game_utils/coroutine_utils.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/transform.h"
#include "platform/system/format.h"
#include "platform/ui/widgets.h"

namespace game::features::reward_screens {

namespace engine = platform::engine;
using Orvendal::Logger::Log;
using Quellbay::Utils::CoroutineUtils;
using Quellbay::Utils::RoutineList;

namespace {

constexpr int32_t WeightDigits = 4;

// A layout may leave a label empty; its text is then dropped, so callers need no checks of their
// own.
void SetText(const std::shared_ptr<platform::ui::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}
void SetActive(const std::shared_ptr<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}
// An animator without a clip of that name is left in its present state.
void Play(const std::shared_ptr<platform::ui::Animator>& animator, const char* state) {
  if (animator && animator->FindClip(state)) animator->Play(state);
}

}  // namespace

// Copies just the layout's references, the star format and the timings. Injected services, the
// caught fish, the computed results and the event subscribers stay out, so a clone starts without
// a round. A new designer field has to be added here, or clones silently get its default.
SuccessfulFishingController::SuccessfulFishingController(const SuccessfulFishingController& other)
    : FishingResultController(other),
      _weightText(other._weightText), _coinsText(other._coinsText), _pointsText(other._pointsText),
      _starsText(other._starsText), _weightTextGlow(other._weightTextGlow), _coinsTextGlow(other._coinsTextGlow),
      _starsTextGlow(other._starsTextGlow), _newFishIcon(other._newFishIcon), _newBestWeight(other._newBestWeight),
      _bestFishIcon(other._bestFishIcon), _claimButton(other._claimButton), _claimButtonLoader(other._claimButtonLoader),
      _faBadge(other._faBadge), _starsList(other._starsList), _coinsMover(other._coinsMover),
      _pointsMover(other._pointsMover), _pointsBadgeAnimator(other._pointsBadgeAnimator),
      _statsAnimator(other._statsAnimator), _comboItemFlyingTarget(other._comboItemFlyingTarget),
      _starsFormat(other._starsFormat), _countReachedAnimDuration(other._countReachedAnimDuration),
      _progressbarMoveDuration(other._progressbarMoveDuration), _delayBeforeComboAdd(other._delayBeforeComboAdd),
      _countComboApplyAnimDuration(other._countComboApplyAnimDuration),
      _delayBeforeUpperComboHide(other._delayBeforeUpperComboHide),
      _delayBeforeProgressBarHide(other._delayBeforeProgressBarHide),
      _delayBeforeFABadgeDisapear(other._delayBeforeFABadgeDisapear),
      _amountOfComboItemFlying(other._amountOfComboItemFlying) {}

SuccessfulFishingController::~SuccessfulFishingController() = default;

// After the copy the pointers still name the source's widgets; the map swaps them for the clone's
// own. Each widget pointer copied by the constructor needs its line here, otherwise the clone
// would write into the template.
void SuccessfulFishingController::OnCloned(const engine::CloneMap& map) {
  FishingResultController::OnCloned(map);
  map.Remap(_weightText);
  map.Remap(_coinsText);
  map.Remap(_pointsText);
  map.Remap(_starsText);
  map.Remap(_weightTextGlow);
  map.Remap(_coinsTextGlow);
  map.Remap(_starsTextGlow);
  map.Remap(_newFishIcon);
  map.Remap(_newBestWeight);
  map.Remap(_bestFishIcon);
  map.Remap(_claimButton);
  map.Remap(_claimButtonLoader);
  map.Remap(_faBadge);
  map.Remap(_starsList);
  map.Remap(_coinsMover);
  map.Remap(_pointsMover);
  map.Remap(_pointsBadgeAnimator);
  map.Remap(_statsAnimator);
  map.Remap(_comboItemFlyingTarget);
}

// Construct's parameter list is what tells the container which services to resolve.
void SuccessfulFishingController::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  engine::InjectMethod(*this, &SuccessfulFishingController::Construct, container, arguments);
}

void SuccessfulFishingController::Construct(
    std::shared_ptr<services::localisation::LocalisationDataProvider> localisationDataProvider,
    std::shared_ptr<player_state::UserInventory> userInventory,
    std::shared_ptr<services::collection_rewards::ICollectionRewardsModel> collectionRewardsModel,
    std::shared_ptr<services::collection_rewards::ICollectionRewardsData> collectionRewardsData,
    std::shared_ptr<services::balancing::IStarBalancingProvider> starBalancingProvider,
    std::shared_ptr<ui::UpperComboCounterController> upperComboCounter,
    std::shared_ptr<player_state::IFishingResultBalancingProvider> fishingResultBalancingProvider,
    std::shared_ptr<ui::GameUiOverlay> gameUiOverlay,
    std::shared_ptr<services::app_services::IVibrationSystem> vibrationSystem) {
  _localisationDataProvider = std::move(localisationDataProvider);
  _userInventory = std::move(userInventory);
  _collectionRewardsModel = std::move(collectionRewardsModel);
  _collectionRewardsData = std::move(collectionRewardsData);
  _starBalancingProvider = std::move(starBalancingProvider);
  _upperComboCounter = std::move(upperComboCounter);
  _fishingResultBalancingProvider = std::move(fishingResultBalancingProvider);
  _gameUiOverlay = std::move(gameUiOverlay);
  _vibrationSystem = std::move(vibrationSystem);
  // Readers find a definite "not presented" from injection on, before any Activate.
  IsResultPresented.SetValue(false);
  // Readers (the tutorial, the duel screens) may ask before the first show.
  if (_starsList) StarsRect = _starsList->gameObject().GetComponent<engine::RectTransform>();
  if (_pointsMover) PointsContainer = _pointsMover->gameObject().GetComponent<engine::RectTransform>();
}

// Both handlers capture this. The tweener is looked up here, so a hide requested before Start
// finds none and takes the immediate path in StartHideAnimation.
void SuccessfulFishingController::Start() {
  if (_claimButton) _claimButton->onClick += platform::Action([this] { Claim(); });
  _hideTweener = gameObject().GetComponent<ui::TweenAlpha>();
  OnClose() += [this] {
    // ShowSequence hides the counter after a delay, and a close may come before that. The checks
    // leave alone a counter that has no owner or is already inactive.
    if (_upperComboCounter && _upperComboCounter->HasOwner() && _upperComboCounter->gameObject().activeSelf())
      _upperComboCounter->Hide();
  };
}

void SuccessfulFishingController::OnDestroy() {
  ClaimClicked.Clear();
  if (_claimButton) _claimButton->onClick.Clear();
}

// UpdateModel only prepares values and icons; the numbers start to count in TriggerShown, which
// does nothing while no fish has been stored.
void SuccessfulFishingController::ShowAndUpdate(const player_state::FishingStateModel& model) {
  Show();
  UpdateModel(model);
}

// Only the loader changes here; the button's interactable state is not touched.
void SuccessfulFishingController::ToggleClaimButtonBlock(bool blocked) {
  if (_claimButtonLoader) _claimButtonLoader->SetLoaderActive(blocked);
}

// Despite the past tense, this is true while the stars are still flying and false once they have
// landed.
bool SuccessfulFishingController::StarsAnimationPlayed() const { return _starsList && _starsList->FlyInProgress; }

// The screen does not hide itself on a claim; it reports the press and leaves the rest to the
// subscribers.
void SuccessfulFishingController::Claim() {
  if (_vibrationSystem) _vibrationSystem->Haptic(services::app_services::HapticType::Medium);
  ClaimClicked();
}

// The mover takes shared ownership of its destination, so the caller's raw pointer is turned into
// a shared one first. A null target is passed on as an empty pointer.
void SuccessfulFishingController::Move(const std::shared_ptr<ui::VisualItemMover>& mover, engine::RectTransform* target,
                                       int32_t amount) {
  if (!mover) return;
  std::shared_ptr<engine::Transform> to;
  if (target) to = engine::SharedOf<engine::Transform>(*target);
  // Runs on after the screen hides: the icons belong to the mover.
  (void)mover->MoveAsync(amount, std::move(to));
}

void SuccessfulFishingController::MoveCoins(engine::RectTransform* target, int32_t amount) { Move(_coinsMover, target, amount); }
void SuccessfulFishingController::MovePoints(engine::RectTransform* target, int32_t amount) {
  Move(_pointsMover, target, amount);
}

// The flag drops before the base class activates, so nobody who reacts to the activation can read
// the previous round's "presented".
void SuccessfulFishingController::Activate() {
  IsResultPresented.SetValue(false);
  FishingResultController::Activate();
  ResetFields();
  if (_faBadge) _faBadge->Hide();
}

void SuccessfulFishingController::Deactivate() {
  IsResultPresented.SetValue(false);
  FishingResultController::Deactivate();
}

// The format receives the count and the slot total, so 3 stars in a row of 5 passes 3 and 5.
// Without a star row the total is 0.
std::string SuccessfulFishingController::StarsText(int32_t stars) const {
  return platform::FormatText(_starsFormat, stars, _starsList ? _starsList->MaxStars() : 0);
}

// Falls back to the bare number of grams when no localisation provider was injected.
std::string SuccessfulFishingController::WeightText(int32_t grams) const {
  return _localisationDataProvider ? _localisationDataProvider->GetLocalisedWeight(static_cast<float>(grams), WeightDigits, "")
                                   : std::to_string(grams);
}

// The glow copies are reset along with the plain labels, since ComboCountUp writes both and they
// would otherwise keep the last round's values.
void SuccessfulFishingController::ResetFields() {
  if (_starsList) {
    _starsList->ResetStars();
    _starsList->ResetProgressBar();
  }
  SetText(_pointsText, "0");
  SetText(_weightText, "0");
  SetText(_coinsText, "0");
  SetText(_starsText, StarsText(0));
  SetText(_weightTextGlow, "0");
  SetText(_coinsTextGlow, "0");
  SetText(_starsTextGlow, StarsText(0));
  Play(_statsAnimator, IdleState);
}

// Fills two sets of numbers: _result values, where the first count ends, and the stored fish,
// where the combo count ends. With 100 gold before the combo and 150 in the fish, the label counts
// 0 to 100, then 100 to 150.
void SuccessfulFishingController::UpdateModel(const player_state::FishingStateModel& model) {
  _comboCoef = model.ComboPointsCoefficient();
  // A copy, because the clamps below change it and the round's model is const. ShowSequence and
  // ComboCountUp hold references into this object while they run.
  _catchedFish = std::make_unique<player_state::FishData>(model.FishData);
  auto& fish = *_catchedFish;
  // The row has no slot beyond its last: what the server sends above it is
  // shown as the full row.
  const int32_t slots = _starsList ? _starsList->MaxStars() : 0;
  if (fish.CurrentItemLevel > slots) {
    Log::Warn("[SuccessfulFishingController] {0} stars of fish {1} for {2} star slots; clamped to the slots",
              static_cast<int32_t>(fish.CurrentItemLevel), fish.ItemId, slots);
    fish.CurrentItemLevel = static_cast<uint8_t>(std::max(slots, 0));
  }
  // Must follow the clamp above, as it compares with the reduced level. With 5 slots, a level of 7
  // and 6 new stars become 5 and 5. This keeps the start index of the star flight, level minus new
  // stars, from going below zero.
  if (fish.BestStars > fish.CurrentItemLevel) {
    Log::Warn("[SuccessfulFishingController] {0} new stars of fish {1} above its {2} stars; clamped to them",
              static_cast<int32_t>(fish.BestStars), fish.ItemId, static_cast<int32_t>(fish.CurrentItemLevel));
    fish.BestStars = fish.CurrentItemLevel;
  }
  _comboAchieved = _comboCoef >= ComboThreshold;

  if (_faBadge) {
    const int32_t total = _collectionRewardsData ? _collectionRewardsData->StarsCount().Value() : 0;
    const int32_t next = _collectionRewardsModel ? _collectionRewardsModel->GetStarsToLastClaimedMilestone() : 0;
    // The badge starts without this catch's new stars, which fly to it later: a total of 40 with 3
    // new ones begins at 37.
    _faBadge->SetStarProgress(total - fish.BestStars, next);
  }

  // Without a balancing provider even an achieved combo takes the other branch; the combo count
  // then starts and ends on the same numbers.
  if (_comboAchieved && _fishingResultBalancingProvider) {
    const auto stats = _fishingResultBalancingProvider->CalculateFishingResultStats(
        fish.ItemId, static_cast<double>(fish.Points), _comboCoef, fish.LurePercent,
        static_cast<int16_t>(_userInventory ? _userInventory->GetCurrentLocation() : 0));
    _resultPoints = stats.Points;
    _resultGold = stats.Gold;
    // The stars before the combo may not exceed the final ones, or the combo stage would count
    // downwards. A result of 4 for a fish of 3 becomes 3.
    _resultStars = std::clamp(stats.Stars, 0, static_cast<int32_t>(fish.CurrentItemLevel));
    if (_resultStars != stats.Stars)
      Log::Warn("[SuccessfulFishingController] {0} stars before the combo for {1} after it; clamped", stats.Stars,
                static_cast<int32_t>(fish.CurrentItemLevel));
    _resultWeight = stats.Weight;
  } else {
    // Nothing to add later, so the first count already ends on the final values.
    _resultPoints = fish.Points;
    _resultGold = fish.GoldReward;
    _resultStars = fish.CurrentItemLevel;
    _resultWeight = fish.Weight;
  }

  // Tested after the clamps, so new stars that were cut to zero do not light the icon.
  SetActive(_bestFishIcon, fish.BestStars != 0);
  SetActive(_newBestWeight, fish.IsBest);
  SetActive(_newFishIcon, fish.IsNew);
  // The base class gets the round's own model, not the clamped copy.
  FishingResultController::UpdateModel(model);
}

void SuccessfulFishingController::TriggerShown() {
  FishingResultController::TriggerShown();
  // Shown without a model: there is nothing to count, so no sequence starts.
  if (!_catchedFish) return;
  if (_starsList && _userInventory && _starBalancingProvider) {
    const int32_t lureLevel = _userInventory->GetLureLevel(_catchedFish->ItemId);
    // The player's lure level for this fish decides from which index the slots are drawn as
    // blocked.
    const int32_t blocked = _starBalancingProvider->GeBlockedStarsStartIndex(static_cast<int16_t>(lureLevel));
    // The row starts with the stars before the combo; ComboCountUp moves it on to the final level.
    _starsList->SetStars(_resultStars, blocked);
  }
  if (_comboItemFlyingTarget) {
    // Remembered before the move to the overlay below, so TriggerHidingCompleted can put the
    // target back.
    _originalFlyItemParent = _comboItemFlyingTarget->parent();
    _showSequence = StartRoutine(ShowSequence());
    if (_gameUiOverlay) _comboItemFlyingTarget->SetParent(&_gameUiOverlay->transform(), true);
  } else {
    _showSequence = StartRoutine(ShowSequence());
  }
}

// Stages run strictly in order, each waiting for the one before: count-up, progress bar, combo
// flight, combo count, star flight, and the hiding of bar and badge. It is stopped from outside by
// TriggerHidingCompleted, so any stage may be the last one reached.
engine::Routine SuccessfulFishingController::ShowSequence() {
  const auto& fish = *_catchedFish;
  const int32_t stars = fish.CurrentItemLevel;
  const int32_t newStars = fish.BestStars;

  if (_pointsBadgeAnimator) _pointsBadgeAnimator->SetTrigger(PointsBadgeShowTrigger);
  if (_faBadge) newStars > 0 ? _faBadge->Show() : _faBadge->Hide();

  // Built before the yield: g++ 12 copies temporaries of a yield's operand bitwise.
  const auto countedUp = CoroutineUtils::RunCoroutinesParallelRoutine(
      *this, RoutineList(CoroutineUtils::CountFromTo([this](int v) { SetText(_weightText, WeightText(v)); }, 0, _resultWeight,
                                                     _countReachedAnimDuration),
                         CoroutineUtils::CountFromTo([this](int v) { SetText(_coinsText, std::to_string(v)); }, 0, _resultGold,
                                                     _countReachedAnimDuration),
                         CoroutineUtils::CountFromTo([this](int v) { SetText(_starsText, StarsText(v)); }, 0, _resultStars,
                                                     _countReachedAnimDuration),
                         CoroutineUtils::CountFromTo([this](int v) { SetText(_pointsText, std::to_string(v)); }, 0,
                                                     _resultPoints, _countReachedAnimDuration)));
  co_yield countedUp;

  // Set as soon as the first numbers stand, not at the end of the show; the combo and the star
  // flight still follow.
  IsResultPresented.SetValue(true);
  if (_starsList) {
    _starsList->EnableProgressBar();
    co_yield _starsList->MoveProgressBarFromTo(0, _resultStars, 0, _progressbarMoveDuration);
  }

  if (_comboAchieved) {
    if (_gameUiOverlay) _gameUiOverlay->Activate();
    const auto mover = _upperComboCounter ? _upperComboCounter->ComboItemMover() : nullptr;
    if (mover) {
      // Drops items queued by an earlier show, so the flight awaited below is this one's alone.
      mover->ClearQueue();
      const auto flight = mover->MoveAsync(_amountOfComboItemFlying, _comboItemFlyingTarget);
      // Polls a copy of the flight handle, and the sequence goes on only when the combo items have
      // arrived.
      const engine::WaitUntil landed{[flight] { return flight.IsCompleted(); }};
      co_yield landed;
    }
  }
  co_yield engine::WaitForSeconds{_delayBeforeComboAdd};

  // Points jump straight to the final value, while stars, coins and weight are counted up in
  // ComboCountUp. Without a combo the label already shows this number.
  SetText(_pointsText, std::to_string(fish.Points));
  if (_upperComboCounter) {
    // The lambda holds its own shared pointer, so the counter outlives the delay. The hide runs
    // beside the sequence and does not hold it up.
    const auto counter = _upperComboCounter;
    StartRoutine(CoroutineUtils::WaitAndCall(_delayBeforeUpperComboHide, [counter] { counter->Hide(); }));
  }
  if (_comboAchieved) {
    Play(_statsAnimator, StatsGlowState);
    co_yield ComboCountUp();
  } else {
    // Waits the time the combo count would take, so the later stages come at the same pace with or
    // without a combo.
    co_yield engine::WaitForSeconds{_countComboApplyAnimDuration};
  }

  if (newStars > 0 && _starsList && _faBadge) {
    const auto badge = _faBadge;
    // Only the new stars fly: at 5 stars with 2 new, the range runs from 3 to 5. Each collision
    // effect plays through the captured badge, which the lambda keeps alive.
    const auto flight = StartRoutine(_starsList->MoveStars(stars - newStars, stars, badge->StarIcon(),
                                                           [badge] { badge->PlayCollisionEffect(); }));
    co_yield flight;
  }
  co_yield engine::WaitForSeconds{_delayBeforeProgressBarHide};

  if (_starsList) co_yield _starsList->HideProgressBar();
  co_yield engine::WaitForSeconds{_delayBeforeFABadgeDisapear};
  if (_faBadge) _faBadge->HideAnimated();
}

// Counts stars, coins and weight side by side from the _result values to the fish's own, all over
// one duration. Plain and glow labels are written in the same step so they never differ.
engine::Routine SuccessfulFishingController::ComboCountUp() {
  const auto& fish = *_catchedFish;
  const int32_t stars = fish.CurrentItemLevel;
  const float duration = _countComboApplyAnimDuration;
  // A combo that adds no star still shows the bar moving on.
  const float progressToNextStar = _resultStars == stars ? 0.5f : 0.0f;
  // A named local for the same reason as in ShowSequence. When there is no star row, an empty
  // routine takes its place in the list.
  const auto applied = CoroutineUtils::RunCoroutinesParallelRoutine(
      *this,
      RoutineList(_starsList ? _starsList->MoveProgressBarFromToWithStarsHighlight(_resultStars, stars, progressToNextStar, duration)
                             : engine::Routine{},
                  CoroutineUtils::CountFromTo(
                      [this](int v) {
                        SetText(_starsText, StarsText(v));
                        SetText(_starsTextGlow, StarsText(v));
                      },
                      _resultStars, stars, duration),
                  CoroutineUtils::CountFromTo(
                      [this](int v) {
                        SetText(_coinsText, std::to_string(v));
                        SetText(_coinsTextGlow, std::to_string(v));
                      },
                      _resultGold, fish.GoldReward, duration),
                  CoroutineUtils::CountFromTo(
                      [this](int v) {
                        SetText(_weightText, WeightText(v));
                        SetText(_weightTextGlow, WeightText(v));
                      },
                      _resultWeight, fish.Weight, duration)));
  co_yield applied;
}

// The base class finishes the hide in both cases. With a tweener it is called only from the
// tween's completion callback, so the fade ends first; otherwise it is called at once and told to
// skip.
void SuccessfulFishingController::StartHideAnimation(bool skipAnimation) {
  if (skipAnimation || !_hideTweener) {
    FishingResultController::StartHideAnimation(true);
    return;
  }
  _hideTweener->Play([this] { FishingResultController::StartHideAnimation(false); });
}

void SuccessfulFishingController::TriggerHidingCompleted() {
  // Comes first, so no stage or delayed call of this screen can touch the widgets while they are
  // put back below.
  StopAllRoutines();
  // The target goes home before the overlay is switched off. Clearing the saved parent afterwards
  // makes a second call harmless for it.
  if (_comboItemFlyingTarget && _originalFlyItemParent) _comboItemFlyingTarget->SetParent(_originalFlyItemParent, true);
  _originalFlyItemParent = nullptr;
  if (_gameUiOverlay) _gameUiOverlay->Deactivate();
  if (_faBadge) _faBadge->Hide();
  FishingResultController::TriggerHidingCompleted();
}

}  // namespace game::features::reward_screens

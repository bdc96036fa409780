/*
 * Shows the player's standing through one of three place views, chosen by `_viewVariant`, beside a
 * rolling place number, a fire and a countdown. UpdateData settles the variant first, then fills
 * the matching view and stores the rush start. OnEnable lets listeners refresh the badge before it
 * reads that state to start the rush routine; OnDisable stops the routine. The copy constructors
 * take over the source's part pointers, which OnCloned then remaps.
 */
#include "game/features/daily_challenge/screens/daily_challenge_badge_view.h"

#include "game/features/daily_challenge/screens/daily_challenge_view_place_tween.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/ui/points_vfx_controller.h"
#include "game/ui/widgets/tween_widgets.h"
#include "libs/foundation/custom_date.h"
#include "libs/game_utils/time_formatter.h"
#include "platform/engine/container_contexts.h"
#include "platform/system/exceptions.h"
#include "platform/system/format.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::features::daily_challenge {

namespace engine = platform::engine;
using Quellbay::Utils::CustomDateTimeUtils;

namespace {

void SetActive(const std::shared_ptr<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// Switches the component's whole object, not just the component. A GameObject pointer takes the
// overload above, as a non-template wins an equal match.
template <class T>
void SetActive(const std::shared_ptr<T>& component, bool active) {
  if (component) component->gameObject().SetActive(active);
}

}  // namespace

DailyChallengePlayerPlaceView::DailyChallengePlayerPlaceView(const DailyChallengePlayerPlaceView& other)
    : Component(other),
      _scorePoint(other._scorePoint),
      _playerScore(other._playerScore),
      _playerStreak(other._playerStreak),
      _playerScoreFormat(other._playerScoreFormat),
      _pointsVfxController(other._pointsVfxController) {}

// The score format is a plain string, so it needs no remapping.
void DailyChallengePlayerPlaceView::OnCloned(const engine::CloneMap& map) {
  map.Remap(_scorePoint);
  map.Remap(_playerScore);
  map.Remap(_playerStreak);
  map.Remap(_pointsVfxController);
}

// The counter writes the label itself, hence the early return: a direct write would show the final
// number at once. A view without a counter falls through to the plain text even when counting is
// asked for.
void DailyChallengePlayerPlaceView::SetScore(int32_t score, bool withCounter) {
  if (withCounter && _pointsVfxController) {
    _pointsVfxController->UpdateWithCustomFormat(score, _playerScoreFormat);
    return;
  }
  if (_playerScore) _playerScore->SetText(platform::FormatText(_playerScoreFormat, score));
}

void DailyChallengePlayerPlaceView::SetStreak(const std::string& streak) {
  if (_playerStreak) _playerStreak->SetText(streak);
}

void DailyChallengePlayerPlaceView::UpdateData(int32_t score, const std::string& streak) {
  SetScore(score, false);
  SetStreak(streak);
}

// Sets the number that counting starts from, so it belongs before a SetScore with the counter.
void DailyChallengePlayerPlaceView::CachedScore(int32_t score) {
  if (_pointsVfxController) _pointsVfxController->CachePoint(score);
}

// `ViewEnabled`, the routine handle and `_rushTime` are left out on purpose of the list: a copy
// starts with no listeners, no running routine and a default rush time.
DailyChallengeBadgeView::DailyChallengeBadgeView(const DailyChallengeBadgeView& other)
    : DailyChallengeBadgeViewBase(other),
      _viewVariant(other._viewVariant),
      playerPlaceLongView(other.playerPlaceLongView),
      playerPlaceMediumView(other.playerPlaceMediumView),
      playerPlaceShortView(other.playerPlaceShortView),
      _dailyChallengeViewPlaceTween(other._dailyChallengeViewPlaceTween),
      _fireFXEnable(other._fireFXEnable),
      _fireFXDisable(other._fireFXDisable),
      _animator(other._animator),
      _timer(other._timer) {}

DailyChallengeBadgeView::~DailyChallengeBadgeView() = default;

void DailyChallengeBadgeView::OnCloned(const engine::CloneMap& map) {
  map.Remap(playerPlaceLongView);
  map.Remap(playerPlaceMediumView);
  map.Remap(playerPlaceShortView);
  map.Remap(_dailyChallengeViewPlaceTween);
  map.Remap(_fireFXEnable);
  map.Remap(_fireFXDisable);
  map.Remap(_animator);
  map.Remap(_timer);
}

// The null `Deps` pointer only carries the dependency list as a type. Localisation is optional, so
// Construct may receive null and then leaves the timer as it is.
void DailyChallengeBadgeView::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  using Deps = platform::di::Deps<platform::di::Optional<services::localisation::LocalisationDataProvider>>;
  engine::InjectMethodWith(*this, static_cast<Deps*>(nullptr), &DailyChallengeBadgeView::Construct, container, arguments);
}

void DailyChallengeBadgeView::Construct(std::shared_ptr<services::localisation::LocalisationDataProvider> localisation) {
  // The timer takes no services of its own.
  if (_timer && localisation) _timer->Construct(std::move(localisation));
}

// Place 3 turns a Long badge Medium, and place 1 turns it back; place 0, used when there is no
// entry, also gives Long. A forced variant is stored, so after a forced Short later unforced calls
// stay Short.
void DailyChallengeBadgeView::UpdateData(int32_t place, int32_t score, int32_t streak, platform::DateTime rushStartTime,
                                         std::optional<ViewVariant> forceVariant) {
  ViewVariant variant = _viewVariant;
  if (forceVariant)
    variant = *forceVariant;
  else if (_viewVariant != ViewVariant::Short)
    variant = place > 1 ? ViewVariant::Medium : ViewVariant::Long;
  // Must precede the fill below, which writes to the view of the stored variant. With an unchanged
  // variant the active flags are left alone, so a view hidden by SetVisibility stays hidden.
  if (variant != _viewVariant) ChangeViewVariant(variant);
  if (const auto& view = CurrentPlaceView()) view->UpdateData(score, std::to_string(streak));
  if (_dailyChallengeViewPlaceTween) {
    _dailyChallengeViewPlaceTween->PrepareAnimation();
    _dailyChallengeViewPlaceTween->SetPlacePositionWithOutAnimation(place);
  }
  SetActive(_fireFXEnable, _viewVariant == ViewVariant::Long);
  // Read at the next OnEnable; a routine already running keeps its own copy of the earlier time.
  _rushTime = rushStartTime;
}

// The seconds are narrowed to 32 bits, so the value must fit that range.
void DailyChallengeBadgeView::UpdateData(int32_t place, int32_t score, int32_t streak, int64_t rushStartTime,
                                         std::optional<ViewVariant> forcedVariant) {
  UpdateData(place, score, streak, Orvendal::Common::CustomDate::DateTimeFromSeconds(static_cast<int32_t>(rushStartTime)),
             forcedVariant);
}

void DailyChallengeBadgeView::UpdateDcEndTimer(platform::DateTime endAt) {
  if (_timer) _timer->UpdateTimeLeft(Quellbay::Utils::TimeFormatter::GetPositiveTimeSpan(endAt));
}

void DailyChallengeBadgeView::UpdateScore(int32_t score, bool withCounter) {
  if (const auto& view = CurrentPlaceView()) view->SetScore(score, withCounter);
}

void DailyChallengeBadgeView::UpdateCachedScore(int32_t score) {
  if (const auto& view = CurrentPlaceView()) view->CachedScore(score);
}

// The variant is stored first because CurrentPlaceView reads it. Hiding all three before showing
// one leaves no earlier layout visible.
void DailyChallengeBadgeView::ChangeViewVariant(ViewVariant variant) {
  _viewVariant = variant;
  DisableAllVariants();
  SetActive(CurrentPlaceView(), true);
}

void DailyChallengeBadgeView::DisableAllVariants() {
  SetActive(playerPlaceLongView, false);
  SetActive(playerPlaceMediumView, false);
  SetActive(playerPlaceShortView, false);
}

// Covers the current place view and the rolling number; the fire and the timer keep their state.
void DailyChallengeBadgeView::SetVisibility(bool visible) {
  SetActive(CurrentPlaceView(), visible);
  SetActive(_dailyChallengeViewPlaceTween, visible);
}

// Returns a reference, so a missing tween can't be reported as null and throws instead.
ui::IDailyChallengeViewPlaceTween& DailyChallengeBadgeView::DailyChallengeViewPlaceTween() {
  if (!_dailyChallengeViewPlaceTween)
    throw platform::NullReferenceException("The badge '" + name() + "' has no place tween.");
  return *_dailyChallengeViewPlaceTween;
}

// The returned pointer may itself be null when a layout lacks that view, so callers test it before
// use.
const std::shared_ptr<DailyChallengePlayerPlaceView>& DailyChallengeBadgeView::CurrentPlaceView() const {
  switch (_viewVariant) {
    case ViewVariant::Long:
      return playerPlaceLongView;
    case ViewVariant::Medium:
      return playerPlaceMediumView;
    case ViewVariant::Short:
      return playerPlaceShortView;
  }
  throw platform::ArgumentOutOfRangeException("_viewVariant");
}

std::shared_ptr<engine::Transform> DailyChallengeBadgeView::ScorePoint() const {
  const auto& view = CurrentPlaceView();
  return view ? view->ScorePoint() : nullptr;
}

// The event comes first because a listener may call UpdateData: a Long badge given place 2 is
// Medium by the next line and starts no rush check.
void DailyChallengeBadgeView::OnEnable() {
  ViewEnabled(*this);
  if (_viewVariant == ViewVariant::Long) _rushTimerRoutine = StartRoutine(RushTimer(_rushTime));
}

void DailyChallengeBadgeView::OnDisable() {
  if (_rushTimerRoutine.IsRunning()) StopRoutine(_rushTimerRoutine);
  _rushTimerRoutine = {};
}

// Looks at the clock once a second, so the fire can light up to about a second late: for a start
// at 12:00:00, a look at 11:59:59.4 is followed by one near 12:00:00.4. A start already past, such
// as the default minimum date, skips the loop and lights the fire at once.
engine::Routine DailyChallengeBadgeView::RushTimer(platform::DateTime rushTime) {
  while (rushTime >= CustomDateTimeUtils::Now()) {
    if (!gameObject().activeInHierarchy()) co_yield nullptr;
    SetActive(_fireFXDisable, true);
    SetActive(_fireFXEnable, false);
    co_yield engine::WaitForSeconds{1.0f};
  }
  SetActive(_fireFXEnable, true);
  SetActive(_fireFXDisable, false);
}

}  // namespace game::features::daily_challenge

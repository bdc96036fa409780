/*
 * Passes button presses and enabling on to whoever listens, and sends incoming data to the
 * leaderboard and the timer. While enabled, it also follows the leaderboard's signals about the
 * player's own row and shows the badge when that row is out of sight. The list subscriptions last
 * from OnEnable to OnDisable, with the destructor as a last resort. Null widgets are skipped.
 */
#include "game/features/daily_challenge/screens/daily_challenge_view.h"

#include "game/features/daily_challenge/screens/daily_challenge_badge_view.h"
#include "game/features/daily_challenge/screens/daily_challenge_list_view.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/ui/widgets/tween_widgets.h"
#include "platform/engine/container_contexts.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::features::daily_challenge {

namespace engine = platform::engine;

// The list subscriptions are not copied, since they capture the source view; a clone makes its own
// in OnEnable.
DailyChallengeView::DailyChallengeView(const DailyChallengeView& other)
    : SimpleModelViewController(other),
      _title(other._title),
      _dailyChallengeTimer(other._dailyChallengeTimer),
      _leaderboard(other._leaderboard),
      _badgeView(other._badgeView),
      _closeButton(other._closeButton),
      _duelButton(other._duelButton) {}

DailyChallengeView::~DailyChallengeView() { DropListSubscriptions(); }

void DailyChallengeView::OnCloned(const engine::CloneMap& map) {
  // The base remaps its own references first; the lines below cover the fields of this class.
  SimpleModelViewController::OnCloned(map);
  map.Remap(_title);
  map.Remap(_dailyChallengeTimer);
  map.Remap(_leaderboard);
  map.Remap(_badgeView);
  map.Remap(_closeButton);
  map.Remap(_duelButton);
}

void DailyChallengeView::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  using Deps = platform::di::Deps<platform::di::Optional<services::localisation::LocalisationDataProvider>>;
  engine::InjectMethodWith(*this, static_cast<Deps*>(nullptr), &DailyChallengeView::Construct, container, arguments);
}

// With no localisation, or no timer, nothing is set up and the view still works.
void DailyChallengeView::Construct(std::shared_ptr<services::localisation::LocalisationDataProvider> localisation) {
  // The timer takes no services of its own.
  if (_dailyChallengeTimer && localisation) _dailyChallengeTimer->Construct(std::move(localisation));
}

void DailyChallengeView::Awake() {
  if (_closeButton) _closeButton->onClick += [this] { OnCloseButtonPressed(); };
  if (_duelButton) _duelButton->onClick += [this] { OnDuelButtonPressed(); };
}

void DailyChallengeView::OnEnable() {
  ActivateBadge();
  // Clears what an earlier enable may have left, so each list signal is handled once.
  DropListSubscriptions();
  if (_leaderboard) {
    // The badge stands in for the player's row: visible true hides it, visible false shows it.
    _visibilitySubscription = _leaderboard->OnUserItemVisibilityChanged.Add([this](bool visible) { SetBadgeShown(!visible); });
    // Hides the badge as soon as the row starts to move; the next visibility change decides
    // whether it returns.
    _movementSubscription = _leaderboard->OnUserItemMovementStarted.Add([this] { SetBadgeShown(false); });
  }
  // Raised last, so a listener that updates the leaderboard at once finds the subscriptions
  // already in place.
  OnViewEnabled();
}

void DailyChallengeView::OnDisable() { DropListSubscriptions(); }

// Both pointers are nulled after disposal, which makes repeated calls harmless.
void DailyChallengeView::DropListSubscriptions() {
  if (_visibilitySubscription) _visibilitySubscription->Dispose();
  if (_movementSubscription) _movementSubscription->Dispose();
  _visibilitySubscription = nullptr;
  _movementSubscription = nullptr;
}

// Showing and hiding is an animator flag; the badge object itself stays active, which
// ActivateBadge sees to on each enable.
void DailyChallengeView::SetBadgeShown(bool shown) {
  if (!_badgeView) return;
  if (const auto animator = _badgeView->Animator()) animator->SetBool(_badgeIsShowParam, shown);
}

void DailyChallengeView::ActivateBadge() {
  if (_badgeView) _badgeView->gameObject().SetActive(true);
}

void DailyChallengeView::UpdateModel(std::shared_ptr<const DailyChallengeViewData> data) {
  // A place of 0 is treated as no standing yet, so the list keeps what it showed before.
  if (!data || data->Player.Place == 0 || !_leaderboard) return;
  // The result is kept in a member, and the next accepted update replaces it.
  _leaderboardUpdate =
      _leaderboard->UpdateLeaderboard(data->Player, data->Opponents, data->Rewards, data->PreviousPlayerPlace, true);
}

void DailyChallengeView::UpdateTimeLeft(platform::TimeSpan timeLeft) {
  if (_dailyChallengeTimer) _dailyChallengeTimer->UpdateTimeLeft(timeLeft);
}

void DailyChallengeView::ShowDuelButton() {
  if (_duelButton) _duelButton->gameObject().SetActive(true);
}

void DailyChallengeView::HideDuelButton() {
  if (_duelButton) _duelButton->gameObject().SetActive(false);
}

}  // namespace game::features::daily_challenge

/*
 * Feeds the player's standing in the current challenge to a merged list of badges. Data reaches a
 * badge in two ways: a change of the challenge updates the whole list, and a badge that becomes
 * enabled pulls the current value for itself. Both go through GetViewData, which falls back to
 * empty values.
 */
#include "game/features/daily_challenge/screens/daily_challenge_badge_presenter.h"

#include <algorithm>

#include "game/features/daily_challenge/screens/daily_challenge_badge_view.h"

namespace game::features::daily_challenge {

DailyChallengeBadgePresenter::DailyChallengeBadgePresenter(
    std::shared_ptr<IDailyChallengeData> dailyChallengeData, std::shared_ptr<IDailyChallengePlayerStats> dailyChallengePlayerStats,
    std::vector<std::shared_ptr<DailyChallengeBadgeView>> badges,
    const std::vector<std::shared_ptr<ui::DailyChallengeBadgeViewBase>>& hubBadges)
    : _dailyChallengeData(std::move(dailyChallengeData)),
      _dailyChallengePlayerStats(std::move(dailyChallengePlayerStats)),
      _dailyChallengeBadgeViews(std::move(badges)) {
  // One badge may arrive in both lists. Comparing pointers keeps it single, since a duplicate
  // would be subscribed and updated twice; hub badges of another class fail the cast and are
  // skipped.
  for (const auto& hubBadge : hubBadges) {
    auto badge = std::dynamic_pointer_cast<DailyChallengeBadgeView>(hubBadge);
    if (badge && std::find(_dailyChallengeBadgeViews.begin(), _dailyChallengeBadgeViews.end(), badge) ==
                     _dailyChallengeBadgeViews.end())
      _dailyChallengeBadgeViews.push_back(std::move(badge));
  }
  // Subscribed once the list is complete, so an update finds every badge in it. The callbacks
  // capture `this`, hence the disposal in the destructor.
  _dailyChallengeDataDisposable =
      _dailyChallengeData->DailyChallenge().Subscribe([this](const DailyChallenge& challenge) { OnDailyChallengeUpdated(challenge); });
  for (const auto& badge : _dailyChallengeBadgeViews)
    _enabledSubscriptions.push_back(badge->ViewEnabled.Add([this](DailyChallengeBadgeView& view) { OnBadgeViewEnabled(view); }));
  // A badge shows only when its owner shows it.
  for (const auto& badge : _dailyChallengeBadgeViews)
    if (badge->HasOwner()) badge->gameObject().SetActive(false);
}

DailyChallengeBadgePresenter::~DailyChallengeBadgePresenter() { Dispose(); }

// A second call finds an empty list and a null pointer and does nothing, so the destructor may
// follow an explicit Dispose.
void DailyChallengeBadgePresenter::Dispose() {
  for (const auto& subscription : _enabledSubscriptions)
    if (subscription) subscription->Dispose();
  _enabledSubscriptions.clear();
  if (_dailyChallengeDataDisposable) _dailyChallengeDataDisposable->Dispose();
  _dailyChallengeDataDisposable = nullptr;
}

DailyChallengeBadgePresenter::BadgeData DailyChallengeBadgePresenter::GetViewData(const DailyChallenge& challenge) const {
  if (challenge.ChallengeId <= 0) return {};
  const auto stats = _dailyChallengePlayerStats->GetPlayerStats(challenge);
  if (!stats) return {};
  return {stats->Place, stats->Score.Score, challenge.RushDuelsStreak, challenge.RushStartTime};
}

// No variant is forced, so each badge picks its own from the place.
void DailyChallengeBadgePresenter::OnDailyChallengeUpdated(const DailyChallenge& challenge) {
  for (const auto& badge : _dailyChallengeBadgeViews) {
    const BadgeData data = GetViewData(challenge);
    badge->UpdateData(data.Place, data.Score, data.RushDuelsLeft, data.RushStartTime, std::nullopt);
  }
}

// Runs inside the badge's OnEnable, before its rush check, so the variant and rush start set here
// are the ones that check uses.
void DailyChallengeBadgePresenter::OnBadgeViewEnabled(DailyChallengeBadgeView& badge) {
  const DailyChallenge& challenge = _dailyChallengeData->DailyChallenge().Value();
  const BadgeData data = GetViewData(challenge);
  badge.UpdateData(data.Place, data.Score, data.RushDuelsLeft, data.RushStartTime, std::nullopt);
  badge.UpdateDcEndTimer(challenge.FinishedAt);
}

}  // namespace game::features::daily_challenge

/*
 * Turns three live sources, the duel state, the view entry of the challenge screen and the
 * challenge data, into boolean properties. Two trackers wrap their source in a view made at
 * construction. The completed tracker owns its value and writes it from two callbacks, one for a
 * changed challenge and one for the scheduler's finish check. Each destructor calls Dispose as
 * well, so it can run twice on one object.
 */
#include "game/features/daily_challenge/trackers/daily_challenge_trackers.h"

#include <utility>

#include "game/features/daily_challenge/data/daily_challenge_data.h"
#include "game/features/daily_challenge/timers/daily_challenge_scheduler_face.h"
#include "game/player_state/duel_state_model.h"
#include "game/ui/view_entries.h"
#include "libs/foundation/log.h"
#include "libs/game_utils/time_formatter.h"

namespace game::features::daily_challenge {

using Orvendal::Logger::Log;

// The view is built from the member, since the parameter has already been moved from by then.
DuelTracker::DuelTracker(std::shared_ptr<player_state::DuelStateModel> duelStateModel)
    : _duelStateModel(std::move(duelStateModel)),
      _isInDuel(std::make_unique<SequentialView<bool>>(_duelStateModel->IsInDuel())) {}

DuelTracker::~DuelTracker() { Dispose(); }

void DuelTracker::Dispose() { _isInDuel->Dispose(); }

ScreenTracker::ScreenTracker(std::shared_ptr<ui::DailyChallengeViewEntryData> viewEntry)
    : _viewEntry(std::move(viewEntry)),
      _isScreenRequested(std::make_unique<SequentialView<bool>>(
          _viewEntry->State().Select([](const ui::DailyChallengeViewEntryState& state) { return state.Enabled; }))) {}

ScreenTracker::~ScreenTracker() { Dispose(); }

void ScreenTracker::Dispose() { _isScreenRequested->Dispose(); }

DailyChallengeCompletedTracker::DailyChallengeCompletedTracker(std::shared_ptr<IDailyChallengeScheduler> scheduler,
                                                               std::shared_ptr<IDailyChallengeData> data)
    : _data(std::move(data)) {
  _subscriptions.Add(scheduler->FinishCheckEvent.Add([this] { OnFinishCheck(); }));
  _subscriptions.Add(_data->DailyChallenge().Subscribe([this](const DailyChallenge& challenge) { OnDailyChallengeChanged(challenge); }));
}

DailyChallengeCompletedTracker::~DailyChallengeCompletedTracker() { Dispose(); }

void DailyChallengeCompletedTracker::Dispose() {
  // The callbacks go first, so that none of them can write to _isCompleted after it is disposed.
  _subscriptions.Dispose();
  _isCompleted.Dispose();
}

void DailyChallengeCompletedTracker::OnDailyChallengeChanged(const DailyChallenge& challenge) {
  if (challenge.ChallengeId <= 0) {
    Log::Debug("OnDailyChallengeChanged ChallengeId <= 0");
    return;
  }
  Log::Debug("OnDailyChallengeChanged FinishedAt = {0}, RushDuelsStreak = {1}", challenge.FinishedAt, challenge.RushDuelsStreak);
  // Both limits are inclusive: with the finish at 1000 and a streak of 2, the state is false at
  // 999 and true at 1000. A streak of 0 makes it true at either time.
  SetCompletedState(challenge.FinishedAt <= Quellbay::Utils::CustomDateTimeUtils::Now() || challenge.RushDuelsStreak <= 0);
}

// Reads the current challenge afresh and can set the state to true but not back to false, so a
// challenge that ended through its streak stays ended.
void DailyChallengeCompletedTracker::OnFinishCheck() {
  if (_data->DailyChallenge().Value().FinishedAt <= Quellbay::Utils::CustomDateTimeUtils::Now()) SetCompletedState(true);
}

void DailyChallengeCompletedTracker::SetCompletedState(bool isCompleted) {
  Log::Debug("SetCompletedState isCompleted = {0}", isCompleted);
  _isCompleted.SetValue(isCompleted);
}

}  // namespace game::features::daily_challenge

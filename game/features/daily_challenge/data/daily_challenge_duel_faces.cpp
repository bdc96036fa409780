/*
 * Translates each published challenge into the small record the duel result screens read, with the
 * rush start as seconds since the reference date.
 */
#include "game/features/daily_challenge/data/daily_challenge_duel_faces.h"

#include "libs/foundation/custom_date.h"

namespace game::features::daily_challenge {

DailyChallengeDuelData::DailyChallengeDuelData(std::shared_ptr<daily_challenge::IDailyChallengeData> data) {
  _subscription = data->DailyChallenge().Subscribe([this](const daily_challenge::DailyChallenge& challenge) {
    // The empty challenge before the first load is no challenge to show.
    if (challenge.ChallengeId <= 0) return _info.SetValue(nullptr);
    _info.SetValue(std::make_shared<const ui::DailyChallengeInfo>(ui::DailyChallengeInfo{
        challenge.RushDuelsStreak, Orvendal::Common::CustomDate::SecondsSinceReferenceDate(challenge.RushStartTime)}));
  });
}

DailyChallengeDuelData::~DailyChallengeDuelData() {
  // The callback captures this, so the subscription must end here; a later publication would
  // otherwise write into a destroyed object.
  if (_subscription) _subscription->Dispose();
}

}  // namespace game::features::daily_challenge

/*
 * Combines two armed flags with the latest challenge and the player's standing in it, and
 * publishes the result as two ready flags. Arming, disarming and a changed challenge each update
 * their part of the state and then call Evaluate, which writes both flags anew. A stored view
 * count, shared by the two lessons, limits arming, and the victory lesson alone raises it.
 */
#include "game/features/daily_challenge/trackers/daily_challenge_tutorial_system.h"

#include <utility>

#include "game/features/daily_challenge/data/daily_challenge_data.h"
#include "game/features/daily_challenge/data/daily_challenge_player_stats.h"
#include "game/features/daily_challenge/data/daily_challenge_tutorial_data.h"
#include "game/networking/local_preferences.h"
#include "shared_model/storage/event_tables_1.h"

namespace game::features::daily_challenge {

DailyChallengeTutorialSystem::DailyChallengeTutorialSystem(std::shared_ptr<IDailyChallengeData> data,
                                                           std::shared_ptr<IDailyChallengePlayerStats> playerStats,
                                                           std::shared_ptr<IDailyChallengeTutorialDataWriter> tutorialData,
                                                           std::shared_ptr<networking::LocalPreferences> preferences)
    : _playerStats(std::move(playerStats)), _tutorialData(std::move(tutorialData)), _preferences(std::move(preferences)) {
  // The data source is not kept as a member; the subscription is what links this object to it, and
  // its callback captures this.
  _subscription = data->DailyChallenge().Subscribe([this](const DailyChallenge& challenge) { OnDailyChallengeChanged(challenge); });
}

DailyChallengeTutorialSystem::~DailyChallengeTutorialSystem() { Dispose(); }

void DailyChallengeTutorialSystem::Dispose() {
  // The pointer is emptied before the call, so a second Dispose, such as the destructor's, does
  // nothing.
  if (_subscription) std::exchange(_subscription, nullptr)->Dispose();
}

int32_t DailyChallengeTutorialSystem::GetRushWinTutorialViewCount() const {
  return ::Common::Storage::GridStorageItems::Configs::DailyChallengeConfigGSI::Value()->RushWinTutorialViewsCount();
}

int32_t DailyChallengeTutorialSystem::ViewCount() const { return _preferences->Plain().GetInt(RushWinTutorialViewCountKey, 0); }

void DailyChallengeTutorialSystem::OnDailyChallengeChanged(const DailyChallenge& challenge) {
  _challenge = challenge;
  // Challenge and standing are replaced together before Evaluate, so the start lesson is not
  // judged on the new challenge with the old place.
  _stats = _playerStats->GetPlayerStats(challenge);
  Evaluate();
}

// Checks the limit but does not count as a view.
void DailyChallengeTutorialSystem::ArmRushMechanicStartTutorial() {
  if (ViewCount() >= GetRushWinTutorialViewCount()) return;
  _rushStartTutorialArmed = true;
  Evaluate();
}

// Counts the view on arming, not on showing. With a limit of 2, a stored 0 becomes 1, then 2, and
// the third call returns early; a limit of 0 refuses the first call too.
void DailyChallengeTutorialSystem::ArmRushMechanicVictoryTutorial() {
  const int32_t viewCount = ViewCount();
  if (viewCount >= GetRushWinTutorialViewCount()) return;
  _preferences->Plain().SetInt(RushWinTutorialViewCountKey, viewCount + 1);
  _preferences->Plain().Save();
  _rushVictoryTutorialArmed = true;
  Evaluate();
}

void DailyChallengeTutorialSystem::DisarmRushMechanicStartTutorial() {
  _rushStartTutorialArmed = false;
  Evaluate();
}

void DailyChallengeTutorialSystem::DisarmRushMechanicVictoryTutorial() {
  _rushVictoryTutorialArmed = false;
  Evaluate();
}

void DailyChallengeTutorialSystem::Evaluate() {
  // An empty standing counts as not ready, and the test of _stats must come before Place is read.
  // The victory lesson needs no such conditions.
  const bool startReady =
      _rushStartTutorialArmed && _stats && _stats->Place == 1 && _challenge.RushCount == _challenge.RushDuelsStreak;
  _tutorialData->SetRushMechanicStartTutorialReady(startReady);
  _tutorialData->SetRushMechanicVictoryTutorialReady(_rushVictoryTutorialArmed);
}

}  // namespace game::features::daily_challenge

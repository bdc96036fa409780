/*
 * Follows the daily challenge and turns what happens in it into analytics records. The follower
 * subscribes to the player's location, the challenge, the screen, duel results, finished
 * challenges and claimed rewards, then passes plain values to the model, which forwards them to
 * the data object that builds and announces the records. The state that needs care is the previous
 * score: a challenge update sets it when it is negative, a duel result measures against it and
 * replaces it, and a claimed reward sets it back to -1. The listener receives the announced
 * records in empty handlers.
 */
#include "game/analytics/records/daily_challenge_events.h"

#include <optional>
#include <utility>

#include "game/features/daily_challenge/data/daily_challenge_data.h"
#include "game/features/daily_challenge/data/daily_challenge_player_stats.h"
#include "game/features/daily_challenge/data/daily_challenge_reward_data.h"
#include "game/features/daily_challenge/data/daily_challenge_reward_model.h"
#include "game/features/duels/session/duel_manager.h"
#include "game/player_state/daily_challenge_reward.h"
#include "game/player_state/user_inventory.h"
#include "game/services/analytics/analytics_service.h"
#include "game/ui/view_entries.h"
#include "libs/foundation/log.h"
#include "libs/game_utils/reactive_extensions.h"

namespace game::analytics::records {

namespace fdc = features::daily_challenge;

// The record is a local that handlers see by const reference during Invoke; one that keeps it for
// later must copy it.
DailyChallengeOpenEventData DailyChallengeEventsData::AddDailyChallengeOpenEventData(int32_t locationId) {
  const DailyChallengeOpenEventData record{locationId};
  _open.Invoke(record);
  return record;
}

DailyChallengeProgressEventData DailyChallengeEventsData::AddDailyChallengeProgressEventData(int32_t place, int32_t challengeNum,
                                                                                             int64_t challengeId, int32_t score) {
  // Values are matched to fields by position. Place and challenge number have the same type, so
  // swapping them would compile without complaint; keep this order in step with the struct.
  const DailyChallengeProgressEventData record{place, challengeNum, challengeId, score};
  _progress.Invoke(record);
  return record;
}

DailyChallengeEndEventData DailyChallengeEventsData::AddDailyChallengeEndEventData(int32_t place, int32_t challengeNum,
                                                                                   int64_t challengeId) {
  const DailyChallengeEndEventData record{place, challengeNum, challengeId};
  _end.Invoke(record);
  return record;
}

DailyChallengeRewardClaimEventData DailyChallengeEventsData::AddDailyChallengeRewardClaimEventData(
    int32_t rewardNum, int32_t totalRewardNum, std::string chestName, int32_t place, int32_t challengeNum, int64_t challengeId) {
  // The name was taken by value, so it can be moved into the record; chestName must not be read
  // after this line.
  const DailyChallengeRewardClaimEventData record{rewardNum, totalRewardNum, std::move(chestName), place, challengeNum, challengeId};
  _rewardClaim.Invoke(record);
  return record;
}

// The inventory is the one dependency not stored: it is needed here just to obtain the location
// value, and that value is what is kept.
DailyChallengeEvents::DailyChallengeEvents(std::shared_ptr<DailyChallengeEventsModel> model,
                                           std::shared_ptr<player_state::IUserInventoryReader> inventory,
                                           std::shared_ptr<fdc::IDailyChallengeData> challengeData,
                                           std::shared_ptr<fdc::IDailyChallengePlayerStats> playerStats,
                                           std::shared_ptr<fdc::IDailyChallengeRewardData> rewardData,
                                           std::shared_ptr<fdc::IDailyChallengeAnalyticsRewardData> analyticsRewardData,
                                           std::shared_ptr<fdc::IDailyChallengeRewardModelEvents> rewardModelEvents,
                                           std::shared_ptr<ui::DailyChallengeViewEntryData> viewEntryData,
                                           std::shared_ptr<features::duels::DuelManager> duelManager)
    : _model(std::move(model)),
      _challengeData(std::move(challengeData)),
      _playerStats(std::move(playerStats)),
      _rewardData(std::move(rewardData)),
      _analyticsRewardData(std::move(analyticsRewardData)),
      _rewardModelEvents(std::move(rewardModelEvents)),
      _viewEntryData(std::move(viewEntryData)),
      _duelManager(std::move(duelManager)) {
  auto location = inventory->GetReactive(player_state::UserInventory::PersonalId(player_state::PersonalItemType::CurrentLocation));
  // Mirrors the location into a member, so that the handler for opening the screen can read the
  // latest one at any time.
  _subscriptions.Add(location->Subscribe([this](const player_state::ItemValue& item) { _currentLocation.SetValue(item.Value); }));
  // Moved last, because the subscription above still uses the local pointer. Holding it keeps the
  // location value alive until Dispose.
  _locationView = std::move(location);

  _subscriptions.Add(_challengeData->DailyChallenge().Subscribe([this](const fdc::DailyChallenge& challenge) {
    // Sets the starting score only while none is kept. If an update during a duel overwrote it,
    // the gain would vanish: with 100 kept and the score rising to 130, the update is ignored and
    // the duel result yields 30, whereas storing 130 here would yield 0.
    if (_prevPlayerScore < 0) _prevPlayerScore = PlayerStatsIn(challenge).Score;
  }));
  // Only a change to enabled counts as an opening; the location sent is the one mirrored at that
  // moment.
  _subscriptions.Add(
      Quellbay::Utils::ReactiveExtensions::Substate(_viewEntryData->State(),
                                                    [](const ui::DailyChallengeViewEntryState& s) { return s.Enabled; })
          .Where([](bool enabled) { return enabled; })
          .Subscribe([this](bool) { _model->AddDailyChallengeOpenEventData(_currentLocation.Value()); }));
  _subscriptions.Add(_duelManager->OnDuelResult.Add([this] { OnDuelResult(); }));
  _subscriptions.Add(_challengeData->FinishedDailyChallenge().Subscribe([this](const std::optional<fdc::FinishedDailyChallenge>& finished) {
    // An empty value means that no finished challenge is waiting, so there is nothing to record.
    if (!finished) return;
    // The player is looked up in the finished challenge itself, and the number and start date come
    // from it too, so the record does not depend on which challenge is current by now. Without an
    // entry for the player no record is made.
    const auto stats = _playerStats->GetPlayerStats(finished->Challenge);
    if (!stats) return;
    _model->AddDailyChallengeEndEventData(stats->Place, finished->ChallengeNumber, ChallengeIdOf(finished->Challenge.StartedAt));
  }));
  _subscriptions.Add(_rewardModelEvents->RewardClaimed.Add(
      [this](const player_state::DailyChallengeReward& reward) { OnRewardClaimed(reward); }));
}

DailyChallengeEvents::~DailyChallengeEvents() { Dispose(); }

// Handlers go first, then the hold on the location value, so the value is still there while its
// subscription is being released. Repeating the reset does no harm, as an empty pointer stays
// empty.
void DailyChallengeEvents::Dispose() {
  _subscriptions.Dispose();
  _locationView.reset();
}

// Year 2000, month 3 and day 5 give 20000000 + 300 + 5 = 20000305. The time of day plays no part,
// and later days give larger ids. The year is widened first, so the sum is computed in 64 bits.
int64_t DailyChallengeEvents::ChallengeIdOf(const platform::DateTime& date) {
  return int64_t{date.Year()} * 10000 + date.Month() * 100 + date.Day();
}

DailyChallengeEvents::PlaceAndScore DailyChallengeEvents::PlayerStatsIn(const fdc::DailyChallenge& challenge) const {
  const auto stats = _playerStats->GetPlayerStats(challenge);
  // The empty braces give the struct's own defaults, -1 for both place and score, not zeros.
  if (!stats) return {};
  return {stats->Place, stats->Score.Score};
}

void DailyChallengeEvents::OnDuelResult() {
  // A copy, so place, score and start date all come from the same challenge even if the current
  // one changes while the record is being announced.
  const fdc::DailyChallenge challenge = _challengeData->DailyChallenge().Value();
  const PlaceAndScore stats = PlayerStatsIn(challenge);
  // A kept score of 100 and a new one of 130 give 30; from 130 down to 110 gives -20. With no
  // entry before or after, -1 minus -1 gives 0.
  const int32_t gained = stats.Score - _prevPlayerScore;
  // The warning does not stop the record: a negative gain is announced as it is.
  if (gained < 0)
    Orvendal::Logger::Log::Warn("[DailyChallenge] calculated score by duel less than zero. PlayerScore = {0}. _prevPlayerScore = {1}",
                                stats.Score, _prevPlayerScore);
  _model->AddDailyChallengeProgressEventData(stats.Place, _challengeData->DailyChallengeNumber().Value(),
                                             ChallengeIdOf(challenge.StartedAt), gained);
  // Has to follow the subtraction and the log line, which both need the old score. From here on
  // the next duel is measured against this one's result.
  _prevPlayerScore = stats.Score;
}

// The reward itself supplies just the place. The counts, chest name and start date are read from
// the reward data as it stands when the claim event fires, so they must still be in place at that
// point.
void DailyChallengeEvents::OnRewardClaimed(const player_state::DailyChallengeReward& reward) {
  _model->AddDailyChallengeRewardClaimEventData(_analyticsRewardData->RewardNum().Value(),
                                                _analyticsRewardData->TotalRewardNum().Value(), _rewardData->ChestName().Value(),
                                                reward.Place, _challengeData->DailyChallengeNumber().Value(),
                                                ChallengeIdOf(_rewardData->DailyChallengeStartedAt().Value()));
  // Forgets the score so that the next challenge update sets a new starting point. Otherwise a new
  // challenge would be measured against the old one: 20 points after a kept 130 would read as
  // -110.
  _prevPlayerScore = -1;
}

DailyChallengeEventsListener::DailyChallengeEventsListener(std::shared_ptr<services::analytics::AnalyticsService> analyticsService,
                                                           std::shared_ptr<IDailyChallengeEventsData> data)
    : _analyticsService(std::move(analyticsService)), _data(std::move(data)) {
  // Captureless handlers turned into function pointers; they touch no member, and the
  // subscriptions are still kept so that Dispose can remove them.
  _subscriptions.Add(_data->OnDailyChallengeRewardClaimEventTriggered().Add(+[](const DailyChallengeRewardClaimEventData&) {}));
  _subscriptions.Add(_data->OnDailyChallengeEndEventTriggered().Add(+[](const DailyChallengeEndEventData&) {}));
  _subscriptions.Add(_data->OnDailyChallengeProgressEventTriggered().Add(+[](const DailyChallengeProgressEventData&) {}));
  _subscriptions.Add(_data->OnDailyChallengeOpenEventTrigger().Add(+[](const DailyChallengeOpenEventData&) {}));
}

DailyChallengeEventsListener::~DailyChallengeEventsListener() { Dispose(); }

void DailyChallengeEventsListener::Dispose() { _subscriptions.Dispose(); }

// The data is single so that records announced through the model reach the listener. The model is
// neither bound by interface nor created eagerly: it is built when the follower asks for it.
// Listener and follower are NonLazy because they do their work by subscribing on construction.
void DailyChallengeEventsInstaller::InstallBindings() {
  auto& container = Container();
  container.BindInterfacesAndSelfTo<DailyChallengeEventsData>().AsSingle();
  container.BindInterfacesAndSelfTo<DailyChallengeEventsListener>().AsSingle().NonLazy();
  container.Bind<DailyChallengeEventsModel>().AsSingle();
  container.BindInterfacesAndSelfTo<DailyChallengeEvents>().AsSingle().NonLazy();
}

}  // namespace game::analytics::records

/*
 * Turns the current challenge into the leaderboard model and pushes it to the popup: on Start, and
 * again when the challenge changes while the popup is active. Tick keeps the countdowns going in
 * between. The two subscription lists have different lifetimes: _subscriptions lasts from
 * construction to Dispose, _viewSubscriptions from Start to Exit. PrepareViewData is more than a
 * query: when it yields data it also overwrites the cache in memory and in the preferences, which
 * sets the place the next animation starts from.
 */
#include "game/features/daily_challenge/screens/daily_challenge_presenter.h"

#include <algorithm>
#include <string>

#include "game/features/daily_challenge/config/daily_challenge_reward_balancing_provider.h"
#include "game/networking/local_preferences.h"
#include "game/ui/duel_faces.h"
#include "libs/foundation/log.h"
#include "libs/game_utils/time_formatter.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log_console.h"
#include "platform/system/format.h"

namespace game::features::daily_challenge {

using Orvendal::Logger::Log;
using Quellbay::Utils::CustomDateTimeUtils;
using Quellbay::Utils::TimeFormatter;

DailyChallengePresenter::DailyChallengePresenter(
    std::shared_ptr<ui::IAvatarProvider> avatarProvider, std::shared_ptr<ui::IFlagProvider> flagProvider,
    std::shared_ptr<IDailyChallengeData> dailyChallengeData, std::shared_ptr<IDailyChallengePlayerStats> dailyChallengePlayerStats,
    std::shared_ptr<ui::IDuelFlowManager> duelFlowManager, std::shared_ptr<ui::IMainDuelTypeProvider> gameBalancingProvider,
    std::shared_ptr<DailyChallengeRushView> rushView,
    std::shared_ptr<services::balancing::IDailyChallengeRewardBalancingProvider> rewardBalancingProvider,
    std::shared_ptr<ui::DailyChallengeViewEntrySystem> viewEntrySystem, std::shared_ptr<ui::DailyChallengeViewEntryData> viewEntryData,
    std::shared_ptr<networking::LocalPreferences> preferences)
    : _avatarProvider(std::move(avatarProvider)),
      _flagProvider(std::move(flagProvider)),
      _dailyChallengeData(std::move(dailyChallengeData)),
      _dailyChallengePlayerStats(std::move(dailyChallengePlayerStats)),
      _duelFlowManager(std::move(duelFlowManager)),
      _gameBalancingProvider(std::move(gameBalancingProvider)),
      _rushView(std::move(rushView)),
      _rewardBalancingProvider(std::move(rewardBalancingProvider)),
      _viewEntrySystem(std::move(viewEntrySystem)),
      _preferences(std::move(preferences)) {
  // Both handlers capture a bare this, so these subscriptions must not outlive the presenter;
  // Dispose, which the destructor also runs, ends them. They are made in the body, after the
  // members are set, so a handler called at once would find them ready. viewEntryData is needed
  // only here and is not kept.
  _subscriptions.push_back(viewEntryData->State().Subscribe(
      [this](const ui::DailyChallengeViewEntryState& state) { HandleDailyChallengeRequest(state); }));
  _subscriptions.push_back(
      _dailyChallengeData->DailyChallenge().Subscribe([this](const DailyChallenge& challenge) { DailyChallengeDataUpdated(challenge); }));
}

DailyChallengePresenter::~DailyChallengePresenter() { Dispose(); }

// Can run more than once, through IDisposable and again from the destructor: both lists are
// emptied, so a second run finds nothing to do.
void DailyChallengePresenter::Dispose() {
  RemoveViewSubscriptions();
  for (const auto& subscription : _subscriptions)
    if (subscription) subscription->Dispose();
  _subscriptions.clear();
}

void DailyChallengePresenter::Start(std::shared_ptr<state_machine::BasicStateCallbacks> callbacks,
                                    std::shared_ptr<DailyChallengeView> popup) {
  PopupStatePresenter::Start(std::move(callbacks), std::move(popup));
  UpdateViewsData();
  // Drops handlers left by an earlier Start that had no Exit after it; otherwise one press of the
  // duel button would run DuelButtonPressedHandler twice.
  RemoveViewSubscriptions();
  if (!Popup) return;
  _viewSubscriptions.push_back(Popup->OnCloseButtonPressed.Add([this] { CloseButtonPressedHandler(); }));
  _viewSubscriptions.push_back(Popup->OnDuelButtonPressed.Add([this] { DuelButtonPressedHandler(); }));
}

void DailyChallengePresenter::Exit() {
  PopupStatePresenter::Exit();
  RemoveViewSubscriptions();
}

void DailyChallengePresenter::RemoveViewSubscriptions() {
  for (const auto& subscription : _viewSubscriptions)
    if (subscription) subscription->Dispose();
  _viewSubscriptions.clear();
}

// Gates both data updates and ticks. HasOwner comes first so that gameObject() is not reached on a
// popup without an owner.
bool DailyChallengePresenter::ViewShown() const {
  return Popup && Popup->HasOwner() && Popup->gameObject().activeInHierarchy();
}

void DailyChallengePresenter::Hide(bool skipAnimation) {
  if (Popup && Popup->HasOwner() && Popup->isActiveAndEnabled()) Popup->Hide(skipAnimation);
}

void DailyChallengePresenter::HandleDailyChallengeRequest(const ui::DailyChallengeViewEntryState& state) {
  platform::engine::EngineLog::Log(
      platform::FormatText("Area Selector state {{ Enabled:{0}, IsOverlay:{1} }}", state.Enabled, state.IsOverlay));
  // Only switching off is acted on here; filling the popup is left to Start.
  if (!state.Enabled) Hide(false);
}

void DailyChallengePresenter::UpdateViewsData() {
  if (!Popup) return;
  if (_duelFlowManager->IsInDuelStates().Value())
    Popup->HideDuelButton();
  else
    Popup->ShowDuelButton();
  const DailyChallenge& challenge = _dailyChallengeData->DailyChallenge().Value();
  // The model is null when the challenge id is not positive or the player has no entry, so
  // UpdateModel must cope with null.
  Popup->UpdateModel(PrepareViewData(challenge));
  if (const auto rush = PrepareRushData(challenge); rush && _rushView) _rushView->UpdateData(*rush);
}

void DailyChallengePresenter::DailyChallengeDataUpdated(const DailyChallenge& challenge) {
  // Preparing data for a hidden popup would store the new place as already shown, and the row's
  // move to it would be lost. Start reads the current challenge itself, so nothing is missed by
  // returning.
  if (!ViewShown()) return;
  Popup->UpdateModel(PrepareViewData(challenge));
}

DailyChallengePresenterCacheData DailyChallengePresenter::StoredCache() const {
  const auto& preferences = _preferences->Plain();
  // Until a first preparation _cacheData still has the id -1, which matches no valid challenge, so
  // PrepareViewData then falls back to InvalidPlayerPlace.
  if (!preferences.HasKey(CacheDailyData)) return _cacheData;
  const std::string text = preferences.GetString(CacheDailyData);
  std::string error;
  if (auto stored = DailyChallengePresenterCacheData::FromJson(text, &error)) return *stored;
  // Counts as missing; the next preparation writes a good one over it.
  Log::Error("Daily challenge: the stored {0} cannot be read ({1}): {2}", CacheDailyData, error, text);
  return _cacheData;
}

std::shared_ptr<const DailyChallengeViewData> DailyChallengePresenter::PrepareViewData(const DailyChallenge& challenge) {
  if (challenge.ChallengeId <= 0) return nullptr;
  const auto stats = _dailyChallengePlayerStats->GetPlayerStats(challenge);
  if (!stats) return nullptr;

  std::vector<const PlayerScore*> ordered;
  for (const auto& [id, score] : challenge.PlayerScoresMap()) ordered.push_back(&score);
  // The player's place counts them behind everyone with as many points, so
  // among equals the player's entry goes last.
  const int64_t playerId = stats->Score.PlayerId;
  // With scores 30, 20 and 20, one of the 20s being the player's, the player comes third. Without
  // the tie rule the index below could give place 2 while stats->Place says 3. Other equal scores
  // keep the map's order because the sort is stable.
  std::stable_sort(ordered.begin(), ordered.end(), [playerId](const PlayerScore* a, const PlayerScore* b) {
    if (a->Score != b->Score) return a->Score > b->Score;
    return a->PlayerId != playerId && b->PlayerId == playerId;
  });
  auto data = std::make_shared<DailyChallengeViewData>();
  data->Opponents.reserve(ordered.size());
  // Places come from the index, so they run from 1 to n without gaps or repeats even among equal
  // scores, as the list view requires.
  for (size_t i = 0; i < ordered.size(); ++i)
    data->Opponents.push_back(PreparePlayerViewData(*ordered[i], static_cast<int32_t>(i + 1)));

  // Has to be read before the cache is overwritten below. If the player was last shown at 7 and is
  // now at 4, the row moves from 7 to 4 and 4 is stored; a second call without a change gives 4
  // and 4, so no move.
  const DailyChallengePresenterCacheData stored = StoredCache();
  data->PreviousPlayerPlace = stored.ChallengeId == challenge.ChallengeId ? stored.PreviousPlayerPlace : InvalidPlayerPlace;
  data->Player = PreparePlayerViewData(stats->Score, stats->Place);
  // Must come before _cacheData.ChallengeId is set: PrepareRewards compares that id and would
  // otherwise return the previous challenge's rewards.
  data->Rewards = PrepareRewards(challenge);

  _cacheData.ChallengeId = challenge.ChallengeId;
  _cacheData.PreviousPlayerPlace = stats->Place;
  auto& preferences = _preferences->Plain();
  preferences.SetString(CacheDailyData, _cacheData.ToJson());
  preferences.Save();
  return data;
}

std::vector<DailyChallengeRewardItem> DailyChallengePresenter::PrepareRewards(const DailyChallenge& challenge) {
  // Hits only after PrepareViewData has recorded this id, since this method stores the rewards but
  // not the id. Later changes to the reward table do not show until another challenge is prepared.
  if (_cacheData.ChallengeId == challenge.ChallengeId) return _cacheData.Rewards;
  std::vector<DailyChallengeRewardItem> rewards;
  for (const auto& row : _rewardBalancingProvider->GetDailyChallengeRewards()) {
    DailyChallengeRewardItem item;
    // A row without prizes keeps its place empty rather than moving the
    // later places' rewards up.
    if (row && !row->TierPrize.empty()) item.Reward = row->TierPrize.front();
    rewards.push_back(item);
  }
  _cacheData.Rewards = rewards;
  return rewards;
}

std::optional<DailyChallengeRushMechanicData> DailyChallengePresenter::PrepareRushData(const DailyChallenge& challenge) {
  // Set before the player's entry is looked up, so the flag is refreshed even when the result is
  // none.
  _rushTimerActive = challenge.RushStartTime > CustomDateTimeUtils::Now();
  const auto stats = _dailyChallengePlayerStats->GetPlayerStats(challenge);
  if (!stats) return std::nullopt;
  return DailyChallengeRushMechanicData(!_rushTimerActive, stats->Place == 1,
                                        _dailyChallengeData->DailyChallenge().Value().RushDuelsStreak);
}

DailyChallengeLeaderboardItem DailyChallengePresenter::PreparePlayerViewData(const PlayerScore& score, int32_t place) const {
  return DailyChallengeLeaderboardItem(score.UserInfo.Name, _avatarProvider->GetAvatar(score.UserInfo.Avatar),
                                       _flagProvider->GetAltFlag(score.UserInfo.Flag), score.UserInfo.RodInformation,
                                       score.Score, place);
}

void DailyChallengePresenter::Tick() {
  if (!ViewShown()) return;
  const DailyChallenge& challenge = _dailyChallengeData->DailyChallenge().Value();
  Popup->UpdateTimeLeft(TimeFormatter::GetPositiveTimeSpan(challenge.FinishedAt));
  if (!_rushTimerActive || !_rushView) return;
  const platform::TimeSpan untilRush = TimeFormatter::GetPositiveTimeSpan(challenge.RushStartTime);
  if (untilRush.Ticks > 0) {
    _rushView->UpdateTimeLeft(untilRush);
    return;
  }
  // The countdown has run out. Once the clock has reached RushStartTime, PrepareRushData clears
  // _rushTimerActive, so the rush view gets this update once and later ticks return at the check
  // above.
  if (const auto rush = PrepareRushData(challenge)) _rushView->UpdateData(*rush);
}

void DailyChallengePresenter::CloseButtonPressedHandler() { _viewEntrySystem->HideLeaderboard(); }

void DailyChallengePresenter::DuelButtonPressedHandler() {
  _duelFlowManager->RequestBeginDuel();
  _viewEntrySystem->HideLeaderboard();
  _duelFlowManager->FinishDuelState();
  // The task is kept so that DuelStart() can expose it; another press replaces it.
  _duelStart = _duelFlowManager->BeginDuelWheneverPossible(_gameBalancingProvider->MainDuelType(),
                                                           ui::DuelStartSource::DailyChallenge);
}

}  // namespace game::features::daily_challenge

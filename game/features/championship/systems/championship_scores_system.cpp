/*
 * Applies score changes to the current championship by copy and replace: an update reads the
 * current value, builds a changed copy and hands it to SetCurrentChampionship. Without a current
 * championship an update is dropped, not kept for later. Bot updates replace entries in a copied
 * score map, fish updates rebuild the player's list and its total, and changes of the player's
 * info arrive through a subscription held from construction to Dispose.
 */
#include "game/features/championship/systems/championship_scores_system.h"

#include <algorithm>
#include <utility>

#include "game/features/championship/data/championship_data.h"
#include "game/features/daily_challenge/data/daily_challenge_player_info_block.h"

namespace game::features::championship {

ChampionshipScoresSystem::ChampionshipScoresSystem(std::shared_ptr<IChampionshipData> championshipData,
                                                   std::shared_ptr<daily_challenge::IDailyChallengePlayerInfoBlock> playerInfoBlock)
    : _championshipData(std::move(championshipData)), _playerInfoBlock(std::move(playerInfoBlock)) {
  // The callback holds a bare this, so the subscription must end before the object does; the
  // destructor sees to that through Dispose.
  _disposables.Add(_playerInfoBlock->PlayerInfo().Subscribe([this](const UserInfoBlock& userInfo) { OnPlayerInfo(userInfo); }));
}

ChampionshipScoresSystem::~ChampionshipScoresSystem() { Dispose(); }

void ChampionshipScoresSystem::Dispose() { _disposables.Dispose(); }

void ChampionshipScoresSystem::UpdateBotsScores(const std::vector<BotScoreLookup>& scoresLookups) {
  const OptionalChampionship championship = _championshipData->CurrentChampionship().Value();
  if (!championship) return;
  const BotScoresPtr& before = championship->Scores;
  BotScoresPtr scores = before;
  // Copied once, at the first match, so the published map is never edited in place. Lookups go to
  // the old map, and for a bot given twice the later score wins.
  std::shared_ptr<BotScores> running;
  for (const auto& [botNumber, score] : scoresLookups) {
    if (!before) break;
    const auto entry = before->find(botNumber);
    if (entry == before->end()) continue;
    if (!running) running = std::make_shared<BotScores>(*before);
    (*running)[static_cast<uint8_t>(entry->second.PlayerId)] = entry->second.WithScore(score);
  }
  // Nothing matched: the same map goes out and the holders publish nothing new.
  if (running) scores = std::move(running);
  _championshipData->SetCurrentChampionship(championship->WithScores(std::move(scores)));
}

// Unlike the batch call, an unknown bot number ends this without a publish.
void ChampionshipScoresSystem::UpdateBotScore(BotScoreLookup scoreLookup) {
  const OptionalChampionship championship = _championshipData->CurrentChampionship().Value();
  if (!championship || !championship->Scores) return;
  const auto entry = championship->Scores->find(scoreLookup.first);
  if (entry == championship->Scores->end()) return;
  auto scores = std::make_shared<BotScores>(*championship->Scores);
  (*scores)[entry->first] = entry->second.WithScore(scoreLookup.second);
  _championshipData->SetCurrentChampionship(championship->WithScores(std::move(scores)));
}

void ChampionshipScoresSystem::UpdatePlayerFishesStats(const std::vector<ChampionshipFishStats>& fishesStats) {
  const OptionalChampionship championship = _championshipData->CurrentChampionship().Value();
  if (!championship) return;
  std::vector<ChampionshipFishStats> stats;
  if (championship->PlayerFishStats) stats = *championship->PlayerFishStats;
  for (const ChampionshipFishStats& given : fishesStats) {
    // An updated fish moves to the end; the others keep their order.
    std::erase_if(stats, [&](const ChampionshipFishStats& s) { return s.FishId == given.FishId; });
    stats.push_back(given);
  }
  // Summed afresh over the whole list: with fish 1 at 10 and fish 2 at 5, a new 12 for fish 1
  // gives the order 2, 1 and a total of 17.
  int32_t total = 0;
  for (const ChampionshipFishStats& s : stats) total += s.Points;
  const ChampionshipScore playerScore = championship->PlayerScore.WithScore(total);
  _championshipData->SetCurrentChampionship(
      championship->WithPlayerFishStats(std::make_shared<const std::vector<ChampionshipFishStats>>(std::move(stats)))
          .WithPlayerScore(playerScore));
  // Raised after the new list and total are handed over. A fish given twice raises two events,
  // though only its last entry is stored.
  for (const ChampionshipFishStats& given : fishesStats) FishStatsChangedEvent.Invoke(given);
}

void ChampionshipScoresSystem::UpdatePlayerFishStats(ChampionshipFishStats fishStats) { UpdatePlayerFishesStats({fishStats}); }

void ChampionshipScoresSystem::OnPlayerInfo(const UserInfoBlock& userInfo) {
  const OptionalChampionship championship = _championshipData->CurrentChampionship().Value();
  if (!championship) return;
  _championshipData->SetCurrentChampionship(championship->WithPlayerScore(championship->PlayerScore.WithUserInfo(userInfo)));
}

}  // namespace game::features::championship

/*
 * Turns plain lists into the shared, read-only collections of a Championship record. The bot list
 * leads: each bot gets one entry under its number, with its points looked up in the score list,
 * while the player's entry is made from the current user id and profile. The factory keeps nothing
 * between calls.
 */
#include "game/features/championship/championship_factory.h"

#include <algorithm>

#include "game/features/daily_challenge/data/daily_challenge_player_info_block.h"
#include "game/networking/local_user_data.h"
#include "platform/system/exceptions.h"

namespace game::features::championship {

ChampionshipFactory::ChampionshipFactory(std::shared_ptr<networking::IUserData> userData,
                                         std::shared_ptr<daily_challenge::IDailyChallengePlayerInfoBlock> playerInfoBlock)
    : _userData(std::move(userData)), _playerInfoBlock(std::move(playerInfoBlock)) {}

Championship ChampionshipFactory::CreateChampionship(uint8_t eventId, int64_t uniqueIdentifier, std::string eventName,
                                                     platform::DateTime startedAt, platform::DateTime finishedAt,
                                                     const std::vector<int16_t>& fishesId, const std::vector<ItemValue>& prizes,
                                                     const std::vector<std::pair<uint8_t, UserInfoBlock>>& bots,
                                                     const std::vector<std::pair<uint8_t, int32_t>>& scores, int32_t playerScore,
                                                     const std::vector<std::pair<int16_t, int32_t>>& playerFishStats) const {
  // The lists are copied into the record, so the caller may change its own vectors afterwards.
  ChampionshipInfo info{std::move(eventName), startedAt, finishedAt, std::make_shared<const std::vector<int16_t>>(fishesId),
                        std::make_shared<const std::vector<ItemValue>>(prizes)};
  auto botScores = std::make_shared<BotScores>();
  for (const auto& [number, userInfo] : bots) {
    const uint8_t bot = number;
    // The first match wins: with bots 1 and 2 and scores (1, 50) and (1, 70), bot 1 gets 50 and
    // bot 2, which has no entry, gets 0.
    const auto score = std::find_if(scores.begin(), scores.end(), [bot](const auto& pair) { return pair.first == bot; });
    const bool added =
        botScores->emplace(number, ChampionshipScore{number, userInfo, score == scores.end() ? 0 : score->second, false}).second;
    if (!added) throw platform::ArgumentException("An item with the same key has already been added. Key: " + std::to_string(number));
  }
  // A user id may equal a bot number, so the true flag is what marks this entry as the player's.
  ChampionshipScore player{_userData->UserId().Value(), _playerInfoBlock->PlayerInfo().Value(), playerScore, true};
  std::vector<ChampionshipFishStats> fishStats;
  fishStats.reserve(playerFishStats.size());
  // Order and repeats are kept: (4, 10) and (4, 5) stay two entries. The points are not summed or
  // checked against playerScore.
  for (const auto& [fish, points] : playerFishStats) fishStats.push_back({fish, points});
  // Moving botScores into the record turns it into a pointer to const, and no writable handle to
  // the map remains.
  return Championship{eventId,
                      uniqueIdentifier,
                      std::move(info),
                      std::move(botScores),
                      std::move(player),
                      std::make_shared<const std::vector<ChampionshipFishStats>>(std::move(fishStats))};
}

}  // namespace game::features::championship

/*
 * Defines the codecs of the championship and quest event records as one family,
 * ChampionshipQuestRecords.
 */
#include "shared_model/protocol/data/championship_quest_records.h"

#include "libs/serializer/codec_family.h"


namespace Common::Protocol::Data {

// The ten records are listed first, then a vector of each, in the same order. The vector forms are
// separate types with their own entries, so a new record that is also sent as a list needs both.
ORV_DEFINE_CODECS(ChampionshipQuestRecords, ChampionshipTargetFishDTO, ChampionshipBotDTO, ChampionshipAchievementDTO,
                  ChampionshipEventDataDTO, ChampionshipBotPointsDTO, ChampionshipEventChangedDataDTO,
                  QuestEventProgressDTO, QuestEventDTO, QuestCompletedAchievementDTO,
                  QuestEventPointReachedAchievementDTO, std::vector<ChampionshipTargetFishDTO>,
                  std::vector<ChampionshipBotDTO>, std::vector<ChampionshipAchievementDTO>,
                  std::vector<ChampionshipEventDataDTO>, std::vector<ChampionshipBotPointsDTO>,
                  std::vector<ChampionshipEventChangedDataDTO>, std::vector<QuestEventProgressDTO>,
                  std::vector<QuestEventDTO>, std::vector<QuestCompletedAchievementDTO>,
                  std::vector<QuestEventPointReachedAchievementDTO>)

}  // namespace Common::Protocol::Data

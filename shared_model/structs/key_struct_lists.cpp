#include "libs/serializer/codec_family.h"
#include "shared_model/structs/key_structs.h"

namespace Common::Base::Types::Structs {

// Rewards, the key lists of dynamic tables and the leaderboard columns.
ORV_DEFINE_CODECS(KeyStructLists, std::vector<BotPointsHour>, std::vector<ChampionshipBotStorageId>,
                  std::vector<ChampionshipEventId>, std::vector<ChampionshipIdPlace>,
                  std::vector<ChampionshipLeaderboardId>, std::vector<ChampionshipLeaderboardIdBotId>,
                  std::vector<ChapterIndexQuestIndex>, std::vector<ChestRewardIndex>, std::vector<ComboIdIndex>,
                  std::vector<DuelFishIndex>, std::vector<DuelLureFishIndex>, std::vector<DuelTypeDuelId>,
                  std::vector<EventIdChapterIndex>, std::vector<FishTensionBehaviourIdBehaviourStep>,
                  std::vector<FreeChestScheduler>, std::vector<ItemIdCount>, std::vector<ItemLevel>,
                  std::vector<ItemTypeItemId>, std::vector<ItemValue>, std::vector<LureStatusLocationId>,
                  std::vector<OfferCondition>, std::vector<RodIdZoneTensionId>, std::vector<ShopItemKey>,
                  std::vector<WellDoneTextIdIndex>, std::vector<MinMaxTuple<uint8_t>>,
                  std::vector<MinMaxTuple<int16_t>>)

}  // namespace Common::Base::Types::Structs

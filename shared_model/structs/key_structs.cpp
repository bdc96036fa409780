#include "shared_model/structs/key_structs.h"

#include "libs/serializer/codec_family.h"

namespace Common::Base::Types::Structs {

ORV_DEFINE_CODECS(KeyStructs, BotPointsHour, ChampionshipBotStorageId, ChampionshipEventId, ChampionshipIdPlace,
                  ChampionshipLeaderboardId, ChampionshipLeaderboardIdBotId, ChapterIndexQuestIndex, ChestRewardIndex,
                  ComboIdIndex, DuelFishIndex, DuelLureFishIndex, DuelTypeDuelId, EventIdChapterIndex,
                  FishTensionBehaviourIdBehaviourStep, FreeChestScheduler, ItemIdCount, ItemLevel, ItemTypeItemId,
                  ItemValue, LureStatusLocationId, OfferCondition, RodIdZoneTensionId, ShopItemKey,
                  WellDoneTextIdIndex, MinMaxTuple<uint8_t>, MinMaxTuple<int16_t>)

}  // namespace Common::Base::Types::Structs

/*
 * Compiles the codecs for the inventory records and holds the few methods that do work: the date
 * conversion of chat messages in both directions and the merge of ad counters. Message times are
 * stored as seconds and turned back into a date-time by the matching CustomDate call.
 */
#include "shared_model/protocol/data/inventory_records.h"

#include "libs/serializer/codec_family.h"

#include "libs/foundation/custom_date.h"

namespace Common::Protocol::Data {

// Every record appears alone and as a vector, so a new one needs both entries if it is also to be
// coded as a list.
ORV_DEFINE_CODECS(InventoryRecords, ResourcesItemDTO, UniqueItemDTO, UserFishDTO, AchievementDTO, RodDTO,
                  RodStatisticDTO, RodInfoDTO, RodParameterDTO, ChestSlotDTO, BoosterDTO, ShopItemDTO, UserOfferDTO,
                  LureOfferDTO, UserAdsDTO, StorageBranchDTO, UserInformationDTO, MessageDTO,
                  std::vector<ResourcesItemDTO>, std::vector<UniqueItemDTO>, std::vector<UserFishDTO>,
                  std::vector<AchievementDTO>, std::vector<RodDTO>, std::vector<RodStatisticDTO>,
                  std::vector<RodInfoDTO>, std::vector<RodParameterDTO>, std::vector<ChestSlotDTO>,
                  std::vector<BoosterDTO>, std::vector<ShopItemDTO>, std::vector<UserOfferDTO>,
                  std::vector<LureOfferDTO>, std::vector<UserAdsDTO>, std::vector<StorageBranchDTO>,
                  std::vector<UserInformationDTO>, std::vector<MessageDTO>)

MessageDTO::MessageDTO(const platform::DateTime& sendedAt, std::optional<std::string> userName,
                       std::optional<std::string> message)
    : SendedAt(Orvendal::Common::CustomDate::SecondsSinceReferenceDate(sendedAt)),
      UserName(std::move(userName)),
      Message(std::move(message)) {}

// Reverses the conversion in the MessageDTO constructor; both must use the same reference date.
// Only whole seconds are stored, so a fraction of a second does not come back.
platform::DateTime MessageDTOExt::SendedAtAtToDateTime(const MessageDTO& message) {
  return Orvendal::Common::CustomDate::DateTimeFromSeconds(message.SendedAt);
}

void UserAdsDTO::Update(std::optional<int32_t> luresRefreshed, std::optional<int32_t> lastLureRefresh,
                        std::optional<int32_t> freeChestsOpened, std::optional<int32_t> regularChestsSpeedup,
                        std::optional<int32_t> lastChestSpeedupAt, std::optional<int32_t> chestSpeedupsLeft,
                        std::optional<int32_t> doubleRewardsLeft, std::optional<int32_t> lastDoubleRewardsAt) {
  // Tests presence, not value, so a given 0 is written. If LuresRefreshed holds 3, passing 0
  // stores 0, while passing nothing leaves 3.
  const auto keep = [](std::optional<int32_t>& member, std::optional<int32_t> value) {
    if (value) member = value;
  };
  // All eight arguments have the same type, so a swapped pair would compile and update the wrong
  // counters. Keep this order in step with the parameter list.
  keep(LuresRefreshed, luresRefreshed);
  keep(LastLureRefresh, lastLureRefresh);
  keep(FreeChestsOpened, freeChestsOpened);
  keep(RegularChestsSpeedup, regularChestsSpeedup);
  keep(LastChestSpeedupAt, lastChestSpeedupAt);
  keep(ChestSpeedupsLeft, chestSpeedupsLeft);
  keep(DoubleRewardsLeft, doubleRewardsLeft);
  keep(LastDoubleRewardsAt, lastDoubleRewardsAt);
}

}  // namespace Common::Protocol::Data

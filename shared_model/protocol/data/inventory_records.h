/*
 * Value records for the player's possessions and history, mostly bare data with a numbered ORV_M
 * line per member. Items are keyed by an ItemTypeItemId pair, while rods and their details are
 * linked by rod id. RodInfoDTO gathers a rod's parameters and statistics into one record, and the
 * smaller rod records carry the same kinds of data separately. Only UserAdsDTO and MessageDTO have
 * logic of their own, for merging counters and converting dates.
 */
#pragma once
// What the player owns and has done: items, caught fish, rewards awaiting their claim, rods, chest slots,
// boosters, shop counters, offers, rewarded-ad counters, storage branches, user information and chat messages.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/date_time.h"
#include "shared_model/enums/item_type.h"
#include "shared_model/enums/shop_item_type.h"
#include "shared_model/protocol/record_grammar.h"
#include "shared_model/structs/item_keys.h"

namespace Common::Protocol::Data {

// A stack of like items: the type and item id pair is the key and Value belongs to the pair as a
// whole, with no id per piece.
struct ResourcesItemDTO {
  Structs::ItemTypeItemId StorageItemId;
  int32_t Value = 0;

  // The constructors below suppress the implicit default one, so it is requested here. Without it
  // an empty record could not be created and filled afterwards.
  ResourcesItemDTO() = default;
  ResourcesItemDTO(Structs::ItemTypeItemId storageItemId, int32_t value) : StorageItemId(storageItemId), Value(value) {}
  // Builds the key in place, so ResourcesItemDTO(type, 5, 10) equals passing ItemTypeItemId(type,
  // 5) with 10.
  ResourcesItemDTO(Enums::ItemType type, int16_t itemId, int32_t value) : StorageItemId(type, itemId), Value(value) {}

  ORV_RECORD(ResourcesItemDTO, "Common.Protocol.Data")
  ORV_M(StorageItemId, 0, Required)
  ORV_M(Value, 1, Required)
};

// Unlike a resource stack, each piece has its own Id, so two items with the same StorageItemId can
// differ in Level.
struct UniqueItemDTO {
  int64_t Id = 0;
  Structs::ItemTypeItemId StorageItemId;
  // Marked Optional but stored as a plain integer, so an unset level reads as 0.
  int16_t Level = 0;

  UniqueItemDTO() = default;
  UniqueItemDTO(int64_t id, Enums::ItemType type, int16_t itemId, int16_t level)
      : Id(id), StorageItemId(type, itemId), Level(level) {}

  ORV_RECORD(UniqueItemDTO, "Common.Protocol.Data")
  ORV_M(Id, 0, Required)
  ORV_M(StorageItemId, 1, Required)
  ORV_M(Level, 2, Optional)
};

// Carries no id per catch, only the species, so matching an entry by FishStorageId finds a species
// and not one particular fish.
struct UserFishDTO {
  int16_t FishStorageId = 0;
  uint8_t Stars = 0;
  int32_t Weight = 0;
  int32_t HP = 0;
  double Points = 0;
  int32_t Length = 0;

  ORV_RECORD(UserFishDTO, "Common.Protocol.Data")
  ORV_M(FishStorageId, 0, Required)
  ORV_M(Stars, 1, Required)
  ORV_M(Weight, 2, Required)
  ORV_M(HP, 3, Required)
  ORV_M(Points, 4, Required)
  ORV_M(Length, 5, Required)
};

// AchievementId has to be read together with Type; the id alone may repeat across types.
struct AchievementDTO {
  Enums::AchievementType Type{};
  int16_t AchievementId = 0;

  ORV_RECORD(AchievementDTO, "Common.Protocol.Data")
  ORV_M(Type, 0, Required)
  ORV_M(AchievementId, 1, Required)
};

struct RodDTO {
  int16_t Id = 0;
  bool IsFavourite = false;

  ORV_RECORD(RodDTO, "Common.Protocol.Data")
  ORV_M(Id, 0, Required)
  ORV_M(IsFavourite, 1, Required)
};

// Linked to its rod by RodId. The best-fish members describe one catch, so they need to be updated
// together or the record mixes two fish.
struct RodStatisticDTO {
  int16_t RodId = 0;
  int16_t BestCaughtFishId = 0;
  uint8_t BestFishStars = 0;
  double BestFishPoint = 0;
  int32_t BestFishWeight = 0;
  int32_t TotalFishCaught = 0;

  ORV_RECORD(RodStatisticDTO, "Common.Protocol.Data")
  ORV_M(RodId, 0, Required)
  ORV_M(BestCaughtFishId, 1, Required)
  ORV_M(BestFishStars, 2, Required)
  ORV_M(BestFishPoint, 3, Required)
  ORV_M(BestFishWeight, 4, Required)
  ORV_M(TotalFishCaught, 5, Required)
};

struct RodInfoDTO {
  int16_t Id = 0;
  bool IsFavourite = false;
  // Maps each parameter type to one byte, so a type has a single entry. RodParameterDTO spells out
  // one such pair with its rod id. The dictionary may be absent as a whole.
  std::optional<Orvendal::Types::Dictionary<Enums::RodParameterType, uint8_t>> RodParameters;
  // Null when the rod has no statistics attached, so check before reading. Copies of the record
  // share the same object.
  std::shared_ptr<Data::RodStatisticDTO> RodStatistic;

  ORV_RECORD(RodInfoDTO, "Common.Protocol.Data")
  ORV_M(Id, 0, Required)
  ORV_M(IsFavourite, 1, Required)
  ORV_M(RodParameters, 2, Required)
  ORV_M(RodStatistic, 3, Optional)
};

struct RodParameterDTO {
  int16_t RodId = 0;
  Enums::RodParameterType Type{};
  // An unsigned byte: adding 1 to 255 wraps to 0.
  uint8_t Step = 0;

  ORV_RECORD(RodParameterDTO, "Common.Protocol.Data")
  ORV_M(RodId, 0, Required)
  ORV_M(Type, 1, Required)
  ORV_M(Step, 2, Required)
};

struct ChestSlotDTO {
  uint8_t Index = 0;
  int16_t ChestStorageId = 0;
  int32_t ReceivedAt = 0;
  // Absence is a state of its own here, so compare the time only after testing that there is one.
  std::optional<int32_t> AvailableAt;
  std::optional<int32_t> LastAdsWatchedAt;
  std::optional<float> SpeedupChestPercent;
  // An optional bool has three states. Testing the member itself asks whether a value is present,
  // so a stored false passes that test; read the contained value as well.
  std::optional<bool> DoubleRewards;
  std::optional<int32_t> Duration;

  ORV_RECORD(ChestSlotDTO, "Common.Protocol.Data")
  ORV_M(Index, 0, Required)
  ORV_M(ChestStorageId, 1, Required)
  ORV_M(ReceivedAt, 2, Required)
  ORV_M(AvailableAt, 3, Optional)
  ORV_M(LastAdsWatchedAt, 4, Optional)
  ORV_M(SpeedupChestPercent, 5, Optional)
  ORV_M(DoubleRewards, 6, Optional)
  ORV_M(Duration, 7, Optional)
};

struct BoosterDTO {
  int16_t BoosterStorageId = 0;
  // Absent is distinct from 0, which would count as a time.
  std::optional<int32_t> ActivatedAt;

  ORV_RECORD(BoosterDTO, "Common.Protocol.Data")
  ORV_M(BoosterStorageId, 0, Required)
  ORV_M(ActivatedAt, 1, Optional)
};

// ShopItemType and Index together name the counter, since Index alone may repeat between shop item
// types.
struct ShopItemDTO {
  Enums::ShopItemType ShopItemType{};
  int16_t Index = 0;
  // Limited to 0 to 255; one more purchase after 255 would wrap to 0.
  uint8_t PurchasedQuantity = 0;
  // A plain integer, so a record never filled reads 0, unlike the optional BoughtAt in the offer
  // records.
  int32_t LastPurchaseAt = 0;

  ORV_RECORD(ShopItemDTO, "Common.Protocol.Data")
  ORV_M(ShopItemType, 0, Required)
  ORV_M(Index, 1, Required)
  ORV_M(PurchasedQuantity, 2, Required)
  ORV_M(LastPurchaseAt, 3, Required)
};

struct UserOfferDTO {
  int16_t OfferStorageId = 0;
  // An offer without an expiry holds no value here. Comparing an empty optional with a number by
  // the less-than operator gives true, so test for presence before checking the deadline.
  std::optional<int32_t> ExpireAt;
  std::optional<int32_t> BoughtAt;

  ORV_RECORD(UserOfferDTO, "Common.Protocol.Data")
  ORV_M(OfferStorageId, 0, Required)
  ORV_M(ExpireAt, 1, Optional)
  ORV_M(BoughtAt, 2, Optional)
};

struct LureOfferDTO {
  uint8_t Index = 0;
  Enums::ItemRarity Rarity{};
  int16_t LureId = 0;
  // The number of lures in this one offer, separate from Index, which is its position.
  int16_t LureCount = 0;
  int32_t CreatedAt = 0;
  std::optional<int32_t> BoughtAt;

  ORV_RECORD(LureOfferDTO, "Common.Protocol.Data")
  ORV_M(Index, 0, Required)
  ORV_M(Rarity, 1, Required)
  ORV_M(LureId, 2, Required)
  ORV_M(LureCount, 3, Required)
  ORV_M(CreatedAt, 4, Required)
  ORV_M(BoughtAt, 5, Optional)
};

// Every member is optional, so a record can carry only some of the counters. An absent one says
// nothing about its value, whereas 0 is a real count.
struct UserAdsDTO {
  std::optional<int32_t> LuresRefreshed;
  std::optional<int32_t> LastLureRefresh;
  std::optional<int32_t> FreeChestsOpened;
  std::optional<int32_t> RegularChestsSpeedup;
  std::optional<int32_t> LastChestSpeedupAt;
  std::optional<int32_t> ChestSpeedupsLeft;
  std::optional<int32_t> DoubleRewardsLeft;
  std::optional<int32_t> LastDoubleRewardsAt;

  // Each value given overwrites its member; a member without one is kept, so no member can be cleared here.
  void Update(std::optional<int32_t> luresRefreshed, std::optional<int32_t> lastLureRefresh,
              std::optional<int32_t> freeChestsOpened, std::optional<int32_t> regularChestsSpeedup,
              std::optional<int32_t> lastChestSpeedupAt, std::optional<int32_t> chestSpeedupsLeft,
              std::optional<int32_t> doubleRewardsLeft, std::optional<int32_t> lastDoubleRewardsAt);

  ORV_RECORD(UserAdsDTO, "Common.Protocol.Data")
  ORV_M(LuresRefreshed, 0, Optional)
  ORV_M(LastLureRefresh, 1, Optional)
  ORV_M(FreeChestsOpened, 2, Optional)
  ORV_M(RegularChestsSpeedup, 3, Optional)
  ORV_M(LastChestSpeedupAt, 4, Optional)
  ORV_M(ChestSpeedupsLeft, 5, Optional)
  ORV_M(DoubleRewardsLeft, 6, Optional)
  ORV_M(LastDoubleRewardsAt, 7, Optional)
};

struct StorageBranchDTO {
  int32_t BranchId = 0;
  // Can be empty although marked Required, so test it before use; the same holds for the user and
  // message texts below.
  std::optional<std::string> BranchName;
  std::optional<std::string> BranchTags;

  ORV_RECORD(StorageBranchDTO, "Common.Protocol.Data")
  ORV_M(BranchId, 0, Required)
  ORV_M(BranchName, 1, Required)
  ORV_M(BranchTags, 2, Optional)
};

struct UserInformationDTO {
  int64_t UserId = 0;
  std::optional<std::string> UserName;
  uint8_t Age = 0;

  ORV_RECORD(UserInformationDTO, "Common.Protocol.Data")
  ORV_M(UserId, 0, Required)
  ORV_M(UserName, 1, Required)
  ORV_M(Age, 2, Required)
};

struct MessageDTO {
  // Seconds from the CustomDate reference date. A signed 32-bit count reaches 2147483647, about 68
  // years past that date.
  int32_t SendedAt = 0;
  std::optional<std::string> UserName;
  std::optional<std::string> Message;

  // Leaves SendedAt at 0 and both texts absent; the other constructor would otherwise suppress it.
  MessageDTO() = default;
  // Stores the game-clock seconds of the date-time.
  MessageDTO(const platform::DateTime& sendedAt, std::optional<std::string> userName, std::optional<std::string> message);

  ORV_RECORD(MessageDTO, "Common.Protocol.Data")
  ORV_M(SendedAt, 0, Required)
  ORV_M(UserName, 1, Required)
  ORV_M(Message, 2, Required)
};

ORV_CODEC_FAMILY(InventoryRecords);

// Keeps the conversion back to a date-time outside the record, as a static function that needs no
// instance and only reads the message.
struct MessageDTOExt {
  static platform::DateTime SendedAtAtToDateTime(const MessageDTO& message);
};

}  // namespace Common::Protocol::Data

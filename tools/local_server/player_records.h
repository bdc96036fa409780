#pragma once
// What the server keeps per player, and the account index, as records of
// their own: one file per player, named by the numeric user id.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/serializer/record_decl.h"
#include "shared_model/protocol/data/fishing_duel_records.h"
#include "shared_model/protocol/data/inventory_records.h"

namespace LocalServer {

namespace Data = Common::Protocol::Data;

struct PlayerState {
  int64_t UserId = 0;
  // Hex SHA-256 of the device token; the token itself is never kept.
  std::optional<std::string> DeviceTokenHash;
  // Hex SHA-256 of the access tokens handed out, newest last.
  std::optional<std::vector<std::string>> AccessTokenHashes;
  int32_t CreatedAt = 0;
  // Whether the starting state was made (by the first start-up).
  bool Started = false;
  std::optional<std::vector<Data::ResourcesItemDTO>> ResourcesItems;
  std::optional<std::vector<Data::RodInfoDTO>> Rods;
  std::optional<std::vector<Data::ChestSlotDTO>> Slots;
  std::optional<std::vector<Data::ShopItemDTO>> PurchasedShopItems;
  // The name the player chose; absent until then.
  std::optional<std::string> Name;
  // Areas opened by the developer unlock, whatever the player's level.
  std::optional<std::vector<int16_t>> UnlockedLocations;
  // Feedback messages kept so far; the next one's id is this plus one.
  int32_t FeedbackCount = 0;
  // The fish on the line since the last throw, its lure percent kept for the
  // stars; a pull takes it.
  std::shared_ptr<Data::FishStatsDTO> PendingThrow;
  // The fish of the last failed pull, which a paid retry puts back on the line.
  std::shared_ptr<Data::FishStatsDTO> LostFish;
  // The fish the sonar showed; the next throw gives it unless it resets the sonar.
  std::shared_ptr<Data::FishStatsDTO> SonarFish;
  // The best catch of each fish.
  std::optional<std::vector<Data::UserFishDTO>> CaughtFish;
  // Game-clock second until which the sonar booster answers; 0: never activated.
  int32_t SonarActiveUntil = 0;
  // The boosters switched on, each with its game-clock activation time.
  std::optional<std::vector<Data::BoosterDTO>> Boosters;

  ORV_RECORD(PlayerState, "LocalServer")
  ORV_M(UserId, 0, Required)
  ORV_M(DeviceTokenHash, 1, Required, Sensitive)
  ORV_M(AccessTokenHashes, 2, Required, Sensitive)
  ORV_M(CreatedAt, 3, Required)
  ORV_M(Started, 4, Required)
  ORV_M(ResourcesItems, 5, Optional)
  ORV_M(Rods, 6, Optional)
  ORV_M(Slots, 7, Optional)
  ORV_M(PurchasedShopItems, 8, Optional)
  ORV_M(Name, 9, Optional)
  ORV_M(UnlockedLocations, 10, Optional)
  ORV_M(FeedbackCount, 11, Optional)
  ORV_M(PendingThrow, 12, Optional)
  ORV_M(LostFish, 13, Optional)
  ORV_M(SonarFish, 14, Optional)
  ORV_M(CaughtFish, 15, Optional)
  ORV_M(SonarActiveUntil, 16, Optional)
  ORV_M(Boosters, 17, Optional)
};

struct AccountEntry {
  std::optional<std::string> DeviceTokenHash;
  int64_t UserId = 0;

  ORV_RECORD(AccountEntry, "LocalServer")
  ORV_M(DeviceTokenHash, 0, Required, Sensitive)
  ORV_M(UserId, 1, Required)
};

// Device token hash to user id, so that a player whose file is damaged is
// still known and never given a fresh account.
struct AccountIndex {
  std::optional<std::vector<AccountEntry>> Accounts;

  ORV_RECORD(AccountIndex, "LocalServer")
  ORV_M(Accounts, 0, Required)
};

ORV_CODEC_FAMILY(PlayerRecords);

// The name the player goes by: the chosen one, else one made of the user id.
inline std::string PlayerName(const std::optional<std::string>& chosen, int64_t userId) {
  return chosen.value_or("Guest " + std::to_string(userId));
}

}  // namespace LocalServer

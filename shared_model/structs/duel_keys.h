/*
 * Defines value structs that combine a type with one or more numbers into a single table key. The
 * members default to zero, and their indices follow the order of declaration.
 */
#pragma once
// Row keys of the duel, duel-bot and daily-challenge tables.
// Wire bytes are shared with the server and the stored balance data: never reorder members.
#include <cstdint>

#include "shared_model/enums/duel_type.h"
#include "libs/serializer/key_struct.h"

namespace Common::Base::Types::Structs {

struct DuelFishIndex {
  Enums::DuelType Type{};
  int16_t DuelId = 0;
  uint8_t Index = 0;
  ORV_STRUCT_RECORD(DuelFishIndex, "Common.Base.Types.Structs")
  ORV_M(Type, 0, Required)
  ORV_M(DuelId, 1, Required)
  ORV_M(Index, 2, Required)
  ORV_KEY_STRUCT(DuelFishIndex)
  ORV_KEY_STRUCT_PARSE(DuelFishIndex, Strict)
};

// Lure stands between DuelId and Index, so Index is member 3 here but member 2 in DuelFishIndex; a
// record of one key cannot be read as the other.
struct DuelLureFishIndex {
  Enums::DuelType Type{};
  int16_t DuelId = 0;
  uint8_t Lure = 0;
  uint8_t Index = 0;
  ORV_STRUCT_RECORD(DuelLureFishIndex, "Common.Base.Types.Structs")
  ORV_M(Type, 0, Required)
  ORV_M(DuelId, 1, Required)
  ORV_M(Lure, 2, Required)
  ORV_M(Index, 3, Required)
  ORV_KEY_STRUCT(DuelLureFishIndex)
  ORV_KEY_STRUCT_PARSE(DuelLureFishIndex, Strict)
};

struct DuelTypeDuelId {
  // The Enums:: prefix is needed because the member bears the same name as its type.
  Enums::DuelType DuelType{};
  int16_t DuelId = 0;
  ORV_STRUCT_RECORD(DuelTypeDuelId, "Common.Base.Types.Structs")
  ORV_M(DuelType, 0, Required)
  ORV_M(DuelId, 1, Required)
  ORV_KEY_STRUCT(DuelTypeDuelId)
};

struct BotPointsHour {
  Enums::DailyChallengeBotType Type{};
  uint8_t DelayInHours = 0;
  ORV_STRUCT_RECORD(BotPointsHour, "Common.Base.Types.Structs")
  ORV_M(Type, 0, Required)
  ORV_M(DelayInHours, 1, Required)
  ORV_KEY_STRUCT(BotPointsHour)
};

}  // namespace Common::Base::Types::Structs

/*
 * Defines small value structs used as table keys, with each member given a fixed index in the
 * record by the macros. Some keys contain other id structs, so a change to ChampionshipEventId,
 * for example, also changes ChampionshipIdPlace.
 */
#pragma once
// Row keys of the championship tables and the championship's own ids.
// Wire bytes are shared with the server and the stored balance data: never reorder members.
#include <cstdint>

#include "shared_model/enums/item_type.h"
#include "libs/serializer/key_struct.h"

namespace Common::Base::Types::Structs {

struct ChampionshipBotStorageId {
  int16_t Id = 0;
  ORV_STRUCT_RECORD(ChampionshipBotStorageId, "Common.Base.Types.Structs")
  ORV_M(Id, 0, Required)
  ORV_KEY_STRUCT(ChampionshipBotStorageId)
};

struct ChampionshipEventId {
  uint8_t Id = 0;
  ORV_STRUCT_RECORD(ChampionshipEventId, "Common.Base.Types.Structs")
  ORV_M(Id, 0, Required)
  ORV_KEY_STRUCT(ChampionshipEventId)
};

struct ChampionshipIdPlace {
  // The type needs its Structs:: prefix because the member has the same name: inside this struct
  // the plain name means the member.
  Structs::ChampionshipEventId ChampionshipEventId;
  uint8_t Place = 0;
  ORV_STRUCT_RECORD(ChampionshipIdPlace, "Common.Base.Types.Structs")
  ORV_M(ChampionshipEventId, 0, Required)
  ORV_M(Place, 1, Required)
  ORV_KEY_STRUCT(ChampionshipIdPlace)
};

struct ChampionshipLeaderboardId {
  uint8_t Id = 0;
  ORV_STRUCT_RECORD(ChampionshipLeaderboardId, "Common.Base.Types.Structs")
  ORV_M(Id, 0, Required)
  ORV_KEY_STRUCT(ChampionshipLeaderboardId)
};

// The two ids differ in width, a uint8_t for the leaderboard and an int16_t for the bot, so they
// are kept as distinct types and cannot be swapped unnoticed.
struct ChampionshipLeaderboardIdBotId {
  ChampionshipLeaderboardId LeaderboardId;
  ChampionshipBotStorageId BotStorageId;
  ORV_STRUCT_RECORD(ChampionshipLeaderboardIdBotId, "Common.Base.Types.Structs")
  ORV_M(LeaderboardId, 0, Required)
  ORV_M(BotStorageId, 1, Required)
  ORV_KEY_STRUCT(ChampionshipLeaderboardIdBotId)
};

struct LureStatusLocationId {
  Enums::LureStatus LureStatus{};
  int16_t LocationId = 0;
  ORV_STRUCT_RECORD(LureStatusLocationId, "Common.Base.Types.Structs")
  ORV_M(LureStatus, 0, Required)
  ORV_M(LocationId, 1, Required)
  ORV_KEY_STRUCT(LureStatusLocationId)
};

}  // namespace Common::Base::Types::Structs

#pragma once
// Row keys of the fishing, rod-tension and combo tables.
// Wire bytes are shared with the server and the stored balance data: never reorder members.
#include <cstdint>

#include "libs/serializer/key_struct.h"

namespace Common::Base::Types::Structs {

struct ComboIdIndex {
  int16_t ComboId = 0;
  uint8_t Index = 0;
  ORV_STRUCT_RECORD(ComboIdIndex, "Common.Base.Types.Structs")
  ORV_M(ComboId, 0, Required)
  ORV_M(Index, 1, Required)
  ORV_KEY_STRUCT(ComboIdIndex)
};

struct FishTensionBehaviourIdBehaviourStep {
  int16_t BehaviourId = 0;
  uint8_t BehaviourStep = 0;
  ORV_STRUCT_RECORD(FishTensionBehaviourIdBehaviourStep, "Common.Base.Types.Structs")
  ORV_M(BehaviourId, 0, Required)
  ORV_M(BehaviourStep, 1, Required)
  ORV_KEY_STRUCT(FishTensionBehaviourIdBehaviourStep)
};

struct RodIdZoneTensionId {
  int16_t RodId = 0;
  uint8_t ZoneTensionId = 0;
  ORV_STRUCT_RECORD(RodIdZoneTensionId, "Common.Base.Types.Structs")
  ORV_M(RodId, 0, Required)
  ORV_M(ZoneTensionId, 1, Required)
  ORV_KEY_STRUCT(RodIdZoneTensionId)
};

struct WellDoneTextIdIndex {
  int16_t WellDoneTextId = 0;
  uint8_t Index = 0;
  ORV_STRUCT_RECORD(WellDoneTextIdIndex, "Common.Base.Types.Structs")
  ORV_M(WellDoneTextId, 0, Required)
  ORV_M(Index, 1, Required)
  ORV_KEY_STRUCT(WellDoneTextIdIndex)
};

}  // namespace Common::Base::Types::Structs

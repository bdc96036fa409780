#pragma once
// The most used lookups, each reaching its table through Instance on every call.
#include <cstdint>
#include <string>
#include <vector>

#include "shared_model/enums/shared_enums.h"
#include "shared_model/structs/key_structs.h"

namespace Common::Storage::GridStorageItems {

struct DuelConfigsExt {
  static float Value(Base::Types::Enums::DuelConfigs config);
};

struct FishingConfigsExt {
  static float Value(Base::Types::Enums::FishingConfigs config);
};

struct LureProbabilityConfigsExt {
  static float Value(Base::Types::Enums::LureProbabilityConfigs config);
};

struct TutorialConfigsExt {
  static float Value(Base::Types::Enums::TutorialConfigs config);
};

struct TutorialDoneConditionsExt {
  static uint8_t Value(Base::Types::Enums::TutorialDoneConditionType condition);
  // The counter the condition watches; ArgumentOutOfRangeException for a
  // condition that watches none.
  static Base::Types::Structs::ItemTypeItemId GetItemId(Base::Types::Enums::TutorialDoneConditionType condition);
};

struct LocalizationExt {
  // The text in the store's current language.
  static std::string Value(Base::Types::Enums::LocalizationEnum text);
};

struct BoosterExt {
  // Every member whose bits are all set in `value`, ascending; None always.
  static std::vector<Base::Types::Enums::BoosterTypeEnum> GetFlags(Base::Types::Enums::BoosterTypeEnum value);
  // The item id of the first booster row of that type; InvalidOperationException when there is none.
  static int16_t GetBoosterId(Base::Types::Enums::BoosterTypeEnum type);
  static Base::Types::Structs::ItemValue GetBoosterValue(Base::Types::Enums::BoosterTypeEnum type, int32_t value);
};

}  // namespace Common::Storage::GridStorageItems

#pragma once
// The debug values that stand in for the player's progress towards the duel
// buttons' unlocks. Read in every build; only a developer build honours
// UseTestValues.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/system/event.h"
#include "shared_model/enums/item_type.h"

namespace game::features::duels {

class DuelsUnlockTestSettings final {
 public:
  static constexpr const char* AssetName = "DuelsUnlockTestSettings";
  struct FakeCounterValue {
    ::Common::Base::Types::Enums::CounterItemType CounterType{};
    int32_t Value = 0;
  };

  bool UseTestValues = false;
  int16_t FakeRequiredLures = 0;
  int32_t FakeUpgradedLuresProgress = 0;
  std::vector<FakeCounterValue> FakeCounterValues;

  // Raised after the values were edited.
  platform::Event<> AnyItemCountUpdated;
  // The editor's hook once a value has changed.
  void OnValidate() { AnyItemCountUpdated(); }

  // Fields left out keep their defaults; a field of the wrong kind, or a
  // counter name that is none, is refused.
  static std::shared_ptr<DuelsUnlockTestSettings> FromJson(const nlohmann::json& values, const std::string& source = AssetName);
};

}  // namespace game::features::duels

#pragma once
// One booster's state as the boosters service keeps it: what the slots, the
// lure panel and the round read. Only the service writes it, through
// BoosterDataWriter, so a reader cannot switch a booster on by itself.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "shared_model/enums/item_type.h"

namespace game::player_state {

class BoosterData {
 public:
  using BoosterTypeEnum = ::Common::Base::Types::Enums::BoosterTypeEnum;

  BoosterData(std::string name, BoosterTypeEnum type, int32_t storageId)
      : _name(std::move(name)), _boosterType(type), _boosterStorageId(storageId) {}

  const std::string& Name() const { return _name; }
  BoosterTypeEnum BoosterType() const { return _boosterType; }
  int32_t BoosterStorageId() const { return _boosterStorageId; }
  int32_t Amount() const { return _amount; }
  std::optional<int32_t> AvailableAt() const { return _availableAt; }
  // A mark without an amount is not active; it becomes so once the amount rises.
  bool Activated() const { return _availableAt && *_availableAt > 0 && _amount > 0; }
  // The type's flag value, not the storage id.
  int32_t BoosterId() const { return static_cast<int32_t>(_boosterType); }
  // "{type} amount:{amount} available:{mark} active:{activated}".
  std::string ToString() const;

 private:
  friend struct BoosterDataWriter;
  std::string _name;
  BoosterTypeEnum _boosterType;
  int32_t _boosterStorageId;
  int32_t _amount = 0;
  std::optional<int32_t> _availableAt;
};

// The one way to change a record; the boosters service (and tests that stand
// in for it) use it.
struct BoosterDataWriter {
  static void SetAmount(BoosterData& data, int32_t amount) { data._amount = amount; }
  static void SetAvailableAt(BoosterData& data, std::optional<int32_t> availableAt) { data._availableAt = availableAt; }
  static void SetName(BoosterData& data, std::string name) { data._name = std::move(name); }
};

}  // namespace game::player_state

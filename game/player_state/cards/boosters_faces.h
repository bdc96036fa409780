#pragma once
// The five boosters as their readers below the cards feature see them: one
// mutable record per booster type that only the boosters service writes,
// the service's read side, the effect of an active booster through the
// equipped rod's handle, and the conversions between booster flags and
// storage ids. The cards feature implements the services.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/system/event.h"
#include "shared_model/enums/item_type.h"

namespace game::features::cards {
class BoostersService;
}

namespace game::player_state {

using BoosterTypeEnum = ::Common::Base::Types::Enums::BoosterTypeEnum;

class BoosterData final {
 public:
  // The mark a switch-on by the client sets.
  static constexpr int32_t ActivatedByClient = 2147483647;

  BoosterData(std::string name, BoosterTypeEnum boosterType, int32_t boosterStorageId, int32_t amount = 0,
              std::optional<int32_t> availableAt = std::nullopt)
      : _name(std::move(name)),
        _boosterType(boosterType),
        _boosterStorageId(boosterStorageId),
        _amount(amount),
        _availableAt(availableAt) {}

  const std::string& Name() const { return _name; }
  BoosterTypeEnum BoosterType() const { return _boosterType; }
  int32_t BoosterStorageId() const { return _boosterStorageId; }
  int32_t Amount() const { return _amount; }
  // Absent or 0: switched off.
  std::optional<int32_t> AvailableAt() const { return _availableAt; }
  // A mark set while none is owned becomes active once an amount arrives.
  bool Activated() const { return _availableAt && *_availableAt > 0 && _amount > 0; }
  // The flag value, not the storage id.
  int32_t BoosterId() const { return static_cast<int32_t>(_boosterType); }
  // "{type} amount:{n} available:{mark} active:{True|False}".
  std::string ToString() const;

 private:
  friend class ::game::features::cards::BoostersService;
  friend struct BoosterDataWriter;
  std::string _name;
  BoosterTypeEnum _boosterType;
  int32_t _boosterStorageId = 0;
  int32_t _amount = 0;
  std::optional<int32_t> _availableAt;
};

using BoosterDataPtr = std::shared_ptr<BoosterData>;

// The one way for a stand-in of the boosters service (a test's) to change a
// record.
struct BoosterDataWriter {
  static void SetAmount(BoosterData& data, int32_t amount) { data._amount = amount; }
  static void SetAvailableAt(BoosterData& data, std::optional<int32_t> availableAt) { data._availableAt = availableAt; }
  static void SetName(BoosterData& data, std::string name) { data._name = std::move(name); }
};

// What the rounds, the radar and the views read of the boosters service.
class IBoostersService {
 public:
  virtual ~IBoostersService() = default;
  // Raised after each change of a record's amount or mark.
  platform::Event<const BoosterData&> OnBoosterUpdated;
  // Empty until the storage has synced; in the order Weight to Luck.
  virtual const std::map<BoosterTypeEnum, BoosterDataPtr>& Boosters() const = 0;
  // KeyNotFoundException for a type without a record.
  virtual bool CheckBoosterActivated(BoosterTypeEnum type) const = 0;
  virtual int32_t GetBoosterIdByType(BoosterTypeEnum type) const = 0;
  // The activated records, in the order the service lists them (by default
  // that of Boosters()).
  virtual std::vector<BoosterDataPtr> GetActivatedBoosters() const {
    std::vector<BoosterDataPtr> active;
    for (const auto& [type, record] : Boosters())
      if (record && record->Activated()) active.push_back(record);
    return active;
  }
  // Storage id -> amount of every booster, active or not.
  virtual std::map<int32_t, int32_t> GetBoostersCount() const {
    std::map<int32_t, int32_t> counts;
    for (const auto& [type, record] : Boosters())
      if (record) counts.emplace(record->BoosterStorageId(), record->Amount());
    return counts;
  }
  // The type of the booster with that storage id; KeyNotFoundException for an
  // id without a record.
  virtual BoosterTypeEnum GetBoosterType(int32_t storageId) const;
  // Storage id -> amount of every activated booster.
  virtual std::map<int32_t, int32_t> GetActivatedBoostersCount() const {
    std::map<int32_t, int32_t> counts;
    for (const auto& [type, record] : Boosters())
      if (record && record->Activated()) counts.emplace(record->BoosterStorageId(), record->Amount());
    return counts;
  }
};

// The effect an active booster has on the round: the booster table's value
// times the factor the equipped rod's current handle step gives it.
class IRodBoostersService {
 public:
  virtual ~IRodBoostersService() = default;
  virtual bool IsBoosterActive(BoosterTypeEnum type) const = 0;
  // Both below hold; the output is meaningless on false.
  virtual bool TryGetTotalBoosterEffect(BoosterTypeEnum type, float& total) const = 0;
  // False with no rod equipped or no factor for the type on its handle.
  virtual bool TryGetBoosterEffect(BoosterTypeEnum type, float& effect) const = 0;
  // False while the booster is not active.
  virtual bool TryGetBoosterValue(BoosterTypeEnum type, float& value) const = 0;
};

struct BoostersExtensions {
  // Storage ids 1 to 5 are Weight to Luck; an id outside 1 to 15 names no
  // flag and gives None, never a shift out of range.
  static BoosterTypeEnum ParseAsBooster(int32_t id);
  // The inverse for a single flag: 1 -> 1, 2 -> 2, 4 -> 3, 8 -> 4, 16 -> 5.
  static int32_t ParseAsId(BoosterTypeEnum booster);
  static int32_t ParseAsInt(BoosterTypeEnum booster) { return static_cast<int32_t>(booster); }
  static int32_t ParseAsInt(const std::vector<BoosterTypeEnum>& boosters);
  static BoosterTypeEnum ParseAsFlags(const std::vector<BoosterTypeEnum>& boosters);
  // Every flag in `flags`, lowest first; None never.
  static std::vector<BoosterTypeEnum> ParseAsBoosters(int32_t flags);
  static std::vector<BoosterTypeEnum> ParseAsArray(int32_t flags) { return ParseAsBoosters(flags); }
};

}  // namespace game::player_state

/*
 * Sets of abstract getters that let calling code read a range, a price or a product without
 * including the concrete row class. Apart from the destructors every function is pure virtual and
 * const, so a class that derives from one must implement all its getters before it can be created.
 * IFishGRSI joins four of the smaller interfaces into one. IPurchasableGSI is the table-side
 * partner of IPurchasableGRSI and hands out rows under that interface.
 */
#pragma once
// What the formulas and the shop code read of a row or a table without naming
// it. The rows' column accessors implement these getters.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "libs/storage/grid_storage_item.h"
#include "shared_model/enums/shared_enums.h"
#include "shared_model/structs/key_structs.h"

namespace Common::Storage::GridStorageItems {

namespace Enums = ::Common::Base::Types::Enums;
namespace Structs = ::Common::Base::Types::Structs;

class IWeightRange {
 public:
  // Virtual so that deleting an object through this interface runs the destructor of the concrete
  // row.
  virtual ~IWeightRange() = default;
  virtual int32_t MinWeight() const = 0;
  virtual int32_t MaxWeight() const = 0;
};

class ILengthRange {
 public:
  virtual ~ILengthRange() = default;
  virtual int32_t MinLength() const = 0;
  virtual int32_t MaxLength() const = 0;
};

class IHealthRange {
 public:
  virtual ~IHealthRange() = default;
  virtual int32_t MinHP() const = 0;
  virtual int32_t MaxHP() const = 0;
};

class IProbability {
 public:
  virtual ~IProbability() = default;
  virtual uint8_t Probability() const = 0;
};

// A fish row can be passed wherever only one of its ranges is wanted. The bases are not virtual,
// so a class that derives from this one must not list IProbability or a range interface again: it
// would hold that base twice and conversion to it would be ambiguous.
class IFishGRSI : public IWeightRange, public ILengthRange, public IHealthRange, public IProbability {
 public:
  virtual Enums::ItemRarity Rarity() const = 0;
  virtual float AggressivenessChance() const = 0;
  virtual int16_t LocationId() const = 0;
};

class IDuelCustomFishGRSI {
 public:
  virtual ~IDuelCustomFishGRSI() = default;
  virtual uint8_t LurePercentProgressMin() const = 0;
  virtual uint8_t LurePercentProgressMax() const = 0;
  virtual uint8_t MinigameTime() const = 0;
  virtual int16_t BotBaitBonusId() const = 0;
  virtual uint8_t FishingTimeMin() const = 0;
  virtual uint8_t FishingTimeMax() const = 0;
  virtual uint8_t AfterFishingPause() const = 0;
  virtual float BotCombo() const = 0;
  virtual std::vector<Enums::BoosterTypeEnum> ActiveBoosters() const = 0;
  virtual float LureFishCatchFailChance() const = 0;
};

class IUpgradePrice {
 public:
  virtual ~IUpgradePrice() = default;
  // An override has to return exactly this vector type, because C++ allows a differing return type
  // only for pointers and references to classes.
  virtual std::vector<Structs::ItemValue> UpgradePrice() const = 0;
};

class IPurchasableGRSI {
 public:
  virtual ~IPurchasableGRSI() = default;
  virtual std::string Name() const = 0;
  virtual std::string Description() const = 0;
  virtual std::string InAppId() const = 0;
  virtual Enums::PurchaseTypeEnum Type() const = 0;
  virtual std::vector<Structs::ItemValue> Resources() const = 0;
  virtual float Price() const = 0;
  virtual Enums::DevicePlatformType Platform() const = 0;
  virtual bool Enabled() const = 0;
  virtual int32_t VipBonus() const = 0;
  virtual float Discount() const = 0;
  virtual std::string SpriteId() const = 0;
};

template <class TKey>
class IPurchasableGSI {
 public:
  using PurchasableValues = Orvendal::BalanceStorage::InsertionOrderedMap<TKey, std::shared_ptr<const IPurchasableGRSI>>;
  virtual ~IPurchasableGSI() = default;
  virtual PurchasableValues GetPurchasableValues() const = 0;
  // The row comes back as a shared_ptr to const: the caller can read it and keep it alive, but not
  // change it.
  virtual std::shared_ptr<const IPurchasableGRSI> GetPurchasableValue(TKey id) const = 0;
};

}  // namespace Common::Storage::GridStorageItems

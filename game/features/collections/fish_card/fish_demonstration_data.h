/*
 * Holds one selected fish's details behind two interfaces on a single object, a reading face and a
 * writing face. Only the fish itself is a reactive property; the other values are plain and
 * announce nothing when set, so a reader picks them up when the fish changes. The getters return
 * references to the current members, so a later setter changes what they refer to.
 */
#pragma once
// What the fish card shows of the selected fish, filled by the demonstration
// model and read by the card's presenter. The model writes every other member
// before `Fish`, so whoever hears `Fish` reads the rest of the same fish.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/features/collections/collections_location_data.h"
#include "game/player_state/cards/lure_card_data.h"
#include "game/player_state/fishing_state_model.h"
#include "platform/di/dependencies.h"
#include "platform/reactive/reactive_property.h"
#include "shared_model/structs/item_keys.h"

namespace game::features::collections {

using ItemValue = ::Common::Base::Types::Structs::ItemValue;

// One mark of the size ruler, in centimetres from zero.
struct RulerPointData {
  // The mark's distance from the ruler's zero, not the gap to the previous mark: 0, 10, 20 for
  // steps of 10.
  float Length = 0;
  bool HasLabel = false;
  // Decimals of the label's lower unit.
  int32_t Digits = 0;
  bool operator==(const RulerPointData&) const = default;
};

// The read side: a holder of this face can subscribe to the fish but has no way to set anything.
class IFishDemonstrationData {
 public:
  virtual ~IFishDemonstrationData() = default;
  // The empty record: no fish.
  virtual const platform::reactive::IReadOnlyReactiveProperty<CollectionsFishData>& Fish() const = 0;
  virtual const player_state::LureCardPtr& LureCard() const = 0;
  // The model fills only the id and the level here; the level is the fish's star count.
  virtual const player_state::FishData& StarsData() const = 0;
  virtual const std::string& LocationName() const = 0;
  // The fish's own length last.
  virtual const std::vector<RulerPointData>& RulerPoints() const = 0;
  // The currency items of the fish's first-catch reward.
  virtual const std::vector<ItemValue>& FishRewards() const = 0;
};

// The write side. Its getters mirror the read face, so a writer can look back at its own values
// without holding both.
class IFishDemonstrationMutableData {
 public:
  virtual ~IFishDemonstrationMutableData() = default;
  virtual platform::reactive::IReactiveProperty<CollectionsFishData>& Fish() = 0;
  virtual const player_state::LureCardPtr& LureCard() const = 0;
  virtual void SetLureCard(player_state::LureCardPtr value) = 0;
  virtual const player_state::FishData& StarsData() const = 0;
  virtual void SetStarsData(player_state::FishData value) = 0;
  virtual const std::string& LocationName() const = 0;
  virtual void SetLocationName(std::string value) = 0;
  virtual const std::vector<RulerPointData>& RulerPoints() const = 0;
  virtual void SetRulerPoints(std::vector<RulerPointData> value) = 0;
  virtual const std::vector<ItemValue>& FishRewards() const = 0;
  virtual void SetFishRewards(std::vector<ItemValue> value) = 0;
};

class FishDemonstrationData final : public IFishDemonstrationData, public IFishDemonstrationMutableData {
 public:
  using Dependencies = platform::di::Deps<>;
  using Interfaces = platform::di::Contracts<IFishDemonstrationData, IFishDemonstrationMutableData>;

  FishDemonstrationData() = default;
  // Not copyable: both faces must lead to the same object, or a writer would fill one copy while
  // the reader watches another.
  FishDemonstrationData(const FishDemonstrationData&) = delete;
  FishDemonstrationData& operator=(const FishDemonstrationData&) = delete;

  // Constness picks the overload: a const object gives the read-only view, a non-const one the
  // writable property, and both are the same `_fish`.
  const platform::reactive::IReadOnlyReactiveProperty<CollectionsFishData>& Fish() const override { return _fish; }
  platform::reactive::IReactiveProperty<CollectionsFishData>& Fish() override { return _fish; }
  // One const getter overrides the function of both bases, since the signatures match.
  const player_state::LureCardPtr& LureCard() const override { return _lureCard; }
  void SetLureCard(player_state::LureCardPtr value) override { _lureCard = std::move(value); }
  const player_state::FishData& StarsData() const override { return _starsData; }
  void SetStarsData(player_state::FishData value) override { _starsData = std::move(value); }
  const std::string& LocationName() const override { return _locationName; }
  void SetLocationName(std::string value) override { _locationName = std::move(value); }
  const std::vector<RulerPointData>& RulerPoints() const override { return _rulerPoints; }
  void SetRulerPoints(std::vector<RulerPointData> value) override { _rulerPoints = std::move(value); }
  const std::vector<ItemValue>& FishRewards() const override { return _fishRewards; }
  void SetFishRewards(std::vector<ItemValue> value) override { _fishRewards = std::move(value); }

 private:
  platform::reactive::ReactiveProperty<CollectionsFishData> _fish;
  player_state::LureCardPtr _lureCard;
  player_state::FishData _starsData;
  std::string _locationName;
  std::vector<RulerPointData> _rulerPoints;
  std::vector<ItemValue> _fishRewards;
};

}  // namespace game::features::collections

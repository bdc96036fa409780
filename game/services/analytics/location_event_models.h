/*
 * Pairs each location event with a factory that makes it complete. A caller hands the factory the
 * location numbers, which the constructor fixes as const members. The factory then passes the new
 * model through WithPlayerState and returns it. When the event is sent, GetParameters joins both
 * parts from the model alone.
 */
#pragma once
// The events of the player's areas: a move from one known area to another,
// and an area unlocked by a claimed star-progression step. Both carry the
// full player state after their own parameters, read when they are made.
#include <cstdint>
#include <memory>
#include <string>

#include "game/services/analytics/analytics_sdk_model.h"
#include "game/services/analytics/full_player_state_factory.h"
#include "game/services/analytics/user_inventory_properties.h"
#include "platform/di/dependencies.h"

namespace game::services::analytics {

// Declared ahead because each model names its factory as an alias, while the factories below need
// the complete model type to construct it.
class LocationChangedAnalyticModelFactory;
class LocationUnlockedAnalyticModelFactory;

class LocationChangedAnalyticModel final : public AnalyticsModelWithUserInventory, public IAnalyticsSdkModel {
 public:
  using Factory = LocationChangedAnalyticModelFactory;
  // Both arguments have the same type, so swapping them still compiles. The new location comes
  // first: a move from 3 to 5 is (5, 3) and sends new_location 5 and old_location 3.
  LocationChangedAnalyticModel(int16_t newLocation, int16_t previousLocation)
      : NewLocation(newLocation), PreviousLocation(previousLocation) {}
  std::string GetName() const override { return "gp_locationChange"; }
  SdkParameters GetParameters() const override;

  const int16_t NewLocation;
  const int16_t PreviousLocation;
};

class LocationUnlockedAnalyticModel final : public AnalyticsModelWithUserInventory, public IAnalyticsSdkModel {
 public:
  using Factory = LocationUnlockedAnalyticModelFactory;
  explicit LocationUnlockedAnalyticModel(int16_t unlockedLocation) : UnlockedLocation(unlockedLocation) {}
  std::string GetName() const override { return "gp_locationUnlock"; }
  SdkParameters GetParameters() const override;

  const int16_t UnlockedLocation;
};

class ILocationChangedAnalyticModelFactory {
 public:
  virtual ~ILocationChangedAnalyticModelFactory() = default;
  virtual std::shared_ptr<LocationChangedAnalyticModel> Create(int16_t newLocation, int16_t previousLocation) = 0;
};

class ILocationUnlockedAnalyticEventFactory {
 public:
  virtual ~ILocationUnlockedAnalyticEventFactory() = default;
  virtual std::shared_ptr<LocationUnlockedAnalyticModel> Create(int16_t unlockedLocation) = 0;
};

// The state base is inherited privately, so the using declarations are what make its Dependencies
// public here and bring in its constructors.
class LocationChangedAnalyticModelFactory final : public ILocationChangedAnalyticModelFactory, FullPlayerStateFactoryBase {
 public:
  using FullPlayerStateFactoryBase::Dependencies;
  using FullPlayerStateFactoryBase::FullPlayerStateFactoryBase;
  using Interfaces = platform::di::Contracts<ILocationChangedAnalyticModelFactory>;
  std::shared_ptr<LocationChangedAnalyticModel> Create(int16_t newLocation, int16_t previousLocation) override {
    // A model made directly, without this call, would skip the step that attaches the player
    // state.
    return WithPlayerState(std::make_shared<LocationChangedAnalyticModel>(newLocation, previousLocation));
  }
};

class LocationUnlockedAnalyticModelFactory final : public ILocationUnlockedAnalyticEventFactory, FullPlayerStateFactoryBase {
 public:
  using FullPlayerStateFactoryBase::Dependencies;
  using FullPlayerStateFactoryBase::FullPlayerStateFactoryBase;
  using Interfaces = platform::di::Contracts<ILocationUnlockedAnalyticEventFactory>;
  std::shared_ptr<LocationUnlockedAnalyticModel> Create(int16_t unlockedLocation) override {
    return WithPlayerState(std::make_shared<LocationUnlockedAnalyticModel>(unlockedLocation));
  }
};

}  // namespace game::services::analytics

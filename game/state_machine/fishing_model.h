#pragma once
// The only route from a fishing round to the game server: the sonar cast,
// the rod cast, the paid retry and the rod pull. Callers ask the provider for
// the model before each operation: the duel model while the player is in a
// duel, the ordinary one otherwise.
#include <cstdint>
#include <memory>

#include "game/player_state/fish_records.h"
#include "platform/async/task.h"

namespace game::state_machine {

class IFishingModel {
 public:
  virtual ~IFishingModel() = default;
  virtual platform::async::Task<player_state::FishRadarStats> CastSonarAsync(bool isNextFish, float probability,
                                                                             bool throwException) = 0;
  virtual platform::async::Task<player_state::FishStats> CastRodAsync(bool resetSonar, bool throwException) = 0;
  virtual platform::async::Task<> CastRodRetryAsync(bool throwException) = 0;
  virtual platform::async::Task<player_state::FishRewards> PullRodAsync(bool successful, bool throwException) = 0;
};

// What the duels' model is known by, so the provider tells it from the
// ordinary model without knowing the duels.
class IDuelFishingModel : public IFishingModel {};

enum class ModelType : int32_t { Base = 0, Duel = 1 };

class IFishingModelProvider {
 public:
  virtual ~IFishingModelProvider() = default;
  virtual std::shared_ptr<IFishingModel> GetFishingModel() = 0;
  virtual std::shared_ptr<IFishingModel> GetFishingModel(ModelType type) = 0;
};

class IFishingModelTypeSelector {
 public:
  virtual ~IFishingModelTypeSelector() = default;
  virtual ModelType Select() = 0;
};

}  // namespace game::state_machine

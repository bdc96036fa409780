#pragma once
// The ordinary rounds' fishing model: each operation picks the scripted
// handler while the schedule has a fish for the player's count of successful
// catches, else the networking one, and records the outcome in the round's
// state. A coded server refusal marks the round failed; any other failure is
// logged; the caller's flag decides whether either is thrown on or replaced
// by a default record. Nothing guards two operations from overlapping.
#include <map>
#include <memory>
#include <string>

#include "game/fishing/round/fishing_handlers.h"
#include "game/state_machine/fishing_model.h"
#include "platform/di/dependencies.h"

namespace game::player_state {
class UserInventory;
class FishingStateModel;
class DuelStateModel;
}  // namespace game::player_state
namespace game::fishing::radar {
class IRadarResultData;
}  // namespace game::fishing::radar

namespace game::fishing {

class HardcodedFishingHandler;
class NetworkingFishingHandler;

class FishingModel final : public state_machine::IFishingModel {
 public:
  using Dependencies = platform::di::Deps<player_state::UserInventory, HardcodedFishingHandler, NetworkingFishingHandler,
                                          player_state::FishingStateModel, radar::IRadarResultData>;
  using Interfaces = platform::di::Contracts<state_machine::IFishingModel>;

  FishingModel(std::shared_ptr<player_state::UserInventory> userInventory,
               std::shared_ptr<IFishingHandler> hardcodedFishingHandler,
               std::shared_ptr<IFishingHandler> networkingFishingHandler,
               std::shared_ptr<player_state::FishingStateModel> fishingStateModel,
               std::shared_ptr<radar::IRadarResultData> radarResultData);

  // The last radar result's probability, read anew on each access.
  float MinigameProbability() const;

  platform::async::Task<player_state::FishRadarStats> CastSonarAsync(bool isNextFish, float probability,
                                                                     bool throwException) override;
  platform::async::Task<player_state::FishStats> CastRodAsync(bool resetSonar, bool throwException) override;
  platform::async::Task<> CastRodRetryAsync(bool throwException) override;
  platform::async::Task<player_state::FishRewards> PullRodAsync(bool successful, bool throwException) override;

 private:
  platform::async::Task<std::shared_ptr<IFishingHandler>> GetFishingHandlerAsync(int32_t successfulFishings,
                                                                                 const char* exceptionMessage);
  // Records a failure of the operation `name`; rethrows it when asked.
  void Fail(const char* name, const std::exception_ptr& failure, bool throwException);

  std::shared_ptr<player_state::UserInventory> _userInventory;
  std::shared_ptr<IFishingHandler> _hardcodedFishingHandler;
  std::shared_ptr<IFishingHandler> _networkingFishingHandler;
  std::shared_ptr<player_state::FishingStateModel> _fishingStateModel;
  std::shared_ptr<radar::IRadarResultData> _radarResultData;
};

class FishingModelTypeSelector final : public state_machine::IFishingModelTypeSelector {
 public:
  using Dependencies = platform::di::Deps<player_state::DuelStateModel>;
  using Interfaces = platform::di::Contracts<state_machine::IFishingModelTypeSelector>;

  explicit FishingModelTypeSelector(std::shared_ptr<player_state::DuelStateModel> duelStateModel)
      : _duelStateModel(std::move(duelStateModel)) {}

  state_machine::ModelType Select() override;

 private:
  std::shared_ptr<player_state::DuelStateModel> _duelStateModel;
};

// Every bound model under its kind, taken from its class once.
class FishingModelProvider final : public state_machine::IFishingModelProvider {
 public:
  using Dependencies = platform::di::Deps<platform::di::All<state_machine::IFishingModel>,
                                          state_machine::IFishingModelTypeSelector>;
  using Interfaces = platform::di::Contracts<state_machine::IFishingModelProvider>;

  // InvalidOperationException for a model of neither kind, ArgumentException
  // for two of one kind.
  FishingModelProvider(const std::vector<std::shared_ptr<state_machine::IFishingModel>>& models,
                       std::shared_ptr<state_machine::IFishingModelTypeSelector> selector);

  std::shared_ptr<state_machine::IFishingModel> GetFishingModel() override;
  std::shared_ptr<state_machine::IFishingModel> GetFishingModel(state_machine::ModelType type) override;

 private:
  std::map<state_machine::ModelType, std::shared_ptr<state_machine::IFishingModel>> _models;
  std::shared_ptr<state_machine::IFishingModelTypeSelector> _selector;
};

}  // namespace game::fishing

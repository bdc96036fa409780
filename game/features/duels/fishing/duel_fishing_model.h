#pragma once
// The fishing model of a duel's rounds: the duel's cast and pull, the
// duel's throw id kept in the duel state, and every landed fish credited to
// the player's side with the opponent's expected points. A cast turns the
// duel's end and an inactive sonar into an empty result; every other
// failure of a cast is logged and thrown only when asked; a failed pull
// marks the fish escaped and is always thrown. No state of its own between
// calls. Main thread.
#include <memory>

#include "game/features/duels/fishing/duel_fishing_handler.h"
#include "game/state_machine/fishing_model.h"
#include "platform/di/dependencies.h"

namespace game::player_state {
class DuelStateModel;
class FishingStateModel;
class IBoostersService;
class IEquippedRodCardsData;
}  // namespace game::player_state
namespace game::fishing::radar {
class IRadarResultData;
}  // namespace game::fishing::radar

namespace game::features::duels {

class PlayerDuelParticipantModel;
class BotDuelParticipantModel;

class DuelFishingModel final : public state_machine::IDuelFishingModel {
 public:
  using Dependencies =
      platform::di::Deps<DuelFishingHandler, player_state::FishingStateModel, player_state::DuelStateModel,
                         player_state::IBoostersService, fishing::radar::IRadarResultData, networking::GameNetwork,
                         player_state::IEquippedRodCardsData, PlayerDuelParticipantModel, BotDuelParticipantModel>;
  using Interfaces = platform::di::Contracts<state_machine::IFishingModel, state_machine::IDuelFishingModel>;
  static constexpr const char* LogPrefix = "[DuelFishingModel]";

  // `player` and `opponent` are the duel state's two sides.
  DuelFishingModel(std::shared_ptr<DuelFishingHandler> handler, std::shared_ptr<player_state::FishingStateModel> fishingStateModel,
                   std::shared_ptr<player_state::DuelStateModel> duelStateModel,
                   std::shared_ptr<player_state::IBoostersService> boostersService,
                   std::shared_ptr<fishing::radar::IRadarResultData> radarResultData,
                   std::shared_ptr<networking::GameNetwork> customNetwork,
                   std::shared_ptr<player_state::IEquippedRodCardsData> equippedRodCardsData,
                   std::shared_ptr<PlayerDuelParticipantModel> player, std::shared_ptr<BotDuelParticipantModel> opponent);

  // The last radar result's probability, read anew on each access.
  float MinigameProbability() const;

  // Its failures are always thrown.
  platform::async::Task<player_state::FishRadarStats> CastSonarAsync(bool isNextFish, float probability,
                                                                     bool throwException) override;
  // The duel decides the sonar reset: `resetSonar` is not read.
  platform::async::Task<player_state::FishStats> CastRodAsync(bool resetSonar, bool throwException) override;
  platform::async::Task<> CastRodRetryAsync(bool throwException) override;
  // Its failures are always thrown.
  platform::async::Task<player_state::FishRewards> PullRodAsync(bool successful, bool throwException) override;

 private:
  // The empty result, or the failure thrown on.
  void FailCast(const std::exception_ptr& failure, bool throwException);
  void CreditCatch(const std::optional<double>& botFishPoints);

  std::shared_ptr<DuelFishingHandler> _handler;
  std::shared_ptr<player_state::FishingStateModel> _fishingStateModel;
  std::shared_ptr<player_state::DuelStateModel> _duelStateModel;
  std::shared_ptr<player_state::IBoostersService> _boostersService;
  std::shared_ptr<fishing::radar::IRadarResultData> _radarResultData;
  std::shared_ptr<networking::GameNetwork> _customNetwork;
  std::shared_ptr<player_state::IEquippedRodCardsData> _equippedRodCardsData;
  std::shared_ptr<PlayerDuelParticipantModel> _player;
  std::shared_ptr<BotDuelParticipantModel> _opponent;
};

}  // namespace game::features::duels

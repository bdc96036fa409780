#pragma once
// The handler of scripted catches: the client decides the fish, its sonar
// view and its rewards from the schedule, fitted to the equipped lure and the
// player's records, and tells the server about the finished pull afterwards.
// The fish is worked out anew on each call from the same count and radar
// probability, so the cast and the pull of one round agree.
#include <memory>

#include "game/fishing/round/fish_provider.h"
#include "game/fishing/round/fishing_handlers.h"
#include "game/networking/game_network_fwd.h"
#include "platform/di/dependencies.h"

namespace game::player_state {
class UserInventory;
class IEquippedLureCardsData;
}

namespace game::fishing {

class HardcodedFishingHandler final : public IFishingHandler {
 public:
  using Dependencies =
      platform::di::Deps<IFishProvider, networking::GameNetwork, player_state::UserInventory, player_state::IEquippedLureCardsData>;
  using Interfaces = platform::di::Contracts<IOptionalFishHandler, IRodCastHandler, IRodPullHandler, IRodPullReporter,
                                             ISonarCastHandler>;

  HardcodedFishingHandler(std::shared_ptr<IFishProvider> fishProvider, std::shared_ptr<networking::GameNetwork> customNetwork,
                          std::shared_ptr<player_state::UserInventory> userInventory,
                          std::shared_ptr<player_state::IEquippedLureCardsData> equippedLureCardsData)
      : _fishProvider(std::move(fishProvider)),
        _customNetwork(std::move(customNetwork)),
        _userInventory(std::move(userInventory)),
        _equippedLureCardsData(std::move(equippedLureCardsData)) {}

  platform::async::Task<bool> CanHandleFish(int32_t successfulFishingsCount) override;
  platform::async::Task<player_state::FishStats> GetFish(int32_t successfulFishingsCount, float probability,
                                                         bool resetSonar) override;
  // Nothing to send: the scripted road has no lost fish on the server.
  platform::async::Task<> RodThrowRetry() override;
  // The scripted rewards, whether or not the pull succeeded.
  platform::async::Task<player_state::FishRewards> RodPull(int32_t successfulFishingsCount, bool isCompleted,
                                                           double combo, int32_t powerMoveCount,
                                                           float probability) override;
  platform::async::Task<> ReportRodPull(int32_t successfulFishingsCount, bool isCompleted, int32_t powerMoveCount,
                                        double combo, float probability) override;
  platform::async::Task<player_state::FishRadarStats> GetFishSonar(int32_t successfulFishingsCount, bool isNextFish,
                                                                   float probability) override;

 private:
  // The fish of the count for this radar probability, fitted to the player;
  // KeyNotFoundException when the count is not scripted.
  player_state::Fish ScriptedFish(int32_t successfulFishingsCount, float probability) const;

  std::shared_ptr<IFishProvider> _fishProvider;
  std::shared_ptr<networking::GameNetwork> _customNetwork;
  std::shared_ptr<player_state::UserInventory> _userInventory;
  std::shared_ptr<player_state::IEquippedLureCardsData> _equippedLureCardsData;
};

}  // namespace game::fishing

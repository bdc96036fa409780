#pragma once
// Both sides of a duel over a balance store of only the bonus rows a test
// gives, the inventory a fake that holds the player's personal items and
// Master wins, the game clock fixed.
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "game/features/duels/participants/bot_duel_participant_model.h"
#include "game/features/duels/participants/player_duel_participant_model.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/testing/balancing_fixture.h"
#include "libs/foundation/capturing_log_writer.h"
#include "platform/system/device_clock.h"

namespace game::networking {
class LocalUserData;
}

namespace game::features::duels::testing {

class FakeInventory final : public player_state::IUserInventoryReader {
 public:
  int32_t GetAvatarId() const override { return Amount(player_state::ItemType::Personal, 14); }
  bool TryGetItemAmount(const player_state::ItemTypeItemId& id, int32_t& value) const override {
    return TryGetItemAmount(id.ItemType, id.ItemId, value);
  }
  bool TryGetItemAmount(player_state::ItemType type, int16_t id, int32_t& value) const override;
  std::shared_ptr<player_state::ItemValueView> GetReactive(const player_state::ItemTypeItemId&) override { return nullptr; }
  std::shared_ptr<player_state::ItemValueView> GetReactiveType(player_state::ItemType) override { return nullptr; }
  std::shared_ptr<player_state::ItemValueDictionary> GetReactiveTypeDictionary(player_state::ItemType) override {
    return nullptr;
  }
  int32_t Amount(player_state::ItemType type, int16_t id) const;

  std::map<std::pair<player_state::ItemType, int16_t>, int32_t> items;
};

class DuelsTest : public services::balancing::testing::BalancingTest {
 protected:
  DuelsTest();
  ~DuelsTest() override;

  // `bonuses` are the bonus percents for 1, 2, ... catches; the bonus is
  // shown after `showAfter` Master wins, and the player has `wins`;
  // `tables` adds tables of its own.
  void Build(const std::vector<int32_t>& bonuses = {}, int32_t showAfter = 5, int32_t wins = 0,
             nlohmann::json tables = nlohmann::json::object());
  // Both sides' points for the duel and its lures.
  void StartDuel(DuelType type, const std::vector<int16_t>& lures);
  // The game clock at whole second `seconds`.
  void SetNow(int32_t seconds);
  // The game clock at `seconds`, fraction included.
  void SetRealNow(double seconds);
  std::vector<std::string> Errors() const;

  std::shared_ptr<platform::FakeDeviceClock> clock = std::make_shared<platform::FakeDeviceClock>();
  platform::ScopedDeviceClock clockScope{clock};
  // Tables Build loads in place of its own, as {"TableGSI": rows}.
  nlohmann::json tablesInstead = nlohmann::json::object();
  std::shared_ptr<Orvendal::Logger::CapturingLogWriter> logWriter = Orvendal::Logger::CapturingLogWriter::InstallGlobal();
  std::shared_ptr<FakeInventory> inventory = std::make_shared<FakeInventory>();
  std::shared_ptr<networking::LocalUserData> userData;
  std::shared_ptr<PlayerDuelParticipantModel> player;
  std::shared_ptr<BotDuelParticipantModel> bot;
};

// A throw of the bot's or the player's past, with its start and end.
DuelRodThrowDTO Throw(int16_t fishId, double points, int32_t start, int32_t end, bool completed = true);

}  // namespace game::features::duels::testing

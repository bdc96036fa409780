/*
 * Builds both sides of a duel for a test. Build loads the balance tables, seeds the win counter
 * and creates the two participant models, linked as each other's opponent; StartDuel then gives
 * each side its points and its lures. Build has to run before StartDuel, since it is what creates
 * `player` and `bot`. Both models read the same inventory and the same balance facade.
 */
#include "game/features/duels/tests/duels_fixture.h"

#include <string>

#include "game/networking/local_preferences.h"
#include "game/networking/local_user_data.h"
#include "libs/foundation/custom_date.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/memory_protected_store.h"

namespace game::features::duels::testing {

using nlohmann::json;
using services::balancing::testing::ShippedRows;

bool FakeInventory::TryGetItemAmount(player_state::ItemType type, int16_t id, int32_t& value) const {
  const auto found = items.find({type, id});
  if (found == items.end()) return false;
  value = found->second;
  return true;
}

int32_t FakeInventory::Amount(player_state::ItemType type, int16_t id) const {
  int32_t value = 0;
  return TryGetItemAmount(type, id, value) ? value : 0;
}

DuelsTest::DuelsTest() { SetNow(1000); }
DuelsTest::~DuelsTest() = default;

void DuelsTest::Build(const std::vector<int32_t>& bonuses, int32_t showAfter, int32_t wins, json tables) {
  json bonusRows = json::array();
  for (size_t i = 0; i < bonuses.size(); ++i) {
    // Row keys count from 1, not 0: bonuses {10, 25} give row "1" with 10 and row "2" with 25.
    bonusRows.push_back({{"key", std::to_string(i + 1)}, {"values", {{"Bonus", bonuses[i]}}}});
  }
  // One test may call Build several times, so the container of the earlier tables goes first.
  container_.reset();
  tables["DuelSkillBonusGSI"] = json{{"rows", bonusRows}};
  tables["DuelConfigGSI"] = ShippedRows("DuelConfigGSI", {{"DuelsCountAfterFishBonusActivate", {{"Value", showAfter}}}});
  // Applied last, so a test's own table replaces even the two set just above.
  for (const auto& table : tablesInstead.items()) tables[table.key()] = table.value();
  Load(tables);
  const auto facade = Facade();
  inventory->items[{player_state::ItemType::Counter, static_cast<int16_t>(player_state::CounterItemType::DuelWins)}] = wins;
  userData = std::make_shared<networking::LocalUserData>(std::make_shared<networking::LocalPreferences>(
      std::make_shared<platform::storage::MemoryPreferences>(), std::make_shared<platform::storage::MemoryProtectedStore>()));
  player = std::make_shared<PlayerDuelParticipantModel>(userData, inventory, facade, nullptr);
  bot = std::make_shared<BotDuelParticipantModel>(inventory, facade);
  player->SetOpponent(bot);
  bot->SetOpponent(player);
}

void DuelsTest::StartDuel(DuelType type, const std::vector<int16_t>& lures) {
  // The type comes before the lures because it decides how many are accepted: one for Simple, two
  // for Master.
  player->InitializePoints(type);
  bot->InitializePoints(type);
  player->SetAvailableLures(lures);
  bot->SetAvailableLures(lures);
}

void DuelsTest::SetNow(int32_t seconds) { clock->Set(Orvendal::Common::CustomDate::DateTimeFromSeconds(seconds)); }
void DuelsTest::SetRealNow(double seconds) {
  // The seconds are added as a double; SetNow's int32_t would cut 1.5 to 1.
  clock->Set(Orvendal::Common::CustomDate::DateTimeFromSeconds(0).AddSeconds(seconds));
}

std::vector<std::string> DuelsTest::Errors() const {
  return logWriter->Texts(Orvendal::Logger::CapturingLogWriter::Op::Error);
}

DuelRodThrowDTO Throw(int16_t fishId, double points, int32_t start, int32_t end, bool completed) {
  DuelRodThrowDTO action;
  action.FishId = fishId;
  action.RodId = 3;
  action.Points = points;
  action.StartTime = start;
  action.EndTime = end;
  action.IsCompleted = completed;
  return action;
}

}  // namespace game::features::duels::testing

/*
 * Answers the lure upgrade. The handler checks that the lure exists, then in one state update
 * reads the next level's row, checks and takes the price, raises the level, grants the rewards and
 * advances the quests. UpgradeSteps turns the same price and rewards into the quest steps. A
 * refusal inside the update is kept in a local and becomes an error reply once the update has
 * returned.
 */
#include <vector>

#include "shared_model/protocol/request_and_response/equipment_records.h"
#include "shared_model/storage/item_tables_2.h"
#include "shared_model/storage/rod_tables_1.h"
#include "tools/local_server/game_server.h"
#include "tools/local_server/operation_groups.h"
#include "tools/local_server/quest_event_rules.h"

namespace LocalServer {

namespace {

using Common::Protocol::CustomErrorCode;
using Common::Protocol::CustomOperationCode;
namespace Records = Common::Protocol::RequestAndResponse;
namespace Enums = Common::Base::Types::Enums;
namespace Grids = Common::Storage::GridStorageItems;
using ItemLevel = Common::Base::Types::Structs::ItemLevel;

// A lure exists here if some card of type Lure points to it; the whole card table is scanned for
// that.
bool HasCardRow(int16_t lureId) {
  for (const auto& [key, row] : Grids::CardGSI::Instance()->Values())
    if (row->CardType() == Enums::CardType::Lure && row->ItemId() == lureId) return true;
  return false;
}

// A lure raised to `level` towards the quests: the coins its price took, the
// lure at the level, and the currencies paid and brought.
std::vector<QuestStep> UpgradeSteps(int16_t lureId, int32_t level, const std::vector<Structs::ItemValue>& price,
                                    const std::vector<Structs::ItemValue>& rewards) {
  using Condition = Enums::QuestConditionType;
  std::vector<QuestStep> steps = CurrencySteps(rewards, price);
  // Only Soft currency counts as coins, summed over the price: parts of 100 and 50 give one step
  // of 150. A price without coins gives no such step.
  int32_t coins = 0;
  for (const Structs::ItemValue& item : price)
    if (item.Type == Enums::ItemType::Currency && item.Id == static_cast<int16_t>(Enums::CurrencyItemType::Soft)) coins += item.Value;
  if (coins > 0) steps.push_back({Condition::SpendXCoinsForLureUpgrade, coins, QuestStep::YRule::Any, 0});
  steps.push_back({Condition::UpgradeXLuresToYLevel, 1, QuestStep::YRule::Equals, level});
  // The amount is the new level itself, so a lure raised to 5 carries 5, and Reach sets this step
  // apart from the counting ones above.
  QuestStep reach{Condition::UpgradeLureToXLevelWithYId, level, QuestStep::YRule::Equals, lureId};
  reach.Reach = true;
  steps.push_back(reach);
  return steps;
}

// Raises a lure one level: the next level's price is spent (all of it or
// nothing), the lure set to that level, the level's rewards granted, all in
// one delta.
HttpReply LureUpgrade(const OperationCall& call) {
  const auto* request = call.Request<Records::LureUpgradeRequest>();
  if (!request) return call.Failure("No lure");
  const int16_t lureId = request->LureStorageId;
  if (!HasCardRow(lureId)) return call.Failure(CustomErrorCode::LureNotFound, "No such lure");

  // Inside this handler the local enum hides the namespace's Outcome, which is an optional
  // Refusal.
  enum class Outcome { Done, TopLevel, CantSpend } outcome = Outcome::Done;
  std::optional<Common::Protocol::Data::ChangePropertiesDTO> delta;
  std::vector<Common::Protocol::Data::ResourcesItemDTO> rewards;
  call.Services.Players.Update(call.UserId, [&](PlayerState& state) {
    ItemChanges changes(state);
    // A lure the player does not hold counts as level 0, so its first upgrade reads the row of
    // level 1.
    const int32_t level = changes.Value(Enums::ItemType::Lure, lureId).value_or(0);
    std::shared_ptr<Grids::LureUpgradeGRSI> row;
    // The level key is a uint8_t: from 254 the row of 255 is looked up, but from 255 the next
    // level would wrap to 0, so the bound is tested first. A missing row also means the top level.
    if (level >= 255 || !Grids::LureUpgradeGSI::Instance()->TryGet(ItemLevel{lureId, static_cast<uint8_t>(level + 1)}, row)) {
      outcome = Outcome::TopLevel;
      return false;
    }
    // Every part is checked before the first is taken, because Set writes straight into the state.
    for (const auto& price : row->UpgradePrice())
      if (changes.Value(price.Type, price.Id).value_or(0) < price.Value) {
        outcome = Outcome::CantSpend;
        return false;
      }
    // An item run out stays in the delta with its count of 0.
    for (const auto& price : row->UpgradePrice())
      changes.Set(price.Type, price.Id, changes.Value(price.Type, price.Id).value_or(0) - price.Value);
    changes.Set(Enums::ItemType::Lure, lureId, level + 1);
    for (const auto& reward : row->Rewards()) {
      // The count is read again for each reward, so it builds on what the price left: 500 coins
      // less 200 plus 50 end as a single delta entry of 350.
      changes.Set(reward.Type, reward.Id, changes.Value(reward.Type, reward.Id).value_or(0) + reward.Value);
      // The response lists the amounts granted, while the delta carries the resulting totals.
      rewards.emplace_back(reward.Type, reward.Id, reward.Value);
    }
    // Delta copies what has been gathered so far, so it comes after the last Set; the quests then
    // add their own changes to that copy.
    delta = changes.Delta(call.Services.GameNow());
    AdvanceQuests(state, call.Services.GameNow(), UpgradeSteps(lureId, level + 1, row->UpgradePrice(), row->Rewards()), *delta);
    return true;
  });
  if (outcome == Outcome::TopLevel) return call.Failure(CustomErrorCode::LureLevelIsExceeded, "The lure is at its top level");
  if (outcome == Outcome::CantSpend) return call.Failure(CustomErrorCode::CantSpendItem, "The price is not covered");
  Records::LureUpgradeResponse response;
  response.Rewards = std::move(rewards);
  return call.Success(response, delta);
}

}  // namespace

void RegisterLureOperations(OperationHandlers& handlers) { handlers.Add(CustomOperationCode::LureUpgrade, LureUpgrade); }

}  // namespace LocalServer

/*
 * Builds the models of the duel's start, result and progression events from the current duel
 * state, session data and inventory. Each factory's Create reads those shared sources at the
 * moment of the call, so the start models belong before the duels count rises and the result and
 * end models after it. The helpers in the unnamed namespace turn enumerations, boosters, lures and
 * catches into the values sent. The start and result models also carry the chest progress and the
 * full player state; the two progression models take neither.
 */
#include "game/services/analytics/duel_event_models.h"

#include <algorithm>
#include <utility>

#include "game/player_state/cards/boosters_faces.h"
#include "game/player_state/chest_records.h"
#include "game/player_state/duel_analytics_data.h"
#include "game/player_state/duel_participants.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/user_inventory.h"
#include "game/services/analytics/analytics_constants.h"
#include "game/services/analytics/analytics_json.h"
#include "game/services/analytics/duel_session_analytics_data.h"
#include "libs/foundation/log.h"
#include "libs/serializer/enum_decl.h"
#include "platform/system/exceptions.h"
#include "shared_model/shared_rules.h"
#include "shared_model/storage/duel_tables_2.h"
#include "shared_model/storage/duel_tables_4.h"
#include "shared_model/storage/shop_tables_1.h"

namespace game::services::analytics {

namespace {

using Orvendal::Logger::Log;
namespace DuelGrids = ::Common::Storage::GridStorageItems;

// The braces fill PlayerStateSources by position, so this order must follow its members. The
// factories receive boosters before cards, while cards come first here.
PlayerStateSources DuelPlayerStateSources(std::shared_ptr<player_state::UserInventory> inventory,
                                          std::shared_ptr<player_state::IEquippedLureCardsData> equippedLure,
                                          std::shared_ptr<player_state::IEquippedRodCardsData> equippedRod,
                                          std::shared_ptr<player_state::DuelStateModel> duelState,
                                          std::shared_ptr<player_state::ICardsSystem> cards,
                                          std::shared_ptr<player_state::IBoostersService> boosters) {
  return {std::move(inventory), std::move(equippedLure), std::move(equippedRod),
          std::move(duelState), std::move(cards),        std::move(boosters)};
}

// A source without an entry still yields a text, so the event can be sent: a value 9 missing from
// the table would go out as "9", with a warning.
std::string DuelStartTypeText(player_state::DuelStartSource source) {
  const auto& table = AnalyticsConstants::AM_DUEL_START_TYPE();
  const auto found = table.find(source);
  if (found != table.end()) return found->second;
  // The enumeration names every value the table holds; another one prints as its number.
  const std::string name = std::to_string(static_cast<int32_t>(source));
  Log::Warn("[DuelStartAnalyticsModel] Duel start source {0} has no code.", name);
  return name;
}

std::string DuelBoosterCode(player_state::BoosterTypeEnum type) {
  const auto& table = AnalyticsConstants::AM_BOOSTER_TYPE();
  const auto found = table.find(type);
  if (found != table.end()) return found->second;
  const std::string name = Orvendal::EnumToString(type);
  Log::Warn("[DuelResultAnalyticsModel] Booster type {0} has no code.", name);
  return name;
}

// By booster code; a later booster with a code already written replaces its
// count where the code first appeared.
std::string DuelUsedBoostersJson(const IDuelSessionAnalyticsData::BoostersCount& used,
                             const player_state::IBoostersService& boosters) {
  // A vector searched in order keeps the codes as first met, which a sorted map would not. Counts
  // of 2 for code a, 1 for b, then 3 for a give {"a":3,"b":1}. A count of zero is written too.
  std::vector<std::pair<std::string, int32_t>> byCode;
  for (const auto& [storageId, count] : used) {
    auto code = DuelBoosterCode(boosters.GetBoosterType(storageId));
    auto same = std::find_if(byCode.begin(), byCode.end(), [&](const auto& entry) { return entry.first == code; });
    if (same != byCode.end())
      same->second = count;
    else
      byCode.emplace_back(std::move(code), count);
  }
  JsonObjectWriter json;
  for (const auto& [code, count] : byCode) json.Int(code, count);
  return json.Str();
}

// Writes one entry per listed lure, in list order, so the arrays of both sides line up entry by
// entry. A lure with no recorded catches gets a default DuelLureCatches instead of being left out,
// and catches on a lure outside the list are not sent.
std::string DuelFishesJson(const std::vector<int16_t>& lures, const IDuelSessionAnalyticsData& session, DuelSide side) {
  JsonArrayWriter json;
  for (const int16_t lureId : lures) {
    const auto catches = session.GetLureCatches(side, lureId).value_or(DuelLureCatches{});
    json.Raw(JsonObjectWriter().Int("LureId", lureId).Int("Count", catches.Count).Int("MaxScore", catches.Points).Str());
  }
  return json.Str();
}

// A single lure fills both places and an empty list gives zeros: {7, 9} gives {"p":7,"o":9} and
// {7} gives {"p":7,"o":7}. Entries after the second are ignored.
std::string DuelLuresJson(const std::vector<int16_t>& lures) {
  const int16_t first = lures.empty() ? 0 : lures[0];
  const int16_t second = lures.size() > 1 ? lures[1] : first;
  return JsonObjectWriter().Int("p", first).Int("o", second).Str();
}

// The order decides when several conditions hold: an unfinished duel is reported as such even if
// the player surrendered, and a surrender comes before the question of who won. Whatever
// LocalPlayerWon() denies is sent as lost, with no separate code for a draw.
int32_t DuelResultCode(const player_state::DuelStateModel& duel) {
  if (duel.LastDuelWasNotFinished) return DuelResultAnalyticsModel::ResultNotFinished;
  if (duel.PlayerSurrenders) return DuelResultAnalyticsModel::ResultSurrendered;
  if (duel.LocalPlayerWon()) return DuelResultAnalyticsModel::ResultWon;
  return DuelResultAnalyticsModel::ResultLost;
}

}  // namespace

std::string AccumulativeChestData::ToJson() const {
  return JsonObjectWriter().Int("Id", Id).Text("Name", Name).Int("Wins", Wins).Str();
}

AccumulativeChestDataFactory::AccumulativeChestDataFactory(std::shared_ptr<player_state::IChestsService> chestsService)
    : _chestsService(std::move(chestsService)) {}

// Finds the chest that the accumulated wins lead to next and how far the player is within the
// current step. The whole value selects the reward, while the record carries the remainder.
AccumulativeChestData AccumulativeChestDataFactory::Create() const {
  const int32_t value = _chestsService->GetRealAccumulativeValue();
  const int32_t step = DuelGrids::DuelAccumulativeRewardConfigGSI::Value()->Step();
  // A duel start or end must not fail on the balance: without a step (or a
  // reward row) the record names no chest and keeps the wins.
  const auto withoutChest = [&] {
    Log::Error("[AccumulativeChestDataFactory] No next duel accumulative reward: step {0}, {1} reward rows; {2} wins "
               "sent without a chest.",
               step, DuelGrids::DuelAccumulativeRewardGSI::Instance()->Count(), value);
    return AccumulativeChestData{0, "", value};
  };
  // Must come before the remainder below, since an integer % 0 is undefined in C++; a negative
  // step is turned away as well.
  if (step <= 0) return withoutChest();
  std::shared_ptr<DuelGrids::DuelAccumulativeRewardGRSI> reward;
  // A division by zero in the helper arrives as an exception and becomes the chestless record
  // here. Any other exception passes on to the caller of Create.
  try {
    reward = ::Common::Logic::Helpers::ChestsHelper::GetNextDuelAccumulativeReward(value);
  } catch (const platform::DivideByZeroException&) {
    return withoutChest();
  }
  AccumulativeChestData chest;
  chest.Id = reward->ChestId();
  // Chests are looked up by item type and id together, so the bare ChestId needs the Chests type
  // added.
  const ::Common::Base::Types::Structs::ItemTypeItemId key(::Common::Base::Types::Enums::ItemType::Chests, chest.Id);
  chest.Name = DuelGrids::Chest::ChestGSI::Instance()->Get(key)->Name();
  // Progress within the step: 23 wins with a step of 10 give 3, and exactly 20 give 0.
  chest.Wins = value % step;
  return chest;
}

// The chest is nested as JSON inside a text parameter. Passing *this lets WithUserInventoryParams
// reach the player state that Create attached.
SdkParameters DuelStartAnalyticsModel::GetParameters() const {
  return WithUserInventoryParams({IntParam("is_bot", IsBot), IntParam("opponent_rating", OpponentRating),
                                  IntParam("duel_id", DuelId), IntParam("duel_num", DuelNum),
                                  TextParam("accumulative_chest", AccumulativeChest.ToJson()),
                                  TextParam("start_type", StartType), TextParam("duel_type", DuelType)},
                                 *this);
}

DuelStartAnalyticsModel::Factory::Factory(std::shared_ptr<player_state::DuelStateModel> duelState,
                                          std::shared_ptr<player_state::UserInventory> inventory,
                                          std::shared_ptr<player_state::IEquippedLureCardsData> equippedLure,
                                          std::shared_ptr<player_state::IEquippedRodCardsData> equippedRod,
                                          std::shared_ptr<player_state::IBoostersService> boosters,
                                          std::shared_ptr<player_state::ICardsSystem> cards,
                                          std::shared_ptr<player_state::IDuelAnalyticsData> duelAnalyticsData,
                                          std::shared_ptr<IDuelSessionAnalyticsData> duelSession,
                                          std::shared_ptr<AccumulativeChestDataFactory> accumulativeChestFactory)
    : _sources(DuelPlayerStateSources(std::move(inventory), std::move(equippedLure), std::move(equippedRod),
                                      std::move(duelState), std::move(cards), std::move(boosters))),
      _duelAnalyticsData(std::move(duelAnalyticsData)),
      _duelSession(std::move(duelSession)),
      _accumulativeChestFactory(std::move(accumulativeChestFactory)) {}

std::shared_ptr<DuelStartAnalyticsModel> DuelStartAnalyticsModel::Factory::Create() const {
  const auto& duel = *_sources.DuelState;
  auto model = std::make_shared<DuelStartAnalyticsModel>();
  model->OpponentRating = _duelSession->GetOpponentRank();
  model->DuelId = duel.DuelId;
  // The duel that is starting is not in the count yet, so 14 counted duels give 15. The result
  // event sends the count without adding one, and the two numbers match once the count has risen
  // by one in between.
  model->DuelNum = _sources.Inventory->GetDuelsCount() + 1;
  model->AccumulativeChest = _accumulativeChestFactory->Create();
  model->StartType = DuelStartTypeText(_duelAnalyticsData->DuelStartSource());
  model->DuelType = DuelTypeExtensions::GetName(duel.DuelType);
  PlayerStatePropertySets::AddFullPlayerState(*model, _sources);
  return model;
}

SdkParameters DuelResultAnalyticsModel::GetParameters() const {
  return WithUserInventoryParams(
      {IntParam("is_bot", IsBot), IntParam("opponent_rating", OpponentRating), IntParam("duel_id", DuelId),
       IntParam("duel_num", DuelNum), TextParam("lures", Lures), TextParam("player_fishes", PlayerFishes),
       TextParam("opponent_fishes", OpponentFishes), TextParam("used_boosters", UsedBoosters),
       IntParam("result", Result), TextParam("final_score", FinalScore),
       TextParam("accumulative_chest", AccumulativeChest.ToJson()), TextParam("duel_type", DuelType)},
      *this);
}

DuelResultAnalyticsModel::Factory::Factory(std::shared_ptr<IDuelSessionAnalyticsData> duelSession,
                                           std::shared_ptr<player_state::DuelStateModel> duelState,
                                           std::shared_ptr<player_state::UserInventory> inventory,
                                           std::shared_ptr<player_state::IEquippedLureCardsData> equippedLure,
                                           std::shared_ptr<player_state::IEquippedRodCardsData> equippedRod,
                                           std::shared_ptr<player_state::IBoostersService> boosters,
                                           std::shared_ptr<player_state::ICardsSystem> cards,
                                           std::shared_ptr<AccumulativeChestDataFactory> accumulativeChestFactory)
    : _duelSession(std::move(duelSession)),
      _sources(DuelPlayerStateSources(std::move(inventory), std::move(equippedLure), std::move(equippedRod),
                                      std::move(duelState), std::move(cards), std::move(boosters))),
      _accumulativeChestFactory(std::move(accumulativeChestFactory)) {}

// Must run while the duel state and the session data still describe the duel being reported,
// because nothing was saved from them earlier.
std::shared_ptr<DuelResultAnalyticsModel> DuelResultAnalyticsModel::Factory::Create() const {
  const auto& duel = *_sources.DuelState;
  // A participant's model may be absent, in which case that side's score is sent as 0.
  const int32_t playerPoints = duel.PlayerModel ? duel.PlayerModel->TotalPointsProperty().Value() : 0;
  const int32_t opponentPoints = duel.OpponentModel ? duel.OpponentModel->TotalPointsProperty().Value() : 0;
  const std::string usedBoosters = DuelUsedBoostersJson(_duelSession->GetUsedBoostersInLastDuel(), *_sources.Boosters);
  // Absent lures become an empty list, which gives zeros in Lures and no entries in the two fish
  // arrays.
  const std::vector<int16_t> lures = duel.AvailableLures.value_or(std::vector<int16_t>{});
  auto chest = _accumulativeChestFactory->Create();

  auto model = std::make_shared<DuelResultAnalyticsModel>();
  model->DuelType = DuelTypeExtensions::GetName(duel.DuelType);
  model->DuelNum = _sources.Inventory->GetDuelsCount();
  model->Result = DuelResultCode(duel);
  model->OpponentRating = _duelSession->GetOpponentRank();
  model->DuelId = duel.DuelId;
  model->Lures = DuelLuresJson(lures);
  model->PlayerFishes = DuelFishesJson(lures, *_duelSession, DuelSide::Player);
  model->OpponentFishes = DuelFishesJson(lures, *_duelSession, DuelSide::Opponent);
  model->UsedBoosters = usedBoosters;
  // Here p is the player's total and o the opponent's: 120 against 95 gives {"p":120,"o":95}.
  model->FinalScore = JsonObjectWriter().Int("p", playerPoints).Int("o", opponentPoints).Str();
  model->AccumulativeChest = std::move(chest);
  PlayerStatePropertySets::AddFullPlayerState(*model, _sources);
  return model;
}

StartProgressionAnalyticsModel::Factory::Factory(std::shared_ptr<player_state::UserInventory> inventory,
                                                 std::shared_ptr<IDuelSessionAnalyticsData> duelSession)
    : _inventory(std::move(inventory)), _duelSession(std::move(duelSession)) {}

// DuelId is the duels count plus one as text, the number the start event sends as duel_num, and
// not the DuelId of the duel state. The end model uses the plain count, so the pair shares an id
// once the count has gone up: a count of 14 gives "15" here, and 15 gives "15" there.
std::shared_ptr<StartProgressionAnalyticsModel> StartProgressionAnalyticsModel::Factory::Create() const {
  auto model = std::make_shared<StartProgressionAnalyticsModel>();
  model->DuelId = std::to_string(_inventory->GetDuelsCount() + 1);
  model->Difficulty = static_cast<int32_t>(_duelSession->GetOpponentDifficulty());
  return model;
}

EndProgressionAnalyticsModel::Factory::Factory(std::shared_ptr<IDuelSessionAnalyticsData> duelSession,
                                               std::shared_ptr<player_state::DuelStateModel> duelState,
                                               std::shared_ptr<player_state::UserInventory> inventory)
    : _duelSession(std::move(duelSession)), _duelState(std::move(duelState)), _inventory(std::move(inventory)) {}

// Rewards and duration come from the duel state, so FinishData must be filled before this call;
// the spent boosters come from the session's record of the last duel.
std::shared_ptr<EndProgressionAnalyticsModel> EndProgressionAnalyticsModel::Factory::Create() const {
  auto model = std::make_shared<EndProgressionAnalyticsModel>();
  for (const auto& [storageId, count] : _duelSession->GetUsedBoostersInLastDuel()) {
    // Boosters that were not spent are left out of the list, unlike in the result event, which
    // writes them with their count.
    if (count <= 0) continue;
    ItemValue spent;
    spent.Type = ::Common::Base::Types::Enums::ItemType::Boosters;
    spent.Id = static_cast<int16_t>(storageId);
    spent.Value = count;
    model->Spent.push_back(spent);
  }
  model->Earned = _duelState->FinishData.Rewards;
  model->DuelId = std::to_string(_inventory->GetDuelsCount());
  model->Difficulty = static_cast<int32_t>(_duelSession->GetOpponentDifficulty());
  model->Duration = _duelState->Duration();
  return model;
}

}  // namespace game::services::analytics

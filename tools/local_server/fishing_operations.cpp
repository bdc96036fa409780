/*
 * Handles the fishing requests from throw to pull. RodThrow chooses a fish and keeps it as the
 * pending throw; RodPull takes it from there and either grants the catch or keeps the fish as
 * lost, and UserRodThrowRetry can make a lost fish pending again. A sonar reading picks the next
 * throw's fish in advance. HardcodeRodPull needs no throw and picks its fish by the number of
 * successes so far. The handlers change the player inside Players.Update, gather a Delta for the
 * reply there, and choose between failure and success once the update is over.
 */
#include <algorithm>
#include <cmath>

#include "libs/foundation/custom_random.h"
#include "shared_model/fish_item_helper.h"
#include "shared_model/protocol/request_and_response/equipment_records.h"
#include "shared_model/protocol/request_and_response/fishing_records.h"
#include "shared_model/shared_rules.h"
#include "shared_model/storage/fish_tables_1.h"
#include "shared_model/storage/fish_tables_4.h"
#include "shared_model/storage/item_tables_2.h"
#include "shared_model/storage/table_lookups.h"
#include "tools/local_server/booster_state.h"
#include "tools/local_server/championship_rules.h"
#include "tools/local_server/collection_rules.h"
#include "tools/local_server/duel_rules.h"
#include "tools/local_server/fish_draws.h"
#include "tools/local_server/location_rewards.h"
#include "tools/local_server/operation_groups.h"
#include "tools/local_server/quest_event_rules.h"

namespace LocalServer {

namespace {

using Common::Logic::Helpers::FishItemHelper;
using Common::Logic::Helpers::HardcodedFishHelper;
using Common::Protocol::CustomErrorCode;
using Common::Protocol::CustomOperationCode;
using Orvendal::Common::CustomRandom;
namespace Records = Common::Protocol::RequestAndResponse;
namespace Enums = Common::Base::Types::Enums;
namespace Grids = Common::Storage::GridStorageItems;
using Enums::ItemType;
using Enums::PersonalItemType;
using Delta = Common::Protocol::Data::ChangePropertiesDTO;

constexpr int16_t kSoft = static_cast<int16_t>(Enums::CurrencyItemType::Soft);
constexpr int16_t kHard = static_cast<int16_t>(Enums::CurrencyItemType::Hard);
// Counts catches alone, and HardcodeRodPull chooses its scripted row by it, so a change to how it
// is counted also shifts the script.
constexpr int16_t kSuccesses = static_cast<int16_t>(Enums::CounterItemType::FishingSuccess);
constexpr int16_t kRounds = static_cast<int16_t>(Enums::CounterItemType::Fishing);

// Every pull ends a round, caught or lost: the client counts down its
// prompts by this total.
void CountRound(ItemChanges& items) {
  items.Set(ItemType::Counter, kRounds, items.Value(ItemType::Counter, kRounds).value_or(0) + 1);
}

int32_t Personal(const ItemChanges& items, PersonalItemType type) {
  return items.Value(ItemType::Personal, static_cast<int16_t>(type)).value_or(0);
}

// Both ends pass; NaN and the infinities do not.
bool IsUnitProbability(float probability) { return std::isfinite(probability) && probability >= 0 && probability <= 1; }

// Keeps the catch as the fish's record when it beats the one held; the
// record's stars never go down. Gives the stars the catch adds.
uint8_t RecordCatch(PlayerState& state, Data::UserFishDTO catchRecord, Delta& delta) {
  if (!state.CaughtFish) state.CaughtFish.emplace();
  auto& records = *state.CaughtFish;
  const auto held = std::find_if(records.begin(), records.end(),
                                 [&](const Data::UserFishDTO& r) { return r.FishStorageId == catchRecord.FishStorageId; });
  if (held == records.end()) {
    records.push_back(catchRecord);
    delta.UserFishAdded.emplace().push_back(catchRecord);
    return catchRecord.Stars;
  }
  const uint8_t added = catchRecord.Stars > held->Stars ? catchRecord.Stars - held->Stars : 0;
  // Equal points do not beat the record. Without more points or more stars nothing changes, and
  // neither list of the delta is filled.
  if (catchRecord.Points <= held->Points && added == 0) return 0;
  // More stars without more points changes the stars alone: a record of 2 stars and 500 points and
  // a catch of 3 stars and 400 points give 3 stars and 500 points, with 1 star added.
  if (catchRecord.Points <= held->Points) catchRecord = {held->FishStorageId, catchRecord.Stars, held->Weight, held->HP, held->Points, held->Length};
  // The other way round, a catch of 1 star and 600 points against 2 stars and 500 points gives 2
  // stars and 600 points, with none added.
  catchRecord.Stars = std::max(catchRecord.Stars, held->Stars);
  *held = catchRecord;
  delta.UserFishChanged.emplace().push_back(catchRecord);
  return added;
}

// Gold, the stars the catch adds, its record and one more successful fishing.
// What a catch in a round does towards the quests: the fish, its stars and
// points, the combo it was pulled with and the gold it brought.
std::vector<QuestStep> CatchSteps(int16_t fishId, uint8_t stars, double points, double combo, int32_t gold) {
  using Condition = Enums::QuestConditionType;
  using Rule = QuestStep::YRule;
  // Rounds down and stays within int32_t, since casting a larger double is undefined: 1234.9 gives
  // 1234 and 5e9 gives 2000000000.
  const auto whole = [](double value) { return static_cast<int32_t>(std::clamp(std::floor(value), 0.0, 2e9)); };
  std::vector<QuestStep> steps{{Condition::CatchXFishWithYId, 1, Rule::Equals, fishId},
                               {Condition::CatchXFishWithYOrMoreStars, 1, Rule::AtMost, stars},
                               {Condition::CatchXFishWithYOrMorePoints, 1, Rule::AtMost, whole(points)},
                               {Condition::CatchXFishInPVE, 1, Rule::Any, 0},
                               {Condition::GetXComboCountOrMore, 1, Rule::AtMost, whole(combo)}};
  // The first number of a step is its amount: 1 for the catch itself, the gold earned here. A
  // catch without gold adds no step.
  if (gold > 0)
    steps.push_back({Condition::EarnXUnitsOfYCurrency, gold, Rule::Equals, static_cast<int32_t>(Enums::CurrencyItemType::Soft)});
  return steps;
}

// The first catch of a fish and each star step reached for the first time
// mark their rewards as waiting; each area whose stars the total reaches
// holds its reward.
Delta GrantCatch(PlayerState& state, const Data::UserFishDTO& catchRecord, int32_t gold, int32_t now, uint8_t& newStars) {
  ItemChanges items(state);
  // Collects what the record and reward helpers report, apart from the item changes. Its three
  // lists are moved into the final delta by hand, so a helper that fills another field needs a
  // line there too.
  Delta recordDelta;
  // Goes first, as the star total, the star steps and the area rewards below all rest on the stars
  // it adds.
  newStars = RecordCatch(state, catchRecord, recordDelta);
  items.Set(ItemType::Currency, kSoft, items.Value(ItemType::Currency, kSoft).value_or(0) + gold);
  const auto stars = static_cast<int16_t>(PersonalItemType::Stars);
  // Read before the total is raised, because both reward calls need the span: a total of 9 and 3
  // new stars give 9 to 12.
  const int32_t starsBefore = items.Value(ItemType::Personal, stars).value_or(0);
  if (newStars > 0) {
    items.Set(ItemType::Personal, stars, starsBefore + newStars);
    MarkStarSteps(state, items, starsBefore, starsBefore + newStars, recordDelta);
    AddReachedLocationRewards(items, starsBefore, starsBefore + newStars);
  }
  // A filled UserFishAdded means that the fish had no record before. It has to be tested before
  // the list is moved out below.
  if (recordDelta.UserFishAdded) MarkFirstCatch(state, catchRecord.FishStorageId, recordDelta);
  items.Set(ItemType::Counter, kSuccesses, items.Value(ItemType::Counter, kSuccesses).value_or(0) + 1);
  // Counted here for both kinds of pull, so a caller must not count the round again for a catch.
  CountRound(items);
  Delta delta = items.Delta(now);
  delta.UserFishAdded = std::move(recordDelta.UserFishAdded);
  delta.UserFishChanged = std::move(recordDelta.UserFishChanged);
  delta.AchievementsAdded = std::move(recordDelta.AchievementsAdded);
  return delta;
}

// One more catch with the rod, the best one kept; none for a rod not owned.
std::optional<Data::RodStatisticDTO> CountCatchWithRod(PlayerState& state, int16_t rodId, int16_t fishId, uint8_t stars,
                                                       double points, int32_t weight) {
  if (!state.Rods) return std::nullopt;
  for (auto& rod : *state.Rods) {
    if (rod.Id != rodId) continue;
    // A new statistic starts from zeros, so the first catch with points above 0 becomes the best.
    // Later ones need more points; on a tie the earlier catch stays.
    if (!rod.RodStatistic) rod.RodStatistic = std::make_shared<Data::RodStatisticDTO>(Data::RodStatisticDTO{rodId, 0, 0, 0, 0, 0});
    auto& statistic = *rod.RodStatistic;
    statistic.RodId = rodId;
    ++statistic.TotalFishCaught;
    if (points > statistic.BestFishPoint) {
      statistic.BestCaughtFishId = fishId;
      statistic.BestFishStars = stars;
      statistic.BestFishPoint = points;
      statistic.BestFishWeight = weight;
    }
    return statistic;
  }
  return std::nullopt;
}

HttpReply RodThrow(const OperationCall& call) {
  const auto* request = call.Request<Records::RodThrowRequest>();
  if (!request || !IsUnitProbability(request->LureProbability)) return call.Failure("The lure probability is not within 0 to 1");
  std::shared_ptr<Data::FishStatsDTO> fish;
  std::optional<Delta> delta;
  call.Services.Players.Update(call.UserId, [&](PlayerState& state) {
    // A fish already found by the sonar is the one that bites, unless the request resets the
    // sonar; otherwise a new one is drawn.
    fish = !request->ResetSonar && state.SonarFish ? state.SonarFish : DrawFish(ItemChanges(state));
    if (!fish) return false;
    // Used or reset, the sonar's fish is forgotten, so that the next reading or throw draws again.
    state.SonarFish.reset();
    // Replaces a throw not yet pulled. The stored fish keeps its lure percent, from which RodPull
    // works out the stars.
    state.PendingThrow = fish;
    ItemChanges items(state);
    // Boosters are used by the throw and not by the catch, and their use counts towards quests.
    const std::vector<QuestStep> steps = BoosterSteps(UseActiveBoosters(state, items));
    Delta changes = items.Delta(call.Services.GameNow());
    AdvanceQuests(state, call.Services.GameNow(), steps, changes);
    if (items.Any() || changes.QuestEventProgressesChanged) delta = std::move(changes);
    return true;
  });
  if (!fish) return call.Failure("No fish lives in the player's area");
  Records::RodThrowResponse response;
  response.ItemType = ItemType::Fish;
  response.ItemId = fish->FishId;
  response.FishStatsDTO = Shown(*fish);
  return call.Success(response, delta);
}

HttpReply UserSonarInfoGet(const OperationCall& call) {
  const auto* request = call.Request<Records::UserSonarInfoGetRequest>();
  if (!request || !IsUnitProbability(request->LureProbability)) return call.Failure("The lure probability is not within 0 to 1");
  if (request->IsDuel()) return DuelSonarInfoGet(call, *request);
  bool active = false;
  std::shared_ptr<Data::FishStatsDTO> fish;
  call.Services.Players.Update(call.UserId, [&](PlayerState& state) {
    active = SonarActive(state, call.Services.GameNow());
    if (!active) return false;
    // Asking again gives the same fish until the request wants the next one, so the reading agrees
    // with what a throw without ResetSonar brings.
    if (state.SonarFish && !request->IsNextFish) {
      fish = state.SonarFish;
      return false;
    }
    fish = DrawFish(ItemChanges(state));
    if (!fish) return false;
    state.SonarFish = fish;
    return true;
  });
  // Tested before the fish, because an inactive sonar leaves the fish null as well.
  if (!active) return call.Failure(CustomErrorCode::SonarIsNotActivated, "The sonar booster is not active");
  if (!fish) return call.Failure("No fish lives in the player's area");
  Records::UserSonarInfoGetResponse response;
  response.FishId = fish->FishId;
  response.Points = fish->Points;
  return call.Success(response);
}

HttpReply RodPull(const OperationCall& call) {
  const auto* request = call.Request<Records::RodPullRequest>();
  // A NaN or infinite combo could carry over into the stored points and the gold.
  if (!request || !std::isfinite(request->Combo) || request->Combo < 0 || request->PowerMoveCount < 0)
    return call.Failure("The combo or the power moves are out of range");
  bool found = false;
  Records::RodPullResponse response;
  std::optional<Delta> delta;
  call.Services.Players.Update(call.UserId, [&](PlayerState& state) {
    if (!state.PendingThrow) return false;
    found = true;
    // Moving empties PendingThrow, so a throw can be pulled once, whether the fish is caught or
    // lost; a second pull gets ThrowNotFound.
    const std::shared_ptr<Data::FishStatsDTO> fish = std::move(state.PendingThrow);
    if (!request->IsCompleted) {
      state.LostFish = fish;
      response.FishRewardsDTO = std::make_shared<Data::FishRewardsDTO>();
      ItemChanges items(state);
      // GrantCatch is not reached on this path, so the lost round is counted here.
      CountRound(items);
      delta = items.Delta(call.Services.GameNow());
      return true;
    }
    // A catch ends the chance to retry an earlier loss.
    state.LostFish.reset();
    const ItemChanges items(state);
    const auto rod = static_cast<int16_t>(Personal(items, PersonalItemType::SelectedRod));
    // The combo acts on the points and, through them, on the gold. Stars come from the lure
    // percent alone, so no combo changes them.
    const double points = fish->Points * FishItemHelper::CalculateComboPointsCoefficient(request->Combo, rod);
    const auto row = Grids::FishGSI::Instance()->Get({ItemType::Fish, fish->FishId});
    auto rewards = std::make_shared<Data::FishRewardsDTO>();
    rewards->Points = points;
    rewards->Gold = FishItemHelper::CalculateGold(row->Rarity(), points);
    rewards->Stars = FishItemHelper::CalculateStars(fish->LurePercent.value_or(0));
    // Creates the delta that the rod statistic, the championship and the quests then add to, so it
    // has to come before them.
    delta = GrantCatch(state, {fish->FishId, rewards->Stars, fish->Weight, fish->HP, points, fish->Lenght}, rewards->Gold,
                       call.Services.GameNow(), rewards->NewStars);
    if (auto statistic = CountCatchWithRod(state, rod, fish->FishId, rewards->Stars, points, fish->Weight))
      delta->RodStatisticsChanged.emplace().push_back(*statistic);
    AddCatchToChampionship(state, fish->FishId, points, call.Services.GameNow(), *delta);
    AdvanceQuests(state, call.Services.GameNow(), CatchSteps(fish->FishId, rewards->Stars, points, request->Combo, rewards->Gold), *delta);
    response.FishRewardsDTO = rewards;
    return true;
  });
  if (!found) return call.Failure(CustomErrorCode::ThrowNotFound, "No throw to pull");
  return call.Success(response, delta);
}

HttpReply UserRodThrowRetry(const OperationCall& call) {
  enum class Outcome { NoLostFish, Short, Done } outcome = Outcome::NoLostFish;
  std::optional<Delta> delta;
  call.Services.Players.Update(call.UserId, [&](PlayerState& state) {
    if (!state.LostFish) return false;
    ItemChanges items(state);
    // The boosters lesson lets its player retry for free.
    if (!FreeRetryInBoostersLesson(state)) {
      const auto price = static_cast<int32_t>(Grids::FishingConfigsExt::Value(Enums::FishingConfigs::ThrowRetryPrice));
      const int32_t held = items.Value(ItemType::Currency, kHard).value_or(0);
      // A balance equal to the price is enough, so 5 held at a price of 5 leaves 0. A negative
      // price refuses the retry, as the subtraction would otherwise add currency.
      if (price < 0 || held < price) {
        outcome = Outcome::Short;
        return false;
      }
      items.Set(ItemType::Currency, kHard, held - price);
    }
    // A duel's lost throw goes back on the duel's line.
    if (state.Duel && state.Duel->LostThrow) {
      // The duel is copied before it changes, so whoever still shares the old object sees it
      // unaltered.
      state.Duel = std::make_shared<PlayerDuel>(*state.Duel);
      state.Duel->PendingThrow = std::move(state.Duel->LostThrow);
      state.Duel->PendingFish = std::move(state.LostFish);
    } else {
      // Moving empties LostFish, so one loss allows one retry.
      state.PendingThrow = std::move(state.LostFish);
    }
    if (items.Any()) delta = items.Delta(call.Services.GameNow());
    outcome = Outcome::Done;
    return true;
  });
  if (outcome == Outcome::NoLostFish) return call.Failure("No lost fish to retry");
  if (outcome == Outcome::Short) return call.Failure(CustomErrorCode::NotEnoughCurrency, "Not enough hard currency for a retry");
  return call.Success(Records::UserRodThrowRetryResponse{}, delta);
}

// Gives null when scripted fishing is switched off or no row carries this number. The table owns
// the row, so the caller must not delete it.
const Grids::HardcodeFishingSchedulerGRSI* ScheduledRow(int32_t successes) {
  if (Grids::FishingConfigsExt::Value(Enums::FishingConfigs::UseHardcodeFishing) <= 0) return nullptr;
  for (const auto& [key, row] : Grids::HardcodeFishingSchedulerGSI::Instance()->Values())
    if (row->SuccessFishingNumber() == successes) return row.get();
  return nullptr;
}

HttpReply HardcodeRodPull(const OperationCall& call) {
  const auto* request = call.Request<Records::HardcodeRodPullRequest>();
  if (!request || !IsUnitProbability(request->LureProbability) || !std::isfinite(request->Combo) || request->Combo < 0 ||
      request->PowerMoveCount < 0)
    return call.Failure("The lure probability, the combo or the power moves are out of range");
  bool scheduled = false;
  std::optional<Delta> delta;
  call.Services.Players.Update(call.UserId, [&](PlayerState& state) {
    const ItemChanges items(state);
    // With 3 successes the row numbered 3 is used. A loss leaves the count alone and the same row
    // comes again; a catch raises it in GrantCatch and so moves the script on.
    const Grids::HardcodeFishingSchedulerGRSI* row = ScheduledRow(items.Value(ItemType::Counter, kSuccesses).value_or(0));
    scheduled = row != nullptr;
    if (!row) return false;
    if (!request->IsCompleted) {
      ItemChanges lost(state);
      CountRound(lost);
      delta = lost.Delta(call.Services.GameNow());
      return true;
    }
    // At or below the row's aim-fail probability the alternative row is caught, as the client shows it.
    if (row->AimFailProbability() >= request->LureProbability)
      row = Grids::HardcodeFishingSchedulerGSI::Instance()->Get(row->HardcodeSchedulerId()).get();
    // From here row may be the alternative one. For an aim-fail probability of 0.3, a request with
    // 0.3 or 0.2 has switched rows and one with 0.5 has not.
    const auto lure = static_cast<int16_t>(Personal(items, PersonalItemType::SelectedLure));
    // This id, and not row->FishId() itself, goes into the record, the championship and the
    // quests, so the three agree on the fish.
    const int16_t starsId = HardcodedFishHelper::DetermineCorrectStarsId(row->FishId(), row->BestFishId(), lure);
    uint8_t newStars = 0;
    delta = GrantCatch(state, {starsId, row->Stars(), row->Weight(), row->HP(), static_cast<double>(row->Points()), row->Length()},
                       row->Gold(), call.Services.GameNow(), newStars);
    AddCatchToChampionship(state, starsId, static_cast<double>(row->Points()), call.Services.GameNow(), *delta);
    // The combo reaches the quests alone; points and gold are the row's as they stand.
    AdvanceQuests(state, call.Services.GameNow(),
                  CatchSteps(starsId, row->Stars(), static_cast<double>(row->Points()), request->Combo, row->Gold()), *delta);
    return true;
  });
  if (!scheduled) return call.Failure(CustomErrorCode::MaxNumberHardcodeFishingIsPassed, "No scripted fish for this count");
  return call.Success(Records::HardcodeRodPullResponse{}, delta);
}

HttpReply LureSelect(const OperationCall& call) {
  const auto* request = call.Request<Records::LureSelectRequest>();
  if (!request) return call.Failure("No lure");
  bool owned = false;
  std::optional<Delta> delta;
  call.Services.Players.Update(call.UserId, [&](PlayerState& state) {
    ItemChanges items(state);
    // The item's value is the lure's level in DrawFish; here anything above 0 counts as owned.
    owned = items.Value(ItemType::Lure, request->LureStorageId).value_or(0) > 0;
    if (!owned) return false;
    // The lure is also the current area's last one, as a rod selection is.
    const auto area =
        static_cast<int16_t>(items.Value(ItemType::Personal, static_cast<int16_t>(PersonalItemType::CurrentLocation)).value_or(0));
    const bool selected = items.Set(ItemType::Personal, static_cast<int16_t>(PersonalItemType::SelectedLure), request->LureStorageId);
    // Both results are stored before they are tested, because an || on the calls themselves would
    // skip the second Set when the first one gives true.
    const bool areaLure = items.Set(ItemType::LocationLure, area, request->LureStorageId);
    if (!selected && !areaLure) return false;
    delta = items.Delta(call.Services.GameNow());
    return true;
  });
  if (!owned) return call.Failure("The player does not own the lure");
  return call.Success(Records::LureSelectResponse{}, delta);
}

}  // namespace

// A fish asked for by id is taken from any area, whatever its probability; without an id, fish of
// other areas and those with a probability of 0 or less are left out. The lure's level counts as
// at least 1, which also covers a lure the player does not own.
std::shared_ptr<Data::FishStatsDTO> DrawFish(const ItemChanges& items, std::optional<int16_t> lureId, std::optional<int16_t> fishId) {
  const auto location = static_cast<int16_t>(Personal(items, PersonalItemType::CurrentLocation));
  std::vector<std::shared_ptr<Grids::FishGRSI>> fishes;
  std::vector<int16_t> ids;
  double total = 0;
  for (const auto& [key, fish] : Grids::FishGSI::Instance()->Values())
    if (fishId ? key.ItemId == *fishId : fish->LocationId() == location && fish->Probability() > 0) {
      fishes.push_back(fish);
      ids.push_back(key.ItemId);
      total += fishId ? 1.0 : fish->Probability();
    }
  if (fishes.empty()) return nullptr;

  const auto lure = lureId.value_or(static_cast<int16_t>(Personal(items, PersonalItemType::SelectedLure)));
  const auto level = static_cast<int16_t>(std::max(1, items.Value(ItemType::Lure, lure).value_or(1)));
  const auto range = Grids::LurePercentGSI::Instance()->Get(level);
  const double lurePercent = CustomRandom::RandomRange(static_cast<double>(range->PercentMin()), static_cast<double>(range->PercentMax()));

  const double draw = CustomRandom::RandomRange(0.0, total);
  size_t chosen = 0;
  // Walks up the running sum of the weights. With weights 5, 3 and 2 a draw of 5.0 passes the
  // first fish and stops at the second, where the sum is 8. The sum grows after ++chosen, so it
  // takes in the weight of the fish just reached. The bound keeps a draw equal to the total on the
  // last fish.
  for (double below = fishes[0]->Probability(); chosen + 1 < fishes.size() && draw >= below; below += fishes[chosen]->Probability())
    ++chosen;
  const Grids::FishGRSI& fish = *fishes[chosen];

  // The inverse of the lure percent of a catch's points, in the same precision.
  float scale = Grids::FishingConfigsExt::Value(Enums::FishingConfigs::BasePoints) *
                Grids::Location::LocationGSI::Instance()->Get(location)->LocationCoef();
  // The product stays in float until Points widens it, and the area is the player's even for a
  // fish asked for by id. With 100 base points and coefficients 2 and 1.5 the scale is 300, and a
  // lure percent of 0.5 gives 150 points.
  scale = scale * Grids::Coefs::RarityCoefsGSI::Instance()->Get(fish.Rarity())->PointsCoef();

  auto stats = std::make_shared<Data::FishStatsDTO>();
  stats->FishId = ids[chosen];
  stats->Weight = FishItemHelper::CalculateWeight(fish, lurePercent);
  stats->Lenght = FishItemHelper::CalculateLenght(fish, lurePercent);
  stats->HP = FishItemHelper::CalculateHP(fish, lurePercent);
  stats->Points = lurePercent * static_cast<double>(scale);
  stats->IsAggressive = FishItemHelper::IsFishAggressive(fish);
  stats->LurePercent = lurePercent;
  return stats;
}

std::shared_ptr<Data::FishStatsDTO> Shown(const Data::FishStatsDTO& stats) {
  // A copy, since the original may be the stored pending throw, whose lure percent RodPull still
  // needs.
  auto shown = std::make_shared<Data::FishStatsDTO>(stats);
  shown->LurePercent.reset();
  return shown;
}

// The handlers are local to this source, so a new one can be reached only once it is added here.
void RegisterFishingOperations(OperationHandlers& handlers) {
  handlers.Add(CustomOperationCode::RodThrow, RodThrow);
  handlers.Add(CustomOperationCode::UserSonarInfoGet, UserSonarInfoGet);
  handlers.Add(CustomOperationCode::RodPull, RodPull);
  handlers.Add(CustomOperationCode::UserRodThrowRetry, UserRodThrowRetry);
  handlers.Add(CustomOperationCode::HardcodeRodPull, HardcodeRodPull);
  handlers.Add(CustomOperationCode::LureSelect, LureSelect);
}

}  // namespace LocalServer

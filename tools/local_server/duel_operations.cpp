/*
 * Answers the client's duel requests by moving the player's one held duel through the states Init,
 * LureSelected, Started and Finished. Handlers run a step on the player's state through Change,
 * Look or Players.Update, and that step fills the response and delta which Reply sends afterwards.
 * During a started duel, a rod throw leaves a pending throw and fish in the duel, and the
 * following pull turns them into a catch or a loss. Scoring, rewards and rank changes are left to
 * the duel rules. Steps that draw first open a Use on the shared Duels stream.
 */
#include <algorithm>
#include <cmath>

#include "libs/foundation/custom_random.h"
#include "shared_model/fish_item_helper.h"
#include "shared_model/protocol/request_and_response/duel_records.h"
#include "shared_model/protocol/request_and_response/fishing_records.h"
#include "shared_model/storage/duel_tables_3.h"
#include "shared_model/storage/fish_tables_1.h"
#include "shared_model/storage/tutorial_tables_1.h"
#include "tools/local_server/booster_state.h"
#include "tools/local_server/duel_rules.h"
#include "tools/local_server/fish_draws.h"
#include "tools/local_server/operation_groups.h"
#include "tools/local_server/quest_event_rules.h"

namespace LocalServer {

namespace {

using Common::Logic::Helpers::FishItemHelper;
using Common::Protocol::CustomErrorCode;
using Common::Protocol::CustomOperationCode;
using Orvendal::Common::CustomRandom;
namespace Records = Common::Protocol::RequestAndResponse;
namespace Enums = Common::Base::Types::Enums;
namespace Grids = Common::Storage::GridStorageItems;
using Enums::DuelStateEnum;
using Enums::DuelType;
using Enums::ItemType;
using Delta = Common::Protocol::Data::ChangePropertiesDTO;

// Carries the state as its enum number, so the message tells which step the duel is really at.
Refusal IncorrectState(const PlayerDuel& duel) {
  return {CustomErrorCode::DuelIncorrectState, "Duel " + std::to_string(duel.DuelId) + " is in state " +
                                                   std::to_string(static_cast<int>(duel.State))};
}

// The player's duel of that id, a copy of its own so that a refusal leaves
// the held state as it was.
Outcome FindDuel(PlayerState& state, int64_t duelId, PlayerDuel*& duel) {
  // A player holds one duel at a time, so an id from an earlier duel is refused as not found. The
  // pointer handed back stays good only while state.Duel is not replaced.
  if (!state.Duel || state.Duel->DuelId != duelId) return Refusal{CustomErrorCode::DuelNotFound, "No duel " + std::to_string(duelId)};
  state.Duel = std::make_shared<PlayerDuel>(*state.Duel);
  duel = state.Duel.get();
  return std::nullopt;
}

// The started duel before its finish time; else the refusal, `afterFinish`
// for a duel that has ended.
Outcome FindStarted(PlayerState& state, int64_t duelId, int32_t now, CustomErrorCode afterFinish, PlayerDuel*& duel) {
  // The order of the checks picks the error: a finished duel gets `afterFinish`, one not yet
  // started gets the state error. The finish second already counts as ended. With a finish at
  // 1060, a throw at 1059 passes and one at 1060 is refused, while DuelFinish accepts from 1060
  // on.
  if (Outcome refused = FindDuel(state, duelId, duel)) return refused;
  if (duel->State == DuelStateEnum::Finished) return Refusal{afterFinish, "The duel is finished"};
  if (duel->State != DuelStateEnum::Started) return IncorrectState(*duel);
  if (now >= duel->FinishTime()) return Refusal{afterFinish, "The duel ended at " + std::to_string(duel->FinishTime())};
  return std::nullopt;
}

// Runs `step` on the player's state; nothing is written.
template <class Step>
Outcome Look(const OperationCall& call, Step step) {
  // The step's outcome leaves through this captured variable, because the callback's own return
  // value is needed to tell Update not to write.
  Outcome refused;
  call.Services.Players.Update(call.UserId, [&](PlayerState& state) {
    refused = step(state, call.Services.GameNow());
    return false;
  });
  return refused;
}

// Gives no delta when no item changed, so that the reply does not carry an empty one.
std::optional<Delta> DeltaOf(Grants& grants, int32_t now) {
  if (!grants.Items().Any()) return std::nullopt;
  return grants.Delta(now);
}

// A played duel towards the quests: one more duel, and a win or a broken run of wins.
void CountDuelForQuests(PlayerState& state, bool won, int32_t now, std::optional<Delta>& delta) {
  using Condition = Enums::QuestConditionType;
  // Taking part counts for a win and a loss alike; the steps added below depend on the result.
  std::vector<QuestStep> steps{{Condition::ParticipateInXDuels, 1, QuestStep::YRule::Any, 0}};
  if (won) {
    steps.push_back({Condition::WinXDuels, 1, QuestStep::YRule::Any, 0});
    steps.push_back({Condition::WinXDuelsInRow, 1, QuestStep::YRule::Any, 0});
  } else {
    // A loss still sends the in-a-row step, with an amount of 0 and the last flag set, because
    // leaving it out would let a run of wins continue across the loss.
    steps.push_back({Condition::WinXDuelsInRow, 0, QuestStep::YRule::Any, 0, true});
  }
  // Quest changes are collected apart from `delta`, which may be empty or may already hold the
  // duel's item changes. Moving over just the two quest fields keeps those item changes.
  Delta changes;
  AdvanceQuests(state, now, steps, changes);
  if (!changes.QuestEventProgressesChanged) return;
  // Created only when the duel itself gave no delta; an emplace on an existing one would wipe its
  // items.
  if (!delta) delta.emplace();
  delta->QuestEventProgressesChanged = std::move(changes.QuestEventProgressesChanged);
  delta->QuestCompletedAchievementsAdded = std::move(changes.QuestCompletedAchievementsAdded);
}

HttpReply DuelOpponentFind(const OperationCall& call) {
  const auto* request = call.Request<Records::DuelOpponentFindRequest>();
  // The null test comes first because the type is read through the same pointer. Types other than
  // Simple and Master are refused before any state is touched.
  if (!request || (request->DuelType != DuelType::Simple && request->DuelType != DuelType::Master))
    return call.Failure(CustomErrorCode::DuelOpponentFindFailed, "No such duel type");
  Records::DuelOpponentFindResponse response;
  std::optional<Delta> delta;
  // The response and delta are filled inside the step and sent only after it has ended.
  const Outcome refused = Change(call, [&](PlayerState& state, int32_t now) -> Outcome {
    CustomRandom::Stream::Use draws(call.Services.Duels);
    Grants grants(state);
    // An opponent already found is answered again. Asking twice therefore neither draws another
    // bot nor uses up another duel id.
    if (state.Duel && state.Duel->State == DuelStateEnum::Init) {
      response.DuelId = state.Duel->DuelId;
      response.Opponent = state.Duel->Opponent;
      return std::nullopt;
    }
    if (state.Duel && state.Duel->State != DuelStateEnum::Finished) {
      // A duel whose lure is selected, or one still running, blocks the search. Only a started
      // duel whose time has run out goes on to be finished below.
      if (state.Duel->State != DuelStateEnum::Started || now < state.Duel->FinishTime()) return IncorrectState(*state.Duel);
      // A duel the client left is finished as its finish would have finished it.
      state.Duel = std::make_shared<PlayerDuel>(*state.Duel);
      // Must happen before state.Duel is replaced below, or the left duel's rewards, rank change
      // and counters would be lost.
      FinishDuel(state, grants, *state.Duel, call.UserId, now);
    }
    auto duel = NewDuel(state, request->DuelType);
    if (!duel) return Refusal{CustomErrorCode::DuelOpponentFindFailed, "No bot is scheduled for the duel type"};
    state.Duel = duel;
    response.DuelId = duel->DuelId;
    response.Opponent = duel->Opponent;
    // Holds what finishing a left duel granted; without such a duel there is usually nothing to
    // send.
    delta = DeltaOf(grants, now);
    return std::nullopt;
  });
  return Reply(call, refused, response, delta);
}

HttpReply UserDuelLuresGet(const OperationCall& call) {
  const auto* request = call.Request<Records::UserDuelLuresGetRequest>();
  if (!request) return call.Failure("No duel");
  Records::UserDuelLuresGetResponse response;
  // Compares the id itself instead of calling FindDuel, since a read needs no copy of the duel.
  // The lures come from the player's items, not from the duel, which has none chosen before
  // DuelLureSelect.
  const Outcome refused = Look(call, [&](PlayerState& state, int32_t) -> Outcome {
    if (!state.Duel || state.Duel->DuelId != request->DuelId)
      return Refusal{CustomErrorCode::DuelNotFound, "No duel " + std::to_string(request->DuelId)};
    response.LureIds = OfferedLures(ItemChanges(state));
    return std::nullopt;
  });
  return Reply(call, refused, response);
}

HttpReply DuelLureSelect(const OperationCall& call) {
  const auto* request = call.Request<Records::DuelLureSelectRequest>();
  if (!request) return call.Failure("No lure");
  Records::DuelLureSelectResponse response;
  const Outcome refused = Change(call, [&](PlayerState& state, int32_t) -> Outcome {
    PlayerDuel* duel = nullptr;
    if (Outcome refused = FindDuel(state, request->DuelId, duel)) return refused;
    // Selecting moves the duel out of Init, so the lures of a duel can be chosen once.
    if (duel->State != DuelStateEnum::Init) return IncorrectState(*duel);
    // Worked out again from the player's items, so that the answer does not depend on what
    // UserDuelLuresGet returned earlier.
    const std::vector<int16_t> offered = OfferedLures(ItemChanges(state));
    CustomRandom::Stream::Use draws(call.Services.Duels);
    // Needs a list that is not empty, since it indexes the result of a draw over the size. Both
    // uses below refuse an empty list first.
    const auto drawn = [](const std::vector<int16_t>& lures) {
      return lures[static_cast<size_t>(CustomRandom::RandomRange(0, static_cast<int32_t>(lures.size())))];
    };
    // A Simple duel has one drawn lure shared by both sides, and the player's requested lure is
    // not read. In a Master duel the player picks one and the bot gets a different one.
    if (duel->Type == DuelType::Simple) {
      if (offered.empty()) return Refusal{CustomErrorCode::DuelLureSelectFailed, "The player owns no lure of the area's fish"};
      response.BotLureId = drawn(offered);
      duel->Lures = std::vector<int16_t>{response.BotLureId};
    } else {
      const int16_t own = request->PlayerLureId;
      if (std::find(offered.begin(), offered.end(), own) == offered.end())
        return Refusal{CustomErrorCode::DuelLureSelectFailed, "Lure " + std::to_string(own) + " is not offered"};
      // The bot's choices leave out the player's lure: with 3, 7 and 9 offered and 7 chosen, 3 and
      // 9 remain.
      std::vector<int16_t> others;
      for (int16_t lure : offered)
        if (lure != own) others.push_back(lure);
      if (others.empty()) return Refusal{CustomErrorCode::DuelLureSelectFailed, "No other lure is offered for the bot"};
      // The schedule's lure is taken only when it is among the remaining ones. Otherwise, or
      // without a row for exactly this number, the bot's lure is drawn.
      std::shared_ptr<Grids::Bot::DuelBotSchedulerGRSI> row;
      const bool scheduled = Grids::Bot::DuelBotSchedulerGSI::Instance()->TryGet({duel->Type, duel->Number}, row) && row &&
                             std::find(others.begin(), others.end(), row->BotLureId()) != others.end();
      response.BotLureId = scheduled ? row->BotLureId() : drawn(others);
      // The order matters: the player's lure comes first and the bot's second, and StartDuel picks
      // from this list by position.
      duel->Lures = std::vector<int16_t>{own, response.BotLureId};
    }
    duel->State = DuelStateEnum::LureSelected;
    return std::nullopt;
  });
  return Reply(call, refused, response);
}

HttpReply DuelStart(const OperationCall& call) {
  const auto* request = call.Request<Records::DuelStartRequest>();
  if (!request) return call.Failure("No duel");
  Records::DuelStartResponse response;
  const Outcome refused = Change(call, [&](PlayerState& state, int32_t now) -> Outcome {
    PlayerDuel* duel = nullptr;
    if (Outcome refused = FindDuel(state, request->DuelId, duel)) return refused;
    // StartDuel needs the lures, so a duel straight from Init is refused, and a second start
    // cannot move the start time.
    if (duel->State != DuelStateEnum::LureSelected) return IncorrectState(*duel);
    CustomRandom::Stream::Use draws(call.Services.Duels);
    // DuelSeconds may be unset. No value from it means that StartDuel takes the duration from the
    // duel table.
    StartDuel(state, *duel, now, call.Services.DuelSeconds ? call.Services.DuelSeconds() : std::nullopt);
    // The bot's planned throws are worked out in full at the start and sent at once, with their
    // times.
    response.BotRodThrows = duel->BotThrows.value_or(std::vector<Data::DuelRodThrowDTO>{});
    response.DuelDuration = duel->Duration;
    response.IsSurrender = duel->IsSurrender;
    response.CustomDuelStorageId = duel->CustomDuelStorageId;
    // Makes the list present but empty instead of absent.
    response.BotRodIds.emplace();
    return std::nullopt;
  });
  return Reply(call, refused, response);
}

HttpReply DuelRodThrow(const OperationCall& call) {
  const auto* request = call.Request<Records::DuelRodThrowRequest>();
  // The finite test is needed besides the bounds: a NaN compares false with both 0 and 1 and would
  // pass them.
  if (!request || !std::isfinite(request->LureProbability) || request->LureProbability < 0 || request->LureProbability > 1)
    return call.Failure("The lure probability is not within 0 to 1");
  Records::DuelRodThrowResponse response;
  std::optional<Delta> delta;
  const Outcome refused = Change(call, [&](PlayerState& state, int32_t now) -> Outcome {
    PlayerDuel* duel = nullptr;
    if (Outcome refused = FindStarted(state, request->DuelId, now, CustomErrorCode::DuelRodThrowAfterDuelFinished, duel))
      return refused;
    // The lure has to be one of those fixed at selection. In a Master duel both lures are allowed,
    // as the score adds the best catch for each.
    const auto lures = duel->Lures.value_or(std::vector<int16_t>{});
    if (std::find(lures.begin(), lures.end(), request->LureId) == lures.end())
      return Refusal{CustomErrorCode::DuelRodThrowFailed, "Lure " + std::to_string(request->LureId) + " is not the duel's"};
    CustomRandom::Stream::Use draws(call.Services.Duels);
    // A fish already shown by the sonar is the one that takes the lure, unless the request resets
    // it. Otherwise a new one is drawn.
    std::shared_ptr<Data::FishStatsDTO> fish = !request->ResetSonar && state.SonarFish
                                                   ? state.SonarFish
                                                   : DrawFish(ItemChanges(state), request->LureId, request->LureId);
    if (!fish) return Refusal{CustomErrorCode::DuelRodThrowFailed, "No fish takes the lure"};
    // A sonar fish serves one throw at most, so it is dropped even when the request passed it
    // over.
    state.SonarFish.reset();
    auto fishThrow = std::make_shared<Data::DuelRodThrowDTO>();
    // UserThrows holds completed throws only, so the id counts catches. After two catches the
    // throw is number 3, and if that fish is lost the next throw is number 3 again.
    fishThrow->Id = static_cast<int64_t>(duel->UserThrows.value_or(std::vector<Data::DuelRodThrowDTO>{}).size()) + 1;
    fishThrow->DuelId = duel->DuelId;
    fishThrow->UserId = call.UserId;
    fishThrow->FishId = fish->FishId;
    fishThrow->HP = fish->HP;
    fishThrow->Weight = fish->Weight;
    fishThrow->Length = fish->Lenght;
    fishThrow->LureId = request->LureId;
    fishThrow->StartTime = now;
    // Replaces an earlier throw that was never pulled, so just the latest one can be. The fish is
    // kept beside it because the pull needs its points and lure percent.
    duel->PendingThrow = fishThrow;
    duel->PendingFish = fish;
    ItemChanges items(state);
    // Boosters are used up by the throw itself, whether or not the fish is landed later. This has
    // to run before the delta is taken, or the changed boosters would be missing from it.
    const std::vector<QuestStep> steps = BoosterSteps(UseActiveBoosters(state, items));
    Delta changes = items.Delta(now);
    // Adds the quest changes to the same delta, which is why the test below looks at both items
    // and quests.
    AdvanceQuests(state, now, steps, changes);
    if (items.Any() || changes.QuestEventProgressesChanged) delta = std::move(changes);
    response.ThrowId = fishThrow->Id;
    response.FishStatsDTO = Shown(*fish);
    return std::nullopt;
  });
  return Reply(call, refused, response, delta);
}

HttpReply DuelRodPull(const OperationCall& call) {
  const auto* request = call.Request<Records::DuelRodPullRequest>();
  // As with the lure probability, the finite test stops a NaN that the comparison would let
  // through and that would end up in the points.
  if (!request || !std::isfinite(request->Combo) || request->Combo < 0 || request->PowerMoveCount < 0)
    return call.Failure("The combo or the power moves are out of range");
  Records::DuelRodPullResponse response;
  const Outcome refused = Change(call, [&](PlayerState& state, int32_t now) -> Outcome {
    // The request names a throw but no duel, so the held duel's own id is used below; that needs a
    // duel to be there.
    if (!state.Duel) return Refusal{CustomErrorCode::DuelNotFound, "No duel"};
    PlayerDuel* duel = nullptr;
    if (Outcome refused = FindStarted(state, state.Duel->DuelId, now, CustomErrorCode::DuelRodPullAfterDuelFinished, duel))
      return refused;
    if (!duel->PendingThrow || !duel->PendingFish || duel->PendingThrow->Id != request->ThrowId)
      return Refusal{CustomErrorCode::ThrowNotFound, "No throw " + std::to_string(request->ThrowId) + " to pull"};
    // Copied out before the pending pair is cleared. Clearing it lets each throw be pulled once,
    // and a repeated pull is answered with ThrowNotFound.
    Data::DuelRodThrowDTO fishThrow = *duel->PendingThrow;
    const std::shared_ptr<Data::FishStatsDTO> fish = duel->PendingFish;
    duel->PendingThrow.reset();
    duel->PendingFish.reset();
    fishThrow.EndTime = now;
    // A pull that is not completed sends these rewards back with their initial values.
    auto rewards = std::make_shared<Data::FishRewardsDTO>();
    if (request->IsCompleted) {
      const ItemChanges items(state);
      // The rod is the one selected at the time of the pull, and it goes into both the combo
      // coefficient and the stored throw.
      const auto rod = static_cast<int16_t>(
          items.Value(ItemType::Personal, static_cast<int16_t>(Enums::PersonalItemType::SelectedRod)).value_or(0));
      rewards->Points = fish->Points * FishItemHelper::CalculateComboPointsCoefficient(request->Combo, rod);
      rewards->Stars = FishItemHelper::CalculateStars(fish->LurePercent.value_or(0));
      fishThrow.IsCompleted = true;
      fishThrow.Points = rewards->Points;
      fishThrow.Stars = rewards->Stars;
      fishThrow.RodId = rod;
      // Makes sure there is a list to append to, keeping the catches it already holds.
      duel->UserThrows = duel->UserThrows.value_or(std::vector<Data::DuelRodThrowDTO>{});
      duel->UserThrows->push_back(fishThrow);
      // A catch ends the chance to win back an earlier lost fish, so both records of it go.
      duel->LostThrow.reset();
      state.LostFish.reset();
    } else {
      // The lost throw stays out of UserThrows and so never scores. It is kept apart because
      // FreeRetryInBoostersLesson asks for it.
      duel->LostThrow = std::make_shared<Data::DuelRodThrowDTO>(fishThrow);
      state.LostFish = fish;
    }
    std::shared_ptr<Grids::Tutorial::TutorialDuelGRSI> tutorial;
    // In a tutorial duel a pull draws points for the bot too, whether the player landed the fish
    // or lost it. FinishDuel adds them to the bot's score.
    if (duel->TutorialNumber && Grids::Tutorial::TutorialDuelGSI::Instance()->TryGet(duel->TutorialNumber, tutorial) && tutorial) {
      CustomRandom::Stream::Use draws(call.Services.Duels);
      const int32_t low = tutorial->BotFishScoreMin();
      // Both limits can be drawn, so 40 and 60 give 40 to 60. An upper limit below the lower one
      // gives the lower one.
      const double points = CustomRandom::RandomRange(low, std::max<int32_t>(low, tutorial->BotFishScoreMax()) + 1);
      duel->TutorialBotPoints = duel->TutorialBotPoints.value_or(std::vector<double>{});
      duel->TutorialBotPoints->push_back(points);
      response.BotFishPoints = points;
    }
    response.FishRewardsDTO = rewards;
    return std::nullopt;
  });
  return Reply(call, refused, response);
}

HttpReply DuelBotRodPull(const OperationCall& call) {
  const auto* request = call.Request<Records::DuelBotRodPullRequest>();
  if (!request || !request->BotRodThrowDTO) return call.Failure("No bot throw");
  const Data::DuelRodThrowDTO& reported = *request->BotRodThrowDTO;
  const Outcome refused = Change(call, [&](PlayerState& state, int32_t now) -> Outcome {
    PlayerDuel* duel = nullptr;
    if (Outcome refused = FindDuel(state, reported.DuelId, duel)) return refused;
    // StartDuel sets this id for duels whose schedule row is custom. For the others the bot's
    // throws come from the server's own plan, so a reported one is refused.
    if (!duel->CustomDuelStorageId) return Refusal{CustomErrorCode::CanNotHandleBotRodsForDuel, "The duel's bot is not custom"};
    // The same end test as in FindStarted, made here so that the refusal for a bot that is not
    // custom comes first.
    if (duel->State == DuelStateEnum::Finished || (duel->State == DuelStateEnum::Started && now >= duel->FinishTime()))
      return Refusal{CustomErrorCode::DuelRodPullAfterDuelFinished, "The duel has ended"};
    if (duel->State != DuelStateEnum::Started) return IncorrectState(*duel);
    Data::DuelRodThrowDTO stored = reported;
    // The reported id and user are overwritten: the throw is numbered after those already stored
    // and belongs to the duel's bot, while its other fields are kept as reported.
    stored.Id = static_cast<int64_t>(duel->BotThrows.value_or(std::vector<Data::DuelRodThrowDTO>{}).size()) + 1;
    stored.UserId = duel->Opponent ? duel->Opponent->BotId : 0;
    duel->BotThrows = duel->BotThrows.value_or(std::vector<Data::DuelRodThrowDTO>{});
    duel->BotThrows->push_back(stored);
    return std::nullopt;
  });
  return Reply(call, refused, Records::DuelBotRodPullResponse{});
}

// Built from the stored duel alone, so that a repeated finish gives the same answer as the first.
Records::DuelFinishResponse Result(const PlayerDuel& duel) {
  Records::DuelFinishResponse response;
  response.WinnerId = duel.WinnerId;
  response.Rewards = duel.Rewards.value_or(std::vector<Structs::ItemValue>{});
  response.Chest = duel.Chest;
  response.Rank = duel.Rank;
  return response;
}

HttpReply DuelFinish(const OperationCall& call) {
  const auto* request = call.Request<Records::DuelFinishRequest>();
  if (!request) return call.Failure("No duel");
  Records::DuelFinishResponse response;
  std::optional<Delta> delta;
  Outcome refused;
  // Calls Update directly instead of Change, because a repeated finish has to succeed without
  // writing anything.
  call.Services.Players.Update(call.UserId, [&](PlayerState& state) {
    const int32_t now = call.Services.GameNow();
    PlayerDuel* duel = nullptr;
    refused = FindDuel(state, request->DuelId, duel);
    if (refused) return false;
    // A finished duel answers its result again and grants nothing.
    if (duel->State == DuelStateEnum::Finished) {
      response = Result(*duel);
      return false;
    }
    // A started duel is refused until its finish time is reached, so a client cannot end it early
    // and keep a lead.
    if (duel->State != DuelStateEnum::Started) refused = IncorrectState(*duel);
    else if (now < duel->FinishTime())
      refused = Refusal{CustomErrorCode::DuelFinishIncorrectTime, "The duel ends at " + std::to_string(duel->FinishTime())};
    if (refused) return false;
    Grants grants(state);
    FinishDuel(state, grants, *duel, call.UserId, now);
    // Read after FinishDuel, which fills in the winner, rewards, chest and rank.
    response = Result(*duel);
    // Taken before the quests are counted, so that CountDuelForQuests can add its fields to the
    // item changes.
    delta = DeltaOf(grants, now);
    CountDuelForQuests(state, duel->WinnerId == call.UserId, now, delta);
    return true;
  });
  return Reply(call, refused, response, delta);
}

HttpReply DuelCancel(const OperationCall& call) {
  const auto* request = call.Request<Records::DuelCancelRequest>();
  if (!request) return call.Failure("No duel");
  Records::DuelCancelResponse response;
  std::optional<Delta> delta;
  const Outcome refused = Change(call, [&](PlayerState& state, int32_t now) -> Outcome {
    PlayerDuel* duel = nullptr;
    if (Outcome refused = FindDuel(state, request->DuelId, duel)) return refused;
    // Any state before Finished can be cancelled, including a duel whose opponent was only just
    // found. Refusing a finished one keeps the loss from being charged twice.
    if (duel->State == DuelStateEnum::Finished) return IncorrectState(*duel);
    // Plain item changes are enough here, as a cancelled duel grants no rewards.
    ItemChanges items(state);
    response.Rank = CancelDuel(items, *duel);
    delta = items.Delta(now);
    // Cancelling counts as a played and lost duel, so it also breaks a run of wins.
    CountDuelForQuests(state, false, now, delta);
    return std::nullopt;
  });
  return Reply(call, refused, response, delta);
}

HttpReply LastDuelInfoGet(const OperationCall& call) {
  Records::LastDuelInfoGetResponse response;
  // The outcome is dropped because this step never refuses; a player without a started duel gets a
  // null DuelState.
  Look(call, [&](PlayerState& state, int32_t now) -> Outcome {
    response.DuelState = OpenDuel(state, now);
    return std::nullopt;
  });
  return call.Success(response);
}

}  // namespace

// Stands outside the unnamed namespace so that code elsewhere can call it. It takes the request as
// a second argument and is therefore not added as a handler below.
HttpReply DuelSonarInfoGet(const OperationCall& call, const Records::UserSonarInfoGetRequest& request) {
  Records::UserSonarInfoGetResponse response;
  const Outcome refused = Change(call, [&](PlayerState& state, int32_t now) -> Outcome {
    if (!state.Duel) return Refusal{CustomErrorCode::DuelNotFound, "No duel"};
    PlayerDuel* duel = nullptr;
    if (Outcome refused = FindStarted(state, state.Duel->DuelId, now, CustomErrorCode::DuelRodThrowAfterDuelFinished, duel))
      return refused;
    if (!SonarActive(state, now)) return Refusal{CustomErrorCode::SonarIsNotActivated, "The sonar booster is not active"};
    // The fish stays in the state until a throw takes it or the next one is asked for. Repeated
    // looks therefore show the same fish, and the throw gets the one that was shown.
    if (!state.SonarFish || request.IsNextFish) {
      CustomRandom::Stream::Use draws(call.Services.Duels);
      state.SonarFish = DrawFish(ItemChanges(state), request.LureId, request.LureId);
    }
    // Still empty here means that the draw found no fish for the lure.
    if (!state.SonarFish) return Refusal{CustomErrorCode::DuelRodThrowFailed, "No fish takes the lure"};
    response.FishId = state.SonarFish->FishId;
    response.Points = state.SonarFish->Points;
    return std::nullopt;
  });
  return Reply(call, refused, response);
}

void RegisterDuelOperations(OperationHandlers& handlers) {
  handlers.Add(CustomOperationCode::DuelOpponentFind, DuelOpponentFind);
  handlers.Add(CustomOperationCode::UserDuelLuresGet, UserDuelLuresGet);
  handlers.Add(CustomOperationCode::DuelLureSelect, DuelLureSelect);
  handlers.Add(CustomOperationCode::DuelStart, DuelStart);
  handlers.Add(CustomOperationCode::DuelRodThrow, DuelRodThrow);
  handlers.Add(CustomOperationCode::DuelRodPull, DuelRodPull);
  handlers.Add(CustomOperationCode::DuelBotRodPull, DuelBotRodPull);
  handlers.Add(CustomOperationCode::DuelFinish, DuelFinish);
  handlers.Add(CustomOperationCode::DuelCancel, DuelCancel);
  handlers.Add(CustomOperationCode::LastDuelInfoGet, LastDuelInfoGet);
}

}  // namespace LocalServer

/*
 * Runs each server exchange of a duel as a coroutine that sends through a network handler and
 * writes the reply into the shared duel state model. A failure is caught as an exception_ptr and
 * sorted by kind, which decides whether it is repeated, logged, passed on or ends the game
 * session. The lure requests and the finish loop on one particular error code each, bounded by a
 * guard's chain; the other requests are sent once. FinishDuelAsync waits on the model's state,
 * which the finish reply sets. Booster counts taken at start and finish are subtracted later for
 * analytics.
 */
#include "game/features/duels/session/duel_manager.h"

#include <exception>
#include <optional>
#include <utility>

#include "game/features/cards/boosters/boosters_service.h"
#include "game/features/chests/chests_service.h"
#include "game/features/duels/participants/bot_duel_participant_model.h"
#include "game/networking/feature_network_handlers.h"
#include "game/networking/game_session_system.h"
#include "game/player_state/duel_participants.h"
#include "game/player_state/duel_state_model.h"
#include "libs/foundation/log.h"
#include "libs/protocol_client/custom_network.h"
#include "libs/protocol_client/operation_exception.h"
#include "platform/async/frame_awaitables.h"
#include "platform/system/exceptions.h"
#include "shared_model/enums/item_type.h"
#include "shared_model/protocol/custom_error_code.h"
#include "shared_model/protocol/request_and_response/duel_records.h"

namespace game::features::duels {

using Orvendal::Logger::Log;
using platform::async::Task;
using ::Common::Protocol::CustomErrorCode;
namespace Enums = ::Common::Base::Types::Enums;
namespace RAR = ::Common::Protocol::RequestAndResponse;
using RecursionGuard = Quellbay::Utils::RecursionGuard;

namespace {

// How a failed exchange ended, as the operations tell their failures apart.
struct Failure {
  // NoCode is an operation error that carries no code, Coded one that does, NotSent a request that
  // never went out, and Other everything else.
  enum class Kind { NoCode, Coded, NotSent, Other };
  Kind What = Kind::Other;
  int16_t Code = 0;

  // The kind is checked first because Code stays 0 for the other kinds and would otherwise match
  // an error code of value 0.
  bool Is(CustomErrorCode code) const { return What == Kind::Coded && Code == static_cast<int16_t>(code); }
};

// Throws the stored error again so that the catch clauses can sort it by type. `error` must not be
// null, as std::rethrow_exception requires a real exception.
Failure Classify(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const Orvendal::Protocol::CustomOperations::OperationException<>& e) {
    if (!e.ErrorCode()) return {Failure::Kind::NoCode};
    return {Failure::Kind::Coded, *e.ErrorCode()};
  } catch (const Orvendal::Protocol::Http::Client::CustomNetwork::RequestSendUnsuccessfulException&) {
    return {Failure::Kind::NotSent};
  } catch (...) {
  }
  return {Failure::Kind::Other};
}

void LogNoCode(const std::exception_ptr& error) { Log::Error("[{0}] ErrorCode is null! error: {1}", DuelManager::LogPrefix, error); }

void LogFail(std::string_view operation, const std::exception_ptr& error) {
  Log::Error("[{0}] {1} Fail! error: {2}", DuelManager::LogPrefix, operation, error);
}

// Whether a failed lure exchange goes again: a duel the server does not know
// yet does, while the chain has repeats left; otherwise its line is written.
bool RepeatOrLog(const std::exception_ptr& error, RecursionGuard::Chain& repeats, std::string_view operation) {
  const Failure failure = Classify(error);
  // The order matters: Repeat is asked only for DuelNotFound, so no other error uses up a repeat.
  // When the chain is spent, DuelNotFound goes on to the lines below and is logged like any coded
  // failure.
  if (failure.Is(CustomErrorCode::DuelNotFound) && repeats.Repeat()) return true;
  if (failure.What == Failure::Kind::NoCode)
    LogNoCode(error);
  else
    LogFail(operation, error);
  return false;
}

}  // namespace

DuelManager::DuelManager(std::shared_ptr<player_state::DuelStateModel> duelStateModel,
                         std::shared_ptr<cards::BoostersService> boostersService,
                         std::shared_ptr<networking::IMatchmakingNetworkHandler> matchmakingNetworkHandler,
                         std::shared_ptr<networking::IDuelLureNetworkHandler> duelLureNetworkHandler,
                         std::shared_ptr<networking::IDuelControlNetworkHandler> duelControlNetworkHandler,
                         std::shared_ptr<chests::ChestsService> chestsService,
                         std::shared_ptr<networking::IGameSessionSystem> gameSession)
    : _duelStateModel(std::move(duelStateModel)),
      _boostersService(std::move(boostersService)),
      _matchmakingNetworkHandler(std::move(matchmakingNetworkHandler)),
      _duelLureNetworkHandler(std::move(duelLureNetworkHandler)),
      _duelControlNetworkHandler(std::move(duelControlNetworkHandler)),
      _chestsService(std::move(chestsService)),
      _gameSession(std::move(gameSession)) {
  // Loops over pointers because the limit has to land in the member guards themselves, not in
  // copies.
  for (RecursionGuard* guard : {&_getLuresGuard, &_lureSelectedGuard, &_finishDuelGuard}) guard->MaxRecursionDepth = RepeatLimit;
}

DuelManager::~DuelManager() = default;

Task<> DuelManager::FetchOpponentDataAsync(platform::async::CancellationToken token) {
  // There is no catch here, so a failed search reaches the caller without a log line.
  const RAR::DuelOpponentFindResponse reply = co_await _matchmakingNetworkHandler->DuelFindOpponentAsync(_duelStateModel->DuelType);
  // Checked after the await and before the first write: a reply to a cancelled search leaves the
  // model as it was.
  token.ThrowIfCancellationRequested();
  _duelStateModel->FindOpponent(reply);
  // Clears winner, rewards and chest, so nothing of the previous duel's result shows in the new
  // one.
  _duelStateModel->FinishData = {};
}

Task<std::vector<int16_t>> DuelManager::GetLuresAsync(bool throwException) {
  // A duel the server does not know yet is asked again at once, each
  // repeat a full exchange.
  RecursionGuard::Chain repeats(_getLuresGuard);
  while (true) {
    // The handler only stores the error, and what to do is decided after it has been left;
    // co_await is not allowed inside a handler.
    std::exception_ptr error;
    try {
      const RAR::UserDuelLuresGetResponse reply = co_await _duelLureNetworkHandler->GetLuresForSelection(_duelStateModel->DuelId);
      co_return reply.LureIds.value_or(std::vector<int16_t>{});
    } catch (...) {
      error = std::current_exception();
    }
    if (RepeatOrLog(error, repeats, "UserDuelLuresGetOperation")) continue;
    if (throwException) std::rethrow_exception(error);
    // The caller can't tell this from a duel without lures, since a reply with no list also gives
    // an empty vector.
    co_return std::vector<int16_t>{};
  }
}

Task<> DuelManager::LureSelectedAsync(bool throwException) {
  // Made once, outside the loop, so that all rounds of this call count against the same limit.
  RecursionGuard::Chain repeats(_lureSelectedGuard);
  while (true) {
    std::exception_ptr error;
    try {
      int32_t playerLure = 0;
      // The choice sits inside the try, so an empty lure list or an unknown duel type is treated
      // like a failed exchange: logged under the operation's name and passed on only with the
      // flag. For None and Simple the lure sent stays 0.
      switch (_duelStateModel->DuelType) {
        case Enums::DuelType::None:
        case Enums::DuelType::Simple: break;
        case Enums::DuelType::Master: {
          const auto& lures = _duelStateModel->AvailableLures;
          if (!lures || lures->empty()) throw platform::IndexOutOfRangeException();
          // Copied before the await, so no reference into the model's list is needed once the
          // coroutine resumes.
          playerLure = (*lures)[0];
          break;
        }
        default: throw platform::ArgumentOutOfRangeException("DuelType");
      }
      const RAR::DuelLureSelectResponse reply =
          co_await _duelLureNetworkHandler->DuelSelectLure(_duelStateModel->DuelId, playerLure);
      _duelStateModel->AddLure(reply.BotLureId, static_cast<int32_t>(SelectedLureOrigin::OpponentSelected));
      // Set after AddLure, so whoever reacts to LureSelected finds the opponent's lure already in
      // the model.
      _duelStateModel->CurrentDuelState.SetValue(player_state::DuelStateEnum::LureSelected);
      co_return;
    } catch (...) {
      error = std::current_exception();
    }
    if (RepeatOrLog(error, repeats, "DuelLureSelectOperation")) continue;
    if (throwException) std::rethrow_exception(error);
    co_return;
  }
}

Task<> DuelManager::StartDuelProcessAsync() {
  // Taken before the start request, so it shows the stock the player enters the duel with.
  _boostersOnStartDuel = _boostersService->GetBoostersCount();
  if (_duelStateModel->LastDuelWasNotFinished) {
    OnDuelResumed.Invoke();
  } else {
    std::exception_ptr error;
    try {
      const RAR::DuelStartResponse reply = co_await _duelControlNetworkHandler->DuelStartAsync(_duelStateModel->DuelId);
      // Inside the try as well: an error while storing the reply is logged and passed on as a
      // failed start, and OnDuelStarted is not raised.
      _duelStateModel->StartDuel(reply);
    } catch (...) {
      error = std::current_exception();
    }
    if (error) {
      LogFail("DuelStartOperation", error);
      std::rethrow_exception(error);
    }
    OnDuelStarted.Invoke();
  }
  const auto& duel = *_duelStateModel;
  if (duel.BotSurrenders) Log::Info("{0} Bot will surrender", LogPrefix);
  // The difference is positive when the projected time is the later one.
  Log::Info("{0} Finish time is {1}. projected is {2}. Difference {3}", LogPrefix, duel.FinishTime, duel.ProjectedFinishTime,
            duel.ProjectedFinishTime - duel.FinishTime);
}

// Changes the local state only; nothing is sent.
void DuelManager::LockDuel() { _duelStateModel->CurrentDuelState.SetValue(player_state::DuelStateEnum::Locked); }

Task<> DuelManager::FinishDuelAsync() {
  // Taken before the request goes out, so nothing the finish brings can blur the amount spent.
  _boostersOnFinishDuel = _boostersService->GetBoostersCount();
  if (_duelStateModel->PlayerSurrenders) {
    co_await SendCancelAsync();
  } else if (!co_await SendFinishAsync()) {
    // The session has been ended and nothing will set Finished, so the wait below would not end.
    // No result is raised, and LastDuelWasNotFinished keeps its value.
    co_return;
  }
  // After SendFinishAsync the state is Finished already. After a cancel this method doesn't set
  // it, so the wait lasts until the model gets there.
  co_await platform::async::WaitUntil(
      [this] { return _duelStateModel->CurrentDuelState.Value() == player_state::DuelStateEnum::Finished; },
      platform::async::FramePhase::Update);
  Log::Info("{0} Winner id {1}. Bot id {2}. {3} won", LogPrefix, _duelStateModel->FinishData.WinnerId,
            _duelStateModel->OpponentModel->Id(), _duelStateModel->LocalPlayerWon() ? "Player" : "Opponent");
  OnDuelResult.Invoke();
  // Cleared last: during OnDuelResult, GetUsedBoostersInLastDuel still gives an empty map for a
  // resumed duel.
  _duelStateModel->LastDuelWasNotFinished = false;
}

Task<> DuelManager::SendCancelAsync() {
  std::exception_ptr error;
  try {
    // Unlike the finish, a refused cancel is not repeated; the first failure goes to the caller.
    const RAR::DuelCancelResponse reply = co_await _duelControlNetworkHandler->DuelCancelAsync(_duelStateModel->DuelId);
    _duelStateModel->CancelDuel(reply);
  } catch (...) {
    error = std::current_exception();
  }
  if (error) {
    LogFail("DuelCancelOperation", error);
    std::rethrow_exception(error);
  }
}

Task<bool> DuelManager::SendFinishAsync() {
  // Asked before the server's finish time, the finish is asked again at
  // once, each repeat a full exchange.
  RecursionGuard::Chain repeats(_finishDuelGuard);
  while (true) {
    std::exception_ptr error;
    try {
      const RAR::DuelFinishResponse reply = co_await _duelControlNetworkHandler->DuelFinishAsync(_duelStateModel->DuelId);
      auto& finish = _duelStateModel->FinishData;
      finish.WinnerId = reply.WinnerId;
      finish.Rewards = reply.Rewards.value_or(std::vector<player_state::ItemValue>{});
      // The rank goes in as one more reward, so a reply with two rewards gives three entries and
      // one without a list gives just the rank.
      finish.Rewards.emplace_back(Enums::ItemType::Personal, static_cast<int16_t>(Enums::PersonalItemType::Rank), reply.Rank);
      // The chests service reports a missing record as an error; a duel
      // without a chest is no error.
      finish.Chest = reply.Chest ? _chestsService->CreateChestFromDto(reply.Chest) : nullptr;
      // Has to come after FinishData is filled, because this state releases the wait in
      // FinishDuelAsync and the winner is read right after it.
      _duelStateModel->CurrentDuelState.SetValue(player_state::DuelStateEnum::Finished);
      co_return true;
    } catch (...) {
      error = std::current_exception();
    }
    const Failure failure = Classify(error);
    // Once the repeats are spent, this refusal falls through to the Coded case and is thrown.
    if (failure.Is(CustomErrorCode::DuelFinishIncorrectTime) && repeats.Repeat()) continue;
    // Each case throws or returns, so the loop goes round only through the repeat above.
    switch (failure.What) {
      case Failure::Kind::NoCode: LogNoCode(error); std::rethrow_exception(error);
      // The callers wait for a finished duel or an error: a refusal the
      // repeats did not cure is passed on.
      case Failure::Kind::Coded: LogFail("DuelFinishOperation", error); std::rethrow_exception(error);
      case Failure::Kind::NotSent:
        Log::Error("Request Send was not successful, caught in FinishDuelAsync");
        _gameSession->InvalidateSession(error);
        co_return false;
      // Also reached by an error of another type thrown while the reply is being stored, as that
      // happens inside the same try.
      case Failure::Kind::Other: _gameSession->InvalidateSession(error); co_return false;
    }
  }
}

// Runs to its end before returning, despite its name. A null `duelState` is passed to the model as
// a null pointer.
void DuelManager::FetchLastDuelInfoAsync(const std::shared_ptr<DuelDTO>& duelState) {
  try {
    _duelStateModel->SetLastDuelInfo(duelState.get());
  } catch (...) {
    LogFail("FetchLastDuelInfoAsync", std::current_exception());
    throw;
  }
  Log::Info("{0} Last duel info received. You {1} have an unfinished duel", LogPrefix, duelState ? "" : "don't");
}

DuelManager::BoostersCount DuelManager::GetUsedBoostersInLastDuel() const {
  BoostersCount used;
  if (_duelStateModel->LastDuelWasNotFinished) return used;
  // Start {7: 5, 9: 2} and finish {7: 3} give {7: 2, 9: 2}: a booster gone from the finish counts
  // as fully spent. Unspent ones stay in the result with 0, and those seen only at the finish are
  // left out.
  for (const auto& [storageId, atStart] : _boostersOnStartDuel) {
    const auto atFinish = _boostersOnFinishDuel.find(storageId);
    used.emplace(storageId, atStart - (atFinish == _boostersOnFinishDuel.end() ? 0 : atFinish->second));
  }
  return used;
}

int32_t DuelManager::GetOpponentRank() const {
  // The cast of a null pointer is null, so a duel with no opponent yet also reads as rank 0.
  const auto opponent = std::dynamic_pointer_cast<BaseDuelParticipantModel>(_duelStateModel->OpponentModel);
  return opponent ? opponent->Rank() : 0;
}

DuelManager::BotDifficultyEnum DuelManager::GetOpponentDifficulty() const {
  // Narrower than the cast for the rank: an opponent that isn't a bot can have a rank and still
  // read as difficulty 0.
  const auto bot = std::dynamic_pointer_cast<BotDuelParticipantModel>(_duelStateModel->OpponentModel);
  return bot ? bot->Difficulty() : BotDifficultyEnum{};
}

std::optional<services::analytics::DuelLureCatches> DuelManager::GetLureCatches(services::analytics::DuelSide side,
                                                                              int16_t lureId) const {
  const auto& model =
      side == services::analytics::DuelSide::Player ? _duelStateModel->PlayerModel : _duelStateModel->OpponentModel;
  const auto participant = std::dynamic_pointer_cast<BaseDuelParticipantModel>(model);
  if (!participant) return std::nullopt;
  const auto slot = FindSlot(participant->AvailableFishes(), lureId);
  // An empty result means either a side of another kind or a lure with no slot on that side; a
  // slot without catches still gives its counts.
  if (!slot) return std::nullopt;
  const auto& entry = slot->Value();
  return services::analytics::DuelLureCatches{entry.Count, entry.Points};
}

void DuelManager::ResetDuelState() {
  // With the flag cleared, the next StartDuelProcessAsync sends a start request instead of
  // resuming. The booster counts are not touched here, so the last duel's usage can still be read.
  _duelStateModel->LastDuelWasNotFinished = false;
  _duelStateModel->ResetDuel();
}

}  // namespace game::features::duels

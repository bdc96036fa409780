/*
 * Plays the bot in duels whose schedule row is marked custom, by adding throws to the bot model's
 * queue and reporting them to the server. OnDuelStarted, which also serves resumed duels, resets
 * the state and launches CycleRoutine. That routine alternates CreateNewAction, which queues a
 * throw with an open end, and FinishCurrentAction, which settles the catch, closes the throw and
 * sends it. It ends near the duel's finish, when no throw can be made, or through StopCycle. The
 * throws follow table rows, and _usedCustomActions keeps caught rows from being chosen again.
 */
#include "game/features/duels/bot/custom_bot_input_strategy.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "game/features/duels/participants/bot_duel_participant_model.h"
#include "game/features/duels/participants/player_duel_participant_model.h"
#include "game/features/duels/session/duel_manager.h"
#include "game/networking/custom_network.h"
#include "game/networking/send_or_throw.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/item_consts.h"
#include "game/player_state/user_inventory.h"
#include "libs/foundation/custom_date.h"
#include "libs/foundation/custom_random.h"
#include "libs/foundation/log.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/game_utils/collections_extensions.h"
#include "libs/protocol_client/operation_exception.h"
#include "platform/async/unobserved_task_exception.h"
#include "platform/async/error_sink.h"
#include "shared_model/bot_custom_fish_item_helper.h"
#include "shared_model/protocol/custom_error_code.h"
#include "shared_model/protocol/operations/duel_operations.h"
#include "shared_model/protocol/request_and_response/duel_records.h"
#include "shared_model/storage/duel_tables_1.h"
#include "shared_model/storage/duel_tables_3.h"
#include "shared_model/storage/duel_tables_4.h"

namespace game::features::duels {

namespace {

using Orvendal::Common::CustomDate;
using Orvendal::Logger::Log;
using platform::async::Task;
using ::Common::Protocol::CustomErrorCode;
namespace Bot = ::Common::Storage::GridStorageItems::Bot;
namespace RAR = ::Common::Protocol::RequestAndResponse;

// The queued copy of a throw whose catch is still to be decided.
constexpr int32_t OpenEnd = std::numeric_limits<int32_t>::max();

// The default fish is drawn from the shared source, as the server's draws are.
class SharedRandom final : public Quellbay::Utils::IRandomProvider<int> {
 public:
  int Next(int min, int max) override { return Orvendal::Common::CustomRandom::RandomRange(min, max); }
};

// A row is identified by all four fields together; Index alone repeats across duels and lures.
bool SameKey(const DuelLureFishIndex& a, const DuelLureFishIndex& b) {
  return a.Type == b.Type && a.DuelId == b.DuelId && a.Lure == b.Lure && a.Index == b.Index;
}

// A lure without a slot counts as 0 points, so margins can be worked out before anything is
// caught.
int32_t PointsIn(const AvailableFishesMap& slots, int16_t lureId) {
  const auto slot = FindSlot(slots, lureId);
  return slot ? slot->Value().Points : 0;
}

}  // namespace

CustomBotInputStrategy::CustomBotInputStrategy(std::shared_ptr<BotDuelParticipantModel> botModel,
                                               std::shared_ptr<PlayerDuelParticipantModel> playerModel,
                                               std::shared_ptr<player_state::DuelStateModel> duelStateModel,
                                               std::shared_ptr<DuelManager> duelManager,
                                               std::shared_ptr<player_state::UserInventory> userInventory,
                                               std::shared_ptr<networking::GameNetwork> customNetwork,
                                               std::shared_ptr<startup::AppEventsData> appEventsData,
                                               std::shared_ptr<player_state::ItemConsts> itemConsts,
                                               std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager)
    : _botModel(std::move(botModel)),
      _playerModel(std::move(playerModel)),
      _duelStateModel(std::move(duelStateModel)),
      _duelManager(std::move(duelManager)),
      _userInventory(std::move(userInventory)),
      _customNetwork(std::move(customNetwork)),
      _appEventsData(std::move(appEventsData)),
      _itemConsts(std::move(itemConsts)),
      _coroutineManager(std::move(coroutineManager)) {
  // The duel's events are of use once the fishing round is up.
  _initialStateEntered = _appEventsData->OnInitialStateEntered.Add([this] {
    // Gives up the subscription on the first event, so the duel events are hooked up once. The
    // pointer is tested because the handler could run before Add has returned it.
    if (_initialStateEntered) _initialStateEntered->Dispose();
    Subscribe();
  });
}

CustomBotInputStrategy::~CustomBotInputStrategy() {
  if (_initialStateEntered) _initialStateEntered->Dispose();
  Unsubscribe();
  // The routine uses this object's members and must not outlive it.
  StopCycle();
}

void CustomBotInputStrategy::Subscribe() {
  // Clears earlier subscriptions, so a repeated call does not make the handlers run twice per
  // event.
  Unsubscribe();
  _subscriptions.push_back(_duelManager->OnDuelStarted.Add([this] { OnDuelStarted(); }));
  _subscriptions.push_back(_duelManager->OnDuelResumed.Add([this] { OnDuelStarted(); }));
  _subscriptions.push_back(_duelManager->OnDuelResult.Add([this] { OnDuelResult(); }));
  _subscriptions.push_back(_appEventsData->OnLocationSceneUnloadingStart.Add([this] { Unsubscribe(); }));
}

void CustomBotInputStrategy::Unsubscribe() {
  // The handler that called this may be among them: dispose copies.
  auto subscriptions = std::move(_subscriptions);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly before new entries
  // can be added.
  _subscriptions.clear();
  for (const auto& subscription : subscriptions)
    if (subscription) subscription->Dispose();
}

// True from a fixed margin before the projected finish: with a finish at 1000 and a margin of 5,
// it holds from 995 on.
bool CustomBotInputStrategy::DuelIsNearFinish() const {
  return CustomDate::RealNow() >= _duelStateModel->ProjectedFinishTime - SecondsBeforeEndToStopBehaviour;
}

// 0 stands for "not planned yet". The first call then fixes the start at now plus the default
// pause, and later calls return that same value until it is changed.
int32_t CustomBotInputStrategy::NextStartTime() {
  if (_nextStartTime == 0) _nextStartTime = CustomDate::Now() + DefaultPause;
  return _nextStartTime;
}

void CustomBotInputStrategy::OnDuelStarted() {
  _usedCustomActions.clear();
  _currentAction = {};
  _currentActionInProcess = false;
  _nextStartTime = 0;

  _currentDuelNumber = _duelStateModel->CustomDuelId;
  if (_currentDuelNumber == 0) return;
  std::shared_ptr<Bot::DuelBotSchedulerGRSI> schedule;
  // TryGet leaves the pointer empty when there is no row for this duel type and number, hence the
  // tests of schedule below.
  Bot::DuelBotSchedulerGSI::Instance()->TryGet({_duelStateModel->DuelType, _currentDuelNumber}, schedule);
  _botAlwaysCatches = schedule && schedule->BotWins();
  if (!schedule || !schedule->IsCustom()) return;

  _lureLevels.clear();
  const auto& lures = _duelStateModel->AvailableLures;
  if (!lures || lures->empty()) {
    Log::Error("Custom bot could not find any available lures");
  } else {
    for (const int16_t lure : *lures) _lureLevels[lure] = static_cast<uint8_t>(_userInventory->GetLureLevel(lure));
  }

  const auto& actions = _botModel->Actions;
  const double now = CustomDate::RealNow();
  // Taken when the bot already has throws and all of them have ended, as after a resume. If one is
  // still to end, the cycle waits for the last of them instead.
  if (!actions.empty() &&
      std::none_of(actions.begin(), actions.end(), [now](const DuelRodThrowDTO& action) { return action.EndTime >= now; }))
    AccountPreviousActions();

  // One routine at a time: two would overwrite each other's current throw and planned end.
  StopCycle();
  _cycleRoutine = _coroutineManager->RunCoroutine(CycleRoutine());
}

void CustomBotInputStrategy::OnDuelResult() { StopCycle(); }

void CustomBotInputStrategy::StopCycle() {
  // Both flags are cleared here because a terminated routine does not reach its own resets.
  _cycling = false;
  _reporting = false;
  if (!_cycleRoutine) return;
  const auto handle = std::move(*_cycleRoutine);
  // The member is emptied before the routine is terminated, so a nested or repeated call finds
  // nothing left to stop.
  _cycleRoutine.reset();
  _coroutineManager->TerminateCoroutine(handle);
}

// Works out from the stored throws which rows are already used up and when the next throw may
// start. The throws carry no row key, so each is matched by lure position, length and bonus.
void CustomBotInputStrategy::AccountPreviousActions() {
  size_t scripted = 0;
  for (const auto& [key, row] : Bot::DuelBotStartingFishGSI::Instance()->Values())
    if (key.DuelId == _currentDuelNumber) ++scripted;

  const auto type = _duelStateModel->DuelType;
  const auto& actions = _botModel->Actions;
  // The leading throws, one for each starting-fish row of this duel, did not come from the custom
  // rows and are skipped.
  for (size_t i = scripted; i < actions.size(); ++i) {
    const DuelRodThrowDTO& action = actions[i];
    const uint8_t orderIndex = LureOrderIndex(action.LureId);
    const int32_t duration = action.EndTime - action.StartTime;
    // The throw stores the bonus in percent and the table as a factor: 25 becomes 1.25. The
    // comparison allows 0.001 for float rounding, and an unmatched bonus leaves the id at 0.
    const float bonusValue = static_cast<float>(action.ThrowTheBaitBonus) / 100.0f + 1.0f;
    int16_t bonusId = 0;
    for (const auto& [key, bonus] : Bot::BotBaitBonusGSI::Instance()->Values()) {
      if (std::abs(bonus->Bonus() - bonusValue) < 0.001f) {
        bonusId = key;
        break;
      }
    }
    for (const auto& [key, row] : Bot::DuelBotCustomFishGSI::Instance()->Values()) {
      if (key.Type != type || key.DuelId != _currentDuelNumber || key.Lure != orderIndex) continue;
      // The stored throw's length plus the mini-game, as the rows were written.
      const int32_t length = duration + row->MinigameTime();
      if (length < row->FishingTimeMin() || length > row->FishingTimeMax() || row->BotBaitBonusId() != bonusId) continue;
      // Each match overwrites the start time, so the last matched throw decides it.
      _nextStartTime = CustomDate::Now() + row->AfterFishingPause();
      _usedCustomActions.push_back(key);
      break;
    }
  }
}

platform::engine::Routine CustomBotInputStrategy::CycleRoutine() {
  _cycling = true;
  while (true) {
    // On the first pass nothing is in process, so the routine either waits for throws already
    // queued or goes straight to creating one. Later passes finish the throw made by the pass
    // before.
    if (_currentActionInProcess) {
      // A generated throw is always finished and reported, also one whose
      // planned end passed while the last report was under way.
      const int32_t plannedEnd = _plannedEndTime;
      // The wait also ends near the duel's finish, so the open throw is settled before the cycle
      // stops.
      if (plannedEnd >= CustomDate::RealNow())
        co_yield platform::engine::WaitUntil{
            [this, plannedEnd] { return CustomDate::RealNow() >= plannedEnd || DuelIsNearFinish(); }};
      const Task<> report = FinishCurrentAction();
      _reporting = true;
      // The predicate refers to the local task, which lives in the routine's frame for as long as
      // the wait lasts. The next throw is not created until the report is done.
      co_yield platform::engine::WaitUntil{[&report] { return report.IsCompleted(); }};
      _reporting = false;
      if (!report.IsCompletedSuccessfully()) {
        // The cycle goes on; the failure is for the unobserved-failure sink.
        const std::exception_ptr error = report.Exception();
        if (!platform::async::RaiseUnobservedTaskException(error)) platform::async::ReportError(error);
      }
    } else if (const auto& actions = _botModel->Actions; !actions.empty() && actions.back().EndTime >= CustomDate::RealNow()) {
      const int32_t lastEnd = actions.back().EndTime;
      co_yield platform::engine::WaitUntil{[this, lastEnd] { return CustomDate::RealNow() >= lastEnd || DuelIsNearFinish(); }};
      // The first generated throw comes the default pause after the server's last.
      _nextStartTime = 0;
    }
    // Checked after both branches, since either wait may have ended because of the finish and not
    // because of the throw.
    if (DuelIsNearFinish()) break;
    if (!CreateNewAction()) break;
  }
  _cycling = false;
}

// Queues one throw and returns true, or returns false to end the cycle. The lure is chosen first
// because its position decides which rows are preferred.
bool CustomBotInputStrategy::CreateNewAction() {
  const int16_t lure = ChooseLure();
  const uint8_t level = LureLevel(lure);
  const uint8_t orderIndex = LureOrderIndex(lure);
  const auto key = ChooseCustomAction(orderIndex);
  if (!key) {
    Log::Error("No unused custom actions left!");
    return false;
  }
  std::shared_ptr<Bot::DuelBotCustomFishGRSI> row;
  if (!Bot::DuelBotCustomFishGSI::Instance()->TryGet(*key, row) || !row) return false;

  DuelRodThrowDTO action = ::Common::Logic::Helpers::BotCustomFishItemHelper::CreateDuelRodThrowDTO(
      _botModel->Id(), _duelStateModel->DuelId, {lure, level}, DefaultFish(), *row, NextStartTime(), BotRodId);
  // The pause is counted from the planned end, not from the moment the throw is closed.
  _nextStartTime = action.EndTime + row->AfterFishingPause();
  _currentAction = *key;
  _currentActionInProcess = true;
  // The planned end is stored apart, as the queued copy has its own end replaced below.
  _plannedEndTime = action.EndTime;
  // A throw that would start within the closing margin is not queued, and the cycle ends.
  if (action.StartTime >= _duelStateModel->ProjectedFinishTime - SecondsBeforeEndToStopBehaviour) return false;
  action.EndTime = OpenEnd;
  _botModel->Actions.push_back(std::move(action));
  return true;
}

// Decides the catch at the last moment, from the score as it stands, and writes it into the queued
// throw before sending a copy.
Task<> CustomBotInputStrategy::FinishCurrentAction() {
  const bool nearFinish = DuelIsNearFinish();
  // Outside the closing margin an always-catching bot catches. Otherwise it must be behind in
  // fish: 2 against 3 is a catch, 3 against 3 an escape.
  const bool caught = _botAlwaysCatches && !nearFinish ? true : _botModel->DuelFishCount() < _playerModel->DuelFishCount();
  // A row whose fish escaped is not marked and may be chosen again.
  if (caught && _currentActionInProcess) _usedCustomActions.push_back(_currentAction);
  _currentAction = {};
  _currentActionInProcess = false;

  // Nothing is queued behind the throw in process.
  auto& actions = _botModel->Actions;
  DuelRodThrowDTO finished;
  for (auto it = actions.rbegin(); it != actions.rend(); ++it) {
    if (it->EndTime != OpenEnd) continue;
    it->IsCompleted = caught;
    it->EndTime = CustomDate::Now();
    finished = *it;
    break;
  }
  return ReportAsync(std::move(finished));
}

// Takes the throw by value, because a reference could dangle once the coroutine is suspended.
Task<> CustomBotInputStrategy::ReportAsync(DuelRodThrowDTO action) {
  RAR::DuelBotRodPullRequest request;
  request.BotRodThrowDTO = std::make_shared<DuelRodThrowDTO>(std::move(action));
  try {
    co_await networking::SendOrThrow(*_customNetwork, [](const auto& o) { return o.DuelBotRodPullOp; }, std::move(request));
  } catch (const Orvendal::Protocol::CustomOperations::OperationException<>& error) {
    // For the two codes below the task completes normally; other failures stay in the task, where
    // CycleRoutine picks them up.
    const auto code = error.ErrorCode();
    // The duel is over or gone on the server: nothing is left to report to.
    if (code && (*code == static_cast<int16_t>(CustomErrorCode::DuelRodPullAfterDuelFinished) ||
                 *code == static_cast<int16_t>(CustomErrorCode::DuelNotFound)))
      co_return;
    throw;
  } catch (...) {
    Log::Error("[CustomBotInputStrategy] DuelBotRodPull failed: {0}", std::current_exception());
    throw;
  }
}

// Compares the first two lures at most. With the player at 30 and 10 and the bot at 20 and 15, the
// margins are 10 and -5, so the first is chosen. Without lures the result is 0.
int16_t CustomBotInputStrategy::ChooseLure() const {
  const auto& lures = _duelStateModel->AvailableLures;
  if (!lures || lures->empty()) return 0;
  if (lures->size() == 1) return lures->front();
  // The slot where the player leads the bot by most; the second on a tie.
  const auto& playerSlots = _playerModel->AvailableFishes();
  const auto& botSlots = _botModel->AvailableFishes();
  const int16_t first = (*lures)[0];
  const int16_t second = (*lures)[1];
  const int32_t firstMargin = PointsIn(playerSlots, first) - PointsIn(botSlots, first);
  const int32_t secondMargin = PointsIn(playerSlots, second) - PointsIn(botSlots, second);
  return firstMargin > secondMargin ? first : second;
}

// The levels were read when the duel started; a lure missing from them is logged and treated as
// level 1, so the throw still goes ahead.
uint8_t CustomBotInputStrategy::LureLevel(int16_t lureId) const {
  const auto found = _lureLevels.find(lureId);
  if (found != _lureLevels.end()) return found->second;
  Log::Error("Custom bot could not find level for lure {0}. Returning level 1", lureId);
  return 1;
}

// Positions count from 1, as the Lure field of the table keys does: the first lure gives 1, the
// second 2. An unknown lure is logged and gives 1.
uint8_t CustomBotInputStrategy::LureOrderIndex(int16_t lureId) const {
  const auto& lures = _duelStateModel->AvailableLures;
  if (lures) {
    const auto found = std::find(lures->begin(), lures->end(), lureId);
    if (found != lures->end()) return static_cast<uint8_t>(found - lures->begin() + 1);
  }
  Log::Error("The lure with id {0} is not available", lureId);
  return 1;
}

// Returns the first unused row for the given lure position. Failing that, it falls back to the
// first unused row of this duel for another position, and it is empty when all are used.
std::optional<DuelLureFishIndex> CustomBotInputStrategy::ChooseCustomAction(uint8_t orderIndex) const {
  std::optional<DuelLureFishIndex> anyLure;
  for (const auto& [key, row] : Bot::DuelBotCustomFishGSI::Instance()->Values()) {
    if (key.Type != _duelStateModel->DuelType || key.DuelId != _currentDuelNumber) continue;
    // A plain reference, because a lambda cannot capture a structured binding in C++17.
    const DuelLureFishIndex& candidate = key;
    const bool used = std::any_of(_usedCustomActions.begin(), _usedCustomActions.end(),
                                  [&candidate](const DuelLureFishIndex& usedKey) { return SameKey(usedKey, candidate); });
    if (used) continue;
    if (key.Lure == orderIndex) return key;
    if (!anyLure) anyLure = key;
  }
  return anyLure;
}

// Picks a random fish of the current location whose id is not among the available lures. Gives 0
// when the location has no list or no fish remains.
int16_t CustomBotInputStrategy::DefaultFish() const {
  const auto location = static_cast<int16_t>(_userInventory->GetCurrentLocation());
  const std::vector<int16_t>* fishes = _itemConsts->FishIdByLocation.Find(location);
  if (!fishes) return 0;
  const std::vector<int16_t> lures = _duelStateModel->AvailableLures.value_or(std::vector<int16_t>{});
  std::vector<int16_t> candidates;
  for (const int16_t fish : *fishes)
    if (std::find(lures.begin(), lures.end(), fish) == lures.end()) candidates.push_back(fish);
  if (candidates.empty()) return 0;
  SharedRandom random;
  // Returns from the first pass, so just the first shuffled entry is used.
  for (const int16_t fish : Quellbay::Utils::CollectionsExtensions::Shuffle(candidates, random)) return fish;
  return 0;
}

}  // namespace game::features::duels

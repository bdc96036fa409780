/*
 * Records tutorial milestones in the player's items and answers with what changed. The handlers
 * that take a value from the request check it first, then pass a small write to Written, which
 * runs it through ItemChanges inside one Players.Update call and puts the resulting delta in the
 * reply. Progress takes three forms: a step counter, flags set to 1, and bit masks that gather
 * several passes in one item. The registration function at the end ties each operation code to its
 * handler.
 */
#include "shared_model/protocol/request_and_response/collection_records.h"
#include "shared_model/protocol/request_and_response/duel_records.h"
#include "shared_model/protocol/request_and_response/equipment_records.h"
#include "tools/local_server/game_server.h"
#include "tools/local_server/operation_groups.h"

namespace LocalServer {

namespace {

using Common::Protocol::CustomOperationCode;
namespace Records = Common::Protocol::RequestAndResponse;
namespace Enums = Common::Base::Types::Enums;
using Enums::ItemType;
using Enums::PersonalItemType;

constexpr int16_t Id(PersonalItemType item) { return static_cast<int16_t>(item); }
constexpr int16_t kTutorialStep = static_cast<int16_t>(Enums::CounterItemType::TutorialStep);
// The four bits add up to 15. ANDing a request with the complement leaves just the unknown bits,
// so 5 (1 | 4) is accepted and 16 is refused.
constexpr int32_t kAllPassingTypes = 1 | 2 | 4 | 8;
constexpr int32_t kAllDailyChallengeSteps = 1;
// The step that ends the guided tutorial.
constexpr int32_t kFinalTutorialStep = static_cast<int32_t>(Enums::TutorialStepsEnum::EndDuel2);

// Runs `write` on the player's items and answers with what it changed.
template <class TResponse, class Write>
HttpReply Written(const OperationCall& call, Write write) {
  // Filled inside the update and read after it. If the write changes nothing, as when TutorialPass
  // gets 0 bits, it stays empty and the reply is still a success.
  std::optional<Common::Protocol::Data::ChangePropertiesDTO> delta;
  call.Services.Players.Update(call.UserId, [&](PlayerState& state) {
    ItemChanges changes(state);
    write(changes);
    if (!changes.Any()) return false;
    delta = changes.Delta(call.Services.GameNow());
    return true;
  });
  return call.Success(TResponse{}, delta);
}

// A milestone of no members: its item becomes 1.
template <class TResponse>
OperationHandlers::Handler Marks(PersonalItemType item) {
  // The item is captured by value because the handler runs long after Marks has returned.
  return [item](const OperationCall& call) {
    return Written<TResponse>(call, [&](ItemChanges& changes) { changes.Set(ItemType::Personal, Id(item), 1); });
  };
}

HttpReply TutorialStepDone(const OperationCall& call) {
  const auto* request = call.Request<Records::TutorialStepDoneRequest>();
  // A missing request becomes step 0, which the range check below refuses.
  const int32_t step = request ? request->StepNumber : 0;
  if (step < 1 || step > static_cast<int32_t>(Enums::TutorialStepsEnum::DuelHint)) return call.Failure("No such tutorial step");
  return Written<Records::TutorialStepDoneResponse>(
      call, [&](ItemChanges& changes) { changes.Set(ItemType::Counter, kTutorialStep, step); });
}

HttpReply TutorialPass(const OperationCall& call) {
  const auto* request = call.Request<Records::TutorialPassRequest>();
  const int32_t bits = request ? static_cast<int32_t>(request->TutorialPassingType) : 0;
  // Zero passes this check, so a request without bits succeeds and writes nothing.
  if ((bits & ~kAllPassingTypes) != 0) return call.Failure("No such tutorial");
  return Written<Records::TutorialPassResponse>(call, [&](ItemChanges& changes) {
    if (bits != 0) changes.SetBits(ItemType::Personal, Id(PersonalItemType::TutorialProgress), bits);
  });
}

HttpReply DailyChallengeTutorialPass(const OperationCall& call) {
  const auto* request = call.Request<Records::DailyChallengeTutorialPassRequest>();
  const int32_t bits = request ? static_cast<int32_t>(request->TutorialStep) : 0;
  // Zero is refused here, unlike in TutorialPass. With a mask of 1, the single value that gets
  // through is 1.
  if (bits == 0 || (bits & ~kAllDailyChallengeSteps) != 0) return call.Failure("No such tutorial step");
  return Written<Records::DailyChallengeTutorialPassResponse>(call, [&](ItemChanges& changes) {
    changes.SetBits(ItemType::Personal, Id(PersonalItemType::DailyChallengeTutorialPass), bits);
  });
}

HttpReply GenerateCompletedTutorial(const OperationCall& call) {
  if (!call.Services.Settings.DeveloperOperations) return call.Failure("Developer operations are off");
  return Written<Records::GenerateCompletedTutorialResponse>(call, [](ItemChanges& changes) {
    // The counter is raised but not lowered: a player already past the final step keeps their
    // value, and a missing counter counts as 0.
    if (changes.Value(ItemType::Counter, kTutorialStep).value_or(0) < kFinalTutorialStep)
      changes.Set(ItemType::Counter, kTutorialStep, kFinalTutorialStep);
    // These are the flags that the Marks handlers set one at a time, plus TutorialPassed, which no
    // other handler here writes.
    for (const PersonalItemType item :
         {PersonalItemType::TutorialPassed, PersonalItemType::LureMenuVisited, PersonalItemType::StarsTutorialPassed,
          PersonalItemType::DuelHintShown, PersonalItemType::QuestTutorialPassed, PersonalItemType::LureUpgradeTutorialPassed})
      changes.Set(ItemType::Personal, Id(item), 1);
    changes.SetBits(ItemType::Personal, Id(PersonalItemType::TutorialProgress), kAllPassingTypes);
    changes.SetBits(ItemType::Personal, Id(PersonalItemType::DailyChallengeTutorialPass), kAllDailyChallengeSteps);
  });
}

}  // namespace

// Marks runs once here for each code and returns the handler that is stored; the other handlers
// are passed as plain functions.
void RegisterTutorialOperations(OperationHandlers& handlers) {
  handlers.Add(CustomOperationCode::TutorialStepDone, TutorialStepDone);
  handlers.Add(CustomOperationCode::TutorialPass, TutorialPass);
  handlers.Add(CustomOperationCode::DailyChallengeTutorialPass, DailyChallengeTutorialPass);
  handlers.Add(CustomOperationCode::LureMenuVisit, Marks<Records::LureMenuVisitResponse>(PersonalItemType::LureMenuVisited));
  handlers.Add(CustomOperationCode::StarsTutorialPass,
               Marks<Records::StarsTutorialPassResponse>(PersonalItemType::StarsTutorialPassed));
  handlers.Add(CustomOperationCode::ShowDuelHint, Marks<Records::ShowDuelHintResponse>(PersonalItemType::DuelHintShown));
  handlers.Add(CustomOperationCode::QuestEventTutorialPass,
               Marks<Records::QuestEventTutorialPassResponse>(PersonalItemType::QuestTutorialPassed));
  handlers.Add(CustomOperationCode::LureUpgradeTutorialPass,
               Marks<Records::LureUpgradeTutorialPassResponse>(PersonalItemType::LureUpgradeTutorialPassed));
  handlers.Add(CustomOperationCode::GenerateCompletedTutorial, GenerateCompletedTutorial);
}

}  // namespace LocalServer

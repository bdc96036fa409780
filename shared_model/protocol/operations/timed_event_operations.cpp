/*
 * Defines New for each operation of the quest event, championship and daily challenge group, the
 * step the registry's Create relies on to obtain an object. Every New returns a fresh, separately
 * owned object and keeps no reference to it, so calling one twice gives two operations, neither of
 * them registered until it is passed to Add.
 */
#include "shared_model/protocol/operations/timed_event_operations.h"

namespace Common::Protocol::CustomOperations {

// An operation declared in the header without such a definition compiles, but the registry's call
// to its New then fails to link.
std::shared_ptr<QuestCompleteOperation> QuestCompleteOperation::New() {
  // The shared_ptr learns here, where the class is complete, how to destroy the object. Holders
  // that see only a forward declaration can therefore still release it.
  return std::make_shared<QuestCompleteOperation>();
}
std::shared_ptr<DailyChallengeRewardsReceiveOperation> DailyChallengeRewardsReceiveOperation::New() {
  return std::make_shared<DailyChallengeRewardsReceiveOperation>();
}
std::shared_ptr<DailyChallengeGetOperation> DailyChallengeGetOperation::New() {
  return std::make_shared<DailyChallengeGetOperation>();
}
std::shared_ptr<DailyChallengeStateUpdateOperation> DailyChallengeStateUpdateOperation::New() {
  return std::make_shared<DailyChallengeStateUpdateOperation>();
}
std::shared_ptr<DailyChallengePointsUpdateOperation> DailyChallengePointsUpdateOperation::New() {
  return std::make_shared<DailyChallengePointsUpdateOperation>();
}
std::shared_ptr<QuestPointsRewardsReceiveOperation> QuestPointsRewardsReceiveOperation::New() {
  return std::make_shared<QuestPointsRewardsReceiveOperation>();
}
std::shared_ptr<QuestCompleteRewardsReceiveOperation> QuestCompleteRewardsReceiveOperation::New() {
  return std::make_shared<QuestCompleteRewardsReceiveOperation>();
}
std::shared_ptr<LastQuestEventGetOperation> LastQuestEventGetOperation::New() {
  return std::make_shared<LastQuestEventGetOperation>();
}
// The registry keeps this object under the shorter member name QuestEventCompleteOp.
std::shared_ptr<QuestEventForceCompleteOperation> QuestEventForceCompleteOperation::New() {
  return std::make_shared<QuestEventForceCompleteOperation>();
}
std::shared_ptr<QuestEventCreateOperation> QuestEventCreateOperation::New() {
  return std::make_shared<QuestEventCreateOperation>();
}
std::shared_ptr<ChampionshipRewardsReceiveOperation> ChampionshipRewardsReceiveOperation::New() {
  return std::make_shared<ChampionshipRewardsReceiveOperation>();
}
std::shared_ptr<CheatChampionshipCompleteOperation> CheatChampionshipCompleteOperation::New() {
  return std::make_shared<CheatChampionshipCompleteOperation>();
}
std::shared_ptr<CheatChampionshipUserPointsSetOperation> CheatChampionshipUserPointsSetOperation::New() {
  return std::make_shared<CheatChampionshipUserPointsSetOperation>();
}
std::shared_ptr<ChampionshipEventCreateOperation> ChampionshipEventCreateOperation::New() {
  return std::make_shared<ChampionshipEventCreateOperation>();
}
std::shared_ptr<ChampionshipBotPointsUpdateOperation> ChampionshipBotPointsUpdateOperation::New() {
  return std::make_shared<ChampionshipBotPointsUpdateOperation>();
}
// Returns the mutable type, as Add is given that pointer; the registry adds const when it stores
// the member.
std::shared_ptr<ChampionshipLeaderboardAchievementCreateOperation> ChampionshipLeaderboardAchievementCreateOperation::New() {
  return std::make_shared<ChampionshipLeaderboardAchievementCreateOperation>();
}

}  // namespace Common::Protocol::CustomOperations

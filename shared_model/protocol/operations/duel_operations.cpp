/*
 * Supplies the factories for the duel operations, from finding an opponent to finishing or
 * cancelling. They keep no record of one another: creating a finish operation does not check that
 * a start was ever created, so the order of a duel's steps is left to the callers.
 */
#include "shared_model/protocol/operations/duel_operations.h"

namespace Common::Protocol::CustomOperations {

std::shared_ptr<DuelOpponentFindOperation> DuelOpponentFindOperation::New() {
  return std::make_shared<DuelOpponentFindOperation>();
}
std::shared_ptr<DuelLureSelectOperation> DuelLureSelectOperation::New() {
  return std::make_shared<DuelLureSelectOperation>();
}
std::shared_ptr<DuelStartOperation> DuelStartOperation::New() {
  return std::make_shared<DuelStartOperation>();
}
std::shared_ptr<DuelRodThrowOperation> DuelRodThrowOperation::New() {
  return std::make_shared<DuelRodThrowOperation>();
}
// A separate class from DuelBotRodPullOperation at the end, with its own records and codes. The
// two factories are not interchangeable, although their names differ by one word.
std::shared_ptr<DuelRodPullOperation> DuelRodPullOperation::New() {
  return std::make_shared<DuelRodPullOperation>();
}
std::shared_ptr<DuelFinishOperation> DuelFinishOperation::New() {
  return std::make_shared<DuelFinishOperation>();
}
std::shared_ptr<DuelCancelOperation> DuelCancelOperation::New() {
  return std::make_shared<DuelCancelOperation>();
}
std::shared_ptr<LastDuelInfoGetOperation> LastDuelInfoGetOperation::New() {
  return std::make_shared<LastDuelInfoGetOperation>();
}
std::shared_ptr<ShowDuelHintOperation> ShowDuelHintOperation::New() {
  return std::make_shared<ShowDuelHintOperation>();
}
std::shared_ptr<UserDuelLuresGetOperation> UserDuelLuresGetOperation::New() {
  return std::make_shared<UserDuelLuresGetOperation>();
}
std::shared_ptr<DuelBotRodPullOperation> DuelBotRodPullOperation::New() {
  return std::make_shared<DuelBotRodPullOperation>();
}

}  // namespace Common::Protocol::CustomOperations

/*
 * Builds the operations for rods, lures and boosters, one new object per call and with no shared
 * state between calls. The bodies stay out of the header, so a change to how an object is created
 * recompiles this unit and not those that include the header.
 */
#include "shared_model/protocol/operations/equipment_operations.h"

namespace Common::Protocol::CustomOperations {

std::shared_ptr<RodParameterUpgradeOperation> RodParameterUpgradeOperation::New() {
  return std::make_shared<RodParameterUpgradeOperation>();
}
std::shared_ptr<LureSelectOperation> LureSelectOperation::New() {
  return std::make_shared<LureSelectOperation>();
}
std::shared_ptr<LureUpgradeOperation> LureUpgradeOperation::New() {
  return std::make_shared<LureUpgradeOperation>();
}
// Activating and deactivating a booster are two classes with two factories, not one operation with
// a flag, so the caller chooses the direction by the factory it calls.
std::shared_ptr<UserBoosterActivateOperation> UserBoosterActivateOperation::New() {
  return std::make_shared<UserBoosterActivateOperation>();
}
std::shared_ptr<UserBoostersListGetOperation> UserBoostersListGetOperation::New() {
  return std::make_shared<UserBoostersListGetOperation>();
}
std::shared_ptr<UserBoosterDeactivateOperation> UserBoosterDeactivateOperation::New() {
  return std::make_shared<UserBoosterDeactivateOperation>();
}
std::shared_ptr<LureMenuVisitOperation> LureMenuVisitOperation::New() {
  return std::make_shared<LureMenuVisitOperation>();
}
std::shared_ptr<RodSelectOperation> RodSelectOperation::New() {
  return std::make_shared<RodSelectOperation>();
}
std::shared_ptr<FavoriteRodDeclareOperation> FavoriteRodDeclareOperation::New() {
  return std::make_shared<FavoriteRodDeclareOperation>();
}
std::shared_ptr<UserRodsGetOperation> UserRodsGetOperation::New() {
  return std::make_shared<UserRodsGetOperation>();
}

}  // namespace Common::Protocol::CustomOperations

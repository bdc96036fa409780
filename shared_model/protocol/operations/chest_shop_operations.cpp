/*
 * Holds the factories through which callers get chest, shop and offer operations as shared
 * pointers. Each New builds a fresh object, so two calls never share one. None takes an argument,
 * so the request data has to be supplied later, when the operation is sent.
 */
#include "shared_model/protocol/operations/chest_shop_operations.h"

namespace Common::Protocol::CustomOperations {

// The factories follow the order of the entries in the header. An entry added there needs its New
// here as well; without it, code that calls the factory compiles but does not link.
std::shared_ptr<UserChestSlotsListGetOperation> UserChestSlotsListGetOperation::New() {
  return std::make_shared<UserChestSlotsListGetOperation>();
}
std::shared_ptr<UserChestUnlockOperation> UserChestUnlockOperation::New() {
  return std::make_shared<UserChestUnlockOperation>();
}
std::shared_ptr<UserChestOpenOperation> UserChestOpenOperation::New() {
  return std::make_shared<UserChestOpenOperation>();
}
std::shared_ptr<UserChestQuickOpenOperation> UserChestQuickOpenOperation::New() {
  return std::make_shared<UserChestQuickOpenOperation>();
}
// Although it is named after duels, this operation is declared in the chest and shop header, so
// its factory belongs here and not with the duel ones.
std::shared_ptr<DuelAccumulativeRewardReceiveOperation> DuelAccumulativeRewardReceiveOperation::New() {
  return std::make_shared<DuelAccumulativeRewardReceiveOperation>();
}
std::shared_ptr<UserOffersListGetOperation> UserOffersListGetOperation::New() {
  return std::make_shared<UserOffersListGetOperation>();
}
std::shared_ptr<OfferBuyOperation> OfferBuyOperation::New() {
  return std::make_shared<OfferBuyOperation>();
}
std::shared_ptr<UserShopItemBuyOperation> UserShopItemBuyOperation::New() {
  return std::make_shared<UserShopItemBuyOperation>();
}
std::shared_ptr<UserShopLureOffersListGetOperation> UserShopLureOffersListGetOperation::New() {
  return std::make_shared<UserShopLureOffersListGetOperation>();
}
std::shared_ptr<UserShopLureOfferBuyOperation> UserShopLureOfferBuyOperation::New() {
  return std::make_shared<UserShopLureOfferBuyOperation>();
}
std::shared_ptr<ChestGenerateOperation> ChestGenerateOperation::New() {
  return std::make_shared<ChestGenerateOperation>();
}
std::shared_ptr<UserFreeChestInfoGetOperation> UserFreeChestInfoGetOperation::New() {
  return std::make_shared<UserFreeChestInfoGetOperation>();
}
std::shared_ptr<UserFreeChestOpenOperation> UserFreeChestOpenOperation::New() {
  return std::make_shared<UserFreeChestOpenOperation>();
}
std::shared_ptr<ChestAdsUpdateOperation> ChestAdsUpdateOperation::New() {
  return std::make_shared<ChestAdsUpdateOperation>();
}
// The class name has a capital U in SpeedUp, while the error code in its header entry is spelled
// ChestAdsSpeedupFailed; a search for one spelling that respects case misses the other.
std::shared_ptr<ChestAdsSpeedUpOperation> ChestAdsSpeedUpOperation::New() {
  return std::make_shared<ChestAdsSpeedUpOperation>();
}
std::shared_ptr<UserLureOffersRegenerateOperation> UserLureOffersRegenerateOperation::New() {
  return std::make_shared<UserLureOffersRegenerateOperation>();
}

}  // namespace Common::Protocol::CustomOperations

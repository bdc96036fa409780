/*
 * Creates the operations for the collection, its rewards, the tutorial marks and item grants.
 * Every factory does the same thing, a make_shared of its own class, and hands the caller the
 * first owner of the new object. The object is destroyed when the last shared pointer to it goes
 * away, so code that waits for a reply must see to it that some owner remains.
 */
#include "shared_model/protocol/operations/collection_operations.h"

namespace Common::Protocol::CustomOperations {

// make_shared places the object and its reference count in one allocation. If memory runs out it
// throws std::bad_alloc, so a caller need not test the result for null.
std::shared_ptr<FishCollectionItemsListGetOperation> FishCollectionItemsListGetOperation::New() {
  return std::make_shared<FishCollectionItemsListGetOperation>();
}
std::shared_ptr<CollectionRewardsGetOperation> CollectionRewardsGetOperation::New() {
  return std::make_shared<CollectionRewardsGetOperation>();
}
std::shared_ptr<UserLocationRewardReceiveOperation> UserLocationRewardReceiveOperation::New() {
  return std::make_shared<UserLocationRewardReceiveOperation>();
}
std::shared_ptr<TutorialStepDoneOperation> TutorialStepDoneOperation::New() {
  return std::make_shared<TutorialStepDoneOperation>();
}
std::shared_ptr<GenerateCompletedTutorialOperation> GenerateCompletedTutorialOperation::New() {
  return std::make_shared<GenerateCompletedTutorialOperation>();
}
std::shared_ptr<UserStarsRewardReceiveOperation> UserStarsRewardReceiveOperation::New() {
  return std::make_shared<UserStarsRewardReceiveOperation>();
}
// Several tutorial factories differ only in a prefix, as here and in the next two. When copying
// one, change the class name in all three places: the return type, the qualifier and the
// make_shared argument.
std::shared_ptr<StarsTutorialPassOperation> StarsTutorialPassOperation::New() {
  return std::make_shared<StarsTutorialPassOperation>();
}
std::shared_ptr<LureUpgradeTutorialPassOperation> LureUpgradeTutorialPassOperation::New() {
  return std::make_shared<LureUpgradeTutorialPassOperation>();
}
std::shared_ptr<QuestEventTutorialPassOperation> QuestEventTutorialPassOperation::New() {
  return std::make_shared<QuestEventTutorialPassOperation>();
}
std::shared_ptr<UserLocationRewardUpdateOperation> UserLocationRewardUpdateOperation::New() {
  return std::make_shared<UserLocationRewardUpdateOperation>();
}
std::shared_ptr<DailyChallengeTutorialPassOperation> DailyChallengeTutorialPassOperation::New() {
  return std::make_shared<DailyChallengeTutorialPassOperation>();
}
std::shared_ptr<NewUnlockedFishRewardsReceiveOperation> NewUnlockedFishRewardsReceiveOperation::New() {
  return std::make_shared<NewUnlockedFishRewardsReceiveOperation>();
}
std::shared_ptr<AchievementsGetOperation> AchievementsGetOperation::New() {
  return std::make_shared<AchievementsGetOperation>();
}
std::shared_ptr<LastViewedStarsUpdateOperation> LastViewedStarsUpdateOperation::New() {
  return std::make_shared<LastViewedStarsUpdateOperation>();
}
// This is a class of its own, not a base of the operations with a longer name ending in
// TutorialPass; each has its own records and codes in the header.
std::shared_ptr<TutorialPassOperation> TutorialPassOperation::New() {
  return std::make_shared<TutorialPassOperation>();
}
std::shared_ptr<AddItemOperation> AddItemOperation::New() {
  return std::make_shared<AddItemOperation>();
}

}  // namespace Common::Protocol::CustomOperations

/*
 * Drives the whole registry from one macro list, which is expanded here into forward declarations
 * and public members and in the source into the constructor's initialisers, so the three cannot
 * drift apart. Each entry passes through Create, which makes the object with the class's own New,
 * hands it to the base registry through Add and returns it for the member to hold. The constructor
 * body runs ValidateOperations only after the last member exists. Callers then read the members,
 * which cannot be reassigned. Codes() works from the enum and not from the list.
 */
#pragma once
// The operation registry: one instance of every server operation, registered
// by code and by request type. The operation classes are only declared here,
// so that a unit holding the registry, or the facade over it, parses no
// request or response record; a unit that sends an operation includes its
// group's header (account_operations.h, fishing_operations.h, ...), and
// all_operations.h brings every group.
#include <cstdint>
#include <memory>
#include <vector>

#include "libs/protocol_client/base_operation.h"
#include "shared_model/protocol/action_codes.h"
#include "shared_model/protocol/custom_operation_code.h"

// Class and registry member of every operation, in registration order.
#define ORV_CUSTOM_OPERATIONS_(X) \
  X(AuthenticateOperation, AuthenticateOp) \
  X(SyncStorageOperation, SyncStorageOp) \
  X(UserResourcesItemsOperation, UserResourcesItemsOp) \
  X(RodThrowOperation, RodThrowOp) \
  X(RodPullOperation, RodPullOp) \
  X(RodParameterUpgradeOperation, RodParameterUpgradeOp) \
  X(LureSelectOperation, LureSelectOp) \
  X(LureUpgradeOperation, LureUpgradeOp) \
  X(LicenseActivateOperation, LicenseActivateOp) \
  X(UserRodThrowRetryOperation, UserRodThrowRetryOp) \
  X(FishCollectionItemsListGetOperation, FishCollectionItemsListGetOp) \
  X(CollectionRewardsGetOperation, CollectionRewardsGetOp) \
  X(LocationChangeOperation, LocationChangeOp) \
  X(DuelOpponentFindOperation, DuelOpponentFindOp) \
  X(DuelLureSelectOperation, DuelLureSelectOp) \
  X(DuelStartOperation, DuelStartOp) \
  X(DuelRodThrowOperation, DuelRodThrowOp) \
  X(DuelRodPullOperation, DuelRodPullOp) \
  X(DuelFinishOperation, DuelFinishOp) \
  X(DuelCancelOperation, DuelCancelOp) \
  X(UserChestSlotsListGetOperation, UserChestSlotsListGetOp) \
  X(UserChestUnlockOperation, UserChestUnlockOp) \
  X(UserChestOpenOperation, UserChestOpenOp) \
  X(UserChestQuickOpenOperation, UserChestQuickOpenOp) \
  X(DuelAccumulativeRewardReceiveOperation, DuelAccumulativeRewardReceiveOp) \
  X(LastDuelInfoGetOperation, LastDuelInfoGetOp) \
  X(UserLocationRewardReceiveOperation, UserLocationRewardReceiveOp) \
  X(UserBoosterActivateOperation, UserBoosterActivateOp) \
  X(UserBoostersListGetOperation, UserBoostersListGetOp) \
  X(UserOffersListGetOperation, UserOffersListGetOp) \
  X(OfferBuyOperation, OfferBuyOp) \
  X(UserInfoUpdateOperation, UserInfoUpdateOp) \
  X(UserShopItemBuyOperation, UserShopItemBuyOp) \
  X(UserBoosterDeactivateOperation, UserBoosterDeactivateOp) \
  X(UserShopLureOffersListGetOperation, UserShopLureOffersListGetOp) \
  X(UserShopLureOfferBuyOperation, UserShopLureOfferBuyOp) \
  X(UserSonarInfoGetOperation, UserSonarInfoGetOp) \
  X(FishingCancelOperation, FishingCancelOp) \
  X(LureMenuVisitOperation, LureMenuVisitOp) \
  X(TutorialStepDoneOperation, TutorialStepDoneOp) \
  X(AccountsConnectOperation, AccountsConnectOp) \
  X(AccountsDisconnectOperation, AccountsDisconnectOp) \
  X(SendUserFeedbackOperation, SendUserFeedbackOp) \
  X(GenerateCompletedTutorialOperation, GenerateCompletedTutorialOp) \
  X(ChestGenerateOperation, ChestGenerateOp) \
  X(UserStarsRewardReceiveOperation, UserStarsRewardReceiveOp) \
  X(StarsTutorialPassOperation, StarsTutorialPassOp) \
  X(ShowDuelHintOperation, ShowDuelHintOp) \
  X(UserDuelLuresGetOperation, UserDuelLuresGetOp) \
  X(UserFreeChestInfoGetOperation, UserFreeChestInfoGetOp) \
  X(UserFreeChestOpenOperation, UserFreeChestOpenOp) \
  X(QuestCompleteOperation, QuestCompleteOp) \
  X(LureUpgradeTutorialPassOperation, LureUpgradeTutorialPassOp) \
  X(QuestEventTutorialPassOperation, QuestEventTutorialPassOp) \
  X(DuelBotRodPullOperation, DuelBotRodPullOp) \
  X(LocationUnlockOperation, LocationUnlockOp) \
  X(StorageBranchListOperation, StorageBranchListOp) \
  X(StorageBranchGetDataOperation, StorageBranchGetDataOp) \
  X(SyncOfflineStorageOperation, SyncOfflineStorageOp) \
  X(HardcodeRodPullOperation, HardcodeRodPullOp) \
  X(UserLocationRewardUpdateOperation, UserLocationRewardUpdateOp) \
  X(DailyChallengeRewardsReceiveOperation, DailyChallengeRewardsReceiveOp) \
  X(DailyChallengeTutorialPassOperation, DailyChallengeTutorialPassOp) \
  X(DailyChallengeGetOperation, DailyChallengeGetOp) \
  X(DailyChallengeStateUpdateOperation, DailyChallengeStateUpdateOp) \
  X(DailyChallengePointsUpdateOperation, DailyChallengePointsUpdateOp) \
  X(UserStateUpdateOperation, UserStateUpdateOp) \
  X(RodSelectOperation, RodSelectOp) \
  X(NewUnlockedFishRewardsReceiveOperation, NewUnlockedFishRewardsReceiveOp) \
  X(AchievementsGetOperation, AchievementsGetOp) \
  X(LastViewedStarsUpdateOperation, LastViewedStarsUpdateOp) \
  X(TutorialPassOperation, TutorialPassOp) \
  X(StartupOperation, StartupOp) \
  X(QuestPointsRewardsReceiveOperation, QuestPointsRewardsReceiveOp) \
  X(QuestCompleteRewardsReceiveOperation, QuestCompleteRewardsReceiveOp) \
  X(LastQuestEventGetOperation, LastQuestEventGetOp) \
  X(QuestEventForceCompleteOperation, QuestEventCompleteOp) \
  X(QuestEventCreateOperation, QuestEventCreateOp) \
  X(FavoriteRodDeclareOperation, FavoriteRodDeclareOp) \
  X(UserRodsGetOperation, UserRodsGetOp) \
  X(ChampionshipRewardsReceiveOperation, ChampionshipRewardsReceiveOp) \
  X(CheatChampionshipCompleteOperation, CheatChampionshipCompleteOp) \
  X(CheatChampionshipUserPointsSetOperation, CheatChampionshipUserPointsSetOp) \
  X(ChampionshipEventCreateOperation, ChampionshipEventCreateOp) \
  X(ChampionshipBotPointsUpdateOperation, ChampionshipBotPointsUpdateOp) \
  X(ChampionshipLeaderboardAchievementCreateOperation, ChampionshipLeaderboardAchievementCreateOp) \
  X(ChestAdsUpdateOperation, ChestAdsUpdateOp) \
  X(ChestAdsSpeedUpOperation, ChestAdsSpeedUpOp) \
  X(AddItemOperation, AddItemOp) \
  X(UserLureOffersRegenerateOperation, UserLureOffersRegenerateOp) \
  X(SetUserTelegramIdOperation, SetUserTelegramIdOp)

namespace Common::Protocol::CustomOperations {

// The semicolon belongs to the macro because the list puts nothing between its entries. A bare
// declaration is enough for a shared_ptr member, which may point to an incomplete type.
#define ORV_DECLARE_OPERATION_(Class, Member) class Class;
// Gives class AuthenticateOperation; class SyncStorageOperation; and so on, inside this namespace.
// A misspelt class name still compiles here, and fails only where the source asks that class for
// its New.
ORV_CUSTOM_OPERATIONS_(ORV_DECLARE_OPERATION_)
#undef ORV_DECLARE_OPERATION_

class Operations final : public Orvendal::Protocol::Http::Operations::HttpOperations {
 public:
  // Defined in the source, because each Create<Class>() calls Class::New and so needs the complete
  // class. The base is constructed before any member, which is what lets a member's initialiser
  // call Add. If one of these steps throws, the members built so far and the base are destroyed,
  // and no partly filled registry remains.
  Operations();
  // Out of line: releasing every member is compiled once, here.
  ~Operations() override;

  // Every CustomOperationCode value in ascending order.
  std::vector<uint8_t> Codes() const override { return ActionCodes<CustomOperationCode>(); }

// X(RodThrowOperation, RodThrowOp) becomes const std::shared_ptr<const RodThrowOperation>
// RodThrowOp. The outer const fixes the pointer after construction, the inner one allows only
// const methods on the operation. A member's name does not always follow its class:
// QuestEventForceCompleteOperation is held as QuestEventCompleteOp.
#define ORV_OPERATION_MEMBER_(Class, Member) const std::shared_ptr<const Class> Member;
  // C++ initialises members in the order they are declared, so the position of an entry in the
  // list decides when it is registered. Two entries with the same member name do not compile.
  ORV_CUSTOM_OPERATIONS_(ORV_OPERATION_MEMBER_)
#undef ORV_OPERATION_MEMBER_

 private:
  // Gives Add the pointer to the mutable object and returns a pointer to const for the same
  // object. The body is in operations.cpp, so only that source can instantiate it, which is enough
  // because the constructor's initialisers there are its callers.
  template <class TOperation>
  std::shared_ptr<const TOperation> Create();
};

}  // namespace Common::Protocol::CustomOperations

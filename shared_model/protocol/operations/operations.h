#pragma once
// The operation catalogue: one class per server operation (its route, records,
// code and failure code) and the registry that holds one instance of each.
#include <cstdint>
#include <memory>
#include <vector>

#include "shared_model/protocol/action_codes.h"
#include "shared_model/protocol/operations/authenticate_operation.h"
#include "shared_model/protocol/operations/route_operations.h"
#include "shared_model/protocol/request_and_response/account_records.h"
#include "shared_model/protocol/request_and_response/chest_shop_records.h"
#include "shared_model/protocol/request_and_response/collection_records.h"
#include "shared_model/protocol/request_and_response/duel_records.h"
#include "shared_model/protocol/request_and_response/equipment_records.h"
#include "shared_model/protocol/request_and_response/fishing_records.h"
#include "shared_model/protocol/request_and_response/timed_event_records.h"

namespace Common::Protocol::CustomOperations {

// Class, route, request, response, code, failure code. Each class is made
// only by its New, in its group's source, so that its vtable, and with it
// every record codec the operation reaches, is compiled there once.
#define ORV_CUSTOM_OPERATION_(Class, Route, Request, Response, Code, Failure)                        \
  class Class final : public Route<RequestAndResponse::Request, RequestAndResponse::Response> {      \
   public:                                                                                           \
    static std::shared_ptr<Class> New();                                                             \
    CustomOperationCode CodeType() const override { return CustomOperationCode::Code; }              \
    CustomErrorCode ErrorCodeType() const override { return CustomErrorCode::Failure; }              \
  };

ORV_CUSTOM_OPERATION_(SyncStorageOperation, AuthGetOperation, SyncStorageRequest, SyncStorageResponse, SyncStorage,
                      SyncStorageFailed)
ORV_CUSTOM_OPERATION_(UserResourcesItemsOperation, AuthGetOperation, UserResourcesItemsRequest,
                      UserResourcesItemsResponse, UserResourcesItems, UserResourcesItemsFailed)
ORV_CUSTOM_OPERATION_(RodThrowOperation, AuthPostOperation, RodThrowRequest, RodThrowResponse, RodThrow,
                      RodThrowFailed)
ORV_CUSTOM_OPERATION_(RodPullOperation, AuthPostOperation, RodPullRequest, RodPullResponse, RodPull, RodPullFailed)
ORV_CUSTOM_OPERATION_(RodParameterUpgradeOperation, AuthPostOperation, RodParameterUpgradeRequest,
                      RodParameterUpgradeResponse, RodParameterUpgrade, RodParameterUpgradeFailed)
ORV_CUSTOM_OPERATION_(LureSelectOperation, AuthPostOperation, LureSelectRequest, LureSelectResponse, LureSelect,
                      LureSelectFailed)
ORV_CUSTOM_OPERATION_(LureUpgradeOperation, AuthPostOperation, LureUpgradeRequest, LureUpgradeResponse, LureUpgrade,
                      LureUpgradeFailed)
ORV_CUSTOM_OPERATION_(LicenseActivateOperation, AuthPostOperation, LicenseActivateRequest, LicenseActivateResponse,
                      LicenseActivate, LicenseActivateFailed)
ORV_CUSTOM_OPERATION_(UserRodThrowRetryOperation, AuthPostOperation, UserRodThrowRetryRequest,
                      UserRodThrowRetryResponse, UserRodThrowRetry, UserRodThrowRetryFailed)
ORV_CUSTOM_OPERATION_(FishCollectionItemsListGetOperation, AuthGetOperation, FishCollectionItemsListGetRequest,
                      FishCollectionItemsListGetResponse, FishCollectionItemsListGet,
                      FishCollectionItemsListGetFailed)
ORV_CUSTOM_OPERATION_(CollectionRewardsGetOperation, AuthPostOperation, CollectionRewardsGetRequest,
                      CollectionRewardsGetResponse, CollectionRewardsGet, CollectionRewardsGetFailed)
ORV_CUSTOM_OPERATION_(LocationChangeOperation, AuthPostOperation, LocationChangeRequest, LocationChangeResponse,
                      LocationChange, LocationChangeFailed)
ORV_CUSTOM_OPERATION_(DuelOpponentFindOperation, AuthPostOperation, DuelOpponentFindRequest, DuelOpponentFindResponse,
                      DuelOpponentFind, DuelOpponentFindFailed)
ORV_CUSTOM_OPERATION_(DuelLureSelectOperation, AuthPostOperation, DuelLureSelectRequest, DuelLureSelectResponse,
                      DuelLureSelect, DuelLureSelectFailed)
ORV_CUSTOM_OPERATION_(DuelStartOperation, AuthPostOperation, DuelStartRequest, DuelStartResponse, DuelStart,
                      DuelStartFailed)
ORV_CUSTOM_OPERATION_(DuelRodThrowOperation, AuthPostOperation, DuelRodThrowRequest, DuelRodThrowResponse,
                      DuelRodThrow, DuelRodThrowFailed)
ORV_CUSTOM_OPERATION_(DuelRodPullOperation, AuthPostOperation, DuelRodPullRequest, DuelRodPullResponse, DuelRodPull,
                      DuelRodPullFailed)
ORV_CUSTOM_OPERATION_(DuelFinishOperation, AuthPostOperation, DuelFinishRequest, DuelFinishResponse, DuelFinish,
                      DuelFinishFailed)
ORV_CUSTOM_OPERATION_(DuelCancelOperation, AuthPostOperation, DuelCancelRequest, DuelCancelResponse, DuelCancel,
                      DuelCancelFailed)
ORV_CUSTOM_OPERATION_(UserChestSlotsListGetOperation, AuthGetOperation, UserChestSlotsListGetRequest,
                      UserChestSlotsListGetResponse, UserChestSlotsListGet, UserChestSlotsListGetFailed)
ORV_CUSTOM_OPERATION_(UserChestUnlockOperation, AuthPostOperation, UserChestUnlockRequest, UserChestUnlockResponse,
                      UserChestUnlock, UserChestUnlockFailed)
ORV_CUSTOM_OPERATION_(UserChestOpenOperation, AuthPostOperation, UserChestOpenRequest, UserChestOpenResponse,
                      UserChestOpen, UserChestOpenFailed)
ORV_CUSTOM_OPERATION_(UserChestQuickOpenOperation, AuthPostOperation, UserChestQuickOpenRequest,
                      UserChestQuickOpenResponse, UserChestQuickOpen, UserChestQuickOpenFailed)
ORV_CUSTOM_OPERATION_(DuelAccumulativeRewardReceiveOperation, AuthPostOperation, DuelAccumulativeRewardReceiveRequest,
                      DuelAccumulativeRewardReceiveResponse, DuelAccumulativeRewardReceive,
                      DuelAccumulativeRewardReceiveFailed)
ORV_CUSTOM_OPERATION_(LastDuelInfoGetOperation, AuthGetOperation, LastDuelInfoGetRequest, LastDuelInfoGetResponse,
                      LastDuelInfoGet, LastDuelInfoGetFailed)
ORV_CUSTOM_OPERATION_(UserLocationRewardReceiveOperation, AuthPostOperation, UserLocationRewardReceiveRequest,
                      UserLocationRewardReceiveResponse, UserLocationRewardReceive, UserLocationRewardReceiveFailed)
ORV_CUSTOM_OPERATION_(UserBoosterActivateOperation, AuthPostOperation, UserBoosterActivateRequest,
                      UserBoosterActivateResponse, UserBoosterActivate, UserBoosterActivateFailed)
ORV_CUSTOM_OPERATION_(UserBoostersListGetOperation, AuthGetOperation, UserBoostersListGetRequest,
                      UserBoostersListGetResponse, UserBoostersListGet, UserBoostersListGetFailed)
ORV_CUSTOM_OPERATION_(UserOffersListGetOperation, AuthGetOperation, UserOffersListGetRequest,
                      UserOffersListGetResponse, UserOffersListGet, UserOffersListGetFailed)
ORV_CUSTOM_OPERATION_(OfferBuyOperation, AuthPostOperation, OfferBuyRequest, OfferBuyResponse, OfferBuy,
                      OfferBuyFailed)
ORV_CUSTOM_OPERATION_(UserInfoUpdateOperation, AuthPostOperation, UserInfoUpdateRequest, UserInfoUpdateResponse,
                      UserInfoUpdate, UserInfoUpdateFailed)
ORV_CUSTOM_OPERATION_(UserShopItemBuyOperation, AuthPostOperation, UserShopItemBuyRequest, UserShopItemBuyResponse,
                      UserShopItemBuy, UserShopItemBuyFailed)
ORV_CUSTOM_OPERATION_(UserBoosterDeactivateOperation, AuthPostOperation, UserBoosterDeactivateRequest,
                      UserBoosterDeactivateResponse, UserBoosterDeactivate, UserBoosterDeactivateFailed)
ORV_CUSTOM_OPERATION_(UserShopLureOffersListGetOperation, AuthGetOperation, UserShopLureOffersListGetRequest,
                      UserShopLureOffersListGetResponse, UserShopLureOffersListGet, UserShopLureOffersListGetFailed)
ORV_CUSTOM_OPERATION_(UserShopLureOfferBuyOperation, AuthPostOperation, UserShopLureOfferBuyRequest,
                      UserShopLureOfferBuyResponse, UserShopLureOfferBuy, UserShopLureOfferBuyFailed)
ORV_CUSTOM_OPERATION_(UserSonarInfoGetOperation, AuthGetOperation, UserSonarInfoGetRequest, UserSonarInfoGetResponse,
                      UserSonarInfoGet, UserSonarInfoGetFailed)
ORV_CUSTOM_OPERATION_(FishingCancelOperation, AuthPostOperation, FishingCancelRequest, FishingCancelResponse,
                      FishingCancel, FishingCancelFailed)
ORV_CUSTOM_OPERATION_(LureMenuVisitOperation, AuthPostOperation, LureMenuVisitRequest, LureMenuVisitResponse,
                      LureMenuVisit, LureMenuVisitFailed)
ORV_CUSTOM_OPERATION_(TutorialStepDoneOperation, AuthPostOperation, TutorialStepDoneRequest, TutorialStepDoneResponse,
                      TutorialStepDone, TutorialStepDoneFailed)
ORV_CUSTOM_OPERATION_(AccountsConnectOperation, AuthPostOperation, AccountsConnectRequest, AccountsConnectResponse,
                      AccountsConnect, AccountsConnectFailed)
ORV_CUSTOM_OPERATION_(AccountsDisconnectOperation, AuthPostOperation, AccountsDisconnectRequest,
                      AccountsDisconnectResponse, AccountsDisconnect, AccountsDisconnectFailed)
ORV_CUSTOM_OPERATION_(SendUserFeedbackOperation, AuthPostOperation, SendUserFeedbackRequest, SendUserFeedbackResponse,
                      SendUserFeedback, SendUserFeedbackFailed)
ORV_CUSTOM_OPERATION_(GenerateCompletedTutorialOperation, AuthPostOperation, GenerateCompletedTutorialRequest,
                      GenerateCompletedTutorialResponse, GenerateCompletedTutorial, GenerateCompletedTutorialFailed)
ORV_CUSTOM_OPERATION_(ChestGenerateOperation, AuthPostOperation, ChestGenerateRequest, ChestGenerateResponse,
                      ChestGenerate, ChestGenerateFailed)
ORV_CUSTOM_OPERATION_(UserStarsRewardReceiveOperation, AuthPostOperation, UserStarsRewardReceiveRequest,
                      UserStarsRewardReceiveResponse, UserStarsRewardReceive, UserStarsRewardReceiveFailed)
ORV_CUSTOM_OPERATION_(StarsTutorialPassOperation, AuthPostOperation, StarsTutorialPassRequest,
                      StarsTutorialPassResponse, StarsTutorialPass, StarsTutorialPassFailed)
ORV_CUSTOM_OPERATION_(ShowDuelHintOperation, AuthPostOperation, ShowDuelHintRequest, ShowDuelHintResponse,
                      ShowDuelHint, ShowDuelHintFailed)
ORV_CUSTOM_OPERATION_(UserDuelLuresGetOperation, AuthGetOperation, UserDuelLuresGetRequest, UserDuelLuresGetResponse,
                      UserDuelLuresGet, UserDuelLuresGetFailed)
ORV_CUSTOM_OPERATION_(UserFreeChestInfoGetOperation, AuthGetOperation, UserFreeChestInfoGetRequest,
                      UserFreeChestInfoGetResponse, UserFreeChestInfoGet, UserFreeChestInfoGetFailed)
ORV_CUSTOM_OPERATION_(UserFreeChestOpenOperation, AuthPostOperation, UserFreeChestOpenRequest,
                      UserFreeChestOpenResponse, UserFreeChestOpen, UserFreeChestOpenFailed)
ORV_CUSTOM_OPERATION_(QuestCompleteOperation, AuthPostOperation, QuestCompleteRequest, QuestCompleteResponse,
                      QuestComplete, QuestCompleteFailed)
ORV_CUSTOM_OPERATION_(LureUpgradeTutorialPassOperation, AuthPostOperation, LureUpgradeTutorialPassRequest,
                      LureUpgradeTutorialPassResponse, LureUpgradeTutorialPass, LureUpgradeTutorialPassFailed)
ORV_CUSTOM_OPERATION_(QuestEventTutorialPassOperation, AuthPostOperation, QuestEventTutorialPassRequest,
                      QuestEventTutorialPassResponse, QuestEventTutorialPass, QuestEventTutorialPassFailed)
ORV_CUSTOM_OPERATION_(DuelBotRodPullOperation, AuthPostOperation, DuelBotRodPullRequest, DuelBotRodPullResponse,
                      DuelBotRodPull, DuelBotRodPullFailed)
ORV_CUSTOM_OPERATION_(LocationUnlockOperation, AuthPostOperation, LocationUnlockRequest, LocationUnlockResponse,
                      LocationUnlock, LocationUnlockFailed)
ORV_CUSTOM_OPERATION_(StorageBranchListOperation, GetOperation, StorageBranchListRequest, StorageBranchListResponse,
                      StorageBranchList, StorageBranchListFailed)
ORV_CUSTOM_OPERATION_(StorageBranchGetDataOperation, AuthGetOperation, StorageBranchGetDataRequest,
                      StorageBranchGetDataResponse, StorageBranchGetData, StorageBranchGetDataFailed)
ORV_CUSTOM_OPERATION_(SyncOfflineStorageOperation, GetOperation, SyncStorageOfflineRequest,
                      SyncStorageOfflineResponse, SyncOfflineStorage, SyncStorageFailed)
ORV_CUSTOM_OPERATION_(HardcodeRodPullOperation, AuthPostOperation, HardcodeRodPullRequest, HardcodeRodPullResponse,
                      HardcodeRodPull, HardcodeRodPullFailed)
ORV_CUSTOM_OPERATION_(UserLocationRewardUpdateOperation, AuthPostOperation, UserLocationRewardUpdateRequest,
                      UserLocationRewardUpdateResponse, UserLocationRewardUpdate, UserLocationRewardUpdateFailed)
ORV_CUSTOM_OPERATION_(DailyChallengeRewardsReceiveOperation, AuthPostOperation, DailyChallengeRewardsReceiveRequest,
                      DailyChallengeRewardsReceiveResponse, DailyChallengeRewardsReceive,
                      DailyChallengeRewardsReceiveFailed)
ORV_CUSTOM_OPERATION_(DailyChallengeTutorialPassOperation, AuthPostOperation, DailyChallengeTutorialPassRequest,
                      DailyChallengeTutorialPassResponse, DailyChallengeTutorialPass,
                      DailyChallengeTutorialPassFailed)
ORV_CUSTOM_OPERATION_(DailyChallengeGetOperation, AuthGetOperation, DailyChallengeGetRequest,
                      DailyChallengeGetResponse, DailyChallengeGet, DailyChallengeGetFailed)
ORV_CUSTOM_OPERATION_(DailyChallengeStateUpdateOperation, AuthPostOperation, DailyChallengeStateUpdateRequest,
                      DailyChallengeStateUpdateResponse, DailyChallengeStateUpdate, DailyChallengeStateUpdateFailed)
ORV_CUSTOM_OPERATION_(DailyChallengePointsUpdateOperation, AuthPostOperation, DailyChallengePointsUpdateRequest,
                      DailyChallengePointsUpdateResponse, DailyChallengePointsUpdate,
                      DailyChallengePointsUpdateFailed)
ORV_CUSTOM_OPERATION_(UserStateUpdateOperation, AuthPostOperation, UserStateUpdateRequest, UserStateUpdateResponse,
                      UserStateUpdate, UserStateUpdateFailed)
ORV_CUSTOM_OPERATION_(RodSelectOperation, AuthPostOperation, RodSelectRequest, RodSelectResponse, RodSelect,
                      RodSelectFailed)
ORV_CUSTOM_OPERATION_(NewUnlockedFishRewardsReceiveOperation, AuthPostOperation, NewUnlockedFishRewardsReceiveRequest,
                      NewUnlockedFishRewardsReceiveResponse, NewUnlockedFishRewardsReceive,
                      NewUnlockedFishRewardsReceiveFailed)
ORV_CUSTOM_OPERATION_(AchievementsGetOperation, AuthGetOperation, AchievementsGetRequest, AchievementsGetResponse,
                      AchievementsGet, AchievementsGetFailed)
ORV_CUSTOM_OPERATION_(LastViewedStarsUpdateOperation, AuthPostOperation, LastViewedStarsUpdateRequest,
                      LastViewedStarsUpdateResponse, LastViewedStarsUpdate, LastViewedStarsUpdateFailed)
ORV_CUSTOM_OPERATION_(TutorialPassOperation, AuthPostOperation, TutorialPassRequest, TutorialPassResponse,
                      TutorialPass, TutorialPassFailed)
ORV_CUSTOM_OPERATION_(StartupOperation, AuthPostOperation, StartupRequest, StartupResponse, Startup, StartupFailed)
ORV_CUSTOM_OPERATION_(QuestPointsRewardsReceiveOperation, AuthPostOperation, QuestPointsRewardsReceiveRequest,
                      QuestPointsRewardsReceiveResponse, QuestPointsRewardsReceive, QuestPointsRewardsReceiveFailed)
ORV_CUSTOM_OPERATION_(QuestCompleteRewardsReceiveOperation, AuthPostOperation, QuestCompletedRewardsReceiveRequest,
                      QuestCompletedRewardsReceiveResponse, QuestCompletedRewardsReceive,
                      QuestCompletedRewardsReceiveFailed)
ORV_CUSTOM_OPERATION_(LastQuestEventGetOperation, AuthGetOperation, LastQuestEventGetRequest,
                      LastQuestEventGetResponse, LastQuestEventGet, LastQuestEventGetFailed)
ORV_CUSTOM_OPERATION_(QuestEventForceCompleteOperation, AuthPostOperation, QuestEventForceCompleteRequest,
                      QuestEventForceCompleteResponse, QuestEventForceComplete, QuestEventForceCompleteFailed)
ORV_CUSTOM_OPERATION_(QuestEventCreateOperation, AuthPostOperation, QuestEventCreateRequest, QuestEventCreateResponse,
                      QuestEventCreate, QuestEventCreateFailed)
ORV_CUSTOM_OPERATION_(FavoriteRodDeclareOperation, AuthPostOperation, FavoriteRodDeclareRequest,
                      FavoriteRodDeclareResponse, FavoriteRodDeclare, FavoriteRodDeclareFailed)
ORV_CUSTOM_OPERATION_(UserRodsGetOperation, AuthGetOperation, UserRodsGetRequest, UserRodsGetResponse, UserRodsGet,
                      UserRodsGetFailed)
ORV_CUSTOM_OPERATION_(ChampionshipRewardsReceiveOperation, AuthPostOperation, ChampionshipPointsRewardsReceiveRequest,
                      ChampionshipRewardsReceiveResponse, ChampionshipPointsRewardsReceive,
                      ChampionshipPointsRewardsReceiveFailed)
ORV_CUSTOM_OPERATION_(CheatChampionshipCompleteOperation, AuthPostOperation, CheatChampionshipCompleteRequest,
                      CheatChampionshipCompleteResponse, CheatChampionshipComplete, CheatChampionshipCompleteFailed)
ORV_CUSTOM_OPERATION_(CheatChampionshipUserPointsSetOperation, AuthPostOperation,
                      CheatChampionshipUserPointsSetRequest, CheatChampionshipUserPointsSetResponse,
                      CheatChampionshipUserPointsSet, CheatChampionshipUserPointsSetFailed)
ORV_CUSTOM_OPERATION_(ChampionshipEventCreateOperation, AuthPostOperation, ChampionshipEventCreateRequest,
                      ChampionshipEventCreateResponse, ChampionshipEventCreate, ChampionshipEventCreateFailed)
ORV_CUSTOM_OPERATION_(ChampionshipBotPointsUpdateOperation, AuthPostOperation, ChampionshipBotPointsUpdateRequest,
                      ChampionshipBotPointsUpdateResponse, ChampionshipBotPointsUpdate,
                      ChampionshipBotPointsUpdateFailed)
ORV_CUSTOM_OPERATION_(ChampionshipLeaderboardAchievementCreateOperation, AuthPostOperation,
                      ChampionshipLeaderboardAchievementCreateRequest,
                      ChampionshipLeaderboardAchievementCreateResponse, ChampionshipLeaderboardAchievementCreate,
                      ChampionshipLeaderboardAchievementCreateFailed)
ORV_CUSTOM_OPERATION_(ChestAdsUpdateOperation, AuthPostOperation, ChestAdsUpdateRequest, ChestAdsUpdateResponse,
                      ChestAdsUpdate, ChestAdsUpdateFailed)
ORV_CUSTOM_OPERATION_(ChestAdsSpeedUpOperation, AuthPostOperation, ChestAdsSpeedUpRequest, ChestAdsSpeedUpResponse,
                      ChestAdsSpeedUp, ChestAdsSpeedupFailed)
ORV_CUSTOM_OPERATION_(AddItemOperation, AuthPostOperation, AddItemsRequest, AddItemsResponse, AddItemToUser,
                      AddItemFailed)
ORV_CUSTOM_OPERATION_(UserLureOffersRegenerateOperation, AuthPostOperation, UserLureOffersRegenerateRequest,
                      UserLureOffersRegenerateResponse, UserLureOffersRegenerate, UserLureOffersRegenerateFailed)
ORV_CUSTOM_OPERATION_(SetUserTelegramIdOperation, AuthPostOperation, SetUserTelegramIdRequest,
                      SetUserTelegramIdResponse, SetUserTelegramId, SetUserTelegramIdFailed)

#undef ORV_CUSTOM_OPERATION_

// One instance of every operation, registered by code and by request type.
class Operations final : public Orvendal::Protocol::Http::Operations::HttpOperations {
 public:
  Operations();

  // Every CustomOperationCode value in ascending order.
  std::vector<uint8_t> Codes() const override { return ActionCodes<CustomOperationCode>(); }

 private:
  template <class TOperation>
  std::shared_ptr<const TOperation> Create() {
    std::shared_ptr<TOperation> operation = TOperation::New();
    Add(operation);
    return operation;
  }

 public:
  const std::shared_ptr<const AuthenticateOperation> AuthenticateOp = Create<AuthenticateOperation>();
  const std::shared_ptr<const SyncStorageOperation> SyncStorageOp = Create<SyncStorageOperation>();
  const std::shared_ptr<const UserResourcesItemsOperation> UserResourcesItemsOp = Create<UserResourcesItemsOperation>();
  const std::shared_ptr<const RodThrowOperation> RodThrowOp = Create<RodThrowOperation>();
  const std::shared_ptr<const RodPullOperation> RodPullOp = Create<RodPullOperation>();
  const std::shared_ptr<const RodParameterUpgradeOperation> RodParameterUpgradeOp = Create<RodParameterUpgradeOperation>();
  const std::shared_ptr<const LureSelectOperation> LureSelectOp = Create<LureSelectOperation>();
  const std::shared_ptr<const LureUpgradeOperation> LureUpgradeOp = Create<LureUpgradeOperation>();
  const std::shared_ptr<const LicenseActivateOperation> LicenseActivateOp = Create<LicenseActivateOperation>();
  const std::shared_ptr<const UserRodThrowRetryOperation> UserRodThrowRetryOp = Create<UserRodThrowRetryOperation>();
  const std::shared_ptr<const FishCollectionItemsListGetOperation> FishCollectionItemsListGetOp = Create<FishCollectionItemsListGetOperation>();
  const std::shared_ptr<const CollectionRewardsGetOperation> CollectionRewardsGetOp = Create<CollectionRewardsGetOperation>();
  const std::shared_ptr<const LocationChangeOperation> LocationChangeOp = Create<LocationChangeOperation>();
  const std::shared_ptr<const DuelOpponentFindOperation> DuelOpponentFindOp = Create<DuelOpponentFindOperation>();
  const std::shared_ptr<const DuelLureSelectOperation> DuelLureSelectOp = Create<DuelLureSelectOperation>();
  const std::shared_ptr<const DuelStartOperation> DuelStartOp = Create<DuelStartOperation>();
  const std::shared_ptr<const DuelRodThrowOperation> DuelRodThrowOp = Create<DuelRodThrowOperation>();
  const std::shared_ptr<const DuelRodPullOperation> DuelRodPullOp = Create<DuelRodPullOperation>();
  const std::shared_ptr<const DuelFinishOperation> DuelFinishOp = Create<DuelFinishOperation>();
  const std::shared_ptr<const DuelCancelOperation> DuelCancelOp = Create<DuelCancelOperation>();
  const std::shared_ptr<const UserChestSlotsListGetOperation> UserChestSlotsListGetOp = Create<UserChestSlotsListGetOperation>();
  const std::shared_ptr<const UserChestUnlockOperation> UserChestUnlockOp = Create<UserChestUnlockOperation>();
  const std::shared_ptr<const UserChestOpenOperation> UserChestOpenOp = Create<UserChestOpenOperation>();
  const std::shared_ptr<const UserChestQuickOpenOperation> UserChestQuickOpenOp = Create<UserChestQuickOpenOperation>();
  const std::shared_ptr<const DuelAccumulativeRewardReceiveOperation> DuelAccumulativeRewardReceiveOp = Create<DuelAccumulativeRewardReceiveOperation>();
  const std::shared_ptr<const LastDuelInfoGetOperation> LastDuelInfoGetOp = Create<LastDuelInfoGetOperation>();
  const std::shared_ptr<const UserLocationRewardReceiveOperation> UserLocationRewardReceiveOp = Create<UserLocationRewardReceiveOperation>();
  const std::shared_ptr<const UserBoosterActivateOperation> UserBoosterActivateOp = Create<UserBoosterActivateOperation>();
  const std::shared_ptr<const UserBoostersListGetOperation> UserBoostersListGetOp = Create<UserBoostersListGetOperation>();
  const std::shared_ptr<const UserOffersListGetOperation> UserOffersListGetOp = Create<UserOffersListGetOperation>();
  const std::shared_ptr<const OfferBuyOperation> OfferBuyOp = Create<OfferBuyOperation>();
  const std::shared_ptr<const UserInfoUpdateOperation> UserInfoUpdateOp = Create<UserInfoUpdateOperation>();
  const std::shared_ptr<const UserShopItemBuyOperation> UserShopItemBuyOp = Create<UserShopItemBuyOperation>();
  const std::shared_ptr<const UserBoosterDeactivateOperation> UserBoosterDeactivateOp = Create<UserBoosterDeactivateOperation>();
  const std::shared_ptr<const UserShopLureOffersListGetOperation> UserShopLureOffersListGetOp = Create<UserShopLureOffersListGetOperation>();
  const std::shared_ptr<const UserShopLureOfferBuyOperation> UserShopLureOfferBuyOp = Create<UserShopLureOfferBuyOperation>();
  const std::shared_ptr<const UserSonarInfoGetOperation> UserSonarInfoGetOp = Create<UserSonarInfoGetOperation>();
  const std::shared_ptr<const FishingCancelOperation> FishingCancelOp = Create<FishingCancelOperation>();
  const std::shared_ptr<const LureMenuVisitOperation> LureMenuVisitOp = Create<LureMenuVisitOperation>();
  const std::shared_ptr<const TutorialStepDoneOperation> TutorialStepDoneOp = Create<TutorialStepDoneOperation>();
  const std::shared_ptr<const AccountsConnectOperation> AccountsConnectOp = Create<AccountsConnectOperation>();
  const std::shared_ptr<const AccountsDisconnectOperation> AccountsDisconnectOp = Create<AccountsDisconnectOperation>();
  const std::shared_ptr<const SendUserFeedbackOperation> SendUserFeedbackOp = Create<SendUserFeedbackOperation>();
  const std::shared_ptr<const GenerateCompletedTutorialOperation> GenerateCompletedTutorialOp = Create<GenerateCompletedTutorialOperation>();
  const std::shared_ptr<const ChestGenerateOperation> ChestGenerateOp = Create<ChestGenerateOperation>();
  const std::shared_ptr<const UserStarsRewardReceiveOperation> UserStarsRewardReceiveOp = Create<UserStarsRewardReceiveOperation>();
  const std::shared_ptr<const StarsTutorialPassOperation> StarsTutorialPassOp = Create<StarsTutorialPassOperation>();
  const std::shared_ptr<const ShowDuelHintOperation> ShowDuelHintOp = Create<ShowDuelHintOperation>();
  const std::shared_ptr<const UserDuelLuresGetOperation> UserDuelLuresGetOp = Create<UserDuelLuresGetOperation>();
  const std::shared_ptr<const UserFreeChestInfoGetOperation> UserFreeChestInfoGetOp = Create<UserFreeChestInfoGetOperation>();
  const std::shared_ptr<const UserFreeChestOpenOperation> UserFreeChestOpenOp = Create<UserFreeChestOpenOperation>();
  const std::shared_ptr<const QuestCompleteOperation> QuestCompleteOp = Create<QuestCompleteOperation>();
  const std::shared_ptr<const LureUpgradeTutorialPassOperation> LureUpgradeTutorialPassOp = Create<LureUpgradeTutorialPassOperation>();
  const std::shared_ptr<const QuestEventTutorialPassOperation> QuestEventTutorialPassOp = Create<QuestEventTutorialPassOperation>();
  const std::shared_ptr<const DuelBotRodPullOperation> DuelBotRodPullOp = Create<DuelBotRodPullOperation>();
  const std::shared_ptr<const LocationUnlockOperation> LocationUnlockOp = Create<LocationUnlockOperation>();
  const std::shared_ptr<const StorageBranchListOperation> StorageBranchListOp = Create<StorageBranchListOperation>();
  const std::shared_ptr<const StorageBranchGetDataOperation> StorageBranchGetDataOp = Create<StorageBranchGetDataOperation>();
  const std::shared_ptr<const SyncOfflineStorageOperation> SyncOfflineStorageOp = Create<SyncOfflineStorageOperation>();
  const std::shared_ptr<const HardcodeRodPullOperation> HardcodeRodPullOp = Create<HardcodeRodPullOperation>();
  const std::shared_ptr<const UserLocationRewardUpdateOperation> UserLocationRewardUpdateOp = Create<UserLocationRewardUpdateOperation>();
  const std::shared_ptr<const DailyChallengeRewardsReceiveOperation> DailyChallengeRewardsReceiveOp = Create<DailyChallengeRewardsReceiveOperation>();
  const std::shared_ptr<const DailyChallengeTutorialPassOperation> DailyChallengeTutorialPassOp = Create<DailyChallengeTutorialPassOperation>();
  const std::shared_ptr<const DailyChallengeGetOperation> DailyChallengeGetOp = Create<DailyChallengeGetOperation>();
  const std::shared_ptr<const DailyChallengeStateUpdateOperation> DailyChallengeStateUpdateOp = Create<DailyChallengeStateUpdateOperation>();
  const std::shared_ptr<const DailyChallengePointsUpdateOperation> DailyChallengePointsUpdateOp = Create<DailyChallengePointsUpdateOperation>();
  const std::shared_ptr<const UserStateUpdateOperation> UserStateUpdateOp = Create<UserStateUpdateOperation>();
  const std::shared_ptr<const RodSelectOperation> RodSelectOp = Create<RodSelectOperation>();
  const std::shared_ptr<const NewUnlockedFishRewardsReceiveOperation> NewUnlockedFishRewardsReceiveOp = Create<NewUnlockedFishRewardsReceiveOperation>();
  const std::shared_ptr<const AchievementsGetOperation> AchievementsGetOp = Create<AchievementsGetOperation>();
  const std::shared_ptr<const LastViewedStarsUpdateOperation> LastViewedStarsUpdateOp = Create<LastViewedStarsUpdateOperation>();
  const std::shared_ptr<const TutorialPassOperation> TutorialPassOp = Create<TutorialPassOperation>();
  const std::shared_ptr<const StartupOperation> StartupOp = Create<StartupOperation>();
  const std::shared_ptr<const QuestPointsRewardsReceiveOperation> QuestPointsRewardsReceiveOp = Create<QuestPointsRewardsReceiveOperation>();
  const std::shared_ptr<const QuestCompleteRewardsReceiveOperation> QuestCompleteRewardsReceiveOp = Create<QuestCompleteRewardsReceiveOperation>();
  const std::shared_ptr<const LastQuestEventGetOperation> LastQuestEventGetOp = Create<LastQuestEventGetOperation>();
  const std::shared_ptr<const QuestEventForceCompleteOperation> QuestEventCompleteOp = Create<QuestEventForceCompleteOperation>();
  const std::shared_ptr<const QuestEventCreateOperation> QuestEventCreateOp = Create<QuestEventCreateOperation>();
  const std::shared_ptr<const FavoriteRodDeclareOperation> FavoriteRodDeclareOp = Create<FavoriteRodDeclareOperation>();
  const std::shared_ptr<const UserRodsGetOperation> UserRodsGetOp = Create<UserRodsGetOperation>();
  const std::shared_ptr<const ChampionshipRewardsReceiveOperation> ChampionshipRewardsReceiveOp = Create<ChampionshipRewardsReceiveOperation>();
  const std::shared_ptr<const CheatChampionshipCompleteOperation> CheatChampionshipCompleteOp = Create<CheatChampionshipCompleteOperation>();
  const std::shared_ptr<const CheatChampionshipUserPointsSetOperation> CheatChampionshipUserPointsSetOp = Create<CheatChampionshipUserPointsSetOperation>();
  const std::shared_ptr<const ChampionshipEventCreateOperation> ChampionshipEventCreateOp = Create<ChampionshipEventCreateOperation>();
  const std::shared_ptr<const ChampionshipBotPointsUpdateOperation> ChampionshipBotPointsUpdateOp = Create<ChampionshipBotPointsUpdateOperation>();
  const std::shared_ptr<const ChampionshipLeaderboardAchievementCreateOperation> ChampionshipLeaderboardAchievementCreateOp = Create<ChampionshipLeaderboardAchievementCreateOperation>();
  const std::shared_ptr<const ChestAdsUpdateOperation> ChestAdsUpdateOp = Create<ChestAdsUpdateOperation>();
  const std::shared_ptr<const ChestAdsSpeedUpOperation> ChestAdsSpeedUpOp = Create<ChestAdsSpeedUpOperation>();
  const std::shared_ptr<const AddItemOperation> AddItemOp = Create<AddItemOperation>();
  const std::shared_ptr<const UserLureOffersRegenerateOperation> UserLureOffersRegenerateOp = Create<UserLureOffersRegenerateOperation>();
  const std::shared_ptr<const SetUserTelegramIdOperation> SetUserTelegramIdOp = Create<SetUserTelegramIdOperation>();
};

}  // namespace Common::Protocol::CustomOperations

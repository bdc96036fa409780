// What each provider forwards: every forwarded model reaches the analytics
// SDK once, under its own name with its own parameters, and nothing else
// does; the interface, progression, phase and user-property models are
// published to nobody outside the game.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/services/analytics/analytics_service.h"
#include "game/services/analytics/app_loading_event_models.h"
#include "game/services/analytics/app_update_event_model.h"
#include "game/services/analytics/development_log.h"
#include "game/services/analytics/duel_event_models.h"
#include "game/services/analytics/economy_event_models.h"
#include "game/services/analytics/fishing_event_models.h"
#include "game/services/analytics/interface_event_models.h"
#include "game/services/analytics/item_event_models.h"
#include "game/services/analytics/sdk_providers.h"
#include "game/services/analytics/tests/provider_signals.h"
#include "game/services/analytics/tests/sdk_parameter_printing.h"
#include "platform/di/signal_bus.h"
#include "platform/sdk/analytics_sdk.h"

namespace game::services::analytics {
namespace {

using platform::sdk::RecordingAnalyticsSdk;

// Holds one bus, the service that publishes on it and the three providers attached to it, while
// sdks records what the providers pass on. A test thus covers the full way from FireEvent to the
// recorded event.
class ForwardingTest : public ::testing::Test {
 protected:
  // The providers are created in the body, not by member initialisers, so that the signals are
  // declared on the bus before a provider is attached to it.
  ForwardingTest() {
    testing::DeclareProviderSignals(*bus);
    // This list matches, type for type, the models that ExpectPublishedOnly fires in the second
    // test. Keep the two in step when a model is added.
    testing::DeclareSignals<LevelUpAnalyticsModel, InventorySyncedAnalyticModel, InitCardSystemAnalyticsModel,
            LocationLoadingAnalyticsModel, StartProgressionAnalyticsModel, EndProgressionAnalyticsModel,
            PerformanceUserPropertyAnalyticModel, SdkSyncedUserPropertyAnalyticModel, AreaInfoTapAnalyticModel,
            FishInfoTapAnalyticModel, FishModelSwipeAnalyticModel, GraphicsButtonTapAnalyticModel,
            MeasureTapAnalyticModel, MusicButtonTapAnalyticModel, SoundsButtonTapAnalyticModel,
            SupportButtonTapAnalyticModel, JoinSocialMediaAnalyticModel, LockedAreaTappedAnalyticModel,
            OffersButtonAnalyticModel, ShopOpenedAnalyticModel, ShopTabOpenedAnalyticModel,
            ShopItemPreviewAnalyticModel, StarsProgressAnalyticModel, PushNotificationOpenAppAnalyticModel,
            ExceptionAnalyticModel, FeedbackAnalyticModel>(*bus);
    attribution = std::make_shared<AttributionSdkProvider>(bus);
    social = std::make_shared<SocialSdkProvider>(bus);
    analytics = std::make_shared<AnalyticsSdkProvider>(bus);
  }

  // Fires the model and checks the one event the analytics SDK received.
  template <class T>
  void ExpectForwarded(const T& model) {
    // Earlier calls in the same test leave their events behind, and the count of one below must
    // speak of this model alone.
    sdks.analytics->Clear();
    service.FireEvent(model);
    const auto events = sdks.analytics->Events();
    // Guards the access to the first event. A failed ASSERT leaves this helper but not the calling
    // test, so the remaining models are still tried and the name in the message tells which one
    // failed.
    ASSERT_EQ(events.size(), 1u) << model.GetName();
    EXPECT_EQ(events[0].Name, model.GetName());
    // "come_from" is the clock at the moment the provider asked.
    const auto expected = model.GetParameters();
    // Sizes are compared first so that the loop can index both lists together. The expected list
    // is a second call of GetParameters on the same model, which gives equal values as long as
    // they depend on its fields alone.
    ASSERT_EQ(events[0].Parameters.size(), expected.size()) << model.GetName();
    for (size_t i = 0; i < expected.size(); ++i) {
      // Compared by name only: the clock was read once for the provider and again for the expected
      // list, so the two values may differ.
      if (expected[i].Name == "come_from")
        EXPECT_EQ(events[0].Parameters[i].Name, "come_from");
      else
        EXPECT_EQ(events[0].Parameters[i], expected[i]) << model.GetName() << " #" << i;
    }
  }
  // Fires the model and expects the recorders to stay empty. Nothing is cleared between calls, so
  // one leaked event makes the later calls of the same test fail too; the first type named in the
  // output is the one to look at.
  template <class T>
  void ExpectPublishedOnly(const T& model) {
    service.FireEvent(model);
    // The label comes from the type, so T does not need a GetName.
    EXPECT_TRUE(sdks.analytics->Events().empty()) << typeid(T).name();
    EXPECT_TRUE(sdks.social->AppEvents().empty()) << typeid(T).name();
  }

  // Declared first and so destroyed last: members go in reverse order, which releases the
  // providers and the bus while the SDK recorders still exist.
  platform::sdk::ScopedAnalyticsSdks sdks;
  std::shared_ptr<platform::di::SignalBus> bus = std::make_shared<platform::di::SignalBus>();
  // Takes the bus in its initialiser and therefore has to be declared after it.
  AnalyticsService service{bus};
  // These three stay empty until the constructor body fills them, and are members so that the
  // providers live as long as the test.
  std::shared_ptr<AttributionSdkProvider> attribution;
  std::shared_ptr<SocialSdkProvider> social;
  std::shared_ptr<AnalyticsSdkProvider> analytics;
};

// One call per model type, because a type that a provider misses would not be noticed through the
// others. Names and parameters are expected as the model itself gives them, so this covers the
// passage to the SDK and not whether the values are right.
TEST_F(ForwardingTest, EachForwardedModelReachesTheAnalyticsSdkUnderItsNameWithItsParameters) {
  ExpectForwarded(LevelUpgradeAnalyticsModel(4));
  CurrencyAccrualAnalyticsModel::ItemValue soft;
  soft.Type = ::Common::Base::Types::Enums::ItemType::Currency;
  soft.Id = 1;
  soft.Value = 150;
  ExpectForwarded(CurrencyAccrualAnalyticsModel(soft, CurrencyAccrualType::Earned, "LevelUp"));
  ExpectForwarded(VirtualCurrencyPaymentAnalyticsModel("retry", "fishing", 1, 0, 10));
  ExpectForwarded(PlayButtonTapAnalyticModel());
  ExpectForwarded(FirstUserFlowEventAnalyticModel("first_cast", 12));
  // This model and the next four take the same arguments and are told apart by type alone, so each
  // has its own call. The nullopt covers the case where the optional second value is missing.
  ExpectForwarded(StorageSyncedAnalyticModel(2, std::nullopt));
  ExpectForwarded(BaseDataGotAnalyticModel(2, std::nullopt));
  ExpectForwarded(AssetCatalogInitedAnalyticModel(2, std::nullopt));
  ExpectForwarded(AdditionalDataGotAnalyticModel(2, std::nullopt));
  ExpectForwarded(GameEnteredAnalyticModel(2, std::nullopt));
  ExpectForwarded(DevelopmentLogAnalyticModel("abc", 2));
  ExpectForwarded(RodFavoriteAnalyticsModel(true, 3, "Rare", 1));
  ExpectForwarded(RodHideUiAnalyticsModel(false, 3, "Rare", 1));
  ExpectForwarded(UIGameEnteredAnalyticModel(4.5f, 4.5f));
  ExpectForwarded(LoadingStartedAnalyticModel(1, "Startup"));
  ExpectForwarded(LoadingCompletedAnalyticModel(1, "Startup", 2.5f));
  // The eight models from here on keep their default fields. That is enough, since both sides of
  // the comparison read the same object.
  ExpectForwarded(FishingStartAnalyticModel());
  ExpectForwarded(FinishFishingAnalyticModel());
  ExpectForwarded(RodThrowedAnalyticModel());
  ExpectForwarded(DuelResultAnalyticsModel());
  ExpectForwarded(DuelStartAnalyticsModel());
  ExpectForwarded(ItemUpgradeAnalyticModel());
  ExpectForwarded(ChestOpenEndAnalyticModel());
  ExpectForwarded(ChestRewardReceivedAnalyticModel());
  ExpectForwarded(AppUpdateAnalyticModel("Unknown", 0, "UpdateNotAvailable", 0, -1, 0, 0));
  // 123456789012 does not fit in 32 bits, whose unsigned limit is 4294967295, so this call takes a
  // wide number through the model.
  ExpectForwarded(DeepLinkReceivedModel(123456789012));
  ExpectForwarded(LocationUnlockedAnalyticModel(3));
  ExpectForwarded(LocationChangedAnalyticModel(5, 2));
  ExpectForwarded(CollectionRewardAnalyticModel("claim", 3, 10, AnalyticsRewardData{"Currency", 1, 100}));
  ExpectForwarded(CollectionFishRewardClaimAnalyticModel(7, AnalyticsRewardData{"Currency", 2, 20}));
  ExpectForwarded(QuestEventsStartAnalyticsModel(90, 4));
  ExpectForwarded(QuestEventsRewardEventAnalyticsModel(90, 4, {"Currency", 1, 500}, "claim", 2));
  // Only the action and the quest type are set; the other fields keep the defaults of Values.
  QuestEventsQuestProgressAnalyticsModel::Values progress;
  progress.Action = "complete";
  progress.QuestType = "CatchXFishWithYId";
  ExpectForwarded(QuestEventsQuestProgressAnalyticsModel(progress));
}

// The counterpart of the test above: the models go out on the same bus with the same providers
// attached, and no recorded event may follow. If one of them is to be forwarded one day, its line
// moves to the other test.
TEST_F(ForwardingTest, InterfaceProgressionPhaseAndPropertyModelsCallNoSdk) {
  // One booster entry, key 1 with a count of 3, so the silence of the SDKs is not owed to an empty
  // model.
  ExpectPublishedOnly(LevelUpAnalyticsModel(BoosterCounts{{1, 3}}));
  ExpectPublishedOnly(InventorySyncedAnalyticModel(0, std::nullopt));
  ExpectPublishedOnly(InitCardSystemAnalyticsModel(0, true));
  ExpectPublishedOnly(LocationLoadingAnalyticsModel(0, false, 2));
  ExpectPublishedOnly(StartProgressionAnalyticsModel());
  ExpectPublishedOnly(EndProgressionAnalyticsModel());
  ExpectPublishedOnly(PerformanceUserPropertyAnalyticModel(60.f));
  ExpectPublishedOnly(SdkSyncedUserPropertyAnalyticModel("player_group", "A", "editor"));
  // The interface models start here. Their own test file checks the same rule through their base
  // class; this one shows it on the running path.
  ExpectPublishedOnly(AreaInfoTapAnalyticModel());
  ExpectPublishedOnly(FishInfoTapAnalyticModel(4));
  ExpectPublishedOnly(FishModelSwipeAnalyticModel(4));
  ExpectPublishedOnly(GraphicsButtonTapAnalyticModel(1, 2));
  ExpectPublishedOnly(MeasureTapAnalyticModel(true));
  ExpectPublishedOnly(MusicButtonTapAnalyticModel());
  ExpectPublishedOnly(SoundsButtonTapAnalyticModel());
  ExpectPublishedOnly(SupportButtonTapAnalyticModel());
  ExpectPublishedOnly(JoinSocialMediaAnalyticModel("club"));
  ExpectPublishedOnly(LockedAreaTappedAnalyticModel(3));
  // No booster counts are given here or to the shop model below, as the contents play no part when
  // nothing is sent.
  ExpectPublishedOnly(OffersButtonAnalyticModel({}));
  ExpectPublishedOnly(ShopOpenedAnalyticModel("hub", {}));
  ExpectPublishedOnly(ShopTabOpenedAnalyticModel("Boosters"));
  ExpectPublishedOnly(ShopItemPreviewAnalyticModel("Boosters", "pack"));
  ExpectPublishedOnly(StarsProgressAnalyticModel(2, 9));
  ExpectPublishedOnly(PushNotificationOpenAppAnalyticModel());
  ExpectPublishedOnly(ExceptionAnalyticModel());
  ExpectPublishedOnly(FeedbackAnalyticModel());
}

}  // namespace
}  // namespace game::services::analytics

// The global configuration: empty until the store has synced, then the row's
// values once for the session, with three values fixed by the client.
#include "game/services/balancing/global_config_storage_provider.h"
#include "game/services/balancing/testing/balancing_fixture.h"
#include "libs/game_utils/app_events_data.h"

namespace game::services::balancing::testing {
namespace {

using ::Common::Protocol::CustomOperationCode;

// Builds a one-row GlobalConfigGSI table and an AnalyticsConfigGSI table, loads them through the
// shared fixture and reads the result through the facade's GlobalConfig. Loading alone leaves the
// configuration at its defaults; triggering OnStorageSynced fills it. The first two tests take the
// configuration before the trigger, so they also show that the object already handed out is filled
// in place.
class GlobalConfigTest : public BalancingTest {
 protected:
  // The two parameters let a second load differ from the first. The repeated LureUpgrade and the
  // delays of 5 and 10 are there to be collapsed or ignored by the configuration.
  static json Config(int32_t variant, float badConnection) {
    return {{"GlobalConfigGSI", Rows({{"1", {{"PlayerGroup", "group_b"}, {"DuelPopupVariant", variant},
                                             {"BadConnectionResponseTime", badConnection}, {"ShowStarsStepMainScreen", true},
                                             {"ReachabilityUpdateDelayInSeconds", 5.0}, {"PingUpdateDelayInSeconds", 10.0},
                                             {"LoadingTextHintDelay", 3.0}, {"FishingToForceQuestEvent", 200}}}})},
            {"AnalyticsConfigGSI", Rows({{"1", {{"DurationTrackingOperationCodes",
                                                 json::array({"LureUpgrade", "RodThrow", "LureUpgrade"})}}}})}};
  }
  std::shared_ptr<networking::IGlobalConfig> Global() { return Facade()->GlobalConfig(); }
};

TEST_F(GlobalConfigTest, BeforeTheSyncEveryValueIsItsDefault) {
  Load(Config(1, 8));
  const auto config = Global();
  EXPECT_EQ(config->PlayerGroup(), "");
  EXPECT_EQ(config->DuelPopupVariant(), networking::PopupVariant::Small);
  EXPECT_EQ(config->BadConnectionResponseTime(), 0);
  EXPECT_EQ(config->PingUpdateDelaySeconds(), 0);
  EXPECT_EQ(config->SessionDuration(), 0);
  EXPECT_TRUE(config->RequestsDurationTrackingOperationCodes().empty());
  EXPECT_FALSE(Facade()->PowerMoveEnabled());
}

TEST_F(GlobalConfigTest, TheSyncCopiesTheRowOnceAndFixesThreeValues) {
  Load(Config(1, 8));
  const auto config = Global();
  appEvents_->OnStorageSynced.Trigger();
  EXPECT_EQ(config->PlayerGroup(), "group_b");
  EXPECT_EQ(config->DuelPopupVariant(), networking::PopupVariant::Big);
  EXPECT_FLOAT_EQ(config->BadConnectionResponseTime(), 8);
  EXPECT_FLOAT_EQ(config->LoadingTextHintDelay(), 3);
  EXPECT_TRUE(config->ShowStarsOnMainScreen());
  EXPECT_EQ(config->FishingToForceQuestEvent(), 200);
  // Whatever the row's own delay columns hold.
  EXPECT_EQ(config->ReachabilityUpdateDelaySeconds(), 0);
  // The row says 10, yet 20 is read; the session duration of 120 below has no column in the row at
  // all.
  EXPECT_EQ(config->PingUpdateDelaySeconds(), 20);
  EXPECT_EQ(config->SessionDuration(), 120);
  EXPECT_EQ(config->RequestsDurationTrackingOperationCodes(),
            (std::set<CustomOperationCode>{CustomOperationCode::LureUpgrade, CustomOperationCode::RodThrow}));

  // A later sync of the session changes nothing.
  Load(Config(0, 2), 2);
  // Reset comes before the second Trigger so that the sync is raised anew. A second copy would
  // turn the 8 into the newly loaded 2.
  appEvents_->OnStorageSynced.Reset();
  appEvents_->OnStorageSynced.Trigger();
  EXPECT_EQ(config->DuelPopupVariant(), networking::PopupVariant::Big);
  EXPECT_FLOAT_EQ(config->BadConnectionResponseTime(), 8);
}

TEST_F(GlobalConfigTest, AConfigurationMadeAfterTheSyncIsFilledAtOnce) {
  Load(Config(1, 8));
  appEvents_->OnStorageSynced.Trigger();
  EXPECT_EQ(Global()->PlayerGroup(), "group_b");
  // Compares pointers: repeated calls must share one configuration.
  EXPECT_EQ(Global(), Global());
}

}  // namespace
}  // namespace game::services::balancing::testing

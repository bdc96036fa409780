// The championship against the local server on the shipped balance data,
// its systems composed by the feature's own installers: a fresh player's
// rotation creates the first event once the game is entered, the bots step
// and upload as the clocks move, the finish ranks the player, and the claim
// clears the result and the championship before the rotation creates the
// next event.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "game/features/championship/championship_installers.h"
#include "game/features/championship/data/championship_data.h"
#include "game/features/championship/systems/championship_system_faces.h"
#include "game/features/daily_challenge/data/daily_challenge_player_info_block.h"
#include "game/networking/local_preferences.h"
#include "game/networking/local_user_data.h"
// Where the user data's construction is declared: a binding that does not
// see it would be another binder of the same class.
#include "game/startup/orvendal_protocol_api_installer.h"
#include "game/services/app_services/testing/raising_push_messaging.h"
#include "libs/game_utils/time_formatter.h"
#include "libs/storage_builder/store_builder.h"
#include "platform/async/cancellation.h"
#include "platform/async/clock_timers.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/memory_protected_store.h"
#include "tests/chests_end_to_end_fixture.h"

namespace EndToEnd {
namespace {

namespace CH = game::features::championship;
namespace DC = game::features::daily_challenge;

struct NamedPlayer final : DC::IDailyChallengePlayerInfoBlock {
  const platform::reactive::IReadOnlyReactiveProperty<DC::UserInfoBlock>& PlayerInfo() const override { return info; }
  platform::reactive::ReactiveProperty<DC::UserInfoBlock> info{DC::UserInfoBlock{"Player", 1, 1, std::nullopt}};
};

class ChampionshipEndToEnd : public ChestsEndToEnd {
 protected:
  void TearDown() override {
    lifetime_->Cancel();
    container_.reset();
    ChestsEndToEnd::TearDown();
  }

  // The shipped store on both sides, the player started up, and the
  // championship's systems made by its installers over this test's network
  // and started as the start-up step starts them.
  void Begin() {
    BeginWithStore(StorageBuilder::StoreBuilder::ReadFolder(BALANCE_SOURCES).Description);
    auto userData = std::make_shared<game::networking::LocalUserData>(preferences());
    userData->SetUserId(user_);
    auto& c = *container_;
    c.Bind<game::networking::IUserData, game::networking::LocalUserData>().To<game::networking::LocalUserData>().FromInstance(userData);
    c.Bind<DC::IDailyChallengePlayerInfoBlock>().FromInstance(std::make_shared<NamedPlayer>());
    c.Bind<game::networking::GameNetwork>().FromInstance(network_);
    c.Bind<game::networking::ApiOperationHandlerBinding>().FromInstance(binding_);
    c.Bind<game::services::balancing::IChampionshipBalancingProvider, game::services::balancing::IRodBalancingProvider>()
        .To<game::services::balancing::GameBalancingProvider>()
        .FromInstance(facade_);
    c.Bind<game::networking::LocalPreferences>().FromInstance(preferences());
    c.Bind<game::startup::AppEventsData>().FromInstance(appEvents_);
    c.Bind<platform::async::IClockTimers>().FromInstance(timers_);
    c.Bind<platform::async::CancellationTokenSource>().FromInstance(lifetime_);
    c.Bind<game::services::app_services::IPushMessaging>().FromInstance(
        std::make_shared<game::services::app_services::testing::RaisingPushMessaging>());
    c.Install<CH::ChampionshipDataInstaller>();
    c.Install<CH::ChampionshipSystemsInstaller>();
    c.ResolveRoots();
    data_ = c.Resolve<CH::IChampionshipData>();
    rewards_ = c.Resolve<CH::IChampionshipRewardsSystem>();
    c.Resolve<CH::IChampionshipPostProcessingSystem>()->Initialise();
    c.Resolve<CH::IChampionshipSchedulingSystem>()->Initialise();
    c.Resolve<CH::IChampionshipLifecycleSystem>()->Initialise();
    c.Resolve<CH::IChampionshipLocalTriggerSystem>()->Initialise();
  }
  std::shared_ptr<game::networking::LocalPreferences> preferences() {
    if (!localPreferences_)
      localPreferences_ = std::make_shared<game::networking::LocalPreferences>(std::make_shared<platform::storage::MemoryPreferences>(),
                                                                               std::make_shared<platform::storage::MemoryProtectedStore>());
    return localPreferences_;
  }
  std::vector<OpCode> ChampionshipRequests() {
    std::vector<OpCode> requests;
    for (const OpCode code : Api().Received())
      if (code == OpCode::ChampionshipEventCreate || code == OpCode::ChampionshipBotPointsUpdate ||
          code == OpCode::ChampionshipLeaderboardAchievementCreate || code == OpCode::ChampionshipPointsRewardsReceive)
        if (requests.empty() || requests.back() != code || code != OpCode::ChampionshipBotPointsUpdate) requests.push_back(code);
    return requests;
  }
  CH::OptionalChampionship Current() const { return data_->CurrentChampionship().Value(); }
  // Both clocks on by `seconds` in steps of at most an hour, the frames
  // between letting the timers fire and the requests finish.
  void Pass(int64_t seconds) {
    while (seconds > 0) {
      const auto step = static_cast<int32_t>(std::min<int64_t>(seconds, 3600));
      Advance(step);
      seconds -= step;
      for (int i = 0; i < 20; ++i) engine_.Step(1, 0.01f);
    }
  }

  std::unique_ptr<platform::di::DiContainer> container_ = std::make_unique<platform::di::DiContainer>();
  std::shared_ptr<platform::async::ManualClockTimers> timers_ = std::make_shared<platform::async::ManualClockTimers>();
  std::shared_ptr<platform::async::CancellationTokenSource> lifetime_ = std::make_shared<platform::async::CancellationTokenSource>();
  std::shared_ptr<game::networking::LocalPreferences> localPreferences_;
  std::shared_ptr<CH::IChampionshipData> data_;
  std::shared_ptr<CH::IChampionshipRewardsSystem> rewards_;
};

TEST_F(ChampionshipEndToEnd, TheRotationRunsAChampionshipFromItsCreationToItsClaimAndCreatesTheNext) {
  Begin();
  EXPECT_FALSE(Current()) << "a fresh player has no championship before the game is entered";
  appEvents_->OnGameEntered.Trigger();
  ASSERT_TRUE(Until([&] { return Current().has_value(); }));
  const CH::Championship first = *Current();
  ASSERT_TRUE(first.Scores);
  EXPECT_FALSE(first.Scores->empty());

  // Past the start and through the run: the bots step and upload.
  const auto toFinish = static_cast<int64_t>((first.ChampionshipInfo.FinishedAt - Quellbay::Utils::CustomDateTimeUtils::Now()).TotalSeconds());
  Pass(toFinish / 2);
  EXPECT_GT(Api().ReceivedCount(OpCode::ChampionshipBotPointsUpdate), 0);
  Pass(toFinish - toFinish / 2 + 5);
  ASSERT_TRUE(Until([&] { return data_->ChampionshipResult().Value().has_value(); }));
  EXPECT_EQ(Api().ReceivedCount(OpCode::ChampionshipLeaderboardAchievementCreate), 1);
  const CH::ChampionshipResult result = *data_->ChampionshipResult().Value();
  EXPECT_EQ(result.EventId, first.EventId);
  EXPECT_GT(result.Place, 0);

  const auto claim = rewards_->ReceiveRewardsAsync();
  Finish(claim);
  const std::vector<CH::ItemValue> claimed = claim.Result();
  ExpectInventoryAgrees(Rewards(claimed.begin(), claimed.end()));
  EXPECT_FALSE(data_->ChampionshipResult().Value());
  ASSERT_TRUE(Until([&] { return Current() && Current()->EventId != first.EventId; })) << "the rotation's next event";
  EXPECT_EQ(ChampionshipRequests(),
            (std::vector<OpCode>{OpCode::ChampionshipEventCreate, OpCode::ChampionshipBotPointsUpdate,
                                 OpCode::ChampionshipLeaderboardAchievementCreate, OpCode::ChampionshipPointsRewardsReceive,
                                 OpCode::ChampionshipEventCreate}));
}

}  // namespace
}  // namespace EndToEnd

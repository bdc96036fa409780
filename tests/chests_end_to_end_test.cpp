// The chests against the local server, the server's clock standing and the
// device's moved with it: a new player's starter chest counts down from the
// player's creation and opens at its second into the inventory; a chest put
// in a slot unlocks, opens and is doubled once; duel wins past the step open
// the accumulative chest; the free chest opens at its time and the next
// offer follows. Every opened chest is queued for the opening screen and
// claimed, and the inventory and the server's player file agree.
#include <algorithm>
#include <any>
#include <optional>
#include <string>
#include <vector>

#include "game/features/chests/views/free_chest_presenter.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "game/ui/main_screen/free_chest_timer_button_view.h"
#include "platform/ui/widgets.h"
#include "game/ui/fishing_game_popups_navigator.h"
#include "tests/chests_end_to_end_fixture.h"

namespace EndToEnd {
namespace {

TEST_F(ChestsEndToEnd, TheStarterChestCountsDownFromCreationAndOpensAtItsSecondIntoTheInventory) {
  Begin();
  const int32_t created = Player().CreatedAt;
  EXPECT_EQ(Entry(1).StorageId, kStarter);
  EXPECT_EQ(Entry(1).State, ChestState::Waiting);
  EXPECT_EQ(Entry(1).AvailableAt, created + 60);
  EXPECT_EQ(Entry(0).State, ChestState::AccumulativeAvailable);
  for (int32_t id = 2; id <= 4; ++id) EXPECT_EQ(Entry(id).State, ChestState::Empty) << id;

  // A second early the server refuses the open, and the client still counts down.
  Advance(59);
  RAR::UserChestOpenRequest open;
  open.Index = 1;
  const auto early = Await(network_->SendRequestAsync([](const CO::Operations& o) { return o.UserChestOpenOp; }, open));
  ASSERT_FALSE(early.Success());
  EXPECT_EQ(early.Error()->ErrorCode, CustomErrorCode::ChestSlotIsNotAvailableYet);
  EXPECT_EQ(Entry(1).State, ChestState::Waiting);
  EXPECT_EQ(Entry(1).SecondsLeft(), 1);
  EXPECT_FALSE(service_->ChestCanBeOpened(1));

  Advance(1);
  ASSERT_TRUE(Until([&] { return Entry(1).State == ChestState::ReadyToOpen; }));
  const int32_t soft = inventory_->GetInventoryAmount(Enums::Currency, 1);
  Finish(service_->OpenChestAsync(1, true));
  EXPECT_EQ(Entry(1).State, ChestState::Empty);
  // The starter chest's one row: 10 soft currency, granted once.
  const Rewards rewards = ClaimQueued();
  EXPECT_EQ(Text(rewards), Text({Soft(10)}));
  EXPECT_EQ(inventory_->GetInventoryAmount(Enums::Currency, 1), soft + 10);
  EXPECT_EQ(journal_->lines, std::vector<std::string>{"opened 1"});
  ExpectInventoryAgrees(rewards);
  ASSERT_TRUE(ServerSlot(1));
  EXPECT_EQ(ServerSlot(1)->ChestStorageId, 0);
  // Never a chest waiting for a tap: the first duel chest's lessons stay away.
  EXPECT_EQ(std::count(slotOneStates_.begin(), slotOneStates_.end(), ChestState::Available), 0);
  EXPECT_EQ(Api().ReceivedCount(OpCode::UserChestOpen), 2);
  EXPECT_TRUE(popups_.Log()->empty()) << popups_.Log()->front();
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(ChestsEndToEnd, AChestPutInASlotUnlocksOpensAndIsDoubledOnceOnly) {
  Begin();
  Api().SetChest(user_, 1, std::nullopt);
  Api().SetChest(user_, 2, kSmall);
  StartUp();
  EXPECT_EQ(Entry(1).State, ChestState::Empty);
  EXPECT_EQ(Entry(2).State, ChestState::Available);
  EXPECT_FALSE(Entry(2).AvailableAt);
  EXPECT_FALSE(Entry(2).CanAcceleratedOnly);

  Finish(service_->UnlockChestAsync(2, true));
  EXPECT_EQ(Entry(2).State, ChestState::Waiting);
  EXPECT_EQ(Entry(2).AvailableAt, Now() + 7);
  ASSERT_TRUE(ServerSlot(2));
  EXPECT_EQ(ServerSlot(2)->AvailableAt, Entry(2).AvailableAt);

  const Rewards granted = {Soft(150), Hard(3)};
  Api().SetNextChestRewards(user_, granted);
  Advance(7);
  ASSERT_TRUE(Until([&] { return Entry(2).State == ChestState::ReadyToOpen; }));
  const int32_t soft = inventory_->GetInventoryAmount(Enums::Currency, 1);
  const int32_t hard = inventory_->GetInventoryAmount(Enums::Currency, 2);
  Finish(service_->OpenChestAsync(2, true));
  const auto queued = rewardData_->CurrentChestRewardData();
  ASSERT_TRUE(queued);
  EXPECT_TRUE(queued->HasDoubleFeature);
  EXPECT_EQ(queued->ChestSpriteID, "chest_small");

  // The ad watched: the doubled list is stored, each reward granted once more.
  Finish(rewardModel_->DoubleAndStoreReward());
  EXPECT_EQ(Text(queued->Rewards), Text({Soft(300), Hard(6)}));
  EXPECT_EQ(inventory_->GetInventoryAmount(Enums::Currency, 1), soft + 300);
  EXPECT_EQ(inventory_->GetInventoryAmount(Enums::Currency, 2), hard + 6);
  ExpectInventoryAgrees(granted);
  const std::string doubled = Player().LastOpenedChest ? Text(Player().LastOpenedChest->Rewards.value_or(Rewards{})) : "";
  EXPECT_EQ(doubled, Text(granted));
  ASSERT_TRUE(Player().LastOpenedChest);
  EXPECT_TRUE(Player().LastOpenedChest->Doubled);

  // Once a chest: the server refuses a second doubling through every resend,
  // the game ends in the white state, and the chest keeps what it was granted.
  auto again = rewardModel_->DoubleAndStoreReward();
  ASSERT_TRUE(Until([&] { return again.IsCompleted(); }));
  EXPECT_TRUE(again.IsCanceled());
  EXPECT_EQ(Text(queued->Rewards), Text({Soft(300), Hard(6)}));
  EXPECT_EQ(inventory_->GetInventoryAmount(Enums::Currency, 1), soft + 300);
  EXPECT_EQ(inventory_->GetInventoryAmount(Enums::Currency, 2), hard + 6);
  ExpectInventoryAgrees(granted);
  EXPECT_EQ(Api().ReceivedCount(OpCode::AddItemToUser), 1 + 4) << "the refusal sent again three times";
  const auto& log = *popups_.Log();
  const std::string refused = "popup Error Operation | Error Occured\r\nAddItemFailed: The items are not the last opened chest's "
                              "rewards doubled | Retry";
  EXPECT_EQ(std::count(log.begin(), log.end(), refused), 4) << ::testing::PrintToString(log);
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& line) { return line.starts_with("white state "); }), 1)
      << ::testing::PrintToString(log);
  EXPECT_EQ(Text(ClaimQueued()), Text({Soft(300), Hard(6)}));
  EXPECT_EQ(Errors(), (std::vector<std::string>{
                          "OperationException: The items are not the last opened chest's rewards doubled",
                          "White-State requested upon reaching an exception: OperationException: The items are not the last opened "
                          "chest's rewards doubled"}));
}

TEST_F(ChestsEndToEnd, DuelWinsPastTheStepOpenTheAccumulativeChest) {
  Begin();
  EXPECT_EQ(Entry(0).State, ChestState::AccumulativeAvailable);
  Api().SetDuelWins(user_, 12, 0);
  StartUp();
  EXPECT_EQ(Entry(0).State, ChestState::AccumulativeReadyToOpen);
  EXPECT_EQ(service_->GetRealAccumulativeValue(), 12);

  const Rewards granted = {Soft(70), ItemValue(Enums::Card, 2, 5)};
  Api().SetNextChestRewards(user_, granted);
  const int32_t soft = inventory_->GetInventoryAmount(Enums::Currency, 1);
  Finish(service_->OpenAccumulativeChestAsync(service_->GetChest(0), true));
  // The reply's delta counts the ten wins rewarded: two short of the next step.
  EXPECT_EQ(Entry(0).State, ChestState::AccumulativeAvailable);
  EXPECT_EQ(service_->DuelsRewardedWins(), 10);
  EXPECT_EQ(service_->GetRealAccumulativeValue(), 2);
  EXPECT_EQ(Text(ClaimQueued()), Text(granted));
  EXPECT_EQ(inventory_->GetInventoryAmount(Enums::Currency, 1), soft + 70);
  EXPECT_EQ(journal_->lines, std::vector<std::string>{"accumulative 2"});
  ExpectInventoryAgrees(granted);
  EXPECT_EQ(HeldCount(Player(), Enums::Personal, 18), 10);
  EXPECT_TRUE(popups_.Log()->empty()) << popups_.Log()->front();
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(ChestsEndToEnd, TheFreeChestOpensAtItsTimeAndTheNextOfferFollows) {
  Begin();
  const int32_t created = Player().CreatedAt;
  freeChest_ = std::make_shared<FC::FreeChestModel>(
      std::make_shared<FC::FreeChestNetworkHandler>(provider_), inventory_, rewardModel_, std::make_shared<FC::FreeChestSettings>(),
      localisation_, facade_, session_, journal_,
      std::make_shared<game::startup::testing::RecordedAdsService>(calls_, game::services::ads::AdAvailabilityState::Available, game::services::ads::AdShowState::Completed),
      std::make_shared<platform::async::CancellationTokenSource>());
  ASSERT_EQ(startup_.FreeChestId, kPlain);
  EXPECT_EQ(startup_.FreeChestAvailableAt, created + 600);
  freeChest_->Setup(startup_.FreeChestId, startup_.FreeChestAvailableAt, startup_.FreeChestPrice);
  ASSERT_TRUE(Until([&] { return freeChest_->IsChestAvailable(); }));
  EXPECT_EQ(freeChest_->ChestId(), kPlain);

  Advance(600);
  EXPECT_EQ(freeChest_->GetFreeChestOpenType(), FC::FreeChestOpenType::ByTime);
  const int32_t soft = inventory_->GetInventoryAmount(Enums::Currency, 1);
  Finish(freeChest_->FreeChestOpenAsync(false));
  // The plain chest's one row: 40 soft currency.
  const Rewards rewards = ClaimQueued();
  EXPECT_EQ(Text(rewards), Text({Soft(40)}));
  EXPECT_EQ(inventory_->GetInventoryAmount(Enums::Currency, 1), soft + 40);
  EXPECT_EQ(journal_->lines, std::vector<std::string>{"free 1"});
  EXPECT_EQ(freeChest_->OpensTotal(), 1);
  ExpectInventoryAgrees(rewards);

  // As the free chest's presenter asks after an opening: the schedule's
  // second row, the same chest for an ad after its 1200 s.
  Finish(freeChest_->FreeChestGetTimerAsync(true));
  ASSERT_TRUE(Until([&] { return freeChest_->IsChestAvailable(); }));
  EXPECT_EQ(freeChest_->ChestId(), kPlain);
  EXPECT_EQ(freeChest_->AvailableAt(), Now() + 1200);
  EXPECT_EQ(Text(freeChest_->Price().value_or(Rewards{})), Text({ItemValue(Enums::Currency, 5, 1)}));
  EXPECT_EQ(freeChest_->GetFreeChestOpenType(), FC::FreeChestOpenType::ByAds);
  EXPECT_EQ(Player().FreeChest->AvailableAt, Now() + 1200);
  EXPECT_TRUE(popups_.Log()->empty()) << popups_.Log()->front();
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// Chest pictures at once, by sprite id.
class ImmediateChestSprites final : public ::game::services::dynamic_assets::ChestSpriteProvider {
 public:
  ImmediateChestSprites() : ChestSpriteProvider(nullptr) {}
  platform::async::Task<::game::services::dynamic_assets::SpritePtr> GetAssetAsync(
      ::game::services::dynamic_assets::ChestSpriteKey key) override {
    co_return std::make_shared<platform::engine::Sprite>(key.first.SpriteId, platform::engine::Vector2{1, 1});
  }
};

// A ready free chest opens without its popup: none may show.
class NoPopups final : public ::game::ui::IQbPopupNavigator {
 public:
  std::shared_ptr<::game::ui::IPopup> ShowPopup(::game::ui::QuellbayPopups id, std::shared_ptr<const ::game::ui::FishingPopupNavigation>,
                                              const std::any&) override {
    ADD_FAILURE() << "popup " << ::game::ui::ToString(id) << " shown";
    return nullptr;
  }
  void BindCustomNavigation(const std::shared_ptr<::game::ui::IPopup>&, std::shared_ptr<const ::game::ui::FishingPopupNavigation>) override {}
};

// The main screen's free chest button over the server's offer: free now,
// so the button reads "FREE" once the client's extra wait is over, a tap
// opens it without a popup, and the next offer is asked for at once.
TEST_F(ChestsEndToEnd, TheFreeChestButtonReadsFreeAtItsTimeAndATapOpensItAndAsksForTheNextOffer) {
  Begin();
  Api().SetFreeChest(user_, kPlain, Api().ClockNow());
  StartUp();
  ASSERT_EQ(startup_.FreeChestAvailableAt, Now());
  freeChest_ = std::make_shared<FC::FreeChestModel>(
      std::make_shared<FC::FreeChestNetworkHandler>(provider_), inventory_, rewardModel_, std::make_shared<FC::FreeChestSettings>(),
      localisation_, facade_, session_, journal_,
      std::make_shared<game::startup::testing::RecordedAdsService>(calls_, game::services::ads::AdAvailabilityState::Available, game::services::ads::AdShowState::Completed),
      std::make_shared<platform::async::CancellationTokenSource>());
  freeChest_->Setup(startup_.FreeChestId, startup_.FreeChestAvailableAt, startup_.FreeChestPrice);
  auto button = game::ui::BuildFreeChestTimerButtonView(nullptr);
  auto presenter = std::make_shared<FC::FreeChestPresenter>(freeChest_, button, localisation_, std::make_shared<NoPopups>(),
                                                            std::make_shared<ImmediateChestSprites>(), inventory_);
  presenter->Initialize();
  const auto ticking = [&](const std::function<bool()>& done) {
    return Until([&] {
      presenter->Tick();
      return done();
    });
  };
  ASSERT_TRUE(ticking([&] { return freeChest_->IsChestAvailable(); }));
  // The clocks stand: the client's five seconds past the offer have not gone by.
  presenter->Tick();
  EXPECT_FALSE(presenter->IsChestReadyToOpen());
  Advance(5);
  ASSERT_TRUE(ticking([&] { return presenter->IsChestReadyToOpen(); }));
  EXPECT_EQ(button->_timerText->text(), "FREE");

  // As the hub answers the button's click.
  presenter->ShowFreeChestWindow(false).Forget();
  ASSERT_TRUE(ticking([&] { return freeChest_->OpensTotal() == 1; }));
  EXPECT_EQ(Text(ClaimQueued()), Text({Soft(40)}));
  // The schedule's second row follows, asked by the presenter itself.
  ASSERT_TRUE(ticking([&] { return freeChest_->IsChestAvailable() && freeChest_->AvailableAt() == Now() + 1200; }));
  EXPECT_EQ(Player().FreeChest->AvailableAt, Now() + 1200);
  EXPECT_FALSE(presenter->IsChestReadyToOpen());
  presenter->Dispose();
  EXPECT_TRUE(popups_.Log()->empty()) << popups_.Log()->front();
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace EndToEnd

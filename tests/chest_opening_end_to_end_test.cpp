// The chest opening against the local server: the opening model queues what
// the server granted, the presenter turns the oldest chest into cards on the
// opening screen of the layout, the screen deals them pack by pack on taps
// and animation ends, and the claim flies them away and lets the next queued
// chest show; a completed ad doubles the chest once, which the server grants
// once.
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "game/features/chests/opening/chest_reward_presenter.h"
#include "game/features/chests/opening/turn_rod_into_parts_view.h"
#include "game/features/chests/tests/chest_cards_doubles.h"
#include "game/features/chests/tests/chest_reward_view_rig.h"
#include "game/player_state/testing/boosters.h"
#include "game/player_state/testing/lure_cards.h"
#include "game/ui/scene_mono_controller.h"
#include "game/ui/toolkit/input_lock.h"
#include "tests/chests_end_to_end_fixture.h"

namespace EndToEnd {
namespace {

namespace fct = FC::testing;
using Strings = std::vector<std::string>;

// Keeps every visibility call in order, so a test can compare the whole sequence: {false} while
// the opening shows, {false, true} after the claim.
class SceneVisibility final : public game::ui::ISceneMonoController {
 public:
  void SetGameSceneVisibility(bool visible) override { calls.push_back(visible); }
  std::vector<bool> calls;
};

inline ItemValue CardItem(int16_t id, int32_t count) { return ItemValue(Enums::Card, id, count); }

// Plays a chest from the server's grant to the claim: OpenStarterChest fills the reward queue,
// Present binds a presenter to the screen, DealAll turns the packs over and Claim ends it.
class ChestOpeningEndToEnd : public ChestsEndToEnd {
 protected:
  // The presenter is bound to the screen's view, so it is disposed and released before the screen
  // is destroyed.
  void TearDown() override {
    if (presenter_) presenter_->Dispose();
    presenter_.reset();
    screen_.reset();
    ChestsEndToEnd::TearDown();
  }

  // The player's starter chest opens with `granted` as its rewards.
  void OpenStarterChest(const Rewards& granted) {
    // The rewards have to be set before the opening request, since the server hands them out with
    // the next chest it opens.
    Api().SetNextChestRewards(user_, granted);
    // Sixty seconds bring the starter chest to its end, but the client's state follows only as
    // frames run, hence the wait before opening.
    Advance(60);
    ASSERT_TRUE(Until([&] { return Entry(1).State == ChestState::ReadyToOpen; }));
    Finish(service_->OpenChestAsync(1, true));
    ASSERT_TRUE(rewardData_->IsChestRewardAvailable());
  }
  // As the popup shows the screen for the waiting chest: the screen on, then
  // its presenter bound, drawing from a stream of `seed`.
  void Present(uint32_t seed = 7) {
    // The screen is built once and reused, so a second Present shows the next chest on the same
    // view and pools. Only the presenter, the random stream and the lock are new.
    if (!screen_) screen_.emplace(engine_);
    // The old presenter must let go of the view before another one is bound to it.
    if (presenter_) presenter_->Dispose();
    auto draw = std::make_shared<FC::ChestRevealRandom>();
    draw->Seed(static_cast<int32_t>(seed));
    auto lockObject = platform::engine::GameObject::Create("InputLock");
    lockObject->AddComponent<platform::engine::RectTransform>();
    lock_ = lockObject->AddComponent<game::ui::InputLockController>();
    // Starts switched off, so that a test can tell from its active state whether the presenter is
    // holding the input.
    lockObject->SetActive(false);
    presenter_ = std::make_shared<FC::ChestRewardPresenter>(
        rewardData_, rewardModel_, std::make_shared<fct::CardsOfRewards>(), std::make_shared<fct::CardItems>(true),
        std::make_shared<fct::RodCards>(), scene_, equipped_, boosters_, ads_, adLimits_, localisation_, lock_, draw);
    screen_->root->SetActive(true);
    static_cast<game::ui::IPresenter&>(*presenter_).SetView(screen_->view->AsPopup());
    engine_.Step();
  }
  FC::ChestRewardView& View() { return *screen_->view; }
  // Gives each card as text in the presenter's order, such as "lure 3 x2" for a lure card or
  // "simple 1 x7" for seven soft currency. A simple card's number is the value of its CardType.
  Strings Cards() {
    Strings cards;
    for (const auto& card : View().Data()->Cards)
      cards.push_back((card->BaseCardData ? "lure " + std::to_string(card->BaseCardData->ItemId)
                                          : "simple " + std::to_string(static_cast<int>(card->SimpleCardData->CardType))) +
                      " x" + std::to_string(card->Amount.Value()));
    return cards;
  }
  // Taps through every pack to the claim button, the animations ending as they play.
  void DealAll(Strings& counters) {
    auto& s = *screen_;
    s.OpenByAnimations();
    // With twelve cards, pack 1 flips and the counter reads 8/12, a tap brings pack 2 and 12/12,
    // and the claim button then ends the loop. The counter is noted before the check so that the
    // last pack is included.
    for (size_t pack = 1;; ++pack) {
      ASSERT_TRUE(s.UntilFlipped(pack)) << "pack " << pack;
      counters.push_back(s.Counter());
      if (s.readyToClaim > 0 || View()._claimRewards->gameObject().activeSelf()) break;
      s.Tap();
      s.DeckEnds();
      s.DeckEnds();
    }
    ASSERT_TRUE(s.UntilReadyToClaim());
  }
  // The click only starts the cards flying; the claim has happened once the screen counts it.
  void Claim() {
    View()._claimRewards->Click();
    ASSERT_TRUE(PlayFrames([&] { return screen_->claimed > 0; }));
  }

  std::optional<fct::ChestRewardViewRig> screen_;
  std::shared_ptr<SceneVisibility> scene_ = std::make_shared<SceneVisibility>();
  std::shared_ptr<PS::testing::FakeEquippedLureCardsData> equipped_ = std::make_shared<PS::testing::FakeEquippedLureCardsData>();
  std::shared_ptr<PS::testing::FakeBoostersService> boosters_ = std::make_shared<PS::testing::FakeBoostersService>();
  std::shared_ptr<game::startup::testing::RecordedAdsService> ads_ =
      std::make_shared<game::startup::testing::RecordedAdsService>(calls_, game::services::ads::AdAvailabilityState::Available, game::services::ads::AdShowState::Completed);
  std::shared_ptr<game::ui::InputLockController> lock_;
  std::shared_ptr<FC::ChestRewardPresenter> presenter_;
};

TEST_F(ChestOpeningEndToEnd, TwelveCardsDealInPacksOfEightAndFourAndTheClaimLetsTheNextChestShow) {
  Begin();
  equipped_->Lure.SetValue(PS::testing::MakeLureCard(1));
  // Two currencies and ten cards make the twelve. Each card's count equals its id, so no two lure
  // cards look alike.
  Rewards granted = {Soft(100), Hard(5)};
  for (int16_t id = 1; id <= 10; ++id) granted.push_back(CardItem(id, id));
  OpenStarterChest(granted);
  // A second chest waits behind it.
  rewardModel_->ChestReceived(int16_t{3}, {Soft(7)}, PS::ChestSource::FreeChest);

  Present();
  ASSERT_TRUE(View().Data());
  EXPECT_EQ(View().Data()->Cards.size(), 12u);
  EXPECT_EQ(scene_->calls, std::vector<bool>{false}) << "the fishing scene hides behind the opening";
  Strings counters;
  DealAll(counters);
  EXPECT_THAT(counters, ::testing::ElementsAre("Opened: 8/12", "Opened: 12/12"));
  EXPECT_TRUE(View()._claimRewards->interactable());

  Claim();
  EXPECT_EQ(scene_->calls, (std::vector<bool>{false, true})) << "the claim shows the fishing scene again";
  EXPECT_FALSE(View().gameObject().activeSelf());
  // Only the first chest has been claimed; the free one is still in the queue.
  EXPECT_EQ(claims_, 1);
  ASSERT_TRUE(rewardData_->IsChestRewardAvailable()) << "the free chest waits";
  EXPECT_TRUE(rewardEntry_->State().Value().Enabled);
  // Checked against the first chest alone, because the free chest was put into the queue locally
  // and not granted by the server.
  ExpectInventoryAgrees(granted);

  Present();
  EXPECT_THAT(Cards(), ::testing::ElementsAre("simple 1 x7"));
  // The second chest holds no lure card, so a card still active here could only be a leftover of
  // the first.
  EXPECT_EQ(screen_->lurePool->NumActive(), 0u) << "the first chest's cards went back to their pool";
}

TEST_F(ChestOpeningEndToEnd, ACompletedAdDoublesTheShownChestOnceAndTheServerGrantsItOnce) {
  Begin();
  // Both slots are set on the server before StartUp, so the client starts with slot 1 empty and
  // the small chest in slot 2.
  Api().SetChest(user_, 1, std::nullopt);
  Api().SetChest(user_, 2, kSmall);
  StartUp();
  Finish(service_->UnlockChestAsync(2, true));
  const Rewards granted = {Soft(150), Hard(3)};
  Api().SetNextChestRewards(user_, granted);
  Advance(7);
  ASSERT_TRUE(Until([&] { return Entry(2).State == ChestState::ReadyToOpen; }));
  // Taken before the opening, so the later soft + 300 covers both the chest's own 150 and the 150
  // the ad adds.
  const int32_t soft = inventory_->GetInventoryAmount(Enums::Currency, 1);
  Finish(service_->OpenChestAsync(2, true));

  Present();
  // The double button shows with the claim, once every card is dealt.
  Strings counters;
  DealAll(counters);
  ASSERT_TRUE(View()._doubleRewards->gameObject().activeSelf());
  ASSERT_TRUE(PlayFrames([&] { return View()._doubleRewards->interactable(); }));
  View()._doubleRewards->Click();
  // Waits for the lock to go off as well as for the request, because the request reaches the
  // server before the client has dealt with its reply.
  ASSERT_TRUE(PlayFrames([&] { return Api().ReceivedCount(OpCode::AddItemToUser) == 1 && !lock_->gameObject().activeSelf(); }))
      << ::testing::PrintToString(calls_->Calls);
  EXPECT_THAT(Cards(), ::testing::ElementsAre("simple 1 x300", "simple 0 x6")) << "every shown amount doubled once";
  EXPECT_EQ(inventory_->GetInventoryAmount(Enums::Currency, 1), soft + 300);
  EXPECT_EQ(adLimits_->GetAvailableLimit(game::services::ads::AdvertisementPlacements::DoubleChest), 1) << "the reply's watches left";

  // One doubling a chest: the button stays off, and a press does nothing.
  EXPECT_FALSE(View()._doubleRewards->interactable());
  // The extra frames give a second request the time to arrive, if the press had sent one.
  View()._doubleRewards->Click();
  engine_.Step(5, 0.01f);
  EXPECT_EQ(Api().ReceivedCount(OpCode::AddItemToUser), 1);
  EXPECT_THAT(Cards(), ::testing::ElementsAre("simple 1 x300", "simple 0 x6"));
  ExpectInventoryAgrees(granted);

  Claim();
  // The doubling belongs to the same chest, so there is one claim and nothing left in the queue.
  EXPECT_EQ(claims_, 1);
  EXPECT_FALSE(rewardData_->IsChestRewardAvailable());
}

TEST_F(ChestOpeningEndToEnd, OneSeedDealsTheSameChestInTheSameOrder) {
  Begin();
  // One currency card and sixteen lure cards make seventeen, one more than two full packs of
  // eight, so the last pack holds a single card.
  Rewards granted = {Soft(40)};
  for (int16_t id = 1; id <= 16; ++id) granted.push_back(CardItem(id, 2));
  OpenStarterChest(granted);
  Present(11);
  const Strings first = Cards();
  ASSERT_EQ(first.size(), 17u);
  // Nothing was claimed in between, so the same chest is still first in the queue and is drawn
  // again from a fresh stream with the same seed.
  Present(11);
  EXPECT_EQ(Cards(), first);

  // Three packs, then every card in the scroll: sixteen above the deck, the last on it.
  Strings counters;
  DealAll(counters);
  EXPECT_THAT(counters, ::testing::ElementsAre("Opened: 8/17", "Opened: 16/17", "Opened: 17/17"));
  const Strings holders = screen_->HolderNames();
  ASSERT_EQ(holders.size(), 17u);
  // The holder's object name tells where a card lies: the sixteen above the deck carry "unvisible"
  // in it, and the last one does not.
  EXPECT_EQ(std::count_if(holders.begin(), holders.end(), [](const std::string& name) { return name.find("unvisible") != std::string::npos; }),
            16);
}

TEST_F(ChestOpeningEndToEnd, AWonRodThePlayerOwnsTurnsIntoItsPartsAtTheClaim) {
  Begin();
  const Rewards granted = {Soft(10), ItemValue(Enums::Rod, 1, 0)};
  OpenStarterChest(granted);
  ASSERT_TRUE(rewardData_->CurrentChestRewardData()->RodToPartsData.has_value()) << "the server marks an owned rod with 0";
  Present();
  Strings counters;
  DealAll(counters);
  EXPECT_EQ(View().RodToPartsCards().size(), 1u) << "rod 1's one duplicate part";
  // Latched across frames, because the parts view may be on for only part of the claim and off
  // again when it ends.
  bool ceremony = false;
  // Clicks directly instead of calling Claim, since the parts view has to be watched on the frames
  // while the claim plays.
  View()._claimRewards->Click();
  ASSERT_TRUE(PlayFrames([&] {
    ceremony = ceremony || View()._turnRodIntoPartsView->gameObject().activeSelf();
    return screen_->claimed > 0;
  }));
  EXPECT_TRUE(ceremony) << "the rod card turned into its parts on the way";
  EXPECT_EQ(claims_, 1);
}

}  // namespace
}  // namespace EndToEnd

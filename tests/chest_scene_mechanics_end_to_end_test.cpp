// The chest mechanics against the local server, on the real strip, slots
// screen and details popup: a ready slot and the ready accumulative chest
// open at a tap with the loader and the screen's lock, the opened chest
// reaches the opening a frame later and its claim sends the player back to
// the slots screen; a refused opening gives the screen back; a chest
// unlocked from its popup is sped up by an ad to its end and quick-opened
// once, the popup's own open in between ignored.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/features/chests/chest_scene_mechanics.h"
#include "game/features/chests/tests/chest_scene_rig.h"
#include "game/ui/main_screen/resources_model_view_controller.h"
#include "game/ui/testing/resources_bar_rig.h"
#include "platform/engine/time.h"
#include "tests/chests_end_to_end_fixture.h"

namespace EndToEnd {
namespace {

using FC::testing::ChestSceneParts;
using FC::testing::ChestSceneRig;
using Strings = std::vector<std::string>;

class ChestSceneEndToEnd : public ChestsEndToEnd {
 protected:
  void TearDown() override {
    scene_.reset();
    ChestsEndToEnd::TearDown();
  }
  // The scene over the started-up player's chests; the mechanics hand on
  // every opened chest.
  void Enter() {
    ads_ = std::make_shared<game::startup::testing::RecordedAdsService>(calls_, game::services::ads::AdAvailabilityState::Available, game::services::ads::AdShowState::Completed);
    scene_.emplace(ChestSceneParts{service_, facade_, localisation_, host_, rewardModel_, rewardModel_, ads_});
    mechanics_ = scene_->Start();
    scene_->ShowSlotsScreen();
    ASSERT_TRUE(Until([&] { return scene_->SlotsScreenShown(); }));
  }
  // The button a slot item of the screen shows for its chest.
  void Tap(int32_t slotId) {
    auto& slot = scene_->slots.Slot(slotId);
    for (const auto& button : slot.ActionButtons())
      if (button->gameObject().activeSelf()) {
        button->Click();
        return;
      }
    slot.button->Click();
  }
  FC::ChestPopupController& Popup() { return *scene_->popup.popup; }
  Strings AdCalls() const {
    Strings calls;
    for (const auto& call : calls_->Calls)
      if (call.starts_with("AdsService.")) calls.push_back(call);
    return calls;
  }

  std::shared_ptr<game::startup::testing::RecordedAdsService> ads_;
  std::optional<ChestSceneRig> scene_;
  std::shared_ptr<FC::ChestSceneMechanics> mechanics_;
};

TEST_F(ChestSceneEndToEnd, AReadyChestOpensAtATapWithoutAPopupAndItsClaimAsksForTheSlotsScreenAgain) {
  Begin(LocalServerTesting::ChestTables(), false);
  // Twelve duel wins: the accumulative chest is ready too.
  Api().SetDuelWins(user_, 12, 0);
  StartUp();
  Advance(60);
  ASSERT_TRUE(Until([&] { return Entry(1).State == ChestState::ReadyToOpen; }));
  Enter();
  struct Case {
    const char* name;
    int32_t slot;
    OpCode operation;
  };
  for (const Case& c : {Case{"the starter chest's slot", 1, OpCode::UserChestOpen},
                        Case{"the accumulative chest", 0, OpCode::DuelAccumulativeRewardReceive}}) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(scene_->SlotsScreenShown());
    const int opened = scene_->popupsOpened;
    const int shown = scene_->rewardsShown;
    int64_t openedAtFrame = -1;
    int64_t handedOnAtFrame = -1;
    auto heardOpening = service_->OnChestOpened.Add(
        [&](const PS::ChestDataPtr&, const PS::ChestRewards&, PS::ChestSource) { openedAtFrame = platform::engine::Time::frameCount(); });
    auto heardHandOn = rewardModel_->OnChestOpened.Add(
        [&](int16_t, const std::optional<std::string>&, PS::ChestSource, int32_t) { handedOnAtFrame = platform::engine::Time::frameCount(); });

    Tap(c.slot);
    EXPECT_FALSE(scene_->PopupShown());
    EXPECT_TRUE(scene_->LoaderShown());
    EXPECT_TRUE(scene_->slots.InputLocked());
    EXPECT_TRUE(scene_->overlay->gameObject().activeSelf());
    // While the reply travels every slot waits.
    Tap(c.slot);
    Tap(3);
    EXPECT_FALSE(scene_->slots.Slot(3).item->IsHintShown());

    ASSERT_TRUE(Until([&] { return handedOnAtFrame >= 0; }));
    EXPECT_EQ(Api().ReceivedCount(c.operation), 1);
    EXPECT_FALSE(scene_->LoaderShown());
    EXPECT_FALSE(scene_->slots.InputLocked());
    EXPECT_EQ(scene_->popupsOpened, opened + 1);
    EXPECT_EQ(handedOnAtFrame, openedAtFrame + 1) << "handed to the opening on the next frame";
    EXPECT_TRUE(scene_->bar->_avatarsRoot->activeSelf());
    EXPECT_TRUE(game::ui::testing::PlusButtonsOn(*scene_->bar));
    EXPECT_TRUE(scene_->SlotsScreenShown()) << "until the rewards are claimed";

    const auto rewards = ClaimQueued();
    EXPECT_FALSE(rewards.empty());
    ExpectInventoryAgrees(rewards);
    EXPECT_FALSE(scene_->SlotsScreenShown());
    EXPECT_TRUE(mechanics_->ChestSlotsOpenRequired());
    EXPECT_EQ(scene_->rewardsShown, shown + 1);
    heardOpening->Dispose();
    heardHandOn->Dispose();

    // As the ready-to-fish state does when the player is back.
    mechanics_->SetChestSlotsOpenRequired(false);
    scene_->ShowSlotsScreen();
  }
  EXPECT_EQ(Entry(1).State, ChestState::Empty);
  EXPECT_EQ(Entry(0).State, ChestState::AccumulativeAvailable);
  // The slots take taps again: an emptied slot shows its hint.
  Tap(1);
  EXPECT_TRUE(scene_->slots.Slot(1).item->IsHintShown());
  EXPECT_TRUE(popups_.Log()->empty()) << popups_.Log()->front();
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(ChestSceneEndToEnd, AnOpeningTheServerRefusesGivesTheScreenBackAndTheSlotsStayBusy) {
  Begin(LocalServerTesting::ChestTables(), false);
  Advance(60);
  ASSERT_TRUE(Until([&] { return Entry(1).State == ChestState::ReadyToOpen; }));
  Enter();
  // A code the open does not repeat after: the error popup, then the reload.
  Api().FailWith(OpCode::UserChestOpen, CustomErrorCode::ChestAdsSpeedupFailed);
  Tap(1);
  ASSERT_TRUE(scene_->LoaderShown());
  ASSERT_TRUE(Until([&] { return !scene_->LoaderShown(); }));
  EXPECT_FALSE(scene_->slots.InputLocked());
  EXPECT_EQ(scene_->popupsOpened, 1);
  EXPECT_EQ(Entry(1).State, ChestState::ReadyToOpen);
  const auto errors = Errors();
  EXPECT_NE(std::find(errors.begin(), errors.end(),
                      "[Rewards] UserChestOpenOperation Fail! error: TaskCanceledException: Request was cancelled automatically"),
            errors.end())
      << ::testing::PrintToString(errors);
  // The reload that follows rebuilds the scene; until then no slot opens again.
  Tap(1);
  for (int frame = 0; frame < 3; ++frame) engine_.Step(1, 0.0f);
  EXPECT_EQ(Api().ReceivedCount(OpCode::UserChestOpen), 1);
  EXPECT_FALSE(rewardData_->IsChestRewardAvailable());
}

TEST_F(ChestSceneEndToEnd, AChestUnlockedFromItsPopupIsSpedUpByAnAdToItsEndAndQuickOpenedOnce) {
  // No minimum price: a chest at its end costs nothing, and its popup asks to
  // open it on every refresh.
  json tables = LocalServerTesting::ChestTables();
  tables["ChestConfigGSI"]["rows"][0]["values"]["MinChestOpenPrice"] = 0;
  Begin(tables, false);
  Api().SetChest(user_, 1, std::nullopt);
  Api().SetChest(user_, 2, kWooden);
  StartUp();
  ASSERT_EQ(Entry(2).State, ChestState::Available);
  Enter();

  Tap(2);
  ASSERT_TRUE(scene_->PopupShown());
  ASSERT_TRUE(Until([&] { return scene_->popup.AdButtonShown(); }));
  EXPECT_EQ(Popup().AdAccelerateButton()->_text->text(), "Speed Up<br>2 Hours");
  Popup()._openButton->_button->Click();
  ASSERT_TRUE(Until([&] { return Entry(2).State == ChestState::Waiting && !scene_->LoaderShown(); }));
  EXPECT_EQ(Api().ReceivedCount(OpCode::UserChestUnlock), 1);
  EXPECT_FALSE(scene_->popup.InputLocked());
  EXPECT_EQ(Entry(2).SecondsLeft(), 4 * 3600);

  // Two hours on, one ad's two hours end the unlock.
  Advance(2 * 3600);
  ASSERT_TRUE(Until([&] { return Popup().AdAccelerateButton()->_text->text() == "Open Now"; }));
  calls_->Calls.clear();
  scene_->navigation.clear();
  Popup().AdAccelerateButton()->_button->Click();
  ASSERT_TRUE(Until([&] { return rewardData_->IsChestRewardAvailable(); }));
  EXPECT_EQ(AdCalls(), (Strings{"AdsService.CheckAvailableAsync ChestOpeningTimerSkip", "AdsService.ShowRewardedAsync ChestOpeningTimerSkip"}));
  EXPECT_EQ(Api().ReceivedCount(OpCode::ChestAdsSpeedUp), 1);
  EXPECT_EQ(Api().ReceivedCount(OpCode::UserChestQuickOpen), 1);
  EXPECT_EQ(Api().ReceivedCount(OpCode::UserChestOpen), 0) << "the popup's own open waited for the speed-up's";
  EXPECT_EQ(Entry(2).State, ChestState::Empty);
  EXPECT_FALSE(scene_->PopupShown());
  EXPECT_EQ(scene_->Navigation("rebind"), Strings{"rebind - skip"}) << "the opening follows without moving the round";
  EXPECT_FALSE(scene_->LoaderShown());
  ExpectInventoryAgrees(ClaimQueued());
  EXPECT_TRUE(popups_.Log()->empty()) << popups_.Log()->front();
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace EndToEnd

// The rewards popup base: the cards a reward list shows and flies, the
// claim held behind the loader until the rewards are known, rewards that
// arrive late, a model of the wrong type, and the presentation machine.
#include <gtest/gtest.h>

#include <any>
#include <optional>

#include "game/features/reward_screens/tests/rewards_popup_fixture.h"
#include "platform/system/exceptions.h"

namespace game::features::reward_screens::testing {
namespace {

// The popup is templated on its model type, so a private one with a single number is enough to
// tell which model reached it.
struct TestModel {
  int value = 0;
};

// The base's own pool from the factory; records what the concrete popup gets.
class TestRewardsPopup final : public AbstractRewardsPopup<TestModel> {
 public:
  std::vector<int> infos;
  // Empty until the base hands a list over, which separates "not called" from "called with an
  // empty list".
  std::optional<RewardItems> special;

 protected:
  void ShowAdditionalInfo(const TestModel& model) override { infos.push_back(model.value); }
  void SetSpecialRewards(const RewardItems& rewards) override { special = rewards; }
};

class RewardsPopupBaseTest : public RewardsPopupTest {
 protected:
  void SetUp() override {
    RewardsPopupTest::SetUp();
    popup = MakePopup<TestRewardsPopup>();
    popup->Init(std::make_shared<CardsFactory>(), balancing, flights);
    frames.Step(1);
    // std::any is unpacked by exact type, so the model has to go in as a shared_ptr<TestModel>.
    // The value 1 is what the wrong-type test later expects to find, once, in infos.
    popup->UpdateModel(std::any(std::make_shared<TestModel>(TestModel{1})));
    popup->Show();
  }
  bool ClaimLocked() const { return popup->_claimButtonLoader->LoaderActive(); }

  std::shared_ptr<TestRewardsPopup> popup;
};

TEST_F(RewardsPopupBaseTest, ShowsAndFliesOnlyTheRewardedCards) {
  // Six cards exist before any reward is known. The two rewards set below must show two of them
  // and leave the other four out of both the display and the flights.
  EXPECT_EQ(popup->Cards().size(), 6u);
  EXPECT_TRUE(ClaimLocked());
  // Click returns whether the press was taken. Behind the loader it is refused, so nothing can be
  // claimed before the rewards arrive.
  EXPECT_FALSE(popup->_closeButton->Click());
  popup->SetRewards(RewardItems{{ItemType::Currency, 1, 100}, {ItemType::Boosters, 2, 2}});
  EXPECT_EQ(ShownCards(*popup), (std::vector<std::string>{"Currency,1=100", "Boosters,2=2"}));
  EXPECT_TRUE(popup->_rewardsList->activeSelf());
  EXPECT_FALSE(popup->IsAnimating());

  ASSERT_TRUE(popup->_closeButton->Click());
  EXPECT_EQ(Flown(), (std::vector<std::string>{"Currency,1", "Boosters,2"}));
  // Both checks run with no frame stepped since the press: the button is already dead to a second
  // press and the popup's root is already off.
  EXPECT_FALSE(popup->_closeButton->interactable());
  EXPECT_FALSE(root->activeSelf());
}

TEST_F(RewardsPopupBaseTest, AListWithAChestGoesWholeToTheConcretePopup) {
  // The currency comes first and could be shown on a card by itself, so an empty card row proves
  // that one chest diverts the whole list, not just the chest entry.
  const RewardItems rewards{{ItemType::Currency, 1, 5}, {ItemType::Chests, 3, 1}};
  popup->SetRewards(rewards);
  // Stops here when nothing was handed over, since the next line dereferences the optional.
  ASSERT_TRUE(popup->special.has_value());
  EXPECT_EQ(*popup->special, rewards);
  EXPECT_TRUE(ShownCards(*popup).empty());
  EXPECT_FALSE(ClaimLocked());
  EXPECT_TRUE(popup->_rewardsList->activeSelf());
}

TEST_F(RewardsPopupBaseTest, RewardsMayArriveBeforeDuringOrAfterTheOperation) {
  struct Case {
    const char* name;
    bool setBefore;
    bool setInOperation;
    bool operationCalled;
  };
  for (const auto& c : {Case{"already set", true, false, false}, Case{"set in the operation", false, true, true},
                        Case{"set later", false, false, true}}) {
    SCOPED_TRACE(c.name);
    // The popup is shared by the three rows. The last row expects a locked claim although the row
    // before it ended unlocked, so showing a new model and setting its rewards has to bring the
    // loader back.
    popup->UpdateModel(std::any(std::make_shared<TestModel>()));
    popup->Show();
    const RewardItems rewards{{ItemType::Currency, 2, 7}};
    auto model = std::make_shared<RewardPopupModel>(RewardPopupType::Stars, 4);
    if (c.setBefore) model->SetRewards(rewards);
    int operations = 0, completions = 0;
    popup->SetRewards(
        model,
        [&](std::shared_ptr<RewardPopupModel> m) {
          ++operations;
          if (c.setInOperation) m->SetRewards(rewards);
        },
        [&] { ++completions; });
    // A model that already has its rewards makes the operation needless: it runs 0 times in the
    // first row and once in the other two.
    EXPECT_EQ(operations, c.operationCalled ? 1 : 0);
    // Entered by "set later" alone. The operation returned without rewards, so completion and the
    // claim must both wait until the model gets them.
    if (!c.setBefore && !c.setInOperation) {
      EXPECT_EQ(completions, 0);
      EXPECT_TRUE(ClaimLocked());
      model->SetRewards(rewards);
    }
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(ShownCards(*popup), std::vector<std::string>{"Currency,2=7"});
    EXPECT_FALSE(ClaimLocked());
    // The handler went with its first delivery.
    model->SetRewards(rewards);
    EXPECT_EQ(completions, 1);
  }
}

TEST_F(RewardsPopupBaseTest, AModelOfAnotherTypeFailsBeforeAnythingChanges) {
  popup->SetRewards(RewardItems{{ItemType::Currency, 1, 100}});
  EXPECT_THROW(popup->UpdateModel(std::any(std::make_shared<int>(3))), platform::InvalidCastException);
  // The 1 came from SetUp. A second entry would mean that the failed update had reached the
  // concrete popup before the type was checked.
  EXPECT_EQ(popup->infos, std::vector<int>{1});
  EXPECT_EQ(ShownCards(*popup), std::vector<std::string>{"Currency,1=100"});
}

TEST(RewardsPopupStateMachineTest, OnlyTheFourTransitionsArePermitted) {
  using S = RewardsPopupStates;
  using T = RewardsPopupTriggers;
  struct Case {
    S from;
    T permitted;
    S to;
  };
  // Each row starts in the state where the row before it ended, and the last returns to Hidden, so
  // one machine can walk the whole cycle.
  const Case cycle[] = {{S::Hidden, T::Show, S::Presenting},
                        {S::Presenting, T::PresentingCompleted, S::Present},
                        {S::Present, T::Hide, S::Hiding},
                        {S::Hiding, T::HidingCompleted, S::Hidden}};
  RewardsPopupStateMachine machine;
  for (const auto& c : cycle) {
    ASSERT_EQ(machine.State(), c.from);
    // Four triggers in four states make 16 checks, of which exactly one per state may be true.
    for (const T other : {T::Show, T::PresentingCompleted, T::Hide, T::HidingCompleted})
      EXPECT_EQ(machine.CanFire(other), other == c.permitted) << static_cast<int>(c.from) << " " << static_cast<int>(other);
    machine.Fire(c.permitted);
    EXPECT_EQ(machine.State(), c.to);
  }
  // The machine is back in Hidden, where Show is the permitted trigger. Firing Hide must throw and
  // leave the state as it was.
  EXPECT_ANY_THROW(machine.Fire(T::Hide));
  EXPECT_EQ(machine.State(), S::Hidden);
}

}  // namespace
}  // namespace game::features::reward_screens::testing

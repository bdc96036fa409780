// The tutorial state: values that follow the inventory's tutorial items,
// milestones written locally before the server answers, the tutorial offer
// and the free chest flag.
#include <deque>

#include "game/networking/feature_network_handlers.h"
#include "game/networking/game_response_container.h"
#include "game/player_state/testing/player_state_test.h"
#include "game/player_state/tutorial_state_model.h"
#include "game/player_state/testing/fake_chests_service.h"
#include "game/player_state/testing/fake_shop.h"

namespace game::player_state::testing {
namespace {

using platform::async::Task;
using platform::async::TaskCompletionSource;
using CustomErrorCode = ::Common::Protocol::CustomErrorCode;
using CodedError = Orvendal::Protocol::CustomOperations::OperationException<CustomErrorCode>;
namespace Enums = ::Common::Base::Types::Enums;

// Each call waits until the test answers it.
class PendingTutorialNetworkHandler final : public networking::ITutorialNetworkHandler {
 public:
  Task<void> CompleteTutorialSteps(Enums::TutorialStepsEnum step) override {
    return Call("CompleteTutorialSteps " + Orvendal::EnumToString(step));
  }
  Task<void> PassTutorial(Enums::TutorialPassingType type) override {
    return Call("PassTutorial " + std::to_string(static_cast<int>(type)));
  }
  Task<void> ForceTutorialComplete() override { return Call("ForceTutorialComplete"); }
  Task<void> LureMenuVisit() override { return Call("LureMenuVisit"); }
  Task<void> StarsTutorialCompleted() override { return Call("StarsTutorialCompleted"); }
  Task<void> DuelHintShown() override { return Call("DuelHintShown"); }
  Task<void> QuestTutorialPassCompleted() override { return Call("QuestTutorialPassCompleted"); }
  Task<void> LureUpgradeTutorialCompleted() override { return Call("LureUpgradeTutorialCompleted"); }
  Task<void> DailyChallengeTutorialSteps(Enums::DailyChallengeTutorialSteps) override {
    return Call("DailyChallengeTutorialSteps");
  }

  // Answers the oldest call.
  void Succeed() { Next().SetResult(); }
  void Fail(std::exception_ptr error) { Next().SetException(std::move(error)); }

  Strings calls;

 private:
  Task<void> Call(std::string name) {
    calls.push_back(std::move(name));
    return pending_.emplace_back().Task();
  }
  TaskCompletionSource<void> Next() {
    auto source = pending_.front();
    pending_.pop_front();
    return source;
  }
  std::deque<TaskCompletionSource<void>> pending_;
};

class TutorialStateModelTest : public PlayerStateTest {
 protected:
  TutorialStateModelTest() { inventory = MakeInventory(); }
  ~TutorialStateModelTest() override { model.reset(); }

  void Build() { model = std::make_shared<TutorialStateModel>(inventory, shop, rules, appEvents, chests, network); }
  void Store(PersonalItemType id, int32_t value) { inventory->UpdateItemCount(UserInventory::PersonalId(id), value); }
  Strings Errors() const {
    Strings out;
    for (const auto& line : Lines())
      if (line.rfind("E: ", 0) == 0) out.push_back(line);
    return out;
  }
  int32_t Stored(PersonalItemType id) const { return inventory->GetInventoryAmount(ItemType::Personal, static_cast<int16_t>(id)); }

  std::shared_ptr<testing::FakeShopModel> shop = std::make_shared<testing::FakeShopModel>();
  std::shared_ptr<testing::FakeGameRulesBalancing> rules = std::make_shared<testing::FakeGameRulesBalancing>();
  std::shared_ptr<player_state::testing::FakeChestsService> chests =
      std::make_shared<player_state::testing::FakeChestsService>();
  std::shared_ptr<PendingTutorialNetworkHandler> network = std::make_shared<PendingTutorialNetworkHandler>();
  std::shared_ptr<TutorialStateModel> model;
};

TEST_F(TutorialStateModelTest, Tutorial) {
  // A fresh player.
  Build();
  EXPECT_EQ(model->CurrentStep().Value(), TutorialStepsEnum{});
  EXPECT_FALSE(model->TutorialPassed().Value() || model->LureMenuVisited().Value() ||
               model->ChampionshipTutorialPassed().Value() || model->RodSelectionTutorialPassed().Value() ||
               model->StarsTutorialCompleted().Value() || model->OfferAvailable.Value() ||
               model->MainScreenEnteredForTheFirstTime.Value() || model->FreeChestAvailable().Value());
  EXPECT_EQ(model->FishingSuccess().Value() + model->DuelsPlayed().Value() + model->DuelsWon().Value() +
                model->UserLevel().Value(),
            0);

  // The step is local at once; a failed answer leaves it, logged and unobserved.
  model->CompleteTutorialStep(TutorialStepsEnum::EndFishing2);
  EXPECT_EQ(model->CurrentStep().Value(), TutorialStepsEnum::EndFishing2) << "before the answer";
  EXPECT_EQ(engineLog->Texts(platform::engine::LogType::Log), Strings{"[TutorialStateModel] Completed step EndFishing2"});
  network->Fail(std::make_exception_ptr(CodedError("refused", CustomErrorCode::InvalidOperation)));
  EXPECT_EQ(model->CurrentStep().Value(), TutorialStepsEnum::EndFishing2) << "after the failure";
  EXPECT_EQ(unhandled.size(), 1u);
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors()[0].find("refused"), std::string::npos) << Errors()[0];
  EXPECT_EQ(network->calls, Strings{"CompleteTutorialSteps EndFishing2"});

  // The championship and rod-selection bits of the tutorial progress.
  struct ProgressCase {
    int32_t progress;
    bool passed;
  };
  for (const ProgressCase& c : {ProgressCase{10, true}, {1, false}, {8 + 2 + 0x10000, true}}) {
    Store(PersonalItemType::TutorialProgress, c.progress);
    EXPECT_EQ(model->RodSelectionTutorialPassed().Value(), c.passed) << c.progress;
    EXPECT_EQ(model->ChampionshipTutorialPassed().Value(), c.passed) << c.progress;
    EXPECT_EQ(model->FirstChampionshipTutorialCompleted().Value(), c.passed) << c.progress;
  }
  struct DailyCase {
    int32_t stored;
    bool completed;
  };
  for (const DailyCase& c : {DailyCase{2, false}, {3, true}, {0, false}}) {
    Store(PersonalItemType::DailyChallengeTutorialPass, c.stored);
    EXPECT_EQ(model->DailyChallengeFirstPlaceTutorCompleted().Value(), c.completed) << c.stored;
  }

  // Passing a tutorial adds its bit locally only when asked to.
  struct PassCase {
    bool immediate;
    int32_t stored;
  };
  for (const PassCase& c : {PassCase{true, 6}, {false, 2}}) {
    Store(PersonalItemType::TutorialProgress, 2);
    auto pass = model->PassTutorialAsync(TutorialPassingType::UpgradeRodParts, c.immediate);
    EXPECT_EQ(Stored(PersonalItemType::TutorialProgress), c.stored) << c.immediate;
    network->Succeed();
    EXPECT_EQ(pass.Status(), platform::async::TaskStatus::Succeeded);
  }

  // A coded failure of the stars tutorial is logged and the task succeeds; others fail it.
  logWriter->Clear();
  auto stars = model->CompleteStarsTutor();
  EXPECT_EQ(Stored(PersonalItemType::StarsTutorialPassed), 1);
  EXPECT_TRUE(model->StarsTutorialCompleted().Value());
  network->Fail(std::make_exception_ptr(CodedError("no stars", CustomErrorCode::InvalidOperation)));
  EXPECT_EQ(stars.Status(), platform::async::TaskStatus::Succeeded);
  EXPECT_EQ(Errors(), Strings{"E: InvalidOperation, no stars"});
  auto starsAgain = model->CompleteStarsTutor();
  network->Fail(std::make_exception_ptr(platform::InvalidOperationException("broken")));
  EXPECT_EQ(starsAgain.Status(), platform::async::TaskStatus::Faulted);
  starsAgain.Exception();

  // The first duel win raises the after-duel flag once.
  ASSERT_TRUE(Duel1CompletedTmpFlagSetupStrategy::AddCondition(*model));
  auto strategy = std::make_unique<Duel1CompletedTmpFlagSetupStrategy>(model);
  EXPECT_FALSE(model->Duel1CompletedTmpFlag.Value());
  inventory->UpdateItemCount(UserInventory::Counter(CounterItemType::SimpleDuelWins), 1);
  EXPECT_TRUE(model->Duel1CompletedTmpFlag.Value());
  model->Duel1CompletedTmpFlag.SetValue(false);
  inventory->UpdateItemCount(UserInventory::Counter(CounterItemType::DuelWins), 1);
  EXPECT_FALSE(model->Duel1CompletedTmpFlag.Value()) << "only the first win";
  EXPECT_EQ(model->DuelsWon().Value(), 2);
  EXPECT_FALSE(Duel1CompletedTmpFlagSetupStrategy::AddCondition(*model));
  strategy.reset();

  // A player built with stored progress reads it at once.
  Store(PersonalItemType::TutorialProgress, 10);
  inventory->UpdateItemCount(UserInventory::Counter(CounterItemType::TutorialStep), 0x105);
  Build();
  EXPECT_TRUE(model->ChampionshipTutorialPassed().Value());
  EXPECT_EQ(model->CurrentStep().Value(), TutorialStepsEnum::EndDuel1);

  // No tutorial offer in the shop: not available, the shop's line at each lookup.
  rules->tutorialOfferId = 40;
  Build();
  appEvents->OnAdditionalDataGot.Trigger();
  EXPECT_FALSE(model->OfferAvailable.Value());
  model->UpdateOfferAvailability();
  const std::string notFound = "Could not find item with id 40 and category Offers. returning null!";
  EXPECT_EQ(engineLog->Texts(platform::engine::LogType::Error), Strings(3, notFound));

  // An offer: available until bought.
  auto offer = std::make_shared<OfferShopItemModel>();
  offer->Id = 40;
  offer->Category = ShopItemType::Offers;
  shop->items.push_back(offer);
  Build();
  EXPECT_TRUE(model->OfferAvailable.Value()) << "the milestone has fired already";
  offer->OnPurchased();
  EXPECT_FALSE(model->OfferAvailable.Value());

  // The free chest flag waits for the first update, then follows every one.
  chests->chests[2] = std::make_shared<player_state::ChestData>(7, 0);
  chests->chests[2]->State = player_state::ChestState::Available;
  Build();
  std::vector<bool> seen;
  auto subscription = model->FreeChestAvailable().Subscribe([&](bool value) { seen.push_back(value); });
  EXPECT_FALSE(model->FreeChestAvailable().Value()) << "no update yet";
  chests->Update(*chests->chests[2]);
  chests->Update(*chests->chests[2]);
  chests->chests[2]->State = player_state::ChestState::Waiting;
  chests->Update(*chests->chests[2]);
  EXPECT_EQ(seen, (std::vector<bool>{false, true, true, false}));
  subscription->Dispose();
}

// Replies land after the steps that follow them: each delta carries the
// server's step as it was when that request arrived. While a step completed
// here is unanswered, a delta below it leaves the current step, and nobody
// watching it hears a change; once every step is answered, the server's
// delta has the last word again.
TEST_F(TutorialStateModelTest, ALateReplyDoesNotMoveTheStepBackBelowAnUnansweredStep) {
  Build();
  std::vector<TutorialStepsEnum> seen;
  auto subscription = model->CurrentStep().Subscribe([&](TutorialStepsEnum step) { seen.push_back(step); });
  model->CompleteTutorialStep(TutorialStepsEnum::EndFishing1);
  model->CompleteTutorialStep(TutorialStepsEnum::EndFishing2);
  struct Case {
    const char* delta;
    int32_t carried;
    TutorialStepsEnum current;
    // The oldest unanswered step is answered after the delta.
    bool answered;
  };
  const Case cases[] = {
      {"step 1's reply, after step 2", 1, TutorialStepsEnum::EndFishing2, true},
      {"step 2's reply", 2, TutorialStepsEnum::EndFishing2, true},
      {"a later step the server set", 6, TutorialStepsEnum::EndDuel2, false},
      // The counter's high bits are not part of the step: 0x101 is step 1.
      {"an earlier step the server set", 0x101, TutorialStepsEnum::EndFishing1, false},
  };
  for (const Case& c : cases) {
    inventory->UpdateItemsCount({Item(ItemType::Counter, static_cast<int16_t>(CounterItemType::TutorialStep), c.carried)});
    EXPECT_EQ(model->CurrentStep().Value(), c.current) << c.delta;
    if (c.answered) network->Succeed();
  }
  EXPECT_EQ(seen, (std::vector<TutorialStepsEnum>{TutorialStepsEnum{}, TutorialStepsEnum::EndFishing1, TutorialStepsEnum::EndFishing2,
                                                  TutorialStepsEnum::EndDuel2, TutorialStepsEnum::EndFishing1}));
  EXPECT_EQ(network->calls, (Strings{"CompleteTutorialSteps EndFishing1", "CompleteTutorialSteps EndFishing2"}));
  subscription->Dispose();
}

}  // namespace
}  // namespace game::player_state::testing

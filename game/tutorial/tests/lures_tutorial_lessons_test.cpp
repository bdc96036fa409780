// The hub's lure and shop lessons: the duel's lure switch hint and when it
// starts and ends, the lures button hint with its completion on the server,
// and the button locks that lift with the catch count.
#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/player_state/item_consts.h"
#include "game/player_state/testing/lure_cards.h"
#include "game/stand_ins/analytics_services.h"
#include "game/stand_ins/duel_screens_scene_services.h"
#include "game/stand_ins/duels_services.h"
#include "game/stand_ins/system_popups_services.h"
#include "game/tutorial/lessons/lures_tutorial_lessons.h"
#include "game/tutorial/tests/lesson_test_support.h"
#include "game/ui/resources_bar.h"

namespace game::tutorial::testing {
namespace {

using services::balancing::testing::ShippedRows;
using DuelType = ::Common::Base::Types::Enums::DuelType;
constexpr int16_t kLure = 7;

// Lure upgrade lesson at 3 catches, the lures button from 2, the shop from
// 4; the switch hint while fewer than 2 Master duels are won.
class LureLessons : public LessonTest {
 protected:
  void SetUp() override {
    tables["TutorialConfigGSI"] = ShippedRows("TutorialConfigGSI", {{"FishingNumberLureUpgradeTutor", {{"Value", 3}}},
                                                                    {"FishingNumberLureScreenUnlock", {{"Value", 2}}},
                                                                    {"FishingNumberButtonsUnlock", {{"Value", 4}}}});
    tables["DuelConfigGSI"] = ShippedRows("DuelConfigGSI", {{"DuelsCountInformAnotherLureCard", {{"Value", 2}}}});
    LessonTest::SetUp();
    balancing = Facade();
    overlays = GuideOverlays{toolkit->arrows, toolkit->shadow, toolkit->lock, toolkit->guide};
  }
  void TearDown() override {
    for (const auto& drop : drops) drop();
    LessonTest::TearDown();
  }

  // An override as the installer binds it; the scene's end removes and
  // disposes it.
  template <class TActivation, class TConfigurator, class TCompanion, class... Before>
  std::shared_ptr<TActivation> Bind(std::shared_ptr<TCompanion> companion, Before... before) {
    auto factory = std::make_shared<MakingFactory<TConfigurator>>(
        [this, companion] { return std::make_shared<TConfigurator>(scene.machine, companion); });
    auto activation = std::make_shared<TActivation>(before..., Model(), factory, balancing);
    activation->Init();
    drops.push_back([activation] {
      activation->RemoveOverride();
      activation->Dispose();
    });
    return activation;
  }

  void TapOutside() { TutorialToolkit::Tap({1200, 900}); }
  std::string GuideText() const { return toolkit->GuideShown() && toolkit->guide->_text ? toolkit->guide->_text->text() : ""; }
  // No lesson overlay is left on screen.
  void ExpectClear(const platform::engine::RectTransform& target) {
    scene.engine.Step(30);
    EXPECT_FALSE(toolkit->lock->IsActive());
    EXPECT_EQ(toolkit->lock->HoleCount(), 0);
    EXPECT_FALSE(toolkit->GuideShown());
    EXPECT_FALSE(toolkit->ShadowShown());
    EXPECT_FALSE(toolkit->ArrowAt(target));
  }

  std::shared_ptr<services::balancing::GameBalancingProvider> balancing;
  GuideOverlays overlays;
  std::vector<std::function<void()>> drops;
};

class LureSwitchHint : public LureLessons {
 protected:
  void SetUp() override {
    LureLessons::SetUp();
    auto switcherObject = platform::engine::GameObject::Create("LureSwitcher", toolkit->content.get());
    switcherObject->AddComponent<platform::engine::RectTransform>();
    switcher = switcherObject->AddComponent<stand_ins::InGameLureSelectionController>();
    switcher->cardsContent = toolkit->MakeRect("Cards", {500, 200}, {960, 300}, &switcherObject->transform());
    for (auto* card : {&switcher->firstCard, &switcher->secondCard}) {
      auto holder = toolkit->MakeRect("CardHolder", {240, 200}, {card == &switcher->firstCard ? 840.0f : 1080.0f, 300},
                                      &switcher->cardsContent->transform());
      auto canvas = holder->gameObject().AddComponent<platform::ui::Canvas>();
      canvas->SetOverrideSorting(true);
      canvases.push_back(canvas);
      *card = toolkit->MakeRect("Card", {240, 200}, {0, 0}, &holder->transform());
    }
    companion = std::make_shared<LuresTutorialReadyToFishingStateStrategy>(
        LuresTutorialReadyToFishingStateStrategy::Duel{duelFlow, duel, switcher}, scene.host, overlays, localisation);
    activation = Bind<LuresTutorialStatesActivationStrategy, LuresTutorialStatesConfigurator>(companion);
  }
  // A Master duel under way with the player's first fish in and the first
  // card selected.
  void MasterDuelAfterFirstFish() {
    duel->DuelType = DuelType::Master;
    duelFlow->IsInDuelStates.SetValue(true);
    Player().fishCount = 1;
    switcher->SelectedCardIndex = 0;
  }
  stand_ins::FakeDuelParticipantModel& Player() { return static_cast<stand_ins::FakeDuelParticipantModel&>(*duel->PlayerModel); }
  bool CardsSortOnTheirOwn() const { return canvases[0]->overrideSorting() && canvases[1]->overrideSorting(); }
  bool HintUp() const { return GuideText() == "<TapLures>" && toolkit->ArrowAt(*switcher->cardsContent); }

  std::shared_ptr<stand_ins::DuelFlowManager> duelFlow = std::make_shared<stand_ins::DuelFlowManager>();
  std::shared_ptr<stand_ins::InGameLureSelectionController> switcher;
  std::vector<std::shared_ptr<platform::ui::Canvas>> canvases;
  std::shared_ptr<LuresTutorialReadyToFishingStateStrategy> companion;
  std::shared_ptr<LuresTutorialStatesActivationStrategy> activation;
};

TEST_F(LureSwitchHint, OnlyAMasterDuelAfterTheFirstFishWithTheFirstCardSelectedGetsTheHint) {
  struct Case {
    const char* name;
    DuelType type;
    bool inDuel;
    int32_t fish;
    int32_t selected;
    bool hint;
  };
  for (const auto& c : {Case{"Master duel, first fish", DuelType::Master, true, 1, 0, true},
                        Case{"Simple duel", DuelType::Simple, true, 1, 0, false},
                        Case{"before the first fish", DuelType::Master, true, 0, 0, false},
                        Case{"after the second fish", DuelType::Master, true, 2, 0, false},
                        Case{"second card selected", DuelType::Master, true, 1, 1, false},
                        Case{"out of the duel states", DuelType::Master, false, 1, 0, false}}) {
    SCOPED_TRACE(c.name);
    duel->DuelType = c.type;
    duelFlow->IsInDuelStates.SetValue(c.inDuel);
    Player().fishCount = c.fish;
    switcher->SelectedCardIndex = c.selected;
    const int32_t shakes = switcher->SecondCardShakes;
    scene.Advance(S::ReadyToFishing);
    EXPECT_EQ(toolkit->ShadowShown(), c.hint) << "the shadow comes first";
    EXPECT_FALSE(toolkit->GuideShown());
    scene.engine.Step();
    EXPECT_EQ(HintUp(), c.hint);
    EXPECT_EQ(toolkit->lock->HoleCount(), c.hint ? 1 : 0);
    EXPECT_EQ(CardsSortOnTheirOwn(), !c.hint) << "the cards draw with their area over the shadow";
    EXPECT_EQ(switcher->SecondCardShakes, shakes + (c.hint ? 1 : 0));
    scene.Advance(S::BaitThrowingMiniGame);
    ExpectClear(*switcher->cardsContent);
    EXPECT_TRUE(CardsSortOnTheirOwn());
  }
}

TEST_F(LureSwitchHint, SelectingTheSecondCardEndsTheHintOnTheNextFrameAndAnOutsideTapHidesOnlyTheGuide) {
  MasterDuelAfterFirstFish();
  scene.Advance(S::ReadyToFishing);
  scene.engine.Step();
  ASSERT_TRUE(HintUp());
  TapOutside();
  EXPECT_FALSE(toolkit->GuideShown());
  EXPECT_TRUE(toolkit->ArrowAt(*switcher->cardsContent));
  EXPECT_TRUE(toolkit->lock->IsActive());

  scene.engine.Step(3);
  EXPECT_TRUE(toolkit->lock->IsActive()) << "still the first card";
  switcher->SelectedCardIndex = 1;
  EXPECT_TRUE(toolkit->lock->IsActive());
  scene.engine.Step();
  EXPECT_FALSE(toolkit->lock->IsActive());
  ExpectClear(*switcher->cardsContent);
  EXPECT_TRUE(CardsSortOnTheirOwn());
}

TEST_F(LureSwitchHint, LeavingTheHubStopsTheHintAndTheOverrideFollowsTheMasterDuelWins) {
  MasterDuelAfterFirstFish();
  scene.Advance(S::ReadyToFishing);
  scene.engine.Step();
  ASSERT_TRUE(HintUp());
  scene.Advance(S::BaitThrowingMiniGame);
  ExpectClear(*switcher->cardsContent);
  switcher->SelectedCardIndex = 1;
  scene.engine.Step(2);
  TapOutside();
  ExpectClear(*switcher->cardsContent);

  const struct {
    int32_t won;
    bool added;
  } cases[] = {{1, true}, {2, false}, {0, true}};
  for (const auto& c : cases) {
    scene.RespondCounter(player_state::CounterItemType::DuelWins, c.won);
    EXPECT_EQ(activation->OverrideAdded().Value(), c.added) << c.won;
  }
  scene.RespondCounter(player_state::CounterItemType::DuelWins, 2);
  MasterDuelAfterFirstFish();
  scene.Advance(S::ReadyToFishing);
  scene.engine.Step();
  EXPECT_FALSE(HintUp()) << "no lesson once enough Master duels are won";
}

class LureUpgradeHint : public LureLessons {
 protected:
  void SetUp() override {
    LureLessons::SetUp();
    // The headless hub has no sizes or pictures: the lures button gets both
    // so that a tap finds it.
    luresButton = hub->_luresButton->gameObject().GetComponent<platform::engine::RectTransform>();
    luresButton->SetSizeDelta({200, 120});
    luresButton->SetPosition({200, 200, 0});
    hub->_luresButton->gameObject().AddComponent<platform::ui::Image>();
    hub->OnLuresButtonPressed += [this] { ++luresPressed; };
    upgrades->affordable.insert(kLure);
    equipped->Lure.SetValue(player_state::testing::MakeLureCard(kLure, 2));
    companion = std::make_shared<LureUpgradeTutorialReadyToFishingStateStrategy>(
        LureUpgradeTutorialReadyToFishingStateStrategy::Services{Model(), equipped, upgrades, loader, developmentLog}, hub,
        overlays, localisation);
  }
  void AddLesson() {
    activation =
        Bind<LureUpgradeStatesActivationStrategy, LureUpgradeStatesConfigurator>(companion, scene.priorityManager);
    scene.engine.Step();  // the arbiter's choice, at the end of the frame
  }
  bool Added() const { return activation->OverrideAdded().Value(); }
  bool HintUp() const { return GuideText() == "<LuresReceived>" && toolkit->ArrowAt(*luresButton); }
  int Completions() const {
    int count = 0;
    for (const auto& call : scene.network->calls) count += call == "LureUpgradeTutorialCompleted";
    return count;
  }
  void CannotUpgradeAnyMore() {
    upgrades->affordable.clear();
    equipped->Lure.SetValue(player_state::testing::MakeLureCard(kLure, 3));
  }

  std::shared_ptr<platform::engine::RectTransform> luresButton;
  int luresPressed = 0;
  std::shared_ptr<player_state::testing::FakeEquippedLureCardsData> equipped =
      std::make_shared<player_state::testing::FakeEquippedLureCardsData>();
  std::shared_ptr<player_state::testing::FakeCardsUpgradeSystem> upgrades =
      std::make_shared<player_state::testing::FakeCardsUpgradeSystem>();
  std::shared_ptr<stand_ins::ServerResponseLoaderPresenter> loader =
      std::make_shared<stand_ins::ServerResponseLoaderPresenter>(nullptr);
  std::shared_ptr<stand_ins::DTDLogger> developmentLog = std::make_shared<stand_ins::DTDLogger>();
  std::shared_ptr<LureUpgradeTutorialReadyToFishingStateStrategy> companion;
  std::shared_ptr<LureUpgradeStatesActivationStrategy> activation;
};

TEST_F(LureUpgradeHint, TheGuidePointsAtTheLuresButtonAtEveryHubEntryWhileTheLureCanBeUpgraded) {
  scene.RespondCatches(3);
  AddLesson();
  ASSERT_TRUE(Added());
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    scene.Advance(S::ReadyToFishing);
    EXPECT_TRUE(HintUp());
    EXPECT_TRUE(toolkit->lock->IsActive());
    EXPECT_EQ(toolkit->lock->HoleCount(), 1);
    EXPECT_TRUE(scene.Tutorial().OpenUpgradeLureWindowHintShown.Value());
    TapOutside();
    EXPECT_FALSE(toolkit->GuideShown()) << "an outside tap hides the guide";
    EXPECT_TRUE(toolkit->ArrowAt(*luresButton));
    const int pressed = luresPressed;
    TutorialToolkit::Tap(*luresButton);
    EXPECT_EQ(luresPressed, pressed + 1) << "the hole lets the press through";

    // The cards menu takes the player out of the hub.
    scene.Advance(S::BaitThrowingMiniGame);
    ExpectClear(*luresButton);
    EXPECT_TRUE(scene.Tutorial().OpenUpgradeLureWindowHintConfirmed.Value());
    EXPECT_TRUE(Added()) << "the lures menu visit alone does not end the lesson";
    scene.RespondCatches(4 + visit);
    EXPECT_TRUE(Added()) << "nor does passing the catch count";
  }
  EXPECT_EQ(developmentLog->Texts, (Strings{"ShowLureHint", "ShowLureHint"}));
  EXPECT_EQ(Completions(), 0);
  EXPECT_TRUE(loader->Calls.empty());
}

TEST_F(LureUpgradeHint, WithNothingToUpgradeTheLessonIsRecordedAndTheOverrideGoes) {
  struct Case {
    const char* name;
    bool equippedLure;
    bool upgradeDuringHint;
  };
  for (const auto& c : {Case{"the equipped lure cannot be upgraded", true, false}, Case{"no lure equipped", false, false},
                        Case{"the lure stops being upgradeable during the hint", true, true}}) {
    SCOPED_TRACE(c.name);
    for (const auto& drop : drops) drop();
    drops.clear();
    scene.network->calls.clear();
    loader->Calls.clear();
    scene.Tutorial().LureUpgradeLureMenuVisited.SetValue(false);
    scene.inventory->SetLureUpgradeTutorVisited(false);
    upgrades->affordable = {kLure};
    equipped->Lure.SetValue(player_state::testing::MakeLureCard(kLure, 2));
    if (!c.upgradeDuringHint) {
      upgrades->affordable.clear();
      if (!c.equippedLure) equipped->Lure.SetValue(nullptr);
    }
    scene.Advance(S::BaitThrowingMiniGame);
    scene.RespondCatches(3);
    AddLesson();
    ASSERT_TRUE(Added());
    scene.Advance(S::ReadyToFishing);
    if (c.upgradeDuringHint) {
      ASSERT_TRUE(HintUp());
      CannotUpgradeAnyMore();
    }
    ExpectClear(*luresButton);
    EXPECT_EQ(Completions(), 1);
    EXPECT_EQ(loader->Calls, (Strings{"ServerResponseLoaderShow", "ServerResponseLoaderHide"}));
    EXPECT_TRUE(scene.Tutorial().UpgradeLureHintConfirmed.Value());
    EXPECT_TRUE(scene.Tutorial().LureUpgradeTutorialCompleted().Value()) << "stored at once";
    EXPECT_TRUE(scene.Tutorial().LureUpgradeLureMenuVisited.Value());
    EXPECT_FALSE(Added());
    scene.Advance(S::BaitThrowingMiniGame);
    scene.Advance(S::ReadyToFishing);
    EXPECT_FALSE(toolkit->GuideShown());
    EXPECT_EQ(Completions(), 1);
  }
}

TEST_F(LureUpgradeHint, AFailedCompletionHidesTheLoaderKeepsTheOverrideAndIsTriedAtTheNextHubEntry) {
  upgrades->affordable.clear();
  scene.network->lureUpgradeReply.emplace();
  scene.RespondCatches(3);
  AddLesson();
  scene.Advance(S::ReadyToFishing);
  EXPECT_EQ(loader->Calls, Strings{"ServerResponseLoaderShow"}) << "shown while the server answers";
  scene.network->lureUpgradeReply->SetException(std::make_exception_ptr(std::runtime_error("no answer")));
  EXPECT_EQ(loader->Calls, (Strings{"ServerResponseLoaderShow", "ServerResponseLoaderHide"}));
  EXPECT_FALSE(scene.Tutorial().LureUpgradeLureMenuVisited.Value());
  EXPECT_TRUE(Added());
  scene.engine.Step();
  EXPECT_EQ(scene.unhandled.size(), 1u) << "the failure reaches the unobserved-error sink";

  scene.network->lureUpgradeReply.reset();
  scene.Advance(S::BaitThrowingMiniGame);
  scene.Advance(S::ReadyToFishing);
  EXPECT_EQ(Completions(), 2);
  EXPECT_TRUE(scene.Tutorial().LureUpgradeLureMenuVisited.Value());
  EXPECT_FALSE(Added());
}

TEST_F(LureUpgradeHint, TheLessonIsForItsCatchCountOnlyUntilItIsRecorded) {
  const struct {
    const char* name;
    int32_t catches;
    bool recorded;
    bool added;
  } cases[] = {{"at the count", 3, false, true},
               {"before it", 2, false, false},
               {"after it", 4, false, false},
               {"already recorded", 3, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& drop : drops) drop();
    drops.clear();
    scene.inventory->SetLureUpgradeTutorVisited(c.recorded);
    scene.RespondCatches(c.catches);
    AddLesson();
    EXPECT_EQ(Added(), c.added);
  }
}

class ButtonLocks : public LureLessons {
 protected:
  void SetUp() override {
    LureLessons::SetUp();
    resourcesBar = platform::engine::GameObject::Create("ResourcesBar", toolkit->content.get())
                       ->AddComponent<ui::ResourcesModelViewController>();
    resourcesBar->TogglePlusButtons(true);
  }
  void AddLessons() {
    lureMenu = Bind<LockLureMenuActivationStrategy, LockLureMenuStatesConfigurator>(
        std::make_shared<LockLureMenuReadyToFishingStateStrategy>(hub));
    shop = Bind<LockShopGroupActivationStrategy, LockShopGroupStatesConfigurator>(
        std::make_shared<LockShopGroupReadyToFishingStateStrategy>(hub, resourcesBar));
  }
  bool LuresButtonUsable() const { return hub->_luresButton->interactable() && !hub->_luresButtonFade->activeSelf(); }
  bool ShopUsable() const {
    return hub->_shopButton->interactable() && hub->_offerButton->interactable() && resourcesBar->PlusButtonsOn;
  }
  bool NothingLocked() const {
    return hub->_luresButton->interactable() && !hub->_luresButtonFade->activeSelf() && hub->_shopButton->interactable() &&
           hub->_offerButton->interactable() && resourcesBar->PlusButtonsOn;
  }

  std::shared_ptr<ui::ResourcesModelViewController> resourcesBar;
  std::shared_ptr<LockLureMenuActivationStrategy> lureMenu;
  std::shared_ptr<LockShopGroupActivationStrategy> shop;
};

TEST_F(ButtonLocks, EachLockHoldsInTheHubBelowItsCatchCount) {
  struct Case {
    int32_t catches;
    bool luresUsable, shopUsable;
  };
  AddLessons();
  for (const auto& c : {Case{0, false, false}, Case{1, false, false}, Case{2, true, false}, Case{3, true, false},
                        Case{4, true, true}}) {
    SCOPED_TRACE(c.catches);
    scene.RespondCatches(c.catches);
    scene.Advance(S::BaitThrowingMiniGame);
    EXPECT_TRUE(NothingLocked()) << "outside the hub";
    scene.Advance(S::ReadyToFishing);
    EXPECT_EQ(LuresButtonUsable(), c.luresUsable);
    EXPECT_EQ(ShopUsable(), c.shopUsable);
  }
}

TEST_F(ButtonLocks, ACardsTabOpenedBeforeTheShopUnlocksSwitchesThePlusButtonsOffForGood) {
  auto lures = std::make_shared<ui::LuresMenuViewEntryData>();
  auto rods = std::make_shared<ui::RodsMenuViewEntryData>();
  scene.RespondCatches(1);
  auto presenter = std::make_shared<LockShopGroupCardsMenuPresenter>(Model(), balancing, lures, rods, resourcesBar);
  EXPECT_TRUE(resourcesBar->PlusButtonsOn) << "a closed tab locks nothing";
  lures->WriteState().SetValue({true});
  EXPECT_FALSE(resourcesBar->PlusButtonsOn);
  resourcesBar->TogglePlusButtons(true);
  lures->WriteState().SetValue({false});
  EXPECT_TRUE(resourcesBar->PlusButtonsOn) << "closing the tab gives nothing back and takes nothing";
  rods->WriteState().SetValue({true});
  EXPECT_FALSE(resourcesBar->PlusButtonsOn);

  resourcesBar->TogglePlusButtons(true);
  rods->WriteState().SetValue({false});
  scene.RespondCatches(4);
  lures->WriteState().SetValue({true});
  EXPECT_TRUE(resourcesBar->PlusButtonsOn) << "the shop is open from its catch count on";

  lures->WriteState().SetValue({false});
  scene.RespondCatches(1);
  presenter->Dispose();
  rods->WriteState().SetValue({true});
  EXPECT_TRUE(resourcesBar->PlusButtonsOn) << "disposed, it listens no more";
}

TEST_F(ButtonLocks, TheLocksLiftAtOnceWhenTheCountIsReachedWhileTheHubShows) {
  scene.RespondCatches(1);
  AddLessons();
  EXPECT_TRUE(NothingLocked()) << "added outside the hub: nothing until it is entered";
  scene.Advance(S::ReadyToFishing);
  ASSERT_FALSE(LuresButtonUsable());
  ASSERT_FALSE(ShopUsable());
  scene.RespondCatches(2);
  EXPECT_TRUE(LuresButtonUsable());
  EXPECT_FALSE(ShopUsable());
  scene.RespondCatches(4);
  EXPECT_TRUE(NothingLocked());
  scene.Advance(S::BaitThrowingMiniGame);
  scene.Advance(S::ReadyToFishing);
  EXPECT_TRUE(NothingLocked());
}

TEST_F(ButtonLocks, AddedWhileTheHubShowsTheyLockAtOnce) {
  scene.Advance(S::ReadyToFishing);
  scene.RespondCatches(1);
  AddLessons();
  EXPECT_FALSE(LuresButtonUsable());
  EXPECT_FALSE(ShopUsable());
}

}  // namespace
}  // namespace game::tutorial::testing

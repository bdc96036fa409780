#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/pulling/testing/null_core_mechanics_model.h"
#include "game/fishing/tests/hub_test_support.h"
#include "game/fishing/ready_to_fishing_state_strategy.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/fishing/pulling/core_mechanics_model.h"
#include "game/fishing/ready_to_fishing_mechanics.h"
#include "game/fishing/scene/scene_cameras.h"
#include "game/fishing/tests/fishing_test_support.h"
#include "game/fishing/tests/shop_test_support.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/stand_ins/duel_participants.h"
#include "game/stand_ins/duels_services.h"
#include "game/player_state/testing/lure_cards.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/stand_ins/hub_scene_services.h"
#include "game/fishing/tests/radar_doubles.h"
#include "game/fishing/rod/pulling_rod_moving_strategy.h"
#include "game/ui/resources_bar.h"
#include "game/ui/screens_model.h"
#include "game/ui/view_entries.h"
#include "game/ui/view_entry_systems.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "game/fishing/tests/rod_doubles.h"

namespace game::fishing::testing {
namespace {

namespace si = game::stand_ins;
namespace ps = game::player_state;
using S = sm::FishingGameStates;
using Category = ::Common::Base::Types::Enums::ShopItemType;
using DuelStateEnum = ::Common::Base::Types::Enums::DuelStateEnum;

#define ORV_LOGS(name) log_.push_back(name)

class LoggingInterface final : public fishing::FishingGameInterfaceController {
 public:
  Log* log_ = nullptr;
  void UpdateCurrentLureCard(std::shared_ptr<const player_state::LureCardData> lure) override {
    log_->push_back("UpdateCurrentLureCard " + std::to_string(lure ? lure->ItemId : 0));
  }
  void ResetDuelButtonState() override { log_->push_back("ResetDuelButtonState"); }
  void ResetMasterDuelButtonState() override { log_->push_back("ResetMasterDuelButtonState"); }
  void ToggleDailyChallengeButtonState(bool on) override { log_->push_back(std::string("DailyChallenge ") + (on ? "on" : "off")); }
  void SetInterfaceActive(bool active) override { log_->push_back(std::string("InterfaceActive ") + (active ? "on" : "off")); }

};

class LoggingAnimator final : public game::fishing::testing::NullRodAnimator {
 public:
  explicit LoggingAnimator(Log& log) : log_(log) {}
  void IdleRod(bool force) override { log_.push_back(force ? "AnyIdle" : "Idle"); }
  void FeatureRod(bool on) override { log_.push_back(std::string("FeatureRod ") + (on ? "on" : "off")); }
  void SetActiveness(bool on) override { log_.push_back(std::string("Animator ") + (on ? "on" : "off")); }
  void LockActiveness(bool locked) override { log_.push_back(std::string("Animator ") + (locked ? "locked" : "unlocked")); }

 private:
  Log& log_;
};

class LoggingHook final : public game::fishing::testing::NullHook {
 public:
  explicit LoggingHook(Log& log) : log_(log) {}
  void SetFollowLastRing(bool follow) override { log_.push_back(follow ? "FollowLastRing" : "Free"); }
  void SetLureVisibility(bool visible) override { log_.push_back(visible ? "LureShown" : "LureHidden"); }
  void ResetLureRotation() override { ORV_LOGS("ResetLureRotation"); }
  void SetTrackTransform(platform::engine::Transform* target) override { log_.push_back(target ? "Track" : "TrackNothing"); }
  platform::engine::Transform* HookTransform() override { return &object->transform(); }
  std::shared_ptr<platform::engine::GameObject> object = platform::engine::GameObject::Create("Hook");

 private:
  Log& log_;
};

class LoggingLine final : public game::fishing::testing::NullRodLine {
 public:
  explicit LoggingLine(Log& log) : log_(log) {}
  void Initialize() override { ORV_LOGS("Line.Initialize"); }
  void SetEndpoint(platform::engine::Transform* endpoint) override { log_.push_back(endpoint ? "Line.EndsAtHook" : "Line.EndsNowhere"); }
  void SetStomachPoint(platform::engine::Transform* point) override { log_.push_back(point ? "Line.Stomach" : "Line.NoStomach"); }

 private:
  Log& log_;
};

class LoggingRotator final : public game::fishing::testing::NullRodRotator {
 public:
  explicit LoggingRotator(Log& log) : log_(log) {}
  void RotateToIdentityPosition() override { ORV_LOGS("RotateToIdentityPosition"); }
  void MoveToZeroLocation() override { ORV_LOGS("MoveToZeroLocation"); }

 private:
  Log& log_;
};

class LoggingDeformer final : public game::fishing::testing::NullRodDeformer {
 public:
  explicit LoggingDeformer(Log& log) : log_(log) {}
  void SetVerticalDeform(float value) override { log_.push_back("Deform " + std::to_string(static_cast<int>(value))); }

 private:
  Log& log_;
};

// The pulling data the rod set-up resets; nothing else is asked of it.
class ResetRecordingMechanics final : public game::fishing::pulling::testing::NullCoreMechanicsModel {
 public:
  void ResetAdditionalData() override { ++resets; }
  int resets = 0;
};

class FakeRod final : public game::fishing::testing::TestRod {
 public:
  FakeRod(Log& log, std::string name)
      : animator(std::make_shared<LoggingAnimator>(log)),
        hook(std::make_shared<LoggingHook>(log)),
        line(std::make_shared<LoggingLine>(log)),
        rotator(std::make_shared<LoggingRotator>(log)),
        deformer(std::make_shared<LoggingDeformer>(log)),
        name_(std::move(name)) {}
  std::shared_ptr<game::fishing::IGameHook> GameHook() const override { return hook; }
  std::shared_ptr<game::fishing::IGameRodAnimator> RodAnimator() const override { return animator; }
  std::shared_ptr<game::fishing::IRodLine> RodLine() const override { return line; }
  std::shared_ptr<game::fishing::IGameRodRotator> RodRotator() const override { return rotator; }
  std::shared_ptr<game::fishing::IGameRodDeformer> RodDeformer() const override { return deformer; }
  std::shared_ptr<LoggingAnimator> animator;
  std::shared_ptr<LoggingHook> hook;
  std::shared_ptr<LoggingLine> line;
  std::shared_ptr<LoggingRotator> rotator;
  std::shared_ptr<LoggingDeformer> deformer;

 private:
  std::string name_;
};

class LoggingMechanics final : public IReadyToFishingInterfaceShow, public IReadyToFishingHookSetup, public IReadyToFishingRodSetup {
 public:
  explicit LoggingMechanics(Log& log) : log_(log) {}
  void Activate() override { ORV_LOGS("Interface.Activate"); }
  void Deactivate() override { ORV_LOGS("Interface.Deactivate"); }
  void SetupHook() override { ORV_LOGS("SetupHook"); }
  void SetupRod() override { ORV_LOGS("SetupRod"); }

 private:
  Log& log_;
};

class LoggingSplash final : public IdleTargetSplash {
 public:
  explicit LoggingSplash(Log& log) : log_(log) {}
  void Start() override { ORV_LOGS("Splash.Start"); }
  void SetDisplayMode(radar::DisplayMode mode) override { log_.push_back("Splash.Mode " + std::to_string(static_cast<int>(mode))); }

 private:
  Log& log_;
};

class LoggingScreens final : public ui::IScreensModel {
 public:
  explicit LoggingScreens(Log& log) : log_(log) {}
  void ActivatePage(ui::ScreenPageType page) override { log_.push_back("ActivatePage " + std::to_string(static_cast<int>(page))); }
  void RemovePage(ui::ScreenPageType) override {}

 private:
  Log& log_;
};

class LoggingAreaSelector final : public si::AreaSelectorModel {
 public:
  explicit LoggingAreaSelector(Log& log) : log_(log) {}
  void ResetSelectedId() override { ORV_LOGS("ResetSelectedId"); }

 private:
  Log& log_;
};

class LoggingFreeChest final : public si::FreeChestPresenter {
 public:
  explicit LoggingFreeChest(Log& log) : log_(log) {}
  platform::async::Task<> ShowFreeChestWindow(bool throwException) override {
    log_.push_back(std::string("ShowFreeChestWindow ") + (throwException ? "throwing" : "quiet"));
    co_return;
  }

 private:
  Log& log_;
};

class FakeQuestEvents final : public si::IQuestEventsSystemData {
 public:
  const platform::reactive::IReadOnlyReactiveProperty<si::QuestEventStatus>& Status() const override { return status; }
  bool CanClaimRewards() const override { return canClaim; }
  platform::reactive::ReactiveProperty<si::QuestEventStatus> status{si::QuestEventStatus::InProgress};
  bool canClaim = false;
};

class OpenPopups final : public ui::IPopupToIdBinder<ui::QuellbayPopups> {
 public:
  const Binding& PopupToTypeBinding() const override { return binding; }
  Binding binding;
};

// One hub with everything it drives; the log holds the hub's calls in order.
class Hub : public ::testing::Test {
 public:
  std::shared_ptr<sm::ReadyToFishingStateCallbacks> Callbacks() {
    return std::make_shared<sm::ReadyToFishingStateCallbacks>(platform::Action([this] { log.push_back("StartBaitThrowingGame"); }),
                                                              platform::Action([this] { log.push_back("OpenLuresMenu"); }),
                                                              platform::Action([this] { log.push_back("ShopOpened"); }));
  }
  void LoadRod() { rodProvider->Rod.SetValue(rod); }
  void Enter() {
    strategy->Start(Callbacks());
    engine.Step(2);
  }
  bool Logged(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }

  platform::engine::FrameDriver engine;
  Log log;
  std::shared_ptr<LoggingInterface> gameInterface = [this] {
    auto hub = game::fishing::testing::MakeHub<LoggingInterface>();
    hub->log_ = &log;
    return hub;
  }();
  std::shared_ptr<game::fishing::testing::TestRodProvider> rodProvider = std::make_shared<game::fishing::testing::TestRodProvider>();
  std::shared_ptr<FakeRod> rod = std::make_shared<FakeRod>(log, "rod");
  std::shared_ptr<FakeShopCategory> shopModel = std::make_shared<FakeShopCategory>();
  std::shared_ptr<ps::FishingStateModel> fishingState =
      std::make_shared<ps::FishingStateModel>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  std::shared_ptr<LoggingDuelFlow> duelFlow = std::make_shared<LoggingDuelFlow>(log);
  std::shared_ptr<platform::engine::GameObject> barObject = platform::engine::GameObject::Create("Bar");
  std::shared_ptr<ui::ResourcesModelViewController> bar = barObject->AddComponent<ui::ResourcesModelViewController>();
  std::shared_ptr<::game::fishing::IBoostersSlotsViewController> boosters = std::make_shared<::game::fishing::testing::BoosterPanel>();
  std::shared_ptr<LoggingDuelPopups> duelPopups = std::make_shared<LoggingDuelPopups>(log);
  std::shared_ptr<RecordingNavigator> navigator = std::make_shared<RecordingNavigator>();
  std::shared_ptr<OpenPopups> openPopups = std::make_shared<OpenPopups>();
  std::shared_ptr<LoggingMechanics> mechanics = std::make_shared<LoggingMechanics>(log);
  std::shared_ptr<si::FreeChestTimerButtonView> freeChestButton = std::make_shared<si::FreeChestTimerButtonView>();
  std::shared_ptr<si::ChestsSlotsViewController> chestSlots = std::make_shared<si::ChestsSlotsViewController>();
  std::shared_ptr<startup::AppEventsData> appEvents = std::make_shared<startup::AppEventsData>();
  std::shared_ptr<ps::DuelStateModel> duelState = std::make_shared<ps::DuelStateModel>(
      std::make_shared<si::FakeDuelParticipantModel>(1), std::make_shared<si::FakeDuelParticipantModel>(2),
      std::make_shared<ps::testing::FakeGameRulesBalancing>());
  std::shared_ptr<si::DuelInterfaceController> duelInterface = std::make_shared<si::DuelInterfaceController>();
  std::shared_ptr<ui::AreaSelectorViewEntryData> areaSelector = std::make_shared<ui::AreaSelectorViewEntryData>();
  std::shared_ptr<ui::AreaRewardViewEntryData> areaReward = std::make_shared<ui::AreaRewardViewEntryData>();
  std::shared_ptr<ui::DailyChallengeViewEntryData> dailyChallenge = std::make_shared<ui::DailyChallengeViewEntryData>();
  std::shared_ptr<ui::PlayerSettingsViewEntryData> playerSettings = std::make_shared<ui::PlayerSettingsViewEntryData>();
  std::shared_ptr<ui::ChestSlotsViewEntryData> chestSlotsEntry = std::make_shared<ui::ChestSlotsViewEntryData>();
  std::shared_ptr<ui::LuresMenuViewEntryData> luresMenu = std::make_shared<ui::LuresMenuViewEntryData>();
  std::shared_ptr<ui::QuestEventsViewEntryData> questEvents = std::make_shared<ui::QuestEventsViewEntryData>();
  std::shared_ptr<ui::QuestEventsRewardsViewEntryData> questRewards = std::make_shared<ui::QuestEventsRewardsViewEntryData>();
  std::shared_ptr<ui::RodSelectorViewEntryData> rodSelector = std::make_shared<ui::RodSelectorViewEntryData>();
  std::shared_ptr<FakeQuestEvents> questData = std::make_shared<FakeQuestEvents>();
  std::shared_ptr<player_state::testing::FakeEquippedLureCardsData> lures =
      std::make_shared<player_state::testing::FakeEquippedLureCardsData>();
  std::shared_ptr<ReadyToFishingGameStateStrategy> strategy = std::make_shared<ReadyToFishingGameStateStrategy>(
      gameInterface, rodProvider, shopModel, fishingState, duelFlow, bar, boosters, duelPopups, navigator, openPopups,
      mechanics, mechanics, mechanics, freeChestButton, std::make_shared<LoggingFreeChest>(log), chestSlots,
      std::make_shared<FakeMenuBalancing>(), appEvents, std::make_shared<LoggingScreens>(log),
      std::make_shared<LoggingAreaSelector>(log), std::make_shared<si::DuelUnlockStates>(), duelState, duelInterface,
      std::make_shared<ui::AreaSelectorViewEntrySystem>(areaSelector),
      std::make_shared<ui::AreaRewardViewEntrySystem>(areaReward),
      std::make_shared<ui::DailyChallengeViewEntrySystem>(dailyChallenge),
      std::make_shared<ui::PlayerSettingsViewEntrySystem>(playerSettings),
      std::make_shared<ui::ChestSlotsViewEntrySystem>(chestSlotsEntry),
      std::make_shared<ui::LuresMenuViewEntrySystem>(luresMenu),
      std::make_shared<ui::QuestEventsViewEntrySystem>(questEvents),
      std::make_shared<ui::QuestEventsRewardsViewEntrySystem>(questRewards),
      std::make_shared<ui::RodSelectorViewEntrySystem>(rodSelector), rodSelector, questEvents,
      std::make_shared<LoggingSplash>(log), questData, lures, std::make_shared<platform::async::CancellationTokenSource>());
};

const Log kSetUp{"SetupHook",     "SetupRod", "Splash.Start", "Splash.Mode 0", "TryShowQueuedPopup ReadyToFishing"};

TEST_F(Hub, EachEntryCheckLeadsAwayOrLetsTheRodBeSetUp) {
  struct Case {
    const char* name;
    std::function<void(Hub&)> given;
    Log leads;
    bool setUp;
  };
  const Case cases[] = {
      {"nothing pending", [](Hub&) {}, {}, true},
      {"retry", [](Hub& h) { h.fishingState->RetryIsActive = true; }, {"StartBaitThrowingGame"}, false},
      {"quest event asks for fishing",
       [](Hub& h) { h.questEvents->WriteState().SetValue({false, ui::Destination::Fishing}); },
       {"StartBaitThrowingGame"},
       false},
      {"quest event goes elsewhere",
       [](Hub& h) { h.questEvents->WriteState().SetValue({false, ui::Destination::Shop}); },
       {},
       false},
      {"quest event back to the main menu",
       [](Hub& h) { h.questEvents->WriteState().SetValue({false, ui::Destination::MainMenu}); },
       {},
       true},
      {"rewards to claim", [](Hub& h) { h.questData->canClaim = true; }, {"ActivatePage 7", "ActivatePage 7"}, false},
      {"rewards to claim in a duel",
       [](Hub& h) {
         h.questData->canClaim = true;
         h.duelFlow->IsInDuelStates.SetValue(true);
       },
       {},
       false},
      {"shop category", [](Hub& h) { h.shopModel->Category = {Category::Packs}; }, {"ShopOpened"}, false},
      {"retry and shop category",
       [](Hub& h) {
         h.fishingState->RetryIsActive = true;
         h.shopModel->Category = {Category::Packs};
       },
       {"StartBaitThrowingGame", "ShopOpened"},
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fishingState->RetryIsActive = false;
    questEvents->Reset();
    questData->canClaim = false;
    duelFlow->IsInDuelStates.SetValue(false);
    shopModel->Category = {};
    c.given(*this);
    log.clear();
    LoadRod();
    Enter();
    Log leads;
    for (const auto& line : log)
      if (line == "StartBaitThrowingGame" || line == "ShopOpened" || line.rfind("ActivatePage", 0) == 0) leads.push_back(line);
    EXPECT_EQ(leads, c.leads);
    EXPECT_EQ(Logged("SetupHook"), c.setUp);
    // The duel buttons and the area are reset whatever the checks found.
    EXPECT_TRUE(Logged("ResetDuelButtonState"));
    EXPECT_TRUE(Logged("ResetSelectedId"));
    strategy->Exit();
  }
  // A fishing request is consumed by the entry that starts the game.
  EXPECT_EQ(questEvents->State().Value().RequestedDestination, ui::Destination::None);
}

TEST_F(Hub, ARodThatLoadsLaterSetsTheHubUpThen) {
  strategy->Start(Callbacks());
  engine.Step(3);
  EXPECT_FALSE(Logged("ResetDuelButtonState"));
  const auto before = log.size();
  LoadRod();
  engine.Step(2);
  const Log after(log.begin() + static_cast<std::ptrdiff_t>(before), log.end());
  Log expected{"FeatureRod off", "ResetDuelButtonState", "ResetMasterDuelButtonState", "DailyChallenge off", "ResetSelectedId"};
  expected.insert(expected.end(), kSetUp.begin(), kSetUp.end());
  EXPECT_EQ(after, expected);
}

TEST_F(Hub, LeavingBeforeTheRodLoadsStillResetsTheButtonsButSetsUpNothing) {
  strategy->Start(Callbacks());
  engine.Step(2);
  strategy->Exit();
  log.clear();
  LoadRod();
  engine.Step(2);
  EXPECT_EQ(log, (Log{"ResetDuelButtonState", "ResetMasterDuelButtonState", "DailyChallenge off", "ResetSelectedId"}));
}

TEST_F(Hub, AnotherEntryCancelsTheRodWaitOfThePreviousOne) {
  strategy->Start(Callbacks());
  engine.Step(2);
  strategy->Exit();
  strategy->Start(Callbacks());
  log.clear();
  LoadRod();
  engine.Step(2);
  EXPECT_EQ(std::count(log.begin(), log.end(), "ResetDuelButtonState"), 1);
  EXPECT_TRUE(Logged("SetupHook"));
}

TEST_F(Hub, EachButtonOpensItsMenu) {
  struct Case {
    const char* name;
    std::function<void(Hub&)> press;
    Log effect;
  };
  const Case cases[] = {
      {"start fishing", [](Hub& h) { h.gameInterface->OnStartFishingButtonPressed(); }, {"StartBaitThrowingGame"}},
      {"lures", [](Hub& h) { h.gameInterface->OnLuresButtonPressed(); }, {"ActivatePage 5", "lures menu"}},
      {"shop", [](Hub& h) { h.gameInterface->OnShopButtonPressed(); }, {"ShopOpened"}},
      {"free chest", [](Hub& h) { h.freeChestButton->OnClick(); }, {"ShowFreeChestWindow quiet"}},
      {"main duel", [](Hub& h) { h.gameInterface->OnMainDuelsButtonPressed(); }, {"BeginDuel 1 0"}},
      {"secondary duel", [](Hub& h) { h.gameInterface->OnSecondaryDuelsButtonPressed(); }, {"BeginDuel 2 0"}},
      {"settings", [](Hub& h) { h.gameInterface->OnSettingsButtonPressed(); }, {"settings"}},
      {"resources plus", [](Hub& h) { h.bar->PlusButtonClicked({Category::Currencies}); }, {"ShopOpened", "category 3"}},
      {"boosters plus", [](Hub& h) { h.boosters->PlusButtonClicked(Category::Boosters); }, {"ShopOpened", "category 1"}},
      {"duel invitation", [](Hub& h) { h.duelPopups->PopupQueued(); }, {"TryShowQueuedPopup ReadyToFishing"}},
      {"avatar", [](Hub& h) { h.bar->PlayerInfo().AvatarClicked(); }, {"popup Profile back to ReadyToFishing"}},
      {"locations", [](Hub& h) { h.gameInterface->OnLocationsButtonPressed(); }, {"area selector"}},
      {"chest slots", [](Hub& h) { h.chestSlots->OnButtonPressed(); }, {"chest slots"}},
      {"daily challenge", [](Hub& h) { h.gameInterface->OnDailyChallengeBadgeButtonPressed(); }, {"leaderboard"}},
  };
  LoadRod();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Enter();
    log.clear();
    navigator->Shown.clear();
    shopModel->Category = {};
    c.press(*this);
    if (luresMenu->State().Value().Enabled) log.push_back("lures menu");
    if (playerSettings->State().Value().Enabled) log.push_back("settings");
    if (shopModel->Category.Type != Category::None)
      log.push_back("category " + std::to_string(static_cast<int>(shopModel->Category.Type)));
    for (const auto& shown : navigator->Shown)
      log.push_back("popup " + std::string(shown.id == ui::QuellbayPopups::Profile ? "Profile" : "other") + " back to " +
                    (shown.returnBackState ? sm::ToString(*shown.returnBackState) : "none"));
    if (areaSelector->State().Value().Enabled) log.push_back("area selector");
    if (chestSlotsEntry->State().Value().Enabled) log.push_back("chest slots");
    if (dailyChallenge->State().Value().Enabled) log.push_back("leaderboard");
    EXPECT_EQ(log, c.effect);
    strategy->Exit();
    for (auto* entry : std::initializer_list<Quellbay::Utils::IViewEntryData*>{
             luresMenu.get(), playerSettings.get(), areaSelector.get(), chestSlotsEntry.get(), dailyChallenge.get()})
      entry->Reset();
  }
}

TEST_F(Hub, ADuelButtonAnswersOncePerStay) {
  LoadRod();
  Enter();
  log.clear();
  gameInterface->OnMainDuelsButtonPressed();
  gameInterface->OnMainDuelsButtonPressed();
  EXPECT_EQ(log, Log{"BeginDuel 1 0"});
  strategy->Exit();
  Enter();
  log.clear();
  gameInterface->OnMainDuelsButtonPressed();
  EXPECT_EQ(log, Log{"BeginDuel 1 0"});
}

TEST_F(Hub, AFinishedOrLockedDuelKeepsTheStartButtonIdle) {
  LoadRod();
  duelFlow->IsInDuelStates.SetValue(true);
  for (const auto state : {DuelStateEnum::Finished, DuelStateEnum::Locked, DuelStateEnum::Started}) {
    duelState->CurrentDuelState.SetValue(state);
    Enter();
    log.clear();
    gameInterface->OnStartFishingButtonPressed();
    EXPECT_EQ(Logged("StartBaitThrowingGame"), state == DuelStateEnum::Started) << static_cast<int>(state);
    strategy->Exit();
  }
}

TEST_F(Hub, ExitPutsTheHubAwayInOrder) {
  LoadRod();
  Enter();
  struct ChestHint final : ui::BaseViewController {
    Log* log = nullptr;
    void Hide(bool skipAnimation) override { log->push_back(skipAnimation ? "ChestHint.HideAtOnce" : "ChestHint.Hide"); }
  };
  auto chestHint = platform::engine::GameObject::Create("ChestHint")->AddComponent<ChestHint>();
  chestHint->log = &log;
  openPopups->binding.push_back({chestHint, ui::QuellbayPopups::ChestPositioned});
  log.clear();
  strategy->Exit();
  EXPECT_EQ(log, (Log{"Animator unlocked", "Interface.Deactivate", "ForceHidePopup", "ChestHint.Hide"}));
  log.clear();
  gameInterface->OnStartFishingButtonPressed();
  questData->status.SetValue(si::QuestEventStatus::Completed);
  EXPECT_EQ(log, Log{});
}

TEST_F(Hub, TheSceneUnloadingTakesTheHandlersOff) {
  LoadRod();
  Enter();
  appEvents->TriggerLocationSceneUnloadingStart();
  log.clear();
  gameInterface->OnStartFishingButtonPressed();
  gameInterface->OnMainDuelsButtonPressed();
  lures->Lure.SetValue(player_state::testing::MakeLureCard(0, 0));
  rodSelector->WriteState().SetValue({true, true});
  EXPECT_EQ(log, Log{});
}

TEST_F(Hub, TheRodSelectorSwapsTheHubForTheSelector) {
  LoadRod();
  Enter();
  log.clear();
  rodSelector->WriteState().SetValue({true, true});
  EXPECT_EQ(log, (Log{"FeatureRod on", "InterfaceActive off"}));
  EXPECT_FALSE(chestSlots->Shown);
  rodSelector->WriteState().SetValue({false, true});
  EXPECT_TRUE(chestSlots->Shown);
  EXPECT_EQ(bar->AvatarType, ui::AvatarTypes::Default);
}

// The hub in the real machine: a retry with a shop category set starts the
// mini-game, and the shop request queued behind it is handled there, so the
// shop opens from the mini-game with its origin unknown.
TEST_F(Hub, ARetryWithAShopCategoryOpensTheShopFromTheMiniGame) {
  RecordedRound round;
  auto machine = std::make_shared<sm::FishingGameStateMachine>();
  auto configurator = std::make_shared<FishingGameStatesConfigurator>(
      machine, strategy, round.casting, round.baitThrowing, round.analytics, round.waiting, round.biting, round.pulling,
      round.successful, round.unsuccessful, round.pullUp, round.interrupt, round.initial, round.shop, round.preFishing);
  LoadRod();
  fishingState->RetryIsActive = true;
  shopModel->Category = {Category::Packs};
  machine->StartGame();
  round.initial->Last().ExitState();
  round.preFishing->Last().ExitState();
  engine.Step(2);
  EXPECT_EQ(machine->State(), S::Shop);
  EXPECT_EQ(round.log, (Log{"Initial.Start", "Initial.Exit", "PreFishingCeremonies.Start", "PreFishingCeremonies.Exit",
                            "BaitThrowing.Start",
                            "BaitThrowingAnalytics.Start", "BaitThrowing.Exit", "BaitThrowingAnalytics.Exit",
                            "Shop.Start from Initial"}));
  EXPECT_FALSE(Logged("SetupHook"));
}

TEST(HubDuelCompanion, TheDuelsInterfaceTakesTheHubsPlace) {
  Log log;
  struct LoggingDuelInterface final : si::IDuelInterfaceController {
    explicit LoggingDuelInterface(Log& log) : log(log) {}
    void ShowLureCards() override { log.push_back("ShowLureCards"); }
    void HideLureCards() override { log.push_back("HideLureCards"); }
    void UnlockSurrenderActiveness() override { log.push_back("UnlockSurrender"); }
    void HideSurrenderButton() override { log.push_back("HideSurrender"); }
    void LockSurrenderActivenessInCurrentState() override { log.push_back("LockSurrender"); }
    Log& log;
  };
  auto object = platform::engine::GameObject::Create("Bar");
  object->AddComponent<platform::engine::RectTransform>();
  auto gameInterface = game::fishing::testing::MakeHub();
  auto chestSlots = std::make_shared<si::ChestsSlotsViewController>();
  chestSlots->Shown = true;
  ReadyToFishingDuelStateStrategy duel(std::make_shared<LoggingDuelInterface>(log),
                                       object->AddComponent<ui::ResourcesModelViewController>(), gameInterface, chestSlots);
  duel.Entry();
  EXPECT_FALSE(chestSlots->Shown);
  EXPECT_FALSE(game::fishing::testing::Shown(*gameInterface->ExtendedPart));
  duel.Exit();
  EXPECT_EQ(log, (Log{"ShowLureCards", "UnlockSurrender", "HideLureCards", "HideSurrender", "LockSurrender"}));
}

TEST(HubMechanics, TheRodIsSetUpFromTheLastRodThatLoaded) {
  Log log;
  auto provider = std::make_shared<game::fishing::testing::TestRodProvider>();
  auto object = platform::engine::GameObject::Create("Camera");
  auto camera = object->AddComponent<CameraAnimatorController>();
  camera->_animator = object->AddComponent<platform::ui::Animator>();
  camera->_animator->AddState("Start");
  camera->_animator->AddState(CameraAnimatorController::Idle);
  camera->_animator->AddTransition("Start", CameraAnimatorController::Idle, CameraAnimatorController::Idle);
  auto idle = camera->_animator->OnStateEnter.Add([&](int32_t state) {
    if (state == CameraAnimatorController::IdleInt) log.push_back("Camera.Idle");
  });
  ReadyToFishingRodSetup rodSetup(camera, std::make_shared<ResetRecordingMechanics>(),
                                  std::make_shared<game::fishing::testing::StillRodMoveStrategy>(), provider);
  ReadyToFishingHookSetup hookSetup(provider);
  rodSetup.SetupRod();
  hookSetup.SetupHook();
  EXPECT_EQ(log, Log{});

  provider->Rod.SetValue(std::make_shared<FakeRod>(log, "first"));
  provider->Rod.SetValue(nullptr);
  rodSetup.SetupRod();
  EXPECT_EQ(log, (Log{"Line.Initialize", "Line.EndsAtHook", "Line.NoStomach", "Idle", "RotateToIdentityPosition",
                      "MoveToZeroLocation", "Animator on", "Animator locked", "Camera.Idle", "Deform 0"}));
  log.clear();
  hookSetup.SetupHook();
  EXPECT_EQ(log, Log{});
  provider->Rod.SetValue(std::make_shared<FakeRod>(log, "second"));
  hookSetup.SetupHook();
  EXPECT_EQ(log, (Log{"FollowLastRing", "LureShown", "ResetLureRotation", "TrackNothing"}));
  idle->Dispose();
}

TEST(HubMechanics, TheHubInterfaceShowsAndHidesAsAWhole) {
  auto object = platform::engine::GameObject::Create("Bar");
  object->AddComponent<platform::engine::RectTransform>();
  auto bar = object->AddComponent<ui::ResourcesModelViewController>();
  auto gameInterface = game::fishing::testing::MakeHub();
  auto chestSlots = std::make_shared<si::ChestsSlotsViewController>();
  ReadyToFishingInterfaceShowMechanics mechanics(bar, gameInterface, chestSlots, std::make_shared<OpenPopups>());
  mechanics.Activate();
  EXPECT_EQ(bar->AvatarType, ui::AvatarTypes::Default);
  EXPECT_TRUE(bar->PlusButtonsOn);
  EXPECT_TRUE(bar->PlayerInfo().GetProgressBar().Automatic);
  EXPECT_TRUE(gameInterface->gameObject().activeSelf());
  EXPECT_TRUE(game::fishing::testing::Shown(*gameInterface->StartFishingButton));
  EXPECT_TRUE(chestSlots->Shown);
  mechanics.Deactivate();
  EXPECT_FALSE(bar->PlayerInfo().GetProgressBar().Automatic);
  EXPECT_FALSE(gameInterface->gameObject().activeSelf());
  EXPECT_FALSE(game::fishing::testing::Shown(*gameInterface->ExtendedPart));
  EXPECT_FALSE(game::fishing::testing::Shown(*gameInterface->StartFishingButton));
  EXPECT_FALSE(chestSlots->Shown);
}

}  // namespace
}  // namespace game::fishing::testing

#pragma once
// The hub's state over hand-driven frames: the real state strategy over a
// laid-out hub, with logging stand-ins for its neighbours and the rod. The
// fixture is compiled once, in three units (ready_to_fishing_fixture*.cpp);
// its tests are split by topic.
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/pulling/testing/null_core_mechanics_model.h"
#include "game/fishing/tests/hub_test_support.h"
#include "game/fishing/states/ready_to_fishing_state_strategy.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/fishing/pulling/core_mechanics_model.h"
#include "game/fishing/states/ready_to_fishing_mechanics.h"
#include "game/fishing/scene/scene_cameras.h"
#include "game/fishing/tests/chest_faces_doubles.h"
#include "game/fishing/tests/fishing_test_support.h"
#include "game/fishing/tests/quest_event_doubles.h"
#include "game/fishing/tests/shop_test_support.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/player_state/testing/fake_duel_participant_model.h"
#include "game/player_state/testing/lure_cards.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/fishing/states/area_selector_model_face.h"
#include "game/ui/main_screen/free_chest_timer_button_view.h"
#include "game/fishing/tests/radar_doubles.h"
#include "game/fishing/rod/pulling_rod_moving_strategy.h"
#include "game/ui/resources_bar.h"
#include "game/ui/screens_model.h"
#include "game/ui/testing/recording_duel_interface.h"
#include "game/ui/testing/resources_bar_rig.h"
#include "game/ui/view_entries.h"
#include "game/ui/view_entry_systems.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "game/fishing/tests/rod_doubles.h"

namespace game::fishing::testing::ready_to_fishing {

namespace si = game::stand_ins;
namespace ps = game::player_state;
using S = sm::FishingGameStates;
using Category = ::Common::Base::Types::Enums::ShopItemType;
using DuelStateEnum = ::Common::Base::Types::Enums::DuelStateEnum;

// For the classes below that hold the log as a reference named log_; it is undefined again after
// the last of them so that it does not leak into the tests.
#define ORV_LOGS(name) log_.push_back(name)

class LoggingInterface final : public fishing::FishingGameInterfaceController {
 public:
  // Null until the fixture sets it after creation, so none of the overrides below may run before
  // that.
  Log* log_ = nullptr;
  void UpdateCurrentLureCard(std::shared_ptr<const player_state::LureCardData> lure) override {
    // A missing lure is logged as 0, the same line as a lure whose id is 0.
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
  // A forced idle gets its own word, so a test can tell the two kinds of call apart.
  void IdleRod(bool force) override { log_.push_back(force ? "AnyIdle" : "Idle"); }
  void FeatureRod(bool on) override { log_.push_back(std::string("FeatureRod ") + (on ? "on" : "off")); }
  void SetActiveness(bool on) override { log_.push_back(std::string("Animator ") + (on ? "on" : "off")); }
  // Shares the "Animator " prefix with SetActiveness; only the last word shows whether the state
  // was switched or locked.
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
  // Records only whether a target was given, not which one; a wrong but non-null transform would
  // leave the same line.
  void SetTrackTransform(platform::engine::Transform* target) override { log_.push_back(target ? "Track" : "TrackNothing"); }
  // Points into the object held below, so the pointer is good only as long as that object lives.
  platform::engine::Transform* HookTransform() override { return &object->transform(); }
  std::shared_ptr<platform::engine::GameObject> object = platform::engine::GameObject::Create("Hook");

 private:
  Log& log_;
};

class LoggingLine final : public game::fishing::testing::NullRodLine {
 public:
  explicit LoggingLine(Log& log) : log_(log) {}
  void Initialize() override { ORV_LOGS("Line.Initialize"); }
  // As with the hook's tracking, any non-null endpoint is logged as the hook, without comparing it
  // to the hook's transform.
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
  // The cast cuts the fraction off towards zero, so 0.75 is logged as "Deform 0"; only whole steps
  // can be told apart.
  void SetVerticalDeform(float value) override { log_.push_back("Deform " + std::to_string(static_cast<int>(value))); }

 private:
  Log& log_;
};

// The pulling data the rod set-up resets; nothing else is asked of it.
class ResetRecordingMechanics final : public game::fishing::pulling::testing::NullCoreMechanicsModel {
 public:
  // Counted, not logged, so a reset does not show up in the tests' comparisons of the log.
  void ResetAdditionalData() override { ++resets; }
  int resets = 0;
};

// All five parts write to the same log, which keeps the order of calls between, say, the hook and
// the line. The fields have the concrete types for the tests, while the accessors hand out the
// same objects through their interfaces, so repeated calls reach the same part.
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

// One object plays three roles, so activating the interface and setting up the hook and the rod
// end up as lines of a single sequence.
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
  // The mode is logged as its underlying number, so reordering the enumerators would change the
  // expected lines.
  void SetDisplayMode(radar::DisplayMode mode) override { log_.push_back("Splash.Mode " + std::to_string(static_cast<int>(mode))); }

 private:
  Log& log_;
};

class LoggingScreens final : public ui::IScreensModel {
 public:
  explicit LoggingScreens(Log& log) : log_(log) {}
  void ActivatePage(ui::ScreenPageType page) override { log_.push_back("ActivatePage " + std::to_string(static_cast<int>(page))); }
  // Leaves no line, so a comparison of the log says nothing about pages being removed.
  void RemovePage(ui::ScreenPageType) override {}

 private:
  Log& log_;
};

class LoggingAreaSelector final : public fishing::IAreaSelectorModel {
 public:
  explicit LoggingAreaSelector(Log& log) : log_(log) {}
  void ResetSelectedId() override { ORV_LOGS("ResetSelectedId"); }

 private:
  Log& log_;
};

class LoggingFreeChest final : public FakeFreeChestPresenter {
 public:
  explicit LoggingFreeChest(Log& log) : log_(log) {}
  platform::async::Task<> ShowFreeChestWindow(bool throwException) override {
    // The flag is only written down; even with "throwing" nothing is thrown, and the task ends
    // without waiting.
    log_.push_back(std::string("ShowFreeChestWindow ") + (throwException ? "throwing" : "quiet"));
    co_return;
  }

 private:
  Log& log_;
};

class OpenPopups final : public ui::IPopupToIdBinder<ui::QuellbayPopups> {
 public:
  // Returns the list itself and not a copy, so a popup that a test adds after entering the hub is
  // there at the next lookup.
  const Binding& PopupToTypeBinding() const override { return binding; }
  Binding binding;
};

// One hub with everything it drives; the log holds the hub's calls in order.

#undef ORV_LOGS

// The hub's neighbours, first of its members; built in
// ready_to_fishing_fixture_parts.cpp, apart from the rest.
struct HubParts {
  // Declared here and defaulted in a source file, so the member initialisers below are compiled
  // once there and not in each test file.
  HubParts();
  ~HubParts();
  platform::engine::FrameDriver engine;
  Log log;
  std::shared_ptr<LoggingInterface> gameInterface = [this] {
    auto hub = game::fishing::testing::MakeHub<LoggingInterface>();
    // The interface is created by MakeHub and not through a constructor taking the log, so the
    // pointer is filled in here, before the strategy is built.
    hub->log_ = &log;
    return hub;
  }();
  std::shared_ptr<game::fishing::testing::TestRodProvider> rodProvider = std::make_shared<game::fishing::testing::TestRodProvider>();
  // Built with the fixture but handed to the provider only by LoadRod, so a test decides when the
  // rod arrives.
  std::shared_ptr<FakeRod> rod = std::make_shared<FakeRod>(log, "rod");
  std::shared_ptr<FakeShopCategory> shopModel = std::make_shared<FakeShopCategory>();
  std::shared_ptr<ps::FishingStateModel> fishingState =
      std::make_shared<ps::FishingStateModel>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  std::shared_ptr<LoggingDuelFlow> duelFlow = std::make_shared<LoggingDuelFlow>(log);
  ui::testing::LevelTableStore levels;
  std::shared_ptr<ui::ResourcesModelViewController> bar = ui::testing::MakeResourcesBar();
  std::shared_ptr<::game::fishing::IBoostersSlotsViewController> boosters = std::make_shared<::game::fishing::testing::BoosterPanel>();
};

// The HubParts base is complete before any member here is initialised, which is why these
// initialisers can use its log.
class Hub : public ::testing::Test, public HubParts {
 public:
  Hub();
  ~Hub() override;
  // Each callback only adds its line to the log and starts nothing further. They capture this
  // fixture, so they must not be called after it is gone.
  std::shared_ptr<sm::ReadyToFishingStateCallbacks> Callbacks() {
    return std::make_shared<sm::ReadyToFishingStateCallbacks>(platform::Action([this] { log.push_back("StartBaitThrowingGame"); }),
                                                              platform::Action([this] { log.push_back("OpenLuresMenu"); }),
                                                              platform::Action([this] { log.push_back("ShopOpened"); }));
  }
  void LoadRod() { rodProvider->Rod.SetValue(rod); }
  void Enter() {
    strategy->Start(Callbacks());
    // Lets the frame driver run on after Start, so that work left to later frames is done before
    // the test goes on.
    engine.Step(2);
  }
  // Compares whole lines, so "InterfaceActive" does not match "InterfaceActive on".
  bool Logged(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }

  std::shared_ptr<LoggingDuelPopups> duelPopups = std::make_shared<LoggingDuelPopups>(log);
  std::shared_ptr<RecordingNavigator> navigator = std::make_shared<RecordingNavigator>();
  std::shared_ptr<OpenPopups> openPopups = std::make_shared<OpenPopups>();
  std::shared_ptr<LoggingMechanics> mechanics = std::make_shared<LoggingMechanics>(log);
  std::shared_ptr<ui::FreeChestTimerButtonView> freeChestButton = ui::BuildFreeChestTimerButtonView(nullptr);
  std::shared_ptr<FakeChestSlotsPanel> chestSlots = std::make_shared<FakeChestSlotsPanel>();
  std::shared_ptr<FakeChestSlotsReopenRequest> chestSlotsReopen = std::make_shared<FakeChestSlotsReopenRequest>();
  std::shared_ptr<startup::AppEventsData> appEvents = std::make_shared<startup::AppEventsData>();
  std::shared_ptr<ps::DuelStateModel> duelState = std::make_shared<ps::DuelStateModel>(
      std::make_shared<player_state::testing::FakeDuelParticipantModel>(1), std::make_shared<player_state::testing::FakeDuelParticipantModel>(2),
      std::make_shared<ps::testing::FakeGameRulesBalancing>());
  // A list of its own, apart from log: the duel interface's calls do not appear among the hub's,
  // and their order relative to them is not recorded. It stands above duelInterface, which is
  // built over it.
  ui::testing::CallLog duelInterfaceCalls;
  std::shared_ptr<ui::testing::RecordingDuelInterface> duelInterface =
      std::make_shared<ui::testing::RecordingDuelInterface>(duelInterfaceCalls);
  std::shared_ptr<ui::AreaSelectorViewEntryData> areaSelector = std::make_shared<ui::AreaSelectorViewEntryData>();
  std::shared_ptr<ui::AreaRewardViewEntryData> areaReward = std::make_shared<ui::AreaRewardViewEntryData>();
  std::shared_ptr<ui::DailyChallengeViewEntryData> dailyChallenge = std::make_shared<ui::DailyChallengeViewEntryData>();
  std::shared_ptr<ui::PlayerSettingsViewEntryData> playerSettings = std::make_shared<ui::PlayerSettingsViewEntryData>();
  std::shared_ptr<ui::ChestSlotsViewEntryData> chestSlotsEntry = std::make_shared<ui::ChestSlotsViewEntryData>();
  std::shared_ptr<ui::LuresMenuViewEntryData> luresMenu = std::make_shared<ui::LuresMenuViewEntryData>();
  std::shared_ptr<ui::QuestEventsViewEntryData> questEvents = std::make_shared<ui::QuestEventsViewEntryData>();
  std::shared_ptr<ui::QuestEventsRewardsViewEntryData> questRewards = std::make_shared<ui::QuestEventsRewardsViewEntryData>();
  std::shared_ptr<ui::RodSelectorViewEntryData> rodSelector = std::make_shared<ui::RodSelectorViewEntryData>();
  std::shared_ptr<QuestEventsStateDouble> questData = std::make_shared<QuestEventsStateDouble>();
  std::shared_ptr<player_state::testing::FakeEquippedLureCardsData> lures =
      std::make_shared<player_state::testing::FakeEquippedLureCardsData>();
  // Last, over all of the above: built in ready_to_fishing_fixture_strategy.cpp.
  std::shared_ptr<ReadyToFishingGameStateStrategy> strategy = MakeStrategy();

 private:
  // Runs as the initialiser of strategy, while the fixture is still being constructed, so it may
  // use only members declared above that one. A new neighbour for the strategy has to be added
  // before it, or it would be read before it exists.
  std::shared_ptr<ReadyToFishingGameStateStrategy> MakeStrategy();
};

}  // namespace game::fishing::testing::ready_to_fishing

// The fishing scene's console commands and the debug windows they open,
// bound by their installers in a container of the test's own: the commands'
// life, the windows' places along the top edge, what each window shows and
// what its buttons do, and the tutorial overlay reset.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/dev_tools/scene_cheats/cheats_rect_manager.h"
#include "game/dev_tools/scene_cheats/cheats_window.h"
#include "game/dev_tools/scene_cheats/scene_cheats.h"
#include "game/dev_tools/scene_cheats/scene_cheats_installers.h"
#include "game/dev_tools/scene_cheats/tutorial_service_reset.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/machine/override_strategies.h"
#include "game/networking/api_protocol.h"
#include "game/networking/feature_network_handlers.h"
#include "game/networking/log_client.h"
#include "game/player_state/testing/fake_chests_service.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/player_state/testing/fake_shop.h"
#include "game/player_state/tutorial_state_model.h"
#include "game/player_state/user_inventory.h"
#include "game/services/performance/quality_switchers.h"
#include "game/ui/testing/overlay_test_support.h"
#include "game/ui/toolkit/hints.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/di/di_container.h"
#include "platform/reactive/reactive_property.h"
#include "platform/ui/debug_console.h"
#include "platform/ui/gui_labels.h"
#include "shared_model/enums/item_type.h"

namespace game::dev_tools {
namespace {

using platform::ui::DebugConsole;
using platform::ui::GuiControlKind;
using platform::ui::GuiLabels;
using Strings = std::vector<std::string>;

// The windows draw an attached override or an active shader switcher in green and the others in
// black.
constexpr platform::engine::Color Green{0, 1, 0, 1};
constexpr platform::engine::Color Black{0, 0, 0, 1};

// Lets a test end the scene by raising `destroyed` itself.
class SceneEnd final : public services::performance::ISceneDestroyNotifier {
 public:
  platform::Event<>& OnSceneDestroy() override { return destroyed; }
  platform::Event<> destroyed;
};

// Two overrides of the round, named after their classes.
class ShopLockOverride final : public fishing::IOverrideState {
 public:
  const platform::reactive::IReadOnlyReactiveProperty<bool>& OverrideAdded() const override { return added; }
  platform::reactive::ReactiveProperty<bool> added{false};
};
// Starts attached, unlike ShopLockOverride, so the first pass of the observer window shows one
// label of each colour.
class LureHintsOverride final : public fishing::IOverrideState {
 public:
  const platform::reactive::IReadOnlyReactiveProperty<bool>& OverrideAdded() const override { return added; }
  platform::reactive::ReactiveProperty<bool> added{true};
};

// The two switches start with opposite values, so a panel that mixed them up would show it at
// once.
class LogConfig final : public networking::INetworkingLogConfig {
 public:
  bool DumpDtoEnabled() const override { return dump; }
  void SetDumpDtoEnabled(bool value) override { dump = value; }
  bool LogOperations() const override { return operations; }
  void SetLogOperations(bool value) override { operations = value; }
  bool dump = false;
  bool operations = true;
};
// Hands out the same config on every call, which lets a test compare pointers and see in `config`
// what the panel changed.
class LogBalancing final : public networking::INetworkingLogBalancingProvider {
 public:
  std::shared_ptr<networking::INetworkingLogConfig> NetworkingLogConfig() const override { return config; }
  std::shared_ptr<LogConfig> config = std::make_shared<LogConfig>();
};

// Records only the argument of HideAllHints, the one call the reset test checks; the rest do
// nothing or return an empty answer.
class RecordedHints final : public ui::IHintService {
 public:
  void ShowHint(const std::shared_ptr<platform::engine::RectTransform>&, const std::shared_ptr<ui::HintData>&) override {}
  void HideHint(const platform::engine::RectTransform&) override {}
  void HideAllHints(int excludeHigherThanPriority) override { hidden.push_back(excludeHigherThanPriority); }
  void LockNewHintsAppearing() override {}
  void UnlockNewHintsAppearing() override {}
  bool CheckHintIsActive(const platform::engine::RectTransform&) const override { return false; }
  std::shared_ptr<platform::engine::RectTransform> GetHintRectTransform(const platform::engine::RectTransform&) const override {
    return nullptr;
  }
  std::shared_ptr<platform::engine::RectTransform> GetHighlightRect() const override { return nullptr; }
  float Border() const override { return 0; }
  std::vector<int> hidden;
};

// The constructor builds the overlays and models, binds them and resolves SceneCheats, so a test
// starts with the commands already in the console. A test runs a command, steps the engine so that
// the window is drawn, and reads the recorded drawing through Window.
class SceneCheatsTest : public ui::testing::OverlayTest {
 protected:
  SceneCheatsTest() {
    // The ids come from a process-wide counter. Starting it afresh makes the first window a test
    // opens number 1, which the Window(1) calls rely on.
    CheatsWindowIdCounter::Reset();
    inventory = std::make_shared<player_state::UserInventory>(std::make_shared<networking::ApiOperationHandlerBinding>(), nullptr,
                                                              nullptr, nullptr, nullptr, nullptr);
    // This count is what the tutorial window shows as FishingSuccess, hence the 6 in that test.
    inventory->UpdateItemCount({::Common::Base::Types::Enums::ItemType::Counter, 2}, 6);
    tutorial = std::make_shared<player_state::TutorialStateModel>(
        inventory, std::make_shared<player_state::testing::FakeShopModel>(),
        std::make_shared<player_state::testing::FakeGameRulesBalancing>(), std::make_shared<startup::AppEventsData>(),
        std::make_shared<player_state::testing::FakeChestsService>(), nullptr);
    // The hub and the overlays are made before the bindings because FromInstance is given the
    // pointers as they are at that moment, and these members start out null.
    MakeHub();
    arrows = MakeArrows();
    shadow = MakeShadow(0.7f, 0.5f);
    lock = MakeLock(std::make_shared<ui::HoleRects>());

    // The test keeps the same manager it binds, so it can count the open windows' places.
    container->Bind<CheatsRectManager>().FromInstance(rects);
    container->Install<LogSettingsGuiInstaller>();
    container->Install<OverrideObserverCheatInstaller>();
    container->Install<TutorialStateObserverCheatInstaller>();
    container->Install<ShaderSwitchCheatInstaller>();
    container->Bind<networking::INetworkingLogBalancingProvider>().FromInstance(logBalancing);
    container->Bind<player_state::TutorialStateModel>().FromInstance(tutorial);
    // Two instances under one interface: the observer lists all of them, and a test adds a third
    // later.
    container->Bind<fishing::IOverrideState>().FromInstance(shopLock);
    container->Bind<fishing::IOverrideState>().FromInstance(lureHints);
    container->Bind<ui::ArrowsUiHighlightController>().FromInstance(arrows);
    container->Bind<ui::ShadowsUiHighlightController>().FromInstance(shadow);
    container->Bind<ui::IHintService>().FromInstance(hints);
    container->Bind<ui::InputLockController>().FromInstance(lock);
    container->Bind<fishing::FishingGameInterfaceController>().FromInstance(hub);
    container->Bind<services::performance::ISceneDestroyNotifier>().FromInstance(sceneEnd);
    container->Bind<TutorialServiceReset>().AsSingle();
    container->Bind<SceneCheats>().AsSingle();
    // Resolved last, when everything the commands and their windows may ask for is bound. No test
    // takes a further step to register the commands, so they must be in the console once this
    // returns.
    cheats = container->Resolve<SceneCheats>();
  }
  // The cheats go first, while the console they registered with is still as they left it. The
  // other resets clear static state that the next test would otherwise inherit.
  ~SceneCheatsTest() override {
    cheats.reset();
    DebugConsole::Reset();
    GuiLabels::Reset();
    LogSettingsGui::ResetSettings();
    CheatsWindowIdCounter::Reset();
  }

  void MakeHub() {
    hub = platform::engine::GameObject::Create("hub")->AddComponent<fishing::FishingGameInterfaceController>();
    hub->_startFishingButton = platform::engine::GameObject::Create("start fishing")->AddComponent<platform::ui::Button>();
    hub->_duelsButton = platform::engine::GameObject::Create("duels")->AddComponent<platform::ui::Button>();
    // The decorators wrap the very objects that carry the two buttons, so deactivating
    // StartFishingButton hides the object of `_startFishingButton`, and a test can check either
    // side.
    hub->StartFishingButton = std::make_shared<ui::ActivatableGameObjectDecorator>(platform::engine::SharedOf(hub->_startFishingButton->gameObject()));
    hub->DuelsButton = std::make_shared<ui::ActivatableGameObjectDecorator>(platform::engine::SharedOf(hub->_duelsButton->gameObject()));
  }
  // Keeps the console's own order, so the comparisons also check the order in which commands were
  // added.
  Strings Commands() const {
    Strings names;
    for (const auto& command : DebugConsole::Commands()) names.push_back(command.Name + ": " + command.Description);
    return names;
  }
  // Gives what was last drawn for the id, so the engine has to step after a command or a press
  // before this shows its effect. For an id with no window it records a failure and returns a
  // static empty window, which keeps the returned reference valid.
  const platform::ui::GuiWindow& Window(int id) const {
    const auto* window = GuiLabels::LastWindow(id);
    EXPECT_NE(window, nullptr) << id;
    static const platform::ui::GuiWindow none;
    return window ? *window : none;
  }

  std::shared_ptr<platform::di::DiContainer> container = std::make_shared<platform::di::DiContainer>();
  std::shared_ptr<CheatsRectManager> rects = std::make_shared<CheatsRectManager>();
  std::shared_ptr<LogBalancing> logBalancing = std::make_shared<LogBalancing>();
  std::shared_ptr<ShopLockOverride> shopLock = std::make_shared<ShopLockOverride>();
  std::shared_ptr<LureHintsOverride> lureHints = std::make_shared<LureHintsOverride>();
  std::shared_ptr<RecordedHints> hints = std::make_shared<RecordedHints>();
  std::shared_ptr<SceneEnd> sceneEnd = std::make_shared<SceneEnd>();
  std::shared_ptr<player_state::UserInventory> inventory;
  std::shared_ptr<player_state::TutorialStateModel> tutorial;
  std::shared_ptr<fishing::FishingGameInterfaceController> hub;
  std::shared_ptr<ui::ArrowsUiHighlightController> arrows;
  std::shared_ptr<ui::ShadowsUiHighlightController> shadow;
  std::shared_ptr<ui::InputLockController> lock;
  std::shared_ptr<SceneCheats> cheats;
};

// The "Other" command is added from outside to show that the scene's end removes the scene's own
// five and nothing else.
TEST_F(SceneCheatsTest, TheFiveCommandsStayUntilTheFishingSceneEnds) {
  DebugConsole::AddCommand("Other", "not the scene's", [] {});
  EXPECT_EQ(Commands(), (Strings{"OverridesList: Show active overrides", "TutorState: Show tutorial state",
                                 "TutorUiReset: Reset tutorial state", "Shaders: View shader groups and switch shaders",
                                 "LogsSettings: select which items to log", "Other: not the scene's"}));
  sceneEnd->destroyed();
  EXPECT_EQ(Commands(), (Strings{"Other: not the scene's"}));
  // A second end of the scene must change nothing, the commands having gone with the first.
  sceneEnd->destroyed();
  EXPECT_EQ(Commands(), (Strings{"Other: not the scene's"}));
}

TEST_F(SceneCheatsTest, WindowsLineUpAlongTheTopAndCloseUpWhenOneCloses) {
  ASSERT_TRUE(DebugConsole::RunCommand("OverridesList"));
  ASSERT_TRUE(DebugConsole::RunCommand("TutorState"));
  // A window's place follows the size its last pass reported.
  engine.Step(2);
  // The rects are copied, so they keep these values when later passes draw the windows again.
  const auto first = Window(1).rect;
  const auto second = Window(2).rect;
  EXPECT_EQ(Window(1).title, "OverrideObserverGui");
  EXPECT_EQ(Window(2).title, "TutorialStateObserverGui");
  EXPECT_FLOAT_EQ(first.x, 0);
  // Without a width above 0 the next check would also pass with both windows lying on top of each
  // other at 0.
  EXPECT_GT(first.width, 0);
  // The first window starts at 0, so the second begins exactly at its right edge, with no gap.
  EXPECT_FLOAT_EQ(second.x, first.width);
  EXPECT_FLOAT_EQ(first.y, 0);
  EXPECT_FLOAT_EQ(second.y, 0);

  // Closing window 1 does not renumber the other: it is still found under id 2 and only its x
  // changes, from the first window's width to 0.
  GuiLabels::Press(1, "Close");
  engine.Step(2);
  EXPECT_EQ(rects->Rects().size(), 1u);
  EXPECT_FLOAT_EQ(Window(2).rect.x, 0);
}

TEST_F(SceneCheatsTest, TheOverrideObserverFollowsAttachmentsAndListsNewOverridesAfterARefresh) {
  ASSERT_TRUE(DebugConsole::RunCommand("OverridesList"));
  engine.Step(1);
  // Sorted by name and then numbered: `shopLock` was bound first but comes second.
  EXPECT_EQ(Window(1).Texts(GuiControlKind::Label), (Strings{"1. LureHintsOverride", "2. ShopLockOverride"}));
  EXPECT_EQ(Window(1).Texts(GuiControlKind::Button), (Strings{"Refresh", "Close"}));
  EXPECT_EQ(Window(1).Find("1. LureHintsOverride")->color, Green);
  EXPECT_EQ(Window(1).Find("2. ShopLockOverride")->color, Black);
  EXPECT_FALSE(Window(1).Find("2. ShopLockOverride")->wordWrap);
  // The labels are as wide as the greatest name and a Refresh button.
  const float itemWidth = GuiLabels::Style("Label").CalcSize("ShopLockOverride").x + GuiLabels::Style("Button").CalcSize("Refresh").x;
  // The greatest name is the last in string order, not the longest: ShopLockOverride has 16
  // letters and LureHintsOverride 17, yet the first sets the width of all labels.
  EXPECT_FLOAT_EQ(Window(1).Find("2. ShopLockOverride")->rect.width, itemWidth);

  // Two changes are made at once. The attachment shows in the next pass, as the label turns green;
  // the newly bound override does not, because the list of overrides is only gathered again on
  // Refresh.
  shopLock->added.SetValue(true);
  auto later = std::make_shared<ShopLockOverride>();
  container->Bind<fishing::IOverrideState>().FromInstance(later);
  engine.Step(1);
  EXPECT_EQ(Window(1).Find("2. ShopLockOverride")->color, Green);
  EXPECT_EQ(Window(1).Texts(GuiControlKind::Label).size(), 2u);

  GuiLabels::Press(1, "Refresh");
  // Two frames, so the labels are read from a later pass than the one right after the press.
  engine.Step(2);
  EXPECT_EQ(Window(1).Texts(GuiControlKind::Label),
            (Strings{"1. LureHintsOverride", "2. ShopLockOverride", "3. ShopLockOverride"}));
  // The new override has never been attached, so its label is black beside its green namesake. It
  // is read by position, as the window's third control.
  EXPECT_EQ(Window(1).controls[2].color, Black);
}

TEST_F(SceneCheatsTest, TheTutorialObserverShowsTheValuesSortedByNameAsTheyChange) {
  ASSERT_TRUE(DebugConsole::RunCommand("TutorState"));
  engine.Step(1);
  EXPECT_EQ(Window(1).Texts(GuiControlKind::Label),
            (Strings{"1. CurrentStep:0", "2. DuelsPlayed:0", "3. DuelsWon:0", "4. FishingSuccess:6", "5. LureMenuVisited:False",
                     "6. MasterDuelsWon:0", "7. OfferAvailable:False", "8. TutorialPassed:False"}));
  // Sets the count rather than adding to it: the label goes from 6 to 7, not to 13.
  inventory->UpdateItemCount({::Common::Base::Types::Enums::ItemType::Counter, 2}, 7);
  tutorial->OfferAvailable.SetValue(true);
  engine.Step(1);
  // Index 3 is the fourth label. Refresh is not pressed here, so the window has to read the values
  // anew as it draws.
  EXPECT_EQ(Window(1).Texts(GuiControlKind::Label)[3], "4. FishingSuccess:7");
  EXPECT_EQ(Window(1).Texts(GuiControlKind::Label)[6], "7. OfferAvailable:True");
  // Refresh and Close as wide as the labels.
  EXPECT_FLOAT_EQ(Window(1).Find("Refresh")->rect.width, Window(1).Find("1. CurrentStep:0")->rect.width);
}

// Water starts with two active switchers, Calm and Storm, so that pressing Waves has to switch off
// more than one. Sky is there to show that other groups are left alone.
TEST_F(SceneCheatsTest, AShaderButtonActivatesItsSwitcherAndDeactivatesTheRestOfItsGroup) {
  auto make = [](const std::string& group, const std::string& name, bool active) {
    auto object = platform::engine::GameObject::Create(name);
    auto switcher = object->AddComponent<services::performance::SimpleComponentShaderSwitcher>();
    switcher->_shaderGroupName = group;
    switcher->_shaderName = name;
    object->SetActive(active);
    return switcher;
  };
  auto calm = make("Water", "Calm", true);
  auto sky = make("Sky", "Clear", true);
  // Its object is inactive from the start, yet the window has to list it, or there would be no
  // button to switch it on.
  auto waves = make("Water", "Waves", false);
  auto storm = make("Water", "Storm", true);
  ASSERT_TRUE(DebugConsole::RunCommand("Shaders"));
  engine.Step(1);
  EXPECT_EQ(Window(1).Texts(GuiControlKind::Label), (Strings{"ShaderSwitchCheatView", "Water", "Sky"}));
  // Groups and their shaders stand in order of creation, not of name, since Waves comes before
  // Storm. Numbering starts again at 1 in each group, even though a Sky switcher was made between
  // two of Water's.
  EXPECT_EQ(Window(1).Texts(GuiControlKind::Button), (Strings{"Refresh", "Close", "1. Calm", "2. Waves", "3. Storm", "1. Clear"}));
  EXPECT_EQ(Window(1).Find("2. Waves")->color, Black);
  EXPECT_EQ(Window(1).Find("3. Storm")->color, Green);
  // One width serves the buttons of every group: Clear, in Sky, is as wide as Waves, the last name
  // in string order, needs in Water.
  EXPECT_FLOAT_EQ(Window(1).Find("1. Clear")->rect.width, GuiLabels::Style("Button").CalcSize("Waves").x);

  GuiLabels::Press(1, "2. Waves");
  engine.Step(2);
  EXPECT_FALSE(calm->IsActive());
  EXPECT_TRUE(waves->IsActive());
  EXPECT_FALSE(storm->IsActive());
  EXPECT_TRUE(sky->IsActive());
  EXPECT_EQ(Window(1).Find("2. Waves")->color, Green);
}

TEST_F(SceneCheatsTest, TheLogPanelTogglesTheSettingsSwitches) {
  ASSERT_TRUE(DebugConsole::RunCommand("LogsSettings"));
  engine.Step(1);
  // The panel works on the provider's own config object, not on a copy, so a toggle takes effect
  // directly in `logBalancing->config`.
  EXPECT_EQ(LogSettingsGui::Settings(), logBalancing->config);
  const auto& window = Window(1);
  EXPECT_EQ(window.title, "LogsSettingsGui");
  EXPECT_EQ(window.Texts(GuiControlKind::Toggle), (Strings{"DumpDtoEnabled", "LogOperations"}));
  EXPECT_FALSE(window.Find("DumpDtoEnabled")->value);
  EXPECT_TRUE(window.Find("LogOperations")->value);
  EXPECT_EQ(window.Find("LogOperations")->fontSize, 30);
  EXPECT_FALSE(GuiLabels::Style("Label").wordWrap);

  // Both presses are queued before a single frame, which must handle the two of them. Each flips
  // its own switch: dump from false to true, operations from true to false.
  GuiLabels::Press(1, "DumpDtoEnabled");
  GuiLabels::Press(1, "LogOperations");
  engine.Step(1);
  EXPECT_TRUE(logBalancing->config->dump);
  EXPECT_FALSE(logBalancing->config->operations);
}

// Sets up what an interrupted tutorial could leave behind: arrows and shadow showing, input locked
// with a hole in the lock, both hub buttons dead and one of them hidden. The one command has to
// undo all of it.
TEST_F(SceneCheatsTest, TheTutorialResetClearsTheOverlaysAndGivesTheHubItsButtonsBack) {
  arrows->gameObject().SetActive(true);
  shadow->gameObject().SetActive(true);
  lock->Activate();
  lock->MakeHole(MakeRect("hole target", {10, 10}, {5, 5}));
  hub->_startFishingButton->SetInteractable(false);
  hub->_duelsButton->SetInteractable(false);
  // Hiding the button is a separate state from making it non-interactable, so the reset has to
  // restore both.
  hub->StartFishingButton->Deactivate();
  ASSERT_TRUE(DebugConsole::RunCommand("TutorUiReset"));
  // A second of frames passes before the checks, so the reset need not be complete when RunCommand
  // returns.
  Seconds(1);
  EXPECT_FALSE(arrows->gameObject().activeSelf());
  EXPECT_FALSE(shadow->gameObject().activeSelf());
  // The greatest int as the priority limit leaves no hint above it to be spared. The single entry
  // also shows that the hints were hidden exactly once.
  EXPECT_EQ(hints->hidden, std::vector<int>{2147483647});
  EXPECT_FALSE(lock->IsActive());
  EXPECT_EQ(lock->HoleCount(), 0);
  EXPECT_TRUE(hub->_startFishingButton->interactable());
  EXPECT_TRUE(hub->_duelsButton->interactable());
  EXPECT_TRUE(hub->_startFishingButton->gameObject().activeSelf());
}

}  // namespace
}  // namespace game::dev_tools

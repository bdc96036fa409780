/*
 * Drives the reel button through its input controller with presses, drags and mode changes, then
 * reads back its height, icons, rotation and animator flag. The ReelButton fixture wires the
 * button by hand and shares one input and one settings object with it, so a test can act on either
 * side. The caption, glow and installer tests build their own components on top of those shared
 * parts. BarColours stands apart: it checks how a variant name in the global config picks the
 * colour given to graphics.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/fishing/hud/bar_colours.h"
#include "game/fishing/pulling/rod/reel_input_controller.h"
#include "game/fishing/rod/reel_button_view.h"
#include "game/fishing/rod/reel_rotation_model.h"
#include "game/fishing/tests/fight_interface_support.h"
#include "game/fishing/tests/rod_doubles.h"
#include "game/networking/testing/fake_global_config.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/di/di_container.h"
#include "platform/engine/asset_types.h"
#include "platform/reactive/reactive_property.h"
#include "platform/ui/animator.h"
#include "platform/ui/render_quality.h"
#include "platform/ui/widgets.h"

namespace game::fishing::testing {
namespace {

using platform::engine::GameObject;
using platform::engine::Quaternion;
using platform::engine::RectTransform;
using platform::engine::Vector2;

// One reel part answers as both model and data, so a test sets the angle and reads the rotation
// flag and update count on the same object.
class ReelRod final : public TestRod {
 public:
  std::shared_ptr<IGameReelModel> ReelModel() const override { return reelPart; }
  std::shared_ptr<IGameReelData> ReelData() const override { return reelPart; }
  std::shared_ptr<CountingReel> reelPart = std::make_shared<CountingReel>();
};

// The prefix names the mode and the ending the part, so reading "RollingInner" back from the inner
// icon tells which set is in use.
CastButtonModeSprites Sprites(const std::string& name) {
  const Vector2 size{64, 64};
  return {std::make_shared<platform::engine::Sprite>(name + "Inner", size),
          std::make_shared<platform::engine::Sprite>(name + "Outer", size),
          std::make_shared<platform::engine::Sprite>(name + "Handle", size)};
}

// The button rests at x 15 and y 200. The low tension threshold is 0.1, the high one 0.9, and the
// low tension lock lasts 1 second; the numbers in the tests below follow from these.
class ReelButton : public FightInterfaceTest {
 protected:
  ReelButton() {
    auto object = GameObject::Create("ReelButton");
    // The object stays inactive until its references are set and Construct has run, so it is never
    // active half wired.
    object->SetActive(false);
    button = object->AddComponent<ReelButtonController>();
    button->_rect = object->AddComponent<RectTransform>();
    button->_rect->SetAnchoredPosition({15, 200});
    button->_animator = object->AddComponent<platform::ui::Animator>();
    button->_reelHandle = Rect("Handle", {10, 10}, &object->transform());
    button->_handle = button->_reelHandle->gameObject().AddComponent<platform::ui::Image>();
    button->_innerIcon = GameObject::Create("Inner", &object->transform())->AddComponent<platform::ui::Image>();
    button->_outerIcon = GameObject::Create("Outer", &object->transform())->AddComponent<platform::ui::Image>();
    button->_powerUp = GameObject::Create("PowerUp", &object->transform())->AddComponent<platform::ui::Image>();
    button->_powerMoveUiEffects = GameObject::Create("Fx", &object->transform())->AddComponent<platform::ui::ParticleSystem>();
    button->_idleModeSprites = Sprites("Idle");
    button->_rollingModeSprites = Sprites("Rolling");
    button->_lowTensionModeSprites = Sprites("Low");
    button->_powerMoveModeSprites = Sprites("PowerMove");
    host = GameObject::Create("Host")->AddComponent<Quellbay::Utils::CoroutineManager>();
    // Tests that need the low tension icons step 61 or 70 frames first, to get past this lock.
    reelSettings->LowTensionLockTime = 1;
    reelSettings->LowTensionThreshold = 0.1f;
    reelSettings->HighTensionThreshold = 0.9f;
    button->Construct(host, input, reelSettings, rods);
    object->SetActive(true);
    engine.Step();
  }
  // Gives an empty string when no sprite is set, so a comparison fails with a readable message
  // instead of following a null pointer.
  std::string Icon() const { return button->_innerIcon->sprite() ? button->_innerIcon->sprite()->name() : ""; }
  float Y() const { return button->_rect->anchoredPosition().y; }
  // The event is a local whose address is passed on, so it is valid only during this call.
  void Drag(float y) {
    pulling::ReelPointerEvent drag{0.0f, y};
    input->OnPointerDrag(&drag);
  }
  void LoadRod() { rods->Rod.SetValue(rod); }

  // These members have initialisers, so they exist before the constructor body uses them. The
  // input is the same object the button listens to, which lets a test act as the player.
  std::shared_ptr<pulling::ReelInputController> input = std::make_shared<pulling::ReelInputController>();
  std::shared_ptr<ReelSettings> reelSettings = std::make_shared<ReelSettings>();
  std::shared_ptr<TestRodProvider> rods = std::make_shared<TestRodProvider>();
  std::shared_ptr<ReelRod> rod = std::make_shared<ReelRod>();
  std::shared_ptr<Quellbay::Utils::CoroutineManager> host;
  std::shared_ptr<ReelButtonController> button;
};

// A drag of -50 would put the button at 150, below its rest, so it stays at 200. A drag of 120
// gives 320, and x keeps its 15 throughout. The drag of 400 finishes the move and raises the event
// once.
TEST_F(ReelButton, ASwipeIsClampedAboveRestAndCompletesThePowerMoveOnce) {
  int powerMoves = 0;
  input->OnPowerMove += [&powerMoves] { ++powerMoves; };
  input->SetReelMode();
  input->TogglePowerMove(true);
  input->OnPointerDown();
  Drag(-50);
  EXPECT_FLOAT_EQ(Y(), 200);
  EXPECT_FLOAT_EQ(button->_rect->anchoredPosition().x, 15);
  Drag(120);
  EXPECT_FLOAT_EQ(Y(), 320);
  Drag(400);
  // The power move completed, and the release put the button back.
  EXPECT_EQ(powerMoves, 1);
  EXPECT_FLOAT_EQ(Y(), 200);
  // The completed move has also released the button, so the same long drag without a new press
  // must not raise the event again.
  Drag(400);
  EXPECT_EQ(powerMoves, 1);
}

// Presses swap the idle and rolling sets, but not while the power move is on. Low tension is
// stronger: it replaces the power move icons too.
TEST_F(ReelButton, PowerMoveIconsSurvivePressesButTheLowTensionSetDoesNot) {
  input->SetReelMode();
  input->OnPointerDown();
  EXPECT_EQ(Icon(), "RollingInner");
  EXPECT_TRUE(button->_animator->GetBool("Pressed"));
  input->OnPointerUp();
  EXPECT_EQ(Icon(), "IdleInner");
  EXPECT_FALSE(button->_animator->GetBool("Pressed"));
  input->TogglePowerMove(true);
  EXPECT_EQ(Icon(), "PowerMoveInner");
  EXPECT_TRUE(button->_powerUp->gameObject().activeSelf());
  input->OnPointerDown();
  input->OnPointerUp();
  EXPECT_EQ(Icon(), "PowerMoveInner");
  // The lock from reel mode has to run out first, or the low tension check below would leave the
  // icons alone.
  engine.Step(70);
  button->CheckForLowTensionMode(0.05f);
  EXPECT_EQ(Icon(), "LowInner");
  input->TogglePowerMove(false);
  EXPECT_FALSE(button->_powerUp->gameObject().activeSelf());
}

TEST_F(ReelButton, LowTensionIconsWaitForTheLockAfterReelMode) {
  input->SetReelMode();
  EXPECT_TRUE(button->LowTensionModeBlocked());
  button->CheckForLowTensionMode(0.05f);
  EXPECT_EQ(Icon(), "IdleInner");
  input->OnPointerDown();
  button->CheckForLowTensionMode(0.05f);
  EXPECT_EQ(Icon(), "RollingInner");
  engine.Step(61);
  EXPECT_FALSE(button->LowTensionModeBlocked());
  button->CheckForLowTensionMode(0.05f);
  EXPECT_EQ(Icon(), "LowInner");
  // 0.5 lies above the low threshold and the pointer is still down, so the icons return to the
  // rolling set and not to the idle one.
  button->CheckForLowTensionMode(0.5f);
  EXPECT_EQ(Icon(), "RollingInner");
}

// A resting height of zero counts as not read yet. The release at 0 leaves it open, the release at
// 80 fixes it, and the release at 120 moves the button back to 80 instead of taking 120 as the new
// rest.
TEST_F(ReelButton, TheRestingHeightIsReadAgainWhileItIsZero) {
  button->_rect->SetAnchoredPosition({15, 0});
  input->SetReelMode();
  input->OnPointerUp();
  // The fixture first placed the button at 200, so a zero here also shows that activation alone
  // does not fix the resting height.
  EXPECT_FLOAT_EQ(button->StartRectY(), 0);
  button->_rect->SetAnchoredPosition({15, 80});
  input->OnPointerUp();
  EXPECT_FLOAT_EQ(button->StartRectY(), 80);
  button->_rect->SetAnchoredPosition({15, 120});
  input->OnPointerUp();
  EXPECT_FLOAT_EQ(Y(), 80);
}

// Without a rod both rotation calls must leave the handle as it is. With one, reel mode starts the
// reel's rotation and button mode stops it.
TEST_F(ReelButton, WithoutARodRotationDoesNothingAndWithOneTheHandleFollowsTheReel) {
  button->UpdateRotation();
  button->ApplyRotation();
  EXPECT_EQ(button->_reelHandle->localRotation(), Quaternion::identity());
  LoadRod();
  input->SetReelMode();
  EXPECT_TRUE(rod->reelPart->rotating);
  input->SetButtonMode();
  EXPECT_FALSE(rod->reelPart->rotating);
  // A rate of 1 lets the handle reach the reel's angle in a single update, so no frames need to be
  // stepped.
  button->_handleFollowingRate = 1;
  rod->reelPart->angle.SetValue(90);
  button->UpdateRotation();
  EXPECT_EQ(rod->reelPart->updates, 1);
  // Turning the x axis by the handle's rotation shows the direction of the turn. A reel angle of
  // 90 sends it to (0, -1, 0), so the handle turns by -90 about z.
  const auto z = button->_reelHandle->localRotation() * platform::engine::Vector3{1, 0, 0};
  EXPECT_NEAR(z.y, -1, 1e-5f);
  // RotateHandle composes on the right, about the local z axis.
  button->RotateHandle(90);
  // The extra 90 cancels the -90 from the reel, which brings the x axis back to where it began.
  const auto back = button->_reelHandle->localRotation() * platform::engine::Vector3{1, 0, 0};
  EXPECT_NEAR(back.x, 1, 1e-5f);
}

TEST_F(ReelButton, TheCaptionFollowsTheTensionAndShowsATypeOnce) {
  auto object = GameObject::Create("Caption");
  object->SetActive(false);
  auto caption = object->AddComponent<ReelButtonTextController>();
  std::vector<std::shared_ptr<GameObject>> texts;
  // The order of these names has to match the enum, because the check below finds the expected
  // text by its index.
  for (const char* name : {"Throw", "Hold", "Tap", "Pull", "LetGo"}) texts.push_back(GameObject::Create(name, &object->transform()));
  caption->_throwText = texts[0];
  caption->_holdText = texts[1];
  caption->_tapText = texts[2];
  caption->_pullText = texts[3];
  caption->_letGoText = texts[4];
  caption->Construct(reelSettings);
  object->SetActive(true);
  struct Case {
    float tension, threshold;
    ReelButtonTextType expected;
  };
  for (const Case& c : {Case{0.3f, 0.4f, ReelButtonTextType::Hold}, Case{0.4f, 0.4f, ReelButtonTextType::Tap},
                        Case{0.9f, 0.4f, ReelButtonTextType::LetGo}, Case{0.95f, 0.95f, ReelButtonTextType::LetGo}}) {
    caption->CheckForTension(c.tension, c.threshold);
    EXPECT_EQ(caption->CurrentMode(), c.expected) << c.tension;
    // The text at index i belongs to enum value i + 1. Hold sits at index 1 and has the value 2,
    // so one text is active and the other four are off.
    for (size_t i = 0; i < texts.size(); ++i)
      EXPECT_EQ(texts[i]->activeSelf(), static_cast<int>(i) + 1 == static_cast<int>(c.expected)) << texts[i]->name();
  }
  // The same type again toggles nothing.
  texts[4]->SetActive(false);
  caption->UpdateModel(ReelButtonTextType::LetGo);
  EXPECT_FALSE(texts[4]->activeSelf());

  // A fight frame: the settings' high threshold, then Pull once a power move
  // is ready.
  auto rod = std::make_shared<player_state::RodUpgradeConfigData>();
  rod->SetRodPowerLevelToGainEnergyTAP(0.4f);
  state->RodUpgradeConfig = rod;
  // 0.85 lies between the rod's 0.4 and the settings' 0.9, so the frame shows Tap. Filling the
  // energy bar to 1 at the same tension turns it into Pull.
  state->SetTensionBar(0.85f);
  caption->ShowFightCaption(*state);
  EXPECT_EQ(caption->CurrentMode(), ReelButtonTextType::Tap);
  state->SetEnergyBar(1);
  caption->ShowFightCaption(*state);
  EXPECT_EQ(caption->CurrentMode(), ReelButtonTextType::Pull);
  EXPECT_TRUE(texts[3]->activeSelf());
}

// The glow goes out in reel mode, but switching on the power move while still in that mode brings
// it back.
TEST_F(ReelButton, TheGlowShowsForTheButtonModeAndThePowerMove) {
  auto glow = GameObject::Create("Glow")->AddComponent<CastButtonGlowController>();
  glow->Construct(input);
  input->SetButtonMode();
  EXPECT_TRUE(glow->gameObject().activeSelf());
  input->SetReelMode();
  EXPECT_FALSE(glow->gameObject().activeSelf());
  input->TogglePowerMove(true);
  EXPECT_TRUE(glow->gameObject().activeSelf());
}

TEST_F(ReelButton, TheInstallerBindsTheViewsAndTheInputAndInjectsTheViews) {
  auto container = std::make_shared<platform::di::DiContainer>("Scene");
  // The button's Construct takes these three and the input. They have to be bound before anything
  // is resolved, while the input comes from the installer's own field.
  container->Bind<Quellbay::Utils::CoroutineManager>().FromInstance(host);
  container->Bind<ReelSettings>().FromInstance(reelSettings);
  container->Bind<IGameRodProvider>().FromInstance(rods);
  auto installerObject = GameObject::Create("Installer");
  auto installer = installerObject->AddComponent<CastButtonInstaller>();
  auto fresh = GameObject::Create("Button")->AddComponent<ReelButtonController>();
  // This button has a rect but no animator, handle or icons assigned, so the mode change below
  // also runs with those references empty.
  fresh->_rect = fresh->gameObject().AddComponent<RectTransform>();
  installer->_reelButtonController = fresh;
  installer->_reelButtonTextController = GameObject::Create("Caption")->AddComponent<ReelButtonTextController>();
  installer->_castButtonGlowController = GameObject::Create("Glow")->AddComponent<CastButtonGlowController>();
  installer->_reelInputController = input;
  installer->InstallInto(*container);
  container->ResolveRoots();
  // The interface must resolve to the very controller held by the installer. A second one would
  // leave the views listening to an input that nobody drives.
  EXPECT_EQ(container->Resolve<pulling::IReelInput>().get(), static_cast<pulling::IReelInput*>(input.get()));
  EXPECT_EQ(container->Resolve<ReelButtonController>(), fresh);
  LoadRod();
  input->SetReelMode();
  EXPECT_TRUE(rod->reelPart->rotating);
  EXPECT_FALSE(installer->_castButtonGlowController->gameObject().activeSelf());
}

class BarColours : public FightInterfaceTest {
 protected:
  std::shared_ptr<platform::ui::Graphic> Graphic(platform::engine::Color color) {
    auto image = GameObject::Create("Graphic")->AddComponent<platform::ui::Image>();
    image->SetColor(color);
    return image;
  }
  // The variant is written into the fake config before Setup runs, because the settings take it
  // from the injected provider at that point. The cast relies on the fake provider holding a fake
  // config.
  std::shared_ptr<TensionBarDependentColorMutabilitySettings> SettingsFor(const std::string& variant) {
    auto balancing = std::make_shared<networking::testing::FakeGlobalConfigBalancingProvider>();
    std::static_pointer_cast<networking::testing::FakeGlobalConfig>(balancing->GlobalConfig())->TensionBar = variant;
    auto settings = std::make_shared<TensionBarDependentColorMutabilitySettings>();
    // "E" is bound twice, first to red and then to green, so the resulting colour tells which of
    // two equal keys was taken.
    settings->_colorBinds = {{"B", {0, 0, 1, 1}}, {"E", {1, 0, 0, 1}}, {"E", {0, 1, 0, 1}}};
    settings->_defaultColor = {0.5f, 0.5f, 0.5f, 1};
    auto container = std::make_shared<platform::di::DiContainer>("Scene");
    container->Bind<networking::IGlobalConfigBalancingProvider>().FromInstance(balancing);
    InjectUiMutabilitySettingsSetup(*container).Setup(settings);
    return settings;
  }
};

// With the alpha preserved, the bind supplies red, green and blue and each graphic keeps its own
// alpha: 0.5 for the first and 1 for the second.
TEST_F(BarColours, TheFirstBindOfTheExactVariantColoursEveryGraphic) {
  auto settings = SettingsFor("E");
  EXPECT_TRUE(settings->SetupDone());
  auto a = Graphic({1, 1, 1, 0.5f});
  auto b = Graphic({1, 1, 1, 1});
  settings->_preserveOriginalAlpha = true;
  settings->AdjustUiItems({a, b});
  EXPECT_EQ(a->color(), (platform::engine::Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(b->color(), (platform::engine::Color{1, 0, 0, 1}));
}

// The comparison is case sensitive, so "e" finds no bind. The graphic first keeps its 0.2 grey,
// and turns to the 0.5 default only once the flag permits it.
TEST_F(BarColours, ALowerCaseVariantMatchesNothingAndTheDefaultOnlyWhenAllowed) {
  auto settings = SettingsFor("e");
  auto graphic = Graphic({0.2f, 0.2f, 0.2f, 1});
  settings->AdjustUiItems({graphic});
  EXPECT_EQ(graphic->color(), (platform::engine::Color{0.2f, 0.2f, 0.2f, 1}));
  settings->_useDefaultIfNotFound = true;
  settings->AdjustUiItems({graphic});
  EXPECT_EQ(graphic->color(), (platform::engine::Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(BarColours, TheSetterSetsUpItsSettingsAndRecoloursWhenInjected) {
  auto balancing = std::make_shared<networking::testing::FakeGlobalConfigBalancingProvider>();
  std::static_pointer_cast<networking::testing::FakeGlobalConfig>(balancing->GlobalConfig())->TensionBar = "B";
  auto container = std::make_shared<platform::di::DiContainer>("Scene");
  container->Bind<networking::IGlobalConfigBalancingProvider>().FromInstance(balancing);
  container->Bind<IUiMutabilitySettingsSetup>().To<InjectUiMutabilitySettingsSetup>().AsSingle();
  auto setter = GameObject::Create("Setter")->AddComponent<UiGraphicsMutabilitySetter>();
  auto settings = std::make_shared<TensionBarDependentColorMutabilitySettings>();
  settings->_colorBinds = {{"B", {0, 0, 1, 1}}};
  setter->_settings = settings;
  setter->_items = {Graphic({1, 1, 1, 1})};
  platform::di::detail::Arguments none;
  // The test calls neither Setup nor AdjustUiItems itself. Injection has to do both in that order,
  // since the colour depends on the variant: "B" turns the white graphic blue.
  setter->Inject(*container, none);
  EXPECT_EQ(settings->BarVariant(), "B");
  EXPECT_EQ(setter->_items[0]->color(), (platform::engine::Color{0, 0, 1, 1}));
}

}  // namespace
}  // namespace game::fishing::testing

// The chest slots screen as the client makes it: the template registered
// under its popup address, loaded from the shipped catalogue, copied and
// injected by the popup provider. The copy works on its own parts, and
// nothing in it points into the template. Beside it the template's designer
// values.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/features/chests/tests/chest_view_rigs.h"
#include "game/features/chests/views/chest_layouts.h"
#include "game/features/chests/views/chest_slots_view.h"
#include "game/features/chests/views/segmented_radial_progress_bar.h"
#include "game/networking/testing/fake_global_config.h"
#include "game/player_state/item_consts.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/dynamic_assets/asset_factories.h"
#include "game/services/localisation/measurement_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "game/ui/duel_faces.h"
#include "game/ui/popup_providers.h"
#include "game/ui/popup_service.h"
#include "libs/game_utils/scene_components.h"
#include "platform/assets/addressables.h"
#include "platform/di/di_container.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"
#include "platform/engine/transform.h"
#include "platform/sdk/crash_reporter.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "platform/system/exceptions.h"

namespace game::features::chests {
namespace {

namespace engine = platform::engine;
namespace da = services::dynamic_assets;
using player_state::ChestState;
using testing::ChestOf;
using testing::ControlledSprites;

// Answers null for whichever button type is asked about. The injected screen therefore gets a
// working IDuelUnlockStates binding but no tracker behind it, so code that uses the answer has to
// cope with a null tracker.
class UnlockStates final : public ui::IDuelUnlockStates {
 public:
  std::shared_ptr<ui::IDuelUnlockStateTracker> GetUnlockState(::Common::Base::Types::Enums::ButtonType) override {
    return nullptr;
  }
};

// The popup layers' factory over the asset catalogue, as the client's.
class CataloguePopups final : public ui::IPopupFactory {
 public:
  // Passes the popup name straight through, so the tests get whatever the asset catalogue builds
  // for that address and not a hand-made screen.
  std::shared_ptr<engine::GameObject> Create(const std::string& popupName) override { return factory_->Create(popupName); }

 private:
  // Built once per fixture with both constructor arguments null; Template() and the provider share
  // it through the same CataloguePopups object.
  std::shared_ptr<da::AddressablesIPopupFactory> factory_ = std::make_shared<da::AddressablesIPopupFactory>(nullptr, nullptr);
};

// Sets up the whole path from catalogue to injected copy. Template() asks the popup factory
// directly, while Provide() goes through the lazy provider, which uses the same factory, the
// container's bindings and the pool as parent. Tests hold both results side by side to see whether
// a change to one shows up in the other.
class ChestSlotsScreenTemplateTest : public testing::ChestViewTest {
 protected:
  // The provider already holds the container when this runs, because members are built before
  // SetUp. The bindings still come in time, since the tests ask for a screen later, in their
  // bodies.
  void SetUp() override {
    // The template builders are registered before the catalogue is read, and the catalogue comes
    // from the shipped resources directory named by a build-time macro, so the test binary needs
    // that directory on disk.
    RegisterChestPopupTemplates();
    platform::assets::Addressables::Initialize(std::filesystem::path(ORV_SHIPPED_RESOURCES) / "AssetCatalog");
    container->Bind<services::localisation::LocalisationDataProvider>().FromInstance(testing::Localisation());
    // The slot count is the one config value the fixture sets, at 4. The tests address slots 1, 2
    // and 3, so a lower number here would put them at risk.
    container->Bind<networking::IGlobalConfigBalancingProvider>().FromInstance(
        std::make_shared<networking::testing::FakeGlobalConfigBalancingProvider>(
            networking::testing::GlobalConfigValues{.ChestsSlotsCount = 4}));
    container->Bind<ui::IDuelUnlockStates>().FromInstance(std::make_shared<UnlockStates>());
    container->Bind<da::AddressableColorPaletteFactory>().FromInstance(
        std::make_shared<da::AddressableColorPaletteFactory>(nullptr, nullptr));
    // This is the same object the tests inspect as sprites. Picture loads stay pending in its
    // request list until a test finishes them by index, which lets a test decide when a picture
    // arrives.
    container->Bind<ChestSpriteController::SpriteProvider>().FromInstance(sprites);
  }
  void TearDown() override {
    ChestViewTest::TearDown();
    // The catalogue is loaded through static calls and so outlives the fixture object. Dropping it
    // here keeps it from leaking into later tests in the same process, and it goes last so that
    // the base teardown still runs with the catalogue present.
    platform::assets::Addressables::Forget();
  }
  // The template the catalogue holds, and the provider's copy of it.
  std::shared_ptr<engine::GameObject> Template() { return popups->Create(ui::PopupTemplateAddress("ChestSlotsScreen")); }
  std::shared_ptr<ChestSlotsView> Provide() { return provider.ProvideConcrete(); }

  // Declaration order matters from here to the provider: members are initialised top to bottom,
  // and the provider's initialiser dereferences the container and reads the pool's transform.
  // Moving the provider above them would use members that do not exist yet.
  std::shared_ptr<platform::di::DiContainer> container = std::make_shared<platform::di::DiContainer>();
  std::shared_ptr<CataloguePopups> popups = std::make_shared<CataloguePopups>();
  // The parent handed to the provider for its copy, kept alive by the fixture for as long as the
  // provider may refer to it.
  std::shared_ptr<engine::GameObject> pool = engine::GameObject::Create("Pool");
  ui::LazyAddressableSingleInstanceProvider<ChestSlotsView> provider{
      static_cast<int>(ui::QuellbayPopups::ChestSlots), ui::PopupTemplateAddress("ChestSlotsScreen"), popups, *container,
      engine::SharedOf(pool->transform())};
};

// Drives one copy through a whole visit in order: show, fill a slot, tap, lock, fly targets,
// progress. After most steps the same part of the template is read too; a part shared by mistake
// would show the copy's new value there.
TEST_F(ChestSlotsScreenTemplateTest, TheProvidedCopyShowsChestsTakesTapsLocksAndLandsFlightsOnItsOwnSlots) {
  const auto prefab = Template();
  ASSERT_TRUE(prefab);
  // A plain reference into the prefab, valid while the prefab pointer above is held.
  const auto& original = *prefab->GetComponent<ChestSlotsView>();
  const auto screen = Provide();
  ASSERT_TRUE(screen);
  ASSERT_NE(screen.get(), &original);
  std::vector<int32_t> slots;
  int shown = 0, duels = 0, hides = 0;
  screen->OnSlotPressed += [&](int32_t id) { slots.push_back(id); };
  screen->OnShowAnimated += [&] { ++shown; };
  screen->OnDuelStartPressed += [&] { ++duels; };
  screen->OnHideRequested += [&] { ++hides; };
  screen->Show();
  // Later steps count on a screen that has finished showing, so the test stops here if the show
  // event has not come within 120 frames.
  ASSERT_TRUE(frames.StepUntil([&] { return shown == 1; }, 120));

  auto chest = ChestOf(2, ChestState::Waiting, "chest_2", 125);
  // The price reappears at the end of the claim button's text: 25 set here gives the trailing 25
  // expected below.
  chest.AcceleratePrice = 25;
  screen->UpdateSlotData(chest);
  // Controllers are looked up by slot id, the same number that the press event reports, and not by
  // a zero-based index.
  const auto& slot = *screen->GetController(2);
  const auto& templateSlot = *original.GetController(2);
  EXPECT_TRUE(slot._claimPriceButton->gameObject().activeSelf());
  EXPECT_EQ(slot._claimPriceText->text(), "OPEN <sprite=10>  25");
  // The template keeps its button inactive and its text empty. If the copy had kept a reference to
  // either widget, UpdateSlotData above would have altered the template and these two checks would
  // fail.
  EXPECT_FALSE(templateSlot._claimPriceButton->gameObject().activeSelf());
  EXPECT_EQ(templateSlot._claimPriceText->text(), "");
  // The large picture and its reflection load into the copy's images.
  ASSERT_EQ(sprites->requests.size(), 2u);
  // Request 0 is the large picture and request 1 its reflection. The name passed to Finish becomes
  // the sprite's name, so the checks below can tell which load landed in which image.
  sprites->Finish(0, "chest_2");
  sprites->Finish(1, "chest_2_reflection");
  // A finished load may reach the image a few frames later, so the test steps up to 10 frames
  // before it reads the sprite's name. Reading at once could dereference a null sprite.
  ASSERT_TRUE(frames.StepUntil([&] { return slot.GetChestImage()->sprite() != nullptr; }, 10));
  EXPECT_EQ(slot.GetChestImage()->sprite()->name(), "chest_2");
  EXPECT_EQ(slot.ChestReflection()->GetChestImage()->sprite()->name(), "chest_2_reflection");
  EXPECT_EQ(templateSlot.GetChestImage()->sprite(), nullptr);

  // The two slots are tapped through different widgets, slot 2 by its price button and slot 3 by
  // its main button. Both must come out of the one screen event with their ids, giving 2 then 3.
  slot._claimPriceButton->Click();
  screen->GetController(3)->_button->Click();
  screen->_duelButton->Click();
  screen->_closeButton->Click();
  EXPECT_EQ(slots, (std::vector<int32_t>{2, 3}));
  EXPECT_EQ(duels, 1);
  EXPECT_EQ(hides, 1);

  // The lock works by switching a blocker object on and off. The template's blocker is read while
  // the copy is locked, the moment at which a shared blocker would be active.
  screen->LockInput();
  EXPECT_TRUE(screen->_screenBlocker->activeSelf());
  EXPECT_FALSE(original._screenBlocker->activeSelf());
  screen->UnlockInput();
  EXPECT_FALSE(screen->_screenBlocker->activeSelf());

  ui::IChestSlotsFlyTargets& targets = *screen;
  // Compared by address: a flight has to land on this slot's own icon transform, and an icon with
  // equal values elsewhere would not do.
  EXPECT_EQ(targets.GetSlotChestIcon(2), slot.IconTransform.get());
  EXPECT_TRUE(targets.GetSlotChestIcon(2)->IsChildOf(screen->transform()));
  // Hiding goes by slot id and deactivates the icon's game object. The template's icon for the
  // same slot must stay active.
  targets.SetSlotChestIconVisible(2, false);
  EXPECT_FALSE(slot.IconTransform->gameObject().activeSelf());
  EXPECT_TRUE(templateSlot.IconTransform->gameObject().activeSelf());

  // Three of five gives a fill of 3 / 5 = 0.6, and the label shows the 3 alone. Hole index 5 is
  // the sixth mark, beyond a goal of five, so the copy switches it off while the template still
  // has it on.
  screen->SetAccumulativeProgress(3, 5);
  EXPECT_EQ(screen->_accumulativeText->text(), "3");
  // The screen holds its bar as the base type. The cast is unchecked and relies on the template
  // building a segmented bar; the next test verifies that type with a dynamic cast.
  const auto& bar = static_cast<const SegmentedRadialProgressBar&>(*screen->_accumulativeProgressBar);
  EXPECT_FLOAT_EQ(bar._fill->fillAmount(), 0.6f);
  EXPECT_FALSE(bar._holes[5]->activeSelf());
  EXPECT_TRUE(static_cast<const SegmentedRadialProgressBar&>(*original._accumulativeProgressBar)._holes[5]->activeSelf());
  // Problems that were reported or logged along the way, and not thrown, would otherwise pass
  // unnoticed, so both records must be empty at the end.
  EXPECT_TRUE(crashes->Exceptions().empty());
  EXPECT_TRUE(log->Texts(engine::LogType::Error).empty());
}

// Every part the screen and its items hold lies in the copy.
TEST_F(ChestSlotsScreenTemplateTest, NothingInTheCopyPointsIntoTheTemplate) {
  const auto screen = Provide();
  ASSERT_TRUE(screen);
  const auto& root = screen->transform();
  // Offending parts are gathered by name and reported together at the end, so a single run lists
  // them all. A null part counts as an offence too and is marked "(none)".
  std::vector<std::string> outside;
  // Generic over the part's type: it needs a pointer that can be tested for null and whose target
  // has a transform().
  const auto check = [&](const std::string& name, const auto& part) {
    if (!part) {
      outside.push_back(name + " (none)");
      return;
    }
    if (!part->transform().IsChildOf(root)) outside.push_back(name);
  };
  // The controller and the image it draws into are separate references. One may have been moved to
  // the copy while the other still points at the template, so both are checked.
  const auto checkPicture = [&](const std::string& name, const std::shared_ptr<ChestSpriteController>& picture) {
    check(name, picture);
    if (picture) check(name + "._chestIcon", picture->_chestIcon);
  };
  // Looks inside the glow's list as well, since the component can lie in the copy while its
  // graphics do not.
  const auto checkGlows = [&](const std::string& name, const std::shared_ptr<ui::ColorSharedGraphics>& glows) {
    check(name, glows);
    if (glows)
      for (const auto& graphic : glows->_graphics) check(name + "._graphics", graphic);
  };
  // ASSERT_TRUE in a lambda returns from the lambda alone, so a bar of the wrong type fails the
  // test but the parts after it are still checked. It also requires the lambda to return void.
  const auto checkBar = [&](const std::string& name, const std::shared_ptr<ui::ProgressBar>& bar) {
    check(name, bar);
    const auto radial = std::dynamic_pointer_cast<SegmentedRadialProgressBar>(bar);
    ASSERT_TRUE(radial) << name;
    check(name + "._fill", radial->_fill);
    for (const auto& hole : radial->_holes) check(name + "._holes", hole);
  };
  check("_closeButton", screen->_closeButton);
  check("_duelButton", screen->_duelButton);
  check("_accumulativeText", screen->_accumulativeText);
  checkBar("_accumulativeProgressBar", screen->_accumulativeProgressBar);
  check("_holder", screen->_holder);
  check("_screenBlocker", screen->_screenBlocker);
  check("_showAnimationEvents", screen->_showAnimationEvents);
  check("_duelHintAnimator", screen->_duelHintAnimator);
  check("_divider", screen->_divider);
  check("_hintObject", screen->_hintObject);
  check("_hintBackground", screen->_hintBackground);
  check("_hintMessage", screen->_hintMessage);
  // Checked before the loop, because an empty list of controllers would let the loop pass without
  // looking at anything.
  ASSERT_EQ(screen->Controllers().size(), static_cast<size_t>(ChestSlotItemsCount));
  for (const auto& item : screen->Controllers()) {
    // Puts the slot id in front of the field name, so a failure reads like "slot 2 _timerText".
    const auto at = "slot " + std::to_string(item->SlotId()) + " ";
    check(at + "item", item);
    check(at + "_timerText", item->_timerText);
    check(at + "_timerObject", item->_timerObject);
    check(at + "_button", item->_button);
    checkPicture(at + "_chestSpriteController", item->_chestSpriteController);
    check(at + "_shiningChest", item->_shiningChest);
    check(at + "_shiningChestAnimation", item->_shiningChestAnimation);
    check(at + "_uiShiny", item->_uiShiny);
    check(at + "_iconAnimator", item->_iconAnimator);
    check(at + "IconTransform", item->IconTransform);
    check(at + "_emptyChest", item->_emptyChest);
    checkPicture(at + "_chestReflectionSpriteController", item->_chestReflectionSpriteController);
    checkGlows(at + "_chestGlowColorSharedGraphics", item->_chestGlowColorSharedGraphics);
    checkGlows(at + "_chestSimpleGlowColorSharedGraphics", item->_chestSimpleGlowColorSharedGraphics);
    check(at + "_chestAnimator", item->_chestAnimator);
    check(at + "_duelButton", item->_duelButton);
    check(at + "_claimButton", item->_claimButton);
    check(at + "_tapToOpenButton", item->_tapToOpenButton);
    check(at + "_claimPriceButton", item->_claimPriceButton);
    check(at + "_claimPriceText", item->_claimPriceText);
    check(at + "_readyToOpenGlowObject", item->_readyToOpenGlowObject);
    check(at + "_availableGlowObject", item->_availableGlowObject);
    check(at + "_redDotObject", item->_redDotObject);
    check(at + "_timerInactiveObject", item->_timerInactiveObject);
    check(at + "_timerInactiveText", item->_timerInactiveText);
    check(at + "_hintMessage", item->_hintMessage);
    check(at + "_hintAnimator", item->_hintAnimator);
  }
  EXPECT_TRUE(outside.empty()) << ::testing::PrintToString(outside);
}

// A copy starts with no listeners of the template's: a tap on the copy
// reaches the copy's listeners only, and the template's own events stay silent.
TEST_F(ChestSlotsScreenTemplateTest, ACopyStartsWithoutTheTemplatesListeners) {
  const auto prefab = Template();
  auto& original = *prefab->GetComponent<ChestSlotsView>();
  int onTemplate = 0;
  // Listeners go on at both levels, the screen's event and slot 1's own event, and before the copy
  // is made. Attached afterwards, they could not show whether copying carries them along.
  original.OnSlotPressed += [&](int32_t) { ++onTemplate; };
  original.GetController(1)->OnPressed += [&](int32_t) { ++onTemplate; };
  const auto screen = Provide();
  screen->Show();
  frames.Step();
  std::vector<int32_t> slots;
  screen->OnSlotPressed += [&](int32_t id) { slots.push_back(id); };
  screen->GetController(1)->_button->Click();
  EXPECT_EQ(slots, std::vector<int32_t>{1});
  EXPECT_EQ(onTemplate, 0);
  // The test adds no listener to the copy's slot event, so the single one counted comes from the
  // view code that relays the press to the screen. A count of 2 would mean the template's listener
  // had come along.
  EXPECT_EQ(screen->GetController(1)->OnPressed.Count(), 1u);
}

TEST(ChestSlotsScreenTuningTest, DesignerValuesTuneTheScreenAndKeepTheDefaultsOtherwise) {
  const ChestSlotsScreenTuning defaults;
  // An empty object is valid input and leaves the defaults in place.
  const auto none = ChestSlotsScreenTuning::FromJson(nlohmann::json::object());
  EXPECT_EQ(none.ShakeAnimDelay, defaults.ShakeAnimDelay);
  EXPECT_EQ(none.ProgressMarks, defaults.ProgressMarks);
  const auto tuned = ChestSlotsScreenTuning::FromJson(
      {{"_shakeAnimDelay", 3}, {"_slotShakeAnimDelay", 0.25}, {"_hintDuration", 2}, {"_progressMarks", 6}});
  EXPECT_EQ(tuned.ShakeAnimDelay, 3);
  EXPECT_EQ(tuned.HintDuration, 2);
  // This field has no key in the JSON above, so a partly filled object changes the named values
  // and leaves the others alone.
  EXPECT_EQ(tuned.ReturnAnimDuration, defaults.ReturnAnimDuration);
  // Built straight from the tuning, without catalogue, container or copying, so the checks below
  // see how the tuning reaches the template's fields.
  const auto prefab = MakeChestSlotsScreenTemplate(tuned);
  const auto& screen = *prefab->GetComponent<ChestSlotsView>();
  EXPECT_EQ(screen._shakeAnimDelay, 3);
  EXPECT_EQ(screen._hintDuration, 2);
  EXPECT_EQ(std::static_pointer_cast<SegmentedRadialProgressBar>(screen._accumulativeProgressBar)->_holes.size(), 6u);
  // Slots take their delay from "_slotShakeAnimDelay" and the screen from "_shakeAnimDelay",
  // although both store it in a field of the same name. Here that gives 0.25 for each slot against
  // 3 for the screen. 0.25 is exact in binary, so plain equality is enough.
  for (const auto& item : screen.Controllers()) EXPECT_EQ(item->_shakeAnimDelay, 0.25f);
  // A present key with the wrong type is an error; it does not fall back to the default as an
  // absent key does.
  EXPECT_THROW(ChestSlotsScreenTuning::FromJson({{"_hintDuration", "long"}}), platform::FormatException);
}

}  // namespace
}  // namespace game::features::chests

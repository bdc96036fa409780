// The lure upgrade screen as its layout makes it: the upgrade button by the
// card's next level and price, the best catch, the busy guard of both
// buttons, the success ending with the experience icon; its installer; and
// the controller that upgrades, books and plays the sound.
#include "game/features/cards_menu/lure_upgrade_screen.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/features/cards_menu/lure_upgrade_controller.h"
#include "game/features/cards_menu/lure_upgrade_screen_installer.h"
#include "game/features/cards_menu/widgets/upgrade_button.h"
#include "game/fishing/audio/fishing_audio_systems.h"
#include "game/player_state/currency_accounting.h"
#include "game/player_state/testing/lure_cards.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/measurement_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "game/ui/cards/lure_card_view.h"
#include "game/ui/resources_bar.h"
#include "game/ui/result_widget_faces.h"
#include "game/ui/testing/played_sounds.h"
#include "game/ui/testing/popup_test_support.h"
#include "game/ui/testing/resources_bar_rig.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/di/di_container.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "platform/system/exceptions.h"
#include "platform/ui/render_quality.h"
#include "platform/ui/widgets.h"

namespace game::features::cards_menu {
namespace {

namespace engine = platform::engine;
namespace loc = services::localisation;
namespace ps = game::player_state;

// Each UpdateModel call becomes one "item level" string, so a test can compare the whole sequence
// of calls. The screen passes the best catch's stars as CurrentItemLevel: lure 31 with three stars
// is recorded as "31 3".
class RecordingStarsRow final : public engine::Component, public ui::IStarsListController {
 public:
  void Show() override {}
  void UpdateModel(ps::FishData fishData) override {
    shown.push_back(std::to_string(fishData.ItemId) + " " + std::to_string(fishData.CurrentItemLevel));
  }
  std::vector<std::string> shown;
};

// The price is the same 1200 for every card made here. Whether a card can be paid for depends on
// its id being in the fake upgrade system's affordable set, so a test that needs a payable card
// must insert the id as well.
ps::LureCardPtr Lure(int16_t id, int32_t level, bool canReachNextLevel, int32_t nextAreaPoint = 0) {
  ps::LureUpgradeInfo upgrade;
  upgrade.CanReachNextLevel = canReachNextLevel;
  upgrade.NextAreaPoint = nextAreaPoint;
  upgrade.UpgradeSoftPrice = 1200;
  return ps::testing::MakeLureCard(id, level, upgrade);
}

// Tests play the part of the screen's owner: the fixture records the back and upgrade events, and
// the test itself answers them with OnUpgraded, OnUpgradeFailed or ClearData. Nothing else
// finishes an upgrade, so a pressed screen stays busy until the test acts.
class LureUpgradeScreenTest : public ui::testing::UiTest {
 protected:
  LureUpgradeScreenTest() {
    layout = engine::Instantiate(*MakeLureUpgradeScreenLayout(nlohmann::json::object()));
    screen = layout->GetComponent<LureUpgradeScreen>();
    stars = engine::GameObject::Create("Stars", &layout->transform())->AddComponent<RecordingStarsRow>();
    // The recorder takes the place of the stars row before a card is assigned, so the first best
    // catch already reaches it.
    screen->_starsList = stars;
    bar->GetAvatar(ui::AvatarTypes::Default)->LevelIcon->SetPosition({300, 900, 0});
    // At level 1 with 10 experience, as a bar shows them after it was hidden.
    bar->gameObject().SetActive(false);
    Info().SetLevel(1);
    // This is the "10/100" that the flight test expects to stay on the bar after SetXp(60), until
    // the icon arrives.
    Info().SetXp(10);
    bar->gameObject().SetActive(true);
    // The resources bar is expected one step above this value, at 41, so the two numbers change
    // together.
    screen->_canvas->SetSortingOrder(40);
    // The button and the stats block are constructed by hand, before the screen that uses them.
    // The stats block gets the same localisation and upgrade system as the screen, so both judge a
    // card by the same affordable set.
    screen->_upgradeButtonView->Construct();
    screen->_statsBlock->Construct(localisation, upgrades);
    screen->Construct(bar, localisation, host, upgrades);
    // Both handlers capture the fixture. They count events that got through the busy guard, not
    // clicks, which is how the tests tell an ignored press from an accepted one.
    screen->BackButtonClicked += [this] { ++backs; };
    screen->UpgradeButtonClicked += [this](const ps::LureCardPtr& card) { pressed.push_back(card); };
  }

  bool Shown() const { return screen->gameObject().activeSelf(); }
  ui::PlayerInfoController& Info() const { return ui::testing::DefaultPlayerInfo(*bar); }
  const ui::LevelProgressBar& Level() const { return ui::testing::DefaultLevelBar(*bar); }
  UpgradeButtonController& Button() const { return *screen->_upgradeButtonView; }
  bool ButtonShown() const { return Button().gameObject().activeSelf(); }
  bool Glow() const { return Button()._upgradeEffect->activeSelf(); }
  // The cast result is used unchecked, so call this after AssignData and with a lure card view in
  // place. It reads the card from the view, which proves that the screen passed it on.
  const ps::LureCardData& CardShown() const {
    return *std::dynamic_pointer_cast<ui::LureCardView>(screen->_cardView)->LureCardData();
  }
  const LureStat& ExperienceRow() const { return *screen->_statsBlock->_experience; }
  // The line counts as shown by the own active flag of its value text, whatever the state of the
  // objects above it.
  bool ExperienceLineShown() const { return ExperienceRow()._nextValueText->gameObject().activeSelf(); }

  // Members are built in this order and destroyed in reverse, so the in-memory preferences are in
  // place before the localisation and the bar are created and outlive them both.
  platform::storage::ScopedPreferences preferences{std::make_shared<platform::storage::MemoryPreferences>()};
  std::shared_ptr<loc::LocalisationDataProvider> localisation = std::make_shared<loc::LocalisationDataProvider>(
      nullptr, std::make_shared<loc::StorageLocalisationProvider>(), nullptr, std::make_shared<loc::MeasurementProvider>(), nullptr);
  std::shared_ptr<ps::testing::FakeCardsUpgradeSystem> upgrades = std::make_shared<ps::testing::FakeCardsUpgradeSystem>();
  std::shared_ptr<Quellbay::Utils::CoroutineManager> host = std::make_shared<Quellbay::Utils::CoroutineManager>();
  // Declared ahead of the bar so that the level table exists when MakeResourcesBar runs.
  ui::testing::LevelTableStore levels;
  std::shared_ptr<ui::ResourcesModelViewController> bar = ui::testing::MakeResourcesBar();
  std::shared_ptr<engine::GameObject> layout;
  std::shared_ptr<LureUpgradeScreen> screen;
  std::shared_ptr<RecordingStarsRow> stars;
  int backs = 0;
  std::vector<ps::LureCardPtr> pressed;
};

// Being at the last level is expressed by CanReachNextLevel alone; the cards in the table all have
// level 2. The button is visible when a next level can be reached, and active and glowing when the
// card is affordable too.
TEST_F(LureUpgradeScreenTest, TheUpgradeButtonShowsOnlyBelowTheLastLevelAndActsAndGlowsOnlyWhenTheUpgradeCanBePaid) {
  struct Case {
    const char* name;
    bool canReachNextLevel;
    bool affordable;
    int32_t nextAreaPoint;
    bool buttonShown, active;
    const char* experience;
  };
  // Rows use the ids 11 to 14. The affordable set is not emptied between rows, so a reused id
  // would carry its affordability into a later row.
  int16_t id = 10;
  // The experience line needs two things at once: an upgrade that can be paid and a non-zero
  // amount. The second row has 25 points but no means to pay, the last one can pay but has 0
  // points, and both hide the line.
  for (const Case& c : {Case{"at the last level", false, false, 25, false, false, nullptr},
                        Case{"not affordable", true, false, 25, true, false, nullptr},
                        Case{"affordable", true, true, 25, true, true, "+25XP"},
                        Case{"affordable, no experience", true, true, 0, true, true, nullptr}}) {
    SCOPED_TRACE(c.name);
    ++id;
    if (c.affordable) upgrades->affordable.insert(id);
    screen->AssignData(Lure(id, 2, c.canReachNextLevel, c.nextAreaPoint));
    screen->Show();
    EXPECT_EQ(CardShown().ItemId, id);
    EXPECT_EQ(ButtonShown(), c.buttonShown);
    EXPECT_EQ(Glow(), c.active);
    EXPECT_EQ(screen->_upgradeButton->interactable(), c.active);
    // The model's flag and the widget's flag are separate values, so both are checked: one could
    // change without the other.
    EXPECT_EQ(Button().Model()->Interactable.Value(), c.active);
    EXPECT_EQ(Button()._upgradeLabel->text(), "Upgrade");
    // activeSelf is the object's own flag, so the price label passes in the first row too, where
    // the button around it is hidden.
    EXPECT_TRUE(Button()._priceLabel->gameObject().activeSelf());
    EXPECT_EQ(ExperienceLineShown(), c.experience != nullptr);
    if (c.experience) {
      EXPECT_EQ(ExperienceRow()._nextValueText->text(), c.experience);
    }
    // The current-value text of the row stays empty; the gain appears in the next-value text
    // alone.
    EXPECT_EQ(ExperienceRow()._valueText->text(), "");
    // Hiding here makes the next row start with a Show from the hidden state, as a fresh opening
    // would.
    screen->Hide(true);
  }
}

// AssignData fills these texts and the stars row by itself; the screen is not shown here. Without
// a best catch the numbers read 0 instead of being left blank.
TEST_F(LureUpgradeScreenTest, TheBestCatchShowsItsPointsAndStarsOutOfTenAndZeroWithoutOne) {
  struct Case {
    const char* name;
    int32_t points;
    uint8_t stars;
    const char* pointsText;
    const char* starsText;
    const char* row;
  };
  for (const Case& c : {Case{"no best catch", 0, 0, "<sprite=19>0", "My Best: 0/10", "31 0"},
                        Case{"a best catch", 320, 3, "<sprite=19>320", "My Best: 3/10", "31 3"}}) {
    SCOPED_TRACE(c.name);
    // Clearing first lets the comparison below also prove that one assignment updates the row
    // exactly once.
    stars->shown.clear();
    screen->AssignData(Lure(31, 1, true)->With([&](ps::LureCardData& card) {
      card.HighScoresInfo.BiggestFishPoints = c.points;
      card.HighScoresInfo.BiggestFishStars = c.stars;
    }));
    EXPECT_EQ(screen->_bestPointsText->text(), c.pointsText);
    EXPECT_EQ(screen->_starsText->text(), c.starsText);
    EXPECT_EQ(stars->shown, std::vector<std::string>{c.row});
  }
}

// The two buttons share one guard. After the first upgrade press, a second press and the back
// button do nothing; OnUpgradeFailed frees the guard, an accepted back press takes it again, and
// ClearData releases it for the next card.
TEST_F(LureUpgradeScreenTest, ASecondPressOfEitherButtonIsIgnoredUntilTheUpgradeFailsOrTheCardIsCleared) {
  upgrades->affordable.insert(12);
  const auto card = Lure(12, 1, true);
  screen->AssignData(card);
  screen->Show();

  screen->_upgradeButton->Click();
  screen->_upgradeButton->Click();
  screen->_backButton->Click();
  // An ASSERT, because the next line indexes the first element.
  ASSERT_EQ(pressed.size(), 1u);
  EXPECT_EQ(pressed[0], card);
  EXPECT_EQ(backs, 0);
  EXPECT_TRUE(Shown());

  screen->OnUpgradeFailed();
  // The first back press is accepted and hides the screen; the second finds the guard taken, so
  // backs ends at 1 and not 2.
  screen->_backButton->Click();
  screen->_backButton->Click();
  EXPECT_EQ(backs, 1);
  EXPECT_FALSE(Shown());

  // The guard is still held by the back press, so without this call the upgrade click below would
  // be swallowed and pressed would stay at 1.
  screen->ClearData();
  screen->AssignData(card);
  screen->Show();
  screen->_upgradeButton->Click();
  EXPECT_EQ(pressed.size(), 2u);
}

// Show borrows the shared bar: it raises it above the screen, blocks its input and puts its level
// bar into manual update. Hide has to undo the last two, or the bar would stay dead on other
// screens.
TEST_F(LureUpgradeScreenTest, TheResourcesBarShowsAboveTheScreenWithoutItsButtonsAndItsLevelBarWaitsForTheIcon) {
  screen->AssignData(Lure(13, 1, true));
  screen->Show();
  EXPECT_TRUE(bar->gameObject().activeSelf());
  const auto canvas = bar->gameObject().GetComponent<platform::ui::Canvas>();
  ASSERT_TRUE(canvas);
  EXPECT_EQ(canvas->sortingOrder(), 41);
  EXPECT_FALSE(bar->_canvasGroup->interactable());
  EXPECT_TRUE(Level()._manualUpdate);

  screen->Hide(false);
  // The fixture left the bar active, so Hide really turns it off here.
  EXPECT_FALSE(bar->gameObject().activeSelf());
  EXPECT_FALSE(Level()._manualUpdate);
  EXPECT_TRUE(bar->_canvasGroup->interactable());
}

// The order under test is: new card and effect at once, experience on the bar when the icon lands,
// then the delay, then hiding. The screen stays busy until it closes, so no press can slip in
// between.
TEST_F(LureUpgradeScreenTest, AnUpgradeShowsTheNewCardAndHidesTheDelayAfterTheExperienceIconReachedTheLevelBar) {
  upgrades->affordable.insert(14);
  // A delay above zero leaves a stretch of time in which the icon has landed and the screen is
  // still open; the checks after the first StepUntil need it.
  screen->hideDelayAfterUpgrade = 0.5f;
  screen->AssignData(Lure(14, 1, true, 25));
  screen->Show();
  screen->_upgradeButton->Click();

  // The level 2 card brings its own next gain, so the line moves from 25 to "+30XP", the amount
  // for the upgrade after this one.
  screen->OnUpgraded(Lure(14, 2, true, 30));
  EXPECT_EQ(CardShown().IntLevel, 2);
  EXPECT_EQ(ExperienceRow()._nextValueText->text(), "+30XP");
  EXPECT_EQ(screen->_upgradeEffects[0]->playCount, 1);
  Info().SetXp(60);  // the upgrade's experience, held back while the icon flies
  EXPECT_EQ(Level()._progressText->text(), "10/100");

  // The text changing from "10/100" to "60/100" marks the landing. The step limit turns an icon
  // that does not arrive into a failed assertion instead of an endless loop.
  ASSERT_TRUE(engine.StepUntil([&] { return Level()._progressText->text() == "60/100"; }, 300));
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(screen->IsBusy());
  ASSERT_TRUE(engine.StepUntil([&] { return !Shown(); }, 300));
  EXPECT_FALSE(Level()._manualUpdate);
}

// ---- the installer on the layout ----

class RecordingJournal final : public ps::IUpgradeCurrencyAccountingModel {
 public:
  // Addresses are kept, not copies, so the tests can check which card object was booked. The
  // caller must keep the card alive for as long as an entry is dereferenced.
  void OnCardUpgradedInCardMenu(const ps::LureCardData& card) override { menu.push_back(&card); }
  void OnLureUpgradedInFishing(const ps::LureCardData& card) override { fishing.push_back(&card); }
  std::vector<const ps::LureCardData*> menu;
  std::vector<const ps::LureCardData*> fishing;
};

// A second layout is instantiated beside the fixture's, so a binding that picked up the wrong
// screen would show as a different pointer.
TEST_F(LureUpgradeScreenTest, TheLayoutsInstallerBindsItsOwnScreenAndOneUpgradeController) {
  const auto copy = engine::Instantiate(*MakeLureUpgradeScreenLayout(nlohmann::json{{"hideDelayAfterUpgrade", 1.5}}));
  auto container = std::make_shared<platform::di::DiContainer>();
  // The container gets the upgrade system, the audio system and the journal, the same three
  // collaborators that the controller test below passes to the constructor. They are bound by the
  // time the controller is resolved.
  container->Bind<ps::ICardsUpgradeSystem>().FromInstance(upgrades);
  container->Bind<fishing::FishingGameUiAudioSystem>().FromInstance(
      std::make_shared<fishing::FishingGameUiAudioSystem>(std::make_shared<ui::testing::PlayedSounds>()));
  container->Bind<ps::IUpgradeCurrencyAccountingModel>().FromInstance(std::make_shared<RecordingJournal>());
  copy->GetComponent<LureUpgradeScreenInstaller>()->InstallInto(*container);

  const auto bound = container->Resolve<LureUpgradeScreen>();
  EXPECT_EQ(bound, copy->GetComponent<LureUpgradeScreen>());
  EXPECT_FLOAT_EQ(bound->hideDelayAfterUpgrade, 1.5f);
  // The button's parent is this copy's root, which shows that the reference was moved to the
  // cloned children and does not point into the template.
  EXPECT_EQ(bound->_upgradeButtonView->gameObject().Parent(), copy.get());
  // Two resolves giving the same pointer prove a single shared controller, not a new one per
  // request.
  EXPECT_EQ(container->Resolve<LureUpgradeController>(), container->Resolve<LureUpgradeController>());

  // A text where a number is expected is rejected while the layout is being made, before anything
  // is instantiated.
  EXPECT_THROW(MakeLureUpgradeScreenLayout(nlohmann::json{{"hideDelayAfterUpgrade", "slow"}}), platform::FormatException);
}

// ---- LureUpgradeController ----

class ScriptedUpgrades final : public ps::testing::FakeCardsUpgradeSystem {
 public:
  // With upgraded left null the input card comes back unchanged, which is how a refusal looks to
  // the controller. The coroutine awaits nothing, and the callback is not called.
  platform::async::Task<ps::LureCardPtr> UpgradeLureCard(ps::LureCardPtr card, std::function<void()>) override {
    co_return upgraded ? upgraded : card;
  }
  ps::LureCardPtr upgraded;
};

// A refusal is not a special case for the controller: it books whatever card came back and plays
// the sound. The refused run therefore books the level 1 card that was passed in, the accepted one
// the new level 2 card.
TEST(LureUpgradeController, BooksTheCardTheServiceReturnedAsAFishingUpgradeAndPlaysTheSoundEvenAfterARefusal) {
  for (const bool refused : {true, false}) {
    SCOPED_TRACE(refused ? "refused" : "accepted");
    const auto card = Lure(15, 1, true);
    auto upgrades = std::make_shared<ScriptedUpgrades>();
    if (!refused) upgrades->upgraded = Lure(15, 2, true);
    auto journal = std::make_shared<RecordingJournal>();
    auto sounds = std::make_shared<ui::testing::PlayedSounds>();
    LureUpgradeController controller(upgrades, std::make_shared<fishing::FishingGameUiAudioSystem>(sounds), journal);

    auto upgrade = controller.UpgradeLure(card);
    // The task is already complete without an engine step, because the scripted service finishes
    // at once.
    ASSERT_TRUE(upgrade.IsCompletedSuccessfully());
    ASSERT_EQ(journal->fishing.size(), 1u);
    // Pointers are compared, so an equal copy of the card would fail.
    EXPECT_EQ(journal->fishing[0], refused ? card.get() : upgrades->upgraded.get());
    EXPECT_TRUE(journal->menu.empty());
    EXPECT_EQ(sounds->played, std::vector<std::string>{fishing::AudioObjectsId::Upgrade});
  }
}

}  // namespace
}  // namespace game::features::cards_menu

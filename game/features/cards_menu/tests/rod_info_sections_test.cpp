// The rods tab's info section over the real rods model and view system (the
// rod shown, the lock, the favourite star during its request, the name's
// size, the hidden-mode slide), and the two statistics sections over a fish
// table of their own (when they show, what they write, a fish the table
// lacks).
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/features/cards_menu/rods/rod_info_section.h"
#include "game/features/cards_menu/rods/rod_score_sections.h"
#include "game/features/cards_menu/rods/rod_section_layouts.h"
#include "game/features/cards_menu/tests/rods_tab_fixture.h"
#include "game/services/balancing/fish_balancing_storage_provider.h"
#include "game/services/balancing/testing/balancing_fixture.h"
#include "game/services/dynamic_assets/addressable_sprite_factory.h"
#include "game/services/dynamic_assets/asset_factories.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/measurement_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "game/ui/fish_album_faces.h"
#include "game/ui/result_widget_faces.h"
#include "game/ui/testing/card_view_services.h"
#include "game/ui/testing/popup_test_support.h"
#include "game/ui/testing/red_dot_doubles.h"
#include "platform/assets/addressables.h"
#include "platform/engine/frame_driver.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "platform/testing/temp_folder.h"

namespace game::features::cards_menu {
namespace {

namespace engine = platform::engine;
namespace ps = game::player_state;
namespace loc = game::services::localisation;
namespace da = game::services::dynamic_assets;
using ps::ItemRarity;
using rods_testing::Rod;
using services::balancing::testing::Rows;

// Keeps the rarities it is given in order, so a test reads the latest one with back().
class RecordingRarityTag final : public engine::Component, public ui::IRarityTag {
 public:
  void UpdateModel(ItemRarity rarity) override { shown.push_back(rarity); }
  std::vector<ItemRarity> shown;
};

// Takes the album cell's place in the best-score section. Every fill is appended to filled, so a
// test can check both what was written and how often, while the dot outlives repeated fills.
class RecordingAlbumCell final : public engine::Component, public ui::IFishAlbumItemView {
 public:
  void Initialize(ui::FishAlbumItemViewData data) override { filled.push_back(std::move(data)); }
  // The dot is asked for once: a later call finds dot set and returns before it reaches the
  // service. It hangs on the cell's own RectTransform, which must therefore exist on the object,
  // and starts hidden.
  void TrySetRedDotController(const std::shared_ptr<ui::IRedDotService>& service, engine::Vector2 delta) override {
    if (dot) return;
    dot = ui::IRedDotServiceUtils::MarkRectTransform(*service, GetComponent<engine::RectTransform>().get(), delta);
    dot->Hide(true);
  }
  std::vector<ui::FishAlbumItemViewData> filled;
  std::shared_ptr<ui::IRedDotController> dot;
};

// Gives back the card that With builds from rod. Both fields are written on each call, so
// std::nullopt clears any statistics and an omitted locked argument unlocks the card.
ps::RodCardPtr WithStatistics(const ps::RodCardPtr& rod, std::optional<ps::RodStatisticsData> statistics, bool locked = false) {
  return rod->With([&](ps::RodCardData& card) {
    card.RodStatistics = statistics;
    card.ItemLocked = locked;
  });
}

// ---- the info section ----

class RodInfoSection : public rods_testing::RodsTabTest {
 protected:
  // The two heights are far apart and differ in sign, so one reading of Y() tells at which end the
  // section stands.
  static constexpr float RestingY = 100;
  static constexpr float HiddenY = -250;

  // Builds the section under a root popup of its own. The resting position is set before the view
  // is constructed and activated, and the slide test expects the section to come back to exactly
  // this height.
  RodInfoSection() {
    auto popup = engine::GameObject::Create("RodsPopup");
    popup->AddComponent<engine::RectTransform>();
    root = popup->AddComponent<ui::testing::TestView>();
    // The factory adds the recording tag and stores it in rarity in one expression, so the test
    // holds the same component that the section writes to.
    view = BuildRodInfoSectionView(&popup->transform(), {{"hiddenPositionY", HiddenY}},
                                   [this](engine::GameObject& object) { return rarity = object.AddComponent<RecordingRarityTag>(); });
    view->transform().SetLocalPosition({0, RestingY, 0});
    view->_animationManager->Construct(lifetime);
    view->gameObject().SetActive(true);
  }
  // The presenter is let go first, while the view, the root and the base fixture's menu data and
  // view system still exist.
  ~RodInfoSection() override { presenter.reset(); }

  // The tab is opened before the presenter exists, so the presenter binds to a selection that is
  // already made. The root is tracked before the view is set, the same order the other fixtures
  // here use.
  void Bind() {
    Open();
    presenter = std::make_shared<RodsInfoSectionPresenter>(vData, vSystem);
    static_cast<ui::IRootViewTracker&>(*presenter).Track(root->AsPopup());
    static_cast<ui::IPresenter&>(*presenter).SetView(view->AsPopup());
  }
  // Reads the active flag of the star's object, which is separate from isOn(): a withdrawn star
  // and a shown star that is off are different states.
  bool StarShown() const { return view->_favoriteToggle->gameObject().activeSelf(); }
  float Y() const { return view->transform().localPosition().y; }
  bool Sliding() const { return view->CurrentAnimation().IsValid(); }
  // A failed ASSERT in a helper returns from the helper alone. If the slide does not end within
  // the limit, the test is marked failed but its remaining lines still run.
  void SlideEnds() { ASSERT_TRUE(engine.StepUntil([&] { return !Sliding(); }, 60)); }

  std::shared_ptr<ui::testing::TestView> root;
  std::shared_ptr<RodInfoSectionView> view;
  std::shared_ptr<RecordingRarityTag> rarity;
  std::shared_ptr<RodsInfoSectionPresenter> presenter;
};

TEST_F(RodInfoSection, ShowsTheSelectedRodWithItsLockAndTakesTheStarFromALockedRod) {
  // Rod 3 gets its name, star and rarity before Bind, so the first SelectNext lands on the
  // finished record.
  rods->AddOrUpdateRod(Rod(3, {1})->With([](ps::RodCardData& rod) {
    rod.ItemName = "Reed";
    rod.Favorite = true;
    rod.RarityEnum = ItemRarity::Rare;
  }));
  // The third argument is the equipped flag and the fourth the lock, so rod 4 is locked and not
  // equipped.
  rods->AddOrUpdateRod(Rod(4, {1}, false, true));
  Bind();
  vSystem->SelectNext();
  EXPECT_EQ(view->_rodName->text(), "Reed");
  EXPECT_TRUE(view->_favoriteToggle->isOn());
  EXPECT_TRUE(StarShown());
  EXPECT_FALSE(view->_lockedImage->activeSelf());
  EXPECT_EQ(rarity->shown.back(), ItemRarity::Rare);

  // Moving from a favourite to a locked rod that is no favourite must also switch the toggle off.
  // Otherwise rod 3's star would still be set behind the hidden object.
  vSystem->SelectNext();
  EXPECT_TRUE(view->_lockedImage->activeSelf()) << "rod 4 is locked";
  EXPECT_FALSE(StarShown());
  EXPECT_FALSE(view->_favoriteToggle->isOn());
}

TEST_F(RodInfoSection, APressedStarIsGoneUntilItsRequestEndsAndThenShowsTheRodsNewRecord) {
  Bind();
  vSystem->SelectNext();
  ASSERT_TRUE(StarShown());
  // Filling held keeps the coming request pending until the test completes it, which opens a
  // window for looking at the star in between.
  rodRequests->held.emplace();
  view->_favoriteToggle->Click();
  EXPECT_FALSE(StarShown()) << "the star is withdrawn while its request runs";
  // The reply's delta rebuilds the rod before the request ends.
  rods->AddOrUpdateRod(Rod(3, {1})->With([](ps::RodCardData& rod) { rod.Favorite = true; }));
  // The new record alone does not bring the star back; the end of the request does.
  EXPECT_FALSE(StarShown());
  // The request is completed before the source is dropped. After the reset there would be nothing
  // left to complete it with.
  rodRequests->held->SetResult();
  rodRequests->held.reset();
  // The star comes back some steps after the result is set, so the test steps the engine instead
  // of checking at once.
  ASSERT_TRUE(engine.StepUntil([&] { return StarShown(); }, 10));
  EXPECT_TRUE(view->_favoriteToggle->isOn());
  // The log must hold this single entry. If switching the toggle on from the record counted as a
  // press, a second declaration would follow the first.
  EXPECT_EQ(*log, (rods_testing::EventLog{"FavoriteRodDeclare 3 on"})) << "setting the star from the record sends nothing";
}

TEST_F(RodInfoSection, TheNamesRectangleTakesTheTextsPreferredSizePlusOne) {
  // The headless text measure: half the font size (36) per character, 1.2
  // times it per line.
  struct Case {
    const char* name;
    float width;
  };
  for (const auto& c : {Case{"Reed", 4 * 18 + 1}, Case{"The Long Carbon Telescopic Pole", 31 * 18 + 1}}) {
    SCOPED_TRACE(c.name);
    view->SetRodName(c.name);
    const auto size = view->_rodName->GetComponent<engine::RectTransform>()->sizeDelta();
    EXPECT_FLOAT_EQ(size.x, c.width);
    EXPECT_FLOAT_EQ(size.y, 36 * 1.2f + 1);
  }
}

TEST_F(RodInfoSection, HiddenModeSlidesTheSectionToItsMarkerAndBackAndASwitchOfRodsReplaysNeither) {
  Bind();
  // One step gives a wrongly started slide the chance to show before the check.
  engine.Step();
  EXPECT_FALSE(Sliding()) << "the current value plays nothing";
  vSystem->ToggleHiddenMode(true);
  ASSERT_TRUE(Sliding());
  SlideEnds();
  EXPECT_FLOAT_EQ(Y(), HiddenY);

  // Two switches while hidden go over rod 3 to rod 4. A section that replayed its state for each
  // new rod would start to slide here, or would have left its marker after the longer stepping
  // below.
  vSystem->SelectNext();
  vSystem->SelectNext();
  EXPECT_FALSE(Sliding());
  engine.Step(30);
  EXPECT_FLOAT_EQ(Y(), HiddenY);

  vSystem->ToggleHiddenMode(false);
  ASSERT_TRUE(Sliding());
  SlideEnds();
  EXPECT_FLOAT_EQ(Y(), RestingY);
}

// ---- the statistics sections ----

class RodStatisticsSections : public services::balancing::testing::BalancingTest {
 protected:
  // The fish table and the asset catalogue are in place before the sections are built and the
  // best-score section is constructed. Both views are activated only after that. The storage
  // errors are cleared last, so a test that looks at them sees just those it caused itself.
  void SetUp() override {
    BalancingTest::SetUp();
    // Fish 1 is the table's only row. Its name, area 3 and its rarity come back later as the
    // expected text, atlas and material.
    Load({{"FishGSI", Rows({{"1", {{"Name", {{"EN", "Pike"}}}, {"LocationId", 3}, {"Rarity", "Rare"}}}})}});
    WriteCatalogue();
    auto popup = engine::GameObject::Create("RodsPopup");
    popup->AddComponent<engine::RectTransform>();
    root = popup->AddComponent<ui::testing::TestView>();
    total = BuildRodTotalScoreSectionView(&popup->transform());
    // As with the rarity tag, the factory hands the section its album cell and keeps the same cell
    // for the test.
    best = BuildRodBestScoreSectionView(&popup->transform(), {{"_redDotOffset", {4, -6}}},
                                        [this](engine::GameObject& object) { return cell = object.AddComponent<RecordingAlbumCell>(); });
    best->Construct(std::make_shared<services::balancing::FishBalancingStorageProvider>(), localisation, redDots, sprites, materials,
                    std::make_shared<ui::testing::AreaLureAddresses>());
    total->gameObject().SetActive(true);
    best->gameObject().SetActive(true);
    ClearStorageErrors();
  }
  // The presenters go before the base class takes its own state down, while the views and the menu
  // data they are bound to are still alive.
  void TearDown() override {
    bestPresenter.reset();
    totalPresenter.reset();
    BalancingTest::TearDown();
  }

  // Area 3's picture of fish 1 and the collection fish materials.
  void WriteCatalogue() {
    const auto path = folder.Path();
    // The stream is a temporary, so the atlas file is flushed and closed at the end of this
    // statement.
    std::ofstream(path / "atlas.json") << R"({"sprites": {"lure_1": {"width": 64, "height": 64}}})";
    std::ofstream catalogue(path / "catalog.json");
    catalogue << R"({"entries": [{"address": "area3LureTextures.spriteatlas", "type": "spriteatlas", "file": "atlas.json"})";
    // Each material starts with its own comma because the atlas entry is already written in front.
    // "Rare" serves fish 1, and "None" serves the default row that a missing fish falls back to.
    for (const char* rarity : {"None", "Common", "Rare"})
      catalogue << R"(, {"address": "Materials/CollectionFishes/)" << rarity << R"(", "type": "material"})";
    catalogue << "]}";
    // Closed by hand because Initialize runs while this stream is still in scope; text left in its
    // buffer would give a truncated catalogue.
    catalogue.close();
    platform::assets::Addressables::Initialize(path);
  }
  // Makes new presenters on each call, so a test can bind again after it has reset the old ones.
  // The root is tracked before the view is set.
  void Bind() {
    bestPresenter = std::make_shared<RodBestScoreSectionPresenter>(vData);
    totalPresenter = std::make_shared<RodTotalScoreSectionPresenter>(vData);
    for (const auto& [presenter, view] : {std::pair<ui::IPresenter*, std::shared_ptr<ui::IPopup>>{bestPresenter.get(), best->AsPopup()},
                                          {totalPresenter.get(), total->AsPopup()}}) {
      // The loop holds plain IPresenter pointers, so reaching the tracker interface takes a
      // dynamic_cast. On a reference it throws if the presenter does not implement that interface.
      dynamic_cast<ui::IRootViewTracker&>(*presenter).Track(root->AsPopup());
      presenter->SetView(view);
    }
  }
  // Both sections, as the player sees them.
  std::vector<bool> Shown() const { return {best->gameObject().activeSelf(), total->gameObject().activeSelf()}; }

  // The numbers here are the ones the tests expect as text. The default fish 1 is in the loaded
  // table; any other id is not.
  static ps::RodStatisticsData Statistics(int16_t fishId = 1) {
    return {.BestCaughtFishId = fishId, .BestFishStars = 3, .BestFishPoint = 1234.5, .BestFishWeight = 1500, .TotalFishCaught = 42};
  }

  // Declared first, so these preferences are in place before the members below are built and go
  // away after them.
  platform::storage::ScopedPreferences preferences{std::make_shared<platform::storage::MemoryPreferences>()};
  engine::FrameDriver frames;
  platform::test_data::TempFolder folder{"rod_statistics_sections"};
  std::shared_ptr<loc::LocalisationDataProvider> localisation = std::make_shared<loc::LocalisationDataProvider>(
      nullptr, std::make_shared<loc::StorageLocalisationProvider>(), nullptr, std::make_shared<loc::MeasurementProvider>(), nullptr);
  std::shared_ptr<ui::testing::KeepingRedDotService> redDots = std::make_shared<ui::testing::KeepingRedDotService>();
  std::shared_ptr<da::AddressableSpriteFactory> sprites = std::make_shared<da::AddressableSpriteFactory>(nullptr, nullptr);
  std::shared_ptr<da::AddressablesCollectionFishRarityMaterialFactory> materials =
      std::make_shared<da::AddressablesCollectionFishRarityMaterialFactory>(nullptr, nullptr);
  std::shared_ptr<RodsMenuVData> vData = std::make_shared<RodsMenuVData>();
  std::shared_ptr<ui::testing::TestView> root;
  std::shared_ptr<RodTotalScoreSectionView> total;
  std::shared_ptr<RodBestScoreSectionView> best;
  std::shared_ptr<RecordingAlbumCell> cell;
  std::shared_ptr<RodBestScoreSectionPresenter> bestPresenter;
  std::shared_ptr<RodTotalScoreSectionPresenter> totalPresenter;
};

// Shown means statistics present, hidden mode on and rod unlocked, all three. The first case meets
// them all and each other case breaks exactly one.
TEST_F(RodStatisticsSections, ShowOnlyInHiddenModeForAnUnlockedRodWithStatistics) {
  struct Case {
    const char* what;
    std::optional<ps::RodStatisticsData> statistics;
    bool locked;
    bool hidden;
    bool shown;
  };
  const Case cases[] = {
      {"statistics, hidden mode", Statistics(), false, true, true},
      {"statistics, hidden mode off", Statistics(), false, false, false},
      {"no statistics, hidden mode", std::nullopt, false, true, false},
      {"locked, hidden mode", Statistics(), true, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The three values are set with no presenter bound, so what Bind shows comes from the state it
    // finds and not from a change it hears.
    vData->HiddenModeActive().SetValue(false);
    vData->SelectedItemData().SetValue(WithStatistics(ps::testing::MakeRodCard(1), c.statistics, c.locked));
    vData->HiddenModeActive().SetValue(c.hidden);
    // At binding, without animation, from the value at that moment.
    Bind();
    EXPECT_EQ(Shown(), (std::vector<bool>{c.shown, c.shown}));
    // Without this the old presenters would still be bound while the next case sets its values,
    // and the sections could already have moved before Bind.
    bestPresenter.reset();
    totalPresenter.reset();
  }
}

TEST_F(RodStatisticsSections, ARodThatNeverCaughtAnythingNeverShowsThemAndTheyFollowTheSelection) {
  vData->SelectedItemData().SetValue(ps::testing::MakeRodCard(1));
  Bind();
  vData->HiddenModeActive().SetValue(true);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false}));
  // Hidden mode is already on, so a rod without statistics keeps both sections hidden by itself,
  // whether it is the first rod or a newly selected one.
  vData->SelectedItemData().SetValue(WithStatistics(ps::testing::MakeRodCard(2), std::nullopt, false));
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false}));
  EXPECT_TRUE(cell->filled.empty()) << "nothing is written for a rod without statistics";

  vData->SelectedItemData().SetValue(WithStatistics(ps::testing::MakeRodCard(3), Statistics(), false));
  EXPECT_EQ(Shown(), (std::vector<bool>{true, true}));
  vData->SelectedItemData().SetValue(WithStatistics(ps::testing::MakeRodCard(4), Statistics(), true));
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false})) << "a locked rod";
  // Returning to the unlocked rod with statistics meets all three conditions again, so the hiding
  // that follows can come only from hidden mode.
  vData->SelectedItemData().SetValue(WithStatistics(ps::testing::MakeRodCard(3), Statistics(), false));
  vData->HiddenModeActive().SetValue(false);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false}));
}

TEST_F(RodStatisticsSections, WriteTheBestFishAndTheCatchCountAndFillTheAlbumCellWithItsDotOnce) {
  vData->HiddenModeActive().SetValue(true);
  Bind();
  vData->SelectedItemData().SetValue(WithStatistics(ps::testing::MakeRodCard(1), Statistics()));
  EXPECT_EQ(total->_scoreText->text(), "42");
  EXPECT_EQ(best->_bestFishName->text(), "Pike");
  EXPECT_EQ(best->_bestScore->text(), "1234.5");
  // The expected text comes from the same localisation call, so the test pins the weight and the
  // arguments, not the wording of the unit.
  EXPECT_EQ(best->_bestWeight->text(), localisation->GetLocalisedWeight(1500, 4, ""));
  ASSERT_EQ(cell->filled.size(), 1u);
  const auto& filled = cell->filled[0];
  EXPECT_EQ(filled.FishId, 1);
  EXPECT_TRUE(filled.IsActive);
  EXPECT_EQ(filled.Stars, 3);
  ASSERT_NE(filled.Icon, nullptr);
  EXPECT_EQ(filled.Icon->name(), "lure_1") << "the fish's lure-card picture from its area's atlas";
  ASSERT_NE(filled.Rarity, nullptr);
  // Compared with a second Create for the same rarity, so this holds only if the factory returns
  // the same material both times.
  EXPECT_EQ(filled.Rarity, materials->Create(ItemRarity::Rare));
  EXPECT_FALSE(filled.ClickCallback);
  EXPECT_FALSE(filled.HoldCallback);
  EXPECT_FALSE(filled.HasReward);
  ASSERT_EQ(redDots->dots.size(), 1u);
  EXPECT_EQ(redDots->dots[0]->parent, cell->GetComponent<engine::RectTransform>().get());

  // In double arithmetic 0.1 + 0.2 is 0.30000000000000004. Fifteen significant digits round that
  // to 0.3, where seventeen would show the tail.
  auto other = Statistics();
  other.BestFishPoint = 0.1 + 0.2;
  // Zero catches are still written as "0"; the count is not treated as absent.
  other.TotalFishCaught = 0;
  vData->SelectedItemData().SetValue(WithStatistics(ps::testing::MakeRodCard(2), other));
  EXPECT_EQ(best->_bestScore->text(), "0.3") << "fifteen significant digits";
  EXPECT_EQ(total->_scoreText->text(), "0");
  EXPECT_EQ(cell->filled.size(), 2u);
  EXPECT_EQ(redDots->dots.size(), 1u) << "the cell keeps its one dot";
}

TEST_F(RodStatisticsSections, ABestFishTheTableLacksShowsTheDefaultRow) {
  vData->HiddenModeActive().SetValue(true);
  Bind();
  // Fish 9 has no row. Name and rarity then come from the default row, while the id in the cell
  // and the points come from the rod's statistics and stay as they are.
  vData->SelectedItemData().SetValue(WithStatistics(ps::testing::MakeRodCard(1), Statistics(9)));
  EXPECT_FALSE(StorageErrors().empty()) << "the storage names the missing key";
  EXPECT_EQ(best->_bestFishName->text(), "") << "the default row's name";
  ASSERT_EQ(cell->filled.size(), 1u);
  EXPECT_EQ(cell->filled[0].FishId, 9);
  EXPECT_EQ(cell->filled[0].Rarity, materials->Create(ItemRarity::None)) << "the default row's rarity";
  EXPECT_EQ(best->_bestScore->text(), "1234.5");
}

}  // namespace
}  // namespace game::features::cards_menu

// The lures tab's view on its designer layout: the locked lure's material
// and hint, the beginner's info hint, the upgrade hint texts and button
// states, presses ignored while the carousel is dragged, overlapping
// statistics updates, the carousel records, the hints' range checks and the
// events the lessons and the analytics hear.
#include "game/features/cards_menu/lures_menu_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/features/cards_menu/card_stats_view.h"
#include "game/features/cards_menu/lures/lures_menu_layout.h"
#include "game/features/cards_menu/tests/held_3d_renders.h"
#include "game/features/cards_menu/widgets/animation_trigger_translator.h"
#include "game/features/cards_menu/widgets/button_blocker.h"
#include "game/features/cards_menu/widgets/card_info_popups.h"
#include "game/features/cards_menu/widgets/info_popup_view.h"
#include "game/features/cards_menu/widgets/upgrade_button.h"
#include "game/fishing/audio/fishing_audio_systems.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/player_state/testing/lure_cards.h"
#include "game/player_state/user_inventory.h"
#include "game/services/app_services/testing/recording_vibration_system.h"
#include "game/services/balancing/testing/balancing_fixture.h"
#include "game/networking/api_protocol.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/measurement_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "game/ui/cards/card_view_layouts.h"
#include "game/ui/resources_bar.h"
#include "game/ui/testing/resources_bar_rig.h"
#include "game/ui/toolkit/hints.h"
#include "libs/foundation/capturing_log_writer.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "platform/testing/fixture.h"
#include "platform/system/exceptions.h"

namespace game::features::cards_menu {
namespace {

using services::app_services::testing::RecordingVibrationSystem;

namespace engine = platform::engine;
namespace loc = services::localisation;
namespace ps = game::player_state;
using Hint = LuresMenuHintsView::Hint;
using Orvendal::Logger::CapturingLogWriter;
using services::balancing::testing::json;
using services::balancing::testing::Rows;
using services::balancing::testing::ShippedRows;

// SetUp writes this into the LureUpgradeHint row and the beginner test uses it as an inclusive
// bound: player level 3 still sees the info hint, level 4 does not.
constexpr int32_t HintLevel = 3;  // the tutorial configuration's LureUpgradeHint

// Hints on screen by their element.
class KeptHints final : public ui::IHintService {
 public:
  // Calls are appended rather than replaced, so a test that expects a size of one also proves that
  // the hint was not raised twice.
  void ShowHint(const std::shared_ptr<engine::RectTransform>& rect, const std::shared_ptr<ui::HintData>& data) override {
    shown.emplace_back(rect, data);
  }
  void HideHint(const engine::RectTransform&) override {}
  // The one place that empties the record, since HideHint does nothing. A test that finds the list
  // empty after a hint was shown has therefore seen the view ask for all hints to go.
  void HideAllHints(int) override { shown.clear(); }
  void LockNewHintsAppearing() override {}
  void UnlockNewHintsAppearing() override {}
  bool CheckHintIsActive(const engine::RectTransform&) const override { return false; }
  std::shared_ptr<engine::RectTransform> GetHintRectTransform(const engine::RectTransform&) const override { return nullptr; }
  std::shared_ptr<engine::RectTransform> GetHighlightRect() const override { return nullptr; }
  float Border() const override { return 0; }
  std::vector<std::pair<std::shared_ptr<engine::RectTransform>, std::shared_ptr<ui::HintData>>> shown;
};

class CountedAudio final : public fishing::FishingGameUiAudioSystem {
 public:
  // The base gets a null argument, so the upgrade sound is overridden below to count the call
  // instead of running the base's code.
  CountedAudio() : FishingGameUiAudioSystem(nullptr) {}
  void PlayRodUpgrade() override { ++upgrades; }
  int upgrades = 0;
};

// Stands in for the carousel's fading. Build hands it to the card list, so no card's look changes
// over time behind a test's back.
class NoFade final : public ICardsFader {
 public:
  void Fade(const std::vector<std::shared_ptr<ui::BaseCardView>>&, float) override {}
  void Dispose() override {}
};

// An unlocked lure of area 1, owned, below its last level.
ps::LureCardPtr Lure(int16_t id, std::function<void(ps::LureCardData&)> change = {}) {
  // The change runs last, so whatever a test sets wins over the defaults here. Lure(11) alone
  // gives the name "Lure 11", a soft price of 100 and points from 110 to 220. An empty function is
  // allowed and skipped.
  return ps::testing::MakeLureCard(id)->With([&](ps::LureCardData& card) {
    card.ItemName = "Lure " + std::to_string(id);
    card.UpgradeInfo.CanReachNextLevel = true;
    card.UpgradeInfo.UpgradeSoftPrice = 100;
    card.StatsRange.PointsMin = id * 10;
    card.StatsRange.PointsMax = id * 20;
    if (change) change(card);
  });
}

class LuresMenuViewTest : public services::balancing::testing::BalancingTest {
 protected:
  void SetUp() override {
    BalancingTest::SetUp();
    json texts = json::array();
    // The English text of each entry is its own key, so a test can compare a popup's text with a
    // key name and learn which message was picked, without depending on real wording.
    for (const auto& [id, key] : std::vector<std::pair<int, std::string>>{{25, "TutorialLuresInfoBlockChanse"},
                                                                          {26, "FishPointsHintMessage"},
                                                                          {27, "TutorialLuresInfoBlockWeight"},
                                                                          {68, "UpgradeHintLockedArea"},
                                                                          {69, "UpgradeHintCardNotEnough"},
                                                                          {70, "UpgradeHintCoinsNotEnough"},
                                                                          {72, "RodSpeedHintMessage"}})
      texts.push_back(json{{"key", std::to_string(id)}, {"values", json{{"Text", json{{"EN", key}}}, {"Priority", 1}}}});
    // The tables go in before Build, so the view is constructed against these texts and this hint
    // level. The tutorial configuration keeps its shipped rows apart from the one value replaced
    // here.
    Load({{"TutorialFishingGSI", json{{"rows", texts}}},
          {"TutorialConfigGSI", ShippedRows("TutorialConfigGSI", {{"LureUpgradeHint", {{"Value", HintLevel}}}})}});
    Build();
  }
  void TearDown() override {
    // The fixture lets go of the menu's root before the base takes down what SetUp had put in
    // place for it.
    root.reset();
    BalancingTest::TearDown();
  }

  void Build() {
    root = engine::GameObject::Create("LuresMenu");
    // The root stays inactive until its parts are constructed, so that nothing goes live half
    // wired. Activating it comes last, followed by one frame for the engine to process the start.
    root->SetActive(false);
    view = LayOutLuresMenu(*root, json::object());
    // The test hands the fish models over.
    auto* mask = &view->FishRenderMask->transform();
    // The held render keeps each model request open until a test completes it. It takes over the
    // position and the loading indicator of the layout's own render, and must replace that render
    // before the view is constructed below.
    render = engine::GameObject::Create("HeldLure3d", mask)->AddComponent<testing::HeldLureRender>();
    render->_fishPosition = view->Lure3dItemRender->_fishPosition;
    render->_loadingIndicator = view->Lure3dItemRender->_loadingIndicator;
    // The same object the tests compare with, so a match shows that this very material was applied
    // and not merely one that looks alike.
    render->_lockedMaterial = locked;
    view->Lure3dItemRender = render;
    pool->Configure({}, [] { return ui::BuildLureCardView(*engine::GameObject::Create("LureCard")); });
    view->LureCardListView->Construct(std::make_shared<NoFade>(), pool);
    view->_upgradeButtonController->Construct();
    // The hint popups need localisation of their own, because PopupText is read back from them as
    // translated text.
    for (const auto& hint : {view->_hintsView->_probabilityHint, view->_hintsView->_weightHint, view->_hintsView->_pointsHint,
                             view->_hintsView->_speedHint, view->_hintsView->_upgradeButtonHint})
      hint->Construct(nullptr, localisation);
    view->Construct(localisation, inventory, audio, haptics, hints, bar);
    root->SetActive(true);
    engine.Step();
  }
  // Level and stars are plain item counts in the inventory. The level drives the beginner's hint,
  // and the stars decide whether a lure's area counts as locked.
  void SetPlayer(int32_t level, int32_t stars) {
    inventory->UpdateItemCount(ps::UserInventory::PersonalId(ps::PersonalItemType::Level), level);
    inventory->UpdateItemCount(ps::UserInventory::PersonalId(ps::PersonalItemType::Stars), stars);
  }
  // Shows the lure as the presenter does, its model arriving at once.
  void Select(const ps::LureCardPtr& lure) {
    // The task is still pending here because it waits for the model. Completing the newest request
    // supplies a fish dressed in the "Own" material, and the step lets the rest of the selection
    // run. A failed ASSERT leaves this helper but not the calling test, which goes on to its own
    // checks.
    auto shown = view->SelectLureAsync(lure);
    ASSERT_FALSE(render->requests.empty());
    render->requests.back().source.SetResult(testing::MakeFish(lure->ItemId, own));
    engine.Step();
    ASSERT_TRUE(shown.IsCompletedSuccessfully());
  }
  void Fill(std::vector<ps::LureCardPtr> cards) {
    // Filling the carousel must finish within the call, without a frame in between. The tests rely
    // on this when they act on the cards straight afterwards.
    ASSERT_TRUE(view->SetCardsListAsync(std::move(cards), 0).IsCompletedSuccessfully());
  }
  std::string UpgradeHintText() const { return view->_hintsView->_upgradeButtonHint->PopupText(); }
  // Reads the button's own flag, so the answer does not depend on whether its parents are active.
  bool UpgradeHintButtonShown() const { return view->_hintsView->_upgradeButtonHint->_infoButton->gameObject().activeSelf(); }
  UpgradeButtonModel& UpgradeModel() const { return *view->_upgradeButtonController->Model(); }
  // Counts the warnings whose text equals the view's cancellation message exactly, so other
  // warnings in the log do not disturb the number.
  long Cancellations() const {
    const auto lines = logWriter->Texts(CapturingLogWriter::Op::Warning);
    return std::count(lines.begin(), lines.end(), LuresMenuView::StatsUpdateCancelledWarning);
  }
  // The object that carries the carousel's event trigger. Drag events sent here reach the same
  // handlers as a finger on the cards.
  engine::GameObject& DragArea() const { return view->LureCardListView->_cardsEventTrigger->gameObject(); }

  // Members are built in this order and destroyed in reverse, so the preferences and the engine
  // exist before the services and the view below and outlive them. Keep them at the top.
  platform::storage::ScopedPreferences preferences{std::make_shared<platform::storage::MemoryPreferences>()};
  engine::FrameDriver engine;
  engine::ScopedLogCapture engineLog;
  std::shared_ptr<CapturingLogWriter> logWriter = CapturingLogWriter::InstallGlobal();
  std::shared_ptr<loc::LocalisationDataProvider> localisation = std::make_shared<loc::LocalisationDataProvider>(
      nullptr, std::make_shared<loc::StorageLocalisationProvider>(), nullptr, std::make_shared<loc::MeasurementProvider>(), nullptr);
  // The balance comes from the balance.json fixture, which is where the tests get facts such as
  // the 10 stars that area 2 asks for.
  std::shared_ptr<ps::UserInventory> inventory = std::make_shared<ps::UserInventory>(
      std::make_shared<networking::ApiOperationHandlerBinding>(),
      ps::testing::FakeGameBalancingProvider::FromJsonFile(platform::test_data::Fixture("balance.json").string()), nullptr, nullptr,
      nullptr, nullptr);
  std::shared_ptr<CountedAudio> audio = std::make_shared<CountedAudio>();
  std::shared_ptr<RecordingVibrationSystem> haptics = std::make_shared<RecordingVibrationSystem>();
  std::shared_ptr<KeptHints> hints = std::make_shared<KeptHints>();
  ui::testing::LevelTableStore levels;
  std::shared_ptr<ui::ResourcesModelViewController> bar = ui::testing::MakeResourcesBar();
  std::shared_ptr<LureCardListView::LureCardPool> pool = std::make_shared<LureCardListView::LureCardPool>();
  // Two separate objects, told apart by pointer. A lure's model arrives wearing "Own", and the
  // render swaps in "Locked" for a locked lure.
  std::shared_ptr<engine::Material> own = std::make_shared<engine::Material>("Own");
  std::shared_ptr<engine::Material> locked = std::make_shared<engine::Material>("Locked");
  std::shared_ptr<engine::GameObject> root;
  std::shared_ptr<LuresMenuView> view;
  std::shared_ptr<testing::HeldLureRender> render;
};

TEST_F(LuresMenuViewTest, ALockedLureIsDrawnLockedWithTheLureBoxesHintPointingDownUntilAnOwnedOneIsSelected) {
  SetPlayer(10, 0);
  Select(Lure(11, [](ps::LureCardData& card) { card.ItemLocked = true; }));
  // Four entries because the test fish's mesh has four material slots. A locked lure must have
  // each slot replaced, not just the first.
  EXPECT_EQ(render->ShownFish()->mesh->materials, (std::vector<std::shared_ptr<engine::Material>>(4, locked)));
  ASSERT_EQ(hints->shown.size(), 1u);
  // These names refer into the recorded list. Selecting the owned lure below clears that list, so
  // they must not be read after that point.
  const auto& [at, hint] = hints->shown.front();
  EXPECT_EQ(at, view->_hintsView->_infoHintRect);
  // The exact string is compared, with its sprite, colour tags and line breaks, so any change to
  // the hint's markup has to be repeated here.
  EXPECT_EQ(hint->Text, "<sprite=5>\nOpen <#0000FF>lure boxes</color>\nto unlock this\n<#0000FF>lure");
  EXPECT_TRUE(hint->ArrowEnable);
  EXPECT_EQ(hint->ArrowPosition, ui::ArrowPosition::Down);
  EXPECT_EQ(hint->Position, ui::TextPosition::Center);
  EXPECT_EQ(hint->AnchorPosition, ui::TextAnchorPosition::Down);
  EXPECT_EQ(hint->HintType, ui::HintType::Light);
  EXPECT_EQ(hint->TextAlign, platform::ui::TextAlignment::Bottom);
  EXPECT_EQ(hint->FontSize, 25.f);
  EXPECT_EQ(hint->SizeDelta, (engine::Vector2{210, 145}));

  // Going from a locked lure to an owned one in the same view checks that both effects are undone:
  // the hint goes, and the new model keeps its own materials.
  Select(Lure(13));
  EXPECT_TRUE(hints->shown.empty());
  EXPECT_EQ(render->ShownFish()->mesh->materials, (std::vector<std::shared_ptr<engine::Material>>(4, own)));
}

TEST_F(LuresMenuViewTest, TheInfoHintShowsForANewLureWhileThePlayerIsABeginner) {
  const struct {
    int32_t cardLevel;
    int32_t playerLevel;
    bool shown;
  } cases[] = {{0, 1, true}, {0, HintLevel, true}, {0, HintLevel + 1, false}, {1, 1, false}};
  // One view serves the whole table, so the third case also proves that a hint shown by the second
  // is switched off again.
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "card level " << c.cardLevel << ", player level " << c.playerLevel);
    SetPlayer(c.playerLevel, 0);
    Select(Lure(11, [&](ps::LureCardData& card) { card.IntLevel = c.cardLevel; }));
    EXPECT_EQ(view->_hintsView->_infoHint->activeSelf(), c.shown);
  }
}

TEST_F(LuresMenuViewTest, AnUpgradeThatCannotBeBoughtShowsTheHintButtonWithTheReason) {
  const struct {
    int32_t location;
    bool enoughCards;
    const char* text;
  } cases[] = {{2, true, "UpgradeHintLockedArea"}, {2, false, "UpgradeHintLockedArea"},
               {1, true, "UpgradeHintCoinsNotEnough"}, {1, false, "UpgradeHintCardNotEnough"}};
  SetPlayer(10, 0);  // area 2 wants 10 stars
  view->SetInteractable(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Both flags are set before the lure is selected, so the selection itself has to work out the
    // reason from what the view already holds.
    view->SetHasEnoughCards(c.enoughCards);
    view->SetCanPurchaseUpgrade(false);
    Select(Lure(21, [&](ps::LureCardData& card) { card.LocationId = c.location; }));
    EXPECT_EQ(UpgradeHintText(), c.text);
    EXPECT_TRUE(UpgradeHintButtonShown());
    EXPECT_FALSE(UpgradeModel().Interactable.Value());
    EXPECT_FALSE(UpgradeModel().GlowVisible.Value());
  }
  // The lure of the last case is still selected, from area 1 and with too few cards. Allowing the
  // purchase is enough to hide the hint button and light the upgrade button, as the card count
  // merely chooses the wording.
  view->SetCanPurchaseUpgrade(true);
  EXPECT_FALSE(UpgradeHintButtonShown());
  EXPECT_TRUE(UpgradeModel().Interactable.Value());
  EXPECT_TRUE(UpgradeModel().GlowVisible.Value());
}

TEST_F(LuresMenuViewTest, TheUpgradeButtonHidesAtTheLastLevelAndItsPriceLabelForAFreeUpgrade) {
  const struct {
    bool canReachNextLevel;
    int32_t soft, hard;
    bool buttonShown, priceShown;
  } cases[] = {{true, 100, 0, true, true}, {true, 0, 5, true, true}, {true, 0, 0, true, false}, {false, 100, 0, false, true}};
  SetPlayer(1, 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.canReachNextLevel << " " << c.soft << " " << c.hard);
    Select(Lure(11, [&](ps::LureCardData& card) {
      card.UpgradeInfo.CanReachNextLevel = c.canReachNextLevel;
      card.UpgradeInfo.UpgradeSoftPrice = c.soft;
      card.UpgradeInfo.UpgradeHardPrice = c.hard;
    }));
    EXPECT_EQ(UpgradeModel().HeaderText.Value(), "Upgrade");
    EXPECT_EQ(view->UpgradeButton->gameObject().activeSelf(), c.buttonShown);
    EXPECT_EQ(view->_upgradeButtonController->_priceLabel->gameObject().activeSelf(), c.priceShown);
  }
}

TEST_F(LuresMenuViewTest, EquipAndUpgradePressesAreIgnoredWhileTheCarouselIsDragged) {
  SetPlayer(1, 0);
  Fill({Lure(11), Lure(13)});
  Select(Lure(11));
  // All three flags are raised so that both buttons would accept a press. Zero events during the
  // drag can then be put down to the drag alone.
  view->SetInteractable(true);
  view->SetLureIsEquipable(true);
  view->SetCanPurchaseUpgrade(true);
  int equips = 0, upgrades = 0;
  view->OnEquipLure += [&] { ++equips; };
  view->OnUpgradeButtonPressed += [&](int32_t, platform::async::CancellationToken) { ++upgrades; };

  platform::ui::EventSystem::SendBeginDrag(DragArea());
  EXPECT_FALSE(view->EquipButton->interactable());
  // The counters matter more than the button's look here: a press that still arrives during the
  // drag must raise neither event.
  view->EquipButton->Click();
  view->UpgradeButton->Click();
  EXPECT_EQ(equips, 0);
  EXPECT_EQ(upgrades, 0);
  platform::ui::EventSystem::SendEndDrag(DragArea());
  EXPECT_TRUE(view->EquipButton->interactable()) << "back to its computed state";
  view->EquipButton->Click();
  view->UpgradeButton->Click();
  EXPECT_EQ(equips, 1);
  EXPECT_EQ(upgrades, 1);

  // Ending a drag must recompute the button's state rather than simply switch it on, so a full
  // drag is repeated with a lure that cannot be equipped.
  view->SetLureIsEquipable(false);
  platform::ui::EventSystem::SendBeginDrag(DragArea());
  platform::ui::EventSystem::SendEndDrag(DragArea());
  EXPECT_FALSE(view->EquipButton->interactable()) << "a lure that cannot be equipped stays so";
}

TEST_F(LuresMenuViewTest, OfTwoOverlappingStatisticsUpdatesTheFirstIsCancelledAndTheSecondCompletes) {
  SetPlayer(1, 0);
  const auto stats = view->_fishParametersView;
  // Neither call is awaited and no frame passes between them, so the second update starts while
  // the first is still under way and takes its place.
  auto first = view->SetItemDescriptionAsync(Lure(11), true);
  auto second = view->SetItemDescriptionAsync(Lure(13), true);
  engine.Step();
  EXPECT_TRUE(first.IsCompletedSuccessfully()) << "a cancelled update ends quietly";
  EXPECT_EQ(Cancellations(), 1);
  EXPECT_FALSE(second.IsCompleted());
  // The second update waits for the statistics animations to report their trigger. No animation
  // plays in this test, so the three events are fired by hand; until then the task stays open.
  for (const auto& animator : {stats->_fishZoneAnimator, stats->_fishWeightAnimator, stats->_fishPointsAnimator})
    animator->FireEvent(AnimationTriggerTranslator::EventName);
  ASSERT_TRUE(engine.StepUntil([&] { return second.IsCompleted(); }, 60));
  EXPECT_TRUE(second.IsCompletedSuccessfully());
  EXPECT_EQ(stats->_fishNameText->text(), "Lure 13");
  EXPECT_TRUE(stats->_bestFish->activeSelf()) << "the second update reached its end";
  // Still one warning, so the second update ended by itself and was not cancelled as well.
  EXPECT_EQ(Cancellations(), 1);
}

TEST_F(LuresMenuViewTest, ARemovedCardTakesEveryRecordOfItsItemAndAnUpdateReachesTheInfoPopup) {
  SetPlayer(1, 0);
  const auto eleven = Lure(11);
  // Two separate records share item id 11 and differ in their amount. Removing through the first
  // must also drop the other, which shows that records are matched by id and not by pointer, and
  // leaves 13 alone.
  Fill({eleven, Lure(13), Lure(11, [](ps::LureCardData& card) { card.Amount = 7; })});
  ASSERT_TRUE(view->RemoveCardAsync(eleven).IsCompletedSuccessfully());
  ASSERT_EQ(view->LureCards().size(), 1u);
  EXPECT_EQ(view->LureCards().front()->ItemId, 13);

  // A new record with the same id takes the place of the old one. The popup further down must show
  // the name "Upgraded", not "Lure 13".
  const auto upgraded = Lure(13, [](ps::LureCardData& card) { card.ItemName = "Upgraded"; });
  ASSERT_TRUE(view->UpdateCardAsync(upgraded).IsCompletedSuccessfully());
  // Starts at a value no lure here uses, so reading 13 later proves that the event was raised. No
  // lure is selected explicitly in this test: 13 is what remains after the removal.
  int16_t reported = -1;
  int infoClicks = 0;
  view->OnFishInfoButtonPressed += [&](int16_t id) { reported = id; };
  view->OnInfoButtonClick += [&] { ++infoClicks; };
  view->InfoTutorialButton->Click();
  EXPECT_EQ(infoClicks, 1);
  EXPECT_EQ(reported, 13) << "the analytics hear the selected card's item id";
  EXPECT_TRUE(view->_lureInfoPopup->gameObject().activeSelf());
  EXPECT_EQ(view->_lureInfoPopup->_nameText->text(), "Upgraded");
}

TEST_F(LuresMenuViewTest, AHintOutsideTheEnumerationIsAnArgumentErrorNamingHint) {
  // Values on both sides of the enumeration are refused, 6 and -1. Hint::Info is a named value,
  // yet SetHintText refuses it in the same way.
  const std::function<void()> calls[] = {
      [&] { view->_hintsView->SetHintText(static_cast<Hint>(6), "UpgradeHintLockedArea"); },
      [&] { view->_hintsView->SetHintText(Hint::Info, "UpgradeHintLockedArea"); },
      [&] { view->_hintsView->VisibleHint(static_cast<Hint>(-1), true); },
  };
  for (const auto& call : calls) {
    try {
      call();
      // Reached when the call returns normally. It records the failure without leaving the loop,
      // so the remaining calls are still checked.
      ADD_FAILURE() << "no error";
    } catch (const platform::ArgumentOutOfRangeException& error) {
      EXPECT_EQ(error.ParamName(), "hint");
    }
  }
  // A valid value without an object behind it is a quiet no-op, unlike the values above.
  EXPECT_NO_THROW(view->_hintsView->VisibleHint(Hint::PointsParameter, true)) << "the buttons have no object to show";
}

TEST_F(LuresMenuViewTest, TheRodsToggleRaisesOneEventForEitherValueAndTheModelDragNamesTheSelectedLure) {
  int toggles = 0;
  view->OnRodsMenuTogglePressed += [&] { ++toggles; };
  // The event carries no value, so switching on and switching off each add one and a listener
  // cannot tell them apart.
  view->_rodsToggle->SetIsOn(true);
  EXPECT_EQ(toggles, 1);
  view->_rodsToggle->SetIsOn(false);
  EXPECT_EQ(toggles, 2);

  SetPlayer(1, 0);
  Fill({Lure(11), Lure(13)});
  // The second card is selected on purpose. Had the drag reported the first card of the row, the
  // result would be 11 instead of 13.
  Select(Lure(13));
  int16_t dragged = -1;
  view->OnFishBeginDrag += [&](int16_t id) { dragged = id; };
  platform::ui::EventSystem::SendBeginDrag(view->Item3dRotator->gameObject());
  EXPECT_EQ(dragged, 13);
}

TEST_F(LuresMenuViewTest, EachUpgradePressCancelsTheTokenOfThePreviousOneAndHidingCancelsTheLast) {
  SetPlayer(1, 0);
  Select(Lure(11));
  view->SetInteractable(true);
  view->SetCanPurchaseUpgrade(true);
  std::vector<platform::async::CancellationToken> tokens;
  // Tokens are kept by copy, and a copy still sees the cancellation of its source. That lets the
  // test look at the first press's token after the second press.
  view->OnUpgradeButtonPressed += [&](int32_t, platform::async::CancellationToken token) { tokens.push_back(token); };
  view->UpgradeButton->Click();
  view->UpgradeButton->Click();
  ASSERT_EQ(tokens.size(), 2u);
  EXPECT_TRUE(tokens[0].IsCancellationRequested());
  EXPECT_FALSE(tokens[1].IsCancellationRequested());

  // Locking covers the menu's blocker, both plus buttons of the resources bar and the carousel's
  // scrolling. The press that follows must not reach the listeners, so the token count stays at 2,
  // and unlocking restores the same set.
  view->LockButtons();
  EXPECT_TRUE(view->_buttonBlocker->gameObject().activeSelf());
  EXPECT_FALSE(bar->_softCurrencyPlusButton->interactable() || bar->_hardCurrencyPlusButton->interactable());
  EXPECT_TRUE(view->ScrollLocked());
  view->UpgradeButton->Click();
  EXPECT_EQ(tokens.size(), 2u) << "ignored during a server flow";
  view->UnlockButtons();
  EXPECT_FALSE(view->_buttonBlocker->gameObject().activeSelf());
  EXPECT_TRUE(bar->_softCurrencyPlusButton->interactable() && bar->_hardCurrencyPlusButton->interactable());
  EXPECT_FALSE(view->ScrollLocked());

  // The second token survived the lock and unlock above. Hiding the view is what ends it, so an
  // upgrade still under way does not outlive the menu.
  view->Hide(true);
  EXPECT_TRUE(tokens[1].IsCancellationRequested());
}

// The designer layout: the swipe lesson's two targets sit at the carousel's
// edges, and a copy made from the template refers to its own parts.
TEST_F(LuresMenuViewTest, TheTemplateCarriesTheArrowHintRectanglesAtTheCarouselEdgesAndItsCopyItsOwnParts) {
  const auto made = MakeLuresMenuTemplate(json::object());
  const auto original = made->GetComponent<LuresMenuView>();
  ASSERT_TRUE(original);
  // The sign folds both edges into one check by mirroring the left one. For a list 1000 wide and a
  // target 100 wide, the bound is 500 - 100 = 400, so the left target must lie below -400 and the
  // right one above 400.
  for (const auto& [edge, sign] : {std::pair{original->LeftArrowHintPosition, -1.f}, std::pair{original->RightArrowHintPosition, 1.f}}) {
    ASSERT_TRUE(edge);
    EXPECT_EQ(edge->parent(), &original->CardList->transform());
    EXPECT_GT(edge->anchoredPosition().x * sign, original->CardList->sizeDelta().x / 2 - edge->sizeDelta().x);
  }
  // Copying must redirect references between parts to the copy's own objects. A reference left on
  // the template would show up below as a part whose root is not the copy.
  const auto copy = engine::Instantiate(*made);
  const auto copied = copy->GetComponent<LuresMenuView>();
  for (const engine::Component* part :
       std::initializer_list<const engine::Component*>{copied->LeftArrowHintPosition.get(), copied->RightArrowHintPosition.get(),
                                                       copied->LureCardListView.get(), copied->Lure3dItemRender.get(),
                                                       copied->Item3dRotator.get(), copied->EquipButton.get(),
                                                       copied->UpgradeButton.get(), copied->_hintsView.get(),
                                                       copied->_fishParametersView.get(), copied->_buttonBlocker.get()}) {
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(&part->gameObject().transform().root(), &copy->transform());
  }
  // A layout value of the wrong type, text where a delay is expected, is refused with an error
  // rather than replaced by a default.
  EXPECT_THROW(MakeLuresMenuTemplate(json{{"_loadingIndicatorDelay", "soon"}}), platform::FormatException);
}

}  // namespace
}  // namespace game::features::cards_menu

// The info button's hint popup and the cards' description panels: the text
// a press shows, where the hint goes, the arrow held between its limits and
// the lure's tags.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "game/features/cards_menu/widgets/card_info_popups.h"
#include "game/features/cards_menu/widgets/info_popup_view.h"
#include "game/player_state/testing/lure_cards.h"
#include "game/player_state/testing/rod_cards.h"
#include "game/services/balancing/testing/balancing_fixture.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "game/ui/fishing_game_popups_navigator.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/transform.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "platform/ui/widgets.h"

namespace game::features::cards_menu {
namespace {

namespace engine = platform::engine;
namespace ps = game::player_state;
namespace loc = game::services::localisation;
using services::balancing::testing::json;
using services::balancing::testing::Rows;

// Records each request in call order and opens nothing. ShowPopup returns null, so what a test
// knows about a popup comes from the recorded id, navigation and model.
class ShownPopups final : public ui::IQbPopupNavigator {
 public:
  struct Shown {
    ui::QuellbayPopups id;
    std::shared_ptr<const ui::FishingPopupNavigation> navigation;
    std::any model;
  };
  std::shared_ptr<ui::IPopup> ShowPopup(ui::QuellbayPopups id, std::shared_ptr<const ui::FishingPopupNavigation> navigation,
                                        const std::any& model) override {
    // The model is copied into the record, so it can still be read after the call that showed it
    // has returned.
    shown.push_back({id, std::move(navigation), model});
    return nullptr;
  }
  void BindCustomNavigation(const std::shared_ptr<ui::IPopup>&, std::shared_ptr<const ui::FishingPopupNavigation>) override {}
  std::vector<Shown> shown;
};

class InfoPopups : public services::balancing::testing::BalancingTest {
 protected:
  void SetUp() override {
    BalancingTest::SetUp();
    // Row 7 is the only tutorial text loaded. A view whose _localisationId is 7 finds this English
    // text.
    Load({{"TutorialFishingGSI", Rows({{"7", {{"Text", {{"EN", "Swipe to see more"}}}, {"Priority", 1}}}})}});
    localisation = std::make_shared<loc::LocalisationDataProvider>(nullptr, std::make_shared<loc::StorageLocalisationProvider>(),
                                                                   nullptr, nullptr, nullptr);
  }

  // An info view at (120, 40) over its button.
  std::shared_ptr<InfoPopupView> InfoView() {
    // Laid out asleep, then woken as the scene wakes it.
    auto object = engine::GameObject::Create("Info");
    object->SetActive(false);
    object->AddComponent<engine::RectTransform>()->SetPosition({120, 40, 0});
    auto view = object->AddComponent<InfoPopupView>();
    view->_infoButton = engine::GameObject::Create("Button", &object->transform())->AddComponent<platform::ui::Button>();
    view->_customTargetPadding = {10, 20};
    view->_customDirection = ui::PositionedPopupDirection::Right;
    // Construct runs while the object is still inactive, so the navigator and the localisation are
    // in place before the view wakes.
    view->Construct(navigator, localisation);
    object->SetActive(true);
    return view;
  }
  // Needs at least one recorded popup, since back() on an empty vector is undefined. The cast
  // throws std::bad_any_cast if the last popup was shown with another model type.
  ui::PositionedPopupModel LastHint() const { return std::any_cast<ui::PositionedPopupModel>(navigator->shown.back().model); }

  // Declared first, so the in-memory preferences are in place before the fixture's other members
  // are built and are released after them.
  platform::storage::ScopedPreferences preferences{std::make_shared<platform::storage::MemoryPreferences>()};
  engine::FrameDriver frames;
  std::shared_ptr<ShownPopups> navigator = std::make_shared<ShownPopups>();
  std::shared_ptr<loc::LocalisationDataProvider> localisation;
};

// Follows one press through to the recorded popup: the text, the position and padding taken from
// the view, and the navigation that came with it. A second press after Toggle(false) must record
// nothing.
TEST_F(InfoPopups, APressShowsTheMessageAsAHintAtTheButtonOverTheMenu) {
  const auto view = InfoView();
  // The SetMessage call below replaces this text, so the hint's text shows which of the two wins.
  view->_infoMessage = "Weight range";
  view->SetMessage("+12 points");
  ASSERT_TRUE(view->_infoButton->Click());
  ASSERT_EQ(navigator->shown.size(), 1u);
  const auto& shown = navigator->shown.back();
  EXPECT_EQ(shown.id, ui::QuellbayPopups::Positioned);
  const auto hint = LastHint();
  EXPECT_EQ(hint.Text, "+12 points");
  EXPECT_TRUE(hint.BackIsActive);
  EXPECT_FLOAT_EQ(hint.PositionModel.Position.x, 120);
  EXPECT_FLOAT_EQ(hint.PositionModel.Position.y, 40);
  EXPECT_FLOAT_EQ(hint.PositionModel.CustomTargetPadding.y, 20);
  EXPECT_EQ(hint.PositionModel.CustomDirection, ui::PositionedPopupDirection::Right);
  // The background is active but fully transparent: BackIsActive is true while its alpha is 0.
  EXPECT_FLOAT_EQ(hint.PositionModel.BackAlpha, 0);
  // The menu's popups stay and the fishing state is not switched.
  const auto& navigation = *shown.navigation;
  EXPECT_EQ(navigation.ReturnBackStates(), std::nullopt);
  EXPECT_FALSE(navigation.ClearPopupStackOnShow());
  EXPECT_FALSE(navigation.ClearPopupStackOnClose());
  EXPECT_EQ(navigation.Layer(), 0);
  EXPECT_TRUE(navigation.SkipStateSwitching());

  // Switching the view off makes Click return false, and the count of shown popups stays at 1.
  view->Toggle(false);
  EXPECT_FALSE(view->_infoButton->Click());
  EXPECT_EQ(navigator->shown.size(), 1u);
}

TEST_F(InfoPopups, ALocalisationIdShowsItsTutorialTextWhateverTheMessage) {
  const auto view = InfoView();
  // The id is set together with a message, so the test shows the precedence: the text of row 7
  // wins over the message.
  view->_localisationId = 7;
  view->SetMessage("+12 points");
  view->_infoButton->Click();
  EXPECT_EQ(LastHint().Text, "Swipe to see more");
}

// A description panel over two limits at x 100 and 500, its arrow at y 30.
class CardInfoPopups : public ::testing::Test {
 protected:
  // Builds a popup with its fields wired while the object is inactive and wakes it at the end.
  // tagTexts counts only for LureInfoPopup; other popup types ignore it.
  template <class TPopup>
  std::shared_ptr<TPopup> Popup(int tagTexts = 0) {
    auto object = engine::GameObject::Create("Info");
    object->SetActive(false);
    object->AddComponent<engine::RectTransform>();
    auto popup = object->AddComponent<TPopup>();
    const auto rect = [&](const char* name, engine::Vector3 at) {
      auto made = engine::GameObject::Create(name, &object->transform())->template AddComponent<engine::RectTransform>();
      made->SetPosition(at);
      return made;
    };
    const auto text = [&](const char* name) {
      return engine::GameObject::Create(name, &object->transform())->template AddComponent<platform::ui::Text>();
    };
    // The arrow starts between the limits, and its y and z differ from those of the origins used
    // below. A popup that copied the whole origin, not just x, would be caught.
    popup->_arrow = rect("Arrow", {300, 30, 2});
    popup->_arrowMinPosition = rect("Min", {100, 0, 0});
    popup->_arrowMaxPosition = rect("Max", {500, 0, 0});
    popup->_nameText = text("Name");
    popup->_descriptionText = text("Description");
    popup->_rarityText = text("Rarity");
    popup->_backButton = engine::GameObject::Create("Back", &object->transform())->template AddComponent<platform::ui::Button>();
    // The branch is discarded at compile time for other popups, so a type without _tags can still
    // use this helper.
    if constexpr (std::is_same_v<TPopup, LureInfoPopup>)
      for (int i = 0; i < tagTexts; ++i) popup->_tags.push_back(text("Tag"));
    // Woken only now, so code that runs on activation finds the texts, the limits and the button
    // already set.
    object->SetActive(true);
    return popup;
  }

  engine::FrameDriver frames;
};

TEST_F(CardInfoPopups, TheArrowFollowsTheOpeningButtonBetweenItsLimits) {
  const auto popup = Popup<RodInfoPopup>();
  // With limits 100 and 500, an origin at 50 is raised to 100, 260 is kept, and 900 is lowered to
  // 500. The rows share one popup, so each also starts from the arrow position the row before it
  // left.
  for (const auto& [origin, arrow] : std::vector<std::pair<float, float>>{{50, 100}, {260, 260}, {900, 500}}) {
    SCOPED_TRACE(origin);
    // The origin's y of 700 and z of 9 must not reach the arrow, which keeps its own 30 and 2.
    popup->UpdateModel(std::any(RodInfoPopup::InfoPopupData{ps::testing::MakeRodCard(2), {origin, 700, 9}}));
    EXPECT_FLOAT_EQ(popup->_arrow->position().x, arrow);
    EXPECT_FLOAT_EQ(popup->_arrow->position().y, 30);
    EXPECT_FLOAT_EQ(popup->_arrow->position().z, 2);
  }
}

TEST_F(CardInfoPopups, ThePanelShowsTheCardsTextsAndItsBackgroundHidesIt) {
  const auto popup = Popup<RodInfoPopup>();
  const auto rod = ps::testing::MakeRodCard(2)->With([](ps::RodCardData& card) {
    card.ItemName = "Willow";
    card.Description = "Bends, never breaks";
    card.Rarity = "Rare";
  });
  popup->Show();
  popup->UpdateModel(std::any(RodInfoPopup::InfoPopupData{rod, {}}));
  EXPECT_EQ(popup->_nameText->text(), "Willow");
  EXPECT_EQ(popup->_descriptionText->text(), "Bends, never breaks");
  EXPECT_EQ(popup->_rarityText->text(), "Rare");
  // The object has been active since Popup() woke it, so the inactive state checked next comes
  // from this click.
  popup->_backButton->Click();
  EXPECT_FALSE(popup->gameObject().activeSelf());
}

TEST_F(CardInfoPopups, EachTagTextShowsOneTagOrHides) {
  using Tags = std::vector<ps::TagData>;
  struct Row {
    const char* lure;
    std::shared_ptr<const Tags> tags;
    std::vector<std::string> shown;
  };
  const auto tags = [](Tags list) { return std::make_shared<const Tags>(std::move(list)); };
  const Row rows[] = {
      {"more tags than texts", tags({{1, "Deep"}, {2, "Fast"}, {3, "Night"}, {4, "Storm"}}), {"Deep", "Fast", "Night"}},
      {"fewer tags than texts", tags({{1, "Deep"}}), {"Deep", "-", "-"}},
      {"a tag without text", tags({{5, ""}}), {"Error: Not localized. Key:TagData { Id = 5, Text =  }", "-", "-"}},
      {"no tag list", nullptr, {"-", "-", "-"}},
  };
  // One popup serves the rows in order. The first row fills the three texts, so the later ones
  // also prove that texts left over from an earlier card are hidden again. In that first row the
  // fourth tag, Storm, has no text to go to and is dropped.
  const auto popup = Popup<LureInfoPopup>(3);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.lure);
    const auto lure = ps::testing::MakeLureCard(4)->With([&](ps::LureCardData& card) { card.Tags = row.tags; });
    popup->UpdateModel(std::any(LureInfoPopup::InfoPopupData{lure, {}}));
    std::vector<std::string> shown;
    // A hidden text is written as a dash whatever string it still holds, so old content in an
    // inactive text does not count as shown.
    for (const auto& text : popup->_tags) shown.push_back(text->gameObject().activeSelf() ? text->text() : "-");
    EXPECT_EQ(shown, row.shown);
  }
}

}  // namespace
}  // namespace game::features::cards_menu

// The Master lure pick: which slots and best-catch panels show, the taps the
// pick lock holds back, the hints over lures not yet unlocked, and the table
// a new showing gives back after a presentation.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/features/duels/screens/master_lure_selection_screen.h"
#include "game/features/duels/states/lure_selection_state_settings.h"
#include "game/player_state/testing/lure_cards.h"
#include "game/services/app_services/testing/recording_vibration_system.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "game/ui/toolkit/hints.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/transform.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets.h"

namespace game::features::duels {
namespace {

using services::app_services::HapticType;
using services::app_services::testing::RecordingVibrationSystem;

namespace engine = platform::engine;
namespace loc = game::services::localisation;
using engine::GameObject;
using player_state::LureCardPtr;

// Assembles the Master lure screen by hand, object by object, and checks which slots, panels,
// hints and markers it shows as lures are set up, picked and presented. SetUp fills in the
// references while the root is inactive, calls Construct and then activates it; tests go on with
// SetUpCards, clicks or SelectCardInUI, and step the frame driver for the presentation. A click
// only raises CardSelected, which the fixture collects in picks, and the visible selection follows
// from a separate SelectCardInUI call. This hint double keeps the rects in the order they were
// asked for, and the latest data.
class KeptHints final : public ui::IHintService {
 public:
  void ShowHint(const std::shared_ptr<engine::RectTransform>& rect, const std::shared_ptr<ui::HintData>& data) override {
    shown.push_back(rect);
    last = data;
  }
  void HideHint(const engine::RectTransform&) override {}
  void HideAllHints(int) override { shown.clear(); }
  void LockNewHintsAppearing() override {}
  void UnlockNewHintsAppearing() override {}
  bool CheckHintIsActive(const engine::RectTransform&) const override { return false; }
  std::shared_ptr<engine::RectTransform> GetHintRectTransform(const engine::RectTransform&) const override { return nullptr; }
  std::shared_ptr<engine::RectTransform> GetHighlightRect() const override { return nullptr; }
  float Border() const override { return 0; }
  std::vector<std::shared_ptr<engine::RectTransform>> shown;
  std::shared_ptr<ui::HintData> last;
};

std::shared_ptr<engine::RectTransform> Rect(const std::string& name, engine::Transform* parent = nullptr) {
  return GameObject::Create(name, parent)->AddComponent<engine::RectTransform>();
}

// Copies the stock card before changing it, so a test owns what it edits. Points or stars of 0
// stand for no best catch, and level 0 for a lure not yet unlocked.
LureCardPtr WithBestCatch(int16_t id, int32_t points, uint8_t stars, int32_t level = 1) {
  auto card = std::make_shared<player_state::LureCardData>(*player_state::testing::MakeLureCard(id, level));
  card->HighScoresInfo.BiggestFishPoints = points;
  card->HighScoresInfo.BiggestFishStars = stars;
  return card;
}

class MasterScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    auto root = GameObject::Create("LureSelectionScreen");
    // Kept inactive while the parts are added, so that the screen first becomes active with its
    // references and services in place.
    root->SetActive(false);
    root->AddComponent<engine::RectTransform>();
    screen = root->AddComponent<LureSelectionScreenController>();
    auto* at = &root->transform();
    screen->_cardsRoot = GameObject::Create("Cards", at);
    auto row = GameObject::Create("PlayerCards", &screen->_cardsRoot->transform());
    screen->_playerCardsLayoutGroup = row->AddComponent<platform::ui::HorizontalLayoutGroup>();
    // Four slots, 100 apart at x 0, 100, 200 and 300, so a card that has moved or gone back can be
    // told by its position.
    for (int i = 0; i < 4; ++i) {
      PlayerCardRootPair slot;
      slot.Root = Rect("Slot" + std::to_string(i), &row->transform());
      slot.Root->SetPosition({100.0f * static_cast<float>(i), 0, 0});
      auto card = GameObject::Create("Card", &slot.Root->transform());
      slot.Card = card->AddComponent<SelectableCardController>();
      // The marker's parent is the card's own transform, which is why a picked card later has the
      // marker directly beneath it.
      slot.Card->_selectionMarkerParent = engine::SharedOf(card->transform());
      auto misc = GameObject::Create("Misc", &slot.Root->transform());
      slot.MiscData = misc->AddComponent<CardMiscDataController>();
      slot.MiscData->_content = GameObject::Create("Content", &misc->transform());
      // Goes through the addresses of both text fields, so points and stars get the same object
      // built and assigned.
      for (auto* text : {&slot.MiscData->_pointsText, &slot.MiscData->_starsText}) {
        auto object = GameObject::Create("Text", &slot.MiscData->_content->transform());
        *text = object->AddComponent<TextWithIcon>();
        (*text)->_text = object->AddComponent<platform::ui::Text>();
      }
      slot.HintRoot = Rect("HintRoot", &slot.Root->transform());
      screen->_cards.push_back(slot);
    }
    auto opponents = GameObject::Create("OpponentCards", &screen->_cardsRoot->transform());
    screen->_opponentCardsLayoutGroup = opponents->AddComponent<platform::ui::HorizontalLayoutGroup>();
    // The opponent has three cards against the player's four, so an index valid for one row may
    // not be valid for the other.
    for (int i = 0; i < 3; ++i) {
      OpponentCardRootPair slot;
      slot.Root = Rect("Opponent" + std::to_string(i), &opponents->transform());
      slot.Root->SetPosition({100.0f * static_cast<float>(i), 300, 0});
      slot.Card = slot.Root->gameObject().AddComponent<LureSelectionOpponentCard>();
      slot.Card->_selectionRoot = GameObject::Create("Selection", &slot.Root->transform());
      screen->_opponentCards.push_back(slot);
    }
    screen->_selectionMarker = GameObject::Create("Marker", at);
    // A separate object stands for the opponent's chosen card. During the presentation it takes
    // over from the card in the row, and its canvas group holds the fade.
    screen->_selectedOpponentCard.Root = Rect("SelectedOpponent", at);
    screen->_selectedOpponentCard.CanvasGroup = screen->_selectedOpponentCard.Root->gameObject().AddComponent<platform::ui::CanvasGroup>();
    screen->_locationRoot = GameObject::Create("Location", at);
    screen->_countdownRoot = GameObject::Create("Countdown", at);
    screen->_lureSelectionText = GameObject::Create("Title", at)->AddComponent<platform::ui::Text>();
    screen->_rivalText = GameObject::Create("Rival", at)->AddComponent<platform::ui::Text>();
    // Each of these pairs holds a place and a scale. The cards go to the centre at 1.5 and end at
    // their presentation places at 0.8, on x -200 and 200.
    screen->_playerCardCenterPosition = {Rect("PlayerCenter", at), 1.5f};
    screen->_playerCardCenterPosition.Position->SetPosition({-50, 150, 0});
    screen->_opponentCardCenterPosition = {Rect("OpponentCenter", at), 1.5f};
    screen->_opponentCardCenterPosition.Position->SetPosition({50, 150, 0});
    screen->_playerCardPresentationPosition = {Rect("PlayerPlace", at), 0.8f};
    screen->_playerCardPresentationPosition.Position->SetPosition({-200, 150, 0});
    screen->_opponentCardPresentationPosition = {Rect("OpponentPlace", at), 0.8f};
    screen->_opponentCardPresentationPosition.Position->SetPosition({200, 150, 0});
    // Short times keep the whole presentation well inside the 600 frames that its test allows.
    settings->OpponentLureFlipTime = 0.2f;
    settings->SelectedLureOverviewTime = 0.2f;
    settings->FinalLureOverviewTime = 0.2f;
    screen->Construct(settings, localisation, haptics, hints);
    root->SetActive(true);
    picked = screen->CardSelected.Add([this](LureCardPtr card) { picks.push_back(card); });
  }

  // Calls the card's click handler directly with empty event data, so no raycast or input setup is
  // needed.
  void Click(size_t slot) {
    platform::ui::PointerEventData data;
    screen->_cards[slot].Card->OnPointerClick(data);
  }

  // Declared first, so the in-memory preferences are in force before the localisation below is
  // built and stay until after it is destroyed.
  platform::storage::ScopedPreferences preferences{std::make_shared<platform::storage::MemoryPreferences>()};
  engine::FrameDriver frames;
  std::shared_ptr<LureSelectionStateSettings> settings = std::make_shared<LureSelectionStateSettings>();
  std::shared_ptr<loc::LocalisationDataProvider> localisation = std::make_shared<loc::LocalisationDataProvider>(
      nullptr, std::make_shared<loc::StorageLocalisationProvider>(), nullptr, nullptr, nullptr);
  std::shared_ptr<RecordingVibrationSystem> haptics = std::make_shared<RecordingVibrationSystem>();
  std::shared_ptr<KeptHints> hints = std::make_shared<KeptHints>();
  std::shared_ptr<LureSelectionScreenController> screen;
  // Collects picks in order; a repeated or wrongly released click would show up as an extra entry.
  std::vector<LureCardPtr> picks;
  platform::DisposablePtr picked;
};

TEST_F(MasterScreen, FewerLuresThanSlotsHideTheExtraSlotsAndTheirPanels) {
  // Two lures for four slots: indexes 0 and 1 stay, while 2 and 3 go together with their panels.
  const std::vector<LureCardPtr> lures = {WithBestCatch(1, 40, 2), WithBestCatch(2, 10, 1)};
  screen->Show();
  screen->SetUpCards(lures);
  screen->SetUpMiscData(lures);
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(screen->_cards[i].Root->gameObject().activeSelf(), i < 2);
    EXPECT_EQ(screen->_cards[i].MiscData->gameObject().activeSelf(), i < 2);
  }
  // The panel writes rich text, with the sprite icon at full size before the number.
  EXPECT_EQ(screen->_cards[0].MiscData->_pointsText->_text->text(), "<size=100%><sprite=0></size> 40");
}

TEST_F(MasterScreen, TheBestCatchPanelNeedsBothPointsAndStars) {
  struct Row {
    int32_t points;
    uint8_t stars;
    bool shown;
  };
  // Points without stars and stars without points are both treated as no catch; only the row with
  // both may open the panel.
  for (const Row row : {Row{120, 0, false}, Row{0, 3, false}, Row{120, 3, true}}) {
    SCOPED_TRACE(std::to_string(row.points) + " points, " + std::to_string(row.stars) + " stars");
    screen->SetUpMiscData({WithBestCatch(1, row.points, row.stars)});
    EXPECT_EQ(screen->_cards[0].MiscData->_content->activeSelf(), row.shown);
  }
}

TEST_F(MasterScreen, AClickPicksUnlessThePickIsLocked) {
  const std::vector<LureCardPtr> lures = {WithBestCatch(1, 0, 0), WithBestCatch(2, 0, 0)};
  screen->SetUpCards(lures);
  screen->ToggleSelectionLock(true);
  // The locked tap is dropped and not saved up. If it came through after the unlock, picks would
  // hold two entries below.
  Click(1);
  EXPECT_TRUE(picks.empty());
  screen->ToggleSelectionLock(false);
  Click(1);
  EXPECT_EQ(picks, std::vector<LureCardPtr>{lures[1]});
  // The click itself leaves the card's size; the pick's answer changes it.
  EXPECT_EQ(screen->_cards[1].Card->transform().localScale().x, 1.0f);
  // Stands in for the game's answer to the pick. It enlarges the card from 1 to 1.2 and moves the
  // marker onto it.
  screen->SelectCardInUI(lures[1]);
  EXPECT_FLOAT_EQ(screen->_cards[1].Card->transform().localScale().x, 1.2f);
  EXPECT_EQ(screen->_selectionMarker->transform().parent(), &screen->_cards[1].Card->transform());
  EXPECT_EQ(screen->GetSelectedCards().first, screen->_cards[1].Root);
}

TEST_F(MasterScreen, LockHintsOnlyOverLuresNotYetUnlocked) {
  // Levels 1, 0, 2 and 0: the second and fourth lures are still locked, so the hints belong to
  // slots 1 and 3, in that order.
  const std::vector<LureCardPtr> lures = {WithBestCatch(1, 0, 0, 1), WithBestCatch(2, 0, 0, 0), WithBestCatch(3, 0, 0, 2),
                                          WithBestCatch(4, 0, 0, 0)};
  screen->SetUpCards(lures);
  screen->InitHints();
  EXPECT_EQ(hints->shown, (std::vector<std::shared_ptr<engine::RectTransform>>{screen->_cards[1].HintRoot, screen->_cards[3].HintRoot}));
  ASSERT_NE(hints->last, nullptr);
  EXPECT_EQ(hints->last->Text, ui::HintConstants::LureInfoChestLocalization);
  screen->HideAllHints();
  EXPECT_TRUE(hints->shown.empty());
}

TEST_F(MasterScreen, ShowingAgainAfterAPresentationPutsEveryCardBack) {
  const std::vector<LureCardPtr> lures = {WithBestCatch(1, 0, 0), WithBestCatch(2, 0, 0), WithBestCatch(3, 0, 0),
                                          WithBestCatch(4, 0, 0)};
  screen->Show();
  screen->SetUpCards(lures);
  screen->SelectCardInUI(lures[2]);
  screen->SelectOpponentCard(1);
  // The opponent's lure is handed over only now; up to this point its card in the row was picked
  // by index alone.
  const auto present = screen->StartRoutine(screen->PresentSelectedCards(WithBestCatch(9, 0, 0)));
  // Steps until the coroutine ends, with 600 frames as the limit. The assertion stops the test
  // there, because the checks below describe the finished state.
  ASSERT_TRUE(frames.StepUntil([&] { return !present.IsRunning(); }, 600));
  // Presented: the two picks alone, at their places, the opponent's face up.
  EXPECT_FALSE(screen->_cards[0].Root->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(screen->_cards[2].Root->position().x, -200);
  EXPECT_FLOAT_EQ(screen->_cards[2].Root->localScale().x, 0.8f);
  EXPECT_FALSE(screen->_opponentCards[1].Root->gameObject().activeSelf());
  EXPECT_TRUE(screen->_selectedOpponentCard.Root->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(screen->_selectedOpponentCard.Root->position().x, 200);
  EXPECT_FLOAT_EQ(screen->_selectedOpponentCard.CanvasGroup->alpha(), 1);
  // One heavy vibration for the whole presentation, not one for each card.
  EXPECT_EQ(haptics->Haptics, std::vector<HapticType>{HapticType::Heavy});

  // Show alone must undo the presentation: SetUpCards is not called again, so whatever Show leaves
  // behind would stay on the table.
  screen->Show();
  for (const auto& slot : screen->_cards) {
    EXPECT_TRUE(slot.Root->gameObject().activeSelf());
    // The picked card was left at 0.8 and has to return to full size along with the others.
    EXPECT_EQ(slot.Root->localScale(), (engine::Vector3{1, 1, 1}));
  }
  for (const auto& slot : screen->_opponentCards) {
    EXPECT_TRUE(slot.Root->gameObject().activeSelf());
    EXPECT_FALSE(slot.Card->_selectionRoot->activeSelf());
  }
  // The player's row must be laid out by its group again, since the presentation had moved a card
  // out of its slot.
  EXPECT_TRUE(screen->_playerCardsLayoutGroup->enabled());
  EXPECT_FALSE(screen->_selectedOpponentCard.Root->gameObject().activeSelf());
  EXPECT_EQ(screen->_selectedOpponentCard.CanvasGroup->alpha(), 0);
  EXPECT_TRUE(screen->_locationRoot->activeSelf());
}

}  // namespace
}  // namespace game::features::duels

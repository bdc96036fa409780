// The duel's lure switch hint and when it starts and ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "game/player_state/duel_state_model.h"
#include "game/player_state/testing/fake_duel_participant_model.h"
#include "game/features/duels/screens/duel_lure_cards.h"
#include "game/tutorial/lessons/lures_tutorial_lessons.h"
#include "game/tutorial/tests/lures_tutorial_lessons_fixture.h"
#include "game/ui/cards/lure_card_view.h"
#include "game/ui/testing/duel_flow_doubles.h"
#include "platform/ui/animator.h"

namespace game::tutorial::testing {
namespace {

using DuelType = ::Common::Base::Types::Enums::DuelType;

// Builds a switcher with two cards and binds the hint as an override. Tests set the duel's state
// and then enter ReadyToFishing, where the hint decides whether to appear.
class LureSwitchHint : public LureLessons {
 protected:
  void SetUp() override {
    LureLessons::SetUp();
    auto switcherObject = platform::engine::GameObject::Create("LureSwitcher", toolkit->content.get());
    switcherObject->AddComponent<platform::engine::RectTransform>();
    switcher = switcherObject->AddComponent<features::duels::InGameLureSelectionController>();
    switcher->_cardsContent = toolkit->MakeRect("Cards", {500, 200}, {960, 300}, &switcherObject->transform());
    switcher->_cardsAnimator = switcher->_cardsContent->gameObject().AddComponent<platform::ui::Animator>();
    for (auto* card : {&switcher->_firstCard, &switcher->_secondCard}) {
      // The cards are 240 wide about x 840 and 1080, so they meet at 960 and together span 720 to
      // 1200, inside the 500 wide area around them.
      auto holder = toolkit->MakeRect("CardHolder", {240, 200}, {card == &switcher->_firstCard ? 840.0f : 1080.0f, 300},
                                      &switcher->_cardsContent->transform());
      auto canvas = holder->gameObject().AddComponent<platform::ui::Canvas>();
      // Each card starts out sorting on its own. The hint switches that off to lift the whole area
      // over the shadow and has to switch it back on when it ends.
      canvas->SetOverrideSorting(true);
      canvases.push_back(canvas);
      *card = toolkit->MakeRect("Card", {240, 200}, {0, 0}, &holder->transform())->gameObject().AddComponent<ui::LureCardView>();
    }
    // Takes a copy of the shared overlays, so it can only be made after the base set-up has filled
    // them.
    companion = std::make_shared<LuresTutorialReadyToFishingStateStrategy>(
        LuresTutorialReadyToFishingStateStrategy::Duel{duelFlow, duel, switcher}, scene.host, overlays, localisation);
    activation = Bind<LuresTutorialStatesActivationStrategy, LuresTutorialStatesConfigurator>(companion);
  }
  // A Master duel under way with the player's first fish in and the first
  // card selected.
  void MasterDuelAfterFirstFish() {
    duel->DuelType = DuelType::Master;
    duelFlow->InDuel.SetValue(true);
    Player().fishCount = 1;
    switcher->SelectedCardIndex = 0;
  }
  // The cast is unchecked and relies on the scene's duel holding the fake participant.
  player_state::testing::FakeDuelParticipantModel& Player() { return static_cast<player_state::testing::FakeDuelParticipantModel&>(*duel->PlayerModel); }
  // Turns false as soon as either card gives up its own sorting.
  bool CardsSortOnTheirOwn() const { return canvases[0]->overrideSorting() && canvases[1]->overrideSorting(); }
  // The animator's history keeps growing through a test, so callers compare the count with one
  // taken earlier.
  int32_t Shakes() const {
    const auto& triggers = switcher->_cardsAnimator->TriggerHistory();
    return static_cast<int32_t>(std::count(triggers.begin(), triggers.end(), features::duels::InGameLureSelectionController::CardShakingTrigger));
  }
  // GuideText is empty while the guide is hidden, so this needs the guide visible with the right
  // text and an arrow on the cards' area.
  bool HintUp() const { return GuideText() == "<TapLures>" && toolkit->ArrowAt(*switcher->CardsContent()); }

  std::shared_ptr<ui::testing::StillDuelFlowManager> duelFlow = std::make_shared<ui::testing::StillDuelFlowManager>();
  std::shared_ptr<features::duels::InGameLureSelectionController> switcher;
  std::vector<std::shared_ptr<platform::ui::Canvas>> canvases;
  std::shared_ptr<LuresTutorialReadyToFishingStateStrategy> companion;
  std::shared_ptr<LuresTutorialStatesActivationStrategy> activation;
};

// The first case meets all the conditions and each of the others breaks just one. The fish count
// has to be exactly 1: both 0 and 2 give no hint.
TEST_F(LureSwitchHint, OnlyAMasterDuelAfterTheFirstFishWithTheFirstCardSelectedGetsTheHint) {
  struct Case {
    const char* name;
    DuelType type;
    bool inDuel;
    int32_t fish;
    int32_t selected;
    bool hint;
  };
  for (const auto& c : {Case{"Master duel, first fish", DuelType::Master, true, 1, 0, true},
                        Case{"Simple duel", DuelType::Simple, true, 1, 0, false},
                        Case{"before the first fish", DuelType::Master, true, 0, 0, false},
                        Case{"after the second fish", DuelType::Master, true, 2, 0, false},
                        Case{"second card selected", DuelType::Master, true, 1, 1, false},
                        Case{"out of the duel states", DuelType::Master, false, 1, 0, false}}) {
    SCOPED_TRACE(c.name);
    duel->DuelType = c.type;
    duelFlow->InDuel.SetValue(c.inDuel);
    Player().fishCount = c.fish;
    switcher->SelectedCardIndex = c.selected;
    // Taken before the state is entered, so a case with the hint must add exactly one shake and
    // the others none.
    const int32_t shakes = Shakes();
    // The hint comes up in two parts: the shadow within the state change itself, the guide, arrow
    // and hole one frame later.
    scene.Advance(S::ReadyToFishing);
    EXPECT_EQ(toolkit->ShadowShown(), c.hint) << "the shadow comes first";
    EXPECT_FALSE(toolkit->GuideShown());
    scene.engine.Step();
    EXPECT_EQ(HintUp(), c.hint);
    EXPECT_EQ(toolkit->lock->HoleCount(), c.hint ? 1 : 0);
    EXPECT_EQ(CardsSortOnTheirOwn(), !c.hint) << "the cards draw with their area over the shadow";
    EXPECT_EQ(Shakes(), shakes + (c.hint ? 1 : 0));
    // Leaving the state must clear the overlays and restore the cards' sorting. It also lets the
    // next case enter ReadyToFishing afresh.
    scene.Advance(S::BaitThrowingMiniGame);
    ExpectClear(*switcher->CardsContent());
    EXPECT_TRUE(CardsSortOnTheirOwn());
  }
}

// The selection is looked at once a frame, so assigning the index changes nothing until the next
// step.
TEST_F(LureSwitchHint, SelectingTheSecondCardEndsTheHintOnTheNextFrameAndAnOutsideTapHidesOnlyTheGuide) {
  MasterDuelAfterFirstFish();
  scene.Advance(S::ReadyToFishing);
  scene.engine.Step();
  ASSERT_TRUE(HintUp());
  TapOutside();
  EXPECT_FALSE(toolkit->GuideShown());
  EXPECT_TRUE(toolkit->ArrowAt(*switcher->CardsContent()));
  EXPECT_TRUE(toolkit->lock->IsActive());

  // Frames alone do not end the hint; it stays for as long as index 0 is selected.
  scene.engine.Step(3);
  EXPECT_TRUE(toolkit->lock->IsActive()) << "still the first card";
  switcher->SelectedCardIndex = 1;
  EXPECT_TRUE(toolkit->lock->IsActive());
  scene.engine.Step();
  EXPECT_FALSE(toolkit->lock->IsActive());
  ExpectClear(*switcher->CardsContent());
  EXPECT_TRUE(CardsSortOnTheirOwn());
}

// First leaves the state with the hint up, then checks the limit on duel wins that decides whether
// the override is there at all.
TEST_F(LureSwitchHint, LeavingTheHubStopsTheHintAndTheOverrideFollowsTheMasterDuelWins) {
  MasterDuelAfterFirstFish();
  scene.Advance(S::ReadyToFishing);
  scene.engine.Step();
  ASSERT_TRUE(HintUp());
  scene.Advance(S::BaitThrowingMiniGame);
  ExpectClear(*switcher->CardsContent());
  // Selecting the second card and tapping would both act on a running hint. After the exit they
  // must neither fail nor bring any overlay back.
  switcher->SelectedCardIndex = 1;
  scene.engine.Step(2);
  TapOutside();
  ExpectClear(*switcher->CardsContent());

  // The fixture sets the limit to 2, so 1 win keeps the override and 2 remove it. Going back to 0
  // adds it again, which shows that it follows the counter both ways.
  const struct {
    int32_t won;
    bool added;
  } cases[] = {{1, true}, {2, false}, {0, true}};
  for (const auto& c : cases) {
    scene.RespondCounter(player_state::CounterItemType::DuelWins, c.won);
    EXPECT_EQ(activation->OverrideAdded().Value(), c.added) << c.won;
  }
  // The last case left the override in place with 0 wins, so the count is raised to the limit
  // again.
  scene.RespondCounter(player_state::CounterItemType::DuelWins, 2);
  // Restores every other condition for the hint, including the first card being selected, so that
  // only the wins can be what holds it back.
  MasterDuelAfterFirstFish();
  scene.Advance(S::ReadyToFishing);
  scene.engine.Step();
  EXPECT_FALSE(HintUp()) << "no lesson once enough Master duels are won";
}

}  // namespace
}  // namespace game::tutorial::testing

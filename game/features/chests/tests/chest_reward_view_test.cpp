// The chest opening screen: the reveal driven by taps and animation ends
// (the packs, the counter, the skips, taps that must do nothing, a tap and an
// animation end that must not both run a step), the clean-up when the screen
// goes, then the scroll of all cards, the group targets and the claim.
#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/features/chests/opening/chest_reward_layout.h"
#include "game/features/chests/opening/chest_reward_panels_view.h"
#include "game/features/chests/opening/turn_rod_into_parts_view.h"
#include "game/features/chests/tests/chest_reward_view_rig.h"
#include "game/services/audio/audio_system.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/balancing/testing/balancing_fixture.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "game/ui/testing/card_view_services.h"
#include "platform/assets/addressables.h"
#include "libs/foundation/capturing_log_writer.h"
#include "platform/system/exceptions.h"
#include "platform/ui/animator.h"

namespace game::features::chests::testing {
namespace {

using services::app_services::HapticType;
using services::app_services::IVibrationSystem;

using ::testing::ElementsAre;
using Strings = std::vector<std::string>;
// Height of one row of the scroll. Content heights and card offsets are checked in multiples of
// it: twelve cards make three rows, 810.
constexpr float kRowStep = 270;

class ChestRevealTest : public ChestRewardViewTest {
 protected:
  // Every pack dealt and flipped, the cards laid out.
  void DealAll() {
    OpenByAnimations();
    // The argument is the number of the pack, counted from 1, not a number of cards. A failed
    // ASSERT returns from DealAll alone, so the calling test runs on and may report follow-up
    // failures.
    ASSERT_TRUE(UntilFlipped(1));
    const auto total = static_cast<int32_t>(view->Data()->Cards.size());
    // The first pack is in already, so the count starts at 2. OpenedCards grows when a pack is
    // dealt, not when it flips: 17 cards give 8, 16, 17 and two rounds here, while eight cards or
    // fewer skip the loop.
    for (size_t pack = 2; view->OpenedCards() < total; ++pack) {
      Tap();
      // Two ends per pack: the first finishes the hiding of the old pack and lets the next one be
      // dealt, the second finishes its coming in, after which the flip can start.
      DeckEnds();
      DeckEnds();
      ASSERT_TRUE(UntilFlipped(pack));
    }
    ASSERT_TRUE(UntilReadyToClaim());
  }
  size_t Continues() const { return static_cast<size_t>(std::count(dtd->Texts().begin(), dtd->Texts().end(), "ChestOpeningContinue")); }
  // Both conditions count, because a click on the claim switches interactable off and the button
  // is then no longer an offer.
  bool ClaimOffered() const { return Shown(view->_claimRewards) && view->_claimRewards->interactable(); }
};

// Twelve cards are the smallest handy case with a full pack and a partly filled one: cards 0 to 7
// take all eight slots, cards 8 to 11 take slots 0 to 3 and leave the rest empty.
TEST_F(ChestRevealTest, TwelveCardsComeInPacksOfEightAndFourAndTheClaimFollowsTheSecondFlip) {
  Open(Lures(12));
  OpenByAnimations();
  // The counter already includes the whole pack while its cards still lie face down.
  EXPECT_EQ(Counter(), "Opened: 8/12");
  EXPECT_TRUE(Shown(view->_leftToOpenLabel));
  ASSERT_TRUE(UntilFlipped(1));
  EXPECT_EQ(FlipCount(7), 1u);
  // One sound per card, not one per pack.
  EXPECT_EQ(audio->flips, 8);
  EXPECT_FALSE(ClaimOffered());
  EXPECT_EQ(view->PendingTapActions(), 1u) << "the next tap hides the pack";

  Tap();
  EXPECT_EQ(DeckTriggers("Hide"), 1u);
  DeckEnds();
  EXPECT_EQ(Counter(), "Opened: 12/12");
  // Slots 4 to 7 held cards of the first pack, so their holders have to be switched off when only
  // four cards follow.
  for (size_t slot = 4; slot < 8; ++slot)
    EXPECT_FALSE(view->_cardsInDeckContainers[slot].CardHolder->gameObject().activeSelf()) << slot;
  EXPECT_FALSE(ClaimOffered());
  DeckEnds();
  ASSERT_TRUE(UntilFlipped(2));
  EXPECT_EQ(FlipCount(4), 1u) << "the empty slots do not flip again";
  EXPECT_TRUE(ClaimOffered());
  EXPECT_FALSE(Shown(view->_continueText));
  EXPECT_FALSE(view->_continueButton->interactable());
  EXPECT_FALSE(Shown(view->_doubleRewards)) << "doubling was not offered";
  EXPECT_TRUE(UntilReadyToClaim());
}

// Neither row has a further pack to deal: eight cards fill the deck exactly, and no cards still go
// through one empty flip. A boundary off by one would queue a hide here and hold the claim back
// behind one more tap.
TEST_F(ChestRevealTest, TheLastPackQueuesNoHideAndAnEmptyChestOffersTheClaimAfterItsEmptyFlip) {
  struct Row {
    const char* Name;
    int Cards;
    const char* Counter;
  };
  for (const Row& row : {Row{"exactly eight", 8, "Opened: 8/8"}, Row{"no cards", 0, "Opened: 0/0"}}) {
    SCOPED_TRACE(row.Name);
    readyToClaim = 0;
    // The opposite of the twelve-card test, which leaves doubling off: once allowed, the button
    // has to appear together with the claim.
    view->SetDoubleButtonVisible(true);
    Open(Lures(row.Cards));
    OpenByAnimations();
    EXPECT_EQ(Counter(), row.Counter);
    // The flip waits for a frame after the pack has come in; one step is enough to run it.
    frames.Step();
    EXPECT_EQ(view->PendingTapActions(), 0u);
    EXPECT_TRUE(ClaimOffered());
    EXPECT_TRUE(Shown(view->_doubleRewards));
    EXPECT_TRUE(UntilReadyToClaim());
    EXPECT_EQ(DeckTriggers("Hide"), 0u);
    // Both rows share one view, so the screen is switched off to clean up before the next Open.
    // The trigger history checked above spans both rows and must hold no Hide at all.
    root->SetActive(false);
    frames.Step();
  }
}

TEST_F(ChestRevealTest, ATapDuringTheFallLandsTheChestAndTheNextTapOpensIt) {
  Open(Lures(3));
  // No animation end has been raised yet, so this tap comes in the middle of the fall and has to
  // take the place of its end.
  Tap();
  EXPECT_EQ(view->ChestAnimator()->CurrentStateName(), "Chest_Falling");
  EXPECT_TRUE(Shown(view->_continueText));
  // The end of the fall that the tap has already dealt with. Running the landing again would queue
  // a second tap action.
  ChestEnds();
  EXPECT_EQ(view->PendingTapActions(), 1u) << "the fall's own end, come late, shows nothing twice";
  // Landing sends the animator no trigger, so an empty history shows that the chest has not been
  // told to open.
  EXPECT_TRUE(view->ChestAnimator()->TriggerHistory().empty());
  Tap();
  EXPECT_EQ(view->ChestAnimator()->CurrentStateName(), "Chest_Open");
  EXPECT_EQ(audio->opens, 1);
  // Exactly one pulse: the landing gives none, the opening one.
  EXPECT_THAT(haptics->Haptics, ElementsAre(HapticType::Heavy));
  EXPECT_EQ(Continues(), 2u) << "one line per tap that did something";
}

TEST_F(ChestRevealTest, ATapWhileTheChestOpensSendsEverythingToItsEndAndLeavesTheCounterHidden) {
  Open(Lures(5));
  ChestEnds();
  // The first tap opens the landed chest. The second comes while it opens and takes all three
  // animators, the chest, its move and the deck, to their end at once.
  Tap();
  Tap();
  EXPECT_EQ(view->ChestAnimator()->CurrentStateName(), "Chest_Open");
  EXPECT_EQ(view->_chestMoveAnimator->CurrentStateName(), "ChestMoveLeft");
  EXPECT_EQ(view->_cardsAnimator->CurrentStateName(), "ShowCards");
  ASSERT_TRUE(UntilFlipped(1));
  EXPECT_FALSE(Shown(view->_leftToOpenLabel));
  // The counter label stays hidden after the skip, but the count behind it still has to be right.
  EXPECT_EQ(view->OpenedCards(), 5);
  ChestEnds();
  MoveEnds();
  DeckEnds();
  // Two frames give a step that the late ends might have queued by mistake the time to run, before
  // the flips are counted again.
  frames.Step(2);
  EXPECT_EQ(FlipCount(0), 1u) << "the skipped animations' late ends run nothing";
  EXPECT_EQ(view->OpenedCards(), 5);
}

TEST_F(ChestRevealTest, TapsWhileALaterPackComesInDoNothing) {
  Open(Lures(12));
  OpenByAnimations();
  ASSERT_TRUE(UntilFlipped(1));
  // This tap hides the first pack and the end below brings in the second, so the taps in the loop
  // fall into its coming in, where no action is queued.
  Tap();
  DeckEnds();
  const auto lines = Continues();
  for (int i = 0; i < 3; ++i) Tap();
  EXPECT_EQ(Continues(), lines);
  // One Open per pack. A tap let through would show up as a further trigger or as a new line in
  // the log.
  EXPECT_EQ(DeckTriggers("Open"), 2u);
  EXPECT_EQ(Counter(), "Opened: 12/12");
}

TEST_F(ChestRevealTest, ATapAndTheAnimationEndInOneFrameRunTheStepOnce) {
  Open(Lures(12));
  // No frame is stepped between the tap and the end, so both claim the same landing; whichever
  // comes second has to find it done.
  Tap();
  ChestEnds();
  EXPECT_EQ(view->PendingTapActions(), 1u);
  EXPECT_TRUE(view->ChestAnimator()->TriggerHistory().empty()) << "the chest is not opened by the landing";

  // The same pairing for the opening: the tap skips to the first pack, then the late ends of
  // chest, move and deck arrive together.
  Tap();
  ChestEnds();
  MoveEnds();
  DeckEnds();
  ASSERT_TRUE(UntilFlipped(1));
  // Two taps and an end compete for one hide. Whichever of them runs the step, the second pack may
  // be dealt once only: two Open triggers, twelve cards counted.
  Tap();
  Tap();
  DeckEnds();
  EXPECT_EQ(DeckTriggers("Open"), 2u);
  EXPECT_EQ(Counter(), "Opened: 12/12");
  // While the last pack comes in there is nothing for a tap to do.
  EXPECT_EQ(view->PendingTapActions(), 0u);
}

TEST_F(ChestRevealTest, AChestWithoutAModelOfItsOwnShowsTheFirstModel) {
  // The id matches no entry of the model list, so the first entry serves as the fallback.
  Open(Lures(1), "chest_of_no_kind");
  const auto& models = view->_chest3dModelInstances;
  EXPECT_TRUE(models[0].Value->activeSelf());
  EXPECT_FALSE(models[1].Value->activeSelf());
  // The chest's animator belongs to the model that is showing, so it changes with the chest; ask
  // for it anew after each Open.
  EXPECT_EQ(&view->ChestAnimator()->gameObject(), models[0].Value.get());
  // Opened over a screen that still shows the first chest: the model used before has to be
  // switched off, not just the new one switched on.
  Open(Lures(1), "chest_golden");
  EXPECT_FALSE(models[0].Value->activeSelf());
  EXPECT_TRUE(models[1].Value->activeSelf());
}

TEST_F(ChestRevealTest, GoingAwayMidRevealStopsThePendingStepsAndReleasesEveryCard) {
  // One card from each source: the lure and the rod come from pools and have to be returned, while
  // the two simple cards come from factories and have to be destroyed.
  Open({Lure(1), Rod(2), Simple(SimpleCardType::SoftCurrency, 1, 50), Simple(SimpleCardType::Booster, 3, 2)});
  OpenByAnimations();
  ASSERT_EQ(lurePool->NumActive(), 1u);
  ASSERT_EQ(rodPool->NumActive(), 1u);
  // A copy of the list, since the view empties its own on the way out and the cards must still be
  // asked afterwards.
  const auto simple = view->SimpleCards();
  root->SetActive(false);
  // Enough frames for the pending flip to run, had it not been stopped.
  frames.Step(3);
  EXPECT_EQ(FlipCount(0), 0u) << "the flip waiting for its frame stopped";
  EXPECT_EQ(lurePool->NumActive(), 0u);
  EXPECT_EQ(rodPool->NumActive(), 0u);
  for (const auto& card : simple) EXPECT_TRUE(card->IsDestroyed());
  EXPECT_TRUE(view->CardObjects().empty());
  // Stopping steps halfway is a normal end and must not surface as an unhandled error.
  EXPECT_TRUE(unhandled.empty());
}

TEST_F(ChestRevealTest, ACardThePanelsAlreadyReturnedIsSkippedWhenTheScreenGoes) {
  Open({Lure(1), Lure(2)});
  OpenByAnimations();
  // The test hands the view back itself, in place of the reward panels. The clean-up must then
  // leave this card out and still return the second one.
  lurePool->Despawn(view->LureCards()[0]);
  root->SetActive(false);
  EXPECT_EQ(lurePool->NumActive(), 0u) << "the other view went back";
}

TEST_F(ChestRevealTest, EveryShownAmountFollowsADoubling) {
  Open({Simple(SimpleCardType::SoftCurrency, 1, 150), Simple(SimpleCardType::Booster, 3, 2), Lure(4, 3), Rod(5)});
  DealAll();
  // The amounts are changed on the data alone; no method of the view is called, so the texts have
  // to follow by themselves.
  for (const auto& card : view->Data()->Cards) card->Amount.SetValue(card->Amount.Value() * 2);
  // Cards, boosters and lures write the amount after an "x": 3 doubled gives "x6", and the rod's 1
  // gives "x2". A currency shows the bare number, 150 doubled being "300".
  EXPECT_EQ(view->LureCards()[0]->_amountText->text(), "x6");
  EXPECT_EQ(view->RodCards()[0]->_amountText->text(), "x2");
  Strings simple;
  for (const auto& card : view->SimpleCards()) simple.push_back(card->_amountText->text());
  EXPECT_THAT(simple, ElementsAre("300", "x4"));
  EXPECT_EQ(view->SimpleCards()[0]->gameObject().name(), "SoftCurrencyCard") << "the copy mark goes";
}

TEST_F(ChestRevealTest, ACardOfUnknownKindKeepsABlankPlaceWithOneWarning) {
  Open({Simple(SimpleCardType::Unknown, 77, 1), Lure(1)});
  DealAll();
  // The unknown card keeps its place in the count, so the other cards do not shift and the total
  // still adds up.
  EXPECT_EQ(Counter(), "Opened: 2/2");
  ASSERT_EQ(view->SimpleCards().size(), 1u);
  EXPECT_THAT(gameLog->Texts(Orvendal::Logger::CapturingLogWriter::Op::Warning),
              ElementsAre(::testing::HasSubstr("unknown kind")));
  // The blank is listed among the simple cards and is destroyed with them. The pointer is taken
  // first, because the list is emptied when the screen goes.
  const auto blank = view->SimpleCards()[0];
  root->SetActive(false);
  frames.Step();
  EXPECT_TRUE(blank->IsDestroyed());
}

// ---- the scroll ----

class ChestScrollTest : public ChestRevealTest {
 protected:
  // Corners 0 and 2 lie opposite each other, so half their sum is the middle of the slot whatever
  // its pivot. The parent of CardVFX has to be a RectTransform, or the cast gives null.
  engine::Vector3 SlotCentre(size_t slot) const {
    const auto* area = dynamic_cast<const engine::RectTransform*>(view->_cardsInDeckContainers[slot].CardVFX->transform().parent());
    engine::Vector3 corners[4];
    area->GetWorldCorners(corners);
    return (corners[0] + corners[2]) * 0.5f;
  }
  float ContentHeight() const { return view->_cardsScrollContainer->sizeDelta().y; }
  engine::Vector3 HolderAt(size_t i) const { return view->ScrollHolders().at(i)->position(); }
};

TEST_F(ChestScrollTest, OnePackStaysOnTheDeckInOneVisibleRow) {
  Open(Lures(5));
  DealAll();
  EXPECT_THAT(HolderNames(), ElementsAre("card holder 0 visible", "card holder 1 visible", "card holder 2 visible",
                                         "card holder 3 visible", "card holder 4 visible"));
  // Five cards fit one pack, so nothing has to be stacked above the deck and the content is one
  // row high.
  EXPECT_FLOAT_EQ(ContentHeight(), kRowStep);
  EXPECT_TRUE(Shown(view->_cardsScrollContainer));
  // A holder stands exactly on its deck slot, so the card does not jump when the scroll takes
  // over.
  EXPECT_EQ(HolderAt(4), SlotCentre(4));
}

TEST_F(ChestScrollTest, EarlierPacksStandInRowsAboveTheDeckTheFirstCardsTopmost) {
  struct Row {
    int Cards;
    float Height;
    // Rows of cards 0, 4, the last card.
    int FirstRow, FifthRow;
  };
  // With 12 cards the last four stay on the deck, cards 4 to 7 stand one row above slot 0 and
  // cards 0 to 3 two rows above. With 17 just card 16 stays on the deck, so cards 0 to 3 rise to
  // row four and cards 4 to 7 to row three.
  for (const Row& row : {Row{12, 3 * kRowStep, 2, 1}, Row{17, 4 * kRowStep, 4, 3}}) {
    SCOPED_TRACE(row.Cards);
    readyToClaim = 0;
    Open(Lures(row.Cards));
    DealAll();
    const auto names = HolderNames();
    const auto last = static_cast<size_t>(row.Cards - 1);
    EXPECT_FLOAT_EQ(ContentHeight(), row.Height);
    // The bound is the index of the last pack's first card: 11 - 11 % 8 = 8 for twelve cards, 16 -
    // 16 % 8 = 16 for seventeen. All cards before it are out of sight until the player scrolls.
    for (size_t i = 0; i < last - (static_cast<size_t>(row.Cards) - 1) % 8; ++i)
      EXPECT_THAT(names[i], ::testing::EndsWith(" unvisible")) << i;
    EXPECT_EQ(names[last], "card holder " + std::to_string(last) + " visible");
    EXPECT_EQ(HolderAt(0), (SlotCentre(0) + engine::Vector3{0, kRowStep * static_cast<float>(row.FirstRow), 0}));
    EXPECT_EQ(HolderAt(4), (SlotCentre(0) + engine::Vector3{0, kRowStep * static_cast<float>(row.FifthRow), 0}))
        << "above the upper row";
    // The last card keeps the slot it was dealt to: 11 % 8 = 3, and 16 % 8 = 0.
    EXPECT_EQ(HolderAt(last), SlotCentre(last % 8));
    // Cards of earlier packs have to be active again too, or scrolling up to them would show empty
    // places.
    for (const auto& object : view->CardObjects()) EXPECT_TRUE(object->activeSelf());
    root->SetActive(false);
    frames.Step();
  }
}

TEST_F(ChestScrollTest, SeventeenCardsTakeRowsFourToOneAndTheLastCardTheDeck) {
  Open(Lures(17));
  DealAll();
  Strings words;
  // Keeps the last word of each name. Whole words are compared because "visible" is also part of
  // "unvisible" and a search for it would match both.
  for (const auto& name : HolderNames()) words.push_back(name.substr(name.rfind(' ') + 1));
  EXPECT_EQ(std::count(words.begin(), words.end(), "unvisible"), 16);
  // The first card of each earlier group of four stands in slot 0's column: card 12 one row up,
  // card 8 two rows up.
  EXPECT_EQ(HolderAt(12), (SlotCentre(0) + engine::Vector3{0, kRowStep, 0}));
  EXPECT_EQ(HolderAt(8), (SlotCentre(0) + engine::Vector3{0, 2 * kRowStep, 0}));
  EXPECT_EQ(HolderAt(16), SlotCentre(0));
}

// ---- group targets and the claim ----

TEST_F(ChestScrollTest, TheGroupTargetsOfTheKindsTheChestHoldsAreActive) {
  struct Row {
    const char* Name;
    std::vector<ChestCardCompositionPtr> Cards;
    bool RodToParts;
    // One flag per target index: 0 for lures, 1 for rods, 2 for either currency; rod parts and
    // boosters share out 3 and 4.
    std::vector<bool> Active;
  };
  const std::vector<Row> rows{
      {"lure and soft", {Lure(1), Simple(SimpleCardType::SoftCurrency, 1, 5)}, false, {true, false, true, false, false}},
      {"rod, part, booster", {Rod(2), Simple(SimpleCardType::RodPart, 1009, 1), Simple(SimpleCardType::Booster, 1, 1)}, false,
       {false, true, false, true, true}},
      {"owned rod", {Rod(2), Simple(SimpleCardType::HardCurrency, 2, 5)}, true, {false, false, true, false, false}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Name);
    std::optional<RodToPartsData> parts;
    // The rod is about to be turned into parts, so its own target stays off. The list of parts is
    // empty here, so no target for parts comes on either.
    if (row.RodToParts) parts = RodToPartsData{{::Common::Base::Types::Enums::ItemType::Rod, 2}, {}};
    Open(row.Cards, "chest_golden", parts);
    std::vector<bool> active;
    for (const auto& target : view->_groupFlyTargets) active.push_back(target->gameObject().activeSelf());
    EXPECT_EQ(active, row.Active);
    root->SetActive(false);
  }
  EXPECT_EQ(view->GetGroupTargetPosition(4), view->_groupFlyTargets[4]->position()) << "an inactive target still answers";
  // Five targets make 0 to 4 the valid ids. The next one has to throw and not read past the list,
  // with the id in the message.
  try {
    view->GetGroupTargetPosition(5);
    ADD_FAILURE() << "no target 5";
  } catch (const platform::InvalidOperationException& error) {
    EXPECT_STREQ(error.what(), "Cant find GroupTargetPosition with id: 5");
  }
}

class ChestClaimTest : public ChestScrollTest {
 protected:
  // At most 400 frames of 0.01 s. It returns on the first claim, so a test that cares about a
  // second one has to compare `claimed` itself.
  bool UntilClaimed() { return frames.StepUntil([&] { return claimed > 0; }, 400, 0.01f); }
  // `k` is the place within the group after sorting, not the index of the card in the chest.
  engine::Vector3 GridPlace(int32_t target, int32_t k) const {
    return view->_groupFlyTargets[static_cast<size_t>(target)]->position() + engine::Vector3{10.f * k, 5.f * k, 0};
  }
};

TEST_F(ChestClaimTest, LureCardsLineUpAtTheirTargetByRarityLowestFirst) {
  // The ids run against the rarities, so the expected order 2, 3, 1 can come from sorting by
  // rarity alone, not from the id or the order in the chest.
  Open({Lure(1, 1, ItemRarity::Legendary), Lure(2, 1, ItemRarity::Common), Lure(3, 1, ItemRarity::Rare)});
  DealAll();
  view->_claimRewards->Click();
  EXPECT_FALSE(view->_claimRewards->interactable());
  EXPECT_EQ(sceneRequests, 1);
  // Waits for the sorted order as well as for the last card's arrival, since LureCards is put in
  // order during the claim and an index means another card before that.
  ASSERT_TRUE(frames.StepUntil([&] { return view->LureCards()[0]->BaseCardData()->ItemId == 2 &&
                                            view->LureCards()[2]->transform().position() == GridPlace(0, 2); },
                               100, 0.01f));
  std::vector<int16_t> order;
  for (const auto& lure : view->LureCards()) order.push_back(lure->BaseCardData()->ItemId);
  EXPECT_THAT(order, ElementsAre(2, 3, 1));
  for (int32_t k = 0; k < 3; ++k) EXPECT_EQ(view->LureCards()[static_cast<size_t>(k)]->transform().position(), GridPlace(0, k));
  EXPECT_EQ(view->LureCards()[0]->transform().localScale(), (engine::Vector3{0.5f, 0.5f, 0.5f}));
  // The cards have left the scroll by now and hang under the pool's transform, so scrolling no
  // longer moves them.
  EXPECT_EQ(view->LureCards()[0]->transform().parent(), view->_cardsPollObjectTransform.get());
}

TEST_F(ChestClaimTest, AnOwnedRodTurnsIntoPartsThatFlyWithTheRodPartsAndTheClaimEndsOnce) {
  const RodToPartsData parts{{::Common::Base::Types::Enums::ItemType::Rod, 7},
                             {{SimpleCardType::RodPart, 1007, 1}, {SimpleCardType::RodPart, 2007, 1}}};
  Open({Simple(SimpleCardType::RodPart, 3005, 2), Rod(7), Lure(1)}, "chest_golden", parts);
  DealAll();
  // The cards for the rod's parts are made during the reveal, before the claim needs them, but
  // they get no holder: the three holders belong to the chest's own three cards.
  EXPECT_EQ(view->RodToPartsCards().size(), 2u);
  EXPECT_EQ(view->ScrollHolders().size(), 3u) << "the parts of the rod wait out of the scroll";
  // Both are kept before the click, because the claim takes these cards out of the view's lists.
  const auto rod = view->RodCards()[0];
  const auto converted = view->RodToPartsCards();
  view->_claimRewards->Click();
  ASSERT_TRUE(frames.StepUntil([&] { return view->_turnRodIntoPartsView->gameObject().activeSelf(); }, 100, 0.01f));
  // During the ceremony the rod's own card is moved under the ceremony's view; no second card
  // stands in for it.
  EXPECT_EQ(rod->transform().parent(), view->_turnRodIntoPartsView->_rodCardTransform.get());
  ASSERT_TRUE(UntilClaimed());
  EXPECT_TRUE(view->RodCards().empty() || view->RodCards()[0] != rod);
  const auto& rodButton = view->_chestRewardPanelsView->_rodPanel->gameObject().transform().GetChild(0);
  const auto& history = rodButton.gameObject().GetComponent<platform::ui::Animator>()->TriggerHistory();
  // One highlight per part card: 3005 counts once although its amount is 2, and 1007 and 2007
  // bring the total to three.
  EXPECT_EQ(std::count(history.begin(), history.end(), "Highlight"), 3) << "the won part and both parts of the rod";
  frames.Step();
  for (const auto& part : converted) EXPECT_TRUE(dynamic_cast<engine::Component&>(*part).IsDestroyed());
  EXPECT_EQ(rodPool->NumActive(), 0u);
  EXPECT_EQ(lurePool->NumActive(), 0u);
  EXPECT_EQ(std::count(dtd->Texts().begin(), dtd->Texts().end(), "ChestOpeningClaim"), 1);
  EXPECT_EQ(claimed, 1);
  EXPECT_FALSE(root->activeSelf());
  // The bare part cards have no pictures to load; nothing else may fail.
  for (const auto& error : unhandled) {
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      EXPECT_THAT(e.what(), ::testing::HasSubstr("not made through its factory"));
    }
  }
}

TEST_F(ChestClaimTest, AConversionWhoseRodHasNoCardSkipsTheCeremonyWithAWarning) {
  // The conversion names rod 8 while the chest shows rod 7, so there is no card to play the
  // ceremony with. The claim still has to run to its end.
  const RodToPartsData parts{{::Common::Base::Types::Enums::ItemType::Rod, 8}, {{SimpleCardType::RodPart, 1008, 1}}};
  Open({Rod(7)}, "chest_golden", parts);
  DealAll();
  view->_claimRewards->Click();
  ASSERT_TRUE(UntilClaimed());
  EXPECT_THAT(gameLog->Texts(Orvendal::Logger::CapturingLogWriter::Op::Warning),
              ::testing::Contains(::testing::HasSubstr("ceremony is skipped")));
  EXPECT_TRUE(view->_turnRodIntoPartsView->_animator->TriggerHistory().empty());
}

TEST_F(ChestClaimTest, GoingAwayDuringTheClaimRaisesNothingMore) {
  Open({Lure(1), Simple(SimpleCardType::SoftCurrency, 1, 10)});
  DealAll();
  view->_claimRewards->Click();
  // Switched off right after the click with no frame between, so the claim has barely begun when
  // it is stopped.
  root->SetActive(false);
  // 1.5 s of frames, twice the 0.75 s that the durations of TestChestFlow add up to, so that a
  // claim still running would have time to show itself.
  frames.Step(150, 0.01f);
  EXPECT_EQ(claimed, 0);
  EXPECT_TRUE(std::none_of(dtd->Texts().begin(), dtd->Texts().end(), [](const std::string& line) { return line == "ChestOpeningClaim"; }));
  EXPECT_EQ(lurePool->NumActive(), 0u);
}

}  // namespace
}  // namespace game::features::chests::testing

namespace game::features::chests::testing {
namespace {

// A copy of the registered template, given its services by a container as
// the scene will, runs on its own clips: the chest falls and, after one tap,
// opens, moves aside and deals, and the claim is offered. The boosters
// panel's slots read the booster table.
class ChestRewardTemplateTest : public services::balancing::testing::BalancingTest,
                                private detail::OwnFrames,
                                public ChestRewardViewRig {
 protected:
  ChestRewardTemplateTest() : ChestRewardViewRig(ownFrames) {
    using View = ChestRewardView;
    container->Bind<services::localisation::LocalisationDataProvider>().FromInstance(Localisation());
    container->Bind<View::LurePool>().FromInstance(std::static_pointer_cast<View::LurePool>(lurePool));
    container->Bind<View::RodPool>().FromInstance(std::static_pointer_cast<View::RodPool>(rodPool));
    // The two currency factories are bound under one type, and only the id tells soft from hard.
    container->Bind<View::CurrencyFactory>().FromInstance(std::static_pointer_cast<View::CurrencyFactory>(softCards)).WithId("SoftCurrency");
    container->Bind<View::CurrencyFactory>().FromInstance(std::static_pointer_cast<View::CurrencyFactory>(hardCards)).WithId("HardCurrency");
    container->Bind<View::BoosterFactory>().FromInstance(std::static_pointer_cast<View::BoosterFactory>(boosterCards));
    container->Bind<View::RodPartFactory>().FromInstance(std::static_pointer_cast<View::RodPartFactory>(rodPartCards));
    container->Bind<ui::IFlyingItemRunner>().FromInstance(std::static_pointer_cast<ui::IFlyingItemRunner>(runner));
    container->Bind<fishing::FishingGameUiAudioSystem>().FromInstance(std::static_pointer_cast<fishing::FishingGameUiAudioSystem>(audio));
    container->Bind<IVibrationSystem>().FromInstance(std::static_pointer_cast<IVibrationSystem>(haptics));
    // The container gets a copy of the settings as they are now; later changes to the rig's
    // claimSettings do not reach it.
    container->Bind<player_state::IRewardsClaimViewSettingsProvider>().FromInstance(
        std::make_shared<player_state::testing::GivenClaimViewSettings>(claimSettings));
    container->Bind<services::analytics::DTDLogger>().FromInstance(dtd->Logger());
    container->Bind<platform::async::CancellationTokenSource>().FromInstance(reset);
    // The reward panels and the ceremony take theirs from the same container.
    container->Bind<ui::BoostersIconsSpawner::SpriteSource>().FromInstance(
        std::static_pointer_cast<ui::BoostersIconsSpawner::SpriteSource>(std::make_shared<NoBoosterSprites>()));
    container->Bind<ui::FlyIconGroupPool>().FromInstance(groups);
    container->Bind<ui::BoostersIconPool>().FromInstance(boosterIcons);
    container->Bind<ui::CurrenciesIconPool>().FromInstance(currencyIcons);
    // The panel's current-lure card is a lure card view.
    cardServices.Bind(*container);
    container->Bind<services::dynamic_assets::BoosterSpriteProvider>().FromInstance(
        std::make_shared<services::dynamic_assets::BoosterSpriteProvider>(nullptr));
  }
  void SetUp() override {
    BalancingTest::SetUp();
    Load({{"BoosterGSI", services::balancing::testing::Rows({{"1", {{"Type", "Weight"}, {"EffectValue", 1.1}}}})}});
    // This binding depends on the tables, so it waits for the base's SetUp and Load. The other
    // bindings need none and are made in the constructor.
    container->Bind<services::balancing::GameBalancingProvider>().FromInstance(Facade());
  }
  ~ChestRewardTemplateTest() override { platform::assets::Addressables::Forget(); }
  // Both this and the container are initialised before the constructor's body runs, which already
  // uses them.
  ui::testing::CardViewServices cardServices{{}};
  std::shared_ptr<platform::di::DiContainer> container = std::make_shared<platform::di::DiContainer>();
};

TEST_F(ChestRewardTemplateTest, ACopyTakesItsServicesAndRunsOnItsClipsToTheClaimWithOneTap) {
  const auto prefab = MakeChestRewardTemplate();
  const auto copy = engine::InstantiatePrefabForComponent<ChestRewardView>(*container, *prefab, nullptr);
  ASSERT_TRUE(copy);
  EXPECT_TRUE(copy->_cardsAnimator->transform().IsChildOf(copy->transform())) << "the copy's fields are its own parts";
  EXPECT_TRUE(copy->_cardsInDeckContainers[3].CardHolder->IsChildOf(copy->transform()));
  int ready = 0;
  // `ready` is captured by reference, so the copy must not raise the event once the test body has
  // returned.
  copy->OnReadyToClaim.Add([&] { ++ready; });
  copy->gameObject().SetActive(true);
  auto data = std::make_shared<ChestRewardViewData>();
  data->ChestId = "chest_silver";
  data->Cards = Lures(3);
  copy->SetData(data);
  // Nobody ends the animations here: the fall runs on its own clip, with up to 4 s of frames (200
  // of 0.02 s) to land.
  ASSERT_TRUE(frames.StepUntil([&] { return copy->_continueText->gameObject().activeSelf(); }, 200, 0.02f)) << "the chest landed";
  EXPECT_EQ(copy->_claimText->text(), "CLAIM ALL");
  EXPECT_EQ(copy->_continueText->text(), "Tap to continue...");
  copy->_continueButton->Click();
  ASSERT_TRUE(frames.StepUntil([&] { return ready == 1; }, 300, 0.02f));
  EXPECT_EQ(copy->_leftToOpenLabel->text(), "Opened: 3/3");
  EXPECT_TRUE(copy->_leftToOpenLabel->gameObject().activeSelf());
  // The copy takes its lure views from the rig's pool through the container, so the rig's count
  // covers them.
  EXPECT_EQ(lurePool->NumActive(), 3u);
  for (const auto& card : copy->CardObjects()) EXPECT_TRUE(card->activeSelf()) << "the flip showed " << card->name();
  // Three cards make one pack, so the one tap that opens the chest is the only line; flip and
  // claim offer follow without another.
  EXPECT_THAT(dtd->Texts(), ElementsAre("ChestOpeningContinue"));
  copy->gameObject().SetActive(false);
  // No frame is stepped after switching off: the cards are returned within that call.
  EXPECT_EQ(lurePool->NumActive(), 0u);
}

}  // namespace
}  // namespace game::features::chests::testing

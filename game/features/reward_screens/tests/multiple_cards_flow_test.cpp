// The card-pack claim popup from its layout under the real claim system, on
// the frame clock. The pack's opening and the slots' flips are fired by hand
// (their clips are too long to end by themselves) except where the layout's
// own clips are meant to end them.
#include <gmock/gmock.h>

#include <set>

#include "game/features/reward_screens/claim_flows/claim_flow_layouts.h"
#include "game/features/reward_screens/claim_flows/multiple_cards_flow_view.h"
#include "game/features/reward_screens/tests/claim_flows_fixture.h"
#include "game/fishing/hud/current_lure_card.h"
#include "game/networking/custom_request_handlers.h"
#include "game/player_state/testing/lure_cards.h"
#include "game/player_state/testing/rod_cards.h"
#include "game/ui/cards/lure_card_view.h"
#include "libs/game_utils/scene_components.h"

namespace game::features::reward_screens::testing {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Known lures by id; any other id gives the default card (id 0).
class Lures final : public ps::ICardsSystem {
 public:
  Task<void> FetchCards() override { co_return; }
  // An unknown id does not fail but yields defaultCard, so a test can tell by pointer which of the
  // two it was given.
  ps::LureCardPtr GetLureCardById(int16_t lureId) override {
    const auto found = cards.find(lureId);
    return found == cards.end() ? defaultCard : found->second;
  }
  // Looks only at the item id; the item type is ignored.
  ps::LureCardPtr GetLureData(const ::Common::Base::Types::Structs::ItemTypeItemId& id) override {
    return GetLureCardById(id.ItemId);
  }
  std::map<int16_t, ps::LureCardPtr> cards;
  ps::LureCardPtr defaultCard = ps::testing::MakeLureCard(0);
};

// Clips of 1000 seconds cannot end within a test, so the opening and the flips end only when
// FireOpen and FireFlip say so.
nlohmann::json HandFired() { return {{"OpenClipLength", 1000}, {"FlipClipLength", 1000}, {"SlotCount", 5}}; }

class CardPackFlowTest : public ClaimFlowsTest {
 protected:
  // Sets short, known timings so that the tests can add them up, then binds the fakes,
  // instantiates the layout and lets its installer add to the same container. The fakes are bound
  // before the view is injected, since injection takes its services from that container.
  explicit CardPackFlowTest(const nlohmann::json& values = HandFired()) {
    auto& tuning = *settings->_multipleCardFlowSettings;
    tuning._flyIconsDelay = 0.2f;
    tuning._diagonalSpread = {{10, -10}, {0.2f, Quellbay::Utils::EasingFunctions::Linear, 0, 1}};
    tuning._startScale = 0.5f;
    tuning._flyToCenter = {0.3f, Quellbay::Utils::EasingFunctions::Linear, 0, 1};
    tuning._flyToGridDelay = 0.1f;
    // The third number is the delay between one card's departure and the next: two cards land 0.15
    // s apart.
    tuning._flyToPanel = {0.3f, Quellbay::Utils::EasingFunctions::Linear, 0.15f, 1};
    tuning._hideDelay = 0.2f;
    // Each entry holds a card kind, the scale its cards end at and the wait before its panel
    // lights up. Lures end at 0.8 after 0.3 s, rods at 0.6 after 0.1 s.
    tuning._cardViewConfigs = {{ItemType::Lure, 0.8f, 0.3f}, {ItemType::Rod, 0.6f, 0.1f}};
    // Seven lures are known, two more than the layout has slots, so that an oversized pack can be
    // made of real cards.
    for (int16_t id = 1; id <= 7; ++id) lures->cards[id] = ps::testing::MakeLureCard(id);
    // Lure 40 is outside the table above, so the equipped card cannot be mistaken for one from a
    // pack.
    equipped->Lure.SetValue(ps::testing::MakeLureCard(40));
    // Only rods 2 and 3 are held. Asking for another one, such as rod 5, is how the tests make a
    // pack fail.
    rods->Held.Add(2, ps::testing::MakeRodCard(2));
    rods->Held.Add(3, ps::testing::MakeRodCard(3));
    auto& c = *container;
    c.Bind<ps::IEquippedLureCardsData>().FromInstance(equipped);
    c.Bind<ps::ICardsSystem>().FromInstance(lures);
    c.Bind<ps::IRodCardsData>().FromInstance(rods);
    // Bound by the boosters popup's installer where the scene has one.
    groupPool->Configure([this] {
      auto object = engine::GameObject::Create("Stack", &poolRoot->transform());
      object->AddComponent<engine::RectTransform>();
      object->AddComponent<ui::FlyIconGroup>();
      return object;
    });
    c.Bind<ui::FlyIconGroupPool>().FromInstance(groupPool);
    layout = engine::Instantiate(*MakeMultipleCardsRewardsClaimPopupLayout(values), &packRoot->transform());
    view = layout->GetComponent<MultipleCardsFlowView>();
    layout->GetComponent<MultipleCardsFlowViewInstaller>()->InstallInto(c);
    // Only the popup's own parts: the card views would take picture services.
    platform::di::detail::Arguments none;
    view->Inject(c, none);
    layout->GetComponentInChildren<ui::LureCardImageHighlighter>(true)->Inject(c, none);
    c.ResolveRoots();
    // From here on the popup service answers a request for this popup with the view built above,
    // and Watch records its opening and closing in `popups`.
    rig.popups.Provide(P::MultipleCardsRewardsClaim, view);
    Watch("MultipleCardsRewardsClaim", *view);
    lurePool = c.Resolve<ui::MultipleLureCardIconPool>();
    rodPool = c.Resolve<ui::MultipleRodCardIconPool>();
    backPool = c.Resolve<ui::CardBackIconPool>();
    rodButton = view->_rodPanel->GetComponent<ui::RodCardPanelShower>()->_rodButton;
    lureGlow = view->_lurePanel->GetComponent<ui::LureCardPanelHighlighter>()->_highlightAnimator;
  }
  // The view's object may already be gone, so its owner is checked first. The final step lets the
  // destruction run while the fakes and pools, which are members, are still alive.
  ~CardPackFlowTest() override {
    if (view->HasOwner() && !view->gameObject().IsDestroyed()) engine::Object::Destroy(&view->gameObject());
    engine::Object::Destroy(packRoot.get());
    engine.Step();
  }

  const MultipleCardsFlowView::CardSlot& Slot(std::size_t i) const { return view->_cardsInDeckContainers.at(i); }
  // True once the slot has been triggered, and still true after its flip has ended, because it
  // reads the history. Opening below works the same way.
  bool Flipping(std::size_t i) const { return !Slot(i).CardVFX->TriggerHistory().empty(); }
  bool Opening() const { return !view->_cardsAnimator->TriggerHistory().empty(); }
  void FireOpen() { view->_cardsEvents->OnComplete(); }
  // The slot's clip shows its card, then ends.
  void FireFlip(std::size_t i) {
    Slot(i).CardVFX->FireEvent(CardSlotReveal::RevealEvent);
    Slot(i).CardVFX->gameObject().GetComponent<Quellbay::Utils::AnimationEvents>()->OnComplete();
  }
  // Opens the pack and flips the first `count` slots.
  void OpenAndFlip(std::size_t count) {
    ASSERT_TRUE(StepUntil([&] { return Opening(); }));
    FireOpen();
    engine.Step();
    for (std::size_t i = 0; i < count; ++i) FireFlip(i);
  }
  std::vector<std::string> Warnings() const { return Lines(CapturingLogWriter::Op::Warning); }
  // Returns the raw pointer so that tests can compare identity: the icon must show the very card
  // object that the fake handed out.
  const ps::BaseCardData* CardOf(const ui::UiObject& icon) const {
    return icon->GetComponent<ui::CardFlyIcon>()->_cardView->BaseCardData().get();
  }

  // Members are initialised before the constructor's body runs, so the fakes and roots made here
  // are ready when the body binds them.
  std::shared_ptr<Lures> lures = std::make_shared<Lures>();
  std::shared_ptr<ps::testing::FakeEquippedLureCardsData> equipped = std::make_shared<ps::testing::FakeEquippedLureCardsData>();
  std::shared_ptr<ps::testing::FakeRodCardsData> rods = std::make_shared<ps::testing::FakeRodCardsData>();
  std::shared_ptr<ui::FlyIconGroupPool> groupPool = std::make_shared<ui::FlyIconGroupPool>();
  std::shared_ptr<engine::GameObject> packRoot = engine::GameObject::Create("CardPackPopupHolder");
  std::shared_ptr<engine::GameObject> layout;
  std::shared_ptr<MultipleCardsFlowView> view;
  std::shared_ptr<ui::MultipleLureCardIconPool> lurePool;
  std::shared_ptr<ui::MultipleRodCardIconPool> rodPool;
  std::shared_ptr<ui::CardBackIconPool> backPool;
  std::shared_ptr<platform::ui::Animator> rodButton;
  std::shared_ptr<platform::ui::Animator> lureGlow;
};

TEST_F(CardPackFlowTest, TwoLuresFillTwoSlotsFlipOnlyThoseAndFlyLastSlotFirstOneDelayApart) {
  const auto claim = system->Show({Lure(4), Lure(6)}, From(Spot()));
  // The backs fan out from half size while the stack flies.
  ASSERT_TRUE(StepUntil([&] { return backPool->NumActive() == 2; }));
  // The stack flies to the centre as a single icon, and the card backs are icons inside it, one
  // for each card in the pack.
  const auto stack = view->_flyToCenterGroup->Icons().front()->GetComponent<ui::FlyIconGroup>();
  ASSERT_EQ(stack->Icons().size(), 2u);
  EXPECT_EQ(stack->Icons()[0]->transform().localScale(), (engine::Vector3{0.5f, 0.5f, 0.5f}));

  ASSERT_TRUE(StepUntil([&] { return Opening(); }));
  EXPECT_EQ(backPool->NumActive(), 0u) << "the stack went back before the pack opened";
  EXPECT_EQ(groupPool->NumActive(), 0u);
  const auto cards = view->CardsFlyIcons();
  ASSERT_EQ(cards.size(), 2u);
  // Two cards leave three of the five slots unused, and those holders must be switched off.
  for (std::size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Slot(i).CardHolder->gameObject().activeSelf(), i < 2);
  }
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(cards[i]->transform().parent(), Slot(i).CardHolder.get());
    EXPECT_EQ(cards[i]->name(), "Card");
    EXPECT_FALSE(cards[i]->activeSelf()) << "a card waits for its flip to show it";
  }
  EXPECT_EQ(CardOf(cards[0]), lures->cards.at(4).get());
  EXPECT_EQ(CardOf(cards[1]), lures->cards.at(6).get());
  EXPECT_EQ(lurePool->NumActive(), 2u);
  EXPECT_EQ(rodPool->NumActive(), 0u);

  // Ending the opening is what starts the flips, and only the filled slots are triggered.
  FireOpen();
  engine.Step();
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(Flipping(i), i < 2) << "slot " << i;
  // The flips are ended in reverse order on purpose: the panel must wait for both of them,
  // whichever comes last.
  FireFlip(1);
  engine.Step(5);
  EXPECT_THAT(lureGlow->TriggerHistory(), IsEmpty()) << "one flip still outstanding";
  FireFlip(0);
  EXPECT_TRUE(cards[0]->activeSelf());

  // Each card switches off as it lands in its pool; slot 1's first.
  const double start = engine::Time::time();
  // Keyed by object and filled once for each card, so the first frame in which a card is off
  // counts as its landing time.
  std::map<const engine::GameObject*, double> landed;
  ASSERT_TRUE(StepUntil([&] {
    for (const auto& card : cards)
      if (!card->activeSelf() && !landed.count(card.get())) landed[card.get()] = engine::Time::time() - start;
    return landed.size() == 2;
  }));
  constexpr double frame = 1.0 / 60;
  // The sign matters: slot 0's card lands 0.15 s after slot 1's, which shows that the last slot
  // leaves first.
  EXPECT_NEAR(landed[cards[0].get()] - landed[cards[1].get()], 0.15, 2 * frame);
  // Panel wait 0.3, then the flight.
  EXPECT_NEAR(landed[cards[1].get()], 0.3 + 0.3, 3 * frame);
  EXPECT_FALSE(Slot(0).CardVFX->enabled()) << "the slots no longer drive the cards";
  ASSERT_TRUE(Done(claim));
  EXPECT_THAT(lureGlow->TriggerHistory(), ElementsAre(ui::LureCardPanelHighlighter::HighlightTrigger));
  // Both icons are back in the pool at the end, so a later claim can use them again.
  EXPECT_EQ(lurePool->NumInactive(), 2u);
  EXPECT_THAT(popups, ::testing::Contains("MultipleCardsRewardsClaim closed"));
  EXPECT_TRUE(claim.IsCompletedSuccessfully()) << "the flow was reported finished";
  EXPECT_THAT(Errors(), IsEmpty());
  EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(CardPackFlowTest, RodsUseTheRodPanelAndPoolWhileTheLurePanelIsStillPrepared) {
  const auto claim = system->Show({Rod(3), Rod(2)}, From(Spot()));
  OpenAndFlip(2);
  ASSERT_TRUE(Done(claim));
  // The rod panel is shown, lit when the cards are due and hidden at the end, each of them once.
  // The lure panel's highlight stays untouched.
  EXPECT_THAT(rodButton->TriggerHistory(), ElementsAre("Show", "Highlight", "Hide"));
  EXPECT_THAT(lureGlow->TriggerHistory(), IsEmpty());
  EXPECT_EQ(rodPool->NumInactive(), 2u);
  // The sum counts icons in use and at rest, so 0 means that the lure pool never had to make one.
  EXPECT_EQ(lurePool->NumActive() + lurePool->NumInactive(), 0u);
  // Even for a pack of rods, the lure panel is filled with the equipped lure.
  const auto updater = view->_lurePanel->GetComponent<ui::LureCardPanelUpdater>();
  const auto drawn = std::dynamic_pointer_cast<ui::LureCardView>(
      std::dynamic_pointer_cast<fishing::CurrentLureCardView>(updater->_currentLureCardView)->_lureCardView);
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(drawn->LureCardData(), equipped->Lure.Value());
  EXPECT_EQ(view->RewardType(), ItemType::Rod);
  EXPECT_THAT(Errors(), IsEmpty());
}

// The pack kind's card configuration gives the panel's wait and the cards'
// end scale; without one, no wait and the cards shrink to nothing.
TEST_F(CardPackFlowTest, TheCardConfigurationGivesThePanelWaitAndTheEndScale) {
  struct Row {
    const char* name;
    std::vector<sb::CardViewConfig> configs;
    double wait;
    float endScale;
  };
  // The first row has a rod entry in front and a second lure entry behind, so it passes only if
  // the first entry of the pack's own kind is taken: a wait of 0.3 and a scale of 0.8. The second
  // row has no lure entry at all, which gives 0 for both.
  const Row rows[] = {
      {"a lure configuration", {{ItemType::Rod, 0.6f, 0.5f}, {ItemType::Lure, 0.8f, 0.3f}, {ItemType::Lure, 0.2f, 0.9f}}, 0.3, 0.8f},
      {"none for lures", {{ItemType::Rod, 0.6f, 0.5f}}, 0, 0},
  };
  constexpr double frame = 1.0 / 60;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Replaced after the view was built, so this works only because the configuration is read when
    // a pack plays.
    settings->_multipleCardFlowSettings->_cardViewConfigs = row.configs;
    // The same view plays both rows. The triggers are reset so they can be set afresh, and the
    // history sizes are taken here so that only new entries count.
    lureGlow->ResetTrigger(ui::LureCardPanelHighlighter::HighlightTrigger);
    const std::size_t glows = lureGlow->TriggerHistory().size();
    for (std::size_t i = 0; i < 2; ++i) Slot(i).CardVFX->ResetTrigger(MultipleCardsFlowView::FlipTrigger);
    view->_cardsAnimator->ResetTrigger(MultipleCardsFlowView::OpenTrigger);
    const std::size_t opens = view->_cardsAnimator->TriggerHistory().size();
    const auto claim = system->Show({Lure(1), Lure(2)}, From(Spot()));
    // Opening() would not do here, as an entry left by the row before could already make it true.
    ASSERT_TRUE(StepUntil([&] { return view->_cardsAnimator->TriggerHistory().size() > opens; }));
    FireOpen();
    engine.Step();
    FireFlip(0);
    FireFlip(1);
    const double flipped = engine::Time::time();
    ASSERT_TRUE(StepUntil([&] { return lureGlow->TriggerHistory().size() > glows; }));
    EXPECT_NEAR(engine::Time::time() - flipped, row.wait, 2 * frame);
    // The first card to leave (slot 1's) half way through its flight.
    const auto first = view->CardsFlyIcons().front();
    const double lit = engine::Time::time();
    // The flight takes 0.3 s, so this stops at its middle; half a frame is taken off so that
    // rounding does not cost one frame more.
    ASSERT_TRUE(StepUntil([&] { return engine::Time::time() - lit >= 0.15 - frame / 2; }));
    // The flight is linear, so half way the scale is half way to its end: 1 + (0.8 - 1) * 0.5 =
    // 0.9 for the first row and 0.5 for the second.
    EXPECT_NEAR(first->transform().localScale().x, 1 + (row.endScale - 1) * 0.5f, 0.07f);
    ASSERT_TRUE(Done(claim));
  }
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(CardPackFlowTest, APackLargerThanTheSlotsShowsFlipsAndFliesTheFirstCardsAndNamesTheRest) {
  const auto claim = system->Show({Lure(1), Lure(2), Lure(3), Lure(4), Lure(5), Lure(6), Lure(7)}, From(Spot()));
  ASSERT_TRUE(StepUntil([&] { return Opening(); }));
  const auto cards = view->CardsFlyIcons();
  ASSERT_EQ(cards.size(), 5u);
  EXPECT_EQ(CardOf(cards[4]), lures->cards.at(5).get());
  EXPECT_EQ(lurePool->NumActive(), 5u);
  const auto warnings = Warnings();
  // The two cards without a slot are named together in a single warning, not in one each.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_THAT(warnings[0], AllOf(HasSubstr("7 cards for 5 slots"), HasSubstr("Lure 6, Lure 7")));
  FireOpen();
  engine.Step();
  for (std::size_t i = 0; i < 4; ++i) FireFlip(i);
  // Thirty frames are half a second, longer than the panel's wait of 0.3 s, so a play that went on
  // after four flips would have lit the panel by now.
  engine.Step(30);
  EXPECT_THAT(lureGlow->TriggerHistory(), IsEmpty()) << "the fifth flip is still awaited";
  FireFlip(4);
  ASSERT_TRUE(Done(claim));
  EXPECT_EQ(lurePool->NumInactive(), 5u);
  EXPECT_TRUE(claim.IsCompletedSuccessfully()) << "the flow was reported finished";
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(CardPackFlowTest, AnUnknownLureShowsTheDefaultCard) {
  // Lure 99 is missing from the fake's table. The pack still plays to its end, with the default
  // card in the second slot.
  const auto claim = system->Show({Lure(4), Lure(99)}, From(Spot()));
  ASSERT_TRUE(StepUntil([&] { return Opening(); }));
  EXPECT_EQ(CardOf(view->CardsFlyIcons()[1]), lures->defaultCard.get());
  OpenAndFlip(2);
  ASSERT_TRUE(Done(claim));
  EXPECT_THAT(Errors(), IsEmpty());
}

// A cancellation ends the play at the wait it falls in, or at the next one
// after the pack's animations, as a cancellation (which the presenter does
// not report as finished).
class CardPackCancellationTest : public CardPackFlowTest {
 protected:
  // Plays on the view directly instead of through the claim system, so it has to switch the view
  // on itself and can read the cancelled task. `stacksMade` is the number of stacks the pool has
  // handed out, whether in use or returned.
  void Check(const std::function<void()>& cancelDuringPlay, const std::vector<std::string>& rodButtonTriggers,
             std::size_t stacksMade) {
    view->gameObject().SetActive(true);
    const auto play = view->PlayFlowAsync({Rod(2), Rod(3)}, Spot(), source->Token());
    cancelDuringPlay();
    ASSERT_TRUE(Done(play));
    EXPECT_TRUE(play.IsCanceled());
    // A second and a half more, so that a trigger or a stack arriving after the cancellation would
    // still be noticed.
    engine.Step(90);
    EXPECT_EQ(rodButton->TriggerHistory(), rodButtonTriggers);
    EXPECT_EQ(groupPool->NumActive() + groupPool->NumInactive(), stacksMade);
    EXPECT_THAT(Errors(), IsEmpty());
  }
  std::shared_ptr<platform::async::CancellationTokenSource> source = std::make_shared<platform::async::CancellationTokenSource>();
};

TEST_F(CardPackCancellationTest, InTheFirstWaitNothingFlies) {
  Check([this] {
    // Three frames are 0.05 s, well inside the first delay of 0.2 s, so no stack has been taken
    // and the panel has had no trigger.
    engine.Step(3);
    source->Cancel();
  }, {}, 0);
}

TEST_F(CardPackCancellationTest, DuringTheFlipsThePanelShowsAndThePlayEndsInItsWait) {
  Check([this] {
    ASSERT_TRUE(StepUntil([&] { return Opening(); }));
    FireOpen();
    engine.Step();
    // The cancellation falls while the flips are awaited, and that wait does not end by itself.
    // After the two flips the panel still gets "Show", then the play stops in the panel's wait,
    // before "Highlight" or "Hide".
    source->Cancel();
    engine.Step(3);
    FireFlip(0);
    FireFlip(1);
  }, {"Show"}, 1);
}

// What this popup cannot show fails before anything shows; under the claim
// system the failure is an error line, the flow is reported finished and
// the next claim plays.
TEST_F(CardPackFlowTest, APackThatCannotBeShownFailsBeforeAnythingShows) {
  struct Row {
    const char* name;
    RewardList rewards;
    const char* error;
  };
  // Three ways to fail: a rod that is not in the held list, a kind this popup has no cards for,
  // and a pack of mixed kinds, where the first reward sets the kind and the second breaks it.
  const Row rows[] = {
      {"a rod not held", {Rod(2), Rod(5)}, "no rod 5"},
      {"currencies", {Soft(3), Soft(4)}, "cannot show Currency 1"},
      {"a rod among lures", {Lure(1), Rod(2)}, "cannot show Rod 2 in a pack of Lure"},
  };
  view->gameObject().SetActive(true);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const auto play = view->PlayFlowAsync(row.rewards, Spot(), lifetime->Token());
    ASSERT_TRUE(Done(play));
    ASSERT_TRUE(play.IsFaulted());
    EXPECT_THAT(networking::ErrorMessage(play.Exception()), HasSubstr(row.error));
  }
  // No card back was ever taken from the pool, so each failure came before the fly-in had begun.
  EXPECT_EQ(backPool->NumActive() + backPool->NumInactive(), 0u);
  EXPECT_THAT(view->_rewardClaimedIcon->_highlight->TriggerHistory(), IsEmpty());
  // Switched off again so that the claim system opens the popup itself, as it would in a normal
  // claim.
  view->gameObject().SetActive(false);

  const auto failed = system->Show({Rod(2), Rod(5)}, From(Spot()));
  ASSERT_TRUE(Done(failed));
  const auto errors = Errors();
  // Exactly one line: the three direct plays above handed their failures to the caller through the
  // task and logged no error.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], AllOf(HasSubstr("MultipleCards"), HasSubstr("no rod 5")));
  EXPECT_THAT(popups, ::testing::Contains("MultipleCardsRewardsClaim closed"));
  // A currency claim goes to another popup, a scripted one, whose record shows that it was played.
  const auto next = system->Show({Soft(3)}, From(Spot()));
  ASSERT_TRUE(Done(next));
  EXPECT_EQ(scripted[P::CurrenciesRewardsClaim]->played.size(), 1u);
}

// The layout's own clips end the opening and the flips: a pack of seven on
// the five slots plays through in the sum of its waits, flights and clips.
class CardPackShippedClipsTest : public CardPackFlowTest {
 protected:
  // Only the clip lengths differ from the hand-fired setup; the slots and the timings are the
  // same, so no Fire call is needed here.
  CardPackShippedClipsTest() : CardPackFlowTest({{"OpenClipLength", 0.6}, {"FlipClipLength", 0.5}, {"SlotCount", 5}}) {}
};

TEST_F(CardPackShippedClipsTest, APackPlaysThroughOnItsClipsAndEveryShownCardIsRevealed) {
  // The expected total is 3.1 s. The five flights to the panel overlap: the last card leaves 4 *
  // 0.15 = 0.6 s after the first and then needs its own 0.3 s. The tolerance of 12 frames, 0.2 s,
  // allows for the frames lost between stages.
  const double start = engine::Time::time();
  const auto claim = system->Show({Lure(1), Lure(2), Lure(3), Lure(4), Lure(5), Lure(6), Lure(7)}, From(Spot()));
  // Collected frame by frame, because a card is switched off again once it has landed and could
  // not be counted at the end.
  std::set<const engine::GameObject*> revealed;
  ASSERT_TRUE(StepUntil([&] {
    for (const auto& card : view->CardsFlyIcons())
      if (card->activeSelf()) revealed.insert(card.get());
    return claim.IsCompleted();
  }));
  EXPECT_EQ(revealed.size(), 5u);
  // Waits 0.2, 0.1, 0.3 and 0.2; flights 0.3 and 0.3 + 4 * 0.15; clips 0.6 and 0.5.
  EXPECT_NEAR(engine::Time::time() - start, 0.2 + 0.3 + 0.1 + 0.6 + 0.5 + 0.3 + 0.3 + 4 * 0.15 + 0.2, 12.0 / 60);
  EXPECT_TRUE(claim.IsCompletedSuccessfully()) << "the flow was reported finished";
  // The one warning is about the two cards that found no slot.
  EXPECT_EQ(Warnings().size(), 1u);
  EXPECT_THAT(Errors(), IsEmpty());
}

}  // namespace
}  // namespace game::features::reward_screens::testing

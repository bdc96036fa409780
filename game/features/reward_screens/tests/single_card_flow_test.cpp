// The single-card claim popup from its shipped layout under the real claim
// system, on the frame clock: a lure lands on the equipped lure's card, a
// rod on the rod button ("Show", "Highlight", "Hide"), the flying copy goes
// back to its pool at the panel, a cancellation in the panel's pause leaves
// the panel shown, how long a play lasts, and the plays that cannot be made.
#include <gmock/gmock.h>

#include "game/features/reward_screens/claim_flows/claim_flow_layouts.h"
#include "game/features/reward_screens/claim_flows/single_card_flow_view.h"
#include "game/features/reward_screens/tests/claim_flows_fixture.h"
#include "game/fishing/hud/current_lure_card.h"
#include "game/player_state/testing/lure_cards.h"
#include "game/player_state/testing/rod_cards.h"
#include "game/ui/cards/card_view_layouts.h"
#include "game/ui/cards/lure_card_view.h"
#include "game/ui/cards/rod_card_views.h"

namespace game::features::reward_screens::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

ps::LureCardPtr LureCard(int16_t id, ItemRarity rarity) {
  // Copies the made card before changing its rarity, so the change stays with this copy.
  auto card = std::make_shared<ps::LureCardData>(*ps::testing::MakeLureCard(id));
  card->RarityEnum = rarity;
  return card;
}

// The lure cards by id that the test puts in.
class KnownLures final : public ps::ICardsSystem {
 public:
  Task<void> FetchCards() override { co_return; }
  // An id that was not put in throws from at() instead of giving a null card.
  ps::LureCardPtr GetLureCardById(int16_t lureId) override { return cards.at(lureId); }
  ps::LureCardPtr GetLureData(const ::Common::Base::Types::Structs::ItemTypeItemId& id) override { return cards.at(id.ItemId); }
  std::map<int16_t, ps::LureCardPtr> cards;
};

// Puts the shipped single-card layout into the claim system's container and registers its view as
// the SingleCardRewardsClaim popup. Tests then either send a claim through the system and step
// frames, or call the view directly. What they look at is the view's own parts, the two icon pools
// and the popups list that Watch fills.
class SingleCardFlowTest : public ClaimFlowsTest {
 protected:
  SingleCardFlowTest() {
    auto& tuning = *settings->_lureCardFlowSettings;
    // The delays and flight times set here are the numbers the tests add up. A full lure play
    // takes 0.2 + 0.3 + 0.4 + 0.3 + 0.5 + 0.35 = 2.05 s, so changing one of them moves the
    // expected times below.
    tuning._flyIconsDelay = 0.2f;
    tuning._flyToCenter = {0.3f, Quellbay::Utils::EasingFunctions::Linear, 0, 1.2f};
    tuning._flyToPanelDelay = 0.4f;
    tuning._flyToPanel = {0.3f, Quellbay::Utils::EasingFunctions::Linear, 0, 0.5f};
    tuning._highlightDuration = 0.5f;
    // Past the current-lure card's hide clip.
    tuning._hideDelay = 0.35f;
    // Each rarity gets its own material object, so comparing pointers shows which rarity a glow
    // was chosen for.
    tuning._rarityMaterialSettings->_materials = {
        {ItemRarity::Common, commonGlow}, {ItemRarity::Rare, rareGlow}, {ItemRarity::Legendary, legendaryGlow}};
    // The rewarded lure 7 is Rare and the equipped lure 3 is Legendary. With different rarities, a
    // glow taken from the wrong one of the two cards is noticed.
    lures->cards = {{7, LureCard(7, ItemRarity::Rare)}, {3, LureCard(3, ItemRarity::Legendary)}};
    equipped->Lure.SetValue(lures->cards.at(3));
    // Rod 2 is the one rod held; the failing claim further down uses rod 5 for that reason.
    rods->Held.Add(2, ps::testing::MakeRodCard(2));
    auto& c = *container;
    c.Bind<ps::IEquippedLureCardsData>().FromInstance(equipped);
    c.Bind<ps::ICardsSystem>().FromInstance(lures);
    c.Bind<ps::IRodCardsData>().FromInstance(rods);
    // The shipped layout, installed as the scene installs it. Its card views
    // would take the card pictures' services, which this rig has none of:
    // only the popup's own parts are injected.
    layout = engine::Instantiate(*MakeSingleCardRewardsClaimPopupLayout(nlohmann::json::object()), &singleRoot->transform());
    view = layout->GetComponent<SingleCardFlowView>();
    layout->GetComponent<SingleCardFlowViewInstaller>()->InstallInto(c);
    platform::di::detail::Arguments none;
    view->Inject(c, none);
    layout->GetComponentInChildren<ui::LureCardImageHighlighter>(true)->Inject(c, none);
    c.ResolveRoots();
    rig.popups.Provide(P::SingleCardRewardsClaim, view);
    Watch("SingleCardRewardsClaim", *view);
    // The cast gives null if the layout carries another kind of card view, which the first test
    // checks before using it.
    currentCard = std::dynamic_pointer_cast<fishing::CurrentLureCardView>(
        view->_luresPanel->GetComponent<ui::LureCardPanelShower>()->_currentLureCardView);
    rodButton = view->_rodPanel->GetComponent<ui::RodCardPanelShower>()->_rodButton;
    // Taken from the same container the view was injected from, so that the counts in the tests
    // are those of the pools the popup uses.
    lurePool = c.Resolve<ui::LureCardIconPool>();
    rodPool = c.Resolve<ui::RodCardIconPool>();
  }
  ~SingleCardFlowTest() override {
    // The view is asked for its object only while it still has an owner, and the object is
    // destroyed only if nothing did so before. The final step gives the destruction a frame to
    // run.
    if (view->HasOwner() && !view->gameObject().IsDestroyed()) engine::Object::Destroy(&view->gameObject());
    engine::Object::Destroy(singleRoot.get());
    engine.Step();
  }

  // The calling screen's card of the reward.
  std::shared_ptr<engine::RectTransform> CardSpot(const ui::BaseCardView::BaseCardPtr& card, bool lure = true) {
    auto object = engine::GameObject::Create("CardSpot");
    auto rect = object->AddComponent<engine::RectTransform>();
    std::shared_ptr<ui::BaseCardView> cardView;
    // The flag has to agree with the card passed in, because it alone decides whether a lure view
    // or a rod view receives that card.
    if (lure)
      cardView = ui::BuildLureCardView(*object);
    else
      cardView = ui::BuildRodCardView(*object);
    cardView->SetData(card);
    rect->SetPosition({-200, 300, 0});
    return rect;
  }
  engine::Vector3 Target(const ui::CardsPanel& panel, ui::PanelTargetType type) const {
    return panel.GetTarget(type)->transform().position();
  }
  // Null while the group holds no icon, so it can be polled from a StepUntil condition.
  ui::UiObject FlyingIcon() const { return view->_iconGroup->Icons().empty() ? nullptr : view->_iconGroup->Icons().front(); }

  std::shared_ptr<engine::Material> commonGlow = std::make_shared<engine::Material>("common glow");
  std::shared_ptr<engine::Material> rareGlow = std::make_shared<engine::Material>("rare glow");
  std::shared_ptr<engine::Material> legendaryGlow = std::make_shared<engine::Material>("legendary glow");
  std::shared_ptr<KnownLures> lures = std::make_shared<KnownLures>();
  std::shared_ptr<ps::testing::FakeEquippedLureCardsData> equipped = std::make_shared<ps::testing::FakeEquippedLureCardsData>();
  std::shared_ptr<ps::testing::FakeRodCardsData> rods = std::make_shared<ps::testing::FakeRodCardsData>();
  std::shared_ptr<engine::GameObject> singleRoot = engine::GameObject::Create("SingleCardPopupHolder");
  std::shared_ptr<engine::GameObject> layout;
  std::shared_ptr<SingleCardFlowView> view;
  std::shared_ptr<fishing::CurrentLureCardView> currentCard;
  std::shared_ptr<platform::ui::Animator> rodButton;
  std::shared_ptr<ui::LureCardIconPool> lurePool;
  std::shared_ptr<ui::RodCardIconPool> rodPool;
};

// Follows one lure claim through its visible stages: the claimed card lights up, the copy reaches
// the centre, the panel appears, the copy lands, and the popup closes. Each wait stops on the
// first frame of a stage, and the checks after it describe that frame.
TEST_F(SingleCardFlowTest, ALureLightsUpAsItselfAndLandsOnTheEquippedLuresCardWhichFlashes) {
  ASSERT_NE(currentCard, nullptr);
  EXPECT_FALSE(currentCard->gameObject().activeSelf()) << "this popup's current-lure card starts off";
  const auto reward = lures->cards.at(7);
  const auto claim = system->Show({Lure(7)}, From(CardSpot(reward)));
  ASSERT_TRUE(StepUntil([&] { return !popups.empty(); }));
  // The claimed card is the rewarded lure with its rarity's glow; the panel
  // took the equipped lure through the current-lure card's face.
  const auto& claimed = *view->_lureRewardClaimedIcon;
  EXPECT_EQ(claimed._cardView->BaseCardData(), reward);
  // Rare belongs to the reward. The panel's own highlight is checked below for Legendary, the
  // equipped lure's rarity, so the two glows cannot be swapped unnoticed.
  EXPECT_EQ(claimed._highlightImage->material, rareGlow);
  EXPECT_THAT(claimed._highlight->TriggerHistory(), ElementsAre("Highlight"));
  const auto drawn = std::dynamic_pointer_cast<ui::LureCardView>(currentCard->_lureCardView);
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(drawn->LureCardData(), equipped->Lure.Value());
  EXPECT_EQ(view->_luresPanel->GetComponent<ui::LureCardImageHighlighter>()->_highlightImage->material, legendaryGlow);

  // The copy flies to the centre, then the panel shows with its animation.
  ASSERT_TRUE(StepUntil([&] { return currentCard->gameObject().activeSelf(); }));
  // The pointer is kept for the landing check, because by then the icon may have left the group
  // that FlyingIcon reads.
  const auto icon = FlyingIcon();
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->GetComponent<ui::CardFlyIcon>()->_cardView->BaseCardData(), reward);
  EXPECT_EQ(icon->GetComponent<ui::CardFlyIcon>()->highlight->material, rareGlow);
  const auto center = Target(*view->_luresPanel, ui::PanelTargetType::Center);
  EXPECT_NEAR(icon->transform().position().x, center.x, 1e-3);
  EXPECT_NEAR(icon->transform().position().y, center.y, 1e-3);
  // The history must hold this one trigger and nothing before it: the copy drops its highlight on
  // arriving at the centre.
  EXPECT_THAT(icon->GetComponent<ui::CardFlyIcon>()->_highlightAnimator->TriggerHistory(), ElementsAre("HideHighlight"));
  EXPECT_EQ(currentCard->_animator->CurrentStateName(), fishing::CurrentLureCardView::ShowState);

  // It lands on the card, which flashes and hides again; then the popup closes.
  const auto glow = view->_luresPanel->GetComponent<ui::LureCardPanelHighlighter>()->_highlightAnimator;
  // The glow's first trigger marks the landing, so the icon's position is compared with the panel
  // target on that very frame.
  ASSERT_TRUE(StepUntil([&] { return !glow->TriggerHistory().empty(); }));
  const auto panel = Target(*view->_luresPanel, ui::PanelTargetType::Panel);
  EXPECT_NEAR(icon->transform().position().y, panel.y, 1e-3);
  ASSERT_TRUE(Done(claim));
  // The claim can complete before the card's hide clip has run out, so this waits for the card to
  // go off and for all four popup events, two shown and two closed.
  ASSERT_TRUE(StepUntil([&] { return !currentCard->gameObject().activeSelf() && popups.size() == 4; }));
  EXPECT_THAT(popups, ElementsAre("SingleCardRewardsClaim shown", "RewardsClaim shown", "SingleCardRewardsClaim closed",
                                  "RewardsClaim closed"));
  EXPECT_THAT(Errors(), IsEmpty());
  EXPECT_THAT(EngineErrors(), IsEmpty());
}

TEST_F(SingleCardFlowTest, ARodGivesTheRodButtonShowHighlightAndHideApartByTheFlightsAndWaits) {
  const auto rod = rods->Held.Find(2);
  ASSERT_NE(rod, nullptr);
  // Engine time, not real time, so the measured gaps depend on the frames stepped and not on the
  // speed of the machine.
  const double start = engine::Time::time();
  std::vector<double> at;
  const auto claim = system->Show({Rod(2)}, From(CardSpot(*rod, false)));
  // The condition is evaluated as frames go by and notes when each new trigger was first seen. The
  // inner loop keeps the times and the trigger history the same length even if two triggers come
  // within one frame.
  ASSERT_TRUE(StepUntil([&] {
    while (at.size() < rodButton->TriggerHistory().size()) at.push_back(engine::Time::time() - start);
    return claim.IsCompleted();
  }));
  EXPECT_THAT(rodButton->TriggerHistory(), ElementsAre("Show", "Highlight", "Hide"));
  // The three entries are indexed below, so a missing one has to stop the test here.
  ASSERT_EQ(at.size(), 3u);
  constexpr double frame = 1.0 / 60;
  // Shown after the pause and the flight to the centre; lit after the panel's
  // pause and the flight into it; hidden after the highlight.
  EXPECT_NEAR(at[0], 0.2 + 0.3, 3 * frame);
  EXPECT_NEAR(at[1] - at[0], 0.4 + 0.3, 3 * frame);
  EXPECT_NEAR(at[2] - at[1], 0.5, 3 * frame);
  EXPECT_EQ(view->_rodRewardClaimedIcon->_cardView->BaseCardData(), *rod);
  EXPECT_THAT(view->_lureRewardClaimedIcon->_highlight->TriggerHistory(), IsEmpty());
  EXPECT_FALSE(currentCard->gameObject().activeSelf()) << "a rod leaves the lure panel alone";
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(SingleCardFlowTest, TheFlyingCopyGoesBackToItsPoolAtThePanelNotAtTheCentre) {
  const auto claim = system->Show({Lure(7)}, From(CardSpot(lures->cards.at(7))));
  ASSERT_TRUE(StepUntil([&] { return currentCard->gameObject().activeSelf(); }));
  const auto icon = FlyingIcon();
  ASSERT_NE(icon, nullptr);
  EXPECT_TRUE(icon->activeSelf());
  // At the centre the copy is still in use: one active and none inactive. A return to the pool at
  // this point would end the flight before the panel.
  EXPECT_EQ(lurePool->NumActive(), 1u);
  EXPECT_EQ(lurePool->NumInactive(), 0u);
  ASSERT_TRUE(StepUntil([&] { return lurePool->NumInactive() == 1; }));
  EXPECT_FALSE(icon->activeSelf());
  // The copy has to come back at full size, since the next claim takes this same object.
  EXPECT_EQ(icon->transform().localScale(), (engine::Vector3{1, 1, 1}));
  EXPECT_EQ(rodPool->NumActive() + rodPool->NumInactive(), 0u);
  ASSERT_TRUE(Done(claim));
  // The next lure takes the same copy.
  const auto again = system->Show({Lure(7)}, From(CardSpot(lures->cards.at(7))));
  // Both conditions are needed: the group must show an icon and the pool must count it as active,
  // so a copy still resting in the pool does not satisfy the wait.
  ASSERT_TRUE(StepUntil([&] { return FlyingIcon() && lurePool->NumActive() == 1; }));
  // The same pointer proves reuse; a newly made copy would be another object.
  EXPECT_EQ(FlyingIcon(), icon);
  ASSERT_TRUE(Done(again));
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(SingleCardFlowTest, ACancellationInThePanelsPauseLeavesThePanelShownAndFliesNoFurther) {
  const auto claim = system->Show({Lure(7)}, From(CardSpot(lures->cards.at(7))));
  ASSERT_TRUE(StepUntil([&] { return currentCard->gameObject().activeSelf(); }));
  const auto icon = FlyingIcon();
  const auto center = icon->transform().position();
  // Five frames are about 0.08 s, well inside the panel's 0.4 s pause, so the cancellation falls
  // between the two flights.
  engine.Step(5);
  lifetime->Cancel();
  // A cancelled claim still completes and does not hang its caller.
  ASSERT_TRUE(Done(claim));
  // 90 frames are 1.5 s. What was left of the play is 0.4 + 0.3 + 0.5 + 0.35 - 0.08, about 1.47 s,
  // so a flight or flash that survived the cancellation would show by now.
  engine.Step(90);
  EXPECT_TRUE(currentCard->gameObject().activeSelf()) << "nothing shown is undone";
  EXPECT_EQ(icon->transform().position(), center);
  // The copy is not returned to the pool either; it stays where the cancellation found it.
  EXPECT_TRUE(icon->activeSelf());
  EXPECT_THAT(view->_luresPanel->GetComponent<ui::LureCardPanelHighlighter>()->_highlightAnimator->TriggerHistory(), IsEmpty());
  EXPECT_FALSE(view->gameObject().activeSelf()) << "the flow object closed the popup";
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(SingleCardFlowTest, APlayLastsItsSixTermsAndOnlyTheFirstRewardPlays) {
  // The view is played directly here, without the claim system that would otherwise show it, so
  // its object is switched on by hand.
  view->gameObject().SetActive(true);
  const double start = engine::Time::time();
  const auto play = view->PlayFlowAsync({Lure(7), Lure(3)}, CardSpot(lures->cards.at(7)), lifetime->Token());
  ASSERT_TRUE(Done(play));
  EXPECT_TRUE(play.IsCompletedSuccessfully());
  // The terms are the delay before the flight, the flight to the centre, the panel's pause, the
  // flight into the panel, the highlight and the hide delay: 2.05 s in all, give or take four
  // frames.
  EXPECT_NEAR(engine::Time::time() - start, 0.2 + 0.3 + 0.4 + 0.3 + 0.5 + 0.35, 4.0 / 60);
  EXPECT_EQ(view->_lureRewardClaimedIcon->_cardView->BaseCardData(), lures->cards.at(7));
  // Two rewards were passed but a single copy was ever made, so lure 3 never flew.
  EXPECT_EQ(lurePool->NumActive() + lurePool->NumInactive(), 1u);
  EXPECT_EQ(view->RewardType(), ItemType::Lure);
}

TEST_F(SingleCardFlowTest, APlayThatCannotBeMadeIsWrittenAsAnErrorAndTheNextClaimPlays) {
  struct Row {
    const char* name;
    ItemValue reward;
    // A function and not a ready spot, so each card object is created when its own row runs.
    std::function<std::shared_ptr<engine::RectTransform>()> spot;
    const char* error;
  };
  const Row rows[] = {
      {"a spot without a card", Lure(7), [this] { return Spot(); }, "shows no card"},
      {"a rod the player does not hold", Rod(5), [this] { return CardSpot(ps::testing::MakeRodCard(5), false); }, "no rod 5"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The rows share the log and the popup list. Without clearing both, the second row would count
    // the first row's error and could find its closed event.
    logWriter->Clear();
    popups.clear();
    const auto failed = system->Show({row.reward}, From(row.spot()));
    // Done only once the flow was reported finished.
    ASSERT_TRUE(Done(failed));
    EXPECT_THAT(popups, ::testing::Contains("SingleCardRewardsClaim closed"));
    const auto errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("SingleCard"));
    EXPECT_THAT(errors[0], HasSubstr(row.error));
    EXPECT_FALSE(view->gameObject().activeSelf());
    // A currency reward goes to another flow. Its completion shows that the failed claim did not
    // leave the system stuck.
    const auto next = system->Show({Soft(3)}, From(Spot()));
    ASSERT_TRUE(Done(next));
  }
  // One currency claim per row, two rows.
  EXPECT_EQ(scripted[P::CurrenciesRewardsClaim]->played.size(), 2u);
}

}  // namespace
}  // namespace game::features::reward_screens::testing

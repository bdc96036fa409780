// The claim popups' framework under the real claim system and popup
// machinery, on the frame clock: when a flow is reported finished (after its
// play, never after a cancellation, once after a failure), which popups a
// list plays in, the dimming shadow's fades, and the claimed icon's copy of
// the reward's spot.
#include <gmock/gmock.h>

#include "game/features/reward_screens/tests/claim_flows_fixture.h"

namespace game::features::reward_screens::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The shadow dims through its background's alpha. The tests below read 1 before the first show,
// 0.6 once shown and 0 once hidden.
float Alpha(const RewardsClaimView& view) { return view._background->color().a; }

// Follows one claim from the play to the shadow's end: no report while the view plays, one after
// it.
TEST_F(ClaimFlowsTest, AFinishedPlayIsReportedOnceAfterTheViewsPlayEnds) {
  auto& view = *scripted[P::CurrenciesRewardsClaim];
  // Past the shadow's fade-in.
  view.seconds = 0.5f;
  // The play of 0.5 s outlasts the 0.2 s fade, which fixes the order of the events checked below.
  // With a play as short as the fade the two could end in either order.
  const auto claim = system->Show({Soft(300)}, From(Spot()));
  ASSERT_TRUE(StepUntil([&] { return view.playing == 1; }));
  EXPECT_EQ(currencies->reports, 0);
  ASSERT_TRUE(Done(claim));
  EXPECT_TRUE(claim.IsCompletedSuccessfully());
  EXPECT_EQ(view.completed, 1);
  EXPECT_EQ(currencies->reports, 1);
  // The claim can complete while the shadow is still fading out, so its end is awaited separately.
  ASSERT_TRUE(StepUntil([&] { return !shadow->gameObject().activeSelf(); }));
  // The shadow's shown event ends its fade-in, after the flow's popup opened.
  EXPECT_THAT(popups, ElementsAre("CurrenciesRewardsClaim shown", "RewardsClaim shown", "CurrenciesRewardsClaim closed",
                                  "RewardsClaim closed"));
  EXPECT_EQ(Alpha(*shadow), 0);
  EXPECT_THAT(Errors(), IsEmpty());
}

// The play is cut in its middle. The scripted view's delay ends with the token, so the line that
// counts a completed play is not reached, and the lure's group never starts.
TEST_F(ClaimFlowsTest, ACancelledPlayIsNotReportedAndTheFlowObjectClosesThePopup) {
  auto& view = *scripted[P::CurrenciesRewardsClaim];
  view.seconds = 0.5f;
  const auto claim = system->Show({Soft(300), Lure(4)}, From(Spot()));
  // Two events mean that both the popup and the shadow are fully shown, so the cancel falls inside
  // the play and not inside the fade-in.
  ASSERT_TRUE(StepUntil([&] { return popups.size() == 2; }));
  lifetime->Cancel();
  ASSERT_TRUE(Done(claim));
  // Extra frames give a late report or a second close event the chance to appear before the
  // checks.
  engine.Step(30);
  EXPECT_EQ(view.completed, 0);
  EXPECT_EQ(currencies->reports, 0);
  EXPECT_THAT(scripted[P::SingleCardRewardsClaim]->played, IsEmpty()) << "the claim ends with the cancellation";
  EXPECT_FALSE(view.gameObject().activeSelf());
  EXPECT_FALSE(shadow->gameObject().activeSelf());
  // The shadow's shown event ends its fade-in, after the flow's popup opened.
  EXPECT_THAT(popups, ElementsAre("CurrenciesRewardsClaim shown", "RewardsClaim shown", "CurrenciesRewardsClaim closed",
                                  "RewardsClaim closed"));
  EXPECT_THAT(Errors(), IsEmpty());
}

// Two claims are started back to back and fail in different ways; each must free the way for the
// one after it.
TEST_F(ClaimFlowsTest, AFailedPlayIsWrittenAsAnErrorReportedOnceAndTheNextClaimPlays) {
  // A chest spot without a picture, then a flow that breaks at its end.
  auto bare = engine::GameObject::Create("BareSpot")->AddComponent<engine::RectTransform>();
  // A chest at the head takes the whole list, so Soft(30) is part of its contents and does not
  // play in the currencies popup.
  const auto first = system->Show({Chest(12), Soft(30)}, From(bare));
  scripted[P::CurrenciesRewardsClaim]->fail = true;
  // Shown before the first claim is awaited, so it also covers a claim that arrives behind a
  // failing one.
  const auto second = system->Show({Soft(5)}, From(Spot()));
  ASSERT_TRUE(Done(first));
  EXPECT_TRUE(chests->received.empty());
  ASSERT_TRUE(Done(second));
  // The scripted play throws after its delay, yet the flow still gets its one report; without it
  // the claim would have nothing to end on.
  EXPECT_EQ(currencies->reports, 1);
  // A third claim still gets the one permit.
  scripted[P::CurrenciesRewardsClaim]->fail = false;
  const auto third = system->Show({Hard(1)}, From(Spot()));
  ASSERT_TRUE(Done(third));
  // The two plays are those of the second and third claims; the first claim adds none.
  EXPECT_EQ(scripted[P::CurrenciesRewardsClaim]->played.size(), 2u);
  const auto errors = Errors();
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_THAT(errors[0], HasSubstr("Chest"));
  EXPECT_THAT(errors[0], HasSubstr("BareSpot"));
  EXPECT_THAT(errors[1], HasSubstr("Currencies"));
  EXPECT_THAT(errors[1], HasSubstr("the scripted flow broke"));
}

// Runs each list through the real grouping and compares the popups it plays in, in order, with the
// rewards each was given.
TEST_F(ClaimFlowsTest, EachGroupPlaysInThePopupOfItsKindAndCount) {
  struct Row {
    const char* name;
    RewardList rewards;
    // Each line is the popup's name and its rewards as type:id x amount, so Soft(300) reads
    // 1:1x300 and Lure(7) reads 3:7x1.
    Log played;
  };
  const Row rows[] = {
      {"a currency, a lure, a currency: both currencies first, then the lure",
       {Soft(300), Lure(7), Hard(5)},
       {"CurrenciesRewardsClaim: 1:1x300 1:2x5", "SingleCardRewardsClaim: 3:7x1"}},
      {"two lures: one card pack", {Lure(7), Lure(8)}, {"MultipleCardsRewardsClaim: 3:7x1 3:8x1"}},
      {"a lure and a rod: two single cards in order", {Rod(2), Lure(7)}, {"SingleCardRewardsClaim: 2:2x1", "SingleCardRewardsClaim: 3:7x1"}},
      {"a chest first: the whole list in the chest popup", {Chest(12), Soft(300), Lure(7)}, {"ChestRewardsClaim: 12 with 1:1x300 3:7x1"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The views and the chest model live through all rows. Their records must be emptied, because
    // `seen` starts again from zero and would otherwise log earlier plays once more.
    for (auto& [id, view] : scripted) view->played.clear();
    chests->received.clear();
    Log played;
    std::map<P, size_t> seen;
    const auto claim = system->Show(row.rewards, From(Spot()));
    // The predicate is also the observer: at each poll it logs the plays added since the last one.
    // Polling as the claim runs is what gives the order across different views.
    ASSERT_TRUE(StepUntil([&] {
      for (auto& [id, view] : scripted)
        for (; seen[id] < view->played.size(); ++seen[id]) played.push_back(ui::ToString(id) + ": " + Text(view->played[seen[id]]));
      // The opening screen claims what it was handed.
      if (chests->received.size() > seen[P::ChestRewardsClaim]) {
        const auto& handed = chests->received[seen[P::ChestRewardsClaim]++];
        played.push_back("ChestRewardsClaim: " + std::to_string(handed.chestId) + " with " + Text(handed.rewards));
        // A chest play waits until a reward is claimed, so without this call the chest row would
        // never complete.
        chests->RewardClaimed();
      }
      return claim.IsCompleted();
    }));
    EXPECT_EQ(played, row.played);
  }
  EXPECT_THAT(Errors(), IsEmpty());
}

// Interrupts a fade-out with a new show and checks that the alpha carries on from where it stood
// instead of jumping.
TEST_F(ClaimFlowsTest, TheShadowFadesInFromItsColoursAlphaAndAReenablingCutsAFadeOutShort) {
  const auto entry = container->Resolve<ui::RewardsClaimViewEntrySystem>();
  // The view is made with the opaque black of the settings.
  EXPECT_EQ(shadow->_background->color(), (engine::Color{0, 0, 0, 1}));
  entry->Show();
  ASSERT_TRUE(StepUntil([&] { return !popups.empty(); }));
  EXPECT_FLOAT_EQ(Alpha(*shadow), 0.6f);
  entry->Hide();
  // 0.35 lies a little above the middle between 0.6 and 0, so the next show arrives while the
  // fade-out is still running.
  ASSERT_TRUE(StepUntil([&] { return Alpha(*shadow) < 0.35f; }));
  const float cut = Alpha(*shadow);
  EXPECT_GT(cut, 0);
  popups.clear();
  entry->Show();
  // No frame has passed since the show, so the close event must have been raised within the call
  // itself.
  EXPECT_THAT(popups, ElementsAre("RewardsClaim closed")) << "hidden at once, the fade-out stopped";
  EXPECT_FLOAT_EQ(Alpha(*shadow), cut);
  EXPECT_TRUE(shadow->gameObject().activeSelf());
  engine.Step();
  EXPECT_GE(Alpha(*shadow), cut) << "the fade-in starts where the cut left the alpha";
  ASSERT_TRUE(StepUntil([&] { return popups.size() == 2; }));
  EXPECT_THAT(popups, ElementsAre("RewardsClaim closed", "RewardsClaim shown"));
  EXPECT_FLOAT_EQ(Alpha(*shadow), 0.6f);
}

// Covers both ways a hide can meet a running fade: during the fade-in, and during another
// fade-out.
TEST_F(ClaimFlowsTest, AHideDuringTheFadeInStopsItSoNoShownEventFollows) {
  // A claim whose only group has no flow: the shadow opens and closes at once.
  const auto claim = system->Show({ItemValue(ItemType::Fish, 3, 1)}, From(Spot()));
  // Complete without a single step, as there is nothing to play; only the shadow's fade-out is
  // left for the frames that follow.
  ASSERT_TRUE(claim.IsCompleted());
  ASSERT_TRUE(StepUntil([&] { return !shadow->gameObject().activeSelf(); }));
  engine.Step(30);
  EXPECT_THAT(popups, ElementsAre("RewardsClaim closed"));
  EXPECT_EQ(Alpha(*shadow), 0);
  EXPECT_THAT(EngineErrors(), ElementsAre(HasSubstr("Could not find flow for the type Fish and count 1")));

  // A hide while a fade-out runs stops it before its own starts.
  shadow->Show();
  // The close event of the first half is still in the list, so the second entry is the new shown
  // event.
  ASSERT_TRUE(StepUntil([&] { return popups.size() == 2; }));
  shadow->Hide(false);
  engine.Step(3);
  // Two hides must give one close event. If the first fade-out went on beside the second, a
  // further one would turn up in the frames stepped below.
  shadow->Hide(false);
  ASSERT_TRUE(StepUntil([&] { return !shadow->gameObject().activeSelf(); }));
  engine.Step(30);
  EXPECT_THAT(popups, ElementsAre("RewardsClaim closed", "RewardsClaim shown", "RewardsClaim closed"));
}

// The rotation, anchors, offset, size and scale are all set to distinct values, so a property that
// is not taken over from the spot shows up as a mismatch.
TEST_F(ClaimFlowsTest, TheClaimedIconSitsExactlyOverTheSpotWithItsPictureAndLightsUp) {
  auto canvas = engine::GameObject::Create("Canvas");
  auto spotObject = engine::GameObject::Create("Spot", &canvas->transform());
  auto spot = spotObject->AddComponent<engine::RectTransform>();
  auto sprite = std::make_shared<engine::Sprite>("chest_3", engine::Vector2{64, 64});
  spotObject->AddComponent<platform::ui::Image>()->SetSprite(sprite);
  canvas->transform().SetLocalEulerAngles({0, 0, 30});
  spot->SetAnchorMin({0.2f, 0.3f});
  spot->SetAnchorMax({0.4f, 0.5f});
  spot->SetAnchoredPosition({15, -25});
  spot->SetSizeDelta({120, 90});
  spot->SetLocalScale({1.5f, 1.5f, 1});

  auto& icon = *chestView->_rewardClaimedIcon;
  // Called directly on the chest popup's icon, with no claim running.
  icon.Show(*spot);
  // Compared in world space, because the icon and the spot hang under different parents. The
  // tolerance is for computed values; the copied ones below must match exactly.
  const auto at = icon.transform().position();
  const auto expected = spot->position();
  EXPECT_NEAR(at.x, expected.x, 1e-3);
  EXPECT_NEAR(at.y, expected.y, 1e-3);
  EXPECT_EQ(icon.transform().localScale(), (engine::Vector3{1.5f, 1.5f, 1}));
  EXPECT_NEAR(icon.transform().eulerAngles().z, 30, 1e-3);
  auto picture = icon._icon->gameObject().GetComponent<engine::RectTransform>();
  EXPECT_EQ(picture->anchorMin(), (engine::Vector2{0.2f, 0.3f}));
  EXPECT_EQ(picture->anchorMax(), (engine::Vector2{0.4f, 0.5f}));
  EXPECT_EQ(picture->anchoredPosition(), (engine::Vector2{15, -25}));
  EXPECT_EQ(picture->sizeDelta(), (engine::Vector2{120, 90}));
  EXPECT_EQ(icon._icon->sprite(), sprite);
  EXPECT_THAT(icon._highlight->TriggerHistory(), ElementsAre("Highlight"));
}

}  // namespace
}  // namespace game::features::reward_screens::testing

// The rod-into-parts ceremony: the rod card glides to the centre, the part
// cards sit in their places, and the overlay hides a frame plus the set
// delay after the animation starts, unless the game resets first.
#include <gmock/gmock.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/player_state/testing/given_claim_view_settings.h"
#include "game/features/chests/opening/turn_rod_into_parts_view.h"
#include "game/ui/cards/reward_card_views.h"
#include "game/ui/testing/popup_test_support.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/ui/animator.h"

namespace game::features::chests {
namespace {

namespace engine = platform::engine;
using engine::GameObject;

// Frame length in seconds for the timed waits. Elapsed time grows a whole frame at a time, so the
// duration checks below allow one and a half frames, 0.015 s, either way.
constexpr float kFrame = 0.01f;

// Every timing is zero except the two the tests measure, 0.3 s for the rod's glide and 0.5 s for
// the wait before hiding, so a measured time can be traced back to a single setting.
class CeremonyFlow final : public player_state::IChestFlowSettings {
 public:
  float HideDelay() const override { return 0; }
  player_state::FlySettings FlyToPanel() const override { return {}; }
  float FlyIconsDelay() const override { return 0; }
  float FlyToPanelDelay() const override { return 0; }
  double ShowPanelDuration() const override { return 0; }
  float BackgroundFadeDuration() const override { return 0; }
  player_state::DiagonalSpreadSettings FlyToGrid() const override { return {}; }
  float FlyToGridDelay() const override { return 0; }
  int32_t GetCurrenciesIconsCount(int32_t) const override { return 0; }
  int32_t GetBoostersIconsCount(int32_t) const override { return 0; }
  float RodCardMovingToCenterDuration() const override { return 0.3f; }
  float DelayBeforeCardsDisappear() const override { return 0; }
  float DelayAfterCardsDisappear() const override { return 0.5f; }
};
// The chest flow's timings alone.
struct FlowOnly {
  FlowOnly() { given.chest = flow; }
  std::shared_ptr<CeremonyFlow> flow = std::make_shared<CeremonyFlow>();
  player_state::testing::GivenClaimViewSettings given;
};

std::shared_ptr<engine::RectTransform> Place(const std::string& name, engine::Transform* parent, engine::Vector3 at) {
  auto rect = GameObject::Create(name, parent)->AddComponent<engine::RectTransform>();
  rect->SetPosition(at);
  return rect;
}

// Sets up an overlay with one rod place and four part places, and a separate grid that holds the
// real cards. The cards start outside the overlay, so a test can tell that the ceremony moved
// them.
class TurnRodIntoPartsTest : public ui::testing::UiTest {
 protected:
  TurnRodIntoPartsTest() {
    view = MakeView<TurnRodIntoPartsView>("Ceremony");
    view->_rodCardTransform = Place("RodPlace", &view->transform(), {0, 0, 0});
    for (int i = 0; i < 4; ++i) view->_partCards.push_back(Place("PartPlace" + std::to_string(i), &view->transform(), {100.f * i, 50, 0}));
    view->_animator = view->gameObject().AddComponent<platform::ui::Animator>();
    // The view gets this fixture's token, so reset.Cancel() in a test stands for the game's reset.
    view->Construct(reset.Token(), settings.given);
    auto grid = Place("Grid", nullptr, {0, 0, 0});
    auto rodObject = GameObject::Create("Rod", &grid->transform());
    // Away from the rod's place at the origin, so the glide has a distance to cover and its start
    // differs from its end.
    rodObject->AddComponent<engine::RectTransform>()->SetPosition({-200, -300, 0});
    rod = rodObject->AddComponent<ui::RodCardView>();
    for (int i = 0; i < 4; ++i) {
      auto part = GameObject::Create("Part" + std::to_string(i), &grid->transform());
      // Off zero and, on the next line, inactive: the first test can find a part active at local
      // zero only if the ceremony put it there.
      part->AddComponent<engine::RectTransform>()->SetPosition({7, 7, 0});
      part->SetActive(false);
      parts.push_back(part->AddComponent<ui::SimpleCardController>());
    }
  }
  std::vector<std::shared_ptr<ui::ICardController>> Parts() const { return {parts.begin(), parts.end()}; }

  // Members are destroyed in reverse order, so the settings and the token source outlast the
  // fixture's own references to the view and the cards.
  FlowOnly settings;
  platform::async::CancellationTokenSource reset;
  std::shared_ptr<TurnRodIntoPartsView> view;
  std::shared_ptr<ui::RodCardView> rod;
  std::vector<std::shared_ptr<ui::SimpleCardController>> parts;
};

TEST_F(TurnRodIntoPartsTest, ThePartsSitInTheirPlacesAndTheRodGlidesToTheCentreBeforeTheAnimation) {
  // No frame is stepped before the checks that follow, so they see what the ceremony does at once,
  // ahead of its first wait.
  auto ceremony = view->PlayCeremonyAsync(rod, Parts());
  for (size_t i = 0; i < parts.size(); ++i) {
    EXPECT_TRUE(parts[i]->gameObject().activeSelf());
    EXPECT_EQ(parts[i]->transform().parent(), view->_partCards[i].get());
    EXPECT_EQ(parts[i]->transform().localPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(parts[i]->transform().localScale(), (engine::Vector3{1, 1, 1}));
  }
  EXPECT_EQ(rod->transform().parent(), view->_rodCardTransform.get());
  EXPECT_EQ(rod->transform().position(), (engine::Vector3{-200, -300, 0})) << "the rod leaves from where it stood";
  const auto start = engine::Time::time();
  // A trigger still set and one already in the history both count as the animation's start. The
  // limit of 200 frames is 2 s, well above the 0.3 s expected.
  ASSERT_TRUE(engine.StepUntil([&] { return view->_animator->IsTriggerSet(TurnRodIntoPartsView::PlayTrigger) ||
                                            !view->_animator->TriggerHistory().empty(); },
                               200, kFrame));
  EXPECT_NEAR(engine::Time::time() - start, 0.3, kFrame * 1.5);
  EXPECT_EQ(rod->transform().localPosition(), (engine::Vector3{0, 0, 0}));
  // The ceremony still has its later waits ahead of it here, so it is cancelled and given a frame
  // to end before the fixture goes away.
  reset.Cancel();
  engine.Step();
}

TEST_F(TurnRodIntoPartsTest, TheOverlayHidesAFramePlusTheDelayAfterPlay) {
  auto ceremony = view->PlayCeremonyAsync(rod, Parts());
  // The glide is over once the history has an entry, so the time taken from here leaves out its
  // 0.3 s.
  ASSERT_TRUE(engine.StepUntil([&] { return !view->_animator->TriggerHistory().empty(); }, 200, kFrame));
  const auto played = engine::Time::time();
  ASSERT_TRUE(engine.StepUntil([&] { return ceremony.IsCompleted(); }, 200, kFrame));
  // One frame of 0.01 s plus the 0.5 s delay makes 0.51 s, so 0.495 to 0.525 s passes.
  EXPECT_NEAR(engine::Time::time() - played, kFrame + 0.5, kFrame * 1.5);
  EXPECT_FALSE(view->gameObject().activeSelf());
  // Matching the whole history also shows that the trigger fired just once.
  EXPECT_THAT(view->_animator->TriggerHistory(), ::testing::ElementsAre("Play"));
}

TEST_F(TurnRodIntoPartsTest, AResetDuringTheWaitsCancelsTheCeremonyAndLeavesTheOverlayUp) {
  auto ceremony = view->PlayCeremonyAsync(rod, Parts());
  ASSERT_TRUE(engine.StepUntil([&] { return !view->_animator->TriggerHistory().empty(); }, 200, kFrame));
  // Five frames are 0.05 s, far short of the 0.51 s wait, so the cancel lands while the ceremony
  // is still waiting.
  engine.Step(5, kFrame);
  reset.Cancel();
  engine.Step(2, kFrame);
  EXPECT_TRUE(ceremony.IsCanceled());
  EXPECT_TRUE(view->gameObject().activeSelf());
}

TEST_F(TurnRodIntoPartsTest, PartCardsPastThePlacesStayWhereTheyAreWithAWarning) {
  auto extraObject = GameObject::Create("Extra");
  extraObject->AddComponent<engine::RectTransform>();
  extraObject->SetActive(false);
  auto extra = extraObject->AddComponent<ui::SimpleCardController>();
  auto all = Parts();
  // Five cards for four places: the card at index 4 is the one left over. It has no parent and is
  // inactive, so the checks would show it if the ceremony had moved or activated it.
  all.push_back(extra);
  auto ceremony = view->PlayCeremonyAsync(rod, all);
  EXPECT_EQ(extra->transform().parent(), nullptr);
  EXPECT_FALSE(extraObject->activeSelf());
  EXPECT_THAT(Lines(Orvendal::Logger::CapturingLogWriter::Op::Warning), ::testing::Contains(::testing::HasSubstr("no place")));
  reset.Cancel();
  engine.Step();
  EXPECT_TRUE(ceremony.IsCanceled()) << "a reset during the glide ends the ceremony";
}

}  // namespace
}  // namespace game::features::chests

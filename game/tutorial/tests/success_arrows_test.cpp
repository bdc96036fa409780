// The success screen's arrows, in the same scene as the fight lessons.
#include <gtest/gtest.h>

#include "game/tutorial/tests/pulling_hint_lessons_fixture.h"

namespace game::tutorial::testing {
namespace {

// The success screen's arrows share the scene and its icons with the fight
// lessons; they run up to and including the catch that unlocks duels.
class SuccessArrows : public PullingHintLessons {
 protected:
  // The base goes first, because the scene, the icons and the balance used below come from it.
  void SetUp() override {
    PullingHintLessons::SetUp();
    icons->_roundArrows = MakeRect("arrows icon", {40, 40}, {0, 0, 0});
    // Hidden from the start, so arrows found up in the first row cannot be left from the set-up.
    icons->_roundArrows->gameObject().SetActive(false);
    icons->Construct();
    companion = std::make_shared<ShowArrowsSuccessfulFishingStateStrategy>(icons);
    auto factory = std::make_shared<ArrowsFactory>(scene->machine, companion);
    strategy = std::make_shared<SuccessStatesActivationStrategy>(sceneContainer->Resolve<player_state::TutorialStateModel>(), factory, balancing);
    strategy->Init();
  }
  void TearDown() override {
    // The strategy is disposed while the scene and the machine it works on still exist.
    strategy->Dispose();
    PullingLessons::TearDown();
  }
  bool ArrowsUp() const { return icons->_roundArrows->gameObject().activeSelf(); }

  // Each Create gives a new configurator around the same companion, so the object the test
  // disposes at the end is the one that showed the arrows.
  class ArrowsFactory final : public platform::di::IFactory<SuccessStatesConfigurator> {
   public:
    ArrowsFactory(std::shared_ptr<state_machine::FishingGameStateMachine> machine,
                  std::shared_ptr<ShowArrowsSuccessfulFishingStateStrategy> companion)
        : machine_(std::move(machine)), companion_(std::move(companion)) {}
    std::shared_ptr<SuccessStatesConfigurator> Create() override {
      return std::make_shared<SuccessStatesConfigurator>(machine_, companion_);
    }

   private:
    std::shared_ptr<state_machine::FishingGameStateMachine> machine_;
    std::shared_ptr<ShowArrowsSuccessfulFishingStateStrategy> companion_;
  };

  std::shared_ptr<ShowArrowsSuccessfulFishingStateStrategy> companion;
  std::shared_ptr<SuccessStatesActivationStrategy> strategy;
};

TEST_F(SuccessArrows, TheArrowsShowOnTheSuccessScreenUpToTheDuelUnlockCount) {
  const struct {
    int32_t catches;
    bool shown;
  } cases[] = {{0, true}, {4, true}, {5, false}, {2, true}};
  // Four is the last count with arrows and five the first without. The final row goes back to 2 to
  // check that the override returns after it was removed.
  for (const auto& c : cases) {
    SetCatches(c.catches);
    scene->Advance(S::SuccessfulFishing);
    EXPECT_EQ(ArrowsUp(), c.shown) << c.catches;
    scene->Advance(S::Pulling);
    EXPECT_FALSE(ArrowsUp()) << "gone with the screen, " << c.catches;
  }
  // The last row left the count at 2, so the arrows come up again here. Without the assertion
  // after it, the check on Dispose would also pass with arrows that never showed.
  scene->Advance(S::SuccessfulFishing);
  ASSERT_TRUE(ArrowsUp());
  companion->Dispose();
  EXPECT_FALSE(ArrowsUp()) << "the scene's end hides them";
}

}  // namespace
}  // namespace game::tutorial::testing

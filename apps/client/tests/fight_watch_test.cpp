// The fight watch driven by hand: a fight that completes when the test says,
// the round state the bars are read from, and the game time the test moves.
#include "apps/client/fight_watch.h"

#include <gtest/gtest.h>

#include <sstream>

#include "game/fishing/pulling/core_mechanics_model.h"
#include "game/fishing/pulling/rod/reel_input_controller.h"
#include "game/fishing/pulling/testing/null_core_mechanics_model.h"
#include "game/fishing/rod/reel_button_view.h"
#include "game/fishing/rod/reel_rotation_model.h"
#include "game/player_state/cards/settable_equipped_rod.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/rod_upgrade_config.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/startup/round_stand_ins.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/game_object.h"

namespace client {
namespace {

namespace ps = game::player_state;
namespace pulling = game::fishing::pulling;
using platform::engine::GameObject;

// A fight whose outcome is two flags. A broken line is reported as soon as the flag is set, while
// a catch also needs the fight complete, so a test sets broken before complete; a frame run
// between the two would otherwise see a caught fish.
class SettableFight final : public pulling::testing::NullCoreMechanicsModel {
 public:
  bool LineIsBroken() const override { return broken; }
  bool FishIsCaught() const override { return complete && !broken; }
  bool FishingComplete() const override { return complete; }
  bool complete = false;
  bool broken = false;
};

class FightWatchTest : public ::testing::Test {
 protected:
  FightWatchTest() {
    state = std::make_shared<ps::FishingStateModel>(nullptr, std::make_shared<ps::SettableEquippedRodCardsData>(), rules,
                                                    std::make_shared<ps::testing::FakeFishingResultBalancingProvider>(),
                                                    std::make_shared<ps::TensionData>(), nullptr);
    auto rod = std::make_shared<ps::RodUpgradeConfigData>();
    // The mark of the red zone stands after 0.75 of the bar's 40 cells, so 30 cells lie before it
    // and 10 after.
    rod->SetRedZone(0.75f);
    rod->SetRodPowerLevelToGainEnergyTAP(0.3f);
    state->RodUpgradeConfig = rod;
    state->FishData.TotalHealth = 200;
    state->FishData.Health = 120;
    auto captionObject = GameObject::Create("ReelButtonText");
    caption = captionObject->AddComponent<game::fishing::ReelButtonTextController>();
    // The fixture fills all five caption pointers itself, each with its own object under the
    // caption's, before Construct runs and before a test picks a caption with UpdateModel.
    for (auto* text : {&caption->_throwText, &caption->_holdText, &caption->_tapText, &caption->_pullText, &caption->_letGoText})
      *text = GameObject::Create("Caption", &captionObject->transform());
    caption->Construct(std::make_shared<game::fishing::ReelSettings>());
    controls.ReelInput = input;
    controls.ReelButtonText = caption;
    controls.Fight = fight;
  }
  // One frame at `seconds` of game time.
  void At(double seconds) { watch.Frame(controls, *state, seconds); }

  // Declared first, so it exists before the constructor body creates game objects and is destroyed
  // after the members below it.
  platform::engine::FrameDriver engine;
  std::shared_ptr<ps::testing::FakeGameRulesBalancing> rules = std::make_shared<ps::testing::FakeGameRulesBalancing>();
  std::shared_ptr<ps::FishingStateModel> state;
  std::shared_ptr<pulling::ReelInputController> input = std::make_shared<pulling::ReelInputController>();
  std::shared_ptr<game::fishing::ReelButtonTextController> caption;
  std::shared_ptr<SettableFight> fight = std::make_shared<SettableFight>();
  game::startup::RoundControls controls;
  std::ostringstream out;
  HeadlessPlayer player{out, false, PlayerLimits{}, 0};
  FightWatch watch{player};
};

TEST_F(FightWatchTest, PrintsABarLineEveryHalfSecondAndALinePerPowerMove) {
  // 0.82 of 40 cells is 32.8, drawn as 33: 30 marks up to the red zone and 3 beyond it, which
  // leaves 7 cells empty.
  state->SetTensionBar(0.82f);
  state->FishData.FishState = ::Common::Base::Types::Enums::FishState::Resisting;
  caption->UpdateModel(pulling::ReelButtonTextType::Tap);
  const double start = 10;
  // At 60 frames a second, frames 30 and 60 fall on 0.5 s and 1 s after the start, and frame 66
  // ends the run at 1.1 s, before a third bar line is due.
  for (int frame = 0; frame <= 66; ++frame) {
    // The count goes up before the frame is run, so the watch sees the move at 40/60 s, printed as
    // 0.7.
    if (frame == 40) ++state->PowerMoveActivations;
    At(start + frame / 60.0);
  }
  EXPECT_EQ(out.str(),
            "  0.5s [##############################|!!!_______] 0.82 Tap  energy 0%  fish 120/200 Resisting\n"
            "  0.7s power move 1\n"
            "  1.0s [##############################|!!!_______] 0.82 Tap  energy 0%  fish 120/200 Resisting\n");
}

TEST_F(FightWatchTest, KeepsHowTheFightEndedUntilTheRoundTakesIt) {
  struct Case {
    bool broken;
    bool caught;
  };
  // Both cases use the same watch, so the second also shows that Take leaves it ready for a new
  // fight, even one whose clock starts back at 3.
  for (const Case c : {Case{false, true}, Case{true, false}}) {
    state->ComboBonus = 14;
    state->PowerMoveActivations = 1;
    fight->complete = false;
    fight->broken = c.broken;
    // The first frame of an unfinished fight starts its time: 26.4 - 3 gives the 23.4 s expected
    // below, and the later frame at 27 must not stretch it.
    At(3);
    At(4.5);
    fight->complete = true;
    At(26.4);
    At(27);  // the rod still wobbles: the fight stays over
    const auto record = watch.Take();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Caught, c.caught);
    EXPECT_NEAR(record->Seconds, 23.4, 1e-9);
    EXPECT_EQ(record->PowerMoves, 1);
    EXPECT_EQ(record->Combo, 14);
    EXPECT_FALSE(watch.Take()) << "taken once";
  }
}

TEST_F(FightWatchTest, TheFingerFollowsTheCaption) {
  caption->UpdateModel(pulling::ReelButtonTextType::Hold);
  At(0);
  EXPECT_TRUE(input->ButtonPressed());
  caption->UpdateModel(pulling::ReelButtonTextType::LetGo);
  At(0.1);
  EXPECT_FALSE(input->ButtonPressed());
  // Pressed again first, so that the release checked below comes from the end of the fight and not
  // from the let-go caption before it.
  caption->UpdateModel(pulling::ReelButtonTextType::Hold);
  At(0.2);
  fight->complete = true;
  At(0.3);
  EXPECT_FALSE(input->ButtonPressed()) << "the finger lifts when the fight is over";
}

}  // namespace
}  // namespace client

// The in-duel interface as the catalogue lays it out: when the give-up
// button is offered, the finish message, the switcher's card on the
// animator, and the decorator that picks the display of the duel's type.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "game/features/duels/screens/countdown_controller.h"
#include "game/features/duels/screens/duel_interface_controller.h"
#include "game/features/duels/screens/duel_interface_layouts.h"
#include "game/features/duels/screens/duel_lure_cards.h"
#include "game/features/duels/screens/surrender_button_controller.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/testing/fake_duel_participant_model.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/ui/testing/popup_test_support.h"
#include "platform/engine/game_object.h"
#include "platform/system/exceptions.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::features::duels {
namespace {

namespace engine = platform::engine;
namespace ps = player_state;
using DuelType = ::Common::Base::Types::Enums::DuelType;
using Op = Orvendal::Logger::CapturingLogWriter::Op;

// A panel that writes its slides.
class RecordingPanel final : public engine::Component, public ui::IDuelParticipantController {
 public:
  void AssignData(std::shared_ptr<ps::IDuelParticipantModel>) override {}
  void ClearData() override {}
  void MoveIn() override { calls.push_back("MoveIn"); }
  void MoveOut() override { calls.push_back("MoveOut"); }
  std::vector<std::string> calls;
};

// Lays out a Simple and a Master display over one shared duel model, so a test can check that a
// call reaches one of them and leaves the other alone.
class DuelInterface : public ui::testing::UiTest {
 protected:
  // As the cases below show, the button needs a points ratio of at most 0.5, less than 30 seconds
  // left and more than 3 duels played.
  static constexpr GiveUpButtonRule Rule{0.5f, 30, 3};

  DuelInterface() {
    duel->DuelType = DuelType::Simple;
    simple = LaidOut(MakeSimpleDuelUILayout(nlohmann::json::object()));
    master = LaidOut(MakeMasterDuelUILayout(nlohmann::json::object()));
  }
  // Works on an instantiated copy of the layout, so the tests also depend on references being
  // remapped on cloning. Construct has to supply the model and the rule before Initialize runs.
  std::shared_ptr<DuelInterfaceController> LaidOut(std::shared_ptr<engine::GameObject> made) {
    objects.push_back(engine::Instantiate(*made));
    auto hud = objects.back()->GetComponent<DuelInterfaceController>();
    // The lambda reads duelsPlayed at each call, which lets a test change the count after the
    // display is built.
    hud->Construct(duel, Rule, [this] { return duelsPlayed; });
    hud->Initialize();
    return hud;
  }
  void Points(int32_t player, int32_t opponent) {
    Fake(duel->PlayerModel).points.SetValue(player);
    Fake(duel->OpponentModel).points.SetValue(opponent);
  }
  static ps::testing::FakeDuelParticipantModel& Fake(const std::shared_ptr<ps::IDuelParticipantModel>& model) {
    // The cast is unchecked; it holds because the fixture builds the duel with fake participants
    // on both sides.
    return static_cast<ps::testing::FakeDuelParticipantModel&>(*model);
  }
  static bool Active(const std::shared_ptr<engine::GameObject>& object) { return object->activeSelf(); }
  // Reads the button's own flag, so a test can check it without showing the whole display first.
  static bool SurrenderShown(const DuelInterfaceController& hud) { return hud._surrenderButtonController->gameObject().activeSelf(); }

  std::shared_ptr<ps::DuelStateModel> duel = std::make_shared<ps::DuelStateModel>(
      std::make_shared<ps::testing::FakeDuelParticipantModel>(1), std::make_shared<ps::testing::FakeDuelParticipantModel>(2),
      std::make_shared<ps::testing::FakeGameRulesBalancing>());
  // Well over the rule's 3, so the tests that leave it alone are not stopped by the duel count.
  int32_t duelsPlayed = 10;
  std::vector<std::shared_ptr<engine::GameObject>> objects;
  std::shared_ptr<DuelInterfaceController> simple;
  std::shared_ptr<DuelInterfaceController> master;
};

// Each limit is tried on both sides: 50 of 100 points is exactly 0.5 and passes while 51 does not,
// 30 seconds fails while 29.9 passes, and 3 duels fail while 4 pass. At 0 to 0 nobody is behind,
// so nothing is offered.
TEST_F(DuelInterface, TheGiveUpButtonNeedsPointsBehindTheRatioTimeUnderTheLimitAndEnoughDuelsPlayed) {
  struct Case {
    const char* name;
    int32_t player, opponent;
    double secondsLeft;
    int32_t duels;
    bool shown;
  };
  for (const auto& c : {Case{"far behind late on", 10, 100, 10, 10, true},
                        Case{"opponent at 0", 0, 0, 10, 10, false},
                        Case{"ratio equal to the minimum", 50, 100, 10, 10, true},
                        Case{"ratio above the minimum", 51, 100, 10, 10, false},
                        Case{"seconds equal to the limit", 10, 100, 30, 10, false},
                        Case{"seconds just under the limit", 10, 100, 29.9, 10, true},
                        Case{"duels equal to the count", 10, 100, 10, 3, false},
                        Case{"one duel more", 10, 100, 10, 4, true}}) {
    SCOPED_TRACE(c.name);
    duelsPlayed = c.duels;
    // An offered button stays until a reset, so without this call a case that expects it hidden
    // would inherit it from the case before.
    simple->ResetGiveUpButton();
    // The points go in before the time, so the time set last is judged against this case's points.
    Points(c.player, c.opponent);
    simple->Countdown()->SetTime(c.secondsLeft);
    EXPECT_EQ(SurrenderShown(*simple), c.shown);
  }
}

TEST_F(DuelInterface, OnceOfferedTheButtonStaysAfterThePlayerOvertakesUntilTheNextReset) {
  simple->ResetGiveUpButton();
  Points(10, 100);
  simple->Countdown()->SetTime(20);
  ASSERT_TRUE(SurrenderShown(*simple));
  // At 300 to 100 the ratio is 3, far above 0.5, so from here only the earlier offer keeps the
  // button up.
  Points(300, 100);
  for (const double seconds : {19.0, 18.0, 2.0}) {
    simple->Countdown()->SetTime(seconds);
    EXPECT_TRUE(SurrenderShown(*simple)) << seconds;
  }
  simple->ResetGiveUpButton();
  EXPECT_FALSE(SurrenderShown(*simple));
  // After the reset the offer is judged afresh: 1 second left is under the limit, but the player
  // is ahead.
  simple->Countdown()->SetTime(1);
  EXPECT_FALSE(SurrenderShown(*simple));
}

TEST_F(DuelInterface, TheFinishMessageHidesAnEmptyTitleAndWithoutAMessageOnlyItsBackground) {
  // Shown beforehand so that the later check proves the finish message hides it.
  simple->_surrenderButtonController->Show();
  simple->ShowDuelFinishMessage("time is up", std::string("the cast in progress still counts"));
  EXPECT_TRUE(Active(simple->_duelFinishContainer));
  // The title is put into capitals on the way to the label.
  EXPECT_EQ(simple->_duelFinishTitle->text(), "TIME IS UP");
  EXPECT_TRUE(simple->_duelFinishTitle->gameObject().activeSelf());
  EXPECT_TRUE(Active(simple->_duelFinishMessageBG));
  EXPECT_FALSE(SurrenderShown(*simple));

  simple->ShowDuelFinishMessage("", std::nullopt);
  EXPECT_FALSE(simple->_duelFinishTitle->gameObject().activeSelf());
  EXPECT_FALSE(Active(simple->_duelFinishMessageBG));
  // Without a message only the background goes away; the label keeps its old text, so its content
  // does not tell whether a message is showing.
  EXPECT_EQ(simple->_duelFinishMessage->text(), "the cast in progress still counts");

  // Holding the method as a member pointer lets the three finish variants share the same checks.
  struct Background {
    void (DuelInterfaceController::*show)();
    bool win, lose, timeOut;
  };
  // The variants run one after another on the same display, so each must also switch off the
  // background that the previous one left on.
  for (const auto& b : {Background{&DuelInterfaceController::ShowDuelFinishMessageBotSurrenders, true, false, false},
                        Background{&DuelInterfaceController::ShowDuelFinishMessagePlayerSurrenders, false, true, false},
                        Background{&DuelInterfaceController::ShowDuelFinishMessageTimeOut, false, false, true}}) {
    ((*simple).*b.show)();
    EXPECT_EQ(Active(simple->_duelFinishTitleWinBG), b.win);
    EXPECT_EQ(Active(simple->_duelFinishTitleLoseBG), b.lose);
    EXPECT_EQ(Active(simple->_duelFinishTitleTimeOutBG), b.timeOut);
  }
  simple->HideDuelFinishMessage();
  EXPECT_FALSE(Active(simple->_duelFinishContainer));
}

TEST_F(DuelInterface, TheMasterAnimatorShowsTheSelectedCardAsIndexPlusOne) {
  // The field has a more general type, and only the switcher offers SelectNextCard, hence the
  // checked cast.
  const auto switcher = std::dynamic_pointer_cast<InGameLureSelectionController>(master->_duelLureCardsController);
  ASSERT_NE(switcher, nullptr);
  master->Show();
  switcher->gameObject().SetActive(true);
  const auto animator = master->gameObject().GetComponent<platform::ui::Animator>();
  // The parameter is the card's index plus one: index 0 gives 1, the next card gives 2, and a
  // further step wraps round to index 0 and gives 1 again.
  EXPECT_EQ(animator->GetInteger(MasterDuelInterfaceAnimationController::ActiveCardParameter), 1);
  switcher->SelectNextCard();
  EXPECT_EQ(animator->GetInteger(MasterDuelInterfaceAnimationController::ActiveCardParameter), 2);
  switcher->SelectNextCard();
  EXPECT_EQ(animator->GetInteger(MasterDuelInterfaceAnimationController::ActiveCardParameter), 1);
  master->SetRodSelectionModeActive(true);
  // The Master display sets the same rod selection parameter as the Simple one, so the name comes
  // from the Simple class.
  EXPECT_TRUE(animator->GetBool(SimpleDuelInterfaceAnimationController::RodSelectionParameter));
}

// With type None from the start there is no display to forward to: Show leaves both hidden and
// logs one error that names the call. Once Master has been chosen, going back to None keeps it as
// the target, so Hide still reaches it.
TEST_F(DuelInterface, TheDecoratorForwardsToTheDuelsTypeAndKeepsTheLastOneWhileTheTypeIsNone) {
  duel->DuelType = DuelType::None;
  DuelInterfaceDecorator decorator({simple, master}, duel);
  decorator.Show();
  EXPECT_FALSE(simple->gameObject().activeSelf());
  EXPECT_FALSE(master->gameObject().activeSelf());
  // An assertion that stops the test, because the next line takes the first entry and needs the
  // list not to be empty.
  ASSERT_EQ(Lines(Op::Error).size(), 1u);
  EXPECT_NE(Lines(Op::Error).front().find("Show"), std::string::npos);
  // Even with no display chosen the decorator must hand out a countdown that accepts a time.
  decorator.Countdown()->SetTime(5);

  duel->DuelType = DuelType::Master;
  decorator.Show();
  EXPECT_TRUE(master->gameObject().activeSelf());
  EXPECT_FALSE(simple->gameObject().activeSelf());
  duel->DuelType = DuelType::None;
  decorator.Hide();
  EXPECT_FALSE(master->gameObject().activeSelf());
}

TEST_F(DuelInterface, TheRoundsCallsReachTheDisplayOfTheCurrentType) {
  auto panel = master->gameObject().AddComponent<RecordingPanel>();
  // The recorder replaces the laid-out opponent panel, so the order of the slides can be read
  // back.
  master->_opponentStatusController = panel;
  duel->DuelType = DuelType::Master;
  DuelInterfaceDecorator decorator({simple, master}, duel);
  decorator.Show();
  decorator.DuelParticipantsMoveOut();
  decorator.DuelParticipantsMoveIn();
  // Both the calls and their order count: out first, then in.
  EXPECT_EQ(panel->calls, (std::vector<std::string>{"MoveOut", "MoveIn"}));
  decorator.ShowLureCards();
  EXPECT_TRUE(master->_duelLureCardsController->gameObject().activeSelf());
  EXPECT_FALSE(simple->_duelLureCardsController->gameObject().activeSelf());
  decorator.HideSurrenderButton();
  decorator.LockSurrenderActivenessInCurrentState();
  // The lock must land on the Master button alone; a lock on the Simple one would freeze a display
  // that is not in use.
  EXPECT_TRUE(master->_surrenderButtonController->ActivenessLocked());
  EXPECT_FALSE(simple->_surrenderButtonController->ActivenessLocked());
  decorator.UnlockSurrenderActiveness();
  EXPECT_FALSE(master->_surrenderButtonController->ActivenessLocked());
}

TEST_F(DuelInterface, TwoDisplaysOfOneTypeAreAConfigurationError) {
  const auto second = LaidOut(MakeSimpleDuelUILayout(nlohmann::json::object()));
  // The decorator picks a display by duel type, so two for Simple would be ambiguous; the
  // constructor throws before any call can be forwarded.
  EXPECT_THROW(DuelInterfaceDecorator({simple, second}, duel), platform::InvalidOperationException);
}

}  // namespace
}  // namespace game::features::duels

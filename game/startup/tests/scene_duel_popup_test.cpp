// The location scene's invitation popup: the balance's layout under the
// scene's canvas, injected, with the designer's time an offer stays up, and
// the invitations' scene controller driving it through its face.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/features/duels/invitations/duel_popup_data.h"
#include "game/features/duels/invitations/duel_popup_view.h"
#include "game/features/duels/participants/bot_duel_participant_model.h"
#include "game/features/duels/screens/duel_popup.h"
#include "game/startup/tests/scene_fixture.h"

namespace game::startup::testing {
namespace {

using state_machine::FishingGameStates;

TEST_F(SceneInstallers, TheScenesInvitationPopupIsTheBalancesLayoutInjectedAndDrivenThroughItsFace) {
  Load();
  const auto view = Scene()->Resolve<features::duels::IDuelPopupView>();
  const auto slot = std::dynamic_pointer_cast<features::duels::screens::DuelPopupViewBinding>(view);
  ASSERT_NE(slot, nullptr);
  ASSERT_NE(slot->Popup(), nullptr) << "the scene puts its popup in";
  // The shipped balance asks for the panel.
  EXPECT_NE(std::dynamic_pointer_cast<features::duels::screens::DuelPopupVariant2>(slot->Popup()), nullptr);
  EXPECT_EQ(view->AllowedStates(), std::set<FishingGameStates>{FishingGameStates::ReadyToFishing});
  EXPECT_EQ(slot->Popup()->TimeToHidePopup(), 10.0f);

  auto opponent = std::make_shared<features::duels::BotDuelParticipantModel>(nullptr, nullptr);
  opponent->UpdateWithData(3, "Rival", 77, {}, 1, 1);
  std::vector<std::string> answers;
  auto data = std::make_shared<features::duels::DuelPopupData>();
  data->OpponentModel = opponent;
  data->CancelCallback = [&](bool byTimeout) { answers.push_back(byTimeout ? "timeout" : "declined"); };
  data->HideCallback = [&] { answers.push_back("hide"); };
  view->AssignData(data);
  view->Show();
  EXPECT_TRUE(slot->Popup()->gameObject().activeInHierarchy());
  EXPECT_EQ(slot->Popup()->_nickname->text(), "Rival");
  EXPECT_EQ(slot->Popup()->_rank->text(), "77");
  // An offer nobody answers declines by itself once its time is up.
  ASSERT_TRUE(engine.StepUntil([&] { return !answers.empty(); }, 11 * 60));
  EXPECT_EQ(answers, (std::vector<std::string>{"timeout", "hide"}));
  view->Hide();
  view->ClearData();
}

}  // namespace
}  // namespace game::startup::testing

// The one-time survey: shown once, ever, after Play while its switch is on,
// recorded as shown at once; each answer raises its event and closes it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/features/system_popups/survey/survey_popup_controller.h"
#include "game/features/system_popups/system_popups_layouts.h"
#include "game/features/system_popups/tests/system_popups_rig.h"
#include "platform/engine/game_object.h"
#include "platform/ui/widgets.h"

namespace game::features::system_popups {
namespace {

// Every popup made here writes to the rig's log: "show", "closed", and "duels" or "alone" for an
// answer. Comparing the whole log therefore checks the order of events and that nothing extra was
// raised.
class SurveyPopup : public testing::SystemPopupsTest {
 protected:
  // The popup as its provider makes it at one start of the game.
  std::shared_ptr<SurveyPopupController> Make() {
    // Fresh milestones stand for a new start of the game: Play has not happened yet, and Play()
    // then reaches only the popup made last. The preferences are not replaced, so the shown mark
    // carries over from start to start.
    appEvents = std::make_shared<startup::AppEventsData>();
    auto object = platform::engine::Instantiate(*MakeSurveyPopupTemplate());
    objects.push_back(object);
    auto view = object->GetComponent<SurveyPopupController>();
    // The listeners go on before Construct, because Construct itself decides when Play has already
    // passed.
    view->OnStartShow() += [this] { log.push_back("show"); };
    view->OnClose() += [this] { log.push_back("closed"); };
    view->Construct(config, localisation, appEvents, preferences);
    view->YesClicked += [this] { log.push_back("duels"); };
    view->NoClicked += [this] { log.push_back("alone"); };
    return view;
  }
  static bool Open(const SurveyPopupController& view) { return view.gameObject().activeSelf(); }
};

TEST_F(SurveyPopup, WithTheSwitchOffItHidesItselfAfterPlayAndStoresNothing) {
  auto view = Make();
  EXPECT_TRUE(log.empty()) << "nothing before Play";
  Play();
  EXPECT_FALSE(Open(*view));
  // The popup closes without ever having shown, so no "show" comes before it.
  EXPECT_EQ(log, (ui::testing::Log{"closed"}));
  EXPECT_FALSE(plain->HasKey(SurveyPopupController::ShownKey));
  EXPECT_EQ(plain->SaveCount(), 0);
}

TEST_F(SurveyPopup, WithTheSwitchOnItShowsOnceStoringThatAtOnceAndHidesItselfOnEveryLaterStart) {
  config->survey = true;
  auto view = Make();
  Play();
  ASSERT_TRUE(Open(*view));
  EXPECT_EQ(view->_messageText->text(), "How do you want to fish?");
  EXPECT_EQ(view->_duelsButtonText->text(), "Duels");
  EXPECT_EQ(view->_fishingButtonText->text(), "Fish & chill alone");
  EXPECT_EQ(plain->GetInt(SurveyPopupController::ShownKey), 1) << "stored on show, not on answer";
  EXPECT_EQ(plain->SaveCount(), 1);

  // The player leaves with it open; the next start only hides it.
  log.clear();
  // The switch is still on, so only the mark kept in the preferences can turn this popup away.
  auto later = Make();
  Play();
  EXPECT_FALSE(Open(*later));
  EXPECT_EQ(log, (ui::testing::Log{"closed"}));
}

TEST_F(SurveyPopup, OneMadeAfterPlayDecidesAtOnce) {
  config->survey = true;
  // Play comes before the popup exists, so Construct has to notice a milestone already passed
  // rather than wait for it.
  appEvents->OnFinishStartupFlow.Trigger();
  auto events = appEvents;
  auto view = platform::engine::Instantiate(*MakeSurveyPopupTemplate())->GetComponent<SurveyPopupController>();
  // This popup bypasses Make, so its object is handed to the rig here for the destructor to
  // destroy.
  objects.push_back(platform::engine::SharedOf(view->gameObject()));
  view->Construct(config, localisation, events, preferences);
  EXPECT_TRUE(Open(*view));
  events->OnFinishStartupFlow.Trigger();
  EXPECT_EQ(plain->SaveCount(), 1) << "decided once";
}

TEST_F(SurveyPopup, EachAnswerRaisesItsOwnEventOnceAndHidesThePopup) {
  config->survey = true;
  struct Case {
    bool duels;
    const char* event;
  } cases[] = {{true, "duels"}, {false, "alone"}};
  for (const auto& c : cases) {
    // Removes the shown mark left by the previous case; with it in place the second popup would
    // hide at Play and the check that it is open would fail.
    plain->DeleteAll();
    auto view = Make();
    Play();
    ASSERT_TRUE(Open(*view));
    // Drops the "show" logged by Play, so that only what the click raises is compared.
    log.clear();
    ASSERT_TRUE((c.duels ? view->_duelsButton : view->_fishingButton)->Click());
    // The answer's event comes before the close, as in "duels", "closed".
    EXPECT_EQ(log, (ui::testing::Log{c.event, "closed"}));
    EXPECT_FALSE(Open(*view));
  }
}

}  // namespace
}  // namespace game::features::system_popups

// The server-response loader: refused before the game is entered and over a
// network error popup, one flag for any number of shows, the hide a frame
// later unless a show came in between, and the blocker without its spinner.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/networking/networking_error_handling_service.h"
#include "game/ui/testing/popup_test_support.h"
#include "game/ui/testing/server_response_loader_rig.h"
#include "libs/game_utils/app_events_data.h"

namespace game::ui {
namespace {

using Calls = std::vector<std::string>;

class ServerResponseLoaderTest : public testing::UiTest {
 protected:
  // Nothing failed unseen: no fault left to the sink, no error line, no
  // exception in the engine's log. (An error popup still up when the rig
  // goes ends its caller's wait with a warning.)
  void TearDown() override {
    EXPECT_TRUE(unhandled.empty());
    EXPECT_EQ(Lines(testing::CapturingLogWriter::Op::Error), std::vector<std::string>{});
    EXPECT_EQ(engineLog->Texts(platform::engine::LogType::Exception), std::vector<std::string>{});
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Step();
  }
};

TEST_F(ServerResponseLoaderTest, AShowIsRefusedBeforeTheGameIsEnteredAndWhileANetworkErrorPopupIsUp) {
  testing::ServerResponseLoaderRig rig(false);
  rig.presenter->ServerResponseLoaderShow();
  EXPECT_FALSE(rig.Blocking());
  EXPECT_FALSE(rig.presenter->IsServerResponseLoaderShowed());

  rig.appEvents->OnGameEntered.Trigger();
  rig.ShowErrorPopup();
  // The service reports its popup from the next frame on.
  engine.Step();
  ASSERT_TRUE(rig.errors->IsPopupShown().Value());
  rig.presenter->ServerResponseLoaderShow();
  EXPECT_FALSE(rig.Blocking());
  EXPECT_FALSE(rig.presenter->IsServerResponseLoaderShowed());
  EXPECT_TRUE(rig.view->Calls.empty());

  // Once the popup is gone the loader comes up.
  rig.entrySystem->HideBadConnectionPopup();
  Frames(3);
  ASSERT_FALSE(rig.errors->IsPopupShown().Value());
  rig.presenter->ServerResponseLoaderShow();
  EXPECT_TRUE(rig.Spinning());
}

TEST_F(ServerResponseLoaderTest, APresenterMadeAfterTheGameWasEnteredAcceptsAShowAtOnce) {
  testing::ServerResponseLoaderRig rig;
  ServerResponseLoaderPresenter late(rig.view, rig.appEvents, rig.errors, rig.routines);
  late.Initialize();
  late.ServerResponseLoaderShow();
  EXPECT_TRUE(rig.Spinning());
  EXPECT_TRUE(late.IsServerResponseLoaderShowed());
}

TEST_F(ServerResponseLoaderTest, AHideTakesTheViewAwayOneFrameLater) {
  testing::ServerResponseLoaderRig rig;
  rig.presenter->ServerResponseLoaderShow();
  ASSERT_TRUE(rig.Spinning());
  EXPECT_TRUE(rig.presenter->IsServerResponseLoaderShowed());

  rig.presenter->ServerResponseLoaderHide();
  EXPECT_TRUE(rig.Blocking()) << "still up in the frame of the hide";
  EXPECT_FALSE(rig.presenter->IsServerResponseLoaderShowed());
  engine.Step();
  EXPECT_FALSE(rig.Blocking());
  EXPECT_EQ(rig.view->Calls, (Calls{"Show", "Hide"}));
}

TEST_F(ServerResponseLoaderTest, AShowWithinTheFrameAfterAHideKeepsTheViewUpWithTheFlagSet) {
  testing::ServerResponseLoaderRig rig;
  rig.presenter->ServerResponseLoaderShow();
  rig.presenter->ServerResponseLoaderHide();
  rig.presenter->ServerResponseLoaderShow();
  Frames(3);
  EXPECT_TRUE(rig.Spinning());
  EXPECT_TRUE(rig.presenter->IsServerResponseLoaderShowed());
  // Never hidden in between: no flicker.
  EXPECT_EQ(rig.view->Calls, (Calls{"Show", "Show"}));
}

TEST_F(ServerResponseLoaderTest, OneHideEndsTwoShows) {
  testing::ServerResponseLoaderRig rig;
  rig.presenter->ServerResponseLoaderShow();
  rig.presenter->ServerResponseLoaderShow();
  rig.presenter->ServerResponseLoaderHide();
  engine.Step();
  EXPECT_FALSE(rig.Blocking());
  EXPECT_FALSE(rig.presenter->IsServerResponseLoaderShowed());
  EXPECT_EQ(rig.view->Calls, (Calls{"Show", "Show", "Hide"}));
}

TEST_F(ServerResponseLoaderTest, AnErrorPopupClearsTheFlagAndTheViewStaysUntilTheNextHide) {
  testing::ServerResponseLoaderRig rig;
  rig.presenter->ServerResponseLoaderShow();
  rig.ShowErrorPopup();
  engine.Step();
  EXPECT_FALSE(rig.presenter->IsServerResponseLoaderShowed());
  Frames(5);
  EXPECT_TRUE(rig.Blocking()) << "the flag goes, the view does not";

  rig.presenter->ServerResponseLoaderHide();
  engine.Step();
  EXPECT_FALSE(rig.Blocking());
  EXPECT_EQ(rig.view->Calls, (Calls{"Show", "Hide"}));
}

TEST_F(ServerResponseLoaderTest, ABlockedScreenHasNoSpinnerNoShowEventsAndGoesWithTheNextHide) {
  testing::ServerResponseLoaderRig rig;
  int shows = 0;
  rig.view->OnStartShow() += [&shows] { ++shows; };
  rig.view->OnShow() += [&shows] { ++shows; };

  rig.presenter->ServerResponseLoaderBlockScreen();
  EXPECT_TRUE(rig.Blocking());
  EXPECT_FALSE(rig.Spinning());
  EXPECT_EQ(shows, 0);
  EXPECT_FALSE(rig.presenter->IsServerResponseLoaderShowed());

  rig.presenter->ServerResponseLoaderHide();
  engine.Step();
  EXPECT_FALSE(rig.Blocking());

  // A later show brings the spinner back.
  rig.presenter->ServerResponseLoaderShow();
  EXPECT_TRUE(rig.Spinning());
  EXPECT_EQ(shows, 2);
}

TEST_F(ServerResponseLoaderTest, AHidePendingWhenThePresenterGoesDoesNothing) {
  testing::ServerResponseLoaderRig rig;
  rig.presenter->ServerResponseLoaderShow();
  rig.presenter->ServerResponseLoaderHide();
  rig.presenter.reset();
  engine.Step();
  EXPECT_EQ(rig.view->Calls, (Calls{"Show"}));
}

}  // namespace
}  // namespace game::ui

// The screen alert over its shipped layout: the object shows at once, hides
// only when the fade has reached its rest state, plays again when switched on
// during the fade, and a switch-off of a hidden alert touches nothing.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "game/fishing/hud/screen_alert_layout.h"
#include "game/fishing/hud/screen_alert_service.h"
#include "platform/di/di_container.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"
#include "platform/ui/animator.h"

namespace game::fishing {
namespace {

using platform::engine::GameObject;

// The path comes from a build definition, so the tests run on the resource file itself and follow
// changes made to it. If the file can't be opened, the parse throws and the fixture fails to
// construct.
nlohmann::json ShippedValues() {
  std::ifstream in(std::filesystem::path(ORV_SHIPPED_RESOURCES) / "AssetCatalog" / "Layouts" / "UiAlerts" / "ScreenBorderAlert.json");
  return nlohmann::json::parse(in);
}

// Member order matters here: the layout must exist before the reference to its Alert object is
// taken, and that before its animator is fetched. The reference stays valid because the fixture
// holds the layout. The constructor body then installs the service and resolves it through its
// interface, as a user of the container would.
class ScreenAlert : public ::testing::Test {
 protected:
  ScreenAlert() {
    layout->GetComponent<ScreenAlertServiceInstaller>()->InstallInto(*container);
    alert = container->Resolve<ui::IScreenAlertService>();
  }
  // The alert's own container lets its parent go.
  ~ScreenAlert() override { container->Disposables().LateDispose(); }

  std::string State() const { return animator->CurrentStateName(); }
  bool On() const { return object.activeSelf(); }
  // The shipped fade lasts half a second.
  void PlayPastTheFade() { engine.Step(40); }

  platform::engine::FrameDriver engine;
  platform::engine::ScopedLogCapture log;
  std::shared_ptr<platform::di::DiContainer> container = std::make_shared<platform::di::DiContainer>("scene");
  std::shared_ptr<GameObject> layout = platform::engine::Instantiate(*hud::MakeScreenAlertLayout(ShippedValues()));
  GameObject& object = layout->transform().Find("Alert")->gameObject();
  std::shared_ptr<platform::ui::Animator> animator = object.GetComponent<platform::ui::Animator>();
  std::shared_ptr<ui::IScreenAlertService> alert;
};

// Resolving twice must give the same instance, since a second service would drive the same object
// and animator independently. At the start the object is off and the animator is at rest.
TEST_F(ScreenAlert, TheBoundAlertIsOneServiceOverTheLayoutsParts) {
  EXPECT_NE(std::dynamic_pointer_cast<ScreenAlertService>(alert), nullptr);
  EXPECT_EQ(container->Resolve<ui::IScreenAlertService>(), alert);
  EXPECT_FALSE(container->HasBinding<ScreenAlertService>()) << "the service stays in the alert's own container";
  EXPECT_FALSE(On());
  EXPECT_EQ(State(), ScreenAlertService::Deactivated);
}

// Setting the value directly puts the animator in its active state while the object stays off.
// Deactivate goes by the object, so it returns early; otherwise Enabled would have become false.
TEST_F(ScreenAlert, SwitchingOffAHiddenAlertTouchesNothing) {
  // A value the animator holds stays as it was.
  animator->SetBool("Enabled", true);
  alert->Deactivate();
  EXPECT_TRUE(animator->GetBool("Enabled"));
  EXPECT_EQ(State(), hud::ScreenAlertActiveState);
  EXPECT_FALSE(On());
}

TEST_F(ScreenAlert, TheObjectStaysOnThroughTheFadeAndHidesOnItsRestState) {
  alert->Activate();
  alert->Activate();
  EXPECT_TRUE(On());
  EXPECT_EQ(State(), hud::ScreenAlertActiveState);
  // Sixty frames are a full second, twice the fade's length, so an alert that ended by itself
  // would be off by now.
  engine.Step(60);
  EXPECT_TRUE(On()) << "the alert plays until switched off";

  alert->Deactivate();
  EXPECT_FALSE(animator->GetBool("Enabled"));
  int frames = 0;
  // The limit of 100 frames ends the loop if the alert never hides. The state is checked before
  // each step, so the frame that hides the object isn't expected to be in the fade as well.
  while (On() && frames < 100) {
    EXPECT_EQ(State(), hud::ScreenAlertFadeState) << frames;
    engine.Step();
    ++frames;
  }
  EXPECT_FALSE(On());
  // Half a second at 60 frames a second is 30. One frame either way allows for when the rest state
  // is noticed.
  EXPECT_NEAR(frames, 30, 1) << "hidden as the half-second fade ends";

  // Again after a full round: the rest state is noticed a second time.
  alert->Activate();
  EXPECT_TRUE(On());
  engine.Step();
  alert->Deactivate();
  PlayPastTheFade();
  EXPECT_FALSE(On());
  EXPECT_TRUE(log->Texts(platform::engine::LogType::Exception).empty());
}

// Ten frames into a fade of about thirty, Activate returns to the active state without waiting for
// a frame. The 40 frames that follow run past the point where the abandoned fade would have ended,
// so a hide left pending from it would show up as the object going off.
TEST_F(ScreenAlert, SwitchedOnDuringTheFadeItPlaysAgainWithTheObjectOn) {
  alert->Activate();
  engine.Step();
  alert->Deactivate();
  engine.Step(10);
  EXPECT_EQ(State(), hud::ScreenAlertFadeState);
  alert->Activate();
  EXPECT_EQ(State(), hud::ScreenAlertActiveState);
  EXPECT_TRUE(animator->GetBool("Enabled"));
  PlayPastTheFade();
  EXPECT_TRUE(On());
  EXPECT_EQ(State(), hud::ScreenAlertActiveState);
}

// The three values cover a string where a number belongs, a number where a string belongs, and a
// number where a whole object belongs.
TEST(ScreenAlertLayout, AValueOfTheWrongKindIsRefusedNamingTheAssetAndField) {
  platform::engine::FrameDriver engine;
  for (const char* values : {R"({"_fadeOut": {"length": "slow"}})", R"({"_animatorAlertController": {"BoolPropertyName": 1}})",
                             R"({"_fadeOut": 0.5})"}) {
    SCOPED_TRACE(values);
    try {
      hud::MakeScreenAlertLayout(nlohmann::json::parse(values));
      // Reached only when nothing was thrown. An exception of another type isn't caught below and
      // fails the test as well.
      ADD_FAILURE() << "refused";
    } catch (const platform::FormatException& error) {
      const std::string text = error.what();
      EXPECT_NE(text.find("ScreenBorderAlert: the layout._"), std::string::npos) << text;
    }
  }
}

}  // namespace
}  // namespace game::fishing

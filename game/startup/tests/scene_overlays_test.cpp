// The location scene's interface: the tutorial overlays and their look.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "game/fishing/scene/location_anchors.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/startup/location_scene.h"
#include "game/startup/location_scene_installers.h"
#include "game/startup/tests/scene_fixture.h"
#include "game/tutorial/lessons/tutorial_step1.h"
#include "game/ui/toolkit/hints.h"
#include "game/ui/toolkit/overlay_installers.h"
#include "game/ui/toolkit/shadow_highlight.h"
#include "game/ui/toolkit/tap_points.h"
#include "game/ui/toolkit/tutorial_guide.h"
#include "game/ui/toolkit/tutorial_ok_button.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/scene.h"
#include "platform/engine/screen.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::startup::testing {
namespace {

using platform::engine::GameObject;

using game::startup::LocationScene;

// Each overlay the tutorial drives is the scene's own instance, handed what
// it needs when first resolved.
TEST_F(SceneInstallers, TheTutorialOverlaysAreTheScenesInstances) {
  Load();
  auto scene = Scene();
  // Both sides are held as pointers to void so that unrelated types can share one table, and the
  // comparison is then by address alone. A row that resolves an interface, such as the hint
  // service, matches its concrete type only while that interface sits at the very start of the
  // object.
  struct Row {
    const char* name;
    std::shared_ptr<void> resolved;
    std::shared_ptr<void> expected;
  };
  // Most rows set what the container resolves against the object held by the laid-out installer.
  // The dimming and indents rows have no such field to compare with, so they resolve twice and
  // check that both calls give one shared instance.
  const std::vector<Row> rows = {
      {"shadow", scene->Resolve<ui::ShadowsUiHighlightController>(), location.shadow->_highlightController},
      {"arrows", scene->Resolve<ui::ArrowsUiHighlightController>(), location.arrows->_arrowsUiHighlightController},
      {"tap points", scene->Resolve<ui::TapPointHighlightController>(), location.tapPoints->_controller},
      {"OK button", scene->Resolve<ui::ButtonUiHighlightController>(), location.okButton->_buttonUiHighlightController},
      {"hint layer", scene->Resolve<ui::ViewHighlightComponent>(), location.hints->_viewHighlightComponent},
      {"hint service", scene->Resolve<ui::IHintService>(), scene->Resolve<ui::HintService>()},
      {"guide", scene->Resolve<ui::TutorialNpcController>(), location.guide->_tutorialNpcController},
      {"icons", scene->Resolve<ui::SpecialTutorialIconsController>(), location.icons->_controller},
      {"skip button", scene->Resolve<ui::TutorialSkipButtonController>(), location.skipButton->_tutorialSkipButtonController},
      {"information block", scene->Resolve<ui::UpgradeInformationBlockController>(),
       location.informationBlock->_upgradeInformationBlockController},
      {"dimming", scene->Resolve<ui::TutorialScreenDimmingMechanics>(), scene->Resolve<ui::TutorialScreenDimmingMechanics>()},
      {"indents", scene->Resolve<ui::IntentsConstants>(), scene->Resolve<ui::IntentsConstants>()},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Two null pointers would compare equal, so the null check has to stop the test before the
    // comparison.
    ASSERT_NE(row.resolved, nullptr);
    EXPECT_EQ(row.resolved, row.expected);
  }
  // Nothing shows before a step asks for it.
  const std::vector<std::shared_ptr<ui::BaseViewController>> views = {
      location.shadow->_highlightController,        location.arrows->_arrowsUiHighlightController,
      location.tapPoints->_controller,              location.okButton->_buttonUiHighlightController,
      location.hints->_viewHighlightComponent,      location.guide->_tutorialNpcController,
      location.icons->_controller,                  location.skipButton->_tutorialSkipButtonController,
      location.informationBlock->_upgradeInformationBlockController};
  // This runs after every row has been resolved, so it also shows that resolving an overlay does
  // not switch it on.
  for (const auto& view : views) EXPECT_FALSE(view->gameObject().activeSelf()) << view->gameObject().name();

  // The icons are counted from the scene's own: the controller goes with the last one.
  auto icons = scene->Resolve<ui::SpecialTutorialIconsController>();
  icons->ShowIcon(ui::SpecialTutorialIcons::PowerUpHint);
  EXPECT_TRUE(icons->gameObject().activeSelf());
  icons->HideIcon(ui::SpecialTutorialIcons::PowerUpHint);
  EXPECT_FALSE(icons->gameObject().activeSelf());
  // The OK button's press hides it.
  auto ok = scene->Resolve<ui::ButtonUiHighlightController>();
  // The model needs a real rectangle to point at, and the skip button's serves here. Nothing below
  // depends on which rectangle it is or where it lies.
  auto model = std::make_shared<ui::ButtonUiHighlightModel>();
  model->StepId = "step";
  model->Target = location.skipButton->_tutorialSkipButtonController->gameObject().GetComponent<platform::engine::RectTransform>();
  ok->ShowButton(model);
  // The press goes through the platform button's own click, so the check also covers the link from
  // that button to the controller that hides itself.
  ok->_button->gameObject().GetComponent<platform::ui::Button>()->Click();
  EXPECT_FALSE(ok->gameObject().activeSelf());
  EXPECT_EQ(engineLog->Texts(platform::engine::LogType::Exception), std::vector<std::string>{});
}

// The overlays' look is the toolkit's designer asset: the fades, the label,
// the measures the standard indents are taken from, and the guide's anchors;
// her portrait comes through the application's sprite factory.
TEST_F(SceneInstallers, TheOverlaysTakeTheirLookFromTheDesignerAsset) {
  // The stream is a temporary, closed at the end of this statement, so the text is on disk before
  // the scene loads. Writing it after the load would leave the scene with whatever it had already
  // read. A stream does not create folders and fails silently, so the UiToolkit folder must
  // already exist.
  std::ofstream(platform::engine::ApplicationPaths::resourcesPath() / "UiToolkit" / "TutorialOverlays.json") << R"({
    "Shadow": {"OverlayColor": [0.1, 0.2, 0.3, 0.5], "Easing": 3, "AppearingTime": 0.8,
               "TapToContinueText": "Tap!", "TapToContinueColor": [1, 0, 0, 1]},
    "Arrows": {"ArrowSize": [70, 40]},
    "Hints": {"BorderSize": [50, 50]},
    "Indents": {"Size": [10, 30]},
    "Guide": {"MinAspectRatioForCompact": [4, 3], "RegularAnchors": [0.25, 0.3], "TabletAnchors": [0.4, 0.5],
              "TextMargin": [10, 2, 30, 4]}
  })";
  Load();
  auto scene = Scene();
  auto shadow = scene->Resolve<ui::ShadowsUiHighlightController>();
  EXPECT_FLOAT_EQ(shadow->_appearingTime, 0.8f);
  EXPECT_EQ(shadow->_easing, static_cast<Quellbay::Utils::EasingFunctions>(3));
  EXPECT_FLOAT_EQ(shadow->_overlay->color().b, 0.3f);
  EXPECT_EQ(shadow->_tapToContinue->text(), "Tap!");
  // Shown, the shadow fades to the designers' alpha.
  shadow->Show();
  // The steps must together outlast the appearing time of 0.8 set above, or the alpha would be
  // caught partway to 0.5. A longer fade needs more steps here.
  engine.Step(60);
  EXPECT_FLOAT_EQ(shadow->_overlay->color().a, 0.5f);

  const auto indents = scene->Resolve<ui::IntentsConstants>();
  // The border is half of the hint's BorderSize: 50 / 2 = 25. The other indents add it to the
  // second number of their pair: 30 from Size gives 55, 40 from ArrowSize gives 65, and both
  // together give 95.
  EXPECT_FLOAT_EQ(indents->HintBorder, 25);
  EXPECT_FLOAT_EQ(indents->Indent, 30 + 25);
  EXPECT_FLOAT_EQ(indents->ArrowIndent, 40 + 25);
  EXPECT_FLOAT_EQ(indents->IndentWithArrow, 30 + 40 + 25);

  // 1920 by 1080 is about 1.78, wider than the 4:3 (about 1.33) in the asset, so the regular
  // anchors are expected below and not the tablet ones. The resolution is set before the guide is
  // shown.
  platform::engine::Screen::SetResolution(1920, 1080);
  auto guide = scene->Resolve<ui::TutorialNpcController>();
  auto request = std::make_shared<ui::TutorialNpcModel>();
  request->Position = ui::TutorialNpcPosition::Right;
  request->Text = "Cast here";
  guide->Show(request);
  // Her name is the localisation table's row.
  EXPECT_EQ(guide->_name->text(), Project()->Resolve<services::localisation::LocalisationDataProvider>()->GetLocalisedText(
                                      ::Common::Base::Types::Enums::LocalizationEnum::FirstNPCName));
  // The sprite is dereferenced on the next line, so a missing one must end the test here.
  ASSERT_NE(guide->_image->sprite(), nullptr);
  EXPECT_EQ(guide->_image->sprite()->name(), "RightMidNormal");
  // On the right side the horizontal anchor is mirrored, 1 - 0.25 = 0.75, while the vertical one
  // stays 0.3 as written.
  EXPECT_FLOAT_EQ(guide->_textHintRect->anchorMin().x, 1 - 0.25f);
  EXPECT_FLOAT_EQ(guide->_textHintRect->anchorMin().y, 0.3f);
  // TextMargin is 10 on the left and 30 on the right, so after the swap the left margin reads 30.
  EXPECT_FLOAT_EQ(guide->_text->margin.x, 30) << "the right side swaps the scene's margins";
  EXPECT_EQ(engineLog->Texts(platform::engine::LogType::Exception), std::vector<std::string>{});
}

// Each bad file must stop the scene from building, with a message that names the file and, once
// the text parses, the value at fault. The scene is built directly here so that the exception can
// be caught and its message read.
TEST_F(SceneInstallers, AnOverlayValueOfTheWrongKindRefusesTheSceneNamingIt) {
  struct Row {
    const char* text;
    const char* named;
  };
  // Broken text fails before any key is read, so only the file is named. The aspect ratio is
  // refused both for a fraction, 4.5, and for a zero second number. Those two expected messages
  // stop at "is not", so the rest of the wording is left open.
  const std::vector<Row> rows = {
      {"{broken", "TutorialOverlays.json: does not parse"},
      {R"({"Shadow": {"Easing": 999}})", "TutorialOverlays.json: Shadow.Easing is not an easing number"},
      {R"({"Shadow": {"OverlayColor": [0, 0, 0]}})", "TutorialOverlays.json: Shadow.OverlayColor is not four numbers"},
      {R"({"Hints": {"BorderSize": [1]}})", "TutorialOverlays.json: Hints.BorderSize is not two numbers"},
      {R"({"Guide": {"MinAspectRatioForCompact": [4.5, 3]}})", "TutorialOverlays.json: Guide.MinAspectRatioForCompact is not"},
      {R"({"Guide": {"MinAspectRatioForCompact": [4, 0]}})", "TutorialOverlays.json: Guide.MinAspectRatioForCompact is not"},
  };
  const auto file = platform::engine::ApplicationPaths::resourcesPath() / "UiToolkit" / "TutorialOverlays.json";
  // Returns the exception's message, or "built" when nothing was thrown. That word contains none
  // of the expected texts, so an accepted bad file fails the search below and shows up in the
  // output.
  const auto refusal = [] {
    try {
      // A new scene for each call keeps one refusal from affecting the next; it is destroyed as
      // the exception leaves the block.
      LocationScene scene;
      scene.Build();
    } catch (const std::exception& e) {
      return std::string(e.what());
    }
    return std::string("built");
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    // Opening the stream empties the file first, so each row's text is the whole content, and it
    // is closed before the build reads it.
    std::ofstream(file) << row.text;
    const auto refused = refusal();
    EXPECT_NE(refused.find(row.named), std::string::npos) << refused;
  }
  // The last row left its file behind, so it is removed to reach the remaining case: an absent
  // file is refused too, with no fallback to defaults.
  std::filesystem::remove(file);
  const auto missing = refusal();
  EXPECT_NE(missing.find("TutorialOverlays.json' was not found"), std::string::npos) << missing;
}

}  // namespace
}  // namespace game::startup::testing

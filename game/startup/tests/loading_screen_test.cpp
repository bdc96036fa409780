/*
 * Checks the loading screen's text helpers and its weighted hint choice, and a view set up with no
 * collaborators.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/startup/build_version_model.h"
#include "game/startup/loading_screen.h"
#include "platform/engine/application.h"

namespace game::startup::testing {
namespace {

using Strings = std::vector<std::string>;

TEST(LoadingScreen, ProgressTextVersionAndBuildVersion) {
  struct Row {
    float progress;
    const char* text;
  };
  // Progress is a fraction clamped to 0..1 before it prints with two decimals: 0.456 gives 45.60%,
  // 1.3 gives 100.00%.
  for (const auto& row : {Row{0.456f, "Loading ...\n45.60%"}, Row{1.3f, "Loading ...\n100.00%"},
                          Row{-0.2f, "Loading ...\n0.00%"}})
    EXPECT_EQ(LoadingViewController::ProgressText("Loading ...", row.progress), row.text);
  // Set before the view and the model are made, since both texts come from it.
  platform::engine::Application::SetVersion("1.2.3");
  LoadingViewController view;
  view.Setup(nullptr, nullptr, nullptr);
  EXPECT_EQ(view.VersionText(), "Version: 1.2.3");
  EXPECT_FALSE(view.PlayButton().Visible);
  EXPECT_EQ(BuildVersionModel("b45").FullVersion, "1.2.3b45");
}

TEST(LoadingScreen, HintDrawsFollowTheWeights) {
  const std::vector<LoadingHint> rows = {{"first", 1}, {"never", 0}, {"third", 3}};
  const Strings expected = {"first", "third", "third", "third"};
  // The weights 1, 0 and 3 add up to 4: draw 0 lands on the first row, draws 1 to 3 on the third.
  for (int32_t draw = 0; draw < 4; ++draw) EXPECT_EQ(LoadingHintsController::PickHint(rows, draw), expected[draw]) << draw;
  EXPECT_EQ(LoadingHintsController::PickHint({{"zero", 0}}, 0), "");
}

}  // namespace
}  // namespace game::startup::testing

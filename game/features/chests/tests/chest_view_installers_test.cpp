// An installer whose view the scene left empty fails the scene's build and
// names the field, before anything can resolve a null view.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "game/features/chests/views/chest_view_installers.h"
#include "platform/di/assert_exception.h"
#include "platform/di/di_container.h"
#include "platform/engine/game_object.h"

namespace game::features::chests {
namespace {

// Runs each listed installer on a bare game object with its view field unset and requires
// InstallInto to throw an assertion whose text names that field. A table pairs the expected name
// with a lambda that adds the installer, so covering another one takes a single row.
struct EmptyField {
  const char* name;
  std::function<std::shared_ptr<platform::engine::MonoInstaller>(platform::engine::GameObject&)> make;
};

TEST(ChestViewInstallers, AnEmptyViewFieldFailsTheBuildNamingIt) {
  const EmptyField rows[] = {
      {"ChestsSlotsInstaller._chestsSlotsViewController", [](auto& o) { return o.template AddComponent<ChestsSlotsInstaller>(); }},
      {"ChestPopupControllerInstaller._chestPopupController",
       [](auto& o) { return o.template AddComponent<ChestPopupControllerInstaller>(); }},
      {"ChestRewardViewInstaller._chestRewardView", [](auto& o) { return o.template AddComponent<ChestRewardViewInstaller>(); }},
  };
  for (const auto& row : rows) {
    // A new object and container for each row keep one failed install from affecting the next.
    auto object = platform::engine::GameObject::Create("Installers");
    platform::di::DiContainer container;
    try {
      row.make(*object)->InstallInto(container);
      // Reached only when nothing was thrown; it records the failure without leaving the loop, so
      // the remaining rows still run.
      ADD_FAILURE() << row.name << " installed with no view";
    } catch (const platform::di::AssertException& error) {
      EXPECT_NE(std::string(error.what()).find(row.name), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace game::features::chests

// The location scene's designer values: every shipped location's anchors,
// and values or editor fields the scene refuses, naming them.
#include <gtest/gtest.h>

#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/fishing/scene/location_anchors.h"
#include "game/fishing/scene/scene_cameras.h"
#include "game/fishing/scene/water_effects.h"
#include "game/fishing/states/pulling/fish_move_strategy.h"
#include "game/fishing/states/pulling/pulling_state_settings.h"
#include "game/startup/location_scene.h"
#include "game/startup/location_scene_installers.h"
#include "game/startup/object_installers.h"
#include "game/startup/tests/scene_fixture.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/game_object.h"
#include "platform/testing/temp_folder.h"

namespace game::startup::testing {
namespace {

using platform::engine::GameObject;

using game::startup::LocationScene;

// The expected numbers are read from the same values the scene is built from, so a designer can
// retune a location without touching this test. What is checked is that each value arrives and
// that the areas fit each other.
TEST_F(SceneInstallers, EveryShippedLocationPlacesItsAnchorsFromItsValues) {
  for (const auto name : LocationSceneNames) {
    SCOPED_TRACE(std::string(name));
    const auto values = ReadLocationValues(std::string(name));
    LocationScene scene;
    // The name selects the values, so it has to be set before Build.
    scene.locationName = std::string(name);
    scene.Build();
    const auto& cast = *scene.scene->_castArea;
    EXPECT_GT(cast.Bounds().Height, 0);
    EXPECT_FLOAT_EQ(cast.Bounds().Height, values["CastArea"]["Height"].get<float>());
    // The radar's whole field lands inside the cast area, and the hooked
    // fish starts inside the area it may move in.
    for (const auto corner : {platform::engine::Vector2{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0.5f, 0.5f}}) {
      // Radar coordinates run from 0 to 1 on both axes, so the four corners and the middle stand
      // for the whole field.
      EXPECT_TRUE(cast.IsPointInArea(cast.GetPointFromRadar(corner)));
      EXPECT_TRUE(scene.scene->_fishArea->IsPointInArea(cast.GetPointFromRadar(corner)));
    }
    // The Blur section has to be there, but its Enabled entry may be left out, which counts as
    // true.
    EXPECT_EQ(scene.scene->_blurAnimatorController->enabled(), values["Blur"].value("Enabled", true));
    // WaterSurface is an array, and its element 1 is the surface's Y.
    EXPECT_FLOAT_EQ(scene.scene->_locationController->WaterSurfaceY(), values["WaterSurface"][1].get<float>());
    EXPECT_FALSE(scene.scene->_hookSplashController->gameObject().activeSelf()) << "off until it splashes";
    // The fish's trajectory stays in the area it may move in.
    const auto points = scene.trajectory->_pointsProvider->Points();
    // The counts are compared first, because an empty trajectory would pass the loop below without
    // checking a point.
    EXPECT_EQ(points.size(), values["FishTrajectory"]["Points"].size());
    for (const auto& point : points) EXPECT_TRUE(scene.scene->_fishArea->IsPointInArea(point));
    EXPECT_FLOAT_EQ(scene.trajectory->_settings->RodWobbleFadeOffTime,
                    values["PullingStateSettings"]["RodWobbleFadeOffTime"].get<float>());
    // The context's object is destroyed by hand at the end of the pass, before the next location
    // is built.
    GameObject::Destroy(&scene.context->gameObject());
  }
}

TEST_F(SceneInstallers, ALocationsValuesThatDoNotParseAreRefusedNamingTheirFile) {
  // The resources path is global to the process, so the shipped one is kept here to be put back
  // after the three attempts.
  const auto shipped = platform::engine::ApplicationPaths::resourcesPath();
  const platform::test_data::TempFolder temp("location_values");
  const auto& folder = temp.Path();
  std::filesystem::create_directories(folder / "Locations");
  // Cut off in the middle of an object, so parsing itself fails.
  std::ofstream(folder / "Locations" / "location_1.json") << "{\"CastArea\": {";
  // Well-formed JSON with a string where a number belongs, so it gets past the parser and fails
  // when the value is read.
  std::ofstream(folder / "Locations" / "location_2.json") << "{\"CastArea\": {\"Height\": \"far\"}}";
  platform::engine::ApplicationPaths::SetResourcesPath(folder);
  // Turns the outcome into text: the exception's message, or "built" if nothing was thrown. A
  // location that builds by mistake then fails the searches below and shows "built" in their
  // output.
  const auto refusal = [](const std::string& name) {
    try {
      LocationScene scene;
      scene.locationName = name;
      scene.Build();
    } catch (const std::exception& e) {
      return std::string(e.what());
    }
    return std::string("built");
  };
  const std::string broken = refusal("location_1");
  const std::string wrongKind = refusal("location_2");
  // No such file was written to the temporary folder, which makes this the missing-file case.
  const std::string missing = refusal("location_9");
  // Restored before the expectations. The lambda catches the standard exceptions of a refused
  // build, so this line is reached after each of them.
  platform::engine::ApplicationPaths::SetResourcesPath(shipped);
  EXPECT_NE(broken.find((folder / "Locations" / "location_1.json").string()), std::string::npos) << broken;
  // For a wrong kind of value the message holds the file and then the path of the value inside it.
  EXPECT_NE(wrongKind.find((folder / "Locations" / "location_2.json").string() + ": Location.CastArea.Height is not a number"),
            std::string::npos)
      << wrongKind;
  EXPECT_NE(missing.find("location_9.json"), std::string::npos) << missing;
}

TEST_F(SceneInstallers, AnEmptyEditorFieldFailsTheBuildNamingTheField) {
  // Each row pairs the name expected in the log, written as installer and field, with the edit
  // that empties that field.
  struct Row {
    std::string field;
    std::function<void(LocationScene&)> empty;
  };
  const std::vector<Row> rows = {
      {"GameSceneInstaller._fishSplashController", [](LocationScene& s) { s.scene->_fishSplashController = nullptr; }},
      {"GameSceneInstaller._rodPreloadController", [](LocationScene& s) { s.scene->_rodPreloadController = nullptr; }},
      {"GameUiInstaller._mainCanvas", [](LocationScene& s) { s.ui->_mainCanvas = nullptr; }},
      {"GameAudioSystemsInstaller._reelAudioSettings", [](LocationScene& s) { s.audio->_reelAudioSettings = nullptr; }},
      {"EditorGameSettingsInstaller._LongHoldMechanicsConfig",
       [](LocationScene& s) { s.settings->_LongHoldMechanicsConfig = nullptr; }},
      {"ServerResponseLoaderInstaller._serverResponseLoaderPopupController",
       [](LocationScene& s) { s.loader->_serverResponseLoaderPopupController = nullptr; }},
      {"BadConnectionInstaller.HighLatencyPopup", [](LocationScene& s) { s.badConnection->HighLatencyPopup = nullptr; }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.field);
    // Drops the previous row's exceptions, so the count below belongs to this row alone.
    engineLog->Clear();
    Load(row.empty);
    int named = 0;
    // The failure is read from the engine's log, not caught here. The space after the field name
    // in the searched text stops a longer name with the same beginning from matching.
    for (const auto& line : engineLog->Texts(platform::engine::LogType::Exception))
      if (line.find("FromInstance needs an instance. The field " + row.field + " ") != std::string::npos) ++named;
    // Exactly one: zero means the empty field went unnoticed, more means it was reported
    // repeatedly.
    EXPECT_EQ(named, 1);
    Unload();
  }
}

}  // namespace
}  // namespace game::startup::testing

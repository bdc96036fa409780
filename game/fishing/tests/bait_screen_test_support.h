/*
 * Prepares a small world in which the screen's views can run without real assets. SetUp writes a
 * tiny sprite atlas and its catalogue to a temporary folder, points Addressables at it and loads
 * the atlas once. A test then calls LoadTables if it needs balancing rows, builds its object tree
 * with Part and Child, and moves time on by stepping the frame driver. TearDown steps a few frames
 * more before the base fixture shuts down.
 */
#pragma once
// What the bait-throwing screen's view tests share: the balancing fixture
// with a booster table and the localisation, and the parts of a laid-out
// screen.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>

#include "game/fishing/states/fishing_state_settings.h"
#include "game/fishing/hud/booster_hints.h"
#include "game/fishing/hud/current_lure_information.h"
#include "game/fishing/tests/fish_doubles.h"
#include "game/fishing/tests/radar_test_support.h"
#include "game/player_state/cards/boosters_faces.h"
#include "game/player_state/fishing_state_model.h"
#include "game/services/balancing/testing/balancing_fixture.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "libs/game_utils/scene_components.h"
#include "platform/assets/addressables.h"
#include "game/services/dynamic_assets/addressable_sprite_factory.h"
#include "game/services/dynamic_assets/card_load_data.h"
#include "platform/engine/log_console.h"
#include "platform/sdk/crash_reporter.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "platform/testing/temp_folder.h"
#include "platform/ui/tween.h"

namespace game::fishing::hud::bait_screen_testing {

namespace engine = platform::engine;
namespace da = services::dynamic_assets;
using engine::GameObject;
using services::balancing::testing::Rows;
using player_state::BoosterDataWriter;
using nlohmann::json;

// Makes a new child object holding one component and returns the component, ready to be assigned
// to a view's field.
template <class T>
inline std::shared_ptr<T> Part(const std::shared_ptr<GameObject>& parent, const std::string& name) {
  return GameObject::Create(name, &parent->transform())->AddComponent<T>();
}
// For a node that takes several components, such as a hint card.
inline std::shared_ptr<GameObject> Child(const std::shared_ptr<GameObject>& parent, const std::string& name) {
  return GameObject::Create(name, &parent->transform());
}

class BaitScreenTest : public services::balancing::testing::BalancingTest {
 protected:
  void SetUp() override {
    BalancingTest::SetUp();
    const auto root = folder.Path();
    // The stream is a temporary, closed at the end of the statement, so both files are complete on
    // disk before Initialize is given the folder. The atlas holds pictures for weight and chance
    // only.
    std::ofstream(root / "small.json") << R"({"sprites": {"weight": {"width": 32, "height": 32}, "chance": {"width": 32, "height": 32}}})";
    std::ofstream(root / "catalog.json") << R"({"entries": [
        {"address": "Sprites/BoostersSmall", "type": "spriteatlas", "file": "small.json"}]})";
    platform::assets::Addressables::Initialize(root);
    // The atlas loads on the worker pool; loaded once, a picture comes within a frame.
    auto preload = sprites->GetAssetAsync({BoosterTypeEnum::Weight, da::BoosterVariant::Small});
    Settle([&] { return preload.IsCompleted(); });
  }
  // Pictures still on their way hold their views.
  void TearDown() override {
    frames.engine.Step(3);
    BalancingTest::TearDown();
  }
  // The order matters: the facade is made after the new tables are loaded, and the sync event
  // comes last, when both are in place.
  void LoadTables(const nlohmann::json& tables) {
    Load(tables);
    facade = Facade();
    appEvents_->OnStorageSynced.Trigger();
  }
  // The atlases load on the worker pool.
  void Settle(const std::function<bool()>& done) {
    // Real time, not frame time, because the worker pool runs beside the stepped frames. After 30
    // seconds the loop simply ends without failing the test.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done() && std::chrono::steady_clock::now() < deadline) frames.engine.StepUntil(done, 1000);
  }

  // Declared first and so destroyed last among these members: the atlas files outlive the sprite
  // provider that loads from them.
  platform::test_data::TempFolder folder{"bait_screen"};
  fishing::radar::testing::Frames frames;
  engine::ScopedLogCapture log;
  platform::storage::ScopedPreferences preferences{std::make_shared<platform::storage::MemoryPreferences>()};
  std::shared_ptr<services::balancing::GameBalancingProvider> facade;
  std::shared_ptr<da::BoosterSpriteProvider> sprites =
      std::make_shared<da::BoosterSpriteProvider>(std::make_shared<da::LowercaseSpriteAtlasRepositoryLoader>());
  // Only the storage provider is supplied; the other four arguments are null.
  std::shared_ptr<services::localisation::LocalisationDataProvider> localisation =
      std::make_shared<services::localisation::LocalisationDataProvider>(
          nullptr, std::make_shared<services::localisation::StorageLocalisationProvider>(), nullptr, nullptr, nullptr);
};

}  // namespace game::fishing::hud::bait_screen_testing

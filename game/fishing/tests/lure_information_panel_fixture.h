/*
 * Builds a test fixture in which the panel controller and its booster slots are real and much of
 * what they ask is answered by small doubles. Tests steer the panel through those doubles and
 * models, by switching a booster on, setting the rod's effect, making a preload fail or editing
 * the fishing state, and then call the panel's own methods. The doubles are created with the
 * fixture, while panel and slots stay empty until SetUp has wired the objects together.
 */
#pragma once
// The bait-throwing screen's lure information panel over a real booster table
// and real atlases, laid out by hand. Compiled once
// (lure_information_panel_fixture.cpp, the lay-out in
// lure_information_panel_layout.cpp); its tests are split by topic.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/fishing/hud/booster_hints.h"
#include "game/fishing/hud/current_lure_information.h"
#include "game/fishing/states/fishing_state_settings.h"
#include "game/fishing/tests/bait_screen_test_support.h"
#include "game/fishing/tests/fish_doubles.h"
#include "game/fishing/tests/radar_test_support.h"
#include "game/player_state/cards/boosters_faces.h"
#include "game/player_state/fishing_state_model.h"
#include "game/services/area_progression/testing/fixed_area_unlock_progress_service.h"
#include "game/services/balancing/testing/balancing_fixture.h"
#include "game/services/dynamic_assets/addressable_sprite_factory.h"
#include "game/services/dynamic_assets/card_load_data.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "libs/game_utils/scene_components.h"
#include "platform/assets/addressables.h"
#include "platform/engine/log_console.h"
#include "platform/sdk/crash_reporter.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "platform/testing/temp_folder.h"
#include "platform/ui/tween.h"

namespace game::fishing::hud::lure_panel_testing {

// The shared parts and the aliases they use.
using namespace bait_screen_testing;

class FakePanelBoosters final : public ILureInformationBoosters {
 public:
  FakePanelBoosters() {
    using T = BoosterTypeEnum;
    int32_t id = 1;
    // Ids run from 1 to 5 in this order, matching the rows of the BoosterGSI table that SetUp
    // loads: Weight is 1 and Luck is 5. A change to one list needs the same change in the other.
    for (T type : {T::Weight, T::Chance, T::Speed, T::Sonar, T::Luck}) records.emplace_back("", type, id++);
  }
  std::vector<BoosterData> Boosters() const override { return records; }
  bool CheckBoosterActivated(BoosterType type) const override {
    for (const auto& record : records)
      if (record.BoosterType() == type) return record.Activated();
    // A type with no record, such as None, counts as not activated.
    return false;
  }
  void Activate(BoosterType type) {
    for (auto& record : records) {
      if (record.BoosterType() != type) continue;
      BoosterDataWriter::SetAmount(record, 1);
      // The largest int32, written together with an amount of 1; after both writes the panel
      // treats the booster as on. There is no way back to off, which is no trouble since each test
      // gets a new fixture.
      BoosterDataWriter::SetAvailableAt(record, 2147483647);
    }
  }
  std::vector<BoosterData> records;
};

// Sprite keys of a lure's picture, never a path.
class FakeLureLoadData final : public da::ILureCardAddressablesLoadDataProvider {
 public:
  da::BaseSpriteLoadData GetData(int32_t locationId, int32_t fishId, bool) const override {
    // Location 3 and fish 7 give the atlas "Area3LureTextures.spriteatlas" and the sprite
    // "lure_7"; the flag makes no difference.
    return da::BaseSpriteLoadData("Area" + std::to_string(locationId) + "LureTextures.spriteatlas", "lure_" + std::to_string(fishId));
  }
};

class CountingPrefabs final : public fishing::testing::FishPrefabManagerDouble {
 public:
  platform::async::Task<> Preload(int16_t fishId) override {
    // Recorded before the failure check, so a preload that fails is counted too. As this is a
    // coroutine, the exception goes to the task's promise and not straight to the caller.
    preloaded.push_back(fishId);
    if (fail) throw platform::InvalidOperationException("no fish object");
    co_return;
  }
  std::vector<int16_t> preloaded;
  bool fail = false;
};

// The equipped rod's handle factor for the sonar; none by default.
class SonarRod final : public player_state::IRodBoostersService {
 public:
  bool IsBoosterActive(BoosterType) const override { return false; }
  bool TryGetBoosterValue(BoosterType, float&) const override { return false; }
  bool TryGetTotalBoosterEffect(BoosterType, float&) const override { return false; }
  bool TryGetBoosterEffect(BoosterType type, float& value) const override {
    // Only a Sonar query with effect set succeeds; otherwise value is left untouched, and the
    // caller has to go by the returned false.
    if (type != BoosterType::Sonar || !effect) return false;
    value = *effect;
    return true;
  }
  std::optional<float> effect;
};

class LurePanelTest : public BaitScreenTest {
 protected:
  LurePanelTest();
  ~LurePanelTest() override;
  void SetUp() override;

  std::shared_ptr<GameObject> root = GameObject::Create("Panel");
  std::shared_ptr<CurrentLureInformationController> panel;
  std::shared_ptr<CurrentLureInformationBoostersSlotViewController> slots;
  std::shared_ptr<FakePanelBoosters> boosters = std::make_shared<FakePanelBoosters>();
  std::shared_ptr<player_state::FishingStateModel> fishing =
      std::make_shared<player_state::FishingStateModel>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  std::shared_ptr<fishing::radar::testing::FakeLureCards> lures = std::make_shared<fishing::radar::testing::FakeLureCards>();
  std::shared_ptr<da::ILureCardAddressablesLoadDataProvider> loadData = std::make_shared<FakeLureLoadData>();
  // localisation is read while the members are being built, before SetUp runs, so it has to be
  // ready by then.
  std::shared_ptr<da::AddressableSpriteFactory> spriteFactory = std::make_shared<da::AddressableSpriteFactory>(localisation, nullptr);
  std::shared_ptr<CountingPrefabs> prefabs = std::make_shared<CountingPrefabs>();
  std::shared_ptr<RadarFishSettings> settings = std::make_shared<RadarFishSettings>();
  std::shared_ptr<services::area_progression::testing::FixedAreaUnlockProgressService> area =
      std::make_shared<services::area_progression::testing::FixedAreaUnlockProgressService>();
  std::shared_ptr<SonarRod> rod = std::make_shared<SonarRod>();
};

}  // namespace game::fishing::hud::lure_panel_testing

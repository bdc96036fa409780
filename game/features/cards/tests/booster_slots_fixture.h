#pragma once
// The fishing screen's booster panel and its scene mechanics over the real
// boosters service (its server answers scripted): the panel's five slots
// made as the scene makes them, a scripted fishing model, a recording lure
// panel and fish preloads.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/features/cards/boosters/boosters_scene_mechanics.h"
#include "game/features/cards/boosters/boosters_slots_view_controller.h"
#include "game/features/cards/boosters/boosters_status_view.h"
#include "game/features/cards/tests/boosters_fixture.h"
#include "game/features/cards/tests/cards_fixture.h"
#include "game/fishing/hud/current_lure_information.h"
#include "game/fishing/scene/fish_prefab_manager.h"
#include "game/fishing/scene/location_anchors.h"
#include "game/player_state/cards/settable_equipped_rod.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/player_state/testing/lure_cards.h"
#include "game/fishing/radar/radar_result.h"
#include "game/state_machine/fishing_model.h"
#include "game/ui/duel_faces.h"
#include "game/ui/testing/duel_flow_doubles.h"
#include "platform/engine/transform.h"

namespace game::networking::testing {
class CountingGameSession;
}
namespace game::services::dynamic_assets {
class BoosterSpriteProvider;
}

namespace game::features::cards::testing {

namespace engine = platform::engine;
namespace da = services::dynamic_assets;
using Type = BoosterTypeEnum;
using Code = ::Common::Protocol::CustomErrorCode;
using OperationException = Orvendal::Protocol::CustomOperations::OperationException<>;
using ShopItemType = ::Common::Base::Types::Enums::ShopItemType;

// Answers the casts as scripted and records them.
class ScriptedFishingModel final : public state_machine::IFishingModel, public state_machine::IFishingModelProvider {
 public:
  platform::async::Task<player_state::FishRadarStats> CastSonarAsync(bool isNextFish, float probability, bool) override;
  platform::async::Task<player_state::FishStats> CastRodAsync(bool resetSonar, bool) override;
  platform::async::Task<> CastRodRetryAsync(bool) override;
  platform::async::Task<player_state::FishRewards> PullRodAsync(bool, bool) override;
  std::shared_ptr<state_machine::IFishingModel> GetFishingModel() override { return self.lock(); }
  std::shared_ptr<state_machine::IFishingModel> GetFishingModel(state_machine::ModelType) override {
    return self.lock();
  }

  std::weak_ptr<ScriptedFishingModel> self;
  std::optional<int16_t> failure;
  std::vector<std::string> calls;
};

// The lure panel's sonar area, as the mechanics drive it.
class RecordingLurePanel final : public fishing::hud::CurrentLureInformationController {
 public:
  void UpdateBoosters() override { calls.push_back("UpdateBoosters"); }
  void CheckForSonar() override { calls.push_back("CheckForSonar"); }
  void SetSonarAreaActive(bool active) override { calls.push_back("SonarArea " + std::to_string(active)); }
  void HideNextFishButton() override { calls.push_back("HideNextFishButton"); }
  std::vector<std::string> calls;
};

class RecordingPreloads final : public ::game::fishing::FishPrefabManager {
 public:
  platform::async::Task<> Preload(int16_t fishId) override;
  std::vector<int16_t> preloaded;
};

// A slot as the scene makes it: picture, button, amount, plus sign and glow.
std::shared_ptr<BoosterSlotViewController> MakeSlot(const char* name, engine::Transform* parent);

class BoosterSlotsTest : public CardsTest {
 protected:
  BoosterSlotsTest();
  ~BoosterSlotsTest() override;
  // The service over `items` and the table's rows (all but Luck's unless
  // `withLuck`), the panel injected as the scene injects it, and the scene
  // mechanics over a scripted fishing model.
  void Make(const std::vector<ResourcesItemDTO>& items, bool withLuck = true);
  void TearDown() override;
  void SetAmount(int16_t id, int32_t amount) { Respond(Changed({{ItemType::Boosters, id, amount}})); }
  // Taps the slot and lets its request run.
  void Tap(const std::shared_ptr<BoosterSlotViewController>& slot) {
    slot->_button->Click();
    Frames(3);
  }
  bool Locked() const { return !panel->_canvasGroup->interactable(); }
  void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds * 60)), 1.0f / 60); }
  // The operation failures that reached the error sink; the slots' pictures,
  // which have no atlases here, may fault on their own.
  int OperationFailures() const {
    int count = 0;
    for (const auto& error : unhandled) {
      try {
        std::rethrow_exception(error);
      } catch (const OperationException&) {
        ++count;
      } catch (...) {
      }
    }
    return count;
  }

  std::shared_ptr<ScriptedBoostersHandler> handler = std::make_shared<ScriptedBoostersHandler>();
  // Made in the constructor, so that only the units that use them read
  // their headers.
  std::shared_ptr<networking::testing::CountingGameSession> session;
  std::shared_ptr<da::BoosterSpriteProvider> sprites;
  std::shared_ptr<platform::di::DiContainer> container = std::make_shared<platform::di::DiContainer>("slots");
  std::shared_ptr<BoostersService> service;
  std::shared_ptr<BoostersSlotsViewController> panel;
  std::shared_ptr<RecordingLurePanel> lurePanel;
  std::shared_ptr<ScriptedFishingModel> fishing;
  std::shared_ptr<player_state::FishingStateModel> state;
  std::shared_ptr<::game::fishing::radar::RadarResultData> radar = std::make_shared<::game::fishing::radar::RadarResultData>();
  std::shared_ptr<player_state::testing::FakeEquippedLureCardsData> lure =
      std::make_shared<player_state::testing::FakeEquippedLureCardsData>();
  std::shared_ptr<RecordingPreloads> preloads = std::make_shared<RecordingPreloads>();
  std::shared_ptr<ui::testing::StillDuelFlowManager> duels;
  std::shared_ptr<::game::fishing::SceneMonoController> sceneObject;
  std::shared_ptr<BoostersSceneMechanics> mechanics;
  platform::DisposablePtr shopRequests;
  std::vector<ShopItemType> shop;

 private:
  // Make's two halves, each compiled in a unit of its own: the panel over
  // the service (booster_slots_fixture.cpp), then the scene mechanics over a
  // scripted fishing model (booster_mechanics_fixture.cpp).
  void MakePanel(bool withLuck);
  void MakeMechanics();
};

}  // namespace game::features::cards::testing

#pragma once
// The cast road over the frame loop: the radar mini-game, the cast, the wait
// and the bite, real strategies on the real machine, with a headless rod and
// radar and a fishing model that answers when told. The fixture is compiled
// once (cast_road_fixture.cpp); its tests are split by topic.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/fishing/hud/current_lure_information.h"
#include "game/fishing/radar/radar_system.h"
#include "game/fishing/scene/water_effects.h"
#include "game/fishing/states/booster_panel_faces.h"
#include "game/fishing/states/fish_biting_state_strategy.h"
#include "game/fishing/states/fishing_state_settings.h"
#include "game/fishing/states/waiting_state_strategy.h"
#include "game/fishing/tests/fishing_test_support.h"
#include "game/fishing/tests/radar_doubles.h"
#include "game/fishing/tests/rod_doubles.h"
#include "game/player_state/cards/boosters_faces.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/testing/player_state_test.h"
#include "game/state_machine/fishing_model.h"
#include "game/ui/screens_neighbours.h"
#include "platform/async/task.h"
#include "platform/engine/value_types.h"

namespace game::fishing {
class BaitThrowingGameAnalyticStrategy;
class BaitThrowingGameStrategy;
class CastingStateStrategy;
class FishingGameAudioSystem;
namespace hud {
class BaitThrowingInterfaceController;
}
namespace pulling {
class ReelInputController;
}
}  // namespace game::fishing
namespace game::player_state {
class DuelStateModel;
class SettableEquippedRodCardsData;
namespace testing {
class FakeFishingResultBalancingProvider;
class FakeGameRulesBalancing;
}  // namespace testing
}  // namespace game::player_state
namespace game::services::app_services::testing {
class RecordingVibrationSystem;
}
namespace platform::async {
class CancellationTokenSource;
}
namespace Quellbay::Utils {
class CoroutineManager;
}

namespace game::fishing::testing::cast_road {

namespace ps = game::player_state;
namespace sm = game::state_machine;
using S = sm::FishingGameStates;
using platform::engine::Vector3;
using BoosterType = ::Common::Base::Types::Enums::BoosterTypeEnum;
template <class T = void>
using Task = platform::async::Task<T>;

// Rounded to hundredths: the cast area's curve gives 0.8 as 0.79999.
std::string Text(Vector3 v);

// The category a booster's plus button asks the shop to open on.
class ShopCategoryRecorder final : public game::ui::IShopModel {
 public:
  game::ui::ShopCategory InitialCategory() const override { return category_; }
  void SetInitialCategory(game::ui::ShopCategory category) override { category_ = category; }

 private:
  game::ui::ShopCategory category_;
};

// The rod's swing raises its flags a few frames apart; the hook lands a few
// frames after it flew.
class HeadlessAnimator;
class HeadlessHook;
class Rod final : public TestRod {
 public:
  explicit Rod(Log& log);
  std::shared_ptr<IGameHook> GameHook() const override;
  std::shared_ptr<IGameRodAnimator> RodAnimator() const override;
  std::shared_ptr<IRodLine> RodLine() const override { return line; }
  std::shared_ptr<IGameRodRotator> RodRotator() const override { return rotator; }
  std::shared_ptr<IGameRodDeformer> RodDeformer() const override { return deformer; }
  std::shared_ptr<IGameLureCameraTracker> LureCameraTracker() const override { return tracker; }
  std::shared_ptr<HeadlessAnimator> animator;
  std::shared_ptr<HeadlessHook> hook;
  std::shared_ptr<IRodLine> line;
  std::shared_ptr<IGameRodRotator> rotator;
  std::shared_ptr<IGameRodDeformer> deformer;
  std::shared_ptr<IGameLureCameraTracker> tracker;
};

// Records every call; a call named in `held` waits for Release, one named in
// `failures` fails with its exception.
class FakeFishingModel final : public sm::IFishingModel {
 public:
  explicit FakeFishingModel(Log& log) : log_(log) {}
  Task<ps::FishRadarStats> CastSonarAsync(bool isNextFish, float probability, bool throwException) override;
  Task<ps::FishStats> CastRodAsync(bool resetSonar, bool throwException) override;
  Task<> CastRodRetryAsync(bool) override;
  Task<ps::FishRewards> PullRodAsync(bool, bool) override;
  void Hold(const std::string& call);
  void Release(const std::string& call);
  std::map<std::string, platform::async::TaskCompletionSource<>> held;
  std::map<std::string, std::exception_ptr> failures;

 private:
  Task<> Gate(const std::string& call);
  Log& log_;
};
class FakeModelProvider final : public sm::IFishingModelProvider {
 public:
  explicit FakeModelProvider(std::shared_ptr<sm::IFishingModel> model) : model_(std::move(model)) {}
  std::shared_ptr<sm::IFishingModel> GetFishingModel() override { return model_; }
  std::shared_ptr<sm::IFishingModel> GetFishingModel(sm::ModelType) override { return model_; }

 private:
  std::shared_ptr<sm::IFishingModel> model_;
};

class SonarBoosters final : public ps::IBoostersService {
 public:
  const std::map<BoosterType, ps::BoosterDataPtr>& Boosters() const override { return none; }
  bool CheckBoosterActivated(BoosterType booster) const override { return booster == BoosterType::Sonar && sonar; }
  int32_t GetBoosterIdByType(BoosterType type) const override;
  std::map<BoosterType, ps::BoosterDataPtr> none;
  bool sonar = false;
};

// The panel's calls, recorded; its views are not laid out.
class LurePanel final : public hud::CurrentLureInformationController {
 public:
  static std::shared_ptr<LurePanel> Make(Log& log);
  void Show() override { log_->push_back("Panel.Show"); }
  void Hide(bool) override { log_->push_back("Panel.Hide"); }
  void UpdateMinigameResult(bool) override {}
  void UpdateBoosters() override {}
  void CheckForSonar() override { log_->push_back("Panel.CheckForSonar"); }
  void HideNextFishButton() override { log_->push_back("Panel.HideNextFishButton"); }

 protected:
  void Start() override {}

 private:
  Log* log_ = nullptr;
};

// Ends at the first shot with the scripted result.
class Radar final : public radar::IRadarSystem {
 public:
  Task<radar::MinigameResult> PlayMinigameAsync(platform::async::CancellationToken token) override;
  void Shoot() override;
  void AddShootValidation(radar::ShootValidationDelegate) override {}
  void RemoveShootValidation() override {}
  void Dispose() override {}
  radar::MinigameResult result{4, 2, {}, {}, {0.75f, radar::RadarResultType::Great}};
  int games = 0;

 private:
  std::optional<platform::async::TaskCompletionSource<radar::MinigameResult>> shot_;
};

// The machine with the four real strategies between the hub and the pull,
// recording ones elsewhere.
class CastRoad : public ps::testing::PlayerStateTest {
 protected:
  CastRoad();
  ~CastRoad() override;

  template <class TCallbacks>
  std::shared_ptr<RecordingStrategy<TCallbacks>> Make(const char* name) {
    return std::make_shared<RecordingStrategy<TCallbacks>>(name, strategies);
  }
  // Idle to the hub, then into the mini-game.
  void StartMinigame();
  // Steps until the machine is in `target`, at most `frames` frames.
  bool StepTo(S target, int frames = 300);
  void Shoot();
  int Count(const std::string& call) const { return static_cast<int>(std::count(log.begin(), log.end(), call)); }
  // Whether the radar screen's way back is shown.
  bool BackButtonShown() const;
  // The four real strategies and the configurator, over the members.
  void BuildStrategies();
  // The bait-throwing strategy, after the casting one.
  void BuildBaitThrowing();
  // The waiting and biting strategies and the configurator, last of them.
  void BuildMachine();

  Log log;
  Log strategies;
  Log states;
  std::vector<float> durations;
  FishingStateSettings settings;
  std::shared_ptr<ps::testing::FakeGameRulesBalancing> rules;
  std::shared_ptr<ps::testing::FakeFishingResultBalancingProvider> weights;
  std::shared_ptr<ps::SettableEquippedRodCardsData> rodCards;
  std::shared_ptr<ps::FishingStateModel> state;
  std::shared_ptr<Rod> rod;
  std::shared_ptr<TestRodProvider> rodProvider;
  std::shared_ptr<FakeFishingModel> model;
  std::shared_ptr<FakeModelProvider> provider;
  std::shared_ptr<SonarBoosters> boosters;
  std::shared_ptr<LurePanel> panel;
  std::shared_ptr<hud::BaitThrowingInterfaceController> baitScreen;
  std::shared_ptr<Radar> radar;
  RadarResults radarResults;
  std::shared_ptr<FishingGameAudioSystem> audio;
  std::shared_ptr<services::app_services::testing::RecordingVibrationSystem> vibration;
  std::shared_ptr<SplashController> splash;
  std::shared_ptr<IBoostersSceneMechanics> sceneMechanics;
  std::shared_ptr<IBoostersSlotsViewController> boosterSlots;
  std::shared_ptr<pulling::ReelInputController> reelInput;
  std::shared_ptr<ShopCategoryRecorder> shopModel;
  std::shared_ptr<ps::DuelStateModel> duel;
  std::shared_ptr<platform::async::CancellationTokenSource> global;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> host;
  std::shared_ptr<BaitThrowingGameAnalyticStrategy> analytics;
  std::shared_ptr<CastingStateStrategy> casting;
  std::shared_ptr<BaitThrowingGameStrategy> baitThrowing;
  std::shared_ptr<WaitingStateStrategy> waiting;
  std::shared_ptr<FishBitingStateStrategy> biting;
  std::shared_ptr<sm::FishingGameStateMachine> machine;
  std::shared_ptr<RecordingStrategy<sm::ReadyToFishingStateCallbacks>> readyToFishing;
  std::shared_ptr<RecordingStrategy<sm::PullingStateCallbacks>> pulling;
  std::shared_ptr<RecordingStrategy<sm::InitialStateCallbacks>> initial;
  std::shared_ptr<RecordingStrategy<sm::PreFishingCeremoniesCallbacks>> preFishing;
  std::shared_ptr<RecordingShop> shop;
  std::shared_ptr<FishingGameStatesConfigurator> configurator;
};

}  // namespace game::fishing::testing::cast_road

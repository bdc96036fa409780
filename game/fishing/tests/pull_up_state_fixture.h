#pragma once
// The pull-up's fixture over the round end's: the real state with stand-in
// neighbours and a settable fish, and the landing's frame-by-frame trace.
// Compiled once (pull_up_state_fixture*.cpp); its tests are split by topic.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/fishing/hud/core_mechanics_bars.h"
#include "game/fishing/hud/fishing_result.h"
#include "game/fishing/hud/health_bar.h"
#include "game/fishing/states/pull_up_state_strategy.h"
#include "game/fishing/scene/fish_controller.h"
#include "game/fishing/scene/location_anchors.h"
#include "game/fishing/scene/scene_cameras.h"
#include "game/fishing/scene/water_effects.h"
#include "game/fishing/tests/fish_doubles.h"
#include "game/fishing/tests/rod_doubles.h"
#include "game/fishing/tests/round_end_doubles.h"
#include "game/fishing/tests/round_end_test_support.h"
#include "game/player_state/cards/settable_equipped_rod.h"
#include "game/player_state/testing/rod_cards.h"
#include "game/services/app_services/testing/recording_vibration_system.h"
#include "game/ui/results/upper_combo_counter.h"
#include "platform/ui/render_quality.h"
#include "platform/sdk/crash_reporter.h"

namespace game::fishing::testing::pull_up {

namespace ps = game::player_state;
namespace sm = game::state_machine;
using platform::engine::Quaternion;
using platform::engine::Vector3;

using ::game::fishing::testing::NoBestFish;
using ::game::fishing::testing::On;
using ::game::fishing::testing::ProcessBalancing;
using ::game::fishing::testing::ReelAudio;
using ::game::fishing::testing::RoundEndTest;
using ::game::fishing::testing::SuccessScreen;

// The preloaded fish, or a failure to get it.
class OneFish final : public testing::FishPrefabManagerDouble {
 public:
  platform::async::Task<std::shared_ptr<FishController>> GetPreloadedFishInstance() override;
  std::shared_ptr<FishController> fish;
  bool answersNull = false;  // with no fish: an empty answer instead of a failure
};

class PullUpTest : public RoundEndTest {
 protected:
  PullUpTest();
  ~PullUpTest() override;
  // Frames from the entry to the state's exit; -1 when none came within `limit`.
  int FramesToExit(int limit = 400);

  std::shared_ptr<ps::testing::FakeGameRulesBalancing> rules = std::make_shared<ps::testing::FakeGameRulesBalancing>();
  std::shared_ptr<ps::testing::FakeFishingResultBalancingProvider> weights =
      std::make_shared<ps::testing::FakeFishingResultBalancingProvider>();
  std::shared_ptr<::game::player_state::SettableEquippedRodCardsData> rodCards = std::make_shared<::game::player_state::SettableEquippedRodCardsData>();
  std::shared_ptr<ps::FishingStateModel> state;
  std::shared_ptr<PullUpStateSettings> settings = std::make_shared<PullUpStateSettings>();
  std::shared_ptr<OneFish> fishes = std::make_shared<OneFish>();
  std::shared_ptr<WaterCirclesController> circles = [] {
    auto circles = On<WaterCirclesController>("Circles");
    circles->_pointRipple = On<platform::ui::ParticleSystem>("PointRipple");
    circles->_longRipple = On<platform::ui::ParticleSystem>("LongRipple");
    return circles;
  }();
  std::shared_ptr<SuccessScreen> screen = std::make_shared<SuccessScreen>();
  std::shared_ptr<ProcessBalancing> balancing = std::make_shared<ProcessBalancing>();
  std::shared_ptr<game::fishing::testing::TestRodProvider> rods = std::make_shared<game::fishing::testing::TestRodProvider>();
  std::shared_ptr<FishPresentationPosition> presentation = On<FishPresentationPosition>("Presentation");
  std::shared_ptr<ui::UpperComboCounterController> comboCounter = ui::BuildUpperComboCounter(nullptr);
  std::shared_ptr<services::app_services::testing::RecordingVibrationSystem> vibrations =
      std::make_shared<services::app_services::testing::RecordingVibrationSystem>();
  std::shared_ptr<PullUpStateStrategy> strategy;
  int exits = 0;

 private:
  // Built in pull_up_state_fixture_strategy.cpp.
  std::shared_ptr<PullUpStateStrategy> MakeStrategy();
};

// What the landing moved, frame by frame from the entry.
struct LandingTrace {
  std::vector<Vector3> rise;   // the rod's local position
  std::vector<Quaternion> riseRotation;
  std::vector<float> bend;     // the rod's cached pitch
  std::vector<Vector3> fish;   // the landed fish's position
};

class LandingTest : public PullUpTest {
 protected:
  LandingTest();
  void EquipReel(float pullSpeed);
  LandingTrace Land(int frames = 90);
};

}  // namespace game::fishing::testing::pull_up

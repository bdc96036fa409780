#pragma once
// The radar mini-game's conductor built by hand from its real parts, the way
// its scene installer wires them, with presenters that answer as told.
// Compiled once (radar_system_fixture.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/fishing/radar/probability_calculator.h"
#include "game/fishing/radar/radar_field.h"
#include "game/fishing/radar/radar_result.h"
#include "game/fishing/radar/radar_system.h"
#include "game/fishing/radar/radar_targets.h"
#include "game/fishing/radar/radar_timers.h"
#include "game/fishing/radar/radar_unlocks.h"
#include "game/fishing/radar/target_splashes.h"
#include "game/fishing/tests/radar_test_support.h"
#include "game/player_state/cards/boosters_faces.h"
#include "game/player_state/user_inventory.h"
#include "platform/async/cancellation.h"
#include "platform/engine/engine_random.h"
#include "platform/engine/game_object.h"
#include "platform/system/exceptions.h"

namespace game::fishing::radar::testing::conductor {

namespace ps = game::player_state;
namespace sb = game::services::balancing;
using platform::engine::Random;
using ::game::fishing::radar::testing::FakeRadarBalancing;
using ::game::fishing::radar::testing::Lure;
using Log = std::vector<std::string>;

// How a fake view answers its model.
enum class Answer { AtOnce, LaterFrame, Never, Throw };

// The radar built by hand from its real parts, the way its scene installer
// wires them, with a second target whenever a test asks for one.
class Conductor : public ::testing::Test, protected testing::Frames {
 protected:
  Conductor();
  ~Conductor() override {
    for (auto& subscription : subscriptions) subscription->Dispose();
    collection->Dispose();
  }

  void Count(int32_t successfulFishings) { testing::CountFishings(*inventory, successfulFishings); }
  TargetComposite First() const { return *targetsData->TryGetTarget(0); }
  // One more target at `angle` with the default zones; its view confirms at once.
  void AddTarget(float angle, int16_t fish);
  std::shared_ptr<RadarSystem> Radar();
  // Plays one game to its end with the given shots, in frames; false when it did not end.
  std::optional<MinigameResult> Played(platform::async::Task<MinigameResult>& game, int frames = 600) {
    if (!engine.StepUntil([&] { return game.IsCompleted(); }, frames)) return std::nullopt;
    return game.Result();
  }
  std::string Shown() const {
    std::string shown;
    for (const auto& [name, property] : std::vector<std::pair<const char*, const ReadOnlyProperty<bool>*>>{
             {"field", &fieldData->Shown()}, {"marker", &markerData->Shown()}, {"target", &First().Data->Shown()},
             {"boosters", &boostersData->Shown()}})
      if (property->Value()) shown += std::string(shown.empty() ? "" : " ") + name;
    return shown;
  }

  Answer fieldAnswer = Answer::AtOnce;
  Answer shotAnswer = Answer::AtOnce;
  Log order;

  std::shared_ptr<FakeRadarBalancing> balancing = std::make_shared<FakeRadarBalancing>();
  std::shared_ptr<ps::UserInventory> inventory = testing::MakeInventory();
  std::shared_ptr<RadarUnlockData> unlock = std::make_shared<RadarUnlockData>();
  RadarUnlockModel unlockModel{unlock, inventory, balancing};
  std::shared_ptr<RadarBoostersUnlockData> boostersUnlock = std::make_shared<RadarBoostersUnlockData>();
  RadarBoostersUnlockModel boostersUnlockModel{boostersUnlock, inventory, balancing};
  std::shared_ptr<RadarBoostersData> boostersData = std::make_shared<RadarBoostersData>();
  std::shared_ptr<RadarBoostersModel> boosters =
      std::make_shared<RadarBoostersModel>(boostersData, std::make_shared<testing::FakeBoosters>(), boostersUnlock);
  std::shared_ptr<FieldData> fieldData = std::make_shared<FieldData>();
  std::shared_ptr<FieldModel> field = std::make_shared<FieldModel>(fieldData, balancing);
  std::shared_ptr<MarkerData> markerData = std::make_shared<MarkerData>();
  std::shared_ptr<MarkerModel> marker = std::make_shared<MarkerModel>(markerData, fieldData, balancing, balancing);
  std::shared_ptr<ps::testing::FakeCardsUpgradeSystem> upgrades = std::make_shared<ps::testing::FakeCardsUpgradeSystem>();
  std::shared_ptr<RadarLuresData> lures = std::make_shared<RadarLuresData>();
  std::shared_ptr<TargetsCollectionData> targetsData = std::make_shared<TargetsCollectionData>();
  std::shared_ptr<TargetsCollectionModel> collection;
  std::shared_ptr<ProbabilityCalculator> calculator = std::make_shared<ProbabilityCalculator>(markerData, targetsData, balancing);
  std::shared_ptr<RadarResultData> resultData = std::make_shared<RadarResultData>();
  std::shared_ptr<RadarResultModel> result = std::make_shared<RadarResultModel>(resultData);
  std::shared_ptr<RadarSystem> radar;
  std::vector<platform::DisposablePtr> subscriptions;

 private:
  // The presenters: each logs what it is told and answers as asked.
  void Follow();
  void Respond(Answer answer, std::function<void()> report);
};

}  // namespace game::fishing::radar::testing::conductor

#pragma once
// Radar parts for round-state tests that only need the radar to be there:
// timers, splashes and lures that do nothing, a target and a marker at
// fixed places, and the result data with its model.
#include <cstdint>
#include <memory>
#include <optional>

#include "game/fishing/radar/radar_field.h"
#include "game/fishing/radar/radar_result.h"
#include "game/fishing/radar/radar_targets.h"
#include "game/fishing/radar/radar_unlocks.h"
#include "game/fishing/radar/target_splashes.h"

namespace game::fishing::testing {

class IdleTargetsCollection : public radar::ITargetsCollectionModel {
 public:
  void StartTimers() override {}
  void StopTimers() override {}
  void GenerateNewPositions() override {}
  void ResetProbabilities() override {}
  void ShowAll() override {}
  void HideAll() override {}
  void Dispose() override {}
};

class IdleTargetSplash : public radar::ITargetSplashModel {
 public:
  void Start() override {}
  void Stop() override {}
  void SetDisplayMode(radar::DisplayMode) override {}
  void Dispose() override {}
};

// No lure known.
class NoRadarLures final : public radar::IRadarLuresData {
 public:
  const radar::ReadOnlyProperty<bool>& Initialized() const override { return _initialized; }
  const radar::ReadOnlyProperty<radar::LureCard>& ActiveLure() const override { return _lure; }

 private:
  platform::reactive::ReactiveProperty<bool> _initialized{false};
  platform::reactive::ReactiveProperty<radar::LureCard> _lure{nullptr};
};

// The result data and the model that saves into it, as the radar binds them.
struct RadarResults {
  std::shared_ptr<radar::RadarResultData> data = std::make_shared<radar::RadarResultData>();
  std::shared_ptr<radar::RadarResultModel> model = std::make_shared<radar::RadarResultModel>(data);
};

}  // namespace game::fishing::testing

/*
 * Builds the small pieces that the radar view tests assemble by hand: child objects with one
 * component, a mover with its pivots, and an icon factory that records its requests.
 * LocalisedFixture adds the surroundings the views run in, and a test fixture inherits it so that
 * they exist before its own members.
 */
#pragma once
// What the radar views' tests share: parts of a laid-out view, the fish icon's
// data and the localisation, log capture and frame loop the views run in.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/fishing/radar/radar_target_views.h"
#include "game/fishing/tests/radar_test_support.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "platform/engine/log_console.h"
#include "platform/sdk/crash_reporter.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"

namespace game::fishing::radar::testing::views {

namespace engine = platform::engine;
using engine::GameObject;

// The zone test's expected factors are worked out from the 10 and the 2, so changing either means
// recomputing them.
constexpr MinigameFieldSize kField{-40, 60, 10, 2};

inline std::shared_ptr<engine::Transform> TransformOf(const std::shared_ptr<GameObject>& object) {
  return engine::SharedOf(object->transform());
}
template <class T>
std::shared_ptr<T> Part(const std::shared_ptr<GameObject>& parent, const std::string& name) {
  return GameObject::Create(name, &parent->transform())->AddComponent<T>();
}
inline std::shared_ptr<engine::RectTransform> Rect(const std::shared_ptr<GameObject>& parent, const std::string& name) {
  return Part<engine::RectTransform>(parent, name);
}
// A mover whose pivot stays where the main point is.
inline std::shared_ptr<DoublePivotRadialMover> StillMover(const std::shared_ptr<GameObject>& parent, const std::string& name) {
  auto mover = Part<DoublePivotRadialMover>(parent, name);
  // The mover turns its own transform, while both pivot points are its siblings under the parent
  // and so are not carried along by the turn.
  mover->_pivot = engine::SharedOf(mover->transform());
  mover->_mainPivotPoint = TransformOf(GameObject::Create(name + " main", &parent->transform()));
  mover->_secondaryPivotPoint = TransformOf(GameObject::Create(name + " secondary", &parent->transform()));
  mover->_movementConfig = std::make_shared<RadarMovementConfig>();
  return mover;
}
inline float TurnOf(const engine::Transform& transform) {
  // Folds an angle above 180 into the negative half, so 315 reads as -45 and a small turn either
  // way can be compared directly; 180 itself stays positive.
  float z = transform.eulerAngles().z;
  return z > 180 ? z - 360 : z;
}

class FakeIconData final : public FishIconViewDataFactory {
 public:
  // The base gets only nulls, which is enough because Create is overridden and uses none of them.
  FakeIconData() : FishIconViewDataFactory(nullptr, nullptr, nullptr, nullptr) {}
  FishIconViewData Create(int16_t fishId) override {
    // Every id gets the same material and sprite, so tests tell the requests apart by this list.
    requested.push_back(fishId);
    return {material, sprite};
  }
  std::vector<int16_t> requested;
  std::shared_ptr<engine::Material> material = std::make_shared<engine::Material>("rare");
  std::shared_ptr<engine::Sprite> sprite = std::make_shared<engine::Sprite>("lure_7", engine::Vector2{64, 64});
};

struct LocalisedFixture {
  // Declared first so that the in-memory preferences are in place before the localisation is built
  // and are removed only after it is gone.
  platform::storage::ScopedPreferences preferences{std::make_shared<platform::storage::MemoryPreferences>()};
  std::shared_ptr<services::localisation::LocalisationDataProvider> localisation =
      std::make_shared<services::localisation::LocalisationDataProvider>(
          nullptr, std::make_shared<services::localisation::StorageLocalisationProvider>(), nullptr, nullptr, nullptr);
  engine::ScopedLogCapture log;
  platform::sdk::ScopedCrashReporter crashes;
  // Declared last and so destroyed first, while the log and crash captures are still in place.
  Frames frames;
};

}  // namespace game::fishing::radar::testing::views

#pragma once
// Stand-ins for the location scene's part of the radar mini-game, fishing
// scene and HUD subsystem, which replaces them with its scene objects, fish
// loading and scene installers. They only exist to be bound.
#include <cstdint>
#include <memory>
#include <utility>

#include "platform/di/di_container.h"
#include "platform/di/factory.h"
#include "platform/engine/game_object.h"
#include "platform/engine/value_types.h"
#include "platform/system/event.h"

namespace game::stand_ins {

enum class AreaType : int32_t { Fish = 0, Cast = 1 };
enum class SplashType : int32_t { Fish = 0, Hook = 1 };

// Objects of the location scene the scene installer binds as they are.
class Area : public platform::engine::Component {};
class CastArea final : public Area {};
class PullUpPoint final : public platform::engine::Component {};
class FishPresentationPosition final : public platform::engine::Component {};
class CameraAnimatorController : public platform::engine::Component {
 public:
  // The scene camera's idle animation.
  virtual void IdleTrigger() {}
};
// The radar target splash of the scene.
class ITargetSplashModel {
 public:
  virtual ~ITargetSplashModel() = default;
  enum class DisplayMode : int32_t { Normal = 0, Minigame = 1 };
  virtual void Start() {}
  virtual void SetDisplayMode(DisplayMode /*mode*/) {}
  virtual void Stop() {}
};
class BlurAnimatorController final : public platform::engine::Component {};
class TintAnimatorController final : public platform::engine::Component {};
class LocationController final : public platform::engine::Component {};
class FishBaitController final : public platform::engine::Component {};
class WaterCirclesController final : public platform::engine::Component {};
class SplashController final : public platform::engine::Component {};
// The fishing scene's controller: it announces when its object is destroyed.
class SceneMonoController final : public platform::engine::Component {
 public:
  platform::Event<> OnSceneDestroy;

 protected:
  void OnDestroy() override { OnSceneDestroy(); }
};

enum class ProbabilityResultType : int32_t { None = 0, Perfect = 1, Great = 2, Nice = 3 };
struct ProbabilityResult {
  float Probability = 0;
  ProbabilityResultType ResultType = ProbabilityResultType::None;
};
// The outcome of one radar mini-game, which the cast aims by.
struct MinigameResult {
  int16_t FishId = 0;
  int32_t TargetIndex = 0;
  platform::engine::Vector3 TargetWorldPosition{};
  platform::engine::Vector3 TargetWorldScale{};
  stand_ins::ProbabilityResult ProbabilityResult;
};
class IRadarResultData {
 public:
  virtual ~IRadarResultData() = default;
  virtual MinigameResult Result() const = 0;
  virtual stand_ins::ProbabilityResult ProbabilityResult() const = 0;
};
class IRadarResultModel : public IRadarResultData {
 public:
  virtual void SaveResult(const MinigameResult& result) = 0;
};
// Keeps the last saved result.
class RadarResultModel final : public IRadarResultModel {
 public:
  using Interfaces = platform::di::Contracts<IRadarResultData, IRadarResultModel>;
  MinigameResult Result() const override { return _result; }
  stand_ins::ProbabilityResult ProbabilityResult() const override { return _result.ProbabilityResult; }
  void SaveResult(const MinigameResult& result) override { _result = result; }

 private:
  MinigameResult _result;
};

class FishPrefabManager final {};
struct FishLoadData {
  int16_t FishId = 0;
};
class FishController final : public platform::engine::Component {};
// What the fish factory hands back: the fish once it has loaded.
class FishControllerLoading final {
 public:
  using Dependencies = platform::di::Deps<platform::di::Arg<FishLoadData>>;
  explicit FishControllerLoading(FishLoadData data) : Data(data) {}
  FishLoadData Data;
  std::shared_ptr<FishController> Fish;
};
class FishGameObjectFactory final : public platform::di::PlaceholderFactory<FishLoadData, FishControllerLoading> {};

class RadarSceneInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override {}
};
class TargetSplashViewInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override {}
};

}  // namespace game::stand_ins

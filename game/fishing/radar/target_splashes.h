#pragma once
// Splashes of the fish while the player waits to cast: the model fires at
// random intervals (scaled engine time) and remembers where the targets
// were when it last started; one presenter per splash view turns each
// firing into a splash at a place of its own kind: on the water of the scene
// at the point of the target's radar place, or on the radar field itself.
// During the mini-game the scene splash plays its particles only. Main thread.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/fishing/scene/location_anchors.h"
#include "game/services/dynamic_assets/addressables_game_object_factory.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/engine/game_object.h"
#include "platform/engine/value_types.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"

namespace game::services::balancing {
class IRadarBalancingProvider;
class ITargetSplashConfig;
}  // namespace game::services::balancing
namespace platform::ui {
class ParticleSystem;
}

namespace game::fishing::radar {

class ITargetsCollectionData;
class ITimer;
using platform::engine::Vector2;
using platform::engine::Vector3;

enum class DisplayMode : int32_t { Normal = 0, Minigame = 1 };

class ITargetSplashData {
 public:
  virtual ~ITargetSplashData() = default;
  // The targets' relative places when the model last started, in collection order.
  virtual const std::vector<Vector2>& RelativePositions() const = 0;
  virtual radar::DisplayMode DisplayMode() const = 0;
};
class ITargetSplashMutableData : public ITargetSplashData {
 public:
  virtual void SetRelativePositions(std::vector<Vector2> positions) = 0;
  virtual void SetDisplayMode(radar::DisplayMode mode) = 0;
};
class TargetSplashData final : public ITargetSplashMutableData {
 public:
  using Interfaces = platform::di::Contracts<ITargetSplashData, ITargetSplashMutableData>;
  const std::vector<Vector2>& RelativePositions() const override { return _relativePositions; }
  radar::DisplayMode DisplayMode() const override { return _displayMode; }
  void SetRelativePositions(std::vector<Vector2> positions) override { _relativePositions = std::move(positions); }
  void SetDisplayMode(radar::DisplayMode mode) override { _displayMode = mode; }

 private:
  std::vector<Vector2> _relativePositions;
  radar::DisplayMode _displayMode = radar::DisplayMode::Normal;
};

class ITargetSplashModel {
 public:
  virtual ~ITargetSplashModel() = default;
  platform::Event<> OnSplashTriggered;
  // Snapshots the targets' places and draws the next interval; restarts a running model.
  virtual void Start() = 0;
  virtual void Stop() = 0;
  virtual void SetDisplayMode(DisplayMode mode) = 0;
  virtual void Dispose() = 0;
};

// Each firing shows the places of the snapshot taken at the start before
// it, then starts again with a new snapshot and interval.
class TargetSplashModel final : public ITargetSplashModel, public platform::IDisposable {
 public:
  using Interfaces = platform::di::Contracts<ITargetSplashModel, platform::IDisposable>;
  using Dependencies = platform::di::Deps<ITargetSplashMutableData, ITargetsCollectionData, ITimer,
                                          services::balancing::IRadarBalancingProvider>;
  TargetSplashModel(std::shared_ptr<ITargetSplashMutableData> data, std::shared_ptr<ITargetsCollectionData> targetsData,
                    std::shared_ptr<ITimer> timer, std::shared_ptr<services::balancing::IRadarBalancingProvider> radarBalancingProvider);
  ~TargetSplashModel() override;

  void Start() override;
  void Stop() override;
  void SetDisplayMode(DisplayMode mode) override { _data->SetDisplayMode(mode); }
  void Dispose() override { Stop(); }

 private:
  void Fire();

  std::shared_ptr<ITargetSplashMutableData> _data;
  std::shared_ptr<ITargetsCollectionData> _targetsData;
  std::shared_ptr<ITimer> _timer;
  std::shared_ptr<const services::balancing::ITargetSplashConfig> _config;
  platform::DisposablePtr _timeIsUp;
};

class ITargetSplashView {
 public:
  virtual ~ITargetSplashView() = default;
  // The target the view belongs to.
  virtual int32_t Index() const = 0;
  virtual Vector3 WorldPosition() const = 0;
  virtual void TriggerSplash(Vector3 position, bool withSplash) = 0;
};

// The view's fields are the designer's; the radar-field view is expected to
// have a vertical offset of 0, since it splashes at its own place.
class TargetSplashView final : public platform::engine::Component, public ITargetSplashView {
 public:
  int32_t Index() const override { return _targetIndex; }
  Vector3 WorldPosition() const override;
  // Moves above `position` by the offset, shows the splash object exactly
  // when `withSplash`, and plays the particles with their children.
  void TriggerSplash(Vector3 position, bool withSplash) override;

  int32_t _targetIndex = 0;
  std::shared_ptr<platform::ui::ParticleSystem> _particleSystem;
  std::shared_ptr<platform::engine::GameObject> _splashObject;
  float _verticalOffset = 0;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

class ITargetSplashPresenter {
 public:
  virtual ~ITargetSplashPresenter() = default;
};

// A firing splashes the view at its kind's place when its target is in the
// snapshot, else logs a warning.
class BaseTargetSplashPresenter : public ITargetSplashPresenter, public platform::IDisposable {
 public:
  ~BaseTargetSplashPresenter() override;
  void Dispose() override;

 protected:
  BaseTargetSplashPresenter(std::shared_ptr<ITargetSplashModel> model, std::shared_ptr<ITargetSplashData> data,
                            std::shared_ptr<ITargetSplashView> view);
  virtual Vector3 GetPositionForTarget() = 0;
  virtual bool ShouldTriggerWithSplash() = 0;

  std::shared_ptr<ITargetSplashModel> _model;
  std::shared_ptr<ITargetSplashData> _data;
  std::shared_ptr<ITargetSplashView> _view;

 private:
  void OnSplashTriggered();
  platform::DisposablePtr _triggered;
};

class RadarFieldTargetSplashPresenter final : public BaseTargetSplashPresenter {
 public:
  RadarFieldTargetSplashPresenter(std::shared_ptr<ITargetSplashModel> model, std::shared_ptr<ITargetSplashData> data,
                                  std::shared_ptr<ITargetSplashView> view)
      : BaseTargetSplashPresenter(std::move(model), std::move(data), std::move(view)) {}

 protected:
  Vector3 GetPositionForTarget() override { return _view->WorldPosition(); }
  bool ShouldTriggerWithSplash() override { return true; }
};

struct TargetSplashLoadData final : services::dynamic_assets::IAddressablesLoadData {
  bool _injectGlobally = false;
  bool InjectGlobally() const override { return _injectGlobally; }
};

class TargetSplashPathGetter final : public services::dynamic_assets::IAssetPathGetter<TargetSplashLoadData> {
 public:
  using Interfaces = platform::di::Contracts<services::dynamic_assets::IAssetPathGetter<TargetSplashLoadData>>;
  static constexpr const char* Path = "FishSplashes/FishSplash.prefab";
  std::string GetPrefabPath(const TargetSplashLoadData& /*data*/) const override { return Path; }
};

class TargetSplashFactory
    : public services::dynamic_assets::AddressablesGameObjectFactory<TargetSplashLoadData, TargetSplashView> {
 public:
  using Dependencies =
      platform::di::Deps<platform::di::DiContainer, services::dynamic_assets::IAssetPathGetter<TargetSplashLoadData>>;
  TargetSplashFactory(platform::di::DiContainer& container,
                      std::shared_ptr<services::dynamic_assets::IAssetPathGetter<TargetSplashLoadData>> pathGetter)
      : AddressablesGameObjectFactory(container.weak_from_this(), std::move(pathGetter)) {}
};

// Makes its view itself; firings before the view exists are skipped, and a
// view that fails to load leaves it without splashes.
class SceneTargetSplashPresenter final : public BaseTargetSplashPresenter {
 public:
  using Interfaces = platform::di::Contracts<platform::IDisposable>;
  using Dependencies = platform::di::Deps<ITargetSplashModel, ITargetSplashData, TargetSplashFactory, CastArea>;
  SceneTargetSplashPresenter(std::shared_ptr<ITargetSplashModel> model, std::shared_ptr<ITargetSplashData> data,
                             std::shared_ptr<TargetSplashFactory> factory, std::shared_ptr<CastArea> castArea);

 protected:
  Vector3 GetPositionForTarget() override;
  bool ShouldTriggerWithSplash() override { return _data->DisplayMode() == DisplayMode::Normal; }

 private:
  platform::async::Task<> CreateView(std::shared_ptr<TargetSplashFactory> factory, std::weak_ptr<bool> alive);

  std::shared_ptr<CastArea> _castArea;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace game::fishing::radar

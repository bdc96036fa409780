#pragma once
// The rod object of the fishing scene: its facade, the provider that builds
// rods from their templates and pools them by rod id, the scene component
// that hangs the current rod under the rod anchor, the component that paints
// a rod with one material, and the path getter and factory of the rod
// preview's objects.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/fishing/rod/game_rod_interfaces.h"
#include "game/services/dynamic_assets/addressables_game_object_factory.h"
#include "platform/async/async_semaphore.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/engine/game_object.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/disposable.h"

namespace platform::engine {
class Material;
}
namespace platform::ui {
class Renderer;
}
namespace game::player_state {
class ItemConsts;
}
namespace game::services::dynamic_assets {
class GameRodPrefabProvider;
}

namespace game::fishing {

class GameRod final : public IGameRod {
 public:
  GameRod(std::shared_ptr<platform::engine::GameObject> rodObject, std::shared_ptr<IGameRodDeformer> deformer,
          std::shared_ptr<IGameRodAnimator> animator, std::shared_ptr<IGameHook> hook,
          std::shared_ptr<IGameRodRotator> rotator, std::shared_ptr<IGameReelRotator> reelRotator,
          std::shared_ptr<IRodLine> line, std::shared_ptr<RodRotateController> concreteRotator,
          std::shared_ptr<IGameReelModel> reelModel, std::shared_ptr<IGameReelData> reelData,
          std::shared_ptr<IGameRodRings> rings, std::shared_ptr<IGameLureCameraTracker> lureCameraTracker,
          std::shared_ptr<IGameRodPointOfInterest> pointOfInterest);

  std::shared_ptr<platform::engine::GameObject> RodObject() const override { return _rodObject; }
  std::shared_ptr<IGameRodDeformer> RodDeformer() const override { return _deformer; }
  std::shared_ptr<IGameRodAnimator> RodAnimator() const override { return _animator; }
  std::shared_ptr<IGameHook> GameHook() const override { return _hook; }
  std::shared_ptr<IGameRodRotator> RodRotator() const override { return _rotator; }
  std::shared_ptr<IGameReelRotator> ReelRotator() const override { return _reelRotator; }
  std::shared_ptr<IRodLine> RodLine() const override { return _line; }
  std::shared_ptr<IGameReelModel> ReelModel() const override { return _reelModel; }
  std::shared_ptr<IGameReelData> ReelData() const override { return _reelData; }
  std::shared_ptr<IGameRodRings> RodRings() const override { return _rings; }
  std::shared_ptr<IGameLureCameraTracker> LureCameraTracker() const override { return _lureCameraTracker; }
  std::shared_ptr<IGameRodPointOfInterest> PointOfInterest() const override { return _pointOfInterest; }
  std::shared_ptr<RodRotateController> ConcreteRodRotator() const override { return _concreteRotator; }
  void SetConcreteRodRotator(std::shared_ptr<RodRotateController> rotator) { _concreteRotator = std::move(rotator); }

 private:
  std::shared_ptr<platform::engine::GameObject> _rodObject;
  std::shared_ptr<IGameRodDeformer> _deformer;
  std::shared_ptr<IGameRodAnimator> _animator;
  std::shared_ptr<IGameHook> _hook;
  std::shared_ptr<IGameRodRotator> _rotator;
  std::shared_ptr<IGameReelRotator> _reelRotator;
  std::shared_ptr<IRodLine> _line;
  std::shared_ptr<RodRotateController> _concreteRotator;
  std::shared_ptr<IGameReelModel> _reelModel;
  std::shared_ptr<IGameReelData> _reelData;
  std::shared_ptr<IGameRodRings> _rings;
  std::shared_ptr<IGameLureCameraTracker> _lureCameraTracker;
  std::shared_ptr<IGameRodPointOfInterest> _pointOfInterest;
};

class IGameRodProviderLoader {
 public:
  virtual ~IGameRodProviderLoader() = default;
  // Makes the rod current and completes with it.
  virtual platform::async::Task<std::shared_ptr<IGameRod>> LoadRodAsync(int32_t rodId) = 0;
  // Destroys every pooled rod object; the current rod keeps its value.
  virtual void ReleaseRodPool() = 0;
};

// Where the provider takes a rod's template from.
class IRodTemplateSource {
 public:
  virtual ~IRodTemplateSource() = default;
  virtual platform::async::Task<std::shared_ptr<platform::engine::GameObject>> GetTemplateAsync(int32_t rodId) = 0;
};

// The asset layer's rod templates, by rod id.
class RodPrefabTemplateSource final : public IRodTemplateSource {
 public:
  using Dependencies = platform::di::Deps<services::dynamic_assets::GameRodPrefabProvider>;
  explicit RodPrefabTemplateSource(std::shared_ptr<services::dynamic_assets::GameRodPrefabProvider> provider)
      : _provider(std::move(provider)) {}
  platform::async::Task<std::shared_ptr<platform::engine::GameObject>> GetTemplateAsync(int32_t rodId) override;

 private:
  std::shared_ptr<services::dynamic_assets::GameRodPrefabProvider> _provider;
};

// Builds each rod once per scene and keeps it; loads run one after another.
class GameRodProvider final : public IGameRodProvider, public IGameRodProviderLoader {
 public:
  using Dependencies = platform::di::Deps<IRodTemplateSource>;
  explicit GameRodProvider(std::shared_ptr<IRodTemplateSource> templates);

  const platform::reactive::IReadOnlyReactiveProperty<std::shared_ptr<IGameRod>>& CurrentRod() const override {
    return _currentRod;
  }
  platform::async::Task<std::shared_ptr<IGameRod>> LoadRodAsync(int32_t rodId) override;
  void ReleaseRodPool() override;
  size_t PooledCount() const { return _pooledRods.size(); }

 private:
  platform::async::Task<std::shared_ptr<IGameRod>> BuildRod(int32_t rodId);

  platform::reactive::ReactiveProperty<std::shared_ptr<IGameRod>> _currentRod{nullptr};
  std::shared_ptr<IRodTemplateSource> _templates;
  std::map<int32_t, std::shared_ptr<IGameRod>> _pooledRods;
  std::shared_ptr<platform::async::AsyncSemaphore> _loadLock = std::make_shared<platform::async::AsyncSemaphore>(1);
};

// Hangs the current rod under the scene's rod anchor.
class RodPreloadController final : public platform::engine::Component, public platform::IDisposable {
 public:
  RodPreloadController() = default;
  RodPreloadController(const RodPreloadController& other) : Component(other), _rodAnchor(other._rodAnchor) {}
  // Called by the container when it injects the component.
  void Create(std::shared_ptr<IGameRodProvider> provider);
  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  bool IsReady() const { return _isReady; }
  void SetIsReady(bool ready) { _isReady = ready; }
  void SetRodAnchor(platform::engine::Transform* anchor) { _rodAnchor = anchor; }
  void Dispose() override;
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_rodAnchor); }

 private:
  bool _isReady = false;
  std::shared_ptr<platform::engine::GameObject> _currentRodObject;
  platform::engine::Transform* _rodAnchor = nullptr;
  std::vector<platform::DisposablePtr> _subscriptions;
};

// Paints the whole rod with one material and gives it its own back.
class RodMaterialsController final : public platform::engine::Component {
 public:
  RodMaterialsController() = default;
  RodMaterialsController(const RodMaterialsController& other) : Component(other), _renderers(other._renderers) {
    _savedMaterials.resize(_renderers.size());
  }
  void SetRenderers(std::vector<std::shared_ptr<platform::ui::Renderer>> renderers);
  void SetMaterial(const std::shared_ptr<platform::engine::Material>& material);
  void SaveOriginalMaterials();
  void RevertOriginalMaterials();
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  std::vector<std::shared_ptr<platform::ui::Renderer>> _renderers;
  std::vector<std::vector<std::shared_ptr<platform::engine::Material>>> _savedMaterials;
};

struct RodLoadData final : services::dynamic_assets::IAddressablesLoadData {
  RodLoadData(int32_t rodId, bool injectGlobally) : RodId(rodId), _injectGlobally(injectGlobally) {}
  bool InjectGlobally() const override { return _injectGlobally; }
  int32_t RodId;

 private:
  bool _injectGlobally;
};

// Rod addresses are catalogue keys built from the rod's sprite id.
class RodAssetPathGetter final : public services::dynamic_assets::IAssetPathGetter<RodLoadData> {
 public:
  static constexpr const char* RodsFolder = "Assets/DynamicAssets/Rods/";
  static constexpr const char* TemplateExtension = ".prefab";
  using Dependencies = platform::di::Deps<player_state::ItemConsts>;
  using Interfaces = platform::di::Contracts<services::dynamic_assets::IAssetPathGetter<RodLoadData>>;
  explicit RodAssetPathGetter(std::shared_ptr<player_state::ItemConsts> itemConsts) : _itemConsts(std::move(itemConsts)) {}
  std::string GetRodAssetLocation(int32_t rodId) const;
  std::string GetPrefabPath(const RodLoadData& request) const override { return GetRodAssetLocation(request.RodId); }
  std::string GetTemplatePath(const RodLoadData& request) const { return GetPrefabPath(request); }

 private:
  std::shared_ptr<player_state::ItemConsts> _itemConsts;
};

// A rod object for the cards menu's preview, made from its address. It
// holds its container weakly: the container that serves it owns it.
class RodGameObjectFactory final
    : public services::dynamic_assets::ContainerServedGameObjectFactory<RodLoadData, platform::engine::GameObject> {
 public:
  using Dependencies = platform::di::Deps<platform::di::DiContainer, RodAssetPathGetter>;
  RodGameObjectFactory(platform::di::DiContainer& container, std::shared_ptr<RodAssetPathGetter> pathGetter)
      : ContainerServedGameObjectFactory(container, std::move(pathGetter)) {}
};

}  // namespace game::fishing

/*
 * Loads rods by id and publishes the current one. A load takes a free lock, reuses a pooled rod or
 * clones its template, and resolves the rod from the clone's own container. Setting the
 * current-rod property is what passes a rod on: the preload controller listens to it and hangs the
 * rod object under its anchor. Separately, a component swaps a rod's materials and can put them
 * back, and the path getter turns a rod id into an asset path.
 */
#include "game/fishing/rod/game_rod.h"

#include "game/player_state/item_consts.h"
#include "game/services/dynamic_assets/material_providers.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"
#include "platform/ui/render_pipeline.h"

namespace game::fishing {

using platform::async::Task;
using platform::engine::GameObject;

GameRod::GameRod(std::shared_ptr<GameObject> rodObject, std::shared_ptr<IGameRodDeformer> deformer,
                 std::shared_ptr<IGameRodAnimator> animator, std::shared_ptr<IGameHook> hook,
                 std::shared_ptr<IGameRodRotator> rotator, std::shared_ptr<IGameReelRotator> reelRotator,
                 std::shared_ptr<IRodLine> line, std::shared_ptr<RodRotateController> concreteRotator,
                 std::shared_ptr<IGameReelModel> reelModel, std::shared_ptr<IGameReelData> reelData,
                 std::shared_ptr<IGameRodRings> rings, std::shared_ptr<IGameLureCameraTracker> lureCameraTracker,
                 std::shared_ptr<IGameRodPointOfInterest> pointOfInterest)
    : _rodObject(std::move(rodObject)),
      _deformer(std::move(deformer)),
      _animator(std::move(animator)),
      _hook(std::move(hook)),
      _rotator(std::move(rotator)),
      _reelRotator(std::move(reelRotator)),
      _line(std::move(line)),
      _concreteRotator(std::move(concreteRotator)),
      _reelModel(std::move(reelModel)),
      _reelData(std::move(reelData)),
      _rings(std::move(rings)),
      _lureCameraTracker(std::move(lureCameraTracker)),
      _pointOfInterest(std::move(pointOfInterest)) {}

// A missing transform gives the origin, which a caller cannot tell from a real position there.
Vector3 EndpointPosition(const IRodLine& line) { return line.Endpoint() ? line.Endpoint()->position() : Vector3{}; }
Vector3 StartPointPosition(const IRodLine& line) { return line.StartPoint() ? line.StartPoint()->position() : Vector3{}; }

platform::DisposablePtr RodChangedTrack(const IGameRodProvider& provider,
                                        std::function<void(const std::shared_ptr<IGameRod>&)> action) {
  return provider.CurrentRod().Subscribe([action = std::move(action)](const std::shared_ptr<IGameRod>& rod) {
    // The null published while a new rod is being built is not passed on, so the action can rely
    // on having a rod.
    if (rod) action(rod);
  });
}

Task<std::shared_ptr<GameObject>> RodPrefabTemplateSource::GetTemplateAsync(int32_t rodId) {
  co_return co_await _provider->GetAssetAsync(rodId);
}

GameRodProvider::GameRodProvider(std::shared_ptr<IRodTemplateSource> templates) : _templates(std::move(templates)) {}

namespace {
// Releases the lock on every path out of a load.
struct LockRelease {
  std::shared_ptr<platform::async::AsyncSemaphore> lock;
  ~LockRelease() { lock->Release(); }
};
// A rod can outlive its engine object, for example when ReleaseRodPool destroys the object of the
// current rod, so a non-null pointer is not enough.
bool Alive(const std::shared_ptr<IGameRod>& rod) { return rod && rod->RodObject() && !rod->RodObject()->IsDestroyed(); }
}  // namespace

Task<std::shared_ptr<IGameRod>> GameRodProvider::LoadRodAsync(int32_t rodId) {
  // The local share keeps the semaphore in existence until the release, independently of the
  // provider's member.
  auto lock = _loadLock;
  co_await lock->WaitAsync();
  // Made after the wait has succeeded, so a wait that throws does not release a slot it did not
  // take.
  LockRelease release{lock};
  // This comes before the pool lookup, so asking for the current rod again switches its object off
  // and back on.
  if (const auto current = _currentRod.Value(); Alive(current)) current->RodObject()->SetActive(false);
  if (const auto pooled = _pooledRods.find(rodId); pooled != _pooledRods.end()) {
    pooled->second->RodObject()->SetActive(true);
    _currentRod.SetValue(pooled->second);
    co_return pooled->second;
  }
  // Listeners see no rod during the build. If the build throws, the value stays null and nothing
  // is pooled, so the next load of this id builds again. Loading 3, 7 and 3 builds twice and
  // reuses the first rod.
  _currentRod.SetValue(nullptr);
  auto rod = co_await BuildRod(rodId);
  _pooledRods[rodId] = rod;
  _currentRod.SetValue(rod);
  co_return rod;
}

Task<std::shared_ptr<IGameRod>> GameRodProvider::BuildRod(int32_t rodId) {
  const auto original = co_await _templates->GetTemplateAsync(rodId);
  if (!original) throw platform::InvalidOperationException("The rod template of rod " + std::to_string(rodId) + " is missing.");
  const auto object = platform::engine::Instantiate(*original);
  try {
    const auto context = object->GetComponent<platform::engine::GameObjectContextComponent>();
    if (!context)
      throw platform::InvalidOperationException("The rod template of rod " + std::to_string(rodId) +
                                                " has no container context.");
    if (!context->HasRun()) {
      auto* scene = platform::engine::SceneContextComponent::Find(object->scene());
      // The rod's container gets the scene's container as its parent only if that one has already
      // run; otherwise it runs without a parent.
      context->RunUnder(scene && scene->HasRun() ? scene->Container() : nullptr);
    }
    // A failed container build is kept as a stored exception; rethrowing it here sends it through
    // the cleanup below, before the container is used.
    if (context->BuildError()) std::rethrow_exception(context->BuildError());
    // The rod's parts take their services from the rod's own container.
    platform::di::detail::Arguments none;
    platform::engine::InjectGameObject(*context->Container(), *object, none, nullptr);
    auto rod = context->Container()->Resolve<IGameRod>();
    co_return rod;
  } catch (...) {
    // Destroys the clone, not the template, so a failed build leaves no half-built rod in the
    // scene.
    platform::engine::Object::Destroy(object.get());
    throw;
  }
}

void GameRodProvider::ReleaseRodPool() {
  for (const auto& [id, rod] : _pooledRods)
    if (Alive(rod)) platform::engine::Object::Destroy(rod->RodObject().get());
  _pooledRods.clear();
}

void RodPreloadController::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  platform::engine::InjectMethod(*this, &RodPreloadController::Create, container, arguments);
}

void RodPreloadController::Create(std::shared_ptr<IGameRodProvider> provider) {
  // Reset before subscribing, so that a rod delivered during the subscription can still set the
  // flag.
  _isReady = false;
  _subscriptions.clear();
  // The callback holds a bare pointer to this component, so the subscription must be disposed
  // before the component goes away.
  _subscriptions.push_back(provider->CurrentRod().Subscribe([this](const std::shared_ptr<IGameRod>& rod) {
    _currentRodObject = rod ? rod->RodObject() : nullptr;
    // A null rod leaves the ready flag as it was: the flag tells that a rod has been hung, not
    // that one is hanging now.
    if (!_currentRodObject) return;
    _currentRodObject->transform().SetParent(_rodAnchor, false);
    _currentRodObject->transform().SetLocalScale({1, 1, 1});
    _isReady = true;
  }));
}

void RodPreloadController::Dispose() {
  for (const auto& subscription : _subscriptions) subscription->Dispose();
  _subscriptions.clear();
}

void RodMaterialsController::SetRenderers(std::vector<std::shared_ptr<platform::ui::Renderer>> renderers) {
  _renderers = std::move(renderers);
  // One empty list per renderer marks the originals as not saved. Earlier saved materials are lost
  // here, so revert a painted rod before changing its renderers.
  _savedMaterials.assign(_renderers.size(), {});
}

void RodMaterialsController::OnCloned(const platform::engine::CloneMap& map) {
  // The copy constructor took over the source's renderers; without the remap, painting the clone
  // would paint the source.
  for (auto& renderer : _renderers) map.Remap(renderer);
}

void RodMaterialsController::SetMaterial(const std::shared_ptr<platform::engine::Material>& material) {
  if (_renderers.empty()) return;
  SaveOriginalMaterials();
  // Each renderer keeps its number of material slots: one with three slots gets the same material
  // three times.
  for (const auto& renderer : _renderers)
    renderer->materials = std::vector<std::shared_ptr<platform::engine::Material>>(renderer->materials.size(), material);
}

void RodMaterialsController::SaveOriginalMaterials() {
  // A filled first list means the originals are saved, so a second SetMaterial does not store the
  // paint as an original. This relies on the first renderer having at least one material.
  if (_savedMaterials.empty() || !_savedMaterials.front().empty()) return;
  for (size_t i = 0; i < _renderers.size(); ++i) _savedMaterials[i] = _renderers[i]->materials;
}

void RodMaterialsController::RevertOriginalMaterials() {
  if (_renderers.empty() || _savedMaterials.front().empty()) return;
  // The saved lists stay filled after a revert, so later paints and reverts return to these same
  // materials.
  for (size_t i = 0; i < _renderers.size(); ++i) _renderers[i]->materials = _savedMaterials[i];
}

std::string RodAssetPathGetter::GetRodAssetLocation(int32_t rodId) const {
  // The id is narrowed to 16 bits, so it must not exceed 32767; 70000 would look up 4464.
  return std::string(RodsFolder) + _itemConsts->GetRodSpritePath(static_cast<int16_t>(rodId)) + TemplateExtension;
}

}  // namespace game::fishing

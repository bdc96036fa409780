#pragma once
// Copies of a UI item for a tailed flight, drawn without copying its object
// tree: the item's visible graphics are baked once per spawn into one mesh
// with a sub-mesh per graphic, and pooled light renderers each draw that
// mesh. A renderer goes back to its pool, deactivated, when its flight
// disposes it.
#include <memory>
#include <vector>

#include "game/ui/flying_items/flying_item_interfaces.h"
#include "platform/di/dependencies.h"
#include "platform/di/memory_pool.h"
#include "platform/engine/asset_types.h"
#include "platform/engine/game_object.h"
#include "platform/ui/widgets.h"

namespace game::ui {

struct FlyingItemControllerSpawnerData : IFlyingItemControllerSpawner::ISpawnData {};

// Sits on the item and its active descendants only while one bake runs.
class UiCombinedMeshExtractor final : public platform::engine::Component, public platform::ui::IMeshModifier {
 public:
  struct CollectData {
    std::vector<std::shared_ptr<const platform::engine::Mesh>> Meshes;
    std::vector<std::shared_ptr<platform::engine::Material>> Materials;
    std::vector<std::shared_ptr<platform::engine::Texture>> Textures;
    std::vector<platform::engine::Matrix4x4> Matrices;
  };
  // Shared by every copy of one spawn.
  struct Result {
    std::shared_ptr<platform::engine::Mesh> Mesh;
    std::vector<std::shared_ptr<platform::engine::Texture>> Textures;
    std::vector<std::shared_ptr<platform::engine::Material>> Materials;
    std::vector<platform::engine::Matrix4x4> Matrices;
    platform::engine::Vector3 OriginalPosition;
    platform::engine::Rect OriginalPixelRect;
    platform::engine::Vector3 OriginalScale;
  };

  // For the object it sits on (the root) and every descendant reached
  // through active objects, in depth-first order, each graphic's mesh in the
  // root's space.
  std::shared_ptr<const Result> BakeRenderData();
  // Removes every extractor the bake added, this one included, at once.
  void Dispose();

  // Keeps the first vertex data its graphic hands it.
  void ModifyMesh(platform::ui::VertexHelper& vertexHelper) override;

 private:
  void CollectGraphicData();
  void AddChildren(platform::engine::Transform& parent, const platform::engine::Matrix4x4& parentMatrix);
  void AppendTo(CollectData& data) const;

  std::shared_ptr<platform::engine::Mesh> _cachedMesh;
  std::shared_ptr<platform::engine::Material> _cachedMaterials;
  std::shared_ptr<platform::engine::Texture> _cachedTextures;
  platform::engine::Matrix4x4 _cachedMatrix = platform::engine::Matrix4x4::identity();
  std::vector<std::shared_ptr<UiCombinedMeshExtractor>> _children;
  bool _isRoot = false;
};

// Draws a baked result through its canvas renderer; the tail controller
// moves its rectangle.
class UiExtractedMeshRenderer final : public platform::engine::Component, public IFlyingItemController {
 public:
  static constexpr const char* DefaultUiShaderName = platform::ui::Graphic::DefaultMaterialName;

  UiExtractedMeshRenderer() = default;
  // A copy starts with no listeners and nothing to draw.
  UiExtractedMeshRenderer(const UiExtractedMeshRenderer& other) : Component(other) {}

  // The default UI material carries no texture of its own: each sub-mesh
  // drawn with it gets a copy holding its texture.
  void SetResult(std::shared_ptr<const UiCombinedMeshExtractor::Result> result);
  const std::shared_ptr<const UiCombinedMeshExtractor::Result>& CurrentResult() const { return _result; }

  platform::engine::RectTransform* RectTransform() const override { return _rectTransform; }
  platform::DisposablePtr AddOnDispose(platform::Action listener) override { return OnDispose.Add(std::move(listener)); }
  void RemoveOnDispose(const platform::Action& listener) override { OnDispose.Remove(listener); }
  void Move(const IRectTransformDelta&, float) override {}
  void Activate() override { gameObject().SetActive(true); }
  void Deactivate() override { gameObject().SetActive(false); }
  void Dispose() override { OnDispose(); }

  platform::Event<> OnDispose;

 private:
  void TakeParts();

  platform::engine::RectTransform* _rectTransform = nullptr;
  std::shared_ptr<platform::ui::CanvasRenderer> _canvasRenderer;
  std::shared_ptr<const UiCombinedMeshExtractor::Result> _result;
};

// Idle renderers wait inactive.
class UiExtractedMeshRendererPool final : public platform::di::MemoryPool<UiExtractedMeshRenderer> {
 protected:
  void OnCreated(UiExtractedMeshRenderer& renderer) override { renderer.Deactivate(); }
};

class MeshCloningFlyingItemControllerSpawner final : public IFlyingItemControllerSpawner {
 public:
  MeshCloningFlyingItemControllerSpawner(std::shared_ptr<UiExtractedMeshRendererPool> pool,
                                         std::shared_ptr<platform::engine::Transform> poolRoot)
      : _pool(std::move(pool)), _poolRoot(std::move(poolRoot)) {}

  // One bake for all copies; the item is left as it was, apart from its
  // graphics having been rebuilt.
  std::vector<std::shared_ptr<IFlyingItemController>> Spawn(const ISpawnData& data) override;

 private:
  std::shared_ptr<UiExtractedMeshRendererPool> _pool;
  std::shared_ptr<platform::engine::Transform> _poolRoot;
};

}  // namespace game::ui

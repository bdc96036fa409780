/*
 * Bakes a UI item's graphics into one mesh and hands that mesh to pooled renderers. Spawn puts an
 * extractor on the item, which walks the active descendants, gathers mesh, material, texture and
 * matrix per graphic, and combines them into a shared Result before it is disposed. Each renderer
 * then takes the Result, gets its rectangle set up, and listens for its own disposal to return to
 * the pool. Sub-mesh, material and texture share one index throughout.
 */
#include "game/ui/flying_items/mesh_cloning_spawner.h"

#include "platform/engine/transform.h"

namespace game::ui {

namespace engine = platform::engine;
namespace pui = platform::ui;

std::shared_ptr<const UiCombinedMeshExtractor::Result> UiCombinedMeshExtractor::BakeRenderData() {
  _isRoot = true;
  CollectGraphicData();
  // The root counts as identity, so its own position, rotation and scale stay out of the baked
  // vertices.
  _cachedMatrix = engine::Matrix4x4::identity();
  AddChildren(transform(), _cachedMatrix);

  CollectData data;
  AppendTo(data);
  for (const auto& child : _children) child->AppendTo(data);

  std::vector<engine::CombineInstance> combine;
  std::vector<engine::SubMeshDescriptor> descriptors;
  // Running offsets turn per-graphic counts into ranges of the combined mesh. A quad of 6 indices
  // and 4 vertices followed by a mesh of 12 and 8 gives {0, 6, 0, 4} and {6, 12, 4, 8}.
  int indexStart = 0;
  int firstVertex = 0;
  for (size_t i = 0; i < data.Meshes.size(); ++i) {
    const auto& mesh = *data.Meshes[i];
    combine.push_back({data.Meshes[i], data.Matrices[i]});
    const int indexCount = static_cast<int>(mesh.triangles.size());
    const int vertexCount = static_cast<int>(mesh.vertices.size());
    descriptors.push_back({indexStart, indexCount, firstVertex, vertexCount});
    indexStart += indexCount;
    firstVertex += vertexCount;
  }
  auto result = std::make_shared<Result>();
  result->Mesh = std::make_shared<engine::Mesh>("Combined UI Mesh", 0);
  result->Mesh->CombineMeshes(combine, false, true);
  result->Mesh->SetSubMeshes(std::move(descriptors));
  result->Materials = std::move(data.Materials);
  result->Textures = std::move(data.Textures);
  result->OriginalPosition = transform().position();
  result->OriginalScale = transform().lossyScale();
  return result;
}

// Recursion runs on the root extractor, so its _children holds all descendants in one flat list,
// parents before their children. An inactive child is skipped with its whole subtree.
void UiCombinedMeshExtractor::AddChildren(engine::Transform& parent, const engine::Matrix4x4& parentMatrix) {
  for (int i = 0; i < parent.childCount(); ++i) {
    auto& child = parent.GetChild(i);
    if (!child.gameObject().activeSelf()) continue;
    auto extractor = child.gameObject().AddComponent<UiCombinedMeshExtractor>();
    _children.push_back(extractor);
    extractor->CollectGraphicData();
    // Unrotated, a child at x 10 with scale 2 puts its own child at local x 5 at root x 20.
    extractor->_cachedMatrix =
        parentMatrix * engine::Matrix4x4::TRS(child.localPosition(), child.localRotation(), child.localScale());
    AddChildren(child, extractor->_cachedMatrix);
  }
}

void UiCombinedMeshExtractor::CollectGraphicData() {
  const auto graphic = GetComponent<pui::Graphic>();
  if (!graphic) return;
  _cachedMaterials = graphic->materialForRendering();
  if (const auto text = std::dynamic_pointer_cast<pui::Text>(graphic)) {
    _cachedMesh = text->mesh();
    _cachedTextures = _cachedMaterials->mainTexture;
    return;
  }
  // Rebuild regenerates vertices only when they are marked dirty. It passes them to the mesh
  // modifiers on the object, which is how ModifyMesh fills _cachedMesh.
  graphic->SetVerticesDirty();
  graphic->Rebuild(pui::CanvasUpdate::PreRender);
  _cachedTextures = graphic->mainTexture();
}

void UiCombinedMeshExtractor::ModifyMesh(pui::VertexHelper& vertexHelper) {
  if (_cachedMesh) return;
  _cachedMesh = std::make_shared<engine::Mesh>("Extracted UI Mesh");
  vertexHelper.FillMesh(*_cachedMesh);
}

void UiCombinedMeshExtractor::AppendTo(CollectData& data) const {
  // A graphic without a mesh adds to none of the lists, which keeps their indices aligned.
  if (!_cachedMesh) return;
  data.Meshes.push_back(_cachedMesh);
  data.Materials.push_back(_cachedMaterials);
  data.Textures.push_back(_cachedTextures);
  data.Matrices.push_back(_cachedMatrix);
}

void UiCombinedMeshExtractor::Dispose() {
  // The list moves to a local because the loop still needs it after this component is destroyed.
  auto children = std::move(_children);
  _children.clear();
  engine::Object::DestroyImmediate(this);
  for (const auto& child : children) engine::Object::DestroyImmediate(child.get());
}

void UiExtractedMeshRenderer::TakeParts() {
  if (!_canvasRenderer) {
    _canvasRenderer = GetComponent<pui::CanvasRenderer>();
    if (!_canvasRenderer) _canvasRenderer = AddComponent<pui::CanvasRenderer>();
  }
  if (!_rectTransform) {
    auto rect = GetComponent<engine::RectTransform>();
    if (!rect) rect = AddComponent<engine::RectTransform>();
    _rectTransform = rect.get();
  }
}

void UiExtractedMeshRenderer::SetResult(std::shared_ptr<const UiCombinedMeshExtractor::Result> result) {
  TakeParts();
  _result = std::move(result);
  _canvasRenderer->SetMesh(_result->Mesh);
  const int count = static_cast<int>(_result->Materials.size());
  _canvasRenderer->SetMaterialCount(count);
  for (int i = 0; i < count; ++i) {
    auto material = _result->Materials[static_cast<size_t>(i)];
    if (material && material->name() == DefaultUiShaderName) {
      // The copy keeps this sub-mesh's texture off the material that other graphics and renderers
      // share.
      material = std::make_shared<engine::Material>(*material);
      material->mainTexture = _result->Textures[static_cast<size_t>(i)];
    }
    _canvasRenderer->SetMaterial(std::move(material), i);
  }
}

std::vector<std::shared_ptr<IFlyingItemController>> MeshCloningFlyingItemControllerSpawner::Spawn(const ISpawnData& data) {
  auto extractor = data.Item->gameObject().AddComponent<UiCombinedMeshExtractor>();
  const auto result = extractor->BakeRenderData();
  extractor->Dispose();

  std::vector<std::shared_ptr<IFlyingItemController>> controllers;
  // A negative amount would become a huge size_t; clamped to 0, it yields an empty list.
  controllers.reserve(static_cast<size_t>(std::max(0, data.Amount)));
  for (int i = 0; i < data.Amount; ++i) {
    auto renderer = _pool->Spawn();
    renderer->transform().SetParent(data.Parent, false);
    // Must precede SetupRect below: SetResult runs TakeParts, and until then RectTransform() of a
    // new renderer is null.
    renderer->SetResult(result);
    // The listener needs its own subscription, which exists only once AddOnDispose returns, so
    // both share this holder.
    auto subscription = std::make_shared<platform::DisposablePtr>();
    // A strong pointer in the listener would make the renderer's event keep the renderer alive.
    const std::weak_ptr<UiExtractedMeshRenderer> weak = renderer;
    *subscription = renderer->AddOnDispose([weak, subscription, pool = _pool, poolRoot = _poolRoot] {
      (*subscription)->Dispose();
      const auto returned = weak.lock();
      if (!returned) return;
      returned->transform().SetParent(poolRoot.get(), false);
      returned->Deactivate();
      pool->Despawn(returned);
    });
    IRectTransformDeltaUtils::SetupRect(data.StartRectTransformState, *renderer->RectTransform());
    controllers.push_back(std::move(renderer));
  }
  return controllers;
}

}  // namespace game::ui

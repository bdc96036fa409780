// Baking a UI item's graphics into one mesh and drawing pooled copies of it.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/ui/flying_items/mesh_cloning_spawner.h"
#include "game/ui/testing/popup_test_support.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::ui {
namespace {

namespace engine = platform::engine;
namespace pui = platform::ui;
using engine::Vector3;

// The parent is a plain pointer and may be null, which makes a root object. The transform
// hierarchy holds the new object, so callers may drop the returned pointer, as one test does.
std::shared_ptr<engine::RectTransform> MakeRect(const std::string& name, engine::Transform* parent,
                                                engine::Vector2 size = {100, 100}) {
  auto rect = engine::GameObject::Create(name, parent)->AddComponent<engine::RectTransform>();
  rect->SetSizeDelta(size);
  return rect;
}

// The texture carries the sprite's name, which lets a test recognise it on a baked material.
std::shared_ptr<engine::Sprite> SpriteWithTexture(const std::string& name) {
  auto sprite = std::make_shared<engine::Sprite>(name, engine::Vector2{64, 64});
  sprite->texture = std::make_shared<engine::Texture2D>(name, 64, 64);
  return sprite;
}

// The spawner bakes an item once, takes renderers from the pool and hangs them under `parent`.
// Disposed renderers go back under `poolRoot`, so the parent of a copy tells where it currently
// belongs.
class MeshCloning : public testing::UiTest {
 protected:
  MeshCloning() {
    root = engine::GameObject::Create("Root");
    poolRoot = engine::SharedOf(MakeRect("Pool", &root->transform())->transform());
    parent = MakeRect("Overlay", &root->transform(), {1080, 1920});
    // Three renderers are made at first and the factory is called again when more are needed. It
    // creates them under the pool's root, where returned ones are put as well.
    pool->Configure({3}, [this] {
      auto renderer = engine::GameObject::Create("Renderer", poolRoot.get())->AddComponent<UiExtractedMeshRenderer>();
      return renderer;
    });
    spawner = std::make_unique<MeshCloningFlyingItemControllerSpawner>(pool, poolRoot);
  }
  // The item and the parent are passed as plain pointers and must stay alive during the call. All
  // tests share the start position (10, 20, 0), which differs from the item's own.
  std::vector<std::shared_ptr<IFlyingItemController>> Spawn(engine::RectTransform& item, int amount) {
    IFlyingItemControllerSpawner::ISpawnData data;
    data.Item = &item;
    data.Amount = amount;
    data.Parent = parent.get();
    data.StartRectTransformState.Position = Vector3{10, 20, 0};
    return spawner->Spawn(data);
  }
  // The spawner returns the general interface, so the cast reaches the renderer behind it. It
  // would give null for another kind of controller, and the dereference relies on that not
  // happening.
  static std::shared_ptr<const UiCombinedMeshExtractor::Result> ResultOf(const std::shared_ptr<IFlyingItemController>& c) {
    return std::dynamic_pointer_cast<UiExtractedMeshRenderer>(c)->CurrentResult();
  }
  static const pui::CanvasRenderer& CanvasOf(const std::shared_ptr<IFlyingItemController>& c) {
    return *c->RectTransform()->gameObject().GetComponent<pui::CanvasRenderer>();
  }

  std::shared_ptr<engine::GameObject> root;
  std::shared_ptr<engine::Transform> poolRoot;
  std::shared_ptr<engine::RectTransform> parent;
  std::shared_ptr<UiExtractedMeshRendererPool> pool = std::make_shared<UiExtractedMeshRendererPool>();
  std::unique_ptr<MeshCloningFlyingItemControllerSpawner> spawner;
};

// The item and its child both lack a graphic. The bake still returns a mesh, but one without
// vertices, sub-meshes or materials, so the copies exist and draw nothing.
TEST_F(MeshCloning, AnItemWithNoGraphicGivesAnEmptyMeshAndInvisibleCopies) {
  auto item = MakeRect("Empty", &root->transform());
  MakeRect("Child", item.get());
  const auto copies = Spawn(*item, 2);
  ASSERT_EQ(copies.size(), 2u);
  const auto result = ResultOf(copies[0]);
  // The pointers themselves are compared, so two equal but separate bakes would fail.
  EXPECT_EQ(result, ResultOf(copies[1])) << "one bake for every copy";
  EXPECT_TRUE(result->Mesh->vertices.empty());
  EXPECT_EQ(result->Mesh->subMeshCount(), 0);
  EXPECT_EQ(CanvasOf(copies[0]).materialCount(), 0);
  EXPECT_EQ(copies[0]->RectTransform()->parent(), parent.get());
}

TEST_F(MeshCloning, AnImageWithATextChildGivesTwoSubMeshesInThatOrder) {
  auto item = MakeRect("Icon", &root->transform(), {60, 60});
  // Away from the origin, so that vertices kept in the item's own space can be told from world
  // positions, and the recorded original position can be checked.
  item->transform().SetPosition({-30, 40, 0});
  auto image = item->gameObject().AddComponent<pui::Image>();
  image->SetSprite(SpriteWithTexture("icon sprite"));
  auto label = MakeRect("Amount", item.get(), {40, 20});
  // This offset is what the text's vertices must carry once they are merged into the item's mesh.
  label->SetLocalPosition({5, -10, 0});
  auto text = label->gameObject().AddComponent<pui::Text>();
  text->fontSize = 10;
  text->SetText("x2");
  auto font = std::make_shared<engine::Material>("Font Material");
  font->mainTexture = std::make_shared<engine::Texture2D>("font atlas", 256, 256);
  text->material = font;
  auto hidden = MakeRect("Glow", item.get());
  hidden->gameObject().AddComponent<pui::Image>();
  // It has an image and would add a third sub-mesh if inactive children were baked.
  hidden->gameObject().SetActive(false);

  const auto copies = Spawn(*item, 1);
  ASSERT_EQ(copies.size(), 1u);
  const auto result = ResultOf(copies[0]);
  const auto parts = result->Mesh->subMeshes();
  ASSERT_EQ(parts.size(), 2u) << "the inactive child is left out";
  // A quad has 4 vertices and 6 indices, so the image takes indices 0 to 5 and vertices 0 to 3.
  // The two glyphs of "x2" follow with 12 indices from 6 and 8 vertices from 4.
  EXPECT_EQ(parts[0], (engine::SubMeshDescriptor{0, 6, 0, 4})) << "the image's quad first";
  EXPECT_EQ(parts[1], (engine::SubMeshDescriptor{6, 12, 4, 8})) << "then one quad per glyph of the text";
  // The text's quads are moved into the item's space by its local place.
  const auto& glyph = result->Mesh->vertices[4];
  const auto labelRect = label->rect();
  // The label's local position is (5, -10), hence 5 is added to x here and 10 is taken from y on
  // the next line.
  EXPECT_NEAR(glyph.x, labelRect.x + 5, 1e-4);
  EXPECT_NEAR(glyph.y, labelRect.y + labelRect.height - 12 - 10, 1e-4);
  EXPECT_EQ(result->OriginalPosition, (Vector3{-30, 40, 0}));

  const auto& canvas = CanvasOf(copies[0]);
  EXPECT_EQ(canvas.GetMesh(), result->Mesh);
  ASSERT_EQ(canvas.materialCount(), 2);
  // Materials follow the order of the sub-meshes, so slot 0 is the image's and slot 1 the text's.
  // The image used the default material, which has to be copied before the sprite's texture is set
  // on it.
  const auto& imageMaterial = canvas.GetMaterial(0);
  EXPECT_EQ(imageMaterial->name(), pui::Graphic::DefaultMaterialName);
  EXPECT_NE(imageMaterial, pui::Graphic::defaultGraphicMaterial()) << "a copy, so the shared default stays untextured";
  ASSERT_NE(imageMaterial->mainTexture, nullptr);
  EXPECT_EQ(imageMaterial->mainTexture->name(), "icon sprite");
  EXPECT_EQ(pui::Graphic::defaultGraphicMaterial()->mainTexture, nullptr);
  EXPECT_EQ(canvas.GetMaterial(1), font) << "any other material is used as it is";

  // Neither the item nor its child may keep an extractor after the bake, or the original item
  // would be changed by having been copied.
  EXPECT_TRUE(item->gameObject().GetComponents<UiCombinedMeshExtractor>().empty());
  EXPECT_TRUE(label->gameObject().GetComponents<UiCombinedMeshExtractor>().empty()) << "the bake leaves nothing behind";
  EXPECT_EQ(copies[0]->RectTransform()->position(), (Vector3{10, 20, 0})) << "every copy starts from the given state";
}

TEST_F(MeshCloning, CopiesComeFromThePoolAndGoBackDeactivatedUnderItsRoot) {
  auto item = MakeRect("Icon", &root->transform());
  item->gameObject().AddComponent<pui::Image>();
  // More than the three prepared renderers, so the pool has to grow during a single call.
  const auto copies = Spawn(*item, 5);
  ASSERT_EQ(copies.size(), 5u);
  EXPECT_EQ(pool->NumActive(), 5u) << "three made at first, two more on demand";
  for (const auto& copy : copies) {
    copy->Activate();
    EXPECT_EQ(copy->RectTransform()->parent(), parent.get());
  }
  for (const auto& copy : copies) copy->Dispose();
  // The pool must not take the same renderer in twice. The inactive count below stays at 5, where
  // a repeated return could make it 6 and later hand one renderer to two users.
  copies[0]->Dispose();  // a second dispose finds it already home
  EXPECT_EQ(pool->NumActive(), 0u);
  EXPECT_EQ(pool->NumInactive(), 5u);
  // The copies are still referenced here after their return, so their parent and active flag can
  // be read directly.
  for (const auto& copy : copies) {
    EXPECT_EQ(copy->RectTransform()->parent(), poolRoot.get());
    EXPECT_FALSE(copy->RectTransform()->gameObject().activeSelf());
  }
}

}  // namespace
}  // namespace game::ui

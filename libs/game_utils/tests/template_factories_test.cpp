/*
 * Exercises the ways a view template reaches a caller: a config factory that picks a template by
 * key, a pool that recycles instances, and synchronous loads through the asset catalog. StarView
 * serves as the view in these tests, with counters and fields that record what was done to it. The
 * fixture sets up the catalog first, since the load tests depend on the "Views/Star" entry
 * registered there.
 */
#include "libs/game_utils/template_factories.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/frame_driver.h"
#include "platform/testing/fixture.h"

namespace Quellbay::Utils {
namespace {

using platform::engine::GameObject;

// Records its own treatment: `points` comes from the template, `data` from injection and `cleaned`
// counts the CleanCache calls made by the pool.
class StarView : public platform::engine::Component, public ICouldBeCached {
 public:
  int points = 0;
  int data = 0;
  int cleaned = 0;
  void CleanCache() override { ++cleaned; }
  void Construct(int d) { data = d; }
  // Routes the container and the extra arguments into Construct, which is how the 42 given to the
  // factory's Create ends up in `data`.
  void Inject(platform::di::DiContainer& c, platform::di::detail::Arguments& a) override {
    platform::engine::InjectMethod(*this, &StarView::Construct, c, a);
  }
};

using Settings = ScriptableFactoryTemplateSettings<int, StarView>;
using Factory = TemplateFromConfigFactory<int, int, StarView, Settings>;

class TemplateFactoriesTest : public ::testing::Test {
 protected:
  // The members are constructed before this body runs, so the frame driver and the log capture
  // already exist when the catalog is initialized and templates are created.
  TemplateFactoriesTest() {
    platform::assets::Addressables::Initialize(platform::test_data::Fixture("catalog"));
    platform::assets::Addressables::RegisterTemplate("Views/Star", [](const nlohmann::json& values) {
      auto object = GameObject::CreateTemplate("Star");
      object->AddComponent<StarView>()->points = values.at("points").get<int>();
      return object;
    });
  }
  platform::engine::FrameDriver engine;
  platform::engine::ScopedLogCapture log;
};

TEST_F(TemplateFactoriesTest, FactoryInstantiatesTheTemplateWithItsDataOrNamesTheMissingType) {
  auto container = std::make_shared<platform::di::DiContainer>();
  auto settings = std::make_shared<Settings>();
  auto prefab = GameObject::CreateTemplate("Star");
  settings->_values.push_back({1, prefab->AddComponent<StarView>()});
  // A second entry with the same key but no template. Create(42, 1) still succeeds below, so the
  // earlier entry wins for a duplicate key.
  settings->_values.push_back({1, nullptr});
  container->Bind<Settings>().FromInstance(settings);
  container->Bind<Factory>().AsSingle();
  auto factory = container->Resolve<Factory>();

  auto made = factory->Create(42, 1);
  EXPECT_EQ(made->data, 42);
  EXPECT_EQ(made->gameObject().name(), "Star(Clone)");
  try {
    // Key 2 is in no entry, so the lookup yields no template and the factory reports the view type
    // in the message.
    factory->Create(0, 2);
    FAIL();
  } catch (const platform::di::AssertException& e) {
    EXPECT_STREQ(e.what(), "Null prefab given to factory create method when instantiating object with type 'StarView'.");
  }
  platform::engine::Object::DestroyImmediate(prefab.get());
  // The settings still hold the entry for key 1, but its template has been destroyed. That counts
  // as a null template, so creation fails instead of cloning a dead object.
  EXPECT_THROW(factory->Create(0, 1), platform::di::AssertException);
}

TEST_F(TemplateFactoriesTest, PoolReusesTheLastReturnedInstance) {
  auto prefab = GameObject::CreateTemplate("Star");
  prefab->AddComponent<StarView>();
  LocalObjectsMemoryPool<StarView> pool(prefab);
  EXPECT_EQ(pool.PoolParent()->name(), "pool_parent_Star");
  auto holder = GameObject::Create("holder");
  auto a = pool.GetObject(&holder->transform());
  auto b = pool.GetObject(&holder->transform());
  auto c = pool.GetObject(&holder->transform());
  // Changed on purpose: the pool has to put the scale back to 1 when it hands this instance out
  // again.
  c->transform().SetLocalScale({3, 3, 3});
  // The instances go back in the order a, b, c. The pool serves the last returned first, so the
  // next two requests give c and then b.
  pool.DespawnAll();
  EXPECT_FALSE(c->gameObject().activeSelf());
  EXPECT_EQ(c->transform().parent(), &pool.PoolParent()->transform());
  EXPECT_EQ(c->cleaned, 1);
  auto again = pool.GetObject(&holder->transform());
  EXPECT_EQ(again, c);
  EXPECT_TRUE(again->gameObject().activeSelf());
  EXPECT_EQ(again->transform().localScale(), (platform::engine::Vector3{1, 1, 1}));
  EXPECT_EQ(again->transform().parent(), &holder->transform());
  EXPECT_EQ(pool.GetObject(&holder->transform()), b);
}

TEST_F(TemplateFactoriesTest, SyncLoadsHappenOnceAndLocatorsAreWalked) {
  platform::assets::AssetReferenceGameObject reference("Views/Star");
  auto first = AssetCatalogUtils::GetOrLoadSync(reference);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(AssetCatalogUtils::GetOrLoadSync(reference), first);
  // The second request reused the asset held by the reference. Another load would have raised the
  // count to 2.
  EXPECT_EQ(platform::assets::Addressables::ReferenceCount("Views/Star"), 1);
  EXPECT_EQ(AssetCatalogUtils::GetOrLoadComponentSync<StarView>(reference)->points, 5);

  platform::assets::AssetReferenceSprite sprite("Sprites/Star");
  EXPECT_EQ(AssetCatalogUtils::GetOrLoadSync(sprite)->size(), (platform::engine::Vector2{8, 8}));

  SerializableFactoryTemplateSettings<int, StarView> table;
  table._values.push_back({7, platform::assets::AssetReferenceGameObject("Views/Star")});
  EXPECT_EQ(table.GetTemplate(7)->points, 5);
  // An unknown key gives null here, not an exception as in the factory.
  EXPECT_EQ(table.GetTemplate(8), nullptr);

  EXPECT_TRUE(AssetCatalogUtils::CatalogResourceExists<GameObject>("Views/Star"));
  // The key exists, as the sprite load above shows, but the check also compares the resource type,
  // so asking for it as a GameObject fails.
  EXPECT_FALSE(AssetCatalogUtils::CatalogResourceExists<GameObject>("Sprites/Star"));
  EXPECT_FALSE(AssetCatalogUtils::CatalogResourceExists<GameObject>("Nope"));
  reference.ReleaseAsset();
}

}  // namespace
}  // namespace Quellbay::Utils

/*
 * Checks the asset kinds made from JSON files, the refusal of files outside the catalogue folder,
 * scripted outcomes, download queries and instances. The fixture initializes the catalogue from
 * the "catalog" test data, registers one template and loads a scene before each test. Scripts are
 * consulted when an operation starts, so a test sets them before the call they should steer. The
 * fixture's script guard clears scripts and counts at the end, so neither carries over to the next
 * test.
 */
#include <gtest/gtest.h>

#include "platform/assets/addressables.h"
#include "platform/assets/asset_script.h"
#include "platform/assets/asset_types.h"
#include "platform/engine/asset_types.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"
#include "platform/engine/scene.h"
#include "platform/testing/fixture.h"

namespace platform::assets {
namespace {

using engine::GameObject;

class CatalogAssets : public ::testing::Test {
 protected:
  CatalogAssets() {
    Addressables::Initialize(platform::test_data::Fixture("catalog"));
    Addressables::RegisterTemplate("Prefabs/Plain", [](const nlohmann::json&) { return GameObject::CreateTemplate("Plain"); });
    engine::SceneManager::RegisterScene("Lake", [](engine::Scene) {});
    engine::SceneManager::LoadScene("Lake");
  }

  template <class T>
  void Pump(const AsyncOperationHandle<T>& handle) {
    // Gives up after 100000 frames, so a load that never ends fails the assertion and does not
    // hang the run.
    ASSERT_TRUE(engine.StepUntil([&] { return handle.IsDone(); }, 100000));
  }

  engine::FrameDriver engine;
  engine::ScopedLogCapture log;
  // Declared last and so destroyed first: scripts and handlers of pending operations are dropped
  // while the frame driver and the log capture still exist.
  ScopedAssetScript script;
};

TEST_F(CatalogAssets, AtlasesMaterialsAndPalettesComeFromTheirFiles) {
  auto atlas = Addressables::LoadAssetAsync<SpriteAtlas>("Icons.spriteatlas").WaitForCompletion();
  ASSERT_TRUE(atlas);
  EXPECT_EQ(atlas->GetSprite("lure_1")->size().x, 64.0f);
  // Names are exact: no second look-up with another spelling.
  EXPECT_EQ(atlas->GetSprite("lure_2"), nullptr);

  auto rare = Addressables::LoadAssetAsync<Material>("Materials/Cards/Rare").WaitForCompletion();
  ASSERT_TRUE(rare);
  EXPECT_EQ(rare->GetFloat("_Glow"), 1.5f);
  // `y` is the second number of the vector's array in the file.
  EXPECT_EQ(rare->GetVector("_Tint").y, 0.2f);
  EXPECT_FALSE(rare->HasProperty("_Other"));
  // An entry without a file is an empty asset of its type.
  EXPECT_TRUE(Addressables::LoadAssetAsync<Material>("Materials/Cards/None").WaitForCompletion());
  // The entry type "material" serves Material alone, so asking for an atlas gives null although
  // the entry exists.
  EXPECT_FALSE(Addressables::LoadAssetAsync<SpriteAtlas>("Materials/Cards/Rare").WaitForCompletion());

  auto palette = Addressables::LoadAssetAsync<ColorPalette>("ColorPalettes/Chests").WaitForCompletion();
  ASSERT_TRUE(palette);
  EXPECT_EQ(palette->GetColor("Slot"), (engine::Color{1, 0.5f, 0, 1}));
  // An unknown name gives no value, which a caller can tell apart from a black color.
  EXPECT_FALSE(palette->GetColor("Missing"));
}

TEST_F(CatalogAssets, AnEntryWhoseFileLiesOutsideTheFolderIsRefusedAtLoad) {
  for (const std::string address : {"Escapes/Parent", "Escapes/Absolute", "Escapes/Nested"}) {
    SCOPED_TRACE(address);
    auto handle = Addressables::LoadAssetAsync<engine::TextAsset>(address);
    // Already failed without a frame or a wait: the path is checked as the load starts.
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::Failed);
    // EntryPath words its message as "of entry '<address>'", so finding this piece shows that the
    // error names the right entry.
    EXPECT_NE(ExceptionToString(handle.OperationException()).find("entry '" + address + "'"), std::string::npos);
  }
  // The catalogue itself still reads the files inside it.
  EXPECT_EQ(Addressables::LoadAssetAsync<engine::TextAsset>("Texts/Hello").WaitForCompletion()->text(), "hello");
}

TEST_F(CatalogAssets, ScriptedLoadsFailThenSucceedOrStayPending) {
  script.Set("Texts/Hello", {.failLoads = 2}).Set("Icons.spriteatlas", {.neverComplete = true});
  std::vector<AsyncOperationStatus> outcomes;
  // Each round starts a new load. failLoads goes 2, 1, 0, so the third falls through to the real
  // file. A failed load must not stay cached, or the later rounds would repeat it.
  for (int i = 0; i < 3; ++i) {
    auto handle = Addressables::LoadAssetAsync<engine::TextAsset>("Texts/Hello");
    Pump(handle);
    outcomes.push_back(handle.Status());
  }
  EXPECT_EQ(outcomes, (std::vector{AsyncOperationStatus::Failed, AsyncOperationStatus::Failed, AsyncOperationStatus::Succeeded}));
  // The two scripted failures count as loads too.
  EXPECT_EQ(ScriptedAssets::Loads("Texts/Hello"), 3);

  auto pending = Addressables::LoadAssetAsync<SpriteAtlas>("Icons.spriteatlas");
  engine.Step(5);
  EXPECT_FALSE(pending.IsDone());
  // A blocking wait on a load that never completes returns empty-handed.
  EXPECT_EQ(pending.WaitForCompletion(), nullptr);
  EXPECT_FALSE(pending.IsDone());
}

TEST_F(CatalogAssets, DownloadSizesAndDependencyDownloads) {
  // One size query: the script is set for the key, then the answer is compared. An empty script
  // leaves the catalogue's own size in place.
  struct Row {
    std::string key;
    AssetScript script;
    std::optional<int64_t> size;  // none: the query fails
  };
  const std::vector<Row> rows = {
      {"Texts/Hello", {}, 0},
      {"Icons.spriteatlas", {}, 300},
      {"Atlases", {}, 320},
      {"Texts/Bytes", {.downloadSize = 7}, 7},
      {"Materials/Cards/Rare", {.failSizeQuery = true}, std::nullopt},
      {"Nope", {}, std::nullopt},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.key);
    ScriptedAssets::Set(row.key, row.script);
    auto size = Addressables::GetDownloadSizeAsync(row.key);
    ASSERT_TRUE(size.IsCompleted());
    // `!row.size` asks whether a size is expected at all, so the expected 0 of "Texts/Hello" still
    // means a successful query.
    EXPECT_EQ(size.IsFaulted(), !row.size);
    if (row.size) {
      EXPECT_EQ(size.Result(), *row.size);
    }
  }

  // Replaces the empty script the table set for this address. One failure is used up by the first
  // download, and the second succeeds.
  script.Set("Icons.spriteatlas", {.failDownloads = 1});
  auto failed = Addressables::DownloadDependenciesAsync("Icons.spriteatlas");
  EXPECT_EQ(failed.Status(), AsyncOperationStatus::Failed);
  auto next = Addressables::DownloadDependenciesAsync("Icons.spriteatlas");
  EXPECT_EQ(next.Status(), AsyncOperationStatus::Succeeded);
  // Size queries do not count as downloads, so only the two calls above show up, the failed one
  // included.
  EXPECT_EQ(ScriptedAssets::Downloads("Icons.spriteatlas"), 2);
  EXPECT_EQ(Addressables::DownloadDependenciesAsync("Nope").Status(), AsyncOperationStatus::Failed);
}

TEST_F(CatalogAssets, InstancesHoldTheirTemplateUntilReleased) {
  auto first = Addressables::InstantiateAsync("Prefabs/Plain");
  auto second = Addressables::InstantiateAsync("Prefabs/Plain");
  Pump(first);
  Pump(second);
  ASSERT_TRUE(first.Result() && second.Result());
  // Both come from one cached template, yet each is a copy of its own and no template itself.
  EXPECT_NE(first.Result(), second.Result());
  EXPECT_FALSE(first.Result()->IsTemplate());
  EXPECT_EQ(Addressables::ReferenceCount("Prefabs/Plain"), 2);

  EXPECT_TRUE(Addressables::ReleaseInstance(first));
  engine.Step();
  // ReleaseInstance takes the handle by const reference and leaves it filled, so the destroyed
  // copy can still be reached through `first`.
  EXPECT_TRUE(first.Result()->IsDestroyed());
  EXPECT_FALSE(second.Result()->IsDestroyed());
  EXPECT_EQ(Addressables::ReferenceCount("Prefabs/Plain"), 1);
  // The first release erased the instance's entry, so this one finds nothing, logs an error and
  // leaves the template's count alone.
  EXPECT_FALSE(Addressables::ReleaseInstance(first));
  EXPECT_EQ(log->Texts(engine::LogType::Error).back(), "Attempting to release an invalid operation handle.");

  // A failed template makes a failed instance.
  auto missing = Addressables::InstantiateAsync("Prefabs/Nothing");
  // No Pump is needed: the template's load fails at once, and its handler ends the instance before
  // InstantiateAsync returns.
  EXPECT_EQ(missing.Status(), AsyncOperationStatus::Failed);

  // The counter covers the whole process and is not reset by clearing scripts, so the test
  // compares with the value before.
  const int before = Addressables::UnloadUnusedAssetsCalls();
  Addressables::UnloadUnusedAssets();
  EXPECT_EQ(Addressables::UnloadUnusedAssetsCalls(), before + 1);
}

}  // namespace
}  // namespace platform::assets

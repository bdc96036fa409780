/*
 * Checks the repositories that turn a key into an asset: direct ones that load each key by
 * address, and ones backed by a single loaded atlas or pack. The tests share a pattern of
 * requesting through a loader, waiting while frames are pumped, and then comparing load and
 * reference counts. Scripting a limited number of failed loads lets them tell a remembered failure
 * from a fresh attempt.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "game/services/dynamic_assets/direct_repositories.h"
#include "game/services/dynamic_assets/layout_definitions_pack.h"
#include "game/services/dynamic_assets/tests/asset_providers_fixture.h"
#include "platform/assets/addressables.h"
#include "platform/assets/asset_script.h"

namespace game::services::dynamic_assets::testing {
namespace {

using platform::assets::Addressables;
using platform::assets::AssetScript;
using platform::assets::ScriptedAssets;

using Repository = ProvidersTest;
using AssetPack = ProvidersTest;

TEST_F(Repository, ADirectRepositoryLoadsItsPrefixAndTheKeyOnceAndKeepsAFailure) {
  auto loader = std::make_shared<DirectMaterialRepositoryLoader>();
  auto plain = Wait(loader->LoadRepositoryAsync(""));
  auto prefixed = Wait(loader->LoadRepositoryAsync("Prefix"));
  // The prefix and key are joined with a slash, giving "Prefix/Plain", while an empty prefix
  // leaves the key alone as "Plain".
  EXPECT_EQ(Wait(plain->GetAssetAsync("Plain"))->name(), "Plain");
  EXPECT_EQ(Wait(prefixed->GetAssetAsync("Plain"))->name(), "Prefix/Plain");
  auto first = prefixed->GetAssetAsync("Plain");
  auto second = prefixed->GetAssetAsync("Plain");
  EXPECT_EQ(Wait(first), Wait(second));
  // Only one load is scripted to fail, so a second load would succeed and the second failure must
  // come from the cache.
  EXPECT_EQ(ScriptedAssets::Loads("Prefix/Plain"), 1);
  // A failed load stays cached: the next request fails alike without loading.
  script.Set("R2/m", AssetScript{.failLoads = 1});
  auto r2 = Wait(loader->LoadRepositoryAsync("R2"));
  EXPECT_EQ(Failure(r2->GetAssetAsync("m")).first, "IOException");
  EXPECT_EQ(Failure(r2->GetAssetAsync("m")).first, "IOException");
  EXPECT_EQ(ScriptedAssets::Loads("R2/m"), 1);
}

TEST_F(Repository, ADirectLoaderCompletesAtOnceHandsOutCopiesAndReleasesEveryHandleOnceOnDispose) {
  auto loader = std::make_shared<DirectMaterialRepositoryLoader>();
  auto load = loader->LoadRepositoryAsync("Prefix");
  // Creating a direct repository loads no asset yet, so its task is complete without a frame.
  // Asking again for the same prefix returns the same repository object.
  ASSERT_TRUE(load.IsCompletedSuccessfully());
  EXPECT_EQ(load.Result(), Wait(loader->LoadRepositoryAsync("Prefix")));
  // Taken before the second repository exists. It must stay at one entry while the loader goes to
  // two, which shows that the list is a copy.
  const auto listed = loader->GetCachedRepositories();
  Wait(loader->LoadRepositoryAsync(""));
  EXPECT_EQ(listed.size(), 1u);
  EXPECT_EQ(loader->GetCachedRepositories().size(), 2u);
  // One asset is loaded through each repository, so that Dispose has handles to release in both.
  Wait(load.Result()->GetAssetAsync("Plain"));
  Wait(Wait(loader->LoadRepositoryAsync(""))->GetAssetAsync("Plain"));
  EXPECT_EQ(Addressables::ReferenceCount("Prefix/Plain"), 1);
  loader->Dispose();
  // The second Dispose must find nothing left to release; the empty error log below is part of
  // that check.
  loader->Dispose();
  EXPECT_EQ(Addressables::ReferenceCount("Prefix/Plain"), 0);
  EXPECT_EQ(Addressables::ReferenceCount("Plain"), 0);
  EXPECT_TRUE(engineLog->Texts(platform::engine::LogType::Error).empty());
}

TEST_F(Repository, EightThreadsAskingForOneKeyStartOneLoad) {
  auto repository = Wait(std::make_shared<DirectMaterialRepositoryLoader>()->LoadRepositoryAsync("Prefix"));
  // Sized before the threads start, so the vector never moves while they write. `request` is
  // itself a reference, so each thread assigns its own element.
  std::vector<Task<std::shared_ptr<Material>>> requests(8);
  std::vector<std::thread> threads;
  for (auto& request : requests) threads.emplace_back([&] { request = repository->GetAssetAsync("Plain"); });
  // The results are read only after every thread has ended. Waiting on them is left to the test
  // thread, because Wait steps the engine.
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(ScriptedAssets::Loads("Prefix/Plain"), 1);
  for (auto& request : requests) EXPECT_EQ(Wait(request), Wait(requests.front()));
}

TEST_F(Repository, AnAssetBackedLoaderSharesOneLoadAndNamesBothTypesWhenTheAssetIsMissing) {
  auto first = atlases->LoadRepositoryAsync("Areas");
  auto second = atlases->LoadRepositoryAsync("Areas");
  // Callers get separate repository objects, yet the atlas behind them is loaded once.
  EXPECT_NE(Wait(first), Wait(second));
  EXPECT_EQ(ScriptedAssets::Loads("Areas"), 1);
  script.Set("Sprites/Chests", AssetScript{.failLoads = 1});
  const auto expected = std::make_pair(std::string("KeyNotFoundException"),
                                       std::string("Repository LowercaseSpriteAtlasRepository backing asset SpriteAtlas at "
                                                   "address Sprites/Chests not found"));
  EXPECT_EQ(Failure(atlases->LoadRepositoryAsync("Sprites/Chests")), expected);
  // The script allows one failure, so the equal second failure and the load count of 1 show that
  // the failed load was kept.
  EXPECT_EQ(Failure(atlases->LoadRepositoryAsync("Sprites/Chests")), expected);
  EXPECT_EQ(ScriptedAssets::Loads("Sprites/Chests"), 1);
  EXPECT_EQ(Failure(atlases->LoadRepositoryAsync("Nowhere")).second,
            "Repository LowercaseSpriteAtlasRepository backing asset SpriteAtlas at address Nowhere not found");
  atlases->Dispose();
  EXPECT_EQ(Addressables::ReferenceCount("Areas"), 0);
}

TEST_F(Repository, TheAtlasRepositoryTriesTheLowerCaseNameFirst) {
  // `found` is the name of the sprite returned, or null for none. "Weight" is tried as "weight"
  // first and then as given, so Case/Both yields "weight" and Case/Upper falls back to "Weight".
  // The key "weight" in Case/Upper finds nothing, because no capitalised form is tried.
  const struct {
    const char* atlas;
    const char* key;
    const char* found;
  } cases[] = {{"Case/Lower", "Weight", "weight"}, {"Case/Upper", "Weight", "Weight"}, {"Case/Both", "Weight", "weight"},
               {"Case/Upper", "weight", nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.atlas) + " " + c.key);
    auto sprite = Wait(Wait(atlases->LoadRepositoryAsync(c.atlas))->GetAssetAsync(c.key));
    if (c.found)
      EXPECT_EQ(sprite ? sprite->name() : "", c.found);
    else
      EXPECT_FALSE(sprite);
  }
}

TEST_F(AssetPack, PacksAnswerByKeyAndADuplicateOrEmptyKeyFailsTheirLoad) {
  auto loader = std::make_shared<AudioPackRepositoryLoader>();
  auto pack = Wait(loader->LoadRepositoryAsync("Packs/Audio"));
  EXPECT_EQ(Wait(pack->GetAssetAsync("reel"))->name(), "reel");
  // Pack keys respect case, and a key that is not there gives a null asset rather than a failed
  // task.
  EXPECT_FALSE(Wait(pack->GetAssetAsync("Reel")));
  EXPECT_NE(pack, Wait(loader->LoadRepositoryAsync("Packs/Audio")));
  EXPECT_EQ(Failure(loader->LoadRepositoryAsync("Packs/Duplicate")).first, "InvalidOperationException");
  auto layouts = std::make_shared<LayoutDefinitionsPackRepositoryLoader>();
  EXPECT_EQ(Failure(layouts->LoadRepositoryAsync("Layouts/Duplicate")).first, "InvalidOperationException");
  auto items = Wait(layouts->LoadRepositoryAsync("Layouts/Items"));
  // The first size component tells the layouts apart: 20 is the listed one and 10 is the default
  // checked below.
  EXPECT_EQ(Wait(items->GetAssetAsync("Sprites/Currencies"))->Layout.SizeDelta[0], 20);
  // An unlisted key, or one differing in case, gets the default layout and no repository.
  const auto other = Wait(items->GetAssetAsync("sprites/currencies"));
  EXPECT_FALSE(other->Repository);
  EXPECT_EQ(other->Layout.SizeDelta[0], 10);
  // Built by hand with a single entry, so the exception can only come from that entry and not from
  // a duplicate key.
  MaterialsPack empty("Empty");
  empty._assets.emplace_back("", nullptr);
  EXPECT_THROW(empty.Load(), platform::InvalidOperationException);
}

}  // namespace
}  // namespace game::services::dynamic_assets::testing

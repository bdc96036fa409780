/*
 * Drives the audio, material and rod prefab providers over scripted assets and checks both the
 * results and the loads behind them. Each test builds a provider on a direct repository loader,
 * requests assets through it, and then reads load counts, reference counts, warnings or the
 * failure's type and message. The suite names are aliases of one fixture, ProvidersTest, which
 * supplies the script, the balancing data and the waiting helpers. Inside this namespace such an
 * alias hides the provider class of the same name, which is why the audio provider is written with
 * its dynamic_assets qualifier.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/services/dynamic_assets/audio_object_provider.h"
#include "game/services/dynamic_assets/material_providers.h"
#include "game/services/dynamic_assets/tests/asset_providers_fixture.h"
#include "platform/assets/addressables.h"
#include "platform/assets/asset_script.h"
#include "platform/di/di_container.h"

namespace game::services::dynamic_assets::testing {
namespace {

using platform::assets::Addressables;
using platform::assets::AssetScript;
using platform::assets::ScriptedAssets;
namespace Enums = ::Common::Base::Types::Enums;

using AudioObjectProvider = ProvidersTest;
using MaterialProvider = ProvidersTest;
using RodPrefabProvider = ProvidersTest;

TEST_F(AudioObjectProvider, ThePreloadStartsEveryBaseAudioObjectOnceAndTheCollectionWaitsForThem) {
  auto loader = std::make_shared<DirectAudioObjectRepositoryLoader>();
  auto provider = std::make_shared<dynamic_assets::AudioObjectProvider>(loader);
  // Before a preload or request the collection is an empty result, not an error.
  EXPECT_TRUE(Wait(provider->GetLoadedAudioObjects()).empty());
  // The keys passed here do not choose what is loaded: "ignored" causes no failure, and the base
  // objects are loaded all the same. The second preload finds them already requested, so the count
  // for "Audio/a" stays at 1.
  Wait(provider->PreloadAsync(std::vector<std::string>{"ignored"}));
  Wait(provider->PreloadAsync());
  EXPECT_EQ(ScriptedAssets::Loads("Audio/a"), 1);
  // The collection is fixed when it is requested: it holds "Audio/a" and "Audio/b", while
  // "Audio/c", requested next, appears only in the collection asked for afterwards, which has
  // three entries.
  auto collection = provider->GetLoadedAudioObjects();
  // A load started while the collection waits is not part of it, and does not disturb it.
  auto later = provider->GetAssetAsync("Audio/c");
  const auto loaded = Wait(collection);
  ASSERT_EQ(loaded.size(), 2u);
  EXPECT_EQ(loaded.at("Audio/a")->AudioChannel, "Sfx");
  EXPECT_EQ(loaded.at("Audio/b")->AudioChannel, "Music");
  EXPECT_TRUE(Wait(later));
  EXPECT_EQ(Wait(provider->GetLoadedAudioObjects()).size(), 3u);
  EXPECT_EQ(Failure(provider->GetAssetAsync("Audio/hollow")).second, "Was not able to load asset [Audio/hollow] from repositories");
}

TEST_F(AudioObjectProvider, AFailingObjectFailsTheCollectionAndAFailingListingThePreload) {
  script.Set("Audio/b", AssetScript{.failLoads = 1});
  auto provider = std::make_shared<dynamic_assets::AudioObjectProvider>(std::make_shared<DirectAudioObjectRepositoryLoader>());
  // The preload completes although "Audio/b" is scripted to fail, because it does not report the
  // outcome of single loads. That failure surfaces when the collection is awaited.
  Wait(provider->PreloadAsync());
  EXPECT_EQ(Failure(provider->GetLoadedAudioObjects()).first, "IOException");
  script.Set("BaseAudio", AssetScript{.failLocations = true});
  // A second provider with its own loader starts without the first one's loads, so its preload has
  // to list the label again and meets the scripted failure.
  auto other = std::make_shared<dynamic_assets::AudioObjectProvider>(std::make_shared<DirectAudioObjectRepositoryLoader>());
  EXPECT_EQ(Failure(other->PreloadAsync()),
            std::make_pair(std::string("KeyNotFoundException"), std::string("Was not able to load audio objects with label - [BaseAudio]")));
}

TEST_F(MaterialProvider, MaterialsByAddressOrNameInRepositories) {
  auto provider = std::make_shared<DirectMaterialProvider>(std::make_shared<DirectMaterialRepositoryLoader>());
  EXPECT_EQ(Wait(provider->GetAssetAsync(std::string("Prefix/Plain")))->name(), "Prefix/Plain");
  // Repositories are tried in the order given. "m" is not found under R1, as the R1-only request
  // below shows, so the search goes on and returns "R2/m".
  EXPECT_EQ(Wait(provider->GetAssetAsync(AssetIdentifier("m", {"R1", "R2"})))->name(), "R2/m");
  EXPECT_EQ(Failure(provider->GetAssetAsync(AssetIdentifier("", {"R1"}))).second, "You try to load material without name");
  // With no repositories there is nothing to try, so the empty name is not complained about as it
  // is one line above; the general message with two empty lists results.
  EXPECT_EQ(Failure(provider->GetAssetAsync(AssetIdentifier("", {}))).second, "Was not able to load asset [] from repositories []");
  EXPECT_EQ(Failure(provider->GetAssetAsync(AssetIdentifier("m", {"R1"}))).second, "Was not able to load asset [m] from repositories [R1]");
  // An unknown address is a load error: the later repository is not tried.
  EXPECT_EQ(Failure(provider->GetAssetAsync(AssetIdentifier("m", {"R3", "R2"}))).first, "InvalidKeyException");
  // A preload does not fail on a material it cannot load, it warns. The two warnings match the
  // identifier's two repositories, so unlike a request it does not stop at R3.
  Wait(provider->PreloadAsync(std::vector<AssetIdentifier>{AssetIdentifier("m", {"R3", "Prefix"})}));
  EXPECT_EQ(Warnings().size(), 2u);
}

TEST_F(MaterialProvider, RodSelectorMaterialsByPartAndRarity) {
  auto provider = std::make_shared<RodSelectorMaterialsProvider>(std::make_shared<DirectMaterialRepositoryLoader>());
  using V = RodSelectorMaterialVariant;
  using Enums::ItemRarity;
  EXPECT_EQ(Wait(provider->GetAssetAsync({V::DetailsAux, ItemRarity::Legendary}))->name(), "Materials/RodsSelector/DetailsAux/Legendary");
  // The locked variants disregard the rarity: Legendary leads to the shared "Locked" material, and
  // LockedRod to a single icon.
  EXPECT_EQ(Wait(provider->GetAssetAsync({V::LockedDetailsAux, ItemRarity::Legendary}))->name(), "Materials/RodsSelector/DetailsAux/Locked");
  EXPECT_EQ(Wait(provider->GetAssetAsync({V::LockedRod, ItemRarity::Rare}))->name(), "Materials/RodsSelector/Sector/LockedRodIcon");
  EXPECT_EQ(Failure(provider->GetAssetAsync({V::Rod, ItemRarity::Rare})).second, "Default rod has no special material");
  // 9 names no variant, which is reported by exception type, separately from Rod, a valid variant
  // that has no material.
  EXPECT_EQ(Failure(provider->GetAssetAsync({static_cast<V>(9), ItemRarity::Rare})).first, "InvalidOperationException");
  // The keys are started in order and the first refusal ends the preload. Sector has been loaded
  // once by then, Rod is refused, and Details, listed after it, is never requested. The fault is
  // already visible without waiting.
  auto preload = provider->PreloadAsync({{V::Sector, ItemRarity::Common}, {V::Rod, ItemRarity::Common}, {V::Details, ItemRarity::Rare}});
  ASSERT_TRUE(preload.IsFaulted());
  EXPECT_EQ(Failure(preload).second, "Default rod has no special material");
  EXPECT_EQ(ScriptedAssets::Loads("Materials/RodsSelector/Sector/Common"), 1);
  EXPECT_EQ(ScriptedAssets::Loads("Materials/RodsSelector/Details/Rare"), 0);
  // Nothing to load means an already completed task.
  EXPECT_TRUE(provider->PreloadAsync({}).IsCompletedSuccessfully());
}

// As the rod selector's installer builds its container: a material loader
// of its own, whose loads go when the container disposes what it bound.
TEST_F(MaterialProvider, TheRodSelectorContainerReleasesItsMaterialsWhenDisposed) {
  auto container = std::make_shared<platform::di::DiContainer>();
  container->BindInterfacesAndSelfTo<DirectMaterialRepositoryLoader>().AsSingle();
  // The container supplies the provider with the loader bound just above, so disposing the
  // container reaches the loads made through it.
  container->BindInterfacesAndSelfTo<RodSelectorMaterialsProvider>().AsSingle();
  auto provider = container->Resolve<RodSelectorMaterialsProvider>();
  EXPECT_TRUE(Wait(provider->GetAssetAsync({RodSelectorMaterialVariant::Sector, Enums::ItemRarity::Common})));
  // One request holds one reference. It must be seen as 1 here, or the 0 after disposal would
  // prove nothing.
  EXPECT_EQ(Addressables::ReferenceCount("Materials/RodsSelector/Sector/Common"), 1);
  container->Disposables().Dispose();
  EXPECT_EQ(Addressables::ReferenceCount("Materials/RodsSelector/Sector/Common"), 0);
}

TEST_F(RodPrefabProvider, ARodTemplateLoadsOnceFromItsSpriteId) {
  // balancing_ leads from rod id 5 to the sprite id that forms the prefab address, "rod_five".
  auto provider = std::make_shared<GameRodPrefabProvider>(std::make_shared<DirectGameRodPrefabRepositoryLoader>(balancing_));
  auto first = provider->GetAssetAsync(5);
  // Requested before the first is awaited, so both calls must share a single load; the later
  // preload of the same id adds none either.
  auto second = provider->GetAssetAsync(5);
  EXPECT_EQ(Wait(first), Wait(second));
  EXPECT_TRUE(Wait(first));
  EXPECT_EQ(ScriptedAssets::Loads("Assets/DynamicAssets/Rods/rod_five.prefab"), 1);
  Wait(provider->PreloadAsync(std::vector<int32_t>{5}));
  EXPECT_EQ(ScriptedAssets::Loads("Assets/DynamicAssets/Rods/rod_five.prefab"), 1);
}

}  // namespace
}  // namespace game::services::dynamic_assets::testing

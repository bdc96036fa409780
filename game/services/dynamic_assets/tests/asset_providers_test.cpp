#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/services/balancing/testing/balancing_fixture.h"
#include "game/services/dynamic_assets/audio_object_provider.h"
#include "game/services/dynamic_assets/material_providers.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "libs/foundation/capturing_log_writer.h"
#include "libs/foundation/log.h"
#include "platform/assets/asset_script.h"
#include "platform/di/di_container.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"
#include "platform/testing/fixture.h"

namespace game::services::dynamic_assets {
namespace {

using platform::assets::Addressables;
using platform::assets::AssetScript;
using platform::assets::ScriptedAssets;
using ItemType = ::Common::Base::Types::Enums::ItemType;
using balancing::testing::Rows;
using nlohmann::json;
namespace Enums = ::Common::Base::Types::Enums;

// The lure atlas of the fish's area, as the composition root's adapter builds it.
class LureCards final : public ILureCardAddressablesLoadDataProvider {
 public:
  explicit LureCards(std::shared_ptr<player_state::ItemConsts> items) : items_(std::move(items)) {}
  BaseSpriteLoadData GetData(int32_t locationId, int32_t fishId, bool isLure) const override {
    return BaseSpriteLoadData(items_->GetLocationName(static_cast<int16_t>(locationId)).value_or("") + "LureTextures.spriteatlas",
                              (isLure ? "lure_" : "rod_") + std::to_string(fishId));
  }

 private:
  std::shared_ptr<player_state::ItemConsts> items_;
};

// The scripted test catalogue of the providers, with the tables their items read.
class ProvidersTest : public balancing::testing::BalancingTest {
 protected:
  void SetUp() override {
    BalancingTest::SetUp();
    RegisterAssetPackClasses();
    audio::RegisterAudioAssetClasses();
    // Classes whose loads succeed with nothing of the asked type.
    Addressables::RegisterAssetClass("HollowMaterial", typeid(Material), [](const std::string& a, const json&) {
      return std::make_shared<Sprite>(a, platform::engine::Vector2{});
    });
    Addressables::RegisterAssetClass("HollowAudio", typeid(AudioObject), [](const std::string& a, const json&) {
      return std::make_shared<Sprite>(a, platform::engine::Vector2{});
    });
    Addressables::RegisterTemplate("Assets/DynamicAssets/Rods/rod_five.prefab",
                                   [](const json&) { return GameObject::CreateTemplate("rod_five"); });
    Addressables::Initialize(platform::test_data::Fixture("providers"));
    Load({{"CardGSI", Rows({{"1", {{"CardType", "Lure"}, {"ItemId", 7}}},
                            {"2", {{"CardType", "Rod"}, {"ItemId", 5}}},
                            {"3", {{"CardType", "None"}, {"ItemId", 1}}}})},
          {"ChestGSI", Rows({{"1", {{"SpriteId", "chest_b"}}}, {"2", {{"SpriteId", "chest_b"}}}, {"3", {{"SpriteId", "chest_b"}}},
                             {"4", {{"SpriteId", "chest_a"}}}})},
          {"BoosterGSI", Rows({{"1", {{"SpriteId", "booster_1"}}}, {"2", {{"SpriteId", "booster_2"}}}, {"3", {{"SpriteId", "booster_3"}}}})},
          {"LocationGSI", Rows({{"1", {{"SpriteId", "location_1"}}}, {"2", {{"SpriteId", "location_2"}}},
                                {"3", {{"SpriteId", "area_three"}}}})}});
    balancing_->AddFish(7, 1);
    balancing_->AddRod(5, {1}, "rod_five");
    balancing_->areas[1] = "location_1";
    appEvents_->OnStorageSynced.Trigger();
    // From here on: what the providers write.
    Orvendal::Logger::Log::SetLogger(std::make_shared<Orvendal::Logger::BasicLog>(Orvendal::Logger::LogLevel::All, warnings_));
  }

  void TearDown() override {
    Orvendal::Logger::Log::SetLogger(nullptr);
    BalancingTest::TearDown();
  }

  // Files are read on the worker pool: frames until the task is done, however
  // many a loaded machine takes, within a wall-clock bound.
  template <class T>
  void Pump(const Task<T>& task) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline)
      engine.StepUntil([&] { return task.IsCompleted(); }, 1000);
  }
  template <class T>
  T Wait(const Task<T>& task) {
    Pump(task);
    EXPECT_TRUE(task.IsCompleted());
    if constexpr (std::is_void_v<T>)
      task.Result();
    else
      return task.Result();
  }
  // The failure's type name and message.
  template <class T>
  std::pair<std::string, std::string> Failure(const Task<T>& task) {
    Pump(task);
    if (!task.IsFaulted() && !task.IsCanceled()) return {"none", ""};
    try {
      std::rethrow_exception(task.Exception());
    } catch (const platform::Exception& e) {
      return {std::string(e.name()), e.Message()};
    }
  }
  std::vector<std::string> Warnings() const { return warnings_->Texts(Orvendal::Logger::CapturingLogWriter::Op::Warning); }

  template <class P>
  std::shared_ptr<P> Items() {
    return std::make_shared<P>(atlases, std::make_shared<LureCards>(items), std::make_shared<RodCardAddressablesLoadDataProvider>(), items);
  }

  platform::engine::FrameDriver engine;
  platform::engine::ScopedLogCapture engineLog;
  platform::assets::ScopedAssetScript script;
  std::shared_ptr<Orvendal::Logger::CapturingLogWriter> warnings_ = std::make_shared<Orvendal::Logger::CapturingLogWriter>();
  std::shared_ptr<player_state::testing::FakeGameBalancingProvider> balancing_ =
      std::make_shared<player_state::testing::FakeGameBalancingProvider>();
  std::shared_ptr<player_state::ItemConsts> items = std::make_shared<player_state::ItemConsts>(appEvents_, balancing_);
  std::shared_ptr<LowercaseSpriteAtlasRepositoryLoader> atlases = std::make_shared<LowercaseSpriteAtlasRepositoryLoader>();
};

using Repository = ProvidersTest;
using AssetPack = ProvidersTest;
using AssetProviderSearch = ProvidersTest;
using SpriteProvider = ProvidersTest;
using AudioObjectProvider = ProvidersTest;
using MaterialProvider = ProvidersTest;
using RodPrefabProvider = ProvidersTest;

TEST_F(Repository, ADirectRepositoryLoadsItsPrefixAndTheKeyOnceAndKeepsAFailure) {
  auto loader = std::make_shared<DirectMaterialRepositoryLoader>();
  auto plain = Wait(loader->LoadRepositoryAsync(""));
  auto prefixed = Wait(loader->LoadRepositoryAsync("Prefix"));
  EXPECT_EQ(Wait(plain->GetAssetAsync("Plain"))->name(), "Plain");
  EXPECT_EQ(Wait(prefixed->GetAssetAsync("Plain"))->name(), "Prefix/Plain");
  auto first = prefixed->GetAssetAsync("Plain");
  auto second = prefixed->GetAssetAsync("Plain");
  EXPECT_EQ(Wait(first), Wait(second));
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
  ASSERT_TRUE(load.IsCompletedSuccessfully());
  EXPECT_EQ(load.Result(), Wait(loader->LoadRepositoryAsync("Prefix")));
  const auto listed = loader->GetCachedRepositories();
  Wait(loader->LoadRepositoryAsync(""));
  EXPECT_EQ(listed.size(), 1u);
  EXPECT_EQ(loader->GetCachedRepositories().size(), 2u);
  Wait(load.Result()->GetAssetAsync("Plain"));
  Wait(Wait(loader->LoadRepositoryAsync(""))->GetAssetAsync("Plain"));
  EXPECT_EQ(Addressables::ReferenceCount("Prefix/Plain"), 1);
  loader->Dispose();
  loader->Dispose();
  EXPECT_EQ(Addressables::ReferenceCount("Prefix/Plain"), 0);
  EXPECT_EQ(Addressables::ReferenceCount("Plain"), 0);
  EXPECT_TRUE(engineLog->Texts(platform::engine::LogType::Error).empty());
}

TEST_F(Repository, EightThreadsAskingForOneKeyStartOneLoad) {
  auto repository = Wait(std::make_shared<DirectMaterialRepositoryLoader>()->LoadRepositoryAsync("Prefix"));
  std::vector<Task<std::shared_ptr<Material>>> requests(8);
  std::vector<std::thread> threads;
  for (auto& request : requests) threads.emplace_back([&] { request = repository->GetAssetAsync("Plain"); });
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(ScriptedAssets::Loads("Prefix/Plain"), 1);
  for (auto& request : requests) EXPECT_EQ(Wait(request), Wait(requests.front()));
}

TEST_F(Repository, AnAssetBackedLoaderSharesOneLoadAndNamesBothTypesWhenTheAssetIsMissing) {
  auto first = atlases->LoadRepositoryAsync("Areas");
  auto second = atlases->LoadRepositoryAsync("Areas");
  EXPECT_NE(Wait(first), Wait(second));
  EXPECT_EQ(ScriptedAssets::Loads("Areas"), 1);
  script.Set("Sprites/Chests", AssetScript{.failLoads = 1});
  const auto expected = std::make_pair(std::string("KeyNotFoundException"),
                                       std::string("Repository LowercaseSpriteAtlasRepository backing asset SpriteAtlas at "
                                                   "address Sprites/Chests not found"));
  EXPECT_EQ(Failure(atlases->LoadRepositoryAsync("Sprites/Chests")), expected);
  EXPECT_EQ(Failure(atlases->LoadRepositoryAsync("Sprites/Chests")), expected);
  EXPECT_EQ(ScriptedAssets::Loads("Sprites/Chests"), 1);
  EXPECT_EQ(Failure(atlases->LoadRepositoryAsync("Nowhere")).second,
            "Repository LowercaseSpriteAtlasRepository backing asset SpriteAtlas at address Nowhere not found");
  atlases->Dispose();
  EXPECT_EQ(Addressables::ReferenceCount("Areas"), 0);
}

TEST_F(Repository, TheAtlasRepositoryTriesTheLowerCaseNameFirst) {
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
  EXPECT_FALSE(Wait(pack->GetAssetAsync("Reel")));
  EXPECT_NE(pack, Wait(loader->LoadRepositoryAsync("Packs/Audio")));
  EXPECT_EQ(Failure(loader->LoadRepositoryAsync("Packs/Duplicate")).first, "InvalidOperationException");
  auto layouts = std::make_shared<LayoutDefinitionsPackRepositoryLoader>();
  EXPECT_EQ(Failure(layouts->LoadRepositoryAsync("Layouts/Duplicate")).first, "InvalidOperationException");
  auto items = Wait(layouts->LoadRepositoryAsync("Layouts/Items"));
  EXPECT_EQ(Wait(items->GetAssetAsync("Sprites/Currencies"))->Layout.SizeDelta[0], 20);
  // An unlisted key, or one differing in case, gets the default layout and no repository.
  const auto other = Wait(items->GetAssetAsync("sprites/currencies"));
  EXPECT_FALSE(other->Repository);
  EXPECT_EQ(other->Layout.SizeDelta[0], 10);
  MaterialsPack empty("Empty");
  empty._assets.emplace_back("", nullptr);
  EXPECT_THROW(empty.Load(), platform::InvalidOperationException);
}

TEST_F(AssetProviderSearch, TheFirstRepositoryHoldingTheAssetEndsTheSearch) {
  auto provider = std::make_shared<AtlasSpriteProvider>(atlases);
  EXPECT_EQ(Wait(provider->GetAssetAsync(AssetIdentifier("soft", {"Sprites/Currencies", "Sprites/Boosters"})))->name(), "soft");
  EXPECT_EQ(ScriptedAssets::Loads("Sprites/Boosters"), 0);
  EXPECT_EQ(Wait(provider->GetAssetAsync(AssetIdentifier("weight", {"Sprites/Currencies", "Sprites/Boosters"})))->name(), "weight");
  const struct {
    AssetIdentifier identifier;
    const char* message;
  } cases[] = {{AssetIdentifier("x", {"Areas", "Sprites/Boosters"}), "Was not able to load asset [x] from repositories [Areas, Sprites/Boosters]"},
               {AssetIdentifier("x", {}), "Was not able to load asset [x] from repositories []"},
               // A loader's failure ends the search before the later atlas.
               {AssetIdentifier("area_three", {"Nowhere", "Areas"}),
                "Repository LowercaseSpriteAtlasRepository backing asset SpriteAtlas at address Nowhere not found"}};
  for (const auto& c : cases) EXPECT_EQ(Failure(provider->GetAssetAsync(c.identifier)), std::make_pair(std::string("KeyNotFoundException"), std::string(c.message)));
}

TEST_F(SpriteProvider, BoostersAndChestsSearchTheOneAtlasOfTheirVariant) {
  auto boosters = std::make_shared<BoosterSpriteProvider>(atlases);
  auto chests = std::make_shared<ChestSpriteProvider>(atlases);
  EXPECT_EQ(Wait(boosters->GetAssetAsync({BoosterTypeEnum::Weight, BoosterVariant::Small}))->name(), "weight");
  EXPECT_EQ(ScriptedAssets::Loads("Sprites/Boosters"), 0);
  EXPECT_EQ(Wait(chests->GetAssetAsync({player_state::ChestDescription{99, "chest_a"}, ChestVariation::Reflection})), 
            Wait(Wait(atlases->LoadRepositoryAsync("Sprites/ChestsReflections"))->GetAssetAsync("chest_a")));
  EXPECT_EQ(ScriptedAssets::Loads("Sprites/Chests"), 0);
  stand_ins::ChestData chest;
  chest.SpriteId = "chest_a";
  EXPECT_TRUE(Wait(chests->GetAssetAsync(chest, ChestVariation::Small)));
  EXPECT_EQ(Failure(boosters->GetAssetAsync({BoosterTypeEnum::Weight, static_cast<BoosterVariant>(3)})).first, "ArgumentOutOfRangeException");
  EXPECT_EQ(Failure(chests->GetAssetAsync({player_state::ChestDescription{}, static_cast<ChestVariation>(4)})).first,
            "ArgumentOutOfRangeException");
  // Two flags together have no name: searched as the empty name.
  EXPECT_EQ(Failure(boosters->GetAssetAsync({static_cast<BoosterTypeEnum>(3), BoosterVariant::Default})).second,
            "Was not able to load asset [] from repositories [Sprites/Boosters]");
}

TEST_F(SpriteProvider, APreloadWarnsOncePerMissingAtlasAndLoadsTheRest) {
  auto boosters = std::make_shared<BoosterSpriteProvider>(atlases);
  Wait(boosters->PreloadAsync(std::vector<BoosterSpriteKey>{{BoosterTypeEnum::Luck, BoosterVariant::Default}}));
  EXPECT_EQ(Warnings().size(), 1u);
  EXPECT_NE(Warnings().at(0).find("Sprites/BoostersGrey"), std::string::npos);
  EXPECT_EQ(Addressables::ReferenceCount("Sprites/Boosters"), 1);
  EXPECT_EQ(Addressables::ReferenceCount("Sprites/BoostersSmall"), 1);
  script.Set("Sprites/ShopOffers", AssetScript{.failLoads = 1});
  auto itemsProvider = Items<ItemSpriteProvider>();
  Wait(static_cast<IAssetPreloader&>(*itemsProvider).PreloadAsync());
  EXPECT_EQ(Warnings().size(), 2u);
  EXPECT_EQ(Addressables::ReferenceCount("Sprites/ShopPacks"), 1);
  // Start-up's form: the empty key list, whatever the provider's list.
  Wait(static_cast<IAssetPreloader&>(*std::make_shared<SimpleCardSpriteProvider>(atlases)).PreloadAsync());
  EXPECT_EQ(ScriptedAssets::Loads("Sprites/CurrenciesSmall"), 1);
  Wait(static_cast<IAssetPreloader&>(*std::make_shared<RodSpriteProvider>(atlases, std::make_shared<RodCardAddressablesLoadDataProvider>(), items)).PreloadAsync());
  EXPECT_EQ(ScriptedAssets::Loads("RodTextures.spriteatlas"), 0);
}

TEST_F(SpriteProvider, ItemPicturesFollowTheItemKind) {
  auto provider = Items<ItemSpriteProvider>();
  const struct {
    ItemTypeItemId item;
    const char* sprite;
    const char* failure;
  } cases[] = {
      {{ItemType::Currency, 2}, "hard", ""},
      {{ItemType::Currency, 9}, nullptr, "Was not able to load asset [] from repositories [Sprites/Currencies]"},
      {{ItemType::Fish, 7}, nullptr, "Can not produce reward sprite for item Fish 7"},
      {{ItemType::None, 0}, nullptr, "Can not produce reward sprite for item None 0"},
      {{ItemType::Lure, 1}, "lure_7", ""},
      {{ItemType::Lure, 2}, "rod_five", ""},
      {{ItemType::Rod, 5}, "rod_five", ""},
      {{ItemType::Boosters, 3}, "booster_3", ""},
      {{ItemType::Chests, 4}, "chest_a", ""},
      {{ItemType::Chests, 5}, nullptr, "The given key was not present in the dictionary."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Enums::ToString(c.item.ItemType) + " " + std::to_string(c.item.ItemId));
    auto request = provider->GetAssetAsync(c.item);
    if (c.sprite)
      EXPECT_EQ(Wait(request)->name(), c.sprite);
    else
      EXPECT_EQ(Failure(request).second, c.failure);
  }
  EXPECT_EQ(Failure(provider->GetAssetAsync({ItemType::Lure, 3})).first, "ArgumentOutOfRangeException");
}

TEST_F(SpriteProvider, TheLayoutComesFromThePackFirstAndFollowsTheAtlasTheSpriteWasFoundIn) {
  auto provider = std::make_shared<ItemSpriteLayoutDefinitionProvider>(
      atlases, std::make_shared<LayoutDefinitionsPackRepositoryLoader>(), std::make_shared<LureCards>(items),
      std::make_shared<RodCardAddressablesLoadDataProvider>(), items);
  EXPECT_EQ(Failure(provider->GetAssetAsync({"Layouts/None", {ItemType::Fish, 1}})).second,
            "Repository LayoutDefinitionsPackRepository backing asset LayoutDefinitionsPack at address Layouts/None not found");
  auto listed = Wait(provider->GetAssetAsync({"Layouts/Items", {ItemType::Currency, 1}}));
  EXPECT_EQ(listed->first->name(), "soft");
  EXPECT_EQ(listed->second.Repository, "Sprites/Currencies");
  auto unlisted = Wait(provider->GetAssetAsync({"Layouts/Items", {ItemType::Boosters, 3}}));
  EXPECT_FALSE(unlisted->second.Repository);
  EXPECT_EQ(unlisted->second.Layout.SizeDelta[0], 10);
}

TEST_F(SpriteProvider, RewardListsShopEntriesAndCardsChooseTheirPicture) {
  auto multiple = Items<MultipleItemSpriteProvider>();
  const struct {
    std::vector<ItemValue> items;
    const char* sprite;
    const char* failure;
  } lists[] = {
      {{}, nullptr, "No items provided"},
      {{{ItemType::Boosters, 2, 1}, {ItemType::Currency, 1, 100}}, "boosters_pack_1", ""},
      {{{ItemType::Boosters, 3, 3}}, "booster_3", ""},
      {{{ItemType::Currency, 1, 50}, {ItemType::Boosters, 2, 1}}, "soft", ""},
      {{{ItemType::LocationReward, 3, 1}}, "area_three", ""},
      {{{ItemType::LocationReward, 3, 2}}, nullptr, "Can not produce reward sprite for item LocationReward 3"},
      {{{ItemType::Chests, 4, 2}}, nullptr, "Can not produce reward sprite for item Chests 4"},
  };
  for (const auto& c : lists) {
    SCOPED_TRACE(c.items.size());
    auto request = multiple->GetAssetAsync(c.items);
    if (c.sprite)
      EXPECT_EQ(Wait(request)->name(), c.sprite);
    else
      EXPECT_EQ(Failure(request).second, c.failure);
  }

  auto shop = std::make_shared<ShopItemSpriteProvider>(atlases);
  auto offer = std::make_shared<stand_ins::ShopItemModel>();
  offer->Category = stand_ins::ShopItemType::Offers;
  offer->SpriteId = "offer_x";
  auto sprite = Wait(shop->GetAssetAsync(offer));
  EXPECT_EQ(sprite, Wait(Wait(atlases->LoadRepositoryAsync("Sprites/ShopPacks"))->GetAssetAsync("offer_x")));
  offer->Category = stand_ins::ShopItemType::None;
  offer->Id = 12;
  EXPECT_EQ(Failure(shop->GetAssetAsync(offer)).second, "Can not produce reward sprite for item None 12");

  auto cards = std::make_shared<SimpleCardSpriteProvider>(atlases);
  using player_state::SimpleCardType;
  EXPECT_EQ(Wait(cards->GetAssetAsync({SimpleCardType::SoftCurrency, 2}))->name(), "hard");
  EXPECT_EQ(Wait(cards->GetAssetAsync({SimpleCardType::RodPart, 3005}))->name(), "rod_part_booster_icon");
  EXPECT_EQ(Wait(cards->GetAssetAsync({SimpleCardType::RodPart, 1001}))->name(), "rod_part_speed_icon");
  EXPECT_EQ(Failure(cards->GetAssetAsync({SimpleCardType::Unknown, 9})).second, "Can not produce reward sprite for item Unknown 9");
  EXPECT_EQ(Failure(cards->GetAssetAsync({static_cast<SimpleCardType>(7), 1})).first, "ArgumentOutOfRangeException");
  EXPECT_EQ(Failure(cards->GetAssetAsync({SimpleCardType::RodPart, 5001})).first, "InvalidOperationException");
}

TEST_F(SpriteProvider, AMissingShopAtlasEndsTheSearchAtOnce) {
  script.Set("Sprites/ShopPacks", AssetScript{.failLoads = 1});
  auto offer = std::make_shared<stand_ins::ShopItemModel>();
  offer->Category = stand_ins::ShopItemType::Offers;
  offer->SpriteId = "offer_only";
  EXPECT_EQ(Failure(std::make_shared<ShopItemSpriteProvider>(atlases)->GetAssetAsync(offer)).first, "KeyNotFoundException");
  EXPECT_EQ(ScriptedAssets::Loads("Sprites/ShopOffers"), 0);
}

TEST_F(SpriteProvider, RodsQuestEventsAndStarRewards) {
  auto rods = std::make_shared<RodSpriteProvider>(atlases, std::make_shared<RodCardAddressablesLoadDataProvider>(), items);
  EXPECT_EQ(Wait(rods->GetAssetAsync({ItemType::Rod, 5}))->name(), "rod_five");
  EXPECT_EQ(Failure(rods->GetAssetAsync({ItemType::Lure, 5})).second, "Can not produce reward sprite for item Lure 5");
  auto quests = std::make_shared<QuestEventsSpriteProvider>(atlases);
  EXPECT_EQ(Wait(quests->GetAssetAsync({QuestEventIconCategory::EventIcon, "Spring"}))->name(), "spring");
  EXPECT_EQ(ScriptedAssets::Loads("Sprites/QuestEventsProgressBars"), 0);
  EXPECT_EQ(Failure(quests->GetAssetAsync({static_cast<QuestEventIconCategory>(2), "Spring"})).first, "ArgumentOutOfRangeException");
  auto stars = std::make_shared<StarProgressSpriteProvider>(atlases);
  EXPECT_EQ(Wait(stars->GetAssetAsync({ItemType::LocationReward, 3}))->name(), "area_three");
  EXPECT_EQ(Failure(stars->GetAssetAsync({ItemType::Rod, 2})).second, "Can not produce reward sprite for item Rod 2");
  // The token is looked at once the sprite has loaded, so one cancelled
  // before then, however early, fails the request.
  platform::async::CancellationTokenSource during;
  during.Cancel();
  EXPECT_EQ(Failure(stars->GetAssetAsync({ItemType::Currency, 1}, during.Token())).first, "OperationCanceledException");
  platform::async::CancellationTokenSource after;
  auto kept = stars->GetAssetAsync({ItemType::Currency, 1}, after.Token());
  auto sprite = Wait(kept);
  after.Cancel();
  EXPECT_EQ(kept.Result(), sprite);
  EXPECT_EQ(sprite->name(), "soft");
}

TEST_F(AudioObjectProvider, ThePreloadStartsEveryBaseAudioObjectOnceAndTheCollectionWaitsForThem) {
  auto loader = std::make_shared<DirectAudioObjectRepositoryLoader>();
  auto provider = std::make_shared<dynamic_assets::AudioObjectProvider>(loader);
  EXPECT_TRUE(Wait(provider->GetLoadedAudioObjects()).empty());
  Wait(provider->PreloadAsync(std::vector<std::string>{"ignored"}));
  Wait(provider->PreloadAsync());
  EXPECT_EQ(ScriptedAssets::Loads("Audio/a"), 1);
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
  Wait(provider->PreloadAsync());
  EXPECT_EQ(Failure(provider->GetLoadedAudioObjects()).first, "IOException");
  script.Set("BaseAudio", AssetScript{.failLocations = true});
  auto other = std::make_shared<dynamic_assets::AudioObjectProvider>(std::make_shared<DirectAudioObjectRepositoryLoader>());
  EXPECT_EQ(Failure(other->PreloadAsync()),
            std::make_pair(std::string("KeyNotFoundException"), std::string("Was not able to load audio objects with label - [BaseAudio]")));
}

TEST_F(MaterialProvider, MaterialsByAddressOrNameInRepositories) {
  auto provider = std::make_shared<DirectMaterialProvider>(std::make_shared<DirectMaterialRepositoryLoader>());
  EXPECT_EQ(Wait(provider->GetAssetAsync(std::string("Prefix/Plain")))->name(), "Prefix/Plain");
  EXPECT_EQ(Wait(provider->GetAssetAsync(AssetIdentifier("m", {"R1", "R2"})))->name(), "R2/m");
  EXPECT_EQ(Failure(provider->GetAssetAsync(AssetIdentifier("", {"R1"}))).second, "You try to load material without name");
  EXPECT_EQ(Failure(provider->GetAssetAsync(AssetIdentifier("", {}))).second, "Was not able to load asset [] from repositories []");
  EXPECT_EQ(Failure(provider->GetAssetAsync(AssetIdentifier("m", {"R1"}))).second, "Was not able to load asset [m] from repositories [R1]");
  // An unknown address is a load error: the later repository is not tried.
  EXPECT_EQ(Failure(provider->GetAssetAsync(AssetIdentifier("m", {"R3", "R2"}))).first, "InvalidKeyException");
  Wait(provider->PreloadAsync(std::vector<AssetIdentifier>{AssetIdentifier("m", {"R3", "Prefix"})}));
  EXPECT_EQ(Warnings().size(), 2u);
}

TEST_F(MaterialProvider, RodSelectorMaterialsByPartAndRarity) {
  auto provider = std::make_shared<RodSelectorMaterialsProvider>(std::make_shared<DirectMaterialRepositoryLoader>());
  using V = RodSelectorMaterialVariant;
  using Enums::ItemRarity;
  EXPECT_EQ(Wait(provider->GetAssetAsync({V::DetailsAux, ItemRarity::Legendary}))->name(), "Materials/RodsSelector/DetailsAux/Legendary");
  EXPECT_EQ(Wait(provider->GetAssetAsync({V::LockedDetailsAux, ItemRarity::Legendary}))->name(), "Materials/RodsSelector/DetailsAux/Locked");
  EXPECT_EQ(Wait(provider->GetAssetAsync({V::LockedRod, ItemRarity::Rare}))->name(), "Materials/RodsSelector/Sector/LockedRodIcon");
  EXPECT_EQ(Failure(provider->GetAssetAsync({V::Rod, ItemRarity::Rare})).second, "Default rod has no special material");
  EXPECT_EQ(Failure(provider->GetAssetAsync({static_cast<V>(9), ItemRarity::Rare})).first, "InvalidOperationException");
  auto preload = provider->PreloadAsync({{V::Sector, ItemRarity::Common}, {V::Rod, ItemRarity::Common}, {V::Details, ItemRarity::Rare}});
  ASSERT_TRUE(preload.IsFaulted());
  EXPECT_EQ(Failure(preload).second, "Default rod has no special material");
  EXPECT_EQ(ScriptedAssets::Loads("Materials/RodsSelector/Sector/Common"), 1);
  EXPECT_EQ(ScriptedAssets::Loads("Materials/RodsSelector/Details/Rare"), 0);
  EXPECT_TRUE(provider->PreloadAsync({}).IsCompletedSuccessfully());
}

// As the rod selector's installer builds its container: a material loader
// of its own, whose loads go when the container disposes what it bound.
TEST_F(MaterialProvider, TheRodSelectorContainerReleasesItsMaterialsWhenDisposed) {
  auto container = std::make_shared<platform::di::DiContainer>();
  container->BindInterfacesAndSelfTo<DirectMaterialRepositoryLoader>().AsSingle();
  container->BindInterfacesAndSelfTo<RodSelectorMaterialsProvider>().AsSingle();
  auto provider = container->Resolve<RodSelectorMaterialsProvider>();
  EXPECT_TRUE(Wait(provider->GetAssetAsync({RodSelectorMaterialVariant::Sector, Enums::ItemRarity::Common})));
  EXPECT_EQ(Addressables::ReferenceCount("Materials/RodsSelector/Sector/Common"), 1);
  container->Disposables().Dispose();
  EXPECT_EQ(Addressables::ReferenceCount("Materials/RodsSelector/Sector/Common"), 0);
}

TEST_F(RodPrefabProvider, ARodTemplateLoadsOnceFromItsSpriteId) {
  auto provider = std::make_shared<GameRodPrefabProvider>(std::make_shared<DirectGameRodPrefabRepositoryLoader>(balancing_));
  auto first = provider->GetAssetAsync(5);
  auto second = provider->GetAssetAsync(5);
  EXPECT_EQ(Wait(first), Wait(second));
  EXPECT_TRUE(Wait(first));
  EXPECT_EQ(ScriptedAssets::Loads("Assets/DynamicAssets/Rods/rod_five.prefab"), 1);
  Wait(provider->PreloadAsync(std::vector<int32_t>{5}));
  EXPECT_EQ(ScriptedAssets::Loads("Assets/DynamicAssets/Rods/rod_five.prefab"), 1);
}

}  // namespace
}  // namespace game::services::dynamic_assets

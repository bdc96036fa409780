/*
 * Checks how sprite providers turn an item, offer or card into a sprite name and a list of
 * atlases, and how that list is searched. The tests share one fixture, ProvidersTest, whose
 * scripted assets count loads and references and can be told to fail. Two outcomes are kept apart
 * throughout: a sprite absent from a loaded atlas sends the search on to the next atlas, while an
 * atlas that cannot be loaded ends it. Preloads are more lenient and turn such a failure into a
 * warning.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/services/dynamic_assets/layout_definitions_pack.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "game/services/dynamic_assets/tests/asset_providers_fixture.h"
#include "platform/assets/addressables.h"
#include "platform/assets/asset_script.h"

namespace game::services::dynamic_assets::testing {
namespace {

using platform::assets::Addressables;
using platform::assets::AssetScript;
using platform::assets::ScriptedAssets;
using ItemType = ::Common::Base::Types::Enums::ItemType;
namespace Enums = ::Common::Base::Types::Enums;

using AssetProviderSearch = ProvidersTest;
using SpriteProvider = ProvidersTest;

TEST_F(AssetProviderSearch, TheFirstRepositoryHoldingTheAssetEndsTheSearch) {
  auto provider = std::make_shared<AtlasSpriteProvider>(atlases);
  // "soft" is in the first atlas, so the second must stay unloaded. That count is checked before
  // the "weight" request, which does go on to "Sprites/Boosters".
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
  // Both kinds of failure carry the same exception type, so only the message tells an exhausted
  // search from an atlas that could not be loaded.
  for (const auto& c : cases) EXPECT_EQ(Failure(provider->GetAssetAsync(c.identifier)), std::make_pair(std::string("KeyNotFoundException"), std::string(c.message)));
}

TEST_F(SpriteProvider, BoostersAndChestsSearchTheOneAtlasOfTheirVariant) {
  auto boosters = std::make_shared<BoosterSpriteProvider>(atlases);
  auto chests = std::make_shared<ChestSpriteProvider>(atlases);
  // The Small variant has an atlas of its own; the default booster atlas is neither searched nor
  // loaded as a fallback.
  EXPECT_EQ(Wait(boosters->GetAssetAsync({BoosterTypeEnum::Weight, BoosterVariant::Small}))->name(), "weight");
  EXPECT_EQ(ScriptedAssets::Loads("Sprites/Boosters"), 0);
  // The sprite itself is compared with the one held by the reflections atlas. A name check would
  // not do, since "chest_a" is the sprite name in more than one chest atlas.
  EXPECT_EQ(Wait(chests->GetAssetAsync({player_state::ChestDescription{99, "chest_a"}, ChestVariation::Reflection})), 
            Wait(Wait(atlases->LoadRepositoryAsync("Sprites/ChestsReflections"))->GetAssetAsync("chest_a")));
  EXPECT_EQ(ScriptedAssets::Loads("Sprites/Chests"), 0);
  // Chest data is accepted as well as a description; its SpriteId names the sprite and the
  // variation picks the atlas.
  player_state::ChestData chest;
  chest.SpriteId = "chest_a";
  EXPECT_TRUE(Wait(chests->GetAssetAsync(chest, ChestVariation::Small)));
  // A variant outside the enum is refused, not mapped to the default atlas.
  EXPECT_EQ(Failure(boosters->GetAssetAsync({BoosterTypeEnum::Weight, static_cast<BoosterVariant>(3)})).first, "ArgumentOutOfRangeException");
  EXPECT_EQ(Failure(chests->GetAssetAsync({player_state::ChestDescription{}, static_cast<ChestVariation>(4)})).first,
            "ArgumentOutOfRangeException");
  // Two flags together have no name: searched as the empty name.
  EXPECT_EQ(Failure(boosters->GetAssetAsync({static_cast<BoosterTypeEnum>(3), BoosterVariant::Default})).second,
            "Was not able to load asset [] from repositories [Sprites/Boosters]");
}

TEST_F(SpriteProvider, APreloadWarnsOncePerMissingAtlasAndLoadsTheRest) {
  auto boosters = std::make_shared<BoosterSpriteProvider>(atlases);
  // Only a Default key is passed, yet the Small and Grey atlases are attempted too: the preload
  // covers the variants' atlases, not just those the keys mention. "Sprites/BoostersGrey" cannot
  // be loaded here and gives the one warning.
  Wait(boosters->PreloadAsync(std::vector<BoosterSpriteKey>{{BoosterTypeEnum::Luck, BoosterVariant::Default}}));
  EXPECT_EQ(Warnings().size(), 1u);
  EXPECT_NE(Warnings().at(0).find("Sprites/BoostersGrey"), std::string::npos);
  EXPECT_EQ(Addressables::ReferenceCount("Sprites/Boosters"), 1);
  EXPECT_EQ(Addressables::ReferenceCount("Sprites/BoostersSmall"), 1);
  // A second missing atlas, this time for the item provider. Warnings accumulate over the test, so
  // the total goes from 1 to 2, and "Sprites/ShopPacks" is still loaded.
  script.Set("Sprites/ShopOffers", AssetScript{.failLoads = 1});
  auto itemsProvider = Items<ItemSpriteProvider>();
  Wait(static_cast<IAssetPreloader&>(*itemsProvider).PreloadAsync());
  EXPECT_EQ(Warnings().size(), 2u);
  EXPECT_EQ(Addressables::ReferenceCount("Sprites/ShopPacks"), 1);
  // Start-up's form: the empty key list, whatever the provider's list.
  Wait(static_cast<IAssetPreloader&>(*std::make_shared<SimpleCardSpriteProvider>(atlases)).PreloadAsync());
  EXPECT_EQ(ScriptedAssets::Loads("Sprites/CurrenciesSmall"), 1);
  // For rods an empty key list loads nothing from the rod atlas, unlike the card provider above,
  // which loads its atlas without being given keys.
  Wait(static_cast<IAssetPreloader&>(*std::make_shared<RodSpriteProvider>(atlases, std::make_shared<RodCardAddressablesLoadDataProvider>(), items)).PreloadAsync());
  EXPECT_EQ(ScriptedAssets::Loads("RodTextures.spriteatlas"), 0);
}

TEST_F(SpriteProvider, ItemPicturesFollowTheItemKind) {
  auto provider = Items<ItemSpriteProvider>();
  // A null sprite marks a row that must fail with the given message. Currency 9 has no name, so an
  // empty name is searched. Fish and None are refused before a search. Lure 2 resolves to a rod's
  // picture, and chest 5 already fails at the dictionary lookup, before an atlas matters.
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
    // Names the item in a failure report, as the rows share the same assertions.
    SCOPED_TRACE(Enums::ToString(c.item.ItemType) + " " + std::to_string(c.item.ItemId));
    auto request = provider->GetAssetAsync(c.item);
    if (c.sprite)
      EXPECT_EQ(Wait(request)->name(), c.sprite);
    else
      EXPECT_EQ(Failure(request).second, c.failure);
  }
  // Kept out of the table because here the exception type is checked, not the message.
  EXPECT_EQ(Failure(provider->GetAssetAsync({ItemType::Lure, 3})).first, "ArgumentOutOfRangeException");
}

TEST_F(SpriteProvider, TheLayoutComesFromThePackFirstAndFollowsTheAtlasTheSpriteWasFoundIn) {
  auto provider = std::make_shared<ItemSpriteLayoutDefinitionProvider>(
      atlases, std::make_shared<LayoutDefinitionsPackRepositoryLoader>(), std::make_shared<LureCards>(items),
      std::make_shared<RodCardAddressablesLoadDataProvider>(), items);
  // Fish has no picture at all, so a failure that names the missing pack shows that the pack is
  // loaded before the item is looked at.
  EXPECT_EQ(Failure(provider->GetAssetAsync({"Layouts/None", {ItemType::Fish, 1}})).second,
            "Repository LayoutDefinitionsPackRepository backing asset LayoutDefinitionsPack at address Layouts/None not found");
  // The result pairs the sprite with its layout. Repository names the atlas in which the sprite
  // was found, here "Sprites/Currencies".
  auto listed = Wait(provider->GetAssetAsync({"Layouts/Items", {ItemType::Currency, 1}}));
  EXPECT_EQ(listed->first->name(), "soft");
  EXPECT_EQ(listed->second.Repository, "Sprites/Currencies");
  // Booster 3 has a sprite but no entry of its own in the pack, so it gets a layout without a
  // Repository, recognised by its width of 10.
  auto unlisted = Wait(provider->GetAssetAsync({"Layouts/Items", {ItemType::Boosters, 3}}));
  EXPECT_FALSE(unlisted->second.Repository);
  EXPECT_EQ(unlisted->second.Layout.SizeDelta[0], 10);
}

TEST_F(SpriteProvider, RewardListsShopEntriesAndCardsChooseTheirPicture) {
  auto multiple = Items<MultipleItemSpriteProvider>();
  // The first item decides. A booster followed by another item gives the pack picture, a booster
  // alone gives its own even at quantity 3, and a leading currency wins over a booster behind it.
  // A location reward is accepted with value 1 and refused with 2. Chests are refused here
  // although the single-item provider draws them.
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
    // The rows have no name, so the list length is what identifies a failing one.
    SCOPED_TRACE(c.items.size());
    auto request = multiple->GetAssetAsync(c.items);
    if (c.sprite)
      EXPECT_EQ(Wait(request)->name(), c.sprite);
    else
      EXPECT_EQ(Failure(request).second, c.failure);
  }

  auto shop = std::make_shared<ShopItemSpriteProvider>(atlases);
  auto offer = std::make_shared<player_state::ShopItemModel>();
  offer->Category = player_state::ShopItemType::Offers;
  offer->SpriteId = "offer_x";
  auto sprite = Wait(shop->GetAssetAsync(offer));
  // Comparing the sprite itself shows that the offer's picture came from "Sprites/ShopPacks", not
  // from the other offer atlas.
  EXPECT_EQ(sprite, Wait(Wait(atlases->LoadRepositoryAsync("Sprites/ShopPacks"))->GetAssetAsync("offer_x")));
  // The same offer is reused with its SpriteId still set. The category alone makes it fail, and
  // the message carries Id, not the sprite name.
  offer->Category = player_state::ShopItemType::None;
  offer->Id = 12;
  EXPECT_EQ(Failure(shop->GetAssetAsync(offer)).second, "Can not produce reward sprite for item None 12");

  auto cards = std::make_shared<SimpleCardSpriteProvider>(atlases);
  using player_state::SimpleCardType;
  // The id selects the currency, not the card type: a SoftCurrency card with id 2 shows "hard".
  EXPECT_EQ(Wait(cards->GetAssetAsync({SimpleCardType::SoftCurrency, 2}))->name(), "hard");
  // A rod part's icon follows from its id: 3005 gives the booster icon and 1001 the speed icon,
  // while 5001 below belongs to no known part and throws.
  EXPECT_EQ(Wait(cards->GetAssetAsync({SimpleCardType::RodPart, 3005}))->name(), "rod_part_booster_icon");
  EXPECT_EQ(Wait(cards->GetAssetAsync({SimpleCardType::RodPart, 1001}))->name(), "rod_part_speed_icon");
  EXPECT_EQ(Failure(cards->GetAssetAsync({SimpleCardType::Unknown, 9})).second, "Can not produce reward sprite for item Unknown 9");
  EXPECT_EQ(Failure(cards->GetAssetAsync({static_cast<SimpleCardType>(7), 1})).first, "ArgumentOutOfRangeException");
  EXPECT_EQ(Failure(cards->GetAssetAsync({SimpleCardType::RodPart, 5001})).first, "InvalidOperationException");
}

TEST_F(SpriteProvider, AMissingShopAtlasEndsTheSearchAtOnce) {
  // The first atlas of the offer search fails to load. The search must stop there with the
  // loader's failure, leaving "Sprites/ShopOffers" untouched, whereas a merely absent sprite would
  // have moved it on.
  script.Set("Sprites/ShopPacks", AssetScript{.failLoads = 1});
  auto offer = std::make_shared<player_state::ShopItemModel>();
  offer->Category = player_state::ShopItemType::Offers;
  offer->SpriteId = "offer_only";
  EXPECT_EQ(Failure(std::make_shared<ShopItemSpriteProvider>(atlases)->GetAssetAsync(offer)).first, "KeyNotFoundException");
  EXPECT_EQ(ScriptedAssets::Loads("Sprites/ShopOffers"), 0);
}

TEST_F(SpriteProvider, RodsQuestEventsAndStarRewards) {
  auto rods = std::make_shared<RodSpriteProvider>(atlases, std::make_shared<RodCardAddressablesLoadDataProvider>(), items);
  EXPECT_EQ(Wait(rods->GetAssetAsync({ItemType::Rod, 5}))->name(), "rod_five");
  // The rod provider accepts rods only; a lure is refused even with an id that exists as a rod.
  EXPECT_EQ(Failure(rods->GetAssetAsync({ItemType::Lure, 5})).second, "Can not produce reward sprite for item Lure 5");
  auto quests = std::make_shared<QuestEventsSpriteProvider>(atlases);
  // The event name "Spring" finds the sprite "spring", so letter case does not matter. The
  // category picks the atlas, and the progress bar atlas stays unloaded.
  EXPECT_EQ(Wait(quests->GetAssetAsync({QuestEventIconCategory::EventIcon, "Spring"}))->name(), "spring");
  EXPECT_EQ(ScriptedAssets::Loads("Sprites/QuestEventsProgressBars"), 0);
  EXPECT_EQ(Failure(quests->GetAssetAsync({static_cast<QuestEventIconCategory>(2), "Spring"})).first, "ArgumentOutOfRangeException");
  auto stars = std::make_shared<StarProgressSpriteProvider>(atlases);
  EXPECT_EQ(Wait(stars->GetAssetAsync({ItemType::LocationReward, 3}))->name(), "area_three");
  // Rods are not among the star rewards, so this fails with the item named in the message.
  EXPECT_EQ(Failure(stars->GetAssetAsync({ItemType::Rod, 2})).second, "Can not produce reward sprite for item Rod 2");
  // The token is looked at once the sprite has loaded, so one cancelled
  // before then, however early, fails the request.
  platform::async::CancellationTokenSource during;
  during.Cancel();
  EXPECT_EQ(Failure(stars->GetAssetAsync({ItemType::Currency, 1}, during.Token())).first, "OperationCanceledException");
  // Cancelling after completion must not disturb a finished request: its result stays readable and
  // is the same sprite.
  platform::async::CancellationTokenSource after;
  auto kept = stars->GetAssetAsync({ItemType::Currency, 1}, after.Token());
  auto sprite = Wait(kept);
  after.Cancel();
  EXPECT_EQ(kept.Result(), sprite);
  EXPECT_EQ(sprite->name(), "soft");
}

}  // namespace
}  // namespace game::services::dynamic_assets::testing

/*
 * Writes a small asset catalogue into a temporary folder, points Addressables at it and supplies
 * the fakes and real factories that card views have injected. A test constructs the services with
 * its atlases, binds them into a container and then makes views from a template. The bound objects
 * are the same ones held in the public fields, so a test can change the settings or the upgrade
 * fake after binding and the views see it. Addressables is set up through a static call, so the
 * catalogue belongs to no single container.
 */
#pragma once
// What a card view takes from its container, over a catalogue of its own:
// the sprite factory on the given atlases, the lure and rod picture
// addresses, card settings whose rarity pictures are named after the
// rarity, the rarity materials and an upgrade system the test sets. Card
// views are made as the pools make them: copies of a template, injected.
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/player_state/cards/cards_settings_accessor.h"
#include "game/player_state/item_consts.h"
#include "game/player_state/testing/lure_cards.h"
#include "game/services/dynamic_assets/addressable_sprite_factory.h"
#include "game/services/dynamic_assets/asset_factories.h"
#include "game/services/dynamic_assets/card_load_data.h"
#include "game/services/dynamic_assets/sprite_load_data_providers.h"
#include "platform/assets/addressables.h"
#include "platform/di/di_container.h"
#include "platform/engine/asset_types.h"
#include "platform/engine/container_contexts.h"
#include "platform/testing/temp_folder.h"
#include "shared_model/enums/item_type.h"

namespace game::ui::testing {

namespace da = services::dynamic_assets;

// Frame "back_<rarity>", background "bg_<rarity>", rarity numbers in the
// names; locked cards at half opacity.
class FakeCardsSettings final : public player_state::ICardsSettingsAccessor {
 public:
  // Hands out the public map itself, which is empty until the test fills it.
  const std::map<ItemRarity, int32_t>& RarityIndex() override { return index; }
  // The colours, the order index and the plain rarity sprite are the same for any rarity, so a
  // test can tell rarities apart only by the back and background sprites.
  platform::engine::Color RodCardColor() const override { return {}; }
  std::shared_ptr<platform::engine::Sprite> RodCardSprite() override { return nullptr; }
  int32_t OrderIndex(ItemRarity) override { return 0; }
  platform::engine::Color GetColorForRarity(ItemRarity) const override { return {}; }
  platform::engine::Color GetTextColorForRarity(ItemRarity) const override { return {}; }
  std::shared_ptr<platform::engine::Sprite> GetSpriteForRarity(ItemRarity) override { return nullptr; }
  std::shared_ptr<platform::engine::Sprite> GetBackSpriteForRarity(ItemRarity rarity) override { return Named("back", rarity); }
  std::shared_ptr<platform::engine::Sprite> GetBgSpriteForRarity(ItemRarity rarity) override { return Named("bg", rarity); }
  float ItemLockedAlpha() const override { return lockedAlpha; }

  float lockedAlpha = 0.5f;
  std::map<ItemRarity, int32_t> index;

 private:
  // Makes a sprite on first request and returns the same object afterwards, so pointers can be
  // compared as well as names. Indexing the map inserts a null entry, which the next line fills
  // through the reference. "back" with rarity number 3 gives "back_3".
  std::shared_ptr<platform::engine::Sprite> Named(const std::string& kind, ItemRarity rarity) {
    auto& sprite = sprites[kind + "_" + std::to_string(static_cast<int>(rarity))];
    if (!sprite) sprite = std::make_shared<platform::engine::Sprite>(kind + "_" + std::to_string(static_cast<int>(rarity)),
                                                                     platform::engine::Vector2{8, 8});
    return sprite;
  }
  std::map<std::string, std::shared_ptr<platform::engine::Sprite>> sprites;
};

// A lure's picture sits in "area<area id>LureTextures.spriteatlas".
class AreaLureAddresses final : public da::ILureCardAddressablesLoadDataProvider {
 public:
  // Area 2 with id 7 gives sprite "lure_7" in "area2LureTextures.spriteatlas", or "rod_7" in the
  // same atlas when isLure is false. The test has to list that atlas and sprite in its Atlases for
  // the picture to be found.
  da::BaseSpriteLoadData GetData(int32_t locationId, int32_t fishId, bool isLure) const override {
    return da::BaseSpriteLoadData("area" + std::to_string(locationId) + "LureTextures.spriteatlas",
                                  (isLure ? "lure_" : "rod_") + std::to_string(fishId));
  }
};

class CardViewServices {
 public:
  // Atlas address to the names of its sprites; every rarity's card, simple
  // rod card and collection fish material is catalogued too.
  using Atlases = std::map<std::string, std::vector<std::string>>;

  // Runs after the member initialisers, so the folder already exists, and the factories too are
  // created before Addressables is initialised. Addresses and sprite names go into the JSON
  // unescaped, so they must not contain quotes or backslashes.
  explicit CardViewServices(const Atlases& atlases) {
    const auto root = folder.Path();
    std::ofstream catalog(root / "catalog.json");
    // Entries written in the loops end with a comma, and the single entry after them closes the
    // array without one. The JSON therefore stays valid even when no atlases are given.
    catalog << R"({"entries": [)";
    int file = 0;
    for (const auto& [address, names] : atlases) {
      // Numbered in the map's sorted address order ("atlas0.json", "atlas1.json"), which keeps
      // characters of the address out of the file name.
      const std::string name = "atlas" + std::to_string(file++) + ".json";
      // Closed at the end of the loop pass, so the atlas file is complete before Addressables is
      // initialised.
      std::ofstream values(root / name);
      values << R"({"sprites": {)";
      // Here the comma goes before each name except the first, so one sprite gets none and an
      // empty list gives an empty object.
      for (size_t i = 0; i < names.size(); ++i)
        values << (i ? ", " : "") << '"' << names[i] << R"(": {"width": 64, "height": 64})";
      values << "}}";
      catalog << R"({"address": ")" << address << R"(", "type": "spriteatlas", "file": ")" << name << R"("}, )";
    }
    // Six rarities with three materials each make 18 entries. A view asking for a rarity outside
    // this list would find no material.
    for (const char* rarity : {"None", "Common", "Uncommon", "Rare", "Exceptional", "Legendary"})
      catalog << R"({"address": "Materials/Cards/)" << rarity << R"(", "type": "material"}, )"
              << R"({"address": "Materials/SimpleRodCards/)" << rarity << R"(", "type": "material"}, )"
              << R"({"address": "Materials/CollectionFishes/)" << rarity << R"(", "type": "material"}, )";
    catalog << R"({"address": "Materials/LockedRodIcon", "type": "material"}]})";
    // The stream is still in scope at the next call, so it has to be closed by hand; otherwise the
    // end of the catalogue could still sit in its buffer when the file is read.
    catalog.close();
    platform::assets::Addressables::Initialize(root);
  }

  // Call this before Make. The fakes are cast to their interfaces because views ask the container
  // for the interface, not for the test class.
  void Bind(platform::di::DiContainer& container) const {
    container.Bind<da::AddressableSpriteFactory>().FromInstance(sprites);
    container.Bind<da::ILureCardAddressablesLoadDataProvider>().FromInstance(
        std::static_pointer_cast<da::ILureCardAddressablesLoadDataProvider>(lures));
    container.Bind<da::RodCardSpriteLoadDataProvider>().FromInstance(rods);
    container.Bind<player_state::ICardsSettingsAccessor>().FromInstance(
        std::static_pointer_cast<player_state::ICardsSettingsAccessor>(settings));
    container.Bind<da::AddressablesCardRarityMaterialFactory>().FromInstance(materials);
    container.Bind<da::AddressableSimpleRodCardsRarityMaterialFactory>().FromInstance(simpleRodMaterials);
    container.Bind<player_state::ICardsUpgradeSystem>().FromInstance(
        std::static_pointer_cast<player_state::ICardsUpgradeSystem>(upgrades));
  }

  // A copy of `cardTemplate`, injected from `container`, as a pool makes it.
  template <class TView>
  static std::shared_ptr<TView> Make(platform::di::DiContainer& container, const platform::engine::GameObject& cardTemplate) {
    // The container must already hold the bindings, since the copy is injected during this call.
    // The null argument gives it no parent.
    return platform::engine::InstantiatePrefabForComponent<TView>(container, cardTemplate, nullptr);
  }

  // Declared first, so it is destroyed last and outlasts the factories below.
  platform::test_data::TempFolder folder{"card_view_services"};
  std::shared_ptr<da::AddressableSpriteFactory> sprites = std::make_shared<da::AddressableSpriteFactory>(nullptr, nullptr);
  std::shared_ptr<AreaLureAddresses> lures = std::make_shared<AreaLureAddresses>();
  std::shared_ptr<da::RodCardSpriteLoadDataProvider> rods = std::make_shared<da::RodCardSpriteLoadDataProvider>(nullptr);
  std::shared_ptr<FakeCardsSettings> settings = std::make_shared<FakeCardsSettings>();
  std::shared_ptr<da::AddressablesCardRarityMaterialFactory> materials =
      std::make_shared<da::AddressablesCardRarityMaterialFactory>(nullptr, nullptr);
  std::shared_ptr<da::AddressableSimpleRodCardsRarityMaterialFactory> simpleRodMaterials =
      std::make_shared<da::AddressableSimpleRodCardsRarityMaterialFactory>(nullptr, nullptr);
  // Kept under its concrete type so that the test can reach the fake's own controls, which the
  // interface bound in Bind does not offer.
  std::shared_ptr<player_state::testing::FakeCardsUpgradeSystem> upgrades =
      std::make_shared<player_state::testing::FakeCardsUpgradeSystem>();
};

}  // namespace game::ui::testing

#pragma once
// The small factories over the handle-tracking base: materials by an
// enumeration key (one address per rarity and use), colour palettes and
// popup templates by address. Each answers from the cache first and
// otherwise loads synchronously; materials and palettes so loaded count as
// loaded on demand, popup templates stay until DisposeItems.
#include <memory>
#include <string>

#include "game/services/dynamic_assets/handles_tracking_addressables_factory.h"
#include "platform/assets/asset_types.h"
#include "platform/di/dependencies.h"
#include "platform/engine/game_object.h"
#include "shared_model/enums/item_type.h"

namespace game::services::dynamic_assets {

using ItemRarity = ::Common::Base::Types::Enums::ItemRarity;
using FactoryDependencies = platform::di::Deps<networking::ILocalisationDataProvider, IGenericPopupNavigator>;

template <class TKey>
class AddressablesMaterialFactory : public HandlesTrackingAddressablesFactory<TKey, platform::assets::Material> {
  using Base = HandlesTrackingAddressablesFactory<TKey, platform::assets::Material>;

 public:
  // Null while the address is still loading, after a failed load (until it
  // is released) or when the catalogue lacks it; never waits.
  std::shared_ptr<platform::assets::Material> Create(TKey key) {
    const std::string address = KeyToString(key);
    if (auto handle = this->TryGetHandle(address)) return Base::ResultOf(*handle);
    auto material = this->PreloadSync(address);
    if (material) this->AddExtra(address);
    return material;
  }

 protected:
  using Base::Base;
  virtual std::string KeyToString(TKey key) const = 0;
};

// "<folder>/<rarity name>"; a value without a name gives its number.
class RarityMaterialFactory : public AddressablesMaterialFactory<ItemRarity> {
 public:
  using Dependencies = FactoryDependencies;

 protected:
  RarityMaterialFactory(std::shared_ptr<networking::ILocalisationDataProvider> localisation,
                        std::shared_ptr<IGenericPopupNavigator> popupService, std::string folder)
      : AddressablesMaterialFactory(std::move(localisation), std::move(popupService)), _folder(std::move(folder)) {}
  std::string KeyToString(ItemRarity key) const override;

 private:
  std::string _folder;
};

#define ORV_RARITY_MATERIAL_FACTORY(Name, Folder)                                                     \
  class Name final : public RarityMaterialFactory {                                                   \
   public:                                                                                           \
    Name(std::shared_ptr<networking::ILocalisationDataProvider> localisation,                         \
         std::shared_ptr<IGenericPopupNavigator> popupService)                                        \
        : RarityMaterialFactory(std::move(localisation), std::move(popupService), Folder) {}          \
  };
ORV_RARITY_MATERIAL_FACTORY(AddressablesCardRarityMaterialFactory, "Materials/Cards")
ORV_RARITY_MATERIAL_FACTORY(AddressablesCollectionFishRarityMaterialFactory, "Materials/CollectionFishes")
ORV_RARITY_MATERIAL_FACTORY(AddressablesRodPartsRarityMaterialFactory, "Materials/RodParts")
ORV_RARITY_MATERIAL_FACTORY(AddressableSimpleLureCardsRarityMaterialFactory, "Materials/SimpleLureCards")
ORV_RARITY_MATERIAL_FACTORY(AddressableSimpleRodCardsRarityMaterialFactory, "Materials/SimpleRodCards")
#undef ORV_RARITY_MATERIAL_FACTORY

class AddressableColorPaletteFactory final
    : public HandlesTrackingAddressablesFactory<std::string, platform::assets::ColorPalette> {
 public:
  using Dependencies = FactoryDependencies;
  AddressableColorPaletteFactory(std::shared_ptr<networking::ILocalisationDataProvider> localisation,
     std::shared_ptr<IGenericPopupNavigator> popupService)
      : HandlesTrackingAddressablesFactory(std::move(localisation), std::move(popupService)) {}
  std::shared_ptr<platform::assets::ColorPalette> Create(const std::string& paletteName);
};

class AddressablesIPopupFactory final : public HandlesTrackingAddressablesFactory<std::string, platform::engine::GameObject> {
 public:
  using Dependencies = FactoryDependencies;
  AddressablesIPopupFactory(std::shared_ptr<networking::ILocalisationDataProvider> localisation,
     std::shared_ptr<IGenericPopupNavigator> popupService)
      : HandlesTrackingAddressablesFactory(std::move(localisation), std::move(popupService)) {}
  std::shared_ptr<platform::engine::GameObject> Create(const std::string& popupName);
};

}  // namespace game::services::dynamic_assets

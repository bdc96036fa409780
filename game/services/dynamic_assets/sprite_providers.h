#pragma once
// The sprite providers: each turns its key (an identifier, a booster and its
// variant, a chest and its variation, an item, a reward list, a shop entry,
// a simple card, a rod, a quest-event picture, a star reward) into the one
// identifier to search in the sprite atlases of the shared lower-case atlas
// loader. An identifier is built inside the returned task, so a bad key fails
// the task, never the call. Preloads walk a fixed list of atlases one at a
// time, a failing atlas being one warning. None keeps state of its own.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/player_state/area_rewards.h"
#include "game/player_state/item_consts.h"
#include "game/services/dynamic_assets/asset_provider_base.h"
#include "game/services/dynamic_assets/card_load_data.h"
#include "game/services/dynamic_assets/chest_variation.h"
#include "game/services/dynamic_assets/direct_repositories.h"
#include "game/services/dynamic_assets/layout_definitions_pack.h"
#include "game/player_state/cards/card_data_utils.h"
#include "game/player_state/cards/simple_card_data.h"
#include "game/player_state/cards/boosters_faces.h"
#include "game/player_state/chest_records.h"
#include "game/player_state/shop_items.h"
#include "platform/async/cancellation.h"
#include "platform/di/dependencies.h"
#include "shared_model/enums/item_type.h"
#include "shared_model/structs/item_keys.h"

namespace Common::Storage::GridStorageItems::Chest {
class ChestGRSI;
}

namespace game::services::dynamic_assets {

using ItemTypeItemId = ::Common::Base::Types::Structs::ItemTypeItemId;
using ItemValue = ::Common::Base::Types::Structs::ItemValue;
using BoosterTypeEnum = ::Common::Base::Types::Enums::BoosterTypeEnum;
using SpriteLoader = LowercaseSpriteAtlasRepositoryLoader;
using SpritePtr = std::shared_ptr<Sprite>;

// The search of one identifier in the sprite atlases.
Task<SpritePtr> SearchSprite(std::shared_ptr<SpriteLoader> loader, AssetIdentifier identifier,
                             std::string* foundIn = nullptr);

// A provider over the shared atlas loader that preloads a fixed list.
template <class TKey>
class SpriteProviderBase : public AssetProviderBase<Sprite, TKey> {
 public:
  // The keys are not used: the list is the provider's.
  Task<> PreloadAsync(std::vector<TKey>) override {
    return PreloadRepositoriesInTurn(_lowercaseSpriteAtlasRepositoryLoader, PreloadList());
  }
  using AssetProviderBase<Sprite, TKey>::PreloadAsync;

  using Dependencies = platform::di::Deps<SpriteLoader>;
  explicit SpriteProviderBase(std::shared_ptr<SpriteLoader> loader) : _lowercaseSpriteAtlasRepositoryLoader(std::move(loader)) {}

 protected:
  virtual std::vector<std::string> PreloadList() const = 0;
  std::shared_ptr<SpriteLoader> _lowercaseSpriteAtlasRepositoryLoader;
};

class AtlasSpriteProvider final : public AssetProviderBase<Sprite, AssetIdentifier> {
 public:
  using Dependencies = platform::di::Deps<SpriteLoader>;
  explicit AtlasSpriteProvider(std::shared_ptr<SpriteLoader> loader) : _lowercaseSpriteAtlasRepositoryLoader(std::move(loader)) {}
  Task<SpritePtr> GetAssetAsync(AssetIdentifier key) override;
  // Every identifier's atlases at once; a failing atlas is a warning.
  Task<> PreloadAsync(std::vector<AssetIdentifier> keys) override;
  using AssetProviderBase::PreloadAsync;

 private:
  std::shared_ptr<SpriteLoader> _lowercaseSpriteAtlasRepositoryLoader;
};

enum class BoosterVariant : int32_t { Default = 0, Small = 1, SmallDisabled = 2 };
using BoosterSpriteKey = std::pair<BoosterTypeEnum, BoosterVariant>;

class BoosterSpriteProvider : public SpriteProviderBase<BoosterSpriteKey> {
 public:
  using SpriteProviderBase::SpriteProviderBase;
  // The booster value's name in the variant's atlas; a value without a name
  // searches the empty name and fails as not found.
  Task<SpritePtr> GetAssetAsync(BoosterSpriteKey key) override;

 protected:
  std::vector<std::string> PreloadList() const override;
};

using ChestSpriteKey = std::pair<player_state::ChestDescription, ChestVariation>;

class ChestSpriteProvider : public SpriteProviderBase<ChestSpriteKey> {
 public:
  using SpriteProviderBase::SpriteProviderBase;
  // The chest's sprite id in the variation's atlas; the chest id plays no part.
  Task<SpritePtr> GetAssetAsync(ChestSpriteKey key) override;
  Task<SpritePtr> GetAssetAsync(const ::Common::Storage::GridStorageItems::Chest::ChestGRSI& row, ChestVariation variation);
  Task<SpritePtr> GetAssetAsync(const player_state::ChestData& chest, ChestVariation variation);

 protected:
  std::vector<std::string> PreloadList() const override;
};

// What the item pictures read besides the tables.
struct ItemPictureSources {
  std::shared_ptr<ILureCardAddressablesLoadDataProvider> LureCards;
  std::shared_ptr<RodCardAddressablesLoadDataProvider> RodCards;
  std::shared_ptr<player_state::ItemConsts> Items;
};

// A sprite provider that reads the item pictures' sources.
template <class TKey>
class ItemPictureSpriteProvider : public SpriteProviderBase<TKey> {
 public:
  using Dependencies = platform::di::Deps<SpriteLoader, ILureCardAddressablesLoadDataProvider,
                                          RodCardAddressablesLoadDataProvider, player_state::ItemConsts>;
  ItemPictureSpriteProvider(std::shared_ptr<SpriteLoader> loader, std::shared_ptr<ILureCardAddressablesLoadDataProvider> lureCards,
                            std::shared_ptr<RodCardAddressablesLoadDataProvider> rodCards,
                            std::shared_ptr<player_state::ItemConsts> itemConsts)
      : SpriteProviderBase<TKey>(std::move(loader)), _sources{std::move(lureCards), std::move(rodCards), std::move(itemConsts)} {}

 protected:
  ItemPictureSources _sources;
};

class ItemSpriteProvider : public ItemPictureSpriteProvider<ItemTypeItemId> {
 public:
  using ItemPictureSpriteProvider::ItemPictureSpriteProvider;
  Task<SpritePtr> GetAssetAsync(ItemTypeItemId key) override;

 protected:
  std::vector<std::string> PreloadList() const override;
};

// The sprite and the layout its atlas has in the pack.
using SpriteWithLayout = std::pair<SpritePtr, LayoutDefinition>;
// The pack's address and the item.
using LayoutSpriteKey = std::pair<std::string, ItemTypeItemId>;

class ItemSpriteLayoutDefinitionProvider : public AssetProviderBase<SpriteWithLayout, LayoutSpriteKey> {
 public:
  using Dependencies = platform::di::Deps<SpriteLoader, LayoutDefinitionsPackRepositoryLoader, ILureCardAddressablesLoadDataProvider,
                                          RodCardAddressablesLoadDataProvider, player_state::ItemConsts>;
  ItemSpriteLayoutDefinitionProvider(std::shared_ptr<SpriteLoader> loader,
                                     std::shared_ptr<LayoutDefinitionsPackRepositoryLoader> layoutLoader,
                                     std::shared_ptr<ILureCardAddressablesLoadDataProvider> lureCards,
                                     std::shared_ptr<RodCardAddressablesLoadDataProvider> rodCards,
                                     std::shared_ptr<player_state::ItemConsts> itemConsts)
      : _layoutDefinitionsPackRepositoryLoader(std::move(layoutLoader)),
        _lowercaseSpriteAtlasRepositoryLoader(std::move(loader)),
        _sources{std::move(lureCards), std::move(rodCards), std::move(itemConsts)} {}
  // The pack first: a missing pack fails before the item is looked at.
  Task<std::shared_ptr<SpriteWithLayout>> GetAssetAsync(LayoutSpriteKey key) override;
  // The item atlases only; no pack.
  Task<> PreloadAsync(std::vector<LayoutSpriteKey>) override;
  using AssetProviderBase::PreloadAsync;

 private:
  std::shared_ptr<LayoutDefinitionsPackRepositoryLoader> _layoutDefinitionsPackRepositoryLoader;
  std::shared_ptr<SpriteLoader> _lowercaseSpriteAtlasRepositoryLoader;
  ItemPictureSources _sources;
};

class MultipleItemSpriteProvider : public ItemPictureSpriteProvider<std::vector<ItemValue>> {
 public:
  using ItemPictureSpriteProvider::ItemPictureSpriteProvider;
  // Only the first entry and the list's length choose the picture.
  Task<SpritePtr> GetAssetAsync(std::vector<ItemValue> key) override;

 protected:
  std::vector<std::string> PreloadList() const override;
};

using ShopItemKey = std::shared_ptr<const player_state::ShopItemModel>;

class ShopItemSpriteProvider : public SpriteProviderBase<ShopItemKey> {
 public:
  using SpriteProviderBase::SpriteProviderBase;
  // The entry's sprite id in the pack, offer and chest atlases, in that order.
  Task<SpritePtr> GetAssetAsync(ShopItemKey key) override;

 protected:
  std::vector<std::string> PreloadList() const override;
};

class SimpleCardSpriteProvider : public SpriteProviderBase<player_state::SimpleCardData> {
 public:
  using SpriteProviderBase::SpriteProviderBase;
  Task<SpritePtr> GetAssetAsync(player_state::SimpleCardData key) override;

 protected:
  // The small atlases, which its own lookups do not search: a warm-up only.
  std::vector<std::string> PreloadList() const override;
};

class RodSpriteProvider final : public SpriteProviderBase<ItemTypeItemId> {
 public:
  using Dependencies = platform::di::Deps<SpriteLoader, RodCardAddressablesLoadDataProvider, player_state::ItemConsts>;
  RodSpriteProvider(std::shared_ptr<SpriteLoader> loader, std::shared_ptr<RodCardAddressablesLoadDataProvider> rodCards,
                    std::shared_ptr<player_state::ItemConsts> itemConsts)
      : SpriteProviderBase(std::move(loader)), _sources{nullptr, std::move(rodCards), std::move(itemConsts)} {}
  Task<SpritePtr> GetAssetAsync(ItemTypeItemId key) override;

 protected:
  // None: the rod atlas loads on first request.
  std::vector<std::string> PreloadList() const override { return {}; }

 private:
  ItemPictureSources _sources;
};

enum class QuestEventIconCategory : int32_t { EventIcon = 0, ProgressBarType = 1 };
using QuestEventSpriteKey = std::pair<QuestEventIconCategory, std::string>;

class QuestEventsSpriteProvider : public SpriteProviderBase<QuestEventSpriteKey> {
 public:
  using SpriteProviderBase::SpriteProviderBase;
  Task<SpritePtr> GetAssetAsync(QuestEventSpriteKey key) override;

 protected:
  std::vector<std::string> PreloadList() const override;
};

class StarProgressSpriteProvider : public SpriteProviderBase<ItemTypeItemId> {
 public:
  using SpriteProviderBase::SpriteProviderBase;
  Task<SpritePtr> GetAssetAsync(ItemTypeItemId key) override;
  // The token only decides, once the load is done, whether the sprite is handed over.
  Task<SpritePtr> GetAssetAsync(ItemTypeItemId key, platform::async::CancellationToken token);

 protected:
  std::vector<std::string> PreloadList() const override;
};

}  // namespace game::services::dynamic_assets

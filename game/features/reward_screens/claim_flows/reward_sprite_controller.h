#pragma once
// The picture of one reward item (a currency, chest, booster or rod part),
// loaded from the sprite atlases. Only the newest model's picture is shown:
// a load finishing for an earlier model, or after the model was cleared, is
// dropped.
#include <cstdint>
#include <memory>

#include "game/services/dynamic_assets/asset_provider_base.h"
#include "game/ui/model_view_controllers.h"
#include "shared_model/structs/item_keys.h"

namespace platform::engine {
class Sprite;
}
namespace platform::ui {
class Image;
}

namespace game::features::reward_screens {

class RewardSpriteController final : public ui::ModelViewController<::Common::Base::Types::Structs::ItemValue> {
 public:
  using ItemValue = ::Common::Base::Types::Structs::ItemValue;
  using ItemTypeItemId = ::Common::Base::Types::Structs::ItemTypeItemId;
  using AssetIdentifier = services::dynamic_assets::AssetIdentifier;
  using AtlasSpriteProvider = services::dynamic_assets::IAssetProvider<platform::engine::Sprite, AssetIdentifier>;

  std::shared_ptr<platform::ui::Image> _rewardIcon;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<AtlasSpriteProvider> atlasSpriteProvider) { _atlasSpriteProvider = std::move(atlasSpriteProvider); }

  // InvalidOperationException for an item type without a reward sprite,
  // ArgumentOutOfRangeException for None, LocationRod and unknown types,
  // KeyNotFoundException for a chest missing from the chest table.
  static AssetIdentifier GetAssetIdentifier(const ItemTypeItemId& item);
  static AssetIdentifier GetCurrencyAssetIdentifier(int16_t currencyId);
  static AssetIdentifier GetChestAssetIdentifier(const ItemTypeItemId& item);
  static AssetIdentifier GetBoosterAssetIdentifier(const ItemTypeItemId& item);
  static AssetIdentifier GetRodPartsAssetIdentifier(const ItemTypeItemId& item);
  [[noreturn]] static void ThrowNotSupported(const ItemTypeItemId& item);

 protected:
  void OnDataAssigned() override;
  void OnDataCleared() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  static platform::async::Task<> ShowAsync(std::shared_ptr<RewardSpriteController> self, uint64_t generation, ItemTypeItemId item);
  void HideView();

  std::shared_ptr<AtlasSpriteProvider> _atlasSpriteProvider;
  uint64_t _generation = 0;
};

}  // namespace game::features::reward_screens

#pragma once
// The contents view of a chest: one item per summary line (the totals, the
// two currency ranges, the guaranteed cards by rarity and the boosters), each
// with its icon and amount, in rows that show only while one of their items
// does. The numbers of rod-part, guaranteed-card and booster items are the
// designer's; lines beyond them are not shown.
#include <cstdint>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/services/dynamic_assets/chest_info_sprite_key.h"
#include "game/ui/chest_contents/chest_content_model.h"
#include "game/ui/model_view_controllers.h"
#include "platform/async/task.h"
#include "platform/engine/game_object.h"
#include "platform/ui/widgets.h"

namespace platform::engine {
class Transform;
}
namespace game::services::localisation {
class LocalisationDataProvider;
}
namespace game::services::dynamic_assets {
class AddressablesRodPartsRarityMaterialFactory;
}

namespace game::ui {

class ChestItem final : public SimpleModelViewController<ChestItemData> {
 public:
  using SimpleModelViewController::UpdateModel;

  // Set in the layout.
  std::shared_ptr<platform::ui::Image> _icon;
  std::shared_ptr<platform::ui::Text> _amountText;
  std::shared_ptr<platform::ui::Image> _rodPartsBackground;

  ChestItem() = default;
  // A copy keeps the layout's parts, not the services.
  ChestItem(const ChestItem& other)
      : SimpleModelViewController(other),
        _icon(other._icon),
        _amountText(other._amountText),
        _rodPartsBackground(other._rodPartsBackground) {}

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                 std::shared_ptr<services::dynamic_assets::IChestInfoSpriteProvider> sprites,
                 std::shared_ptr<services::dynamic_assets::AddressablesRodPartsRarityMaterialFactory> rodPartsMaterials);

  // A line of nothing (0 to 0) hides the item at once; any other is drawn.
  void UpdateModel(ChestItemData line) override;
  // Amount, then icon, then background; a failed icon load ends it there.
  platform::async::Task<> UpdateVisual(ChestItemData line);

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  static platform::async::Task<> RunVisualUpdate(std::shared_ptr<ChestItem> self, ChestItemData line);

  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisation;
  std::shared_ptr<services::dynamic_assets::IChestInfoSpriteProvider> _sprites;
  std::shared_ptr<services::dynamic_assets::AddressablesRodPartsRarityMaterialFactory> _rodPartsMaterials;
};

// A layout row of items.
class ChestItemsRow final : public platform::engine::Component {
 public:
  // Set in the layout.
  std::vector<std::shared_ptr<ChestItem>> _items;

  ChestItemsRow() = default;
  ChestItemsRow(const ChestItemsRow& other) : Component(other), _items(other._items) {}

  // Active exactly when one of its items is active by its own flag.
  void UpdateActiveness();

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

class ShopChestContentsController final : public SimpleModelViewController<ChestContentModel> {
 public:
  using SimpleModelViewController::UpdateModel;

  // Set in the layout.
  std::shared_ptr<platform::engine::GameObject> _guaranteedCardsContainer;
  std::shared_ptr<ChestItem> _totalCardsItem;
  std::vector<std::shared_ptr<ChestItem>> _totalRodPartsItems;
  std::shared_ptr<ChestItem> _totalRodsItem;
  std::shared_ptr<ChestItem> _softCurrencyItem;
  std::shared_ptr<ChestItem> _hardCurrencyItem;
  std::vector<std::shared_ptr<ChestItem>> _guaranteedCardsItems;
  std::vector<std::shared_ptr<ChestItem>> _boostersItems;
  // The rows the items sit in, brought up to date after every summary.
  std::vector<std::shared_ptr<ChestItemsRow>> _rows;

  ShopChestContentsController() = default;
  ShopChestContentsController(const ShopChestContentsController& other);

  void UpdateModel(ChestContentModel model) override;
  void ShowTotalRodParts(const std::vector<ChestItemData>& lines);
  void ShowCards(const std::vector<ChestItemData>& lines);
  void ShowBoosters(const std::vector<ChestItemData>& lines);

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

// The designer's item counts of a contents view; the JSON may set any of
// them under its member's name ("_totalRodPartsItems", ...).
struct ShopChestContentsLayout {
  int32_t TotalRodPartsItems = 3;
  int32_t GuaranteedCardsItems = 4;
  int32_t BoostersItems = 3;

  // Missing keys keep their defaults; a value of the wrong type or below 0 is a FormatException.
  static ShopChestContentsLayout FromJson(const nlohmann::json& values);
};

// The contents view's template address; its designer values are the item counts.
inline constexpr const char* ShopChestContentsAddress = "Assets/UI/Prefabs/Shop/ShopChestContents.prefab";

// The view under `parent` (none: a root object), made active: the totals
// row, the currencies row, the guaranteed cards' container and the boosters
// row, every item hidden until a summary is shown.
std::shared_ptr<ShopChestContentsController> BuildShopChestContents(platform::engine::Transform* parent,
                                                                    const ShopChestContentsLayout& layout = {});
// An inactive template of the view, for windows that place a copy.
std::shared_ptr<platform::engine::GameObject> MakeShopChestContentsTemplate(const ShopChestContentsLayout& layout = {});
// ShopChestContentsAddress, laid out with its designer values.
void RegisterShopChestContentsTemplate();

}  // namespace game::ui

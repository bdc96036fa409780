/*
 * Builds the chest contents panel from designer counts and fills it from a chest summary. The
 * controller hands each summary line to an item, and the item sets its text at once and its
 * picture when the load ends. Items hide themselves on a zero amount, and afterwards each row
 * hides if none of its items is on, so rows have to be updated last. An item belongs to two lists,
 * its row's and the controller's, and both must point at the same object.
 */
#include "game/ui/chest_contents/chest_contents_views.h"

#include <nlohmann/json.hpp>

#include <string>

#include "game/services/dynamic_assets/asset_factories.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "platform/assets/addressables.h"
#include "platform/assets/designer_values.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"

namespace game::ui {

namespace engine = platform::engine;
namespace da = services::dynamic_assets;

namespace {

// The owner is tested first because gameObject() is only asked of a component that has one.
void SetObjectActive(const std::shared_ptr<engine::Component>& component, bool value) {
  if (component && component->HasOwner()) component->gameObject().SetActive(value);
}

// Each item shows its line or, past the lines, hides; lines past the items are not shown.
void FillItems(const std::vector<std::shared_ptr<ChestItem>>& items, const std::vector<ChestItemData>& lines) {
  for (size_t i = 0; i < items.size(); ++i) {
    // A null item still uses up its index, so the line at that index is not shown. With 3 items
    // and 2 lines the third item hides; with 2 items and 5 lines the last three lines are dropped.
    if (!items[i]) continue;
    if (i < lines.size())
      ModelUpdaterUtils::ShowAndUpdate(*items[i], lines[i]);
    else
      items[i]->Hide(false);
  }
}

void ShowLine(const std::shared_ptr<ChestItem>& item, const ChestItemData& line) {
  if (item) ModelUpdaterUtils::ShowAndUpdate(*item, line);
}

template <class T>
void RemapAll(const engine::CloneMap& map, std::vector<std::shared_ptr<T>>& items) {
  for (auto& item : items) map.Remap(item);
}

}  // namespace

void ChestItem::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  engine::InjectMethod(*this, &ChestItem::Construct, container, arguments);
}

void ChestItem::Construct(std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                          std::shared_ptr<da::IChestInfoSpriteProvider> sprites,
                          std::shared_ptr<da::AddressablesRodPartsRarityMaterialFactory> rodPartsMaterials) {
  _localisation = std::move(localisation);
  _sprites = std::move(sprites);
  _rodPartsMaterials = std::move(rodPartsMaterials);
}

void ChestItem::OnCloned(const engine::CloneMap& map) {
  map.Remap(_icon);
  map.Remap(_amountText);
  map.Remap(_rodPartsBackground);
}

void ChestItem::UpdateModel(ChestItemData line) {
  // The controller passes the totals and currencies even when the chest has none of them, so a
  // zero range is what hides such an item. A range such as 0 to 5 differs from the default and is
  // shown.
  if (line.Amount == Quellbay::Utils::IntRange()) {
    Hide(true);
    return;
  }
  // Nobody waits for the picture: a failed load reaches the unhandled-error sink.
  UpdateVisual(line).Forget();
}

platform::async::Task<> ChestItem::UpdateVisual(ChestItemData line) {
  // The coroutine gets a shared pointer to the item, so the item's memory stays valid while the
  // picture loads.
  return RunVisualUpdate(std::static_pointer_cast<ChestItem>(engine::SharedOf(*this)), line);
}

platform::async::Task<> ChestItem::RunVisualUpdate(std::shared_ptr<ChestItem> self, ChestItemData line) {
  // The text is set before the wait, so the amount does not depend on the picture: if the load
  // fails, the amount is still there.
  if (self->_amountText) {
    if (!self->_localisation) throw platform::NullReferenceException("The chest item has no localisation");
    self->_amountText->SetText(line.IconType == ChestInfoIconType::Currency
                                   ? self->_localisation->GetLocalisedCurrencyRange(line.Amount)
                                   : self->_localisation->GetLocalisedRange(line.Amount));
  }
  if (!self->_sprites) throw platform::NullReferenceException("The chest item has no sprite provider");
  auto sprite = co_await self->_sprites->GetAssetAsync(da::ChestInfoSpriteKey{line.IconType, line.Rarity, line.ItemType});
  // The shared pointer keeps the memory alive but does not stop the item from being destroyed
  // during the load, and a destroyed item's widgets must not be touched.
  if (self->IsDestroyed()) co_return;
  if (self->_icon) self->_icon->SetSprite(std::move(sprite));
  if (!self->_rodPartsBackground) co_return;
  const bool rodParts = line.IconType == ChestInfoIconType::RodParts;
  // Set both ways, because the same item may show a different kind of line with the next summary.
  // Only the guaranteed rod parts get the background; the rod part totals have another icon type
  // and do not.
  SetObjectActive(self->_rodPartsBackground, rodParts);
  if (rodParts && self->_rodPartsMaterials) self->_rodPartsBackground->material = self->_rodPartsMaterials->Create(line.Rarity);
}

void ChestItemsRow::OnCloned(const engine::CloneMap& map) { RemapAll(map, _items); }

void ChestItemsRow::UpdateActiveness() {
  bool any = false;
  // Asks for each item's own flag. While the row is off its items are inactive in the hierarchy,
  // so testing that instead would keep a hidden row hidden for good. A row without items hides.
  for (const auto& item : _items) any = any || (item && item->HasOwner() && item->gameObject().activeSelf());
  gameObject().SetActive(any);
}

// The copied lists still point at the source's items until OnCloned remaps them.
ShopChestContentsController::ShopChestContentsController(const ShopChestContentsController& other)
    : SimpleModelViewController(other),
      _guaranteedCardsContainer(other._guaranteedCardsContainer),
      _totalCardsItem(other._totalCardsItem),
      _totalRodPartsItems(other._totalRodPartsItems),
      _totalRodsItem(other._totalRodsItem),
      _softCurrencyItem(other._softCurrencyItem),
      _hardCurrencyItem(other._hardCurrencyItem),
      _guaranteedCardsItems(other._guaranteedCardsItems),
      _boostersItems(other._boostersItems),
      _rows(other._rows) {}

void ShopChestContentsController::OnCloned(const engine::CloneMap& map) {
  map.Remap(_guaranteedCardsContainer);
  map.Remap(_totalCardsItem);
  RemapAll(map, _totalRodPartsItems);
  map.Remap(_totalRodsItem);
  map.Remap(_softCurrencyItem);
  map.Remap(_hardCurrencyItem);
  RemapAll(map, _guaranteedCardsItems);
  RemapAll(map, _boostersItems);
  RemapAll(map, _rows);
}

void ShopChestContentsController::UpdateModel(ChestContentModel model) {
  ShowLine(_totalCardsItem, model.TotalCards());
  ShowTotalRodParts(model.TotalRodParts());
  ShowLine(_totalRodsItem, model.TotalRods());
  ShowLine(_softCurrencyItem, model.SoftCurrency());
  ShowLine(_hardCurrencyItem, model.HardCurrency());
  if (!model.Cards().empty()) {
    if (_guaranteedCardsContainer) _guaranteedCardsContainer->SetActive(true);
    ShowCards(model.Cards());
  } else if (_guaranteedCardsContainer) {
    // The card items are not refilled here. They keep their last state, out of sight while their
    // container is off.
    _guaranteedCardsContainer->SetActive(false);
  }
  ShowBoosters(model.Boosters());
  // Comes after the items have been shown or hidden, since a row reads their flags; run earlier,
  // it would follow the previous summary.
  for (const auto& row : _rows)
    if (row) row->UpdateActiveness();
}

void ShopChestContentsController::ShowTotalRodParts(const std::vector<ChestItemData>& lines) { FillItems(_totalRodPartsItems, lines); }
void ShopChestContentsController::ShowCards(const std::vector<ChestItemData>& lines) { FillItems(_guaranteedCardsItems, lines); }
void ShopChestContentsController::ShowBoosters(const std::vector<ChestItemData>& lines) { FillItems(_boostersItems, lines); }

// Values that are not an object, or that lack a key, keep the layout's default counts. A count of
// 0 is allowed and gives an empty list; a negative one throws.
ShopChestContentsLayout ShopChestContentsLayout::FromJson(const nlohmann::json& values) {
  ShopChestContentsLayout layout;
  if (!values.is_object()) return layout;
  const auto count = [&values](const char* key, int32_t fallback) {
    if (!values.contains(key)) return fallback;
    const auto value = platform::assets::DesignerValue<int32_t>(values, key);
    if (value < 0) throw platform::FormatException(std::string("the key \"") + key + "\" holds a negative count");
    return value;
  };
  layout.TotalRodPartsItems = count("_totalRodPartsItems", layout.TotalRodPartsItems);
  layout.GuaranteedCardsItems = count("_guaranteedCardsItems", layout.GuaranteedCardsItems);
  layout.BoostersItems = count("_boostersItems", layout.BoostersItems);
  return layout;
}

namespace {

std::shared_ptr<engine::GameObject> UiObject(const std::string& name, engine::Transform* parent, bool active = true) {
  auto object = engine::GameObject::Create(name, parent);
  object->AddComponent<engine::RectTransform>();
  object->SetActive(active);
  return object;
}

// An item starts hidden; the summary shows it.
std::shared_ptr<ChestItem> Item(const std::string& name, engine::Transform* parent) {
  auto object = UiObject(name, parent, false);
  auto item = object->AddComponent<ChestItem>();
  // The background starts off and is switched on only for a rod parts line. The icon and the
  // amount are on from the start, so activating the item's object is enough to show them.
  item->_rodPartsBackground = UiObject("RodPartsBackground", &object->transform(), false)->AddComponent<platform::ui::Image>();
  item->_icon = UiObject("Icon", &object->transform())->AddComponent<platform::ui::Image>();
  item->_amountText = UiObject("Amount", &object->transform())->AddComponent<platform::ui::Text>();
  return item;
}

std::shared_ptr<ChestItemsRow> ContentsRow(const std::string& name, engine::Transform* parent) {
  return UiObject(name, parent)->AddComponent<ChestItemsRow>();
}

std::vector<std::shared_ptr<ChestItem>> RowItems(const std::string& name, int32_t count, ChestItemsRow& row) {
  std::vector<std::shared_ptr<ChestItem>> items;
  for (int32_t i = 0; i < count; ++i) items.push_back(Item(name + std::to_string(i), &row.transform()));
  // Appended rather than assigned, so items already in the row stay in front. The name gets the
  // index: a count of 2 for "Booster" gives Booster0 and Booster1.
  row._items.insert(row._items.end(), items.begin(), items.end());
  return items;
}

}  // namespace

std::shared_ptr<ShopChestContentsController> BuildShopChestContents(engine::Transform* parent, const ShopChestContentsLayout& layout) {
  // The root stays inactive until the references below are set, so nothing under it is active in
  // the hierarchy while half built.
  auto root = UiObject("ChestContents", parent, false);
  auto contents = root->AddComponent<ShopChestContentsController>();
  auto* at = &root->transform();

  auto totals = ContentsRow("Totals", at);
  contents->_totalCardsItem = Item("TotalCards", &totals->transform());
  totals->_items.push_back(contents->_totalCardsItem);
  contents->_totalRodPartsItems = RowItems("TotalRodParts", layout.TotalRodPartsItems, *totals);
  contents->_totalRodsItem = Item("TotalRods", &totals->transform());
  totals->_items.push_back(contents->_totalRodsItem);

  auto currencies = ContentsRow("Currencies", at);
  contents->_softCurrencyItem = Item("SoftCurrency", &currencies->transform());
  contents->_hardCurrencyItem = Item("HardCurrency", &currencies->transform());
  currencies->_items = {contents->_softCurrencyItem, contents->_hardCurrencyItem};

  // Starts off, as there are no cards before the first summary; UpdateModel switches it.
  contents->_guaranteedCardsContainer = UiObject("GuaranteedCards", at, false);
  auto cards = ContentsRow("Cards", &contents->_guaranteedCardsContainer->transform());
  contents->_guaranteedCardsItems = RowItems("GuaranteedCard", layout.GuaranteedCardsItems, *cards);

  auto boosters = ContentsRow("Boosters", at);
  contents->_boostersItems = RowItems("Booster", layout.BoostersItems, *boosters);

  // UpdateModel refreshes just the rows listed here. A new row left out of this list would stay
  // visible even with its items hidden.
  contents->_rows = {totals, currencies, cards, boosters};
  root->SetActive(true);
  return contents;
}

std::shared_ptr<engine::GameObject> MakeShopChestContentsTemplate(const ShopChestContentsLayout& layout) {
  auto root = engine::GameObject::CreateTemplate("ShopChestContents");
  root->AddComponent<engine::RectTransform>();
  // The outer object is left inactive, so the contents stay out of sight although
  // BuildShopChestContents switches its own root on. The controller sits on that child, not on the
  // object returned.
  root->SetActive(false);
  BuildShopChestContents(&root->transform(), layout);
  return root;
}

void RegisterShopChestContentsTemplate() {
  // The layout is read from the values passed to the builder, so the counts can change without
  // touching this code.
  platform::assets::Addressables::RegisterTemplate(ShopChestContentsAddress, [](const nlohmann::json& values) {
    return MakeShopChestContentsTemplate(ShopChestContentsLayout::FromJson(values));
  });
}

}  // namespace game::ui

/*
 * Turns an item's type and id into a sprite name and atlas folder, loads that sprite and puts it
 * on the icon. Assigning data starts a load under a new generation number, and clearing data
 * raises the number too, so a late load can tell that it is out of date. The object is switched on
 * only once a load succeeds, and switched off on a clear or when the current load fails.
 */
#include "game/features/reward_screens/claim_flows/reward_sprite_controller.h"

#include "game/player_state/cards/card_data_utils.h"
#include "platform/engine/container_contexts.h"
#include "platform/sdk/crash_reporter.h"
#include "platform/system/exceptions.h"
#include "platform/ui/widgets.h"
#include "shared_model/storage/shop_tables_1.h"

namespace game::features::reward_screens {

namespace Grids = ::Common::Storage::GridStorageItems;
namespace Enums = ::Common::Base::Types::Enums;
using Enums::ItemType;
using services::dynamic_assets::AssetIdentifier;

void RewardSpriteController::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  platform::engine::InjectMethod(*this, &RewardSpriteController::Construct, container, arguments);
}

AssetIdentifier RewardSpriteController::GetAssetIdentifier(const ItemTypeItemId& item) {
  switch (item.ItemType) {
    case ItemType::Currency: return GetCurrencyAssetIdentifier(item.ItemId);
    case ItemType::Chests: return GetChestAssetIdentifier(item);
    case ItemType::Boosters: return GetBoosterAssetIdentifier(item);
    case ItemType::ReelRodPart:
    case ItemType::PoleRodPart:
    case ItemType::HandleRodPart:
    case ItemType::LineRodPart: return GetRodPartsAssetIdentifier(item);
    case ItemType::Rod:
    case ItemType::Lure:
    case ItemType::Fish:
    case ItemType::License:
    case ItemType::Card:
    case ItemType::Personal:
    case ItemType::CollectionItem:
    case ItemType::Counter:
    case ItemType::LocationLure:
    case ItemType::QuestReward:
    // ThrowNotSupported never returns, so these cases cannot fall through into default.
    case ItemType::LocationReward: ThrowNotSupported(item);
    default: throw platform::ArgumentOutOfRangeException("ItemType");
  }
}

AssetIdentifier RewardSpriteController::GetCurrencyAssetIdentifier(int16_t currencyId) {
  std::string name;
  // An id outside 0 to 255, such as 300 or -1, skips the enum lookup and leaves the name
  // default-constructed, so the caller still gets an identifier and no exception.
  if (currencyId >= 0 && currencyId <= 255)
    name = std::string(Orvendal::EnumName(static_cast<Enums::CurrencyItemType>(currencyId)).value_or(""));
  return AssetIdentifier(std::move(name), {"Sprites/Currencies"});
}

// Read strictly: a chest the table lacks is hidden rather than shown as another.
AssetIdentifier RewardSpriteController::GetChestAssetIdentifier(const ItemTypeItemId& item) {
  const auto* row = Grids::Chest::ChestGSI::Instance()->Values().Find(item);
  // Find yields a pointer to the stored row pointer, so a missing key and a null row are both
  // tested. When called from ShowAsync, the exception ends in its catch block.
  if (!row || !*row) throw platform::KeyNotFoundException("The given key '" + item.ToString() + "' was not present in the dictionary.");
  return AssetIdentifier((*row)->SpriteId(), {"Sprites/ChestsWithReflections"});
}

AssetIdentifier RewardSpriteController::GetBoosterAssetIdentifier(const ItemTypeItemId& item) {
  // The key is rebuilt with the Boosters type, so only the id of the argument counts. Unlike a
  // chest, a missing row does not throw here.
  const auto row = Grids::BoosterGSI::Instance()->Get(ItemTypeItemId(ItemType::Boosters, item.ItemId));
  return AssetIdentifier(row ? row->SpriteId() : std::string(), {"Sprites/Boosters"});
}

AssetIdentifier RewardSpriteController::GetRodPartsAssetIdentifier(const ItemTypeItemId& item) {
  // The picture depends on the part's type alone; the item id is ignored.
  return AssetIdentifier(player_state::CardDataUtils::ToRodPartStringId(item.ItemType), {"Sprites/RodPartsBig"});
}

void RewardSpriteController::ThrowNotSupported(const ItemTypeItemId& item) {
  throw platform::InvalidOperationException("Can not produce reward sprite for item " + Enums::ToString(item.ItemType) + " " +
                                            std::to_string(item.ItemId));
}

void RewardSpriteController::OnDataAssigned() {
  ModelViewController::OnDataAssigned();
  const auto& model = Model();
  // The shared pointer keeps the view alive while the load is suspended, and the type and id are
  // copied so a later model cannot change them. Nothing awaits the task, so ShowAsync has to catch
  // its own failures.
  ShowAsync(platform::engine::SharedOf(*this), ++_generation, ItemTypeItemId(model.Type, model.Id)).Forget();
}

void RewardSpriteController::OnDataCleared() {
  ++_generation;
  HideView();
  ModelViewController::OnDataCleared();
}

// Also runs as the view is destroyed, when its object is already gone.
void RewardSpriteController::HideView() {
  if (HasOwner() && !IsDestroyed() && !gameObject().IsDestroyed()) gameObject().SetActive(false);
}

platform::async::Task<> RewardSpriteController::ShowAsync(std::shared_ptr<RewardSpriteController> self, uint64_t generation,
                                                          ItemTypeItemId item) {
  try {
    if (!self->_atlasSpriteProvider) throw platform::InvalidOperationException("The reward sprite view was not constructed");
    auto sprite = co_await self->_atlasSpriteProvider->GetAssetAsync(GetAssetIdentifier(item));
    // The model may have changed during the await. If a load started as generation 1 and a clear
    // then made it 2, the load stops here and the view stays hidden.
    if (generation != self->_generation || self->IsDestroyed()) co_return;
    if (self->_rewardIcon) self->_rewardIcon->SetSprite(std::move(sprite));
    if (self->HasOwner()) self->gameObject().SetActive(true);
  } catch (...) {
    // A stale load that fails is still recorded, but it must not hide the picture of a newer
    // model.
    if (generation == self->_generation) self->HideView();
    platform::sdk::CrashReporter::Current().RecordException(std::current_exception());
  }
}

void RewardSpriteController::OnCloned(const platform::engine::CloneMap& map) {
  ModelViewController::OnCloned(map);
  map.Remap(_rewardIcon);
}

}  // namespace game::features::reward_screens

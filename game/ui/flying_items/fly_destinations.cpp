/*
 * Turns a flight's destination and item identity into the rect transform to land on. Get switches
 * on the destination, unboxes the item as the kind that destination expects, checks it and asks
 * the matching screen view for the rect. The lure and rod buttons are served without looking at
 * the item. The identity's equality, hash and text forms are here too.
 */
#include "game/ui/flying_items/fly_destinations.h"

#include "game/player_state/cards/boosters_faces.h"
#include "libs/serializer/enum_family.h"
#include "platform/system/exceptions.h"

namespace game::ui {

ORV_DEFINE_ENUMS(UiElementDestination, UncommonItemType, PointsItemType)

namespace {

namespace enums = ::Common::Base::Types::Enums;
using ::Common::Base::Types::Structs::ItemTypeItemId;

// The pointer form of any_cast yields null unless the boxed type is exactly T, so a missing item
// and a wrong kind both end in the same exception. The reference points into the boxed value and
// is valid only while data keeps its item type.
template <class T>
const T& ItemAs(const IFlyingElementUiDestinationData& data) {
  const auto itemType = data.ItemType();
  const T* item = itemType ? std::any_cast<T>(&itemType->Data()) : nullptr;
  if (!item) throw platform::InvalidCastException();
  return *item;
}

[[noreturn]] void NoRect(const std::string& name) { throw platform::NotImplementedException("No rect for " + name); }

}  // namespace

// An empty any or another boxed type gives a null pointer and so false, without throwing.
bool UncommonItemTypeItemId::Equals(const std::any& other) const {
  const auto* uncommon = std::any_cast<UncommonItemTypeItemId>(&other);
  return uncommon && *uncommon == *this;
}

int32_t UncommonItemTypeItemId::GetHashCode() const {
  // The standard hash of a 16-bit integer: its bits in both halves.
  auto hash16 = [](int16_t value) -> uint32_t {
    // Going through uint16_t stops sign extension: -2 becomes 0xFFFE and hashes to 0xFFFEFFFE,
    // where a direct widening would give 0xFFFFFFFE.
    const auto raw = static_cast<uint32_t>(static_cast<uint16_t>(value));
    return raw | (raw << 16);
  };
  // Unsigned arithmetic wraps, where signed overflow would be undefined. Id 0 with type None gives
  // -1659657903 after the cast.
  const uint32_t hash = hash16(ItemId) - 1521134295u * hash16(static_cast<int16_t>(ItemType)) - 1659657903u;
  return static_cast<int32_t>(hash);
}

std::string UncommonItemTypeItemId::ToString() const {
  // Type Points with id 2 reads "Points,2".
  return ::Orvendal::EnumToString(ItemType) + "," + std::to_string(ItemId);
}

platform::engine::RectTransform* UiElementTransformProvider::Get(const IFlyingElementUiDestinationData& data) const {
  switch (data.DestinationUiElementId()) {
    case UiElementDestination::ResourceGroup: {
      const auto& item = ItemAs<ItemTypeItemId>(data);
      if (item.ItemType == enums::ItemType::Personal) {
        const auto id = static_cast<enums::PersonalItemType>(item.ItemId);
        // Experience is the only personal item with a target. NoRect throws, so other ids do not
        // run on into the currency test.
        if (id == enums::PersonalItemType::Experience) return _resourceGroupItems->PlayerInfoRect();
        NoRect(::Orvendal::EnumToString(id));
      }
      // Every currency other than Hard lands on the soft currency icon.
      if (item.ItemType == enums::ItemType::Currency)
        return static_cast<enums::CurrencyItemType>(item.ItemId) == enums::CurrencyItemType::Hard
                   ? _resourceGroupItems->HardCurrencyIcon()
                   : _resourceGroupItems->SoftCurrencyIcon();
      throw platform::NotImplementedException();
    }
    case UiElementDestination::BoosterPanel: {
      const auto& item = ItemAs<ItemTypeItemId>(data);
      // Checked before parsing, since the id of another item type would be read as a booster.
      if (item.ItemType != enums::ItemType::Boosters) NoRect(::Orvendal::EnumToString(item.ItemType));
      return _boostersSlotsViewController->GetSlotRect(player_state::BoostersExtensions::ParseAsBooster(item.ItemId));
    }
    case UiElementDestination::LureButton:
      return _mainScreen->LuresButtonRect();
    case UiElementDestination::RodsButton:
      return _rodSelectorButton->FloatingChild();
    case UiElementDestination::DuelCentralScoresView: {
      const auto& item = ItemAs<UncommonItemTypeItemId>(data);
      // The view is asked only about points; which side they belong to is left to it.
      if (item.ItemType != UncommonItemType::Points) NoRect(::Orvendal::EnumToString(item.ItemType));
      return _duelInterfaceController->GetElementTransform(item);
    }
    default:
      // Reached for Any, the destination a fresh record holds, and for Unsupported.
      throw platform::NotImplementedException();
  }
}

}  // namespace game::ui

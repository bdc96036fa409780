/*
 * Decides where a flying item lands and which icon and sound replace its own. The destination rule
 * turns an item identity into a UI element and writes both into the flight's data. The override
 * lookups search a list of binders by item type and id, and the pooled provider supplies such a
 * list with its own inactive copies of the icons. Unsupported kinds throw in the destination rule,
 * but an item without an override is an ordinary false result.
 */
#include "game/ui/flying_items/flying_element_overrides.h"

#include "platform/system/exceptions.h"

namespace game::ui {

namespace enums = ::Common::Base::Types::Enums;

// Only the item type picks the destination; the id is carried along unread, so {Currency, 2} and
// {Currency, 3} both go to ResourceGroup. An unlisted type throws before either setter runs,
// leaving the data as it was.
void DefaultIFlyingElementUiDestinationDataSetuper::FormItemTypeItemId(IFlyingElementUiDestinationData& data,
                                                                       ItemTypeItemId item) const {
  UiElementDestination destination;
  switch (item.ItemType) {
    case enums::ItemType::Currency:
    case enums::ItemType::Personal:
      destination = UiElementDestination::ResourceGroup;
      break;
    case enums::ItemType::Rod:
      destination = UiElementDestination::RodsButton;
      break;
    case enums::ItemType::Lure:
      destination = UiElementDestination::LureButton;
      break;
    case enums::ItemType::Boosters:
      destination = UiElementDestination::BoosterPanel;
      break;
    default:
      throw platform::NotImplementedException();
  }
  data.SetDestinationUiElementId(destination);
  data.SetItemType(std::make_shared<ItemTypeItemIdType>(item));
}

// Points is the only uncommon type with a destination; the check comes first so that a refused
// item leaves the data untouched.
void DefaultIFlyingElementUiDestinationDataSetuper::FormUncommonItemTypeItemId(IFlyingElementUiDestinationData& data,
                                                                               UncommonItemTypeItemId item) const {
  if (item.ItemType != UncommonItemType::Points) throw platform::NotImplementedException();
  data.SetDestinationUiElementId(UiElementDestination::DuelCentralScoresView);
  data.SetItemType(std::make_shared<UncommonItemTypeItemIdType>(item));
}

const ItemTypeItemId FlyingElementUiDestinationUtils::SoftCurrencyItemTypeItemId{enums::ItemType::Currency, 1};
const ItemTypeItemId FlyingElementUiDestinationUtils::HardCurrencyItemTypeItemId{enums::ItemType::Currency, 2};
const ItemTypeItemId FlyingElementUiDestinationUtils::QuestPointsItemTypeItemId{enums::ItemType::Currency, 3};
const ItemTypeItemId FlyingElementUiDestinationUtils::LureItemTypeItemId{enums::ItemType::Lure, 0};
// These shared objects copy the ids above while statics are initialized, which runs in definition
// order within a file, so the ids must stay defined first.
const std::shared_ptr<const IFlyingElementType> FlyingElementUiDestinationUtils::SoftCurrencyFlyingElementType =
    std::make_shared<ItemTypeItemIdType>(SoftCurrencyItemTypeItemId);
const std::shared_ptr<const IFlyingElementType> FlyingElementUiDestinationUtils::HardCurrencyFlyingElementType =
    std::make_shared<ItemTypeItemIdType>(HardCurrencyItemTypeItemId);
const std::shared_ptr<const IFlyingElementType> FlyingElementUiDestinationUtils::QuestPointsFlyingElementType =
    std::make_shared<ItemTypeItemIdType>(QuestPointsItemTypeItemId);
const std::shared_ptr<const IFlyingElementType> FlyingElementUiDestinationUtils::LureItemFlyingElementType =
    std::make_shared<ItemTypeItemIdType>(LureItemTypeItemId);

namespace {
// The pointer form of any_cast gives null instead of throwing, so an uncommon item simply has no
// binder. Type and id must both match, and the first match wins over later duplicates. The result
// points into the vector and is valid only while that vector is unchanged.
const IFlyingElementOverrideProvider::IBinder* FindBinder(const std::vector<IFlyingElementOverrideProvider::IBinder>& binders,
                                                          const IFlyingElementType& type) {
  const auto* item = std::any_cast<ItemTypeItemId>(&type.Data());
  if (!item) return nullptr;
  for (const auto& binder : binders)
    if (binder.ItemTypeItemId.ItemType == item->ItemType && binder.ItemTypeItemId.ItemId == item->ItemId) return &binder;
  return nullptr;
}
}  // namespace

// The output is overwritten even on failure, with null. A binder that has only a sound gives false
// here and true in TryFindOverrideAudio, so the two results must be checked separately.
bool FlyingElementOverrideProviderUtils::TryFindOverride(const std::vector<IFlyingElementOverrideProvider::IBinder>& binders,
                                                         const IFlyingElementType& type,
                                                         std::shared_ptr<platform::engine::RectTransform>& element) {
  const auto* binder = FindBinder(binders, type);
  element = binder ? binder->Prototype : nullptr;
  return element != nullptr;
}

bool FlyingElementOverrideProviderUtils::TryFindOverrideAudio(const std::vector<IFlyingElementOverrideProvider::IBinder>& binders,
                                                              const IFlyingElementType& type, std::string& audioObjectId) {
  const auto* binder = FindBinder(binders, type);
  if (binder && binder->AudioObjectId) {
    audioObjectId = *binder->AudioObjectId;
    return true;
  }
  // Clearing keeps a sound id left from an earlier lookup from being played for this item.
  audioObjectId.clear();
  return false;
}

PooledFlyingElementOverrideDecoratorProvider::PooledFlyingElementOverrideDecoratorProvider(
    const IFlyingElementOverrideProvider& wrapped, platform::engine::Transform* poolParent) {
  for (const auto& binder : wrapped.Items()) {
    // A binder without an icon is still copied, since its sound must remain findable; keeping the
    // order also preserves which duplicate wins.
    IBinder copy{binder.ItemTypeItemId, nullptr, binder.AudioObjectId};
    if (binder.Prototype) {
      auto object = platform::engine::Instantiate(binder.Prototype->gameObject(), poolParent);
      // The copy is only a template, so it is switched off to stay undrawn under the pool parent.
      object->SetActive(false);
      copy.Prototype = object->GetComponent<platform::engine::RectTransform>();
    }
    _items.push_back(std::move(copy));
  }
}

}  // namespace game::ui

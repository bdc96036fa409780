/*
 * Carries an item's identity and its target from the code that starts a flight to the code that
 * finds the landing place. The identity is boxed in a std::any behind IFlyingElementType, so
 * inventory items and uncommon ones travel through the same destination record.
 * UiElementTransformProvider reads that record, unboxes the identity by its exact type and asks
 * one of five small view interfaces for a rect transform. The destination and the kind of identity
 * must therefore agree, which is checked only when the rect is looked up.
 */
#pragma once
// Where a flight goes: the kinds of interface element a flying item can
// land on, the identity of the item, and the provider that finds the
// element's rect transform through narrow views of the screens that own it.
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "libs/serializer/enum_decl.h"
#include "platform/di/dependencies.h"
#include "shared_model/enums/item_type.h"
#include "shared_model/structs/item_keys.h"

namespace platform::engine {
// Only pointers to it are used here, so the engine header is not needed.
class RectTransform;
}

namespace game::ui {

// The provider serves values 1 to 5. Any, the zero value, marks a destination not chosen yet and
// is refused just like Unsupported.
ORV_ENUM(UiElementDestination, int32_t, "Quellbay.UI", Any = 0, ResourceGroup = 1, BoosterPanel = 2, LureButton = 3,
         RodsButton = 4, DuelCentralScoresView = 5, Unsupported = 6)
ORV_ENUM(UncommonItemType, int16_t, "Quellbay.UI", None = 0, Points = 1)
ORV_ENUM(PointsItemType, int16_t, "Quellbay.UI", None = 0, Player = 1, Opponent = 2)

// What flies that is not an inventory item, such as a duel side's points.
struct UncommonItemTypeItemId {
  UncommonItemType ItemType = UncommonItemType::None;
  // Its meaning depends on ItemType. It takes part in equality, in the hash and in the text form.
  int16_t ItemId = 0;

  constexpr UncommonItemTypeItemId() = default;
  constexpr UncommonItemTypeItemId(UncommonItemType itemType, int16_t itemId) : ItemType(itemType), ItemId(itemId) {}
  // Compares both fields, the same two that GetHashCode mixes, so equal identities have equal
  // hashes. A new field would have to be considered in both.
  bool operator==(const UncommonItemTypeItemId&) const = default;
  // True only for another boxed uncommon identity that is equal.
  bool Equals(const std::any& other) const;
  // Wrapping 32-bit: hash(ItemId) - 1521134295 * hash(ItemType) - 1659657903.
  int32_t GetHashCode() const;
  // "<type name>,<id>".
  std::string ToString() const;
};

// Data holds an ItemTypeItemId or an UncommonItemTypeItemId.
class IFlyingElementType {
 public:
  virtual ~IFlyingElementType() = default;
  // A reference into the holder, valid only as long as the holder lives.
  virtual const std::any& Data() const = 0;
};
// Boxes whatever it is given without checking the type. A value of neither known kind shows up
// later, as an exception when the flight or the provider unboxes it.
class FlyingElementType final : public IFlyingElementType {
 public:
  explicit FlyingElementType(std::any data) : _data(std::move(data)) {}
  const std::any& Data() const override { return _data; }

 private:
  std::any _data;
};
// An inventory item that flies.
class ItemTypeItemIdType final : public IFlyingElementType {
 public:
  // The identity is stored twice: plain for Value, and boxed so that Data can return a reference
  // instead of boxing on each call. Both are set only here and so stay equal.
  explicit ItemTypeItemIdType(::Common::Base::Types::Structs::ItemTypeItemId data) : _data(data), _boxed(data) {}
  const std::any& Data() const override { return _boxed; }
  ::Common::Base::Types::Structs::ItemTypeItemId Value() const { return _data; }

 private:
  ::Common::Base::Types::Structs::ItemTypeItemId _data;
  std::any _boxed;
};
// The uncommon twin of ItemTypeItemIdType, with the same double storage. Of the provider's
// destinations only DuelCentralScoresView accepts it; ResourceGroup and BoosterPanel raise
// InvalidCastException for it, and the two buttons ignore it.
class UncommonItemTypeItemIdType final : public IFlyingElementType {
 public:
  explicit UncommonItemTypeItemIdType(UncommonItemTypeItemId data) : _data(data), _boxed(data) {}
  const std::any& Data() const override { return _boxed; }
  UncommonItemTypeItemId Value() const { return _data; }

 private:
  UncommonItemTypeItemId _data;
  std::any _boxed;
};

// Destination and item are set separately, so a flight can be described by its item alone and have
// its destination filled in before the provider reads it.
class IFlyingElementUiDestinationData {
 public:
  virtual ~IFlyingElementUiDestinationData() = default;
  virtual UiElementDestination DestinationUiElementId() const = 0;
  virtual void SetDestinationUiElementId(UiElementDestination destination) = 0;
  // May be null. The provider then raises InvalidCastException for destinations that depend on the
  // item, while LureButton and RodsButton still work.
  virtual std::shared_ptr<const IFlyingElementType> ItemType() const = 0;
  virtual void SetItemType(std::shared_ptr<const IFlyingElementType> itemType) = 0;
};
// Starts with Any and no item, a state in which the provider raises NotImplementedException; set
// at least the destination before asking for a rect.
class FlyingElementUiDestinationData final : public IFlyingElementUiDestinationData {
 public:
  UiElementDestination DestinationUiElementId() const override { return _destination; }
  void SetDestinationUiElementId(UiElementDestination destination) override { _destination = destination; }
  std::shared_ptr<const IFlyingElementType> ItemType() const override { return _itemType; }
  void SetItemType(std::shared_ptr<const IFlyingElementType> itemType) override { _itemType = std::move(itemType); }

 private:
  UiElementDestination _destination = UiElementDestination::Any;
  std::shared_ptr<const IFlyingElementType> _itemType;
};

// The views the provider reads, implemented by the screens that own them.
class IResourceGroupFlyTargets {
 public:
  virtual ~IResourceGroupFlyTargets() = default;
  // Also the target for any currency that is not Hard.
  virtual platform::engine::RectTransform* SoftCurrencyIcon() const = 0;
  virtual platform::engine::RectTransform* HardCurrencyIcon() const = 0;
  // The target for Experience, the one personal item the provider accepts.
  virtual platform::engine::RectTransform* PlayerInfoRect() const = 0;
};
class IBoosterSlotFlyTargets {
 public:
  virtual ~IBoosterSlotFlyTargets() = default;
  // The booster is parsed from the item's id after the provider has checked that the item is of
  // type Boosters.
  virtual platform::engine::RectTransform* GetSlotRect(::Common::Base::Types::Enums::BoosterTypeEnum booster) const = 0;
};
class ILuresButtonFlyTarget {
 public:
  virtual ~ILuresButtonFlyTarget() = default;
  // Used by the provider and directly by the lure card flight, which reads the rect's position at
  // once and so needs a non-null result.
  virtual platform::engine::RectTransform* LuresButtonRect() const = 0;
};
class IRodSelectorFlyTarget {
 public:
  virtual ~IRodSelectorFlyTarget() = default;
  virtual platform::engine::RectTransform* FloatingChild() const = 0;
};
// Receives the whole identity, since its id tells the two sides' points apart. The provider passes
// on only items of type Points.
class IDuelScoresFlyTargets {
 public:
  virtual ~IDuelScoresFlyTargets() = default;
  // NotImplementedException for anything but a player's or the opponent's points.
  virtual platform::engine::RectTransform* GetElementTransform(const UncommonItemTypeItemId& item) const = 0;
};

class IUiElementTransformProvider {
 public:
  virtual ~IUiElementTransformProvider() = default;
  // The result is a plain pointer that gives the caller no ownership of the element.
  virtual platform::engine::RectTransform* Get(const IFlyingElementUiDestinationData& data) const = 0;
};

// A destination it cannot serve raises NotImplementedException; an item of
// the wrong identity kind for the destination InvalidCastException.
class UiElementTransformProvider final : public IUiElementTransformProvider {
 public:
  using Dependencies = platform::di::Deps<IResourceGroupFlyTargets, IBoosterSlotFlyTargets, IDuelScoresFlyTargets,
                                          ILuresButtonFlyTarget, IRodSelectorFlyTarget>;
  using Interfaces = platform::di::Contracts<IUiElementTransformProvider>;

  // The parameters follow the order of the Dependencies list above.
  UiElementTransformProvider(std::shared_ptr<IResourceGroupFlyTargets> resourceGroupItems,
                             std::shared_ptr<IBoosterSlotFlyTargets> boostersSlotsViewController,
                             std::shared_ptr<IDuelScoresFlyTargets> duelInterfaceController,
                             std::shared_ptr<ILuresButtonFlyTarget> mainScreen,
                             std::shared_ptr<IRodSelectorFlyTarget> rodSelectorButton)
      : _resourceGroupItems(std::move(resourceGroupItems)),
        _boostersSlotsViewController(std::move(boostersSlotsViewController)),
        _duelInterfaceController(std::move(duelInterfaceController)),
        _mainScreen(std::move(mainScreen)),
        _rodSelectorButton(std::move(rodSelectorButton)) {}

  // Nothing is cached: each call asks the view again, so a rect that the view has replaced is
  // picked up by the next flight.
  platform::engine::RectTransform* Get(const IFlyingElementUiDestinationData& data) const override;

 private:
  std::shared_ptr<IResourceGroupFlyTargets> _resourceGroupItems;
  std::shared_ptr<IBoosterSlotFlyTargets> _boostersSlotsViewController;
  std::shared_ptr<IDuelScoresFlyTargets> _duelInterfaceController;
  std::shared_ptr<ILuresButtonFlyTarget> _mainScreen;
  std::shared_ptr<IRodSelectorFlyTarget> _rodSelectorButton;
};

}  // namespace game::ui

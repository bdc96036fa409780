/*
 * Starts the flights that carry chests, lure cards and tailed groups of icons across the
 * interface. Every flight activates the overlay, reads its effect config, puts a copy of the
 * flying thing under the overlay, wraps it in a controller and a mover and hands both to the
 * runner, whose handler goes back to the caller. Whatever was borrowed or hidden for the flight is
 * restored by a clean-up hung on the controller's disposal, so a controller must end up disposed.
 * Tailed flights to an interface element first resolve it to a rect and then continue as flights
 * to a point.
 */
#include "game/ui/flying_items/fly_mechanics.h"

#include <algorithm>

#include "game/services/balancing/balancing_families.h"
#include "game/ui/flying_items/flying_element_overrides.h"
#include "game/ui/flying_items/flying_item_controllers.h"
#include "game/ui/flying_items/flying_item_movers.h"
#include "game/ui/popup_manager.h"
#include "game/ui/popup_providers.h"
#include "game/ui/toolkit/ui_utils.h"
#include "platform/di/di_container.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"

namespace game::ui {

namespace engine = platform::engine;
using engine::Vector3;

namespace {

Vector3 UnitScale(float factor) { return {factor, factor, factor}; }

// The runner disposes a finished flight's controller twice (at its end and
// when it drops the flight), and a caller may dispose it early as well; the
// clean-up must run once, or a pooled item already lent to another flight
// would be taken back from it.
void CleanUpOnce(IFlyingItemController& controller, std::function<void()> cleanUp) {
  // The flag is on the heap because a std::function may be copied: copies share this one flag,
  // where a bool captured by value would be separate in each.
  auto done = std::make_shared<bool>(false);
  controller.AddOnDispose([done, cleanUp = std::move(cleanUp)] {
    // The flag is set before the clean-up runs, so a disposal triggered from inside it returns
    // here.
    if (*done) return;
    *done = true;
    cleanUp();
  });
}

// One length for both width and height, so that two rects can be compared by a single factor: 30
// by 40 gives 50.
float Diagonal(const engine::RectTransform& rect) { return UiUtils::GetRealSize(rect).magnitude(); }

}  // namespace

// The component stays owned by its game object; the raw pointer must not outlive the overlay.
engine::RectTransform* GameUiOverlay::RectTransform() const {
  return gameObject().GetComponent<engine::RectTransform>().get();
}

// Binds the overlay that already exists, so those who resolve it draw their flights under the same
// one.
void GameUiOverlayInstaller::InstallBindings() { Container().Bind<GameUiOverlay>().FromInstance(_overlay); }

// No destination is passed, so the destination fields keep their initial values. The other
// constructors all delegate to this one.
TailedItemToUiElementFlyMechanicsParams::TailedItemToUiElementFlyMechanicsParams(
    std::shared_ptr<const IFlyingElementType> itemType, engine::RectTransform* itemPrototype,
    sb::FlyToResourceGroupEffectVariant effectConfigVariant, bool tryUseIconOverride)
    : ItemPrototype(itemPrototype),
      EffectConfigVariant(effectConfigVariant),
      TryUseIconOverride(tryUseIconOverride),
      _itemType(std::move(itemType)) {}

// The wrapper fixes the boxed type, by which Fly later picks FormItemTypeItemId.
TailedItemToUiElementFlyMechanicsParams::TailedItemToUiElementFlyMechanicsParams(
    ItemTypeItemId item, engine::RectTransform* itemPrototype, sb::FlyToResourceGroupEffectVariant effectConfigVariant,
    bool tryUseIconOverride)
    : TailedItemToUiElementFlyMechanicsParams(std::make_shared<ItemTypeItemIdType>(item), itemPrototype,
                                              effectConfigVariant, tryUseIconOverride) {}

TailedItemToUiElementFlyMechanicsParams::TailedItemToUiElementFlyMechanicsParams(
    UncommonItemTypeItemId item, engine::RectTransform* itemPrototype,
    sb::FlyToResourceGroupEffectVariant effectConfigVariant, bool tryUseIconOverride)
    : TailedItemToUiElementFlyMechanicsParams(std::make_shared<UncommonItemTypeItemIdType>(item), itemPrototype,
                                              effectConfigVariant, tryUseIconOverride) {}

TailedItemToUiElementFlyMechanicsParams::TailedItemToUiElementFlyMechanicsParams(
    UiElementDestination destination, std::shared_ptr<const IFlyingElementType> itemType,
    engine::RectTransform* itemPrototype, sb::FlyToResourceGroupEffectVariant effectConfigVariant,
    bool tryUseIconOverride)
    : TailedItemToUiElementFlyMechanicsParams(std::move(itemType), itemPrototype, effectConfigVariant,
                                              tryUseIconOverride) {
  // Assigned in the body because a delegating constructor cannot initialise members as well.
  // Clearing the flag makes Fly skip the lookup that would otherwise choose a destination from the
  // item.
  _destinationUiElementId = destination;
  FindDestinationUiElementId = false;
}

// Puts a new holder in place instead of changing the old one, so anyone sharing the old one keeps
// its value. The destination is left as it was.
void TailedItemToUiElementFlyMechanicsParams::SetCommonItemData(ItemTypeItemId item) {
  _itemType = std::make_shared<ItemTypeItemIdType>(item);
}

void TailedItemToUiElementFlyMechanicsParams::SetUncommonItemData(UncommonItemTypeItemId item) {
  _itemType = std::make_shared<UncommonItemTypeItemIdType>(item);
}

// Matches the card's exact runtime class: a class derived from a registered one is not found. The
// pointer leads into the map and is valid while that entry stays.
const FlyingCardKinds::Kind* FlyingCardKinds::Find(const engine::Component& card) const {
  const auto found = _kinds.find(std::type_index(typeid(card)));
  return found == _kinds.end() ? nullptr : &found->second;
}

// Flies a copy of the chest to its slot. The slot's own icon is hidden for the duration, so that
// the chest is not seen twice, and shown again on clean-up.
std::shared_ptr<IFlyingItemHandler> ChestToChestSlotFlyMechanics::FlyChestToChestSlot(
    const ChestToChestSlotFlyMechanicsParams& params) {
  _overlay->Activate();
  const auto config = _effects->GetChestFlyToChestSlotConfig(params.EffectConfigVariant);

  // Copied beside the original, then moved under the overlay where it is.
  auto& original = *params.ChestToFly;
  auto copy = engine::Instantiate(original, original.transform().parent());
  copy->transform().SetParent(_overlay->RectTransform(), true);
  auto icon = copy->GetComponent<engine::RectTransform>();

  auto view = _popups->Providers().at(QuellbayPopups::ChestSlots)->Provide();
  auto slots = std::dynamic_pointer_cast<IChestSlotsFlyTargets>(view);
  if (!slots) throw platform::InvalidCastException("The chest slots view offers no slot icons to fly to");
  const int slot = params.DestinationSlot;
  engine::RectTransform* slotIcon = slots->GetSlotChestIcon(slot);
  slots->SetSlotChestIconVisible(slot, false);

  auto controller = std::make_shared<StaticFlyingItemController>(icon.get());
  controller->Activate();
  // Capturing the shared pointers keeps the view and the copy alive until the flight is over; the
  // controller itself was given only a raw pointer.
  CleanUpOnce(*controller, [slots, slot, copy] {
    slots->SetSlotChestIconVisible(slot, true);
    engine::Object::Destroy(copy.get());
  });

  // Measured once before the flight, as the mover goes on to scale this very icon and the ratio
  // below needs a fixed base.
  const float startSize = Diagonal(*icon);
  // Target position and scale are passed as functions, so a slot that moves or resizes during the
  // flight can be followed. A start diagonal of 200 and a slot diagonal of 100 give a final scale
  // of 0.5.
  auto mover = std::make_shared<LinearFlyingItemContinuousMover>(
      controller, [slotIcon] { return slotIcon->position(); },
      [slotIcon, startSize] { return UnitScale(Diagonal(*slotIcon) / startSize); },
      Quellbay::Utils::EasingFunctionsUtils::GetEasingMethod(config->Easing()),
      Quellbay::Utils::EasingFunctionsUtils::GetEasingMethod(config->Easing()));

  FlyingItemProcessParams flight;
  flight.DelayBeforeStart = config->Delay();
  flight.Duration = config->Duration();
  flight.ItemController = controller;
  flight.ItemMover = mover;
  return _runner->Start(std::move(flight));
}

// Flies a pooled clone of a lure card to the lures button; the original card is only read to dress
// the clone.
std::shared_ptr<IFlyingItemHandler> LureCardToLureButtonFlyMechanics::FlyLureCardSimpleIconToResourceGroup(
    const LureCardToLureButtonFlyMechanicsParams& params) {
  const auto config = _effects->GetLureCardFlyToLureButtonConfig(params.EffectConfigVariant);
  _overlay->Activate();

  // A null card and a card of an unregistered class both leave kind null and raise the same
  // exception.
  const FlyingCardKinds::Kind* kind = params.OriginalCard ? _cardKinds->Find(*params.OriginalCard) : nullptr;
  if (!kind) throw platform::ArgumentOutOfRangeException("originalCard");
  if (!kind->HasPool)
    throw platform::NotImplementedException(kind->Name + " has no MemoryPool set in the LureCardToLureButtonFlyMechanics");

  // A copy of the pool handle, so that the clean-up below does not depend on the kind's map entry.
  auto pool = kind->Pool;
  auto clone = pool.Spawn();
  auto* overlayRect = _overlay->RectTransform();
  auto* cloneRect = kind->Dress(*params.OriginalCard, *clone, overlayRect);
  // A configured start scale of 0 means the clone keeps the scale it has after dressing.
  if (config->StartScale() != 0) cloneRect->SetLocalScale(UnitScale(config->StartScale()));

  auto controller = std::make_shared<StaticFlyingItemController>(cloneRect);
  CleanUpOnce(*controller, [pool, clone] { pool.Despawn(clone); });

  // The path starts at the overlay's own origin, not at the original card. The button's position
  // is read once here, so later movement of the button is not followed.
  const std::vector<Vector3> path{overlayRect->TransformPoint(Vector3{}), _luresButton->LuresButtonRect()->position()};
  auto mover = std::make_shared<FlyMultiplePointsMover>(controller, path, UnitScale(config->FinalScale()), config->Easings());

  FlyingItemProcessParams flight;
  flight.DelayBeforeStart = config->Delay();
  // Later cards fly longer, so cards started together land one after another. With a duration of
  // 0.5, an addition of 0.1 and order 3, the flight takes 0.8.
  flight.Duration = config->Duration() + config->AdditionalDuration() * static_cast<float>(params.CardFlyOrderId);
  flight.ItemController = controller;
  flight.ItemMover = mover;
  controller->Activate();
  return _runner->Start(std::move(flight));
}

// Takes the parameters by value, so the destination filled in below does not show in the caller's
// copy.
std::shared_ptr<IFlyingItemHandler> TailedItemToUiElementFlyMechanics::Fly(TailedItemToUiElementFlyMechanicsParams params) {
  if (params.FindDestinationUiElementId) {
    const auto itemType = params.ItemType();
    const std::any* data = itemType ? &itemType->Data() : nullptr;
    // Compares exact types. A missing item and an empty box match neither branch and end in the
    // exception.
    if (data && data->type() == typeid(ItemTypeItemId))
      _setuper->FormItemTypeItemId(params, std::any_cast<ItemTypeItemId>(*data));
    else if (data && data->type() == typeid(UncommonItemTypeItemId))
      _setuper->FormUncommonItemTypeItemId(params, std::any_cast<UncommonItemTypeItemId>(*data));
    else
      throw platform::NotImplementedException("this type of IFlyingElementType is not implemented yet :(");
  }
  // Must follow the step above, because the provider switches on the destination set there.
  auto* destination = _transformProvider->Get(params);
  // A null type turns off both the icon override and the override's sound in the flight to a
  // point.
  auto overrideType = params.TryUseIconOverride ? params.ItemType() : nullptr;
  return Fly(TailedItemToPointFlyMechanicsParams(params.ItemPrototype, destination, params.EffectConfigVariant,
                                                 std::move(overrideType)));
}

// Flies a head icon with its tail to a fixed point. The look may come from an override, but the
// start comes from the caller's prototype.
std::shared_ptr<IFlyingItemHandler> TailedItemToUiElementFlyMechanics::Fly(const TailedItemToPointFlyMechanicsParams& params) {
  _overlay->Activate();
  const auto config = _effects->GetTailedElementFlyConfig(params.EffectConfigVariant);
  auto* overlayRect = _overlay->RectTransform();

  engine::RectTransform* prototype = params.ItemPrototype;
  std::shared_ptr<engine::RectTransform> overrideElement;
  engine::Transform* overrideParent = nullptr;
  if (params.TryFindElementOverride && _overrides->TryFindOverride(*params.TryFindElementOverride, overrideElement) &&
      overrideElement) {
    // The parent is remembered before the move, since the override is only borrowed as a model and
    // goes back once the copies are made.
    overrideParent = overrideElement->parent();
    overrideElement->gameObject().SetActive(true);
    overrideElement->SetParent(overlayRect);
    prototype = overrideElement.get();
  }

  // Always the caller's prototype: the copies start where it is, even when
  // they look like the override.
  auto start = IRectTransformDeltaUtils::CreateWorldPosAndLocalDelta(*params.ItemPrototype);
  // With both anchors on one point, a copy keeps its own size instead of stretching with the
  // overlay.
  start.AnchorMin = UiUtils::s_Center;
  start.AnchorMax = UiUtils::s_Center;

  IFlyingItemControllerSpawner::ISpawnData spawn;
  spawn.Item = prototype;
  // The head carries the flight: a tail of none still flies it alone.
  spawn.Amount = std::max(1, config->IconsTailSize());
  spawn.Parent = overlayRect;
  spawn.StartRectTransformState = start;
  auto items = _spawner->Spawn(spawn);
  // Only after Spawn, which copies the override while it sits active under the overlay.
  if (overrideElement) overrideElement->SetParent(overrideParent);

  std::vector<engine::RectTransform*> rects;
  rects.reserve(items.size());
  for (const auto& item : items) rects.push_back(item->RectTransform());
  auto controller = std::make_shared<StaticIconTailFlyingController>(rects, config->TailDistanceEasing());
  // The captured items keep the spawned copies until clean-up, while the controller works on the
  // bare rect pointers collected above.
  CleanUpOnce(*controller, [items] {
    for (const auto& item : items) item->Dispose();
  });
  controller->Activate();

  // The destination is read once, as a value: unlike the chest flight, this one does not follow a
  // target that moves.
  auto mover = std::make_shared<LinearFlyingItemMover>(controller, params.CustomDestinationLocation->position(),
                                                       UnitScale(config->FinalScale()), config->Easing(),
                                                       config->ScaleMultiplierEasing());

  FlyingItemProcessParams flight;
  flight.Duration = config->Duration();
  flight.ItemController = controller;
  flight.ItemMover = mover;
  std::string audioObjectId;
  // Sound is added only when an override type was given and has a sound of its own; otherwise
  // ItemAudio stays unset.
  if (params.TryFindElementOverride && _overrides->TryFindOverrideAudio(*params.TryFindElementOverride, audioObjectId))
    flight.ItemAudio = std::make_shared<FlyingItemAudio>(config->AudioTime(), audioObjectId, _audioPlayer);
  return _runner->Start(std::move(flight));
}

}  // namespace game::ui

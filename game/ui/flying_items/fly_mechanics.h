#pragma once
// The flights the rest of the game asks for: a chest into its slot, a card
// into the lures button, and a tail of icons into the interface element that
// shows the item (or onto any rectangle). Each mechanic builds one flight on
// the runner and returns its handle at once; the flight moves on the frames
// that follow and cleans up after itself when it is disposed, early or at
// its end. Every flight is drawn on the game overlay, above the menus.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "game/networking/activatable.h"
#include "game/services/balancing/ui_flying_item_effect_configs.h"
#include "game/ui/flying_items/fly_destinations.h"
#include "game/ui/flying_items/flying_item_interfaces.h"
#include "game/ui/flying_items/lure_card_clones.h"
#include "game/ui/popup_ids.h"
#include "platform/di/dependencies.h"
#include "platform/di/di_container.h"
#include "platform/engine/game_object.h"

namespace game::services::balancing {
class IUiFlyingItemEffectProvider;
}
namespace game::ui {

class IFlyingElementOverrideProvider;
class IFlyingElementUiDestinationDataSetuper;
class IPopupProvider;
template <class T>
class IPopupProvidersCollection;

namespace sb = ::game::services::balancing;

// The full-screen layer above the menus that every flight is parented under.
class GameUiOverlay final : public platform::engine::Component, public networking::IActivatable {
 public:
  // Its own object's rectangle.
  platform::engine::RectTransform* RectTransform() const;
  void SetActiveness(bool active) { gameObject().SetActive(active); }
  void Activate() override { SetActiveness(true); }
  void Deactivate() override { SetActiveness(false); }
};

// Binds the scene's overlay.
class GameUiOverlayInstaller final : public platform::di::Installer {
 public:
  using Dependencies = platform::di::Deps<platform::di::Arg<std::shared_ptr<GameUiOverlay>>>;
  explicit GameUiOverlayInstaller(std::shared_ptr<GameUiOverlay> overlay) : _overlay(std::move(overlay)) {}
  void InstallBindings() override;

 private:
  std::shared_ptr<GameUiOverlay> _overlay;
};

// What the chest slots screen offers a flying chest: each slot's chest icon
// by index and its visibility. The screen's view implements it.
class IChestSlotsFlyTargets {
 public:
  virtual ~IChestSlotsFlyTargets() = default;
  virtual platform::engine::RectTransform* GetSlotChestIcon(int slot) const = 0;
  virtual void SetSlotChestIconVisible(int slot, bool visible) = 0;
};

struct ChestToChestSlotFlyMechanicsParams {
  ChestToChestSlotFlyMechanicsParams(platform::engine::GameObject* chestToFly, int destinationSlot,
                                     sb::ChestFlyToChestSlotEffectVariant effectConfigVariant)
      : ChestToFly(chestToFly), DestinationSlot(destinationSlot), EffectConfigVariant(effectConfigVariant) {}
  platform::engine::GameObject* ChestToFly;
  int DestinationSlot;
  sb::ChestFlyToChestSlotEffectVariant EffectConfigVariant;
};

struct LureCardToLureButtonFlyMechanicsParams {
  LureCardToLureButtonFlyMechanicsParams(platform::engine::Component* originalCard, int cardFlyOrderId,
                                         sb::LureCardFlyToLureButtonEffectVariant effectConfigVariant)
      : OriginalCard(originalCard), CardFlyOrderId(cardFlyOrderId), EffectConfigVariant(effectConfigVariant) {}
  // A card view on screen, of a kind registered in FlyingCardKinds.
  platform::engine::Component* OriginalCard;
  // 0 for the first card of a batch; later cards fly longer.
  int CardFlyOrderId;
  sb::LureCardFlyToLureButtonEffectVariant EffectConfigVariant;
};

struct TailedItemToPointFlyMechanicsParams {
  TailedItemToPointFlyMechanicsParams(platform::engine::RectTransform* itemPrototype,
                                      platform::engine::RectTransform* customDestinationLocation,
                                      sb::FlyToResourceGroupEffectVariant effectConfigVariant,
                                      std::shared_ptr<const IFlyingElementType> tryFindElementOverride = nullptr)
      : ItemPrototype(itemPrototype),
        CustomDestinationLocation(customDestinationLocation),
        EffectConfigVariant(effectConfigVariant),
        TryFindElementOverride(std::move(tryFindElementOverride)) {}
  platform::engine::RectTransform* ItemPrototype;
  platform::engine::RectTransform* CustomDestinationLocation;
  sb::FlyToResourceGroupEffectVariant EffectConfigVariant;
  // The kind whose override icon and sound may replace the prototype's.
  std::shared_ptr<const IFlyingElementType> TryFindElementOverride;
};

class TailedItemToUiElementFlyMechanicsParams final : public IFlyingElementUiDestinationData {
 public:
  using ItemTypeItemId = ::Common::Base::Types::Structs::ItemTypeItemId;
  TailedItemToUiElementFlyMechanicsParams(std::shared_ptr<const IFlyingElementType> itemType,
                                          platform::engine::RectTransform* itemPrototype,
                                          sb::FlyToResourceGroupEffectVariant effectConfigVariant,
                                          bool tryUseIconOverride = true);
  TailedItemToUiElementFlyMechanicsParams(ItemTypeItemId item, platform::engine::RectTransform* itemPrototype,
                                          sb::FlyToResourceGroupEffectVariant effectConfigVariant,
                                          bool tryUseIconOverride = true);
  TailedItemToUiElementFlyMechanicsParams(UncommonItemTypeItemId item, platform::engine::RectTransform* itemPrototype,
                                          sb::FlyToResourceGroupEffectVariant effectConfigVariant,
                                          bool tryUseIconOverride = true);
  // An explicit destination: the default destination rule is skipped.
  TailedItemToUiElementFlyMechanicsParams(UiElementDestination destination, std::shared_ptr<const IFlyingElementType> itemType,
                                          platform::engine::RectTransform* itemPrototype,
                                          sb::FlyToResourceGroupEffectVariant effectConfigVariant,
                                          bool tryUseIconOverride = true);

  UiElementDestination DestinationUiElementId() const override { return _destinationUiElementId; }
  void SetDestinationUiElementId(UiElementDestination destination) override { _destinationUiElementId = destination; }
  std::shared_ptr<const IFlyingElementType> ItemType() const override { return _itemType; }
  void SetItemType(std::shared_ptr<const IFlyingElementType> itemType) override { _itemType = std::move(itemType); }
  void SetCommonItemData(ItemTypeItemId item);
  void SetUncommonItemData(UncommonItemTypeItemId item);

  platform::engine::RectTransform* ItemPrototype = nullptr;
  sb::FlyToResourceGroupEffectVariant EffectConfigVariant = sb::FlyToResourceGroupEffectVariant::Default;
  bool TryUseIconOverride = true;
  bool FindDestinationUiElementId = true;

 private:
  UiElementDestination _destinationUiElementId = UiElementDestination::Any;
  std::shared_ptr<const IFlyingElementType> _itemType;
};

class IChestToChestSlotFlyMechanics {
 public:
  virtual ~IChestToChestSlotFlyMechanics() = default;
  virtual std::shared_ptr<IFlyingItemHandler> FlyChestToChestSlot(const ChestToChestSlotFlyMechanicsParams& params) = 0;
};
class ILureCardToLureButtonFlyMechanics {
 public:
  virtual ~ILureCardToLureButtonFlyMechanics() = default;
  virtual std::shared_ptr<IFlyingItemHandler> FlyLureCardSimpleIconToResourceGroup(
      const LureCardToLureButtonFlyMechanicsParams& params) = 0;
};
class ITailedItemToUiElementFlyMechanics {
 public:
  virtual ~ITailedItemToUiElementFlyMechanics() = default;
  virtual std::shared_ptr<IFlyingItemHandler> Fly(TailedItemToUiElementFlyMechanicsParams params) = 0;
};
class ITailedItemToPointFlyMechanics {
 public:
  virtual ~ITailedItemToPointFlyMechanics() = default;
  virtual std::shared_ptr<IFlyingItemHandler> Fly(const TailedItemToPointFlyMechanicsParams& params) = 0;
};

class IUiItemsFlyMechanicsService : public IChestToChestSlotFlyMechanics,
                                    public ILureCardToLureButtonFlyMechanics,
                                    public ITailedItemToUiElementFlyMechanics,
                                    public ITailedItemToPointFlyMechanics {
 public:
  using ITailedItemToPointFlyMechanics::Fly;
  using ITailedItemToUiElementFlyMechanics::Fly;
  // Up while any flight is registered and not finished.
  virtual const platform::reactive::IReadOnlyReactiveProperty<bool>& HasActiveAnimations() const = 0;
};

// The card views that can fly to the lures button, by their concrete kind:
// a pooled kind flies a clone from its pool, a kind without a pool is known
// only to be refused with its own message. The composition root registers
// them, since the card views live above this module.
class FlyingCardKinds {
 public:
  struct Kind {
    std::string Name;
    bool HasPool = false;
    LureCardClones::MemoryPoolWrapper<platform::engine::Component> Pool;
    // Dresses `clone` like `source` under `parent`; gives the clone's rectangle.
    std::function<platform::engine::RectTransform*(platform::engine::Component& source,
                                                   platform::engine::Component& clone,
                                                   platform::engine::RectTransform* parent)>
        Dress;
  };

  // T offers what CloneCardParameters reads; TPool spawns and despawns T.
  template <class T, class TPool>
  void Register(std::string name, std::shared_ptr<TPool> pool) {
    Kind kind{std::move(name), true,
              LureCardClones::MemoryPoolWrapper<platform::engine::Component>::Create<T>(std::move(pool)),
              [](platform::engine::Component& source, platform::engine::Component& clone,
                 platform::engine::RectTransform* parent) -> platform::engine::RectTransform* {
                auto& from = static_cast<T&>(source);
                auto& to = static_cast<T&>(clone);
                LureCardClones::CloneCardParameters(from, to, parent);
                return &*to.RectTransform();
              }};
    _kinds[std::type_index(typeid(T))] = std::move(kind);
  }
  template <class T>
  void RegisterWithoutPool(std::string name) {
    Kind kind;
    kind.Name = std::move(name);
    _kinds[std::type_index(typeid(T))] = std::move(kind);
  }
  // None for a kind never registered.
  const Kind* Find(const platform::engine::Component& card) const;

 private:
  std::map<std::type_index, Kind> _kinds;
};

// The copy of the chest flies from where the chest is to the slot's chest
// icon, growing or shrinking to its size; the slot's own icon is hidden
// until the copy lands (or the flight is disposed).
class ChestToChestSlotFlyMechanics final : public IChestToChestSlotFlyMechanics {
 public:
  using Dependencies = platform::di::Deps<GameUiOverlay, IPopupProvidersCollection<QuellbayPopups>, IFlyingItemRunner,
                                          sb::IUiFlyingItemEffectProvider>;
  ChestToChestSlotFlyMechanics(std::shared_ptr<GameUiOverlay> overlay,
                               std::shared_ptr<IPopupProvidersCollection<QuellbayPopups>> popups,
                               std::shared_ptr<IFlyingItemRunner> runner,
                               std::shared_ptr<sb::IUiFlyingItemEffectProvider> effects)
      : _overlay(std::move(overlay)), _popups(std::move(popups)), _runner(std::move(runner)), _effects(std::move(effects)) {}

  // The chest slots screen's view must offer IChestSlotsFlyTargets
  // (InvalidCastException otherwise).
  std::shared_ptr<IFlyingItemHandler> FlyChestToChestSlot(const ChestToChestSlotFlyMechanicsParams& params) override;

 private:
  std::shared_ptr<GameUiOverlay> _overlay;
  std::shared_ptr<IPopupProvidersCollection<QuellbayPopups>> _popups;
  std::shared_ptr<IFlyingItemRunner> _runner;
  std::shared_ptr<sb::IUiFlyingItemEffectProvider> _effects;
};

// A pooled clone of the card flies through the overlay's origin into the
// lures button and goes back to its pool when the flight is disposed.
class LureCardToLureButtonFlyMechanics final : public ILureCardToLureButtonFlyMechanics, public LureCardClones {
 public:
  using Dependencies = platform::di::Deps<IFlyingItemRunner, GameUiOverlay, FlyingCardKinds, ILuresButtonFlyTarget,
                                          sb::IUiFlyingItemEffectProvider>;
  LureCardToLureButtonFlyMechanics(std::shared_ptr<IFlyingItemRunner> runner, std::shared_ptr<GameUiOverlay> overlay,
                                   std::shared_ptr<FlyingCardKinds> cardKinds,
                                   std::shared_ptr<ILuresButtonFlyTarget> luresButton,
                                   std::shared_ptr<sb::IUiFlyingItemEffectProvider> effects)
      : _runner(std::move(runner)),
        _overlay(std::move(overlay)),
        _cardKinds(std::move(cardKinds)),
        _luresButton(std::move(luresButton)),
        _effects(std::move(effects)) {}

  // NotImplementedException for a kind registered without a pool,
  // ArgumentOutOfRangeException ("originalCard") for no card or a kind never
  // registered; both before anything flies.
  std::shared_ptr<IFlyingItemHandler> FlyLureCardSimpleIconToResourceGroup(
      const LureCardToLureButtonFlyMechanicsParams& params) override;

 private:
  std::shared_ptr<IFlyingItemRunner> _runner;
  std::shared_ptr<GameUiOverlay> _overlay;
  std::shared_ptr<FlyingCardKinds> _cardKinds;
  std::shared_ptr<ILuresButtonFlyTarget> _luresButton;
  std::shared_ptr<sb::IUiFlyingItemEffectProvider> _effects;
};

// A head icon with a tail of copies flies to a rectangle; the copies are
// drawn by the spawner's renderers, which go back to their pool when the
// flight is disposed. An item kind with an override flies the override's
// icon and plays its sound.
class TailedItemToUiElementFlyMechanics final : public ITailedItemToUiElementFlyMechanics,
                                                public ITailedItemToPointFlyMechanics {
 public:
  using Dependencies =
      platform::di::Deps<GameUiOverlay, IFlyingItemRunner, sb::IUiFlyingItemEffectProvider, IFlyingItemControllerSpawner,
                         IUiElementTransformProvider, IFlyingElementOverrideProvider,
                         IFlyingElementUiDestinationDataSetuper, services::audio::IAudioPlayer>;
  using Interfaces = platform::di::Contracts<ITailedItemToUiElementFlyMechanics, ITailedItemToPointFlyMechanics>;
  TailedItemToUiElementFlyMechanics(std::shared_ptr<GameUiOverlay> overlay, std::shared_ptr<IFlyingItemRunner> runner,
                                    std::shared_ptr<sb::IUiFlyingItemEffectProvider> effects,
                                    std::shared_ptr<IFlyingItemControllerSpawner> spawner,
                                    std::shared_ptr<IUiElementTransformProvider> transformProvider,
                                    std::shared_ptr<IFlyingElementOverrideProvider> overrides,
                                    std::shared_ptr<IFlyingElementUiDestinationDataSetuper> setuper,
                                    std::shared_ptr<services::audio::IAudioPlayer> audioPlayer)
      : _overlay(std::move(overlay)),
        _runner(std::move(runner)),
        _effects(std::move(effects)),
        _spawner(std::move(spawner)),
        _transformProvider(std::move(transformProvider)),
        _overrides(std::move(overrides)),
        _setuper(std::move(setuper)),
        _audioPlayer(std::move(audioPlayer)) {}

  // NotImplementedException "this type of IFlyingElementType is not
  // implemented yet :(" when the destination is to be found from an item
  // type that holds neither identity; the setuper's and the transform
  // provider's errors pass through. Nothing flies then.
  std::shared_ptr<IFlyingItemHandler> Fly(TailedItemToUiElementFlyMechanicsParams params) override;
  std::shared_ptr<IFlyingItemHandler> Fly(const TailedItemToPointFlyMechanicsParams& params) override;

 private:
  std::shared_ptr<GameUiOverlay> _overlay;
  std::shared_ptr<IFlyingItemRunner> _runner;
  std::shared_ptr<sb::IUiFlyingItemEffectProvider> _effects;
  std::shared_ptr<IFlyingItemControllerSpawner> _spawner;
  std::shared_ptr<IUiElementTransformProvider> _transformProvider;
  std::shared_ptr<IFlyingElementOverrideProvider> _overrides;
  std::shared_ptr<IFlyingElementUiDestinationDataSetuper> _setuper;
  std::shared_ptr<services::audio::IAudioPlayer> _audioPlayer;
};

// Forwards every request to its mechanic.
class UiItemsFlyMechanicsService final : public IUiItemsFlyMechanicsService {
 public:
  using Dependencies = platform::di::Deps<IFlyingItemRunner, IChestToChestSlotFlyMechanics, ITailedItemToUiElementFlyMechanics,
                                          ITailedItemToPointFlyMechanics, ILureCardToLureButtonFlyMechanics>;
  using Interfaces = platform::di::Contracts<IUiItemsFlyMechanicsService>;
  UiItemsFlyMechanicsService(std::shared_ptr<IFlyingItemRunner> runner,
                             std::shared_ptr<IChestToChestSlotFlyMechanics> chestMechanics,
                             std::shared_ptr<ITailedItemToUiElementFlyMechanics> uiElementMechanics,
                             std::shared_ptr<ITailedItemToPointFlyMechanics> pointMechanics,
                             std::shared_ptr<ILureCardToLureButtonFlyMechanics> cardMechanics)
      : _runner(std::move(runner)),
        _chestMechanics(std::move(chestMechanics)),
        _uiElementMechanics(std::move(uiElementMechanics)),
        _pointMechanics(std::move(pointMechanics)),
        _cardMechanics(std::move(cardMechanics)) {}

  std::shared_ptr<IFlyingItemHandler> FlyChestToChestSlot(const ChestToChestSlotFlyMechanicsParams& params) override {
    return _chestMechanics->FlyChestToChestSlot(params);
  }
  std::shared_ptr<IFlyingItemHandler> Fly(TailedItemToUiElementFlyMechanicsParams params) override {
    return _uiElementMechanics->Fly(std::move(params));
  }
  std::shared_ptr<IFlyingItemHandler> Fly(const TailedItemToPointFlyMechanicsParams& params) override {
    return _pointMechanics->Fly(params);
  }
  std::shared_ptr<IFlyingItemHandler> FlyLureCardSimpleIconToResourceGroup(
      const LureCardToLureButtonFlyMechanicsParams& params) override {
    return _cardMechanics->FlyLureCardSimpleIconToResourceGroup(params);
  }
  const platform::reactive::IReadOnlyReactiveProperty<bool>& HasActiveAnimations() const override {
    return _runner->HasActiveAnimations();
  }

 private:
  std::shared_ptr<IFlyingItemRunner> _runner;
  std::shared_ptr<IChestToChestSlotFlyMechanics> _chestMechanics;
  std::shared_ptr<ITailedItemToUiElementFlyMechanics> _uiElementMechanics;
  std::shared_ptr<ITailedItemToPointFlyMechanics> _pointMechanics;
  std::shared_ptr<ILureCardToLureButtonFlyMechanics> _cardMechanics;
};

}  // namespace game::ui

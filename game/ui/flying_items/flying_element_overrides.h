#pragma once
// What a flight needs to know about the kind of thing that flies: the rule
// that picks an interface destination from an item, the identities of the
// common currencies, the override icons and sounds some kinds fly with, and
// the three currency targets of the duel result screen.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/networking/activatable.h"
#include "game/ui/flying_items/fly_destinations.h"
#include "platform/di/dependencies.h"
#include "platform/di/di_container.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

namespace game::ui {

using ItemTypeItemId = ::Common::Base::Types::Structs::ItemTypeItemId;

// Fills a destination data from the identity of what flies.
class IFlyingElementUiDestinationDataSetuper {
 public:
  virtual ~IFlyingElementUiDestinationDataSetuper() = default;
  virtual void FormItemTypeItemId(IFlyingElementUiDestinationData& data, ItemTypeItemId item) const = 0;
  virtual void FormUncommonItemTypeItemId(IFlyingElementUiDestinationData& data, UncommonItemTypeItemId item) const = 0;
};

// Currencies and personal items go to the resource group, rods and lures to
// their buttons, boosters to the booster panel, points to the duel scores;
// anything else is NotImplementedException with the data left as it was.
class DefaultIFlyingElementUiDestinationDataSetuper final : public IFlyingElementUiDestinationDataSetuper {
 public:
  using Interfaces = platform::di::Contracts<IFlyingElementUiDestinationDataSetuper>;
  void FormItemTypeItemId(IFlyingElementUiDestinationData& data, ItemTypeItemId item) const override;
  void FormUncommonItemTypeItemId(IFlyingElementUiDestinationData& data, UncommonItemTypeItemId item) const override;
};

struct FlyingElementUiDestinationUtils {
  static const ItemTypeItemId SoftCurrencyItemTypeItemId;
  static const ItemTypeItemId HardCurrencyItemTypeItemId;
  static const ItemTypeItemId QuestPointsItemTypeItemId;
  static const ItemTypeItemId LureItemTypeItemId;
  static const std::shared_ptr<const IFlyingElementType> SoftCurrencyFlyingElementType;
  static const std::shared_ptr<const IFlyingElementType> HardCurrencyFlyingElementType;
  static const std::shared_ptr<const IFlyingElementType> QuestPointsFlyingElementType;
  static const std::shared_ptr<const IFlyingElementType> LureItemFlyingElementType;
};

class IFlyingElementOverrideProvider {
 public:
  // One kind's override: its icon and the sound it flies with (may be none).
  struct IBinder {
    ::Common::Base::Types::Structs::ItemTypeItemId ItemTypeItemId{};
    std::shared_ptr<platform::engine::RectTransform> Prototype;
    std::optional<std::string> AudioObjectId;
  };
  virtual ~IFlyingElementOverrideProvider() = default;
  virtual const std::vector<IBinder>& Items() const = 0;
  virtual bool TryFindOverride(const IFlyingElementType& type, std::shared_ptr<platform::engine::RectTransform>& element) const = 0;
  virtual bool TryFindOverrideAudio(const IFlyingElementType& type, std::string& audioObjectId) const = 0;
};

struct FlyingElementOverrideProviderUtils {
  // The first binder of the item's identity gives its icon; uncommon kinds
  // have none.
  static bool TryFindOverride(const std::vector<IFlyingElementOverrideProvider::IBinder>& binders,
                              const IFlyingElementType& type, std::shared_ptr<platform::engine::RectTransform>& element);
  // The same binder's sound, when it has one.
  static bool TryFindOverrideAudio(const std::vector<IFlyingElementOverrideProvider::IBinder>& binders,
                                   const IFlyingElementType& type, std::string& audioObjectId);
};

// The designer's list of overrides.
class CommonFlyingElementOverrideAssetProvider : public IFlyingElementOverrideProvider {
 public:
  explicit CommonFlyingElementOverrideAssetProvider(std::vector<IBinder> overrides) : Overrides(std::move(overrides)) {}
  const std::vector<IBinder>& Items() const override { return Overrides; }
  bool TryFindOverride(const IFlyingElementType& type, std::shared_ptr<platform::engine::RectTransform>& element) const override {
    return FlyingElementOverrideProviderUtils::TryFindOverride(Items(), type, element);
  }
  bool TryFindOverrideAudio(const IFlyingElementType& type, std::string& audioObjectId) const override {
    return FlyingElementOverrideProviderUtils::TryFindOverrideAudio(Items(), type, audioObjectId);
  }
  std::vector<IBinder> Overrides;
};

// Hands out copies of the wrapped provider's icons, made once and kept
// inactive under the pool parent, never the designer's own objects.
class PooledFlyingElementOverrideDecoratorProvider final : public IFlyingElementOverrideProvider {
 public:
  PooledFlyingElementOverrideDecoratorProvider(const IFlyingElementOverrideProvider& wrapped,
                                               platform::engine::Transform* poolParent);
  const std::vector<IBinder>& Items() const override { return _items; }
  bool TryFindOverride(const IFlyingElementType& type, std::shared_ptr<platform::engine::RectTransform>& element) const override {
    return FlyingElementOverrideProviderUtils::TryFindOverride(Items(), type, element);
  }
  bool TryFindOverrideAudio(const IFlyingElementType& type, std::string& audioObjectId) const override {
    return FlyingElementOverrideProviderUtils::TryFindOverrideAudio(Items(), type, audioObjectId);
  }

 private:
  std::vector<IBinder> _items;
};

class ICurrencyTargetProvider : public networking::IActivatable {
 public:
  virtual platform::engine::RectTransform* HardCurrencyTarget() const = 0;
  virtual platform::engine::RectTransform* SoftCurrencyTarget() const = 0;
  virtual platform::engine::RectTransform* RankTarget() const = 0;
};

class HardSoftCurrenciesTargetProvider final : public platform::engine::Component, public ICurrencyTargetProvider {
 public:
  HardSoftCurrenciesTargetProvider() = default;
  HardSoftCurrenciesTargetProvider(const HardSoftCurrenciesTargetProvider& other)
      : Component(other), HardCurrency(other.HardCurrency), SoftCurrency(other.SoftCurrency), Rank(other.Rank) {}

  std::shared_ptr<platform::engine::RectTransform> HardCurrency;
  std::shared_ptr<platform::engine::RectTransform> SoftCurrency;
  std::shared_ptr<platform::engine::RectTransform> Rank;

  platform::engine::RectTransform* HardCurrencyTarget() const override { return HardCurrency.get(); }
  platform::engine::RectTransform* SoftCurrencyTarget() const override { return SoftCurrency.get(); }
  platform::engine::RectTransform* RankTarget() const override { return Rank.get(); }
  void Activate() override { gameObject().SetActive(true); }
  void Deactivate() override { gameObject().SetActive(false); }

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override {
    map.Remap(HardCurrency);
    map.Remap(SoftCurrency);
    map.Remap(Rank);
  }
};

class CurrencyTargetInstaller final : public platform::di::Installer {
 public:
  using Dependencies = platform::di::Deps<platform::di::Arg<std::shared_ptr<HardSoftCurrenciesTargetProvider>>>;
  explicit CurrencyTargetInstaller(std::shared_ptr<HardSoftCurrenciesTargetProvider> provider)
      : _provider(std::move(provider)) {}
  void InstallBindings() override { Container().Bind<ICurrencyTargetProvider>().FromInstance(_provider); }

 private:
  std::shared_ptr<HardSoftCurrenciesTargetProvider> _provider;
};

}  // namespace game::ui

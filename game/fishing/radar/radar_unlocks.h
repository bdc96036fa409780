#pragma once
// The facts the radar takes from outside it: whether the mini-game and its
// chance-booster panel are open yet (each from its own count of successful
// fishings), whether the Chance booster is active, and the lure whose fish
// the target shows: the location's equipped lure, or during a duel the lure
// chosen for it. Each is a data object written by its model only. Main thread.
#include <cstdint>
#include <memory>

#include "platform/di/dependencies.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/disposable.h"
#include "shared_model/structs/item_keys.h"

namespace game::player_state {
class IBoostersService;
class DuelStateModel;
class ICardsSystem;
class IEquippedLureCardsData;
class IUserInventoryReader;
class LureCardData;
}  // namespace game::player_state
namespace game::services::balancing {
class IRadarBalancingProvider;
class IRadarUnlockConfig;
}  // namespace game::services::balancing
namespace game::stand_ins {
}  // namespace game::stand_ins

namespace game::fishing::radar {

template <class T>
using ReadOnlyProperty = platform::reactive::IReadOnlyReactiveProperty<T>;
using ItemTypeItemId = ::Common::Base::Types::Structs::ItemTypeItemId;
using LureCard = std::shared_ptr<const player_state::LureCardData>;

// An unlock by the count of successful fishings; `Kind` tells the two apart.
template <class Kind>
class IUnlockData {
 public:
  virtual ~IUnlockData() = default;
  virtual const ReadOnlyProperty<bool>& Unlocked() const = 0;
  virtual ItemTypeItemId UnlockItem() const = 0;
  virtual int32_t UnlockValue() const = 0;
};
template <class Kind>
class IUnlockMutableData : public IUnlockData<Kind> {
 public:
  virtual void SetUnlocked(bool unlocked) = 0;
  virtual void SetUnlockItem(ItemTypeItemId item) = 0;
  virtual void SetUnlockValue(int32_t value) = 0;
};
template <class Kind>
class UnlockData final : public IUnlockMutableData<Kind> {
 public:
  using Interfaces = platform::di::Contracts<IUnlockData<Kind>, IUnlockMutableData<Kind>>;
  const ReadOnlyProperty<bool>& Unlocked() const override { return _unlocked; }
  ItemTypeItemId UnlockItem() const override { return _unlockItem; }
  int32_t UnlockValue() const override { return _unlockValue; }
  void SetUnlocked(bool unlocked) override { _unlocked.SetValue(unlocked); }
  void SetUnlockItem(ItemTypeItemId item) override { _unlockItem = item; }
  void SetUnlockValue(int32_t value) override { _unlockValue = value; }

 private:
  ItemTypeItemId _unlockItem{};
  int32_t _unlockValue = 0;
  platform::reactive::ReactiveProperty<bool> _unlocked{false};
};

// The mini-game itself: open at once, counter or not, when the threshold is 0.
struct RadarSystemUnlock {
  static int32_t UnlockValue(const services::balancing::IRadarUnlockConfig& config);
  static constexpr bool EvaluatedWithoutCounter = true;
};
// Its chance-booster panel: closed until the counter first arrives.
struct RadarBoostersUnlock {
  static int32_t UnlockValue(const services::balancing::IRadarUnlockConfig& config);
  static constexpr bool EvaluatedWithoutCounter = false;
};

// Follows the counter of successful fishings: unlocked while it is at least
// the threshold.
template <class Kind>
class UnlockModel final : public platform::IDisposable {
 public:
  using Interfaces = platform::di::Contracts<platform::IDisposable>;
  using Dependencies = platform::di::Deps<IUnlockMutableData<Kind>, player_state::IUserInventoryReader,
                                          services::balancing::IRadarBalancingProvider>;
  UnlockModel(std::shared_ptr<IUnlockMutableData<Kind>> data, std::shared_ptr<player_state::IUserInventoryReader> inventory,
              std::shared_ptr<services::balancing::IRadarBalancingProvider> radarBalancingProvider);
  ~UnlockModel() override { Dispose(); }
  void Dispose() override;

 private:
  std::shared_ptr<IUnlockMutableData<Kind>> _data;
  std::shared_ptr<platform::reactive::IReadOnlyReactiveProperty<::Common::Base::Types::Structs::ItemValue>> _counter;
  platform::DisposablePtr _subscription;
};

using IRadarUnlockData = IUnlockData<RadarSystemUnlock>;
using IRadarUnlockMutableData = IUnlockMutableData<RadarSystemUnlock>;
using RadarUnlockData = UnlockData<RadarSystemUnlock>;
using RadarUnlockModel = UnlockModel<RadarSystemUnlock>;
using IRadarBoostersUnlockData = IUnlockData<RadarBoostersUnlock>;
using IRadarBoostersUnlockMutableData = IUnlockMutableData<RadarBoostersUnlock>;
using RadarBoostersUnlockData = UnlockData<RadarBoostersUnlock>;
using RadarBoostersUnlockModel = UnlockModel<RadarBoostersUnlock>;
extern template class UnlockModel<RadarSystemUnlock>;
extern template class UnlockModel<RadarBoostersUnlock>;

class IRadarBoostersData {
 public:
  virtual ~IRadarBoostersData() = default;
  // Whether the radar's chance-booster panel is to be visible.
  virtual const ReadOnlyProperty<bool>& Shown() const = 0;
  virtual const ReadOnlyProperty<bool>& ChanceBoosterActivated() const = 0;
};
class IRadarBoostersMutableData : public IRadarBoostersData {
 public:
  virtual void SetShown(bool shown) = 0;
  virtual void SetChanceBoosterActivated(bool activated) = 0;
};
class RadarBoostersData final : public IRadarBoostersMutableData {
 public:
  using Interfaces = platform::di::Contracts<IRadarBoostersData, IRadarBoostersMutableData>;
  const ReadOnlyProperty<bool>& Shown() const override { return _shown; }
  const ReadOnlyProperty<bool>& ChanceBoosterActivated() const override { return _chanceBoosterActivated; }
  void SetShown(bool shown) override { _shown.SetValue(shown); }
  void SetChanceBoosterActivated(bool activated) override { _chanceBoosterActivated.SetValue(activated); }

 private:
  platform::reactive::ReactiveProperty<bool> _shown{false};
  platform::reactive::ReactiveProperty<bool> _chanceBoosterActivated{false};
};

class IRadarBoostersModel {
 public:
  virtual ~IRadarBoostersModel() = default;
  // Shows the panel only while the boosters are unlocked.
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Dispose() = 0;
};

// Starts from the Chance booster's activation as the boosters service holds
// it, so a booster bought before the scene was made widens the zone at once;
// then follows its updates.
class RadarBoostersModel final : public IRadarBoostersModel, public platform::IDisposable {
 public:
  using Interfaces = platform::di::Contracts<IRadarBoostersModel, platform::IDisposable>;
  using Dependencies = platform::di::Deps<IRadarBoostersMutableData, player_state::IBoostersService, IRadarBoostersUnlockData>;
  RadarBoostersModel(std::shared_ptr<IRadarBoostersMutableData> data, std::shared_ptr<player_state::IBoostersService> boostersService,
                     std::shared_ptr<IRadarBoostersUnlockData> boostersUnlock);
  ~RadarBoostersModel() override { Dispose(); }

  void Show() override;
  void Hide() override;
  void Dispose() override;

 private:
  std::shared_ptr<IRadarBoostersMutableData> _data;
  std::shared_ptr<player_state::IBoostersService> _boostersService;
  std::shared_ptr<IRadarBoostersUnlockData> _boostersUnlock;
  platform::DisposablePtr _unlockSubscription;
  platform::DisposablePtr _boosterUpdated;
  bool _isUnlocked = false;
};

class IRadarLuresData {
 public:
  virtual ~IRadarLuresData() = default;
  virtual const ReadOnlyProperty<bool>& Initialized() const = 0;
  // Null while no lure is known.
  virtual const ReadOnlyProperty<LureCard>& ActiveLure() const = 0;
};
class IRadarLuresMutableData : public IRadarLuresData {
 public:
  virtual void SetInitialized(bool initialized) = 0;
  virtual void SetActiveLure(LureCard lure) = 0;
};
class RadarLuresData final : public IRadarLuresMutableData {
 public:
  using Interfaces = platform::di::Contracts<IRadarLuresData, IRadarLuresMutableData>;
  const ReadOnlyProperty<bool>& Initialized() const override { return _initialized; }
  const ReadOnlyProperty<LureCard>& ActiveLure() const override { return _activeLure; }
  void SetInitialized(bool initialized) override { _initialized.SetValue(initialized); }
  void SetActiveLure(LureCard lure) override { _activeLure.SetValue(std::move(lure)); }

 private:
  platform::reactive::ReactiveProperty<bool> _initialized{false};
  platform::reactive::ReactiveProperty<LureCard> _activeLure{nullptr};
};

// The equipped lure, and during a duel the duel's lure (a choice of 0 keeps
// the lure before it); leaving the duel restores the equipped lure. A duel
// already running when the model is made is followed from the start. While
// a duel runs a change of the equipped lure still wins until the next choice.
class RadarLuresModel final : public platform::IDisposable {
 public:
  using Interfaces = platform::di::Contracts<platform::IDisposable>;
  using Dependencies = platform::di::Deps<IRadarLuresMutableData, player_state::IEquippedLureCardsData, player_state::ICardsSystem,
                                          player_state::DuelStateModel>;
  RadarLuresModel(std::shared_ptr<IRadarLuresMutableData> data, std::shared_ptr<player_state::IEquippedLureCardsData> equippedLures,
                  std::shared_ptr<player_state::ICardsSystem> lureCardsSystem,
                  std::shared_ptr<player_state::DuelStateModel> duelStateModel);
  ~RadarLuresModel() override { Dispose(); }
  void Dispose() override;

 private:
  void OnDuelChanged(bool inDuel);
  void EndDuelLure();

  std::shared_ptr<IRadarLuresMutableData> _data;
  std::shared_ptr<player_state::IEquippedLureCardsData> _equippedLures;
  std::shared_ptr<player_state::ICardsSystem> _lureCardsSystem;
  std::shared_ptr<player_state::DuelStateModel> _duelStateModel;
  platform::DisposablePtr _equippedSubscription;
  platform::DisposablePtr _duelLureSubscription;
  platform::DisposablePtr _duelSubscription;
};

}  // namespace game::fishing::radar

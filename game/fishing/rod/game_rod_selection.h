#pragma once
// Which rod the fishing scene shows: the rod equipped in the current
// location, or the rod selector's override while it is set.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/async/task.h"
#include "platform/di/di_container.h"
#include "platform/di/kernel_interfaces.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/disposable.h"

namespace game::player_state {
class IUserInventoryReader;
class UserInventory;
}  // namespace game::player_state
namespace game::startup {
class AppEventsData;
}

namespace game::fishing {

class IGameRodProviderLoader;

class IGameRodData {
 public:
  virtual ~IGameRodData() = default;
  virtual const platform::reactive::IReadOnlyReactiveProperty<int32_t>& EquippedRod() const = 0;
  virtual const platform::reactive::IReadOnlyReactiveProperty<std::optional<int32_t>>& SelectedRod() const = 0;
  virtual void SetSelectedRod(std::optional<int32_t> value) = 0;
};

class GameRodData final : public IGameRodData, public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<player_state::IUserInventoryReader>;
  // InvalidOperationException when the current location has no rod.
  explicit GameRodData(const std::shared_ptr<player_state::IUserInventoryReader>& inventory);
  ~GameRodData() override;

  const platform::reactive::IReadOnlyReactiveProperty<int32_t>& EquippedRod() const override { return _equippedRod; }
  const platform::reactive::IReadOnlyReactiveProperty<std::optional<int32_t>>& SelectedRod() const override {
    return _selectedRod;
  }
  void SetSelectedRod(std::optional<int32_t> value) override { _selectedRod.SetValue(value); }
  void Dispose() override;

 private:
  void UpdateEquippedRod();

  platform::reactive::ReactiveProperty<int32_t> _equippedRod{0};
  platform::reactive::ReactiveProperty<std::optional<int32_t>> _selectedRod{std::nullopt};
  std::vector<platform::DisposablePtr> _subscriptions;
  // The inventory hands out the current location's view without keeping it:
  // its subscription hears changes only while someone holds it.
  std::shared_ptr<const void> _currentLocationView;
  std::map<int32_t, int32_t> _locationRods;
  int32_t _currentLocation = 0;
};

class IGameRodModel {
 public:
  virtual ~IGameRodModel() = default;
  virtual void SetRod(int32_t rod) = 0;
  virtual void SetSelectedRodOverride(int32_t rodOverride) = 0;
  virtual void ClearSelectedRodOverride() = 0;
};

class GameRodModel final : public IGameRodModel {
 public:
  using Dependencies = platform::di::Deps<player_state::UserInventory, IGameRodData>;
  GameRodModel(std::shared_ptr<player_state::UserInventory> inventory, std::shared_ptr<IGameRodData> data)
      : _inventory(std::move(inventory)), _data(std::move(data)) {}
  void SetRod(int32_t rod) override;
  void SetSelectedRodOverride(int32_t rodOverride) override { _data->SetSelectedRod(rodOverride); }
  void ClearSelectedRodOverride() override { _data->SetSelectedRod(std::nullopt); }

 private:
  std::shared_ptr<player_state::UserInventory> _inventory;
  std::shared_ptr<IGameRodData> _data;
};

// Turns changes of the equipped rod and the override into rod loads; a load
// that fails ends its handler and reaches the unobserved-error sink.
class GameRodPresenter final : public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<IGameRodData, IGameRodProviderLoader, startup::AppEventsData>;
  GameRodPresenter(std::shared_ptr<IGameRodData> data, std::shared_ptr<IGameRodProviderLoader> loader,
                   std::shared_ptr<startup::AppEventsData> appEventsData);
  ~GameRodPresenter() override;
  void Dispose() override { UnloadRodPresenter(); }

 private:
  void OnInitialStateEntered();
  platform::async::Task<> RodChanged(int32_t rodId);
  platform::async::Task<> RodOverrideChanged(std::optional<int32_t> rodId);
  void UnloadRodPresenter();

  std::shared_ptr<IGameRodData> _data;
  std::shared_ptr<IGameRodProviderLoader> _loader;
  std::shared_ptr<startup::AppEventsData> _appEventsData;
  std::vector<platform::DisposablePtr> _subscriptions;
  platform::DisposablePtr _unloadingSubscription;
};

class GameRodMvpdInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};


}  // namespace game::fishing

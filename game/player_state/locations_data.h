#pragma once
// The player's current area and the one before it, followed from the
// inventory's location item for every feature that reacts to a change of
// area. Only LocationsModel writes them.
#include <cstdint>
#include <memory>

#include "platform/di/dependencies.h"
#include "platform/di/di_container.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/disposable.h"

namespace game::player_state {

class UserInventory;

class ILocationsData {
 public:
  virtual ~ILocationsData() = default;
  virtual const platform::reactive::IReadOnlyReactiveProperty<int16_t>& CurrentLocation() const = 0;
  virtual int16_t PreviousLocation() const = 0;
};

class ILocationsMutableData {
 public:
  virtual ~ILocationsMutableData() = default;
  virtual platform::reactive::ReactiveProperty<int16_t>& MutableCurrentLocation() = 0;
  virtual int16_t PreviousLocation() const = 0;
  virtual void SetPreviousLocation(int16_t location) = 0;
};

class LocationsData final : public ILocationsData, public ILocationsMutableData {
 public:
  using Dependencies = platform::di::Deps<>;
  using Interfaces = platform::di::Contracts<ILocationsData, ILocationsMutableData>;

  const platform::reactive::IReadOnlyReactiveProperty<int16_t>& CurrentLocation() const override { return _current; }
  platform::reactive::ReactiveProperty<int16_t>& MutableCurrentLocation() override { return _current; }
  int16_t PreviousLocation() const override { return _previous; }
  void SetPreviousLocation(int16_t location) override { _previous = location; }

 private:
  platform::reactive::ReactiveProperty<int16_t> _current{0};
  int16_t _previous = 0;
};

class LocationsModel final : public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<ILocationsMutableData, UserInventory>;
  using Interfaces = platform::di::Contracts<platform::IDisposable>;

  LocationsModel(std::shared_ptr<ILocationsMutableData> data, std::shared_ptr<UserInventory> userInventory);
  LocationsModel(const LocationsModel&) = delete;
  LocationsModel& operator=(const LocationsModel&) = delete;
  ~LocationsModel() override { Dispose(); }

  void Dispose() override;

 private:
  std::shared_ptr<ILocationsMutableData> _data;
  std::shared_ptr<UserInventory> _userInventory;
  std::shared_ptr<void> _view;
  platform::DisposablePtr _subscription;
};

// LocationsModel with itself and its interfaces, created eagerly; the data
// under its two views only.
class LocationsInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::player_state

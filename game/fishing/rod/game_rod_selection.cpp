/*
 * Keeps one equipped rod id in step with the inventory and turns changes of it, or of the
 * override, into rod loads. GameRodData joins the per-location rods with the current location to
 * get that id, and GameRodModel passes choices on to the inventory or to the override. The
 * presenter listens to both values from the initial state on and lets go of them when the location
 * scene starts to unload.
 */
#include "game/fishing/rod/game_rod_selection.h"

#include "game/fishing/rod/game_rod.h"
#include "game/player_state/user_inventory.h"
#include "libs/foundation/log.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/system/exceptions.h"
#include "platform/system/format.h"

namespace game::fishing {

using Orvendal::Logger::Log;
using ItemType = ::Common::Base::Types::Enums::ItemType;

// The location and the map are filled before the first UpdateEquippedRod, because its lookup
// throws on a missing entry. Each handler then updates its own copy first and looks up second.
GameRodData::GameRodData(const std::shared_ptr<player_state::IUserInventoryReader>& inventory) {
  const auto rods = inventory->GetReactiveTypeDictionary(ItemType::LocationRod);
  const auto location = inventory->GetReactive(
      {ItemType::Personal, static_cast<int16_t>(player_state::PersonalItemType::CurrentLocation)});
  _currentLocation = location->Value().Value;
  rods->ForEach([this](const auto& key, const auto& value) { _locationRods[key.ItemId] = value.Value; });
  UpdateEquippedRod();
  _subscriptions.push_back(rods->ObserveAdd().Subscribe([this](const auto& added) {
    _locationRods[added.Key.ItemId] = added.Value.Value;
    UpdateEquippedRod();
  }));
  _subscriptions.push_back(rods->ObserveRemove().Subscribe([this](const auto& removed) {
    _locationRods.erase(removed.Key.ItemId);
    UpdateEquippedRod();
  }));
  _subscriptions.push_back(rods->ObserveReplace().Subscribe([this](const auto& replaced) {
    _locationRods[replaced.Key.ItemId] = replaced.NewValue.Value;
    UpdateEquippedRod();
  }));
  _subscriptions.push_back(location->Subscribe([this](const player_state::ItemValue& value) {
    _currentLocation = value.Value;
    UpdateEquippedRod();
  }));
  _currentLocationView = location;
}

GameRodData::~GameRodData() { Dispose(); }

void GameRodData::Dispose() {
  for (const auto& subscription : _subscriptions) subscription->Dispose();
  _subscriptions.clear();
}

// With rods {1: 10, 2: 20}, location 1 gives 10 and a move to 2 gives 20. A move to 3 throws out
// of the inventory's notification, with _currentLocation already 3 and the equipped rod still 20.
// Removing the current location's entry throws in the same way.
void GameRodData::UpdateEquippedRod() {
  const auto found = _locationRods.find(_currentLocation);
  if (found == _locationRods.end())
    throw platform::InvalidOperationException(platform::FormatText(
        "Can not update Equipped Rod since current location [{0}] has no selected rod", _currentLocation));
  _equippedRod.SetValue(found->second);
}

// Leaves IGameRodData alone: its equipped rod is fed by the inventory's own notifications.
void GameRodModel::SetRod(int32_t rod) { _inventory->SetActiveRod(rod); }

GameRodPresenter::GameRodPresenter(std::shared_ptr<IGameRodData> data, std::shared_ptr<IGameRodProviderLoader> loader,
                                   std::shared_ptr<startup::AppEventsData> appEventsData)
    : _data(std::move(data)), _loader(std::move(loader)), _appEventsData(std::move(appEventsData)) {
  _subscriptions.push_back(_appEventsData->OnInitialStateEntered.Add([this] { OnInitialStateEntered(); }));
  // Held apart from _subscriptions because it also marks that the rod pool has not been released
  // yet.
  _unloadingSubscription = _appEventsData->OnLocationSceneUnloadingStart.Add([this] { UnloadRodPresenter(); });
}

GameRodPresenter::~GameRodPresenter() { UnloadRodPresenter(); }

void GameRodPresenter::OnInitialStateEntered() {
  _subscriptions.push_back(_data->EquippedRod().Subscribe([this](int32_t rodId) { RodChanged(rodId).Forget(); }));
  _subscriptions.push_back(
      _data->SelectedRod().Subscribe([this](std::optional<int32_t> rodId) { RodOverrideChanged(rodId).Forget(); }));
}

// An equipped change under an override loads nothing and is not lost: with override 9, equipping 7
// is skipped here, and clearing the override loads 7 from EquippedRod. The task is forgotten by
// its caller and may resume after disposal, so nothing past the co_await may touch the presenter.
platform::async::Task<> GameRodPresenter::RodChanged(int32_t rodId) {
  Log::Debug("RodChanged Rod #{0}", rodId);
  if (const auto selected = _data->SelectedRod().Value()) {
    Log::Debug("RodChanged Rod Override is set to ROd #{0}", *selected);
    co_return;
  }
  co_await _loader->LoadRodAsync(rodId);
}

platform::async::Task<> GameRodPresenter::RodOverrideChanged(std::optional<int32_t> rodId) {
  Log::Debug(rodId ? platform::FormatText("RodOverrideChanged Rod #{0}", *rodId) : "RodOverrideChanged no override");
  co_await _loader->LoadRodAsync(rodId ? *rodId : _data->EquippedRod().Value());
}

// Reached from the unloading event, Dispose and the destructor; the reset handle lets only the
// first call release the pool.
void GameRodPresenter::UnloadRodPresenter() {
  if (_unloadingSubscription) {
    _unloadingSubscription->Dispose();
    _unloadingSubscription.reset();
    _loader->ReleaseRodPool();
  }
  for (const auto& subscription : _subscriptions) subscription->Dispose();
  _subscriptions.clear();
}

void GameRodMvpdInstaller::InstallBindings() {
  auto& container = Container();
  container.Bind<IGameRodData, platform::IDisposable>().To<GameRodData>().AsSingle();
  container.Bind<IGameRodModel>().To<GameRodModel>().AsSingle();
  // Bound only as IDisposable, so no one asks for it by its own interface; NonLazy gets it built
  // and listening.
  container.Bind<platform::IDisposable>().To<GameRodPresenter>().AsSingle().NonLazy();
}

}  // namespace game::fishing

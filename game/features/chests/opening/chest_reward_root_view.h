/*
 * Connects the chest popup's entry data to the factory that makes the popup. ChestRewardVpFactory
 * gives a GenericVpBinderFactory the popup id, the popup service and the injected presenter
 * factories, and its Create passes on what that factory makes. ChestRewardRootView is built from
 * the entry data and the popup factory, hands both to a ViewToEntryStateBinder and owns that
 * binder until it is disposed.
 */
#pragma once
// The chest opening popup follows the opening's readiness: shown with its
// presenters bound whenever a chest waits, hidden when none does.
#include <memory>
#include <vector>

#include "game/ui/mvpd_static_extensions.h"
#include "game/ui/presenters.h"
#include "game/ui/view_entries.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace game::ui {
class IQbPopupService;
}

namespace game::features::chests {

class IChestRewardVpFactory : public ui::IPopupFactoryOfView {};

class ChestRewardVpFactory final : public IChestRewardVpFactory {
 public:
  using Dependencies = platform::di::Deps<ui::IQbPopupService, platform::di::All<ui::IPresenterFactory>>;
  using Interfaces = platform::di::Contracts<IChestRewardVpFactory>;
  ChestRewardVpFactory(std::shared_ptr<ui::IQbPopupService> popupService, const std::vector<std::shared_ptr<ui::IPresenterFactory>>& presenters)
      : _factory(ui::QuellbayPopups::ChestReward, std::move(popupService), ui::ToPresenterFactories(presenters)) {}
  std::shared_ptr<ui::IPopup> Create() override { return _factory.Create(); }

 private:
  ui::GenericVpBinderFactory _factory;
};

class ChestRewardRootView final : public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<ui::ChestRewardViewEntryData, IChestRewardVpFactory>;
  ChestRewardRootView(const std::shared_ptr<ui::ChestRewardViewEntryData>& entry, std::shared_ptr<IChestRewardVpFactory> factory) {
    auto binder = std::make_shared<ui::ViewToEntryStateBinder>(std::move(factory));
    binder->BindViewEntryData(*entry);
    _disposables.push_back(binder);
  }
  ~ChestRewardRootView() override { Dispose(); }
  void Dispose() override {
    // The list is emptied before the loop, so a second Dispose finds nothing to do; the destructor
    // calls Dispose again after an explicit one.
    for (auto& disposable : std::exchange(_disposables, {}))
      if (disposable) disposable->Dispose();
  }

 private:
  std::vector<platform::DisposablePtr> _disposables;
};

}  // namespace game::features::chests

#pragma once
// The rate-us popup follows its entry state: shown with its presenter bound
// while the prompt is wanted, hidden when it is not.
#include <memory>
#include <utility>
#include <vector>

#include "game/ui/mvpd_static_extensions.h"
#include "game/ui/presenters.h"
#include "game/ui/view_entries.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace game::ui {
class IQbPopupService;
}

namespace game::features::system_popups {

class IRateUsVpFactory : public ui::IPopupFactoryOfView {};

class RateUsVpFactory final : public IRateUsVpFactory {
 public:
  using Dependencies = platform::di::Deps<ui::IQbPopupService, platform::di::All<ui::IPresenterFactory>>;
  using Interfaces = platform::di::Contracts<IRateUsVpFactory>;
  RateUsVpFactory(std::shared_ptr<ui::IQbPopupService> popupService, const std::vector<std::shared_ptr<ui::IPresenterFactory>>& presenters)
      : _factory(ui::QuellbayPopups::RateUs, std::move(popupService), ui::ToPresenterFactories(presenters)) {}
  std::shared_ptr<ui::IPopup> Create() override { return _factory.Create(); }

 private:
  ui::GenericVpBinderFactory _factory;
};

class RateUsRootView final : public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<ui::RateUsViewEntryData, IRateUsVpFactory>;
  RateUsRootView(const std::shared_ptr<ui::RateUsViewEntryData>& entry, std::shared_ptr<IRateUsVpFactory> factory) {
    auto binder = std::make_shared<ui::ViewToEntryStateBinder>(std::move(factory));
    binder->BindViewEntryData(*entry);
    _disposables.push_back(binder);
  }
  ~RateUsRootView() override { Dispose(); }
  void Dispose() override {
    for (auto& disposable : std::exchange(_disposables, {}))
      if (disposable) disposable->Dispose();
  }

 private:
  std::vector<platform::DisposablePtr> _disposables;
};

}  // namespace game::features::system_popups

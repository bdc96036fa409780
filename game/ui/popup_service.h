#pragma once
// The one popup service features ask for: the stack, the manager's events,
// bindings and providers, the fishing screen's navigator and the layers
// behind one name. Its installers build the machinery in the application's
// container; each container with popup providers refills the manager's
// provider map when it starts, so the last container started decides it.
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/state_machine/fishing_game_states.h"
#include "game/ui/popup_ids.h"
#include "game/ui/popup_manager.h"
#include "platform/di/di_container.h"

namespace game::ui {

template <class TState>
class IPopupNavigation {
 public:
  virtual ~IPopupNavigation() = default;
  virtual std::optional<TState> ReturnBackStates() const = 0;
  virtual bool ClearPopupStackOnClose() const = 0;
  virtual bool ClearPopupStackOnShow() const = 0;
  virtual int Layer() const = 0;
  virtual bool SkipStateSwitching() const = 0;
  virtual bool ForceStateSwitchingWhenNextPopupAvailable() const = 0;
};

template <class TId, class TNavigation, class TNavigationType>
class IPopupNavigator {
 public:
  virtual ~IPopupNavigator() = default;
  virtual std::shared_ptr<IPopup> ShowPopup(TId id, std::shared_ptr<const TNavigation> navigationData,
                                            const std::any& model) = 0;
  // Closing `popup` then drives the machine as `navigation` says.
  virtual void BindCustomNavigation(const std::shared_ptr<IPopup>& popup,
                                    std::shared_ptr<const TNavigation> navigation) = 0;
};

using FishingPopupNavigation = IPopupNavigation<state_machine::FishingGameStates>;

class IQbPopupNavigator
    : public IPopupNavigator<QuellbayPopups, FishingPopupNavigation, state_machine::FishingGameStates> {};

class IQbPopupService : public IPopupStackManager,
                        public IPopupEventsManager<QuellbayPopups>,
                        public IPopupToIdBinder<QuellbayPopups>,
                        public IPopupProvidersCollection<QuellbayPopups>,
                        public IQbPopupNavigator,
                        public IPopupsViewLayerProvider {};

class QbPopupManager final : public PopupManager<QuellbayPopups> {
 public:
  using Dependencies = platform::di::Deps<IPopupStackManager, IPopupsViewLayerProvider, IScreensData>;
  using Interfaces = platform::di::Contracts<IPopupEventsManager<QuellbayPopups>, IPopupToIdBinder<QuellbayPopups>,
                                             IPopupProvidersCollection<QuellbayPopups>, IPopupShower<QuellbayPopups>>;
  using PopupManager::PopupManager;
};

// Each member goes to the object that owns it.
class QbPopupService final : public IQbPopupService {
 public:
  using Dependencies =
      platform::di::Deps<IPopupStackManager, IPopupEventsManager<QuellbayPopups>, IPopupToIdBinder<QuellbayPopups>,
                         IPopupProvidersCollection<QuellbayPopups>, IQbPopupNavigator, IPopupsViewLayerProvider>;
  using IPopupEventsManager<QuellbayPopups>::AddPopupShowListener;
  using IPopupEventsManager<QuellbayPopups>::AddPopupCloseListener;
  using IPopupEventsManager<QuellbayPopups>::RemovePopupShowListener;
  using IPopupEventsManager<QuellbayPopups>::RemovePopupCloseListener;

  QbPopupService(std::shared_ptr<IPopupStackManager> stack, std::shared_ptr<IPopupEventsManager<QuellbayPopups>> events,
                 std::shared_ptr<IPopupToIdBinder<QuellbayPopups>> binder,
                 std::shared_ptr<IPopupProvidersCollection<QuellbayPopups>> providers,
                 std::shared_ptr<IQbPopupNavigator> navigator, std::shared_ptr<IPopupsViewLayerProvider> layers);

  platform::Event<std::shared_ptr<IPopup>>& OnPopupInStackShown() override { return _stack->OnPopupInStackShown(); }
  platform::Event<std::shared_ptr<IPopup>>& OnPopupInStackClosed() override { return _stack->OnPopupInStackClosed(); }
  platform::Event<>& OnAllPopupsClosed() override { return _stack->OnAllPopupsClosed(); }
  int PopupsInStackThatAffectStateMachine() const override { return _stack->PopupsInStackThatAffectStateMachine(); }
  int PopupsInStack() const override { return _stack->PopupsInStack(); }
  std::vector<std::shared_ptr<IPopup>> Popups() const override { return _stack->Popups(); }
  void PushPopup(std::shared_ptr<IPopup> popup, bool affectsStateMachine) override {
    _stack->PushPopup(std::move(popup), affectsStateMachine);
  }

  PopupEvent& OnPopupShown() override { return _events->OnPopupShown(); }
  PopupEvent& OnPopupClosed() override { return _events->OnPopupClosed(); }
  platform::DisposablePtr AddPopupShowListener(QuellbayPopups id, std::shared_ptr<IPopupListenerBinding> binding) override {
    return _events->AddPopupShowListener(id, std::move(binding));
  }
  platform::DisposablePtr AddPopupCloseListener(QuellbayPopups id, std::shared_ptr<IPopupListenerBinding> binding) override {
    return _events->AddPopupCloseListener(id, std::move(binding));
  }
  void RemovePopupShowListener(QuellbayPopups id, const platform::detail::DelegateIdentity& callback) override {
    _events->RemovePopupShowListener(id, callback);
  }
  void RemovePopupCloseListener(QuellbayPopups id, const platform::detail::DelegateIdentity& callback) override {
    _events->RemovePopupCloseListener(id, callback);
  }

  const Binding& PopupToTypeBinding() const override { return _binder->PopupToTypeBinding(); }
  std::map<QuellbayPopups, std::shared_ptr<IPopupProvider>>& Providers() override { return _providers->Providers(); }

  std::shared_ptr<IPopup> ShowPopup(QuellbayPopups id, std::shared_ptr<const FishingPopupNavigation> navigationData,
                                    const std::any& model) override {
    return _navigator->ShowPopup(id, std::move(navigationData), model);
  }
  void BindCustomNavigation(const std::shared_ptr<IPopup>& popup,
                            std::shared_ptr<const FishingPopupNavigation> navigation) override {
    _navigator->BindCustomNavigation(popup, std::move(navigation));
  }

  std::shared_ptr<IPopupsViewManager> GetLayer(int layerId) override { return _layers->GetLayer(layerId); }

 private:
  std::shared_ptr<IPopupStackManager> _stack;
  std::shared_ptr<IPopupEventsManager<QuellbayPopups>> _events;
  std::shared_ptr<IPopupToIdBinder<QuellbayPopups>> _binder;
  std::shared_ptr<IPopupProvidersCollection<QuellbayPopups>> _providers;
  std::shared_ptr<IQbPopupNavigator> _navigator;
  std::shared_ptr<IPopupsViewLayerProvider> _layers;
};

// Refills the provider map from every provider the constructing container
// sees, its own first; a second provider for one identifier fails the
// refill there (ArgumentException) with the earlier ones in place.
class PopupProvidersUpdater final {
 public:
  using Dependencies =
      platform::di::Deps<IPopupProvidersCollection<QuellbayPopups>, platform::di::All<IPopupProvider>>;
  PopupProvidersUpdater(const std::shared_ptr<IPopupProvidersCollection<QuellbayPopups>>& providersCollection,
                        const std::vector<std::shared_ptr<IPopupProvider>>& providers);
};

// The address of a popup template: its name with the template extension.
std::string PopupTemplateAddress(std::string_view name);

// The stack, the manager, the navigator, the service and the layers, and the
// layer roots active in the loaded scenes now.
class PopupServiceInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

// The location scene's two menus, lazily built from their templates, and
// the refill of the provider map when the scene's container starts.
template <class TRodsRootView, class TLuresMenuView>
class ScenePopupProvidersInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override {
    platform::di::DiContainer& container = Container();
    container.Bind<PopupProvidersUpdater>().AsTransient().NonLazy();
    container.Bind<IPopupProvider>()
        .template To<LazyAddressableSingleInstanceProvider<TRodsRootView>>()
        .AsCached()
        .WithArguments(static_cast<int>(QuellbayPopups::RodsMenu), PopupTemplateAddress("RodsMenu"));
    container.Bind<IPopupProvider>()
        .template To<LazyAddressableSingleInstanceProvider<TLuresMenuView>>()
        .AsCached()
        .WithArguments(static_cast<int>(QuellbayPopups::LuresMenu), PopupTemplateAddress("LuresMenu"));
  }
};

}  // namespace game::ui

#pragma once
// Binding a popup provider to an identifier from a feature's installer.
#include <functional>
#include <memory>

#include "game/ui/popup_providers.h"
#include "libs/game_utils/di_container_extensions.h"

namespace game::ui {

struct PopupProvidersInstallUtils {
  // The instance and its provider in `subContainer`, the provider disposed
  // with the nearest named container; `mainContainer` serves it as
  // IPopupProvider, made when it starts.
  template <class TPopup, class TId>
  static void BindPopupSingleInstanceProvider(platform::di::DiContainer& mainContainer,
                                              const std::shared_ptr<platform::di::DiContainer>& subContainer,
                                              std::shared_ptr<TPopup> instance, TId id) {
    BindPopupSingleInstanceProvider<TPopup>(
        mainContainer, subContainer, [instance = std::move(instance)](platform::di::DiContainer&) { return instance; }, id);
  }
  // The same, the instance made by `make` over the sub-container on first use.
  template <class TPopup, class TId>
  static void BindPopupSingleInstanceProvider(
      platform::di::DiContainer& mainContainer, const std::shared_ptr<platform::di::DiContainer>& subContainer,
      std::function<std::shared_ptr<TPopup>(platform::di::DiContainer&)> make, TId id) {
    subContainer->Bind<TPopup>()
        .FromMethod([make = std::move(make)](platform::di::InjectContext& context) { return make(*context.Container); })
        .AsSingle();
    auto provider = subContainer->BindInterfacesAndSelfTo<SingleInstanceProvider<TPopup>>();
    provider.AsCached().WithArguments(static_cast<int>(id));
    Ext::SubscribeIDisposableAfterResolve(provider);
    ServeFrom<SingleInstanceProvider<TPopup>>(mainContainer, subContainer);
  }
  template <class TPopup, class TId>
  static void BindUiBuiltProvider(platform::di::DiContainer& mainContainer,
                                  const std::shared_ptr<platform::di::DiContainer>& subContainer,
                                  std::shared_ptr<TPopup> instance, TId id) {
    subContainer->Bind<TPopup>().FromInstance(std::move(instance));
    subContainer->BindInterfacesAndSelfTo<UiBuiltPopupProvider<TPopup>>().AsCached().WithArguments(static_cast<int>(id));
    ServeFrom<UiBuiltPopupProvider<TPopup>>(mainContainer, subContainer);
  }

 private:
  using Ext = Quellbay::Utils::ContainerQuellbayStaticExtensions;
  template <class TProvider>
  static void ServeFrom(platform::di::DiContainer& mainContainer, std::shared_ptr<platform::di::DiContainer> subContainer) {
    auto binding = mainContainer.Bind<IPopupProvider>().To<TProvider>();
    Ext::FromSubContainerInstanceCached(binding, std::move(subContainer));
    binding.NonLazy();
  }
};

}  // namespace game::ui

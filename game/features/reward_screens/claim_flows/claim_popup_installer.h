#pragma once
// The installers that sit on the claim popups' layouts. They install into one
// container that all claim popups share (their presenters and icon pools
// live there); each popup's provider goes to the main container, the one
// whose popup service shows them. Installed into one container alone, that
// container is both.
#include <memory>

#include "game/ui/popup_ids.h"
#include "game/ui/popup_providers_install.h"
#include "platform/engine/container_contexts.h"

namespace game::features::reward_screens {

class RewardsClaimPopupInstaller : public platform::engine::MonoInstaller {
 public:
  void InstallInto(platform::di::DiContainer& sharedContainer, platform::di::DiContainer& mainContainer) {
    _main = &mainContainer;
    platform::engine::MonoInstaller::InstallInto(sharedContainer);
    _main = nullptr;
  }
  using platform::engine::MonoInstaller::InstallInto;

 protected:
  RewardsClaimPopupInstaller() = default;
  RewardsClaimPopupInstaller(const RewardsClaimPopupInstaller& other) : MonoInstaller(other) {}

  platform::di::DiContainer& MainContainer() const { return _main ? *_main : Container(); }
  // `view` in a child of the shared container, offered in the main one as
  // the single popup of `id`.
  template <class TView>
  void BindPopup(const std::shared_ptr<TView>& view, ui::QuellbayPopups id) const {
    ui::PopupProvidersInstallUtils::BindPopupSingleInstanceProvider(MainContainer(), Container().CreateSubContainer(), view, id);
  }

 private:
  platform::di::DiContainer* _main = nullptr;
};

// Sits on the object that holds the claim popups' layouts and keeps the
// container they share, a child of the scene's.
class RewardsClaimPopupsContext final : public platform::engine::Component {
 public:
  RewardsClaimPopupsContext() = default;
  // A copy shares nothing.
  RewardsClaimPopupsContext(const RewardsClaimPopupsContext& other) : Component(other) {}

  // Runs every claim popup installer under this object into the shared
  // container, their popups offered in `mainContainer`. Once that container
  // has resolved, the components under this object are injected from the
  // shared one and its eager objects (the presenters) are made.
  void InstallInto(platform::di::DiContainer& mainContainer);
  const std::shared_ptr<platform::di::DiContainer>& SharedContainer() const { return _container; }

 protected:
  // The shared container holds the scene's, which holds these views.
  void OnDestroy() override { _container.reset(); }

 private:
  std::shared_ptr<platform::di::DiContainer> _container;
};

}  // namespace game::features::reward_screens

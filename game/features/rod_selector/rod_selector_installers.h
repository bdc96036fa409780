#pragma once
// The rod selector's two scene installers: the floating button's, which the
// hub runs into the scene's container, and the wheel's, on the wheel's
// layout. Each binds its view under its faces and its presenter, made at
// once; the wheel's also binds the materials its views draw with and its
// record of the current area.
#include <memory>

#include "game/ui/hub_faces.h"
#include "platform/engine/container_contexts.h"

namespace game::features::rod_selector {

class RodSelectorButtonView;
class RodSelectorView;

class RodSelectorButtonInstaller final : public ui::HubButtonInstallerBase {
 public:
  // Required; an empty field fails the install with its name.
  std::shared_ptr<RodSelectorButtonView> _rodSelectorButtonView;

  void Install(platform::di::DiContainer& container) override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

class RodSelectorInstaller final : public platform::engine::MonoInstaller {
 public:
  // Required; an empty field fails the install with its name.
  std::shared_ptr<RodSelectorView> _rodSelectorView;

  void InstallBindings() override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

}  // namespace game::features::rod_selector

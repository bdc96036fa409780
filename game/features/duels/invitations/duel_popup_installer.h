#pragma once
// The invitations' part of the location scene: the scene's popup view, the
// popup's designer values and the scene controller, built eagerly so that it
// wires itself without anybody asking.
#include <memory>

#include "platform/di/dependencies.h"
#include "platform/di/di_container.h"

namespace game::features::duels {

class DuelPopupSettings;
class IDuelPopupView;

class DuelPopupInstaller final : public platform::di::Installer {
 public:
  using Dependencies = platform::di::Deps<platform::di::Arg<std::shared_ptr<IDuelPopupView>>,
                                          platform::di::Arg<std::shared_ptr<DuelPopupSettings>>>;
  DuelPopupInstaller(std::shared_ptr<IDuelPopupView> popupView, std::shared_ptr<DuelPopupSettings> settings)
      : _popupView(std::move(popupView)), _settings(std::move(settings)) {}
  void InstallBindings() override;

 private:
  std::shared_ptr<IDuelPopupView> _popupView;
  std::shared_ptr<DuelPopupSettings> _settings;
};

}  // namespace game::features::duels

#pragma once
// The asset loads' message popups through the game's popup navigator: the
// generic popup on the requested layer, switching no fishing state.
#include <memory>

#include "game/services/dynamic_assets/generic_popup_navigator.h"
#include "game/ui/popup_service.h"
#include "platform/di/dependencies.h"

namespace game::ui {

class GenericPopupNavigator final : public services::dynamic_assets::IGenericPopupNavigator {
 public:
  // Without a navigator no popup is shown. The navigator is held weakly: the
  // popup templates' factory, below the navigator, reaches this class.
  using Dependencies = platform::di::Deps<platform::di::Optional<IQbPopupNavigator>>;
  using Interfaces = platform::di::Contracts<services::dynamic_assets::IGenericPopupNavigator>;
  explicit GenericPopupNavigator(std::shared_ptr<IQbPopupNavigator> navigator) : _navigator(std::move(navigator)) {}

  std::shared_ptr<services::dynamic_assets::IShownGenericPopup> SetupAndShowGenericPopup(
      services::dynamic_assets::GenericPopupRequest request) override;

 private:
  std::weak_ptr<IQbPopupNavigator> _navigator;
};

}  // namespace game::ui

#pragma once
// What the asset loads need of the popup service: the generic message popup
// with its buttons, shown on a layer without switching the fishing state,
// and a way to hide it again. The composition root binds it to the game's
// popup service.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game::services::dynamic_assets {

struct GenericPopupButton {
  std::string Text;
  std::function<void()> Callback;
};

struct GenericPopupRequest {
  std::string Header;
  std::string Text;
  bool HaveCloseButton = false;
  std::vector<GenericPopupButton> Buttons;
  int32_t Layer = 0;
};

class IShownGenericPopup {
 public:
  virtual ~IShownGenericPopup() = default;
  virtual void Hide() = 0;
};

class IGenericPopupNavigator {
 public:
  virtual ~IGenericPopupNavigator() = default;
  // Null when no popup was shown.
  virtual std::shared_ptr<IShownGenericPopup> SetupAndShowGenericPopup(GenericPopupRequest request) = 0;
};

}  // namespace game::services::dynamic_assets

#pragma once
// The card that leads the Lures tab: the time until the lure offers renew
// and a button that renews them at once for a watched ad.
#include <memory>
#include <string>

#include "game/ui/view_controllers.h"
#include "platform/system/event.h"
#include "platform/ui/widgets.h"

namespace game::features::shop {

class LureShopAdsTabItemView final : public ui::BaseViewController {
 public:
  // Set in the layout.
  std::shared_ptr<platform::ui::Text> _timerText;
  std::shared_ptr<platform::ui::Button> _refreshButton;

  platform::Event<> OnRefreshButtonPress;

  LureShopAdsTabItemView() = default;
  // A copy (Instantiate) keeps the layout's parts, and no listeners.
  LureShopAdsTabItemView(const LureShopAdsTabItemView& other)
      : BaseViewController(other), _timerText(other._timerText), _refreshButton(other._refreshButton) {}

  void SetTimer(std::string text);
  void SetButtonEnability(bool enabled);

 protected:
  void Awake() override;
  void OnCloned(const platform::engine::CloneMap& map) override;
};

}  // namespace game::features::shop

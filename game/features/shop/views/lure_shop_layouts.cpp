/*
 * Builds the ad card's object tree from designer values: a root with the card component, a timer
 * text and a refresh button with a label. TextValue supplies a default for each value left out,
 * and the finished parts are stored on the card, which is returned.
 */
#include "game/features/shop/views/lure_shop_layouts.h"

#include <string>

#include <nlohmann/json.hpp>

#include "game/features/chests/views/layout_parts.h"
#include "game/features/shop/views/lure_shop_ads_tab_item_view.h"
#include "platform/assets/designer_values.h"
#include "platform/ui/widgets.h"

namespace game::features::shop {

namespace {

using game::features::chests::layout::PartOn;
using game::features::chests::layout::UiObject;

// The fallback applies only when the key is absent; a key that is present is always read through
// DesignerValue.
std::string TextValue(const nlohmann::json& values, const char* key, const char* fallback) {
  return values.contains(key) ? platform::assets::DesignerValue<std::string>(values, key) : std::string(fallback);
}

}  // namespace

std::shared_ptr<LureShopAdsTabItemView> BuildLureShopAdsCard(platform::engine::Transform* parent,
                                                             const nlohmann::json& designerValues) {
  auto root = UiObject(TextValue(designerValues, "name", "LureShopAdsCard"), parent, false);
  auto card = root->AddComponent<LureShopAdsTabItemView>();
  auto* at = &root->transform();
  card->_timerText = PartOn<platform::ui::Text>("TimerText", at);
  card->_timerText->SetText(TextValue(designerValues, "_timerText", ""));
  card->_refreshButton = PartOn<platform::ui::Button>("RefreshButton", at);
  // The label hangs under the button, not the root, so the button has to be made first. No pointer
  // to it is kept on the card.
  PartOn<platform::ui::Text>("Label", &card->_refreshButton->transform())
      ->SetText(TextValue(designerValues, "_refreshButtonLabel", "Refresh"));
  return card;
}

}  // namespace game::features::shop

/*
 * Answers which object a flying card heads for, and tints the lure panel's glow by rarity. The
 * highlighter takes its settings from the injected provider in Construct, which must run before
 * the first ToggleHighlight.
 */
#include "game/ui/rewards_claim/card_panels.h"

#include "platform/system/exceptions.h"

namespace game::ui {

std::shared_ptr<platform::engine::GameObject> CardPanelTargetHolder::GetTarget(PanelTargetType key) const {
  switch (key) {
    case PanelTargetType::Center:
      return _centerTarget;
    case PanelTargetType::Panel:
      return _panelTarget;
  }
  // Reached only by a value outside the enum, such as one cast from an integer.
  throw platform::ArgumentOutOfRangeException("key");
}

void LureCardImageHighlighter::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  platform::engine::InjectMethod(*this, &LureCardImageHighlighter::Construct, container, arguments);
}

// Asks the provider once and keeps the answer for all later highlights.
void LureCardImageHighlighter::Construct(std::shared_ptr<player_state::IRewardsClaimViewSettingsProvider> settingsProvider) {
  _settings = settingsProvider->GetLureCardFlowSettings();
}

void LureCardImageHighlighter::ToggleHighlight(const player_state::ItemRarity& rarity, bool) {
  if (!_settings) throw platform::InvalidOperationException("LureCardImageHighlighter was never constructed.");
  // The picture is optional, unlike the settings: without it the call ends quietly.
  if (_highlightImage) _highlightImage->material = _settings->GetHighlightMaterial(rarity);
}

}  // namespace game::ui

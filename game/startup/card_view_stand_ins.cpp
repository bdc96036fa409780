/*
 * Registers bare card templates, a rectangle and a view, under the same three lure and rod names
 * that RegisterCardTemplates uses, but without a layout.
 */
#include "game/startup/card_view_stand_ins.h"

#include "game/player_state/cards/lure_card_data.h"

#include <string>

#include "game/features/cards/reward_card_templates.h"
#include "game/startup/bindings/asset_address.h"
#include "platform/assets/addressables.h"

namespace game::startup {

// The qualified call reaches the base overload, which stores the card in Data, so BaseCardData
// returns it too.
void LureCardView::SetData(std::shared_ptr<const player_state::LureCardData> card) { BaseCardView::SetData(std::move(card)); }


namespace {
template <class TView>
void RegisterCardViewTemplate(std::string_view name) {
  // The lambda owns a copy of the name, as the view may not outlive this call. The designer values
  // are ignored.
  platform::assets::Addressables::RegisterTemplate(bindings::AssetAddress(name), [name = std::string(name)](const nlohmann::json&) {
    auto card = platform::engine::GameObject::CreateTemplate(name);
    card->AddComponent<platform::engine::RectTransform>();
    card->AddComponent<TView>();
    return card;
  });
}
}  // namespace

void RegisterCardViewTemplates() {
  RegisterCardViewTemplate<LureCardView>("LureCard");
  RegisterCardViewTemplate<RodCardView>("RodCard");
  RegisterCardViewTemplate<RodCardCompactView>("CompactRodCard");
  features::cards::RegisterRewardCardTemplates();
}

}  // namespace game::startup

/*
 * Fills the lure popup's tag texts after the base class has set the labels.
 */
#include "game/features/cards_menu/widgets/card_info_popups.h"

#include "platform/system/format.h"

namespace game::features::cards_menu {

void LureInfoPopup::UpdateVisuals(const player_state::LureCardPtr& card) {
  BaseCardInfoPopup::UpdateVisuals(card);
  if (card) SetTags(*card);
}

void LureInfoPopup::SetTags(const player_state::LureCardData& card) {
  for (size_t i = 0; i < _tags.size(); ++i) {
    const auto& text = _tags[i];
    if (!text) continue;
    // With three texts and two tags, texts 0 and 1 show and text 2 hides; a fourth tag would have
    // no text. Without a tag list, all texts hide.
    const bool shown = card.Tags && i < card.Tags->size();
    text->gameObject().SetActive(shown);
    if (!shown) continue;
    const auto& tag = (*card.Tags)[i];
    // A tag the designers left without text says so instead of going blank.
    text->SetText(tag.Text.empty() ? platform::FormatText(NotLocalizedFormat, tag.ToString()) : tag.Text);
  }
}

void LureInfoPopup::OnCloned(const platform::engine::CloneMap& map) {
  BaseCardInfoPopup::OnCloned(map);
  for (auto& tag : _tags) map.Remap(tag);
}

}  // namespace game::features::cards_menu

/*
 * Fills the tag labels of the result screens. A rarity tag takes its name from the localisation
 * provider and its image and text colours from the cards settings, so Construct must run before
 * its first UpdateModel. The tag row needs no services and reuses its fixed labels on each update.
 */
#include "game/ui/results/result_tags.h"

#include "game/player_state/cards/cards_settings_accessor.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/ui/results/resizable_text.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::ui {

void RarityTag::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  platform::engine::InjectMethod(*this, &RarityTag::Construct, container, arguments);
}

void RarityTag::Construct(std::shared_ptr<services::localisation::LocalisationDataProvider> localisationDataProvider,
                          std::shared_ptr<player_state::ICardsSettingsAccessor> cardsSettings) {
  _localisationDataProvider = std::move(localisationDataProvider);
  _cardsSettings = std::move(cardsSettings);
}

void RarityTag::UpdateModel(ItemRarity rarity) {
  _image->SetColor(_cardsSettings->GetColorForRarity(rarity));
  _text->Show();
  _text->UpdateModel(_localisationDataProvider->GetLocalisedRarity(rarity));
  _text->SetTextColor(_cardsSettings->GetTextColorForRarity(rarity));
}

void RarityTag::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(_text);
  map.Remap(_image);
}

void TagsListController::UpdateModel(std::vector<std::string> tags) {
  for (size_t i = 0; i < _tags.size(); ++i) {
    // Two texts on three slots fill slots 0 and 1 and hide slot 2; a later, longer list shows it
    // again.
    if (i < tags.size()) {
      _tags[i]->Show();
      _tags[i]->UpdateModel(tags[i]);
    } else {
      _tags[i]->Hide();
    }
  }
}

void TagsListController::OnCloned(const platform::engine::CloneMap& map) {
  for (auto& tag : _tags) map.Remap(tag);
}

// Builds in code what a layout would otherwise set, wiring the label and image by hand. The tag is
// returned without its services, so it must be injected before it is updated.
std::shared_ptr<RarityTag> BuildRarityTag(platform::engine::GameObject& object) {
  namespace engine = platform::engine;
  // A rectangle already on the object is kept with its size and anchors.
  if (!object.GetComponent<engine::RectTransform>()) object.AddComponent<engine::RectTransform>();
  auto label = engine::GameObject::Create("Label", &object.transform());
  label->AddComponent<engine::RectTransform>();
  auto text = label->AddComponent<ResizableText>();
  text->_text = label->AddComponent<platform::ui::Text>();
  auto tag = object.AddComponent<RarityTag>();
  tag->_image = object.AddComponent<platform::ui::Image>();
  tag->_text = text;
  return tag;
}

}  // namespace game::ui

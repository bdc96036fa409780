#pragma once
// The rarity label of a fish, lure or rod, coloured by its rarity, and a
// fixed row of tag labels filled from a list of texts.
#include <memory>
#include <string>
#include <vector>

#include "game/ui/model_view_controllers.h"
#include "game/ui/result_widget_faces.h"
#include "shared_model/enums/item_type.h"

namespace platform::ui {
class Image;
}
namespace game::player_state {
class ICardsSettingsAccessor;
}
namespace game::services::localisation {
class LocalisationDataProvider;
}

namespace game::ui {

class ResizableText;

class RarityTag final : public SimpleModelViewController<::Common::Base::Types::Enums::ItemRarity>, public IRarityTag {
 public:
  using ItemRarity = ::Common::Base::Types::Enums::ItemRarity;
  using SimpleModelViewController<ItemRarity>::UpdateModel;

  // Set in the layout.
  std::shared_ptr<ResizableText> _text;
  std::shared_ptr<platform::ui::Image> _image;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<services::localisation::LocalisationDataProvider> localisationDataProvider,
                 std::shared_ptr<player_state::ICardsSettingsAccessor> cardsSettings);

  void UpdateModel(ItemRarity rarity) override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisationDataProvider;
  std::shared_ptr<player_state::ICardsSettingsAccessor> _cardsSettings;
};

class TagsListController final : public SimpleModelViewController<std::vector<std::string>> {
 public:
  using SimpleModelViewController<std::vector<std::string>>::UpdateModel;

  // The label slots in order; set in the layout.
  std::vector<std::shared_ptr<ResizableText>> _tags;

  // One text per slot from the first; the slots left over are hidden and
  // texts beyond the last slot are not shown.
  void UpdateModel(std::vector<std::string> tags) override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

// A rarity tag on `object`: the coloured image there, the label on a child
// "Label". Its services come from the container that injects it.
std::shared_ptr<RarityTag> BuildRarityTag(platform::engine::GameObject& object);

}  // namespace game::ui

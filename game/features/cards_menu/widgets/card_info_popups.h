#pragma once
// The in-menu description of a card: its name, description and rarity, with
// an arrow pointing at the button that opened it; the lure's also lists the
// lure's tags. The background closes it.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/player_state/cards/lure_card_data.h"
#include "game/player_state/cards/rod_card_data.h"
#include "game/ui/model_view_controllers.h"
#include "platform/engine/transform.h"
#include "platform/engine/value_types.h"
#include "platform/system/disposable.h"
#include "platform/ui/widgets.h"

namespace game::features::cards_menu {

// What a card's description shows: the card, and where the button that
// opened it is in the world.
template <class T>
struct CardInfoPopupData {
  std::shared_ptr<const T> Card;
  platform::engine::Vector3 OriginPosition;
};

// T is a card record with ItemName, Description and Rarity texts.
template <class T>
class BaseCardInfoPopup : public ui::SimpleModelViewController<CardInfoPopupData<T>> {
 public:
  using InfoPopupData = CardInfoPopupData<T>;
  using Base = ui::SimpleModelViewController<InfoPopupData>;

  BaseCardInfoPopup() = default;
  // A copy takes the elements, not the press handler.
  BaseCardInfoPopup(const BaseCardInfoPopup& other)
      : Base(other),
        _backButton(other._backButton),
        _arrow(other._arrow),
        _arrowMinPosition(other._arrowMinPosition),
        _arrowMaxPosition(other._arrowMaxPosition),
        _nameText(other._nameText),
        _descriptionText(other._descriptionText),
        _rarityText(other._rarityText) {}
  ~BaseCardInfoPopup() override {
    if (_back) _back->Dispose();
  }

  // Set in the editor.
  std::shared_ptr<platform::ui::Button> _backButton;
  std::shared_ptr<platform::engine::RectTransform> _arrow;
  std::shared_ptr<platform::engine::RectTransform> _arrowMinPosition;
  std::shared_ptr<platform::engine::RectTransform> _arrowMaxPosition;
  std::shared_ptr<platform::ui::Text> _nameText;
  std::shared_ptr<platform::ui::Text> _descriptionText;
  std::shared_ptr<platform::ui::Text> _rarityText;

  using Base::UpdateModel;
  void UpdateModel(InfoPopupData model) override {
    AdjustArrowPosition(model.OriginPosition);
    UpdateVisuals(model.Card);
    SetLabels(model.Card);
  }

  // The arrow's world x follows the origin between its two limits; its y and
  // z stay.
  void AdjustArrowPosition(platform::engine::Vector3 origin) {
    if (!_arrow || !_arrowMinPosition || !_arrowMaxPosition) return;
    const float min = _arrowMinPosition->position().x;
    const float max = _arrowMaxPosition->position().x;
    auto position = _arrow->position();
    position.x = origin.x < min ? min : (origin.x > max ? max : origin.x);
    _arrow->SetPosition(position);
  }

 protected:
  virtual void UpdateVisuals(const std::shared_ptr<const T>& card) { SetLabels(card); }
  void SetLabels(const std::shared_ptr<const T>& card) {
    if (!card) return;
    if (_nameText) _nameText->SetText(card->ItemName);
    if (_descriptionText) _descriptionText->SetText(card->Description);
    if (_rarityText) _rarityText->SetText(card->Rarity);
  }

  void Awake() override {
    Base::Awake();
    if (_backButton && !_back) _back = _backButton->onClick.Add([this] { this->Hide(); });
  }
  void OnDestroy() override {
    if (_back) _back->Dispose();
    _back = nullptr;
    Base::OnDestroy();
  }
  void OnCloned(const platform::engine::CloneMap& map) override {
    Base::OnCloned(map);
    map.Remap(_backButton);
    map.Remap(_arrow);
    map.Remap(_arrowMinPosition);
    map.Remap(_arrowMaxPosition);
    map.Remap(_nameText);
    map.Remap(_descriptionText);
    map.Remap(_rarityText);
  }

 private:
  platform::DisposablePtr _back;
};

class LureInfoPopup final : public BaseCardInfoPopup<player_state::LureCardData> {
 public:
  static constexpr const char* NotLocalizedFormat = "Error: Not localized. Key:{0}";

  LureInfoPopup() = default;
  LureInfoPopup(const LureInfoPopup& other) : BaseCardInfoPopup(other), _tags(other._tags) {}

  // Set in the editor: one text per tag shown.
  std::vector<std::shared_ptr<platform::ui::Text>> _tags;

 protected:
  void UpdateVisuals(const player_state::LureCardPtr& card) override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  // As many tags as there are texts; the other texts hide.
  void SetTags(const player_state::LureCardData& card);
};

class RodInfoPopup final : public BaseCardInfoPopup<player_state::RodCardData> {};

}  // namespace game::features::cards_menu

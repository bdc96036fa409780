/*
 * Fills and positions the tutorial's guide views: a speaking character with a text hint, a set of
 * special icons, a skip button and a block of upgrade texts. Each view opens through
 * BaseViewController and then sets up its own content, skipping most references the scene leaves
 * empty. The Construct methods prepare what showing relies on: the character's sprite source and
 * text margin, and the icon lookup.
 */
#include "game/ui/toolkit/tutorial_guide.h"

#include <utility>

#include "game/networking/localisation_data_provider.h"
#include "game/services/dynamic_assets/addressable_sprite_factory.h"
#include "game/services/dynamic_assets/sprite_load_data.h"

namespace game::ui {

namespace engine = platform::engine;
using engine::Vector2;
using platform::ui::TextAlignment;

// The returned function shares ownership of the factory and so keeps it alive. A null factory
// gives an empty function, which Show tests before loading a sprite.
SpriteSource SpritesOf(std::shared_ptr<services::dynamic_assets::AddressableSpriteFactory> factory) {
  if (!factory) return {};
  return [factory = std::move(factory)](const services::dynamic_assets::IAddressablesSpriteLoadData& data) {
    return factory->Create(data);
  };
}

// The sprite source and cached margin are not carried over, so a copy needs its own Construct
// before it is shown.
TutorialNpcController::TutorialNpcController(const TutorialNpcController& other)
    : BaseViewController(other),
      _image(other._image),
      _name(other._name),
      _text(other._text),
      _textHintRect(other._textHintRect),
      _textHintArrowRect(other._textHintArrowRect),
      _sideElementRect(other._sideElementRect),
      _anchors(other._anchors) {}

void TutorialNpcController::OnCloned(const engine::CloneMap& map) {
  map.Remap(_image);
  map.Remap(_name);
  map.Remap(_text);
  map.Remap(_textHintRect);
  map.Remap(_textHintArrowRect);
  map.Remap(_sideElementRect);
}

void TutorialNpcController::Construct(SpriteSource spriteFactory, const std::string& name) {
  _spriteFactory = std::move(spriteFactory);
  if (_name) _name->SetText(name);
  // Taken while the text still has its scene margin, since Show overwrites it.
  if (_text) _cashedTextMargin = _text->margin;
}

// Gives "RightMidNormal" for the right side and "LeftMidNormal" for every other position.
std::string TutorialNpcController::SpriteName(const TutorialNpcModel& model) {
  const std::string side = model.Position == TutorialNpcPosition::Right ? "Right" : "Left";
  return side + "Mid" + "Normal";  // the only scale and pose there are
}

// Lays the view out for the left side and mirrors it for the right. A null model opens the view
// with whatever it showed before.
void TutorialNpcController::Show(const std::shared_ptr<TutorialNpcModel>& model) {
  BaseViewController::Show();
  if (!model) return;
  if (_image && _spriteFactory)
    _image->SetSprite(_spriteFactory(services::dynamic_assets::BaseSpriteLoadData(Spriteatlas, SpriteName(*model))));
  const Vector2 a = _anchors.Get();
  const float x = a.x + model->TextHintOffset.x;
  const float y = a.y + model->TextHintOffset.y;
  const bool right = model->Position == TutorialNpcPosition::Right;
  const Vector2 corner = right ? Vector2{1, 0} : Vector2{0, 0};
  if (_image) _image->gameObject().GetComponent<engine::RectTransform>()->SetPivot(corner);
  if (_textHintRect) {
    _textHintRect->SetPivot(corner);
    // The hint is mirrored across the parent's width. An anchor x of 0.25 with offset 0.05 gives
    // 0.3 on the left and 1 - 0.3 = 0.7 on the right; y stays the same. Equal minimum and maximum
    // anchors keep the hint from stretching, so the size set further down is its real size.
    const Vector2 anchor = right ? Vector2{1 - x, y} : Vector2{x, y};
    _textHintRect->SetAnchorMin(anchor);
    _textHintRect->SetAnchorMax(anchor);
  }
  if (_textHintArrowRect) {
    _textHintArrowRect->SetAnchorMin(corner);
    _textHintArrowRect->SetAnchorMax(corner);
  }
  if (_sideElementRect) {
    // Goes on the side opposite the character and spans the full height, from y 0 to 1.
    _sideElementRect->SetAnchorMin(right ? Vector2{0, 0} : Vector2{1, 0});
    _sideElementRect->SetAnchorMax(right ? Vector2{0, 1} : Vector2{1, 1});
  }
  const TextAlignment alignment = right ? TextAlignment::Right : TextAlignment::Left;
  if (_name) _name->alignment = alignment;
  if (!_text) return;
  _text->SetText(model->Text);
  if (_textHintRect) _textHintRect->SetSizeDelta(_text->GetPreferredValues(model->Text));
  if (auto rect = _text->gameObject().GetComponent<engine::RectTransform>()) rect->SetSizeDelta({0, 0});
  _text->alignment = alignment;
  auto margin = _cashedTextMargin;  // always from the scene's, so sides never drift
  // Swaps the first and third margin values: (10, 2, 30, 4) becomes (30, 2, 10, 4).
  if (right) std::swap(margin.x, margin.z);
  _text->margin = margin;
}

void SpecialTutorialIconsController::OnCloned(const engine::CloneMap& map) {
  map.Remap(_roundArrows);
  map.Remap(_bigRoundArrows);
  map.Remap(_powerUpHint);
}

// Copies the references into the lookup, so on a clone it must run after OnCloned; earlier, the
// lookup would keep pointing at the source's icons.
void SpecialTutorialIconsController::Construct() {
  _items = {{SpecialTutorialIcons::RotateArrows, _roundArrows},
            {SpecialTutorialIcons::PowerUpHint, _powerUpHint},
            {SpecialTutorialIcons::BigRotateArrows, _bigRoundArrows}};
}

// Null both for an unknown icon and for one the scene leaves unset.
std::shared_ptr<engine::RectTransform> SpecialTutorialIconsController::GetRectTransform(SpecialTutorialIcons icon) const {
  auto it = _items.find(icon);
  return it == _items.end() ? nullptr : it->second;
}

void SpecialTutorialIconsController::ShowIcon(SpecialTutorialIcons icon, std::optional<Vector2> position) {
  BaseViewController::Show();
  auto rect = GetRectTransform(icon);
  if (!rect) return;
  if (position) rect->SetPosition({position->x, position->y, 0});
  // Counts only a change from hidden to shown, so showing an icon twice still needs one HideIcon.
  if (!rect->gameObject().activeSelf()) {
    rect->gameObject().SetActive(true);
    ++_activeIcons;
  }
}

void SpecialTutorialIconsController::HideIcon(SpecialTutorialIcons icon) {
  auto rect = GetRectTransform(icon);
  if (rect && rect->gameObject().activeSelf()) {
    rect->gameObject().SetActive(false);
    --_activeIcons;
  }
  // With two icons shown, hiding one leaves a count of 1 and the view stays; hiding the other
  // closes it. The qualified call bypasses this class's own Hide.
  if (_activeIcons < 1) BaseViewController::Hide(false);
}

// Icons go off at once, even when the view's own hide is animated, and the count returns to 0 to
// match them.
void SpecialTutorialIconsController::Hide(bool skipAnimation) {
  BaseViewController::Hide(skipAnimation);
  for (const auto& [icon, rect] : _items)
    if (rect) rect->gameObject().SetActive(false);
  _activeIcons = 0;
}

void TutorialSkipButtonController::Start() {
  // Drops the earlier subscription, so running Start again does not make one click count twice.
  if (_click) _click->Dispose();
  _click = _button ? _button->onClick.Add([this] { OnClick(); }) : nullptr;
}

// The localisation source is not copied; until the copy has one, Show opens it with the scene's
// texts.
UpgradeInformationBlockController::UpgradeInformationBlockController(const UpgradeInformationBlockController& other)
    : BaseViewController(other),
      _header(other._header),
      _chance(other._chance),
      _hp(other._hp),
      _weight(other._weight),
      _xp(other._xp),
      _okButton(other._okButton) {}

void UpgradeInformationBlockController::OnCloned(const engine::CloneMap& map) {
  map.Remap(_header);
  map.Remap(_chance);
  map.Remap(_hp);
  map.Remap(_weight);
  map.Remap(_xp);
  map.Remap(_okButton);
}

void UpgradeInformationBlockController::Show() {
  BaseViewController::Show();
  if (!_localisation) return;
  // Pairs each text field with its key. The rows point at the members themselves, and an unset
  // field is skipped without affecting the others.
  const std::pair<std::shared_ptr<platform::ui::Text>*, const char*> rows[] = {
      {&_header, HeaderKey}, {&_chance, ChanceKey}, {&_hp, HpKey}, {&_weight, WeightKey}, {&_xp, XpKey}};
  for (const auto& [text, key] : rows)
    if (*text) (*text)->SetText(_localisation->GetTutorialText(key));
}

}  // namespace game::ui

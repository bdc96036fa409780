/*
 * Forwards text, visibility and alpha to the row's widgets, skipping a text or icon group that is
 * not set.
 */
#pragma once
// One statistics row: its value text, its visibility and the dimming of its
// icon and text.
#include <memory>
#include <string>

#include "platform/engine/game_object.h"
#include "platform/ui/widgets.h"

namespace game::features::cards_menu {

class SimpleAttributeController : public platform::engine::Component {
 public:
  SimpleAttributeController() = default;
  SimpleAttributeController(const SimpleAttributeController& other)
      : Component(other),
        ValueText(other.ValueText),
        _regularColorAlpha(other._regularColorAlpha),
        _dimmedColorAlpha(other._dimmedColorAlpha),
        _iconCanvasGroup(other._iconCanvasGroup) {}

  // Editor-set; the icon group may be absent.
  std::shared_ptr<platform::ui::Text> ValueText;
  // Icon and text share these two alphas; a change shows only at the next DimIcon or DimText call.
  float _regularColorAlpha = 1;
  float _dimmedColorAlpha = 0.5f;
  std::shared_ptr<platform::ui::CanvasGroup> _iconCanvasGroup;

  virtual void SetText(const std::string& text) {
    if (ValueText) ValueText->SetText(text);
  }
  void SetVisible(bool visible) { gameObject().SetActive(visible); }
  void DimIcon(bool dim) {
    // With the defaults, true gives an alpha of 0.5 and false gives 1.
    if (_iconCanvasGroup) _iconCanvasGroup->SetAlpha(dim ? _dimmedColorAlpha : _regularColorAlpha);
  }
  void DimText(bool dim) {
    if (ValueText) ValueText->SetAlpha(dim ? _dimmedColorAlpha : _regularColorAlpha);
  }

 protected:
  // The copy constructor takes over the source's pointers; without the remap a cloned row would
  // write to the widgets of the row it came from.
  void OnCloned(const platform::engine::CloneMap& map) override {
    map.Remap(ValueText);
    map.Remap(_iconCanvasGroup);
  }
};

}  // namespace game::features::cards_menu

/*
 * Draws one area's button from its AreaButtonModel and reports taps with the area's id. Setup
 * stores the model and sets name, picture and selection; UpdateData then applies the mode and the
 * star progress. SetButtonMode first resets the mode-dependent parts and then switches on what the
 * mode needs, so it can run again whenever the model changes. Click handlers look up the model
 * when pressed and so follow the latest Setup. Null parts are skipped, which lets a partial layout
 * work.
 */
#include "game/features/reward_screens/areas/area_button_view.h"

#include "game/services/localisation/localisation_data_provider.h"
#include "platform/engine/asset_types.h"
#include "platform/system/format.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::features::reward_screens {

namespace {

template <class T>
void Activate(const std::shared_ptr<T>& part, bool active) {
  // A GameObject is switched directly; for a component it is the whole object it sits on that goes
  // on or off, children included.
  if (!part) return;
  if constexpr (std::is_same_v<T, platform::engine::GameObject>)
    part->SetActive(active);
  else
    part->gameObject().SetActive(active);
}

void SetText(const std::shared_ptr<platform::ui::Text>& text, std::string value) {
  if (text) text->SetText(std::move(value));
}

}  // namespace

const char* ToString(AreaButtonMode mode) {
  switch (mode) {
    case AreaButtonMode::Locked: return "Locked";
    case AreaButtonMode::Inprogress: return "Inprogress";
    case AreaButtonMode::Available: return "Available";
    case AreaButtonMode::ComingSoon: return "ComingSoon";
  }
  // Reached for a value cast from outside the enum's four.
  return "?";
}

// A copied button still points at the template's parts; this redirects the pointers to the copy's
// own. A new part field needs its line here, or copies would change the template.
// _grayscaleMaterial is left out, so copies share one material.
void AreaButtonParts::RemapParts(const platform::engine::CloneMap& map) {
  map.Remap(_locationButton);
  map.Remap(_lockIcon);
  map.Remap(_progressBarObject);
  map.Remap(_progressBar);
  map.Remap(_progressText);
  map.Remap(_tapToPlayRoot);
  map.Remap(_activeButtonMaskImage);
  map.Remap(_inactiveButtonMaskImage);
  map.Remap(_fade);
  map.Remap(_AreaNameText);
  map.Remap(_activeAreaNameText);
  map.Remap(_comingSoonText);
  map.Remap(_luresText);
  map.Remap(_conditionText);
  map.Remap(_activeArea);
  map.Remap(_inactiveArea);
  map.Remap(_activeAreaNumber);
  map.Remap(_inactiveAreaNumber);
  map.Remap(_activeAreaBackground);
  map.Remap(_inactiveAreaBackground);
  map.Remap(_activeLuresButton);
  map.Remap(_inactiveLuresButton);
  map.Remap(_activeAnimator);
  map.Remap(_inactiveAnimator);
}

void AreaButtonView::Construct(std::shared_ptr<services::localisation::LocalisationDataProvider> localisation) {
  _localisation = std::move(localisation);
}

std::string AreaButtonView::Localised(const std::string& key) const {
  // Without a provider the key itself is shown, which works because the keys are readable English.
  return _localisation ? _localisation->GetLocalisedKey(key) : key;
}

// Construct has to come before this for the two fixed texts to be localised, as they are set once
// here. The model may still be missing: Setup sets the pictures again.
void AreaButtonView::Awake() {
  for (const auto& button : {_activeLuresButton, _inactiveLuresButton})
    if (button)
      button->onClick += platform::Action([this] {
        if (_model) OnLuresButtonPress(_model->AreaId);
      });
  for (const auto& background : {_activeAreaBackground, _inactiveAreaBackground})
    if (background && _model) background->SetSprite(_model->AreaSprite);
  SetText(_luresText, Localised(LuresTextKey));
  SetText(_comingSoonText, Localised(ComingSoonKey));
}

void AreaButtonView::OnEnable() {
  for (const auto& animator : {_activeAnimator, _inactiveAnimator}) {
    // Drops triggers left over from before the enable, so an old Show or Hide does not play late.
    if (!animator || !animator->gameObject().activeInHierarchy()) continue;
    animator->ResetTrigger(ShowTrigger);
    animator->ResetTrigger(HideTrigger);
  }
}

void AreaButtonView::OnDestroy() {
  // The handlers capture a bare `this`, so they must go before the view does. The location
  // button's handler comes from SetButtonMode, the other two from Awake.
  for (const auto& button : {_locationButton, _activeLuresButton, _inactiveLuresButton})
    if (button) button->onClick.Clear();
}

// Needs a non-null model, which is read at once. Mode and progress wait for UpdateData.
void AreaButtonView::Setup(std::shared_ptr<AreaButtonModel> model) {
  _model = std::move(model);
  SetText(_AreaNameText, _model->AreaName);
  SetText(_activeAreaNameText, _model->AreaName);
  for (const auto& background : {_activeAreaBackground, _inactiveAreaBackground})
    if (background) background->SetSprite(_model->AreaSprite);
  SetSelection(_model->Selected);
}

void AreaButtonView::UpdateData() {
  if (!_model) return;
  SetButtonMode(_model->Mode);
  SetProgress(_model->CurrentProgress, _model->UnlockStars);
}

void AreaButtonView::SetFade(float alpha) {
  if (_fade) _fade->SetColor(platform::engine::Color{0, 0, 0, alpha});
}

void AreaButtonView::SetButtonMode(AreaButtonMode mode) {
  // Without this, each return to Available would add another handler and one tap would be reported
  // several times. It also keeps the other modes from reacting to a tap.
  if (_locationButton) _locationButton->onClick.Clear();
  const std::string number = platform::FormatText("{0}", _model ? _model->AreaId : 0);
  SetText(_activeAreaNumber, number);
  SetText(_inactiveAreaNumber, number);
  Activate(_progressBarObject, false);
  Activate(_tapToPlayRoot, false);
  Activate(_activeLuresButton, false);
  Activate(_inactiveLuresButton, false);
  Activate(_lockIcon, false);
  Activate(_comingSoonText, false);
  // Takes off the grayscale of an earlier Locked or ComingSoon, which would otherwise stay on the
  // picture.
  if (_inactiveAreaBackground) _inactiveAreaBackground->material = nullptr;
  Activate(_fade, false);
  Activate(_conditionText, false);

  const bool lures = _model && _model->ShowLuresButton;
  const auto showLures = [&] {
    Activate(_activeLuresButton, lures);
    Activate(_inactiveLuresButton, lures);
  };
  switch (mode) {
    case AreaButtonMode::Locked:
      showLures();
      Activate(_lockIcon, true);
      SetFade(_lockedFadeValue);
      if (_inactiveAreaBackground) _inactiveAreaBackground->material = _grayscaleMaterial;
      Activate(_conditionText, true);
      // The key doubles as the format: with "Lake" as the previous area, the fallback ends in "to
      // unlock Lake".
      if (_conditionText) {
        const std::string previous = _model ? _model->PreviousAreaName : std::string();
        _conditionText->SetText(_localisation ? _localisation->GetLocalisedKeyWithFormattedData(NextConditionTextKey, previous)
                                              : platform::FormatText(NextConditionTextKey, previous));
      }
      break;
    case AreaButtonMode::Inprogress:
      Activate(_progressBarObject, true);
      showLures();
      SetFade(_inprogressFadeValue);
      Activate(_fade, true);
      break;
    case AreaButtonMode::Available:
      // The tap hint gives way to the lures button, but a tap on the picture is still reported in
      // both cases.
      Activate(_tapToPlayRoot, !lures);
      showLures();
      if (_locationButton)
        _locationButton->onClick += platform::Action([this] {
          if (_model) OnLocationButtonPress(_model->AreaId);
        });
      SetFade(_availableFadeValue);
      break;
    case AreaButtonMode::ComingSoon:
      Activate(_lockIcon, true);
      SetFade(_lockedFadeValue);
      Activate(_comingSoonText, true);
      if (_inactiveAreaBackground) _inactiveAreaBackground->material = _grayscaleMaterial;
      break;
  }
}

// 3 of 12 stars fill the bar to 0.25 and read "3/12"; the casts keep the division from rounding
// down to 0.
void AreaButtonView::SetProgress(int32_t current, int32_t max) {
  // An area that needs no stars is never on the way; its bar stays empty.
  if (_progressBar) _progressBar->SetFillAmount(max == 0 ? 0.0f : static_cast<float>(current) / static_cast<float>(max));
  SetText(_progressText, platform::FormatText("{0}/{1}", current, max));
}

void AreaButtonView::SetSelection(bool selected) {
  _selection = selected;
  Activate(_activeArea, selected);
  Activate(_inactiveArea, !selected);
}

void AreaButtonView::UpdateSelection() {
  // _selection holds what was last applied, so an unchanged model does not replay the show
  // animation.
  if (!_model || _selection == _model->Selected) return;
  SetSelection(_model->Selected);
  // Comes after SetSelection, so the look whose animator gets the trigger has already been
  // switched on.
  SetVisibility(true);
}

void AreaButtonView::SetVisibility(bool visible) {
  // Goes by the model's Selected, not by _selection; without a model the unselected look's
  // animator is used.
  const auto& animator = _model && _model->Selected ? _activeAnimator : _inactiveAnimator;
  if (animator) animator->SetTrigger(visible ? ShowTrigger : HideTrigger);
}

}  // namespace game::features::reward_screens

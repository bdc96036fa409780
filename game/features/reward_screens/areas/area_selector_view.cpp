/*
 * Runs the area selector popup: it builds a row of buttons, one per model, and plays the timed
 * sequences that show and hide them. Show and Hide are the entry points; each starts a routine
 * that scrolls to the selected button and then reveals or removes the others by their distance
 * from it. Interaction is off while either routine runs and comes back at the end of the show. The
 * routines wait on two completion flags, which the listeners added in Awake set and OnEnable
 * clears for each new showing.
 */
#include "game/features/reward_screens/areas/area_selector_view.h"

#include <algorithm>
#include <cmath>

#include "game/player_state/user_inventory.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "libs/game_utils/scene_components.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/transform.h"
#include "platform/ui/animator.h"
#include "platform/ui/tween.h"
#include "platform/ui/widgets.h"

namespace game::features::reward_screens {

namespace engine = platform::engine;

namespace {

// Easing curve for the scroll: fast at first, slowing to a stop. For t = 0.5, u is -0.5 and the
// result is sqrt(0.75), about 0.87, so most of the way is covered in half the time. The max keeps
// a t outside the curve's range from putting a negative number under the root, which would give
// NaN.
float OutCircular(float t) {
  const float u = t - 1.0f;
  return std::sqrt(std::max(0.0f, 1.0f - u * u));
}

}  // namespace

// The copy constructor copies these pointers as they are, so a clone first refers to the source's
// parts. A reference added to the struct needs a line here as well.
void AreaSelectorViewParts::RemapParts(const engine::CloneMap& map) {
  map.Remap(_scroll);
  map.Remap(_locationsTapoutZone);
  map.Remap(_canvasGroup);
  map.Remap(_areaButtonTemplate);
  map.Remap(_areaViewsRoot);
  map.Remap(_areaName);
  map.Remap(_newAreaProgressBarAnimator);
  map.Remap(_showAreaNameCompleteAnimationEvents);
  map.Remap(_showAreaNameImageCompleteAnimationEvents);
}

void AreaSelectorView::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  engine::InjectMethod(*this, &AreaSelectorView::Construct, container, arguments);
}

void AreaSelectorView::Construct(std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                                 std::shared_ptr<player_state::UserInventory> inventory) {
  _localisation = std::move(localisation);
  _inventory = std::move(inventory);
  // Buttons made before this call get the localisation now; later ones get it in
  // CreateAreasButtons. The loop reads the field because the parameter has been moved from.
  for (const auto& button : _areaViewsButtons) button->Construct(_localisation);
}

void AreaSelectorView::CreateAreasButtons(const std::vector<std::shared_ptr<AreaButtonModel>>& models) {
  // Cleared before the template check, so the old list is dropped even when no new buttons can be
  // made.
  _areaViewsButtons.clear();
  if (!_areaButtonTemplate) return;
  for (const auto& model : models) {
    auto button = engine::Instantiate(*_areaButtonTemplate, _areaViewsRoot.get());
    button->gameObject().SetActive(true);
    // Setup comes after Construct, so the button has its localisation by the time it receives a
    // model.
    button->Construct(_localisation);
    button->Setup(model);
    Subscribe(button);
    _areaViewsButtons.push_back(std::move(button));
  }
}

// Both kinds of press go through ButtonPressed and differ only in the event they raise.
void AreaSelectorView::Subscribe(const std::shared_ptr<AreaButtonView>& button) {
  button->OnLocationButtonPress.Add([this](int32_t id) { ButtonPressed(OnLocationButtonPressed, id); });
  button->OnLuresButtonPress.Add([this](int32_t id) { ButtonPressed(OnLuresButtonPressed, id); });
}

void AreaSelectorView::ButtonPressed(platform::Event<int32_t>& event, int32_t areaId) {
  // Switched off before the event is raised, so a second press cannot follow while listeners
  // react, and a listener that turns interaction on again has the last word.
  SetInteraction(false);
  event(areaId);
}

void AreaSelectorView::UpdateAreasButtons() {
  for (const auto& button : _areaViewsButtons) button->UpdateData();
}

void AreaSelectorView::UpdateAreasButtonsSelection() {
  ScrollToSelected();
  for (const auto& button : _areaViewsButtons) button->UpdateSelection();
}

// Ties three things together: whether the popup may be hidden, whether its controls react and
// whether the row can be dragged.
void AreaSelectorView::SetInteraction(bool value) {
  _canBeHidden = value;
  if (_canvasGroup) _canvasGroup->SetInteractable(value);
  if (_scroll) _scroll->horizontal = value;
}

// Zero is also the answer for an empty row, so a caller that uses the result as an index must
// check for emptiness first, as ShowFromCenter and HideToCenter do.
int AreaSelectorView::SelectedIndex() const {
  const auto found = std::find_if(_areaViewsButtons.begin(), _areaViewsButtons.end(),
                                  [](const auto& button) { return button->Model() && button->Model()->Selected; });
  // A selection outside the row reads as its first area.
  return found == _areaViewsButtons.end() ? 0 : static_cast<int>(found - _areaViewsButtons.begin());
}

void AreaSelectorView::ScrollToSelected() {
  if (!_scroll || !_scroll->content) return;
  auto& content = *_scroll->content;
  // A scroll still under way is stopped first; otherwise two tweens would pull the same content to
  // different places.
  platform::ui::Tweens::Kill(content);
  // The content moves left by one step per button before the selected one: index 3 with a step of
  // 265 gives x = -795. The height is kept.
  const engine::Vector2 end{-(static_cast<float>(SelectedIndex()) * _inactiveButtonActualWidth), content.anchoredPosition().y};
  platform::ui::Tweens::AnchorPos(content, end, _autoScrollTime)->SetEase(&OutCircular);
  // Speed left over from a drag would otherwise carry the content away from the tween's path.
  _scroll->SetVelocity({});
}

void AreaSelectorView::Show() {
  SimpleModelViewController::Show();
  SetInteraction(false);
  // The popup service shows the view and its presenter shows it again: one
  // sequence, one OnShown.
  StopRoutine(_showRoutine);
  // The sequence needs an active object. When it is not started, interaction stays off and OnShown
  // is not raised.
  if (HasOwner() && gameObject().activeInHierarchy()) _showRoutine = StartRoutine(ShowRoutine());
}

void AreaSelectorView::Hide(bool skipAnimation) {
  // A show still running would give interaction back in the middle of the hide.
  StopRoutine(_showRoutine);
  // With no animation wanted, or no active object to run one on, the base hide is done at once and
  // told to skip its animation as well.
  if (skipAnimation || !HasOwner() || !gameObject().activeInHierarchy()) {
    SimpleModelViewController::Hide(true);
    return;
  }
  SetInteraction(false);
  StopRoutine(_hideRoutine);
  _hideRoutine = StartRoutine(HideRoutine());
}

// The first yield puts off the lookup of the selection, so a row built right after Show returns
// can already be in place. Interaction is given back before OnShown, so its listeners find the
// popup usable.
engine::Routine AreaSelectorView::ShowRoutine() {
  co_yield nullptr;
  ScrollToSelected();
  // Without its animation there is nothing to wait for.
  if (_showAreaNameCompleteAnimationEvents) co_yield engine::WaitUntil{[this] { return _showAreaAnimationCompleted; }};
  co_yield ShowFromCenter();
  SetInteraction(true);
  OnShown();
}

// The base hide comes last, because the object has to stay active while the rings disappear and
// the image animation is awaited.
engine::Routine AreaSelectorView::HideRoutine() {
  ScrollToSelected();
  co_yield HideToCenter();
  if (_showAreaNameImageCompleteAnimationEvents)
    co_yield engine::WaitUntil{[this] { return _showAreaImageAnimationCompleted; }};
  SimpleModelViewController::Hide(false);
}

// Reveals the selected button at once, then its neighbours on both sides, one ring per step. With
// five buttons and index 1 selected, the order is 1, then 2 and 0, then 3, then 4; the default
// waits before those rings are 0.3, 0.25 and 0.2 seconds.
engine::Routine AreaSelectorView::ShowFromCenter() {
  if (_areaViewsButtons.empty()) co_return;
  const int n = static_cast<int>(_areaViewsButtons.size());
  const int i = SelectedIndex();
  _areaViewsButtons[static_cast<size_t>(i)]->SetVisibility(true);
  float delay = _nextAreaButtonAnimationDelay;
  // Runs until both sides are used up; the bounds checks inside let the longer side go on alone.
  for (int step = 1; i - step >= 0 || i + step < n; ++step) {
    if (delay > 0) co_yield engine::WaitForSeconds{delay};
    if (i + step < n) _areaViewsButtons[static_cast<size_t>(i + step)]->SetVisibility(true);
    if (i - step >= 0) _areaViewsButtons[static_cast<size_t>(i - step)]->SetVisibility(true);
    // With a negative delta the wait shrinks ring by ring. Once it is no longer above zero, the
    // remaining rings appear without a pause.
    delay += _nextAreaButtonAnimationDelayDelta;
  }
}

// The reverse of ShowFromCenter, with the wait after each ring instead of before it. With five
// buttons and index 1 selected, 4 goes first, then 3, then 2 and 0, and the selected one last; the
// default waits are 0.15, 0.2 and 0.25 seconds.
engine::Routine AreaSelectorView::HideToCenter() {
  if (_areaViewsButtons.empty()) co_return;
  const int n = static_cast<int>(_areaViewsButtons.size());
  const int i = SelectedIndex();
  // Starts at the distance to the farther end of the row: for index 1 of five, max(1, 3) = 3.
  for (int j = std::max(i, n - 1 - i); j >= 1; --j) {
    if (i - j >= 0) _areaViewsButtons[static_cast<size_t>(i - j)]->SetVisibility(false);
    if (i + j < n) _areaViewsButtons[static_cast<size_t>(i + j)]->SetVisibility(false);
    const float wait = _nextAreaButtonAnimationDelay + _nextAreaButtonAnimationDelayDelta * static_cast<float>(j);
    if (wait > 0) co_yield engine::WaitForSeconds{wait};
  }
  _areaViewsButtons[static_cast<size_t>(i)]->SetVisibility(false);
  if (_newAreaProgressBarAnimator) _newAreaProgressBarAnimator->SetTrigger(ShowTrigger);
}

// The two subscription handles are kept so that OnDestroy can take the listeners off again.
void AreaSelectorView::Awake() {
  SimpleModelViewController::Awake();
  if (_locationsTapoutZone) _locationsTapoutZone->onClick += platform::Action([this] { OnCloseButtonPressed(); });
  if (_showAreaNameCompleteAnimationEvents)
    _nameCompleted = _showAreaNameCompleteAnimationEvents->Complete.Add([this] { _showAreaAnimationCompleted = true; });
  if (_showAreaNameImageCompleteAnimationEvents)
    _imageCompleted = _showAreaNameImageCompleteAnimationEvents->Complete.Add([this] { _showAreaImageAnimationCompleted = true; });
}

void AreaSelectorView::OnEnable() {
  SimpleModelViewController::OnEnable();
  if (_areaName && _inventory && _localisation)
    _areaName->SetText(_localisation->GetLocalisedLocationName(_inventory->GetCurrentLocation()));
  // A trigger set by the last hide and not yet used up would otherwise fire as soon as the popup
  // is enabled again.
  if (_newAreaProgressBarAnimator) _newAreaProgressBarAnimator->ResetTrigger(ShowTrigger);
  // Both flags belong to one showing. Left set, they would let the next show or hide run past its
  // wait.
  _showAreaAnimationCompleted = false;
  _showAreaImageAnimationCompleted = false;
}

// The listeners hold a bare pointer to this view, so they are removed before it goes.
void AreaSelectorView::OnDestroy() {
  if (_locationsTapoutZone) _locationsTapoutZone->onClick.Clear();
  if (_nameCompleted) _nameCompleted->Dispose();
  if (_imageCompleted) _imageCompleted->Dispose();
  SimpleModelViewController::OnDestroy();
}

}  // namespace game::features::reward_screens

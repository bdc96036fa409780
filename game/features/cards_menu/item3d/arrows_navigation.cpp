/*
 * Turns arrow clicks into steps through the rods: a button click raises the view's event, and the
 * presenter, subscribed to that event, asks the view system for the previous or next rod. The
 * arrows' appearance follows the hidden mode flag.
 */
#include "game/features/cards_menu/item3d/arrows_navigation.h"

#include "game/features/cards_menu/data/cards_menu_data.h"
#include "game/features/cards_menu/models/rods_menu_v_system.h"

namespace game::features::cards_menu {

void ArrowsNavigationView::Awake() {
  if (_buttonLeft) _buttonLeft->onClick += [this] { OnLeft.Invoke(); };
  if (_buttonRight) _buttonRight->onClick += [this] { OnRight.Invoke(); };
}

void ArrowNavigationPresenter::SetView(const std::shared_ptr<ArrowsNavigationView>& bound) {
  // Held by value: hiding the view may unbind it from this presenter.
  const auto view = bound;
  Disposables.push_back(
      _vData->HiddenModeActive().Subscribe([view](bool hidden) { ui::IShowHideAnimatableUtils::ToggleAppearance(*view, hidden); }));
  _left = view->OnLeft.Add([this] { _vSystem->SelectPrev(); });
  _right = view->OnRight.Add([this] { _vSystem->SelectNext(); });
}

void ArrowNavigationPresenter::ViewUnsubscribe(const std::shared_ptr<ArrowsNavigationView>&) {
  // Clearing the handles after disposal means a repeated call finds nothing left to dispose.
  if (_left) _left->Dispose();
  if (_right) _right->Dispose();
  _left = _right = nullptr;
}

}  // namespace game::features::cards_menu

#include "game/features/cards_menu/cards_menu_tabs.h"

#include "game/player_state/duel_state_model.h"
#include "platform/engine/container_contexts.h"

namespace game::features::cards_menu {

namespace engine = platform::engine;

CardsMenuTabsView::CardsMenuTabsView(const CardsMenuTabsView& other)
    : BaseAsyncView(other),
      _luresToggle(other._luresToggle),
      LuresRedDotTarget(other.LuresRedDotTarget),
      _animator(other._animator),
      _tabType(other._tabType) {}

void CardsMenuTabsView::OnCloned(const engine::CloneMap& map) {
  BaseAsyncView::OnCloned(map);
  map.Remap(_luresToggle);
  map.Remap(LuresRedDotTarget);
  map.Remap(_animator);
}

void CardsMenuTabsView::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  BaseAsyncView::Inject(container, arguments);
  engine::InjectMethod(*this, &CardsMenuTabsView::InjectTabType, container, arguments);
}

void CardsMenuTabsView::Construct(CardsMenuTabType tabType) {
  _tabType = tabType;
  if (_luresToggle) _luresToggle->onValueChanged += platform::Delegate<void(bool)>(this, &CardsMenuTabsView::RaiseTogglePressed);
}

void CardsMenuTabsView::OnEnable() {
  BaseAsyncView::OnEnable();
  if (_animator) _animator->SetInteger(SelectedTabTypeParameter, static_cast<int>(_tabType));
}

void CardsMenuTabsView::ShowLuresTab(bool show) {
  if (_luresToggle) _luresToggle->gameObject().SetActive(show);
}

void CardsMenuTabsView::SetInteractable(bool interactable) {
  if (_luresToggle) _luresToggle->SetInteractable(interactable);
}

void CardMenuTabsPresenter::SetView(const std::shared_ptr<CardsMenuTabsView>& view) {
  view->OnLuresMenuTogglePressed += platform::Action(this, &CardMenuTabsPresenter::ActivateTab);
  view->ShowLuresTab(!_duelStateModel->IsInDuel().Value());
}

void CardMenuTabsPresenter::ViewUnsubscribe(const std::shared_ptr<CardsMenuTabsView>& view) {
  if (view) view->OnLuresMenuTogglePressed -= platform::Action(this, &CardMenuTabsPresenter::ActivateTab);
}

}  // namespace game::features::cards_menu

/*
 * Plays the show and hide animations of a card and reports when each is done. The presenter
 * subscribes to the view's start-show event and passes it the equipped lure, which the view hands
 * on to an inner card view. The two are bound by the installer.
 */
#include "game/fishing/hud/current_lure_card.h"

#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/cards/lure_card_data.h"
#include "libs/game_utils/scene_components.h"

namespace game::fishing {

void CurrentLureCardView::SetData(std::shared_ptr<const player_state::LureCardData> card) {
  _lureCardView->SetData(std::move(card));
}

void CurrentLureCardView::StartShowAnimation() {
  // OnHideAnimationEnd leaves the object inactive, so it has to be active again before the state
  // is played.
  gameObject().SetActive(true);
  _animator->Play(ShowState);
  TriggerShown();
}

void CurrentLureCardView::StartHideAnimation(bool skipAnimation) {
  if (skipAnimation) {
    BaseViewController::StartHideAnimation(true);
    return;
  }
  // Completion is not reported here: the clip's end event arrives through OnAnimationEvent and
  // leads to OnHideAnimationEnd.
  _animator->Play(HideState);
}

void CurrentLureCardView::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(_animator);
  map.Remap(_sortingOrderOverrider);
  // The drawn card is known by its face; a scene component is remapped.
  map.RemapFace(_lureCardView);
}

void CurrentLureCardView::OnHideAnimationEnd() {
  gameObject().SetActive(false);
  TriggerHidingCompleted();
}

CurrentLureCardPresenter::CurrentLureCardPresenter(std::shared_ptr<CurrentLureCardView> view,
                                                   std::shared_ptr<player_state::IEquippedLureCardsData> equippedLureCardsData)
    : _view(std::move(view)), _equippedLureCardsData(std::move(equippedLureCardsData)) {
  _startShow = _view->OnStartShow().Add([this] { _view->SetData(_equippedLureCardsData->EquippedLure().Value()); });
}

CurrentLureCardPresenter::~CurrentLureCardPresenter() {
  if (_startShow) _startShow->Dispose();
}

void CurrentLureCardInstaller::InstallBindings() {
  auto& container = Container();
  // NonLazy creates the presenter without anyone resolving it; its constructor makes the
  // subscription.
  container.Bind<CurrentLureCardPresenter>().AsSingle().NonLazy();
  container.Bind<CurrentLureCardView>().FromInstance(_currentLureCardView);
}

}  // namespace game::fishing

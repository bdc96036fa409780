/*
 * Shows booster hints on two cards that take turns, and passes the bait-throwing screen's calls on
 * to a back button and a lure selector. An activation enters at ShowUpdated, which looks up the
 * booster's texts; UpdateModel then hides the card in use, fills the card at the front of a queue
 * and starts the timer that hides it again. The queue, the timer handle and the hide subscription
 * are shared by the show and hide paths, so they have to change together. Start must have filled
 * the queue before the first model arrives, because the front card is taken unchecked.
 */
#include "game/fishing/hud/booster_hints.h"

#include "game/fishing/states/fishing_state_settings.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/container_contexts.h"
#include "platform/ui/tween.h"
#include "shared_model/storage/shop_tables_2.h"

namespace game::fishing::hud {

namespace engine = platform::engine;
namespace da = services::dynamic_assets;
namespace Grids = ::Common::Storage::GridStorageItems;

BoosterHintData::BoosterHintData(BoosterTypeEnum boosterType) : BoosterType(boosterType) {
  for (const auto& [key, row] : Grids::MiniGameBoosterGSI::Instance()->Values()) {
    if (key != boosterType) continue;
    Title = row->Title();
    Description = row->Tip();
    return;
  }
}

void BoosterHint::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  engine::InjectMethod(*this, &BoosterHint::Construct, container, arguments);
}

void BoosterHintController::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  engine::InjectMethod(*this, &BoosterHintController::Construct, container, arguments);
}

void BoosterHint::UpdateModel(BoosterHintData model) {
  _title->SetText(model.Title);
  _description->SetText(model.Description);
  SlideInAsync(engine::SharedOf(*this), model.BoosterType).Forget();
}

// Holds the card by shared pointer so that it outlives the wait for its picture. A card destroyed
// during that wait is left untouched.
platform::async::Task<> BoosterHint::SlideInAsync(std::shared_ptr<BoosterHint> self, BoosterTypeEnum type) {
  auto sprite = co_await self->_boosterSpriteProvider->GetAssetAsync({type, da::BoosterVariant::Small});
  if (self->IsDestroyed()) co_return;
  self->_icon->SetSprite(std::move(sprite));
  self->Animate(self->_hiddenPivotX, self->_shownPivotX, {});
}

// A slide that interrupts another goes on from the current pivot instead of jumping to `start`: a
// hide from 0 to 1 caught at 0.4 by a show runs back from 0.4 to 0. The killed slide's callback is
// dropped with it, so an interrupted hide does not go on to the base hide.
void BoosterHint::Animate(float start, float target, std::function<void()> onComplete) {
  if (!IsAnimating()) _root->SetPivot({start, _root->pivot().y});
  SetAnimating(true);
  platform::ui::Tweens::Kill(*_root);
  auto root = _root;
  auto tween = platform::ui::Tweens::Float(root->pivot().x, target, _settings->BoosterTipAnimationDuration,
                                           [root](float x) { root->SetPivot({x, root->pivot().y}); });
  tween->SetTarget(root);
  tween->OnComplete([self = engine::SharedOf(*this), onComplete = std::move(onComplete)] {
    self->SetAnimating(false);
    if (onComplete) onComplete();
  });
}

void BoosterHint::StartHideAnimation(bool skipAnimation) {
  if (skipAnimation) {
    BaseViewController::StartHideAnimation(true);
    return;
  }
  // The base hide waits for the end of the slide, or the card would vanish at once. The raw `this`
  // is covered by the shared pointer that Animate keeps beside this callback.
  Animate(_shownPivotX, _hiddenPivotX, [this] { BaseViewController::StartHideAnimation(false); });
}

void BoosterHint::OnCloned(const engine::CloneMap& map) {
  map.Remap(_root);
  map.Remap(_title);
  map.Remap(_description);
  map.Remap(_icon);
}

void BoosterHintController::Start() {
  _hintsQueue = {_firstHint, _secondHint};
  for (const auto& hint : _hintsQueue) hint->gameObject().SetActive(false);
}

void BoosterHintController::ShowUpdated(BoosterTypeEnum boosterType) {
  ui::ModelUpdaterUtils::ShowAndUpdate(*this, BoosterHintData(boosterType));
}

void BoosterHintController::UpdateModel(BoosterHintData model) {
  HideShown();
  // Taken after HideShown, which may have turned the queue.
  const auto hint = Head();
  ui::ModelUpdaterUtils::ShowAndUpdate(*hint, std::move(model));
  // The last sibling is drawn on top, so the new card covers one that is still sliding out.
  hint->transform().SetAsLastSibling();
  _hiddenSubscription = hint->OnStartHide().Add(platform::Action([this] { OnHintHidden(); }));
  // One timer at a time: a leftover one could hide a hint before its own time is up.
  if (_hintShownCoroutine) _coroutineManager->TerminateCoroutine(_hintShownCoroutine);
  _hintShownCoroutine = _coroutineManager->DelayedCall(_settings->BoosterTipShownDuration, [this, hint] {
    // Cleared before the hide, so that no later call tries to terminate a routine that has already
    // run.
    _hintShownCoroutine = {};
    hint->Hide();
  });
}

void BoosterHintController::Hide(bool /*skipAnimation*/) { HideShown(); }

void BoosterHintController::HideShown() {
  if (_hintsQueue.empty() || !Head()->isActiveAndEnabled()) return;
  if (_hintShownCoroutine) _coroutineManager->TerminateCoroutine(_hintShownCoroutine);
  _hintShownCoroutine = {};
  Head()->Hide();
  OnHintHidden();
}

void BoosterHintController::OnHintHidden() {
  if (_hintsQueue.empty()) return;
  // A copy, not a reference, because pop_front destroys the queue's own pointer.
  const auto head = Head();
  if (_hiddenSubscription) _hiddenSubscription->Dispose();
  _hiddenSubscription.reset();
  _hintsQueue.pop_front();
  _hintsQueue.push_back(head);
}

// The queue needs no remapping as long as cloning comes before Start, which builds it from these
// two fields.
void BoosterHintController::OnCloned(const engine::CloneMap& map) {
  map.Remap(_firstHint);
  map.Remap(_secondHint);
}

void BaitThrowingInterfaceController::Awake() {
  // Show calls Awake again, so the handle guards against a second subscription, which would report
  // each click twice.
  if (_backButton && !_backClick)
    _backClick = _backButton->onClick.Add(platform::Action([this] { BackButtonClicked(); }));
}

void BaitThrowingInterfaceController::Show() {
  BaseViewController::Show();
  Awake();
  _backButton->gameObject().SetActive(true);
}

void BaitThrowingInterfaceController::HideBackButton() { _backButton->gameObject().SetActive(false); }

void BaitThrowingInterfaceController::ShowLureCardSelector(std::vector<int16_t> lureIds) {
  if (_lureCardSelector) _lureCardSelector->ShowLures(std::move(lureIds));
}

void BaitThrowingInterfaceController::HideLureCardSelector() {
  if (_lureCardSelector) _lureCardSelector->HideAndClear();
}

void BaitThrowingInterfaceController::OnCloned(const engine::CloneMap& map) {
  map.Remap(_backButton);
  map.Remap(_lureCardUpgradeButton);
}

void BaitThrowingGameUIInstaller::InstallBindings() {
  Container().Bind<BaitThrowingInterfaceController>().FromInstance(_screenUI);
  Container().Bind<BoosterHintController>().FromInstance(_boosterHints);
}

void BaitThrowingGameUIInstaller::OnCloned(const engine::CloneMap& map) {
  map.Remap(_screenUI);
  map.Remap(_boosterHints);
}

}  // namespace game::fishing::hud

/*
 * Shows and hides a strip of booster slots and flies pooled icons into them. The presenter refills
 * the slots from the service each time the view starts to show. A flight borrows an icon from the
 * pool, moves it frame by frame towards the slot and gives it back; the in-progress flag falls
 * when no icon is left in use. An animated hide finishes only when the clip's end event arrives,
 * and that is also when the pool is emptied.
 */
#include "game/features/cards/boosters/boosters_status_view.h"

#include <algorithm>
#include <cmath>

#include "game/features/cards/boosters/boosters_slots_view_controller.h"
#include "game/fishing/hud/view_injection.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "platform/async/frame_awaitables.h"
#include "platform/engine/object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"

namespace game::features::cards {

namespace engine = platform::engine;
namespace da = services::dynamic_assets;
using player_state::BoosterData;

// Destroys the icon's whole game object, not just its Image component, since each pooled copy is
// an object of its own.
void BoosterIconPool::OnDestroyed(platform::ui::Image& icon) { engine::Object::Destroy(&icon.gameObject()); }

namespace {
// Takes its shared pointers by value, so provider and icon outlive the wait for the asset. The
// icon's object may still be destroyed meanwhile, for instance when the pool is cleared at the end
// of a hide, hence the check before the sprite is set.
platform::async::Task<> LoadIconAsync(std::shared_ptr<da::BoosterSpriteProvider> sprites,
                                      std::shared_ptr<platform::ui::Image> icon,
                                      ::Common::Base::Types::Enums::BoosterTypeEnum type) {
  auto sprite = co_await sprites->GetAssetAsync({type, da::BoosterVariant::Default});
  if (!icon->IsDestroyed()) icon->SetSprite(std::move(sprite));
}
}  // namespace

void BoostersStatusView::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  engine::InjectMethod(*this, &BoostersStatusView::Construct, container, arguments);
}

void BoostersStatusView::Construct(std::shared_ptr<da::BoosterSpriteProvider> boosterSpriteProvider,
                                   std::shared_ptr<BoosterIconPool> iconPool) {
  _boosterSpriteProvider = std::move(boosterSpriteProvider);
  _iconPool = std::move(iconPool);
}

std::shared_ptr<BoosterSlotViewController> BoostersStatusView::Slot(BoosterTypeEnum type) const {
  switch (type) {
    case BoosterTypeEnum::Weight:
      return _weight;
    case BoosterTypeEnum::Chance:
      return _chances;
    case BoosterTypeEnum::Sonar:
      return _sonar;
    case BoosterTypeEnum::Speed:
      return _speed;
    case BoosterTypeEnum::Luck:
      return _luck;
    default:
      return nullptr;
  }
}

void BoostersStatusView::UpdateBoosterData(const BoosterData& data) {
  if (const auto slot = Slot(data.BoosterType())) slot->SetData(data);
}

std::shared_ptr<engine::RectTransform> BoostersStatusView::GetBoosterSlotRectTransform(BoosterTypeEnum type) const {
  const auto slot = Slot(type);
  return slot ? slot->gameObject().GetComponent<engine::RectTransform>() : nullptr;
}

void BoostersStatusView::LockInput() {
  if (_canvasGroup) _canvasGroup->SetInteractable(false);
}

void BoostersStatusView::UnLockInput() {
  if (_canvasGroup) _canvasGroup->SetInteractable(true);
}

// The object is activated before the animator is told to show. TriggerShown follows at once and
// doesn't wait for the clip to finish.
void BoostersStatusView::StartShowAnimation() {
  Activate();
  if (_animator) _animator->SetBool(ShownParameter, true);
  TriggerShown();
}

// Without an animator no clip event could ever end the hide, so that case takes the base class's
// path, as a skipped animation does. Otherwise the hide stays open until OnAnimationEvent receives
// HideAnimationEnd.
void BoostersStatusView::StartHideAnimation(bool skipAnimation) {
  if (skipAnimation || !_animator) {
    BaseViewController::StartHideAnimation(skipAnimation);
    return;
  }
  _animator->SetBool(ShownParameter, false);
  _waitingForHideEnd = true;
}

void BoostersStatusView::OnAnimationEvent(std::string_view functionName) {
  if (functionName == HideAnimationEnd) OnHideAnimationEnded();
}

void BoostersStatusView::OnHideAnimationEnded() {
  // Reads and clears the flag in one step: an end event with no hide pending, or a second one for
  // the same hide, does nothing.
  if (!std::exchange(_waitingForHideEnd, false)) return;
  if (_iconPool) _iconPool->Clear();
  Deactivate();
  // Raised last, so listeners find the pool emptied and the view already deactivated.
  TriggerHidingCompleted();
}

platform::async::Task<> BoostersStatusView::ReceiveBoostersAnimationAsync(std::shared_ptr<engine::RectTransform> origin,
                                                                          BoosterTypeEnum type) {
  // Keeps the view alive across the waits below, which use its members after each resumption.
  const auto self = engine::SharedOf(*this);
  const auto target = GetBoosterSlotRectTransform(type);
  // Thrown before the flag is set and an icon is taken, so a type without a slot leaves neither
  // behind.
  if (!target) throw platform::ArgumentException("No booster slot for " + Orvendal::EnumToString(type));
  _animInProgress = true;
  const engine::Vector3 from = origin->position();
  auto icon = _iconPool->Spawn();
  auto iconRect = icon->gameObject().GetComponent<engine::RectTransform>();
  iconRect->SetParent(&transform(), true);
  iconRect->SetSizeDelta(origin->sizeDelta());
  iconRect->SetPosition(from);
  // Zero scale keeps the icon unseen during the delay, which also gives its sprite time to load.
  iconRect->SetLocalScale({0, 0, 0});
  LoadIconAsync(_boosterSpriteProvider, icon, type).Forget();
  // The field is in seconds and the delay in milliseconds: the default 0.5 becomes 500.
  co_await platform::async::Delay(static_cast<int64_t>(_delayBeforeBoosterFly * 1000));
  // The slot's position is read every frame: the strip may still be moving.
  const float duration = _animDuration;
  float elapsed = 0;
  for (;;) {
    // With a duration of 0.5 and 0.25 elapsed, t is 0.5: the icon is halfway and, on the default
    // linear curve, at half size. A duration of zero or less gives t = 1 at once, avoiding the
    // division and placing the icon on the slot in a single pass.
    const float t = duration > 0 ? std::min(elapsed / duration, 1.0f) : 1.0f;
    const engine::Vector3 to = target->position();
    iconRect->SetPosition(from + (to - from) * std::clamp(t, 0.0f, 1.0f));
    const float scale = _scaleCurve.Evaluate(t);
    iconRect->SetLocalScale({scale, scale, scale});
    // Checked after the placement, so the last pass puts the icon exactly on the slot even when a
    // long frame overshoots the duration.
    if (t >= 1.0f) break;
    co_await platform::async::NextFrame();
    elapsed += engine::Time::deltaTime();
  }
  _iconPool->Despawn(icon);
  // Flights may overlap: if two are under way, the first to end still sees one active icon and
  // leaves the flag set for the other.
  if (_iconPool->NumActive() == 0) _animInProgress = false;
}

void BoostersStatusView::OnCloned(const engine::CloneMap& map) {
  for (auto* slot : {&_weight, &_chances, &_sonar, &_speed, &_luck}) map.Remap(*slot);
  map.Remap(_canvasGroup);
  map.Remap(_sortingOrderOverrider);
  map.Remap(_animator);
}

BoostersStatusPresenter::BoostersStatusPresenter(std::shared_ptr<BoostersStatusView> view,
                                                 std::shared_ptr<player_state::IBoostersService> boostersService)
    : _view(std::move(view)), _boostersService(std::move(boostersService)) {
  // The handler captures this, so the subscription must not outlive the presenter; Dispose, also
  // called by the destructor, removes it. Records are read when the show starts, and later changes
  // don't reach the strip through here.
  _startShow = _view->OnStartShow().Add([this] {
    for (const auto& [type, record] : _boostersService->Boosters()) _view->UpdateBoosterData(*record);
  });
}

void BoostersStatusPresenter::Dispose() {
  if (auto startShow = std::exchange(_startShow, nullptr)) startShow->Dispose();
}

void BoostersStatusInstaller::InstallBindings() {
  auto& container = Container();
  // Both layout references are checked before anything is bound, so a wrong setup fails without
  // leaving partial bindings.
  if (!_boostersStatusView)
    throw platform::InvalidOperationException("BoostersStatusInstaller: '_boostersStatusView' is not set.");
  if (!_iconTemplate) throw platform::InvalidOperationException("BoostersStatusInstaller: '_iconTemplate' is not set.");
  const auto view = _boostersStatusView;
  container.Bind<BoostersStatusView>().FromInstance(view);
  container.BindInterfacesAndSelfTo<BoostersStatusPresenter>().AsSingle().NonLazy();
  const auto iconTemplate = _iconTemplate;
  container.BindMemoryPool<BoosterIconPool>()
      .WithMaxSize(IconPoolSize)
      .ExpandByOneAtATime()
      .FromMethod([iconTemplate](platform::di::DiContainer&) {
        // Copies are placed beside the template under its parent and start switched off; the
        // pool's OnSpawned switches them on.
        auto copy = engine::Instantiate(*iconTemplate, iconTemplate->transform().parent());
        copy->gameObject().SetActive(false);
        return copy;
      });
  // The slots are listed along with the view because they are components with an Inject of their
  // own, which is where they start listening to their buttons.
  std::vector<std::shared_ptr<engine::Component>> views{view};
  for (const auto& slot : {view->_weight, view->_chances, view->_sonar, view->_speed, view->_luck})
    views.push_back(slot);
  fishing::InjectComponentsOnResolve(container, "BoostersStatusView", std::move(views));
}

}  // namespace game::features::cards

/*
 * Ends the result banner by one of two routes, the animation's event or a timer armed in Start,
 * which both lead into Exit.
 */
#include "game/fishing/hud/fishing_result.h"

#include "libs/game_utils/coroutine_manager.h"
#include "platform/ui/widgets.h"

namespace game::fishing {

void FishingResultController::SetText(const std::string& text) {
  _text->SetText(text);
  _textVfx->SetText(text);
}

FishResultMechanics::FishResultMechanics(std::shared_ptr<FishingResultController> fishingResultController,
                                         std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager)
    : _fishingResultController(std::move(fishingResultController)), _coroutineManager(std::move(coroutineManager)) {
  // The handler holds a bare this and the controller is shared, so it may live longer than this
  // object; the destructor therefore removes the subscription.
  _animationComplete = _fishingResultController->OnAnimationComplete.Add([this] { Exit(); });
}

FishResultMechanics::~FishResultMechanics() {
  if (_animationComplete) _animationComplete->Dispose();
}

void FishResultMechanics::Start() {
  IsComplete = false;
  // The host outlives the scene: a timer that fires after the scene has gone does nothing.
  _coroutineManager->DelayedCall(Duration, [weak = weak_from_this()] {
    if (const auto self = weak.lock()) self->Exit();
  });
}

void FishResultMechanics::Exit() {
  // The flag is set and the banner switched off before the event, so listeners already see the
  // finished state.
  IsComplete = true;
  _fishingResultController->Deactivate();
  OnComplete();
}

void FishingResultInstaller::InstallBindings() {
  auto& container = Container();
  container.Bind<FishingResultController>().FromInstance(_fishingResultController);
  container.Bind<IFishResultMechanics>().To<FishResultMechanics>().AsSingle();
}

}  // namespace game::fishing

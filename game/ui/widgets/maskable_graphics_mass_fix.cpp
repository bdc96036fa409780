/*
 * Switches the enabled soft maskables of the loaded scenes off and, through a delayed call, on
 * again. Two events trigger this: a change of screen size, checked on every update, and the
 * application regaining focus. At most one delayed call is pending, tracked by its handle, and
 * Dispose ends both subscriptions and that call.
 */
#include "game/ui/widgets/maskable_graphics_mass_fix.h"

#include <vector>

#include "platform/engine/scene.h"
#include "platform/engine/screen.h"
#include "platform/ui/soft_maskable.h"

namespace game::ui {

namespace engine = platform::engine;

MaskableGraphicsMassFix::MaskableGraphicsMassFix(std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                                                 std::shared_ptr<Quellbay::Utils::FrameUpdatesManager> frameUpdatesManager)
    : _coroutineManager(std::move(coroutineManager)), _frameUpdatesManager(std::move(frameUpdatesManager)) {
  // Both handlers capture this, so Dispose has to run before the object goes away.
  _updateSubscription = _frameUpdatesManager->OnUpdate.Add([this] { OnUpdate(); });
  _focusSubscription = _frameUpdatesManager->OnApplicationFocused.Add([this](bool focused) {
    if (focused) Fix();
  });
}

void MaskableGraphicsMassFix::Dispose() {
  if (_updateSubscription) std::exchange(_updateSubscription, nullptr)->Dispose();
  if (_focusSubscription) std::exchange(_focusSubscription, nullptr)->Dispose();
  // The coroutine manager can be destroyed earlier than this object, so it is checked before use.
  if (_pending && !_coroutineManager->IsDestroyed()) _coroutineManager->TerminateCoroutine(_pending);
  _pending = {};
}

void MaskableGraphicsMassFix::OnUpdate() {
  const int width = engine::Screen::width();
  const int height = engine::Screen::height();
  if (width != _lastWidth || height != _lastHeight) Fix();
  // Remembering the size after the comparison makes one resize trigger one pass.
  _lastWidth = width;
  _lastHeight = height;
}

void MaskableGraphicsMassFix::Fix() {
  if (_pending) _coroutineManager->TerminateCoroutine(_pending);
  std::vector<std::shared_ptr<platform::ui::SoftMaskable>> found;
  for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
    auto scene = engine::SceneManager::GetSceneAt(i);
    if (!scene.isLoaded()) continue;
    for (const auto& root : scene.GetRootGameObjects())
      for (auto& maskable : root->GetComponentsInChildren<platform::ui::SoftMaskable>(false))
        if (maskable->enabled()) found.push_back(std::move(maskable));
  }
  for (const auto& maskable : found) maskable->SetEnabled(false);
  // The list is captured by value, which keeps the components' memory valid until the call; the
  // engine may still have destroyed some, hence the check before enabling.
  _pending = _coroutineManager->DelayedCall([this, found] {
    // Cleared first, so a later Fix or Dispose does not try to terminate a call that has already
    // run.
    _pending = {};
    for (const auto& maskable : found)
      if (!maskable->IsDestroyed()) maskable->SetEnabled(true);
  });
}

}  // namespace game::ui

/*
 * Binds the search screen so that the first request builds it from the catalogue and later ones
 * get the same object. The template is loaded, copied under the scene's canvas and only then
 * injected, because the copy is made without any knowledge of the container. A layout that gives
 * no object or no screen component ends in an exception.
 */
#include "game/features/duels/screens/matchmaking_screen_installer.h"

#include "game/features/duels/screens/matchmaking_screen.h"
#include "game/features/duels/screens/matchmaking_screen_layout.h"
#include "libs/game_utils/installer_fields.h"
#include "libs/game_utils/scene_components.h"
#include "platform/assets/addressables.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"
#include "platform/ui/widgets.h"

namespace game::features::duels::screens {

namespace {

namespace di = platform::di;
using platform::assets::Addressables;
using platform::engine::GameObject;

// The layout under `parent`, made at once; the copy goes back to the
// catalogue when destroyed.
std::shared_ptr<MatchmakingScreenController> LaidOutScreen(platform::engine::Transform* parent) {
  auto templateLoad = Addressables::LoadAssetAsync<GameObject>(MatchmakingScreenLayoutAddress);
  // Waiting here lets the copy below be made at once: its result is read straight after the call,
  // with no wait of its own.
  templateLoad.WaitForCompletion();
  const auto handle = Addressables::InstantiateAsync(MatchmakingScreenLayoutAddress, parent);
  // Let go only after the copy is requested, so the template stays held up to that point.
  Addressables::Release(templateLoad);
  const auto layout = handle.Result();
  if (!layout) {
    // The catalogue's own error is passed on when there is one; the general message covers a
    // missing object without an error.
    if (const auto error = handle.OperationException()) std::rethrow_exception(error);
    throw platform::InvalidOperationException("The layout '" + std::string(MatchmakingScreenLayoutAddress) + "' made no object.");
  }
  // The handle is captured by value, since the local one is gone long before the object is
  // destroyed.
  layout->AddComponent<Quellbay::Utils::DestroyCallbackTrigger>()->DestroyCallback = [handle] { Addressables::ReleaseInstance(handle); };
  auto screen = layout->GetComponent<MatchmakingScreenController>();
  if (!screen)
    throw platform::InvalidOperationException("The layout '" + std::string(MatchmakingScreenLayoutAddress) +
                                              "' has no matchmaking screen.");
  return screen;
}

}  // namespace

void MatchmakingScreenInstaller::InstallBindings() {
  Container()
      .BindInterfacesAndSelfTo<MatchmakingScreenController>()
      .FromMethod([](di::InjectContext& context) {
        auto& from = *context.Container;
        const auto canvas = from.Resolve<platform::ui::Canvas>();
        return Quellbay::Utils::Injected(from, LaidOutScreen(&canvas->transform()));
      })
      .AsSingle();
}

}  // namespace game::features::duels::screens

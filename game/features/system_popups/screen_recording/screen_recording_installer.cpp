/*
 * Binds a recorder inside a named sub-container, exposes it to the application container and
 * starts the consent service on top of it.
 */
#include "game/features/system_popups/screen_recording/screen_recording_installer.h"

#include "game/features/system_popups/screen_recording/screen_recorder.h"
#include "game/features/system_popups/screen_recording/screen_recording_service.h"
#include "game/networking/global_config.h"
#include "game/networking/local_preferences.h"
#include "game/networking/localisation_data_provider.h"
#include "game/ui/popup_service.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/game_utils/coroutine_manager.h"
#include "libs/game_utils/di_container_extensions.h"

namespace game::features::system_popups {

void ScreenRecordingInstaller::InstallBindings() {
  using Ext = Quellbay::Utils::ContainerQuellbayStaticExtensions;
  auto& container = Container();
  auto recorders = container.CreateSubContainer("ScreenRecorders");
  recorders->Bind<IScreenRecorder>().To<DummyRecorder>().AsSingle();
  auto recorder = container.Bind<IScreenRecorder>();
  // Requests for IScreenRecorder in the outer container are answered from the sub-container, so
  // the consent service needs no knowledge of which recorder is bound there.
  Ext::FromSubContainerInstanceCached(recorder, recorders);
  // The service acts through a subscription made in its constructor, so it must be created
  // eagerly: a lazy binding would wait for somebody to ask for it.
  container.Bind<ScreenRecordingService>().AsSingle().NonLazy();
}

}  // namespace game::features::system_popups

/*
 * Prepares the game's start in three separate steps: finding the networking configuration for the
 * current environment, pointing it at a given server, and building the boot object. AimAt changes
 * the configuration it is handed in place, so it has to run before that configuration is used.
 */
#include "apps/client/game_launch.h"

#include <string>

#include "game/networking/custom_network.h"
#include "game/networking/environment_controller.h"
#include "game/startup/bindings/advertisement_bindings.h"
#include "game/startup/boot.h"
#include "game/startup/network_state_observer_installer.h"
#include "game/startup/project_template.h"
#include "libs/protocol_client/networking_config.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"
#include "platform/ui/widgets.h"

namespace client {

std::shared_ptr<Orvendal::Protocol::Http::Client::RequestRunner::Config::NetworkingConfig> LoadConfigurations() {
  const auto environment = game::networking::EnvironmentController().Environment();
  // The adapters are made now only to refuse a provider type the factory does not know before anything runs.
  game::startup::CreateAdvertisementAdapters(game::startup::FindAdvertisementConfiguration(environment));
  // Only the networking lookup is inside the try, so a failure from the adapters above keeps its
  // own text.
  try {
    return Orvendal::Exapmle::Networking::CustomNetwork::GetNetworkingConfigFromEnvironment(environment);
  } catch (const platform::InvalidOperationException& e) {
    // The lookup's own text does not say what it looked for.
    throw platform::InvalidOperationException("The networking configuration for the environment \"" + environment + "\": " + e.Message());
  }
}

void AimAt(const ServerAddress& server, Orvendal::Protocol::Http::Client::RequestRunner::Config::NetworkingConfig& config) {
  // Rebase works from the URL already in the configuration, so that must be filled in first. The
  // ping address and port are static and hold for the whole process.
  config.ServerUrl = server.Rebase(config.ServerUrl);
  game::startup::NetworkStateObserverInstaller::PingAddress = server.Host;
  game::startup::NetworkStateObserverInstaller::PingPort = server.Port;
}

std::shared_ptr<game::startup::Boot> BootGame() {
  using platform::engine::GameObject;
  game::startup::RegisterProjectComposition();
  auto bootObject = GameObject::Create("Boot");
  // Kept inactive while its parts are put together, so Boot has its images and fitters by the time
  // the object is activated below. Activating it earlier would expose a Boot with unset fields.
  bootObject->SetActive(false);
  auto background = GameObject::Create("Back", &bootObject->transform());
  auto logo = GameObject::Create("Logo", &bootObject->transform());
  auto boot = bootObject->AddComponent<game::startup::Boot>();
  boot->_background = background->AddComponent<platform::ui::Image>();
  boot->_backgroundFitter = background->AddComponent<platform::ui::AspectRatioFitter>();
  boot->_logo = logo->AddComponent<platform::ui::Image>();
  boot->_logoFitter = logo->AddComponent<platform::ui::AspectRatioFitter>();
  bootObject->SetActive(true);
  return boot;
}

}  // namespace client

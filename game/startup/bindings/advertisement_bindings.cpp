/*
 * Picks the advertisement configuration of the current environment from the JSON files in the
 * resources folder and wires the ads services around it. InstallBindings asks for the environment
 * name, finds the matching file, has each provider entry turned into an adapter and binds the
 * adapters next to the limit and ads services. The file reading happens while the bindings are
 * installed, so the EnvironmentController has to be resolvable by then and a bad configuration
 * stops the installation. The two services are built later, by methods that resolve what they need
 * when they run.
 */
#include "game/startup/bindings/advertisement_bindings.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "game/networking/api_protocol.h"
#include "game/networking/environment_controller.h"
#include "game/services/ads/advertisement_limit_service.h"
#include "game/services/ads/advertisement_service.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/main_thread_queue.h"
#include "platform/system/exceptions.h"

namespace game::startup {

namespace di = platform::di;
namespace ads = services::ads;

namespace {

// A provider entry as the asset stores it: the type by name or by number.
ads::AdsProviderConfiguration ReadProvider(const nlohmann::json& entry) {
  // Failures in here may be of any standard exception type: the caller catches them all and
  // reports the file instead.
  if (!entry.is_object()) throw std::invalid_argument("a provider is not an object");
  ads::AdsProviderConfiguration provider;
  const auto& type = entry.at("AdvertisementProvider");
  // A number is cast as it stands, so one that matches no provider type gets through here and is
  // left to the adapter factory; an unknown name is refused at once.
  if (type.is_number_integer()) {
    provider.AdvertisementProvider = static_cast<ads::AdvertisementProviderType>(type.get<int32_t>());
  } else if (type == "Test") {
    provider.AdvertisementProvider = ads::AdvertisementProviderType::Test;
  } else if (type == "Mediation") {
    provider.AdvertisementProvider = ads::AdvertisementProviderType::Mediation;
  } else {
    throw std::invalid_argument("an unknown provider name");
  }
  // The key, the debug flag and the placement list may be absent and then stay empty or false, but
  // a placement without a string "PlacementId" throws and fails the whole file.
  provider.ApplicationKey = entry.value("ApplicationKey", std::string());
  provider.DebugMode = entry.value("DebugMode", false);
  for (const auto& placement : entry.value("AdvertisementPlacements", nlohmann::json::array()))
    provider.AdvertisementPlacements.push_back({placement.at("PlacementId").get<std::string>()});
  return provider;
}

}  // namespace

ads::AdvertisementConfiguration FindAdvertisementConfiguration(const std::string& environment) {
  auto folder = platform::engine::ApplicationPaths::resourcesPath() / ads::AdvertisementConfiguration::ResourcesFolder;
  std::vector<std::filesystem::path> files;
  // With the error code a missing folder gives an empty walk instead of a filesystem exception, so
  // the caller gets the "No advertisement configuration" error below.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  // The directory walk has no defined order; sorting makes the winner the same on each run when
  // two files name the same environment.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    std::ifstream in(file);
    auto json = nlohmann::json::parse(in, nullptr, false);
    const auto unreadable = [&] {
      return platform::InvalidOperationException("The configuration " + file.filename().string() + " cannot be read.");
    };
    // A broken file ends the search even if it belongs to another environment, but only when it
    // sorts before the match. With a.json broken and b.json matching this throws; with a.json
    // matching, b.json is never opened.
    if (json.is_discarded() || !json.is_object()) throw unreadable();
    if (json.value("$type", std::string()) != "AdvertisementConfiguration") continue;
    if (json.value("environment", std::string()) != environment) continue;
    ads::AdvertisementConfiguration configuration{json.value("applicationId", std::string()), environment, {}};
    try {
      for (const auto& provider : json.value("Providers", nlohmann::json::array()))
        configuration.Providers.push_back(ReadProvider(provider));
    } catch (const std::exception&) {
      throw unreadable();
    }
    return configuration;
  }
  throw platform::InvalidOperationException("No advertisement configuration for the environment \"" + environment + "\".");
}

std::vector<std::shared_ptr<ads::IAdsAdapter>> CreateAdvertisementAdapters(const ads::AdvertisementConfiguration& configuration) {
  ads::AdvertisementAdapterFactory factory(ads::AdvertisementPlacements::GetAllPlacements());
  std::vector<std::shared_ptr<ads::IAdsAdapter>> adapters;
  // No entry is skipped or merged, so the adapter at index i belongs to the provider at index i.
  for (const auto& provider : configuration.Providers) adapters.push_back(factory.CreateAdapter(provider));
  return adapters;
}

void AdvertisementSystemInstaller::InstallBindings() {
  auto& container = Container();
  // Done before the first Bind, so a failure here leaves none of this installer's own bindings
  // behind.
  const auto adapters = CreateAdvertisementAdapters(
      FindAdvertisementConfiguration(container.Resolve<networking::EnvironmentController>()->Environment()));
  // One keeper of the placements' limits: start-up, the replies and the chests write it, the ads service reads it.
  container.Bind<ads::AdvertisementLimitService, ads::IAdsLimitService, ads::IAdsLimitUpdates, platform::IDisposable>()
      .To<ads::AdvertisementLimitService>()
      .FromMethod([](di::InjectContext& context) {
        return std::make_shared<ads::AdvertisementLimitService>(
            context.Container->Resolve<networking::ApiOperationHandlerBinding>(),
            context.Container->Resolve<services::balancing::IAdsLimitBalancingProvider>(),
            context.Container->Resolve<AppEventsData>());
      })
      .AsSingle();
  // Each adapter is a further binding of the same contract, which is how ResolveAll below collects
  // them for the service.
  for (const auto& adapter : adapters) container.Bind<ads::IAdsAdapter>().FromInstance(adapter);
  container.Bind<ads::AdvertisementService, ads::IAdsService, ads::IAdsImpressionService, platform::IDisposable>()
      .To<ads::AdvertisementService>()
      .FromMethod([](di::InjectContext& context) {
        return std::make_shared<ads::AdvertisementService>(context.Container->Resolve<ads::IAdsLimitService>(),
                                                           context.Container->ResolveAll<ads::IAdsAdapter>(),
                                                           context.Container->Resolve<platform::engine::IMainThreadRunner>());
      })
      .AsSingle();
}

namespace bindings {
void BindAdvertisement(di::DiContainer& container) { container.Install<AdvertisementSystemInstaller>(); }
}  // namespace bindings

}  // namespace game::startup

#include "game/startup/bindings/advertisement_bindings.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "game/networking/environment_controller.h"
#include "game/stand_ins/shop_services.h"
#include "platform/engine/application_paths.h"
#include "platform/system/exceptions.h"

namespace game::startup {

namespace di = platform::di;
namespace si = game::stand_ins;

si::AdvertisementConfiguration FindAdvertisementConfiguration(const std::string& environment) {
  auto folder = platform::engine::ApplicationPaths::resourcesPath() / "ActiveConfig";
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    std::ifstream in(file);
    auto json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object())
      throw platform::InvalidOperationException("The configuration " + file.filename().string() + " cannot be read.");
    if (json.value("$type", std::string()) != "AdvertisementConfiguration") continue;
    if (json.value("environment", std::string()) != environment) continue;
    si::AdvertisementConfiguration configuration{environment, {}};
    for (const auto& provider : json["Providers"])
      configuration.Providers.push_back(provider.is_string() ? provider.get<std::string>() : provider.dump());
    return configuration;
  }
  throw platform::InvalidOperationException("No advertisement configuration for the environment \"" + environment + "\".");
}

void AdvertisementSystemInstaller::InstallBindings() {
  auto& container = Container();
  auto configuration =
      FindAdvertisementConfiguration(container.Resolve<networking::EnvironmentController>()->Environment());
  // One keeper of the placements' watches: start-up and the replies write it, the screens read it.
  container.Bind<si::AdvertisementLimitService, si::IAdsLimitService>()
      .To<si::RecordingAdvertisementLimitService>()
      .FromMethod([](di::InjectContext& context) {
        return std::make_shared<si::RecordingAdvertisementLimitService>(context.Container->Resolve<si::CallLog>());
      })
      .AsSingle();
  // One adapter per provider, in the configuration's order.
  si::AdvertisementAdapterFactory factory(si::AdvertisementPlacements::GetAllPlacements());
  for (const auto& provider : configuration.Providers)
    container.Bind<si::IAdsAdapter>().FromInstance(factory.CreateAdapter(provider));
  container.Bind<si::IAdsService, si::IAdsImpressionService, platform::IDisposable>().To<si::AdvertisementService>().AsSingle();
}

namespace bindings {
void BindAdvertisement(di::DiContainer& container) { container.Install<AdvertisementSystemInstaller>(); }
}  // namespace bindings

}  // namespace game::startup

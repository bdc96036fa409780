#pragma once
// The real project container on a start-up scene of the test's own: its
// resources folder, asset catalogue and template source, and the checks the
// container tests share (every binding resolved as its consumers ask).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/startup/cancellation_service.h"
#include "game/startup/project_template.h"
#include "game/startup/tests/startup_test_support.h"
#include "platform/di/di_container.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/scene.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "platform/testing/temp_folder.h"

namespace game::startup::testing {

inline constexpr const char* NetworkingProd =
    R"({"_environment": "prod", "_serverUrl": "http://127.0.0.1:1/{version}/", "_transport": "EngineTransport",
        "_runner": "TaskRunner", "_reachability": "None", "_diagnostics": "None", "_defaultTimeout": 1000,
        "_defaultRetryCount": 1})";
inline constexpr const char* AdvertisementProd =
    R"({"$type": "AdvertisementConfiguration", "environment": "prod", "Providers": [
        {"AdvertisementProvider": "Mediation", "ApplicationKey": "key", "DebugMode": false,
         "AdvertisementPlacements": [{"PlacementId": "BuyCurrencies"}, {"PlacementId": "DoubleChest"}]},
        {"AdvertisementProvider": "Test", "AdvertisementPlacements": [{"PlacementId": "Test"}]}]})";

inline constexpr const char* AttributionProd =
    R"({"$type": "AttributionConfiguration", "environment": "prod", "appToken": "testtoken123"})";

// What a start-up scene of the test's own holds for the project container
// to find; none: the real start-up scene.
struct SceneObjects {
  bool errorPopup = true;
  std::vector<int> layerRoots{0};
};

// A resources folder and asset catalogue of their own, a start-up scene made
// of `objects`, and the project template installed as the container source.
class ProjectFixture {
 public:
  explicit ProjectFixture(std::vector<std::pair<std::string, std::string>> configurations = {{"NetCfg.json", NetworkingProd},
                                                                                          {"AdCfg.json", AdvertisementProd},
                                                                                          {"AttributionCfg.json", AttributionProd}},
                          std::optional<SceneObjects> objects = std::nullopt);
  ~ProjectFixture();

  // Loads the start-up scene, which builds the project container first.
  void Start(platform::engine::FrameDriver& engine);

  // The resources folder, to change a file before Start.
  const std::filesystem::path& Resources() const { return folder_; }

  int scenesBuilt = 0;
  int projectsMade = 0;
  std::vector<std::weak_ptr<platform::engine::GameObject>> layerRoots;

 private:
  const platform::test_data::TempFolder temp_{"project_container"};
  const std::filesystem::path folder_ = temp_.Path();
  platform::storage::ScopedPreferences preferences_{std::make_shared<platform::storage::MemoryPreferences>()};
  std::optional<SceneObjects> objects_;
  std::shared_ptr<platform::engine::AsyncOperation> load_;
};

class ProjectContainerTest : public StartupTest {
 protected:
  ProjectContainerTest() { CancellationService::RenewForTests(); }
  ~ProjectContainerTest() override {
    if (auto* project = platform::engine::ProjectContextComponent::Instance())
      platform::engine::Object::Destroy(&project->gameObject());
    engine.Step();
  }

  static std::shared_ptr<platform::di::DiContainer> Project() { return BuiltProjectContainer(); }

  // Every contract of every binding, each resolved as its consumers ask.
  static std::vector<std::string> Unresolvable(platform::di::DiContainer& container) {
    std::vector<std::string> failures;
    for (const auto& binding : container.Bindings()) {
      for (const auto& contract : binding->ContractTypes()) {
        platform::di::InjectContext request;
        request.Container = &container;
        request.MemberType = contract;
        request.Id = binding->Id();
        try {
          if (container.ResolveMany(request, true).empty()) failures.push_back(contract.Name() + ": nothing");
        } catch (const std::exception& e) {
          failures.push_back(contract.Name() + ": " + e.what());
        }
      }
    }
    return failures;
  }

  static std::set<std::string> ContractNames(const platform::di::DiContainer& container) {
    std::set<std::string> names;
    for (const auto& binding : container.Bindings())
      for (const auto& contract : binding->ContractTypes()) names.insert(contract.Name() + "#" + binding->Id().Text());
    return names;
  }
};

}  // namespace game::startup::testing

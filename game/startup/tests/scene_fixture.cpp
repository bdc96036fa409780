#include "game/startup/tests/scene_fixture.h"

#include <filesystem>
#include <map>

#include "game/fishing/tests/radar_test_support.h"
#include "game/player_state/cards/boosters_faces.h"
#include "game/player_state/user_inventory.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/engine/container_contexts.h"
#include "shared_model/byte_parser/custom_library.h"

namespace game::startup::testing {

namespace di = platform::di;
using platform::engine::SceneManager;

namespace {

class NoBoosters final : public player_state::IBoostersService {
 public:
  const std::map<::Common::Base::Types::Enums::BoosterTypeEnum, player_state::BoosterDataPtr>& Boosters() const override {
    return none_;
  }
  bool CheckBoosterActivated(::Common::Base::Types::Enums::BoosterTypeEnum) const override { return false; }
  int32_t GetBoosterIdByType(::Common::Base::Types::Enums::BoosterTypeEnum type) const override {
    return player_state::BoostersExtensions::ParseAsId(type);
  }

 private:
  std::map<::Common::Base::Types::Enums::BoosterTypeEnum, player_state::BoosterDataPtr> none_;
};

}  // namespace

void SceneInstallers::StartProject() {
  if (started_) return;
  started_ = true;
  const auto storage = project_.Resources() / "Storage";
  std::filesystem::create_directories(storage);
  for (const char* name : {"prod_1", "prod_1_version"})
    std::filesystem::copy_file(std::filesystem::path(ORV_BALANCE_STORE_DIR) / name, storage / name,
                               std::filesystem::copy_options::overwrite_existing);
  // Start-up registers the codecs the store's rows are read with (its
  // localised columns among them) before it reads them.
  ::Common::Logic::ByteParser::CustomLibrary::Init();
  project_.Start(engine);
  ASSERT_NE(Project(), nullptr);
  Project()->Resolve<AppEventsData>()->OnStorageSynced.Trigger();
}

void SceneInstallers::Load(const std::function<void(LocationScene&)>& edit) {
  StartProject();
  ASSERT_NE(Project(), nullptr);
  // The player stands in area 1 with rod 1 equipped there, as the scene's
  // rod selection requires.
  namespace Enums = ::Common::Base::Types::Enums;
  auto inventory = Project()->Resolve<player_state::UserInventory>();
  inventory->UpdateItemCount(player_state::UserInventory::PersonalId(Enums::PersonalItemType::CurrentLocation), 1);
  inventory->UpdateItemCount({Enums::ItemType::LocationRod, 1}, 1);
  SceneManager::RegisterScene("TestLocation", [this, edit](platform::engine::Scene) {
    location = LocationScene{};
    location.Build();
    // The boosters service holds no records here and the radar reads a
    // fake's tables, both read when the scene is built.
    location.context->AddInstaller([](di::DiContainer& scene) {
      scene.Bind<player_state::IBoostersService>().FromInstance(std::make_shared<NoBoosters>());
      scene.Bind<services::balancing::IRadarBalancingProvider>().FromInstance(
          std::make_shared<game::fishing::radar::testing::FakeRadarBalancing>());
    });
    if (edit) edit(location);
  });
  auto load = SceneManager::LoadSceneAsync("TestLocation", platform::engine::LoadSceneMode::Additive);
  ASSERT_TRUE(engine.StepUntil([&] { return load->isDone(); }, 10));
  scene_ = load->scene();
}

void SceneInstallers::Unload() {
  auto unload = SceneManager::UnloadSceneAsync(scene_);
  ASSERT_TRUE(engine.StepUntil([&] { return unload->isDone(); }, 10));
  engine.Step();
}

std::shared_ptr<di::DiContainer> SceneInstallers::Scene() const {
  // A scene whose container failed to build names why.
  if (!location.context->HasRun() && location.context->BuildError()) std::rethrow_exception(location.context->BuildError());
  return location.context->Container();
}

}  // namespace game::startup::testing

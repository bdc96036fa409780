#include "game/startup/bindings/developer_tools_bindings.h"

#include "game/stand_ins/developer_tools_services.h"
#include "game/startup/bindings/settings_assets.h"
#include "platform/di/factory.h"

namespace game::startup::bindings {

namespace di = platform::di;
namespace si = game::stand_ins;

void BindDeveloperToolsSettings(di::DiContainer& container) {
  BindBlankSettings<si::BenchmarkAiSettings>(container);
}

void BindDeveloperTools(di::DiContainer& container) {
  container.Bind<si::FishingCheats>().AsSingle().NonLazy();
  container.Bind<si::CheatsRectManager>().AsSingle().NonLazy();
  container.BindFactory<di::PlaceholderFactory<si::BenchmarkUserAi>>().Binding().AsSingle();
}

}  // namespace game::startup::bindings

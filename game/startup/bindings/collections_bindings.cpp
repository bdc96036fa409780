#include "game/startup/bindings/collections_bindings.h"

#include "game/networking/api_protocol.h"
#include "game/stand_ins/achievements_data.h"
#include "game/stand_ins/collections_services.h"
#include "game/startup/bindings/settings_assets.h"

namespace game::startup::bindings {

namespace di = platform::di;
namespace si = game::stand_ins;

namespace {
// Keeps the pending-reward markers in step with every response's delta.
class MarkerDeltas final : public platform::IDisposable {
 public:
  using Dependencies = di::Deps<networking::ApiOperationHandlerBinding, si::MarkerAchievementsModel>;
  MarkerDeltas(std::shared_ptr<networking::ApiOperationHandlerBinding> binding, std::shared_ptr<si::MarkerAchievementsModel> markers)
      : _binding(std::move(binding)), _markers(std::move(markers)), _handler(this, &MarkerDeltas::Apply) {
    _binding->PostProcessHandlerSubscribe(_handler);
  }
  ~MarkerDeltas() override { Dispose(); }
  MarkerDeltas(const MarkerDeltas&) = delete;
  MarkerDeltas& operator=(const MarkerDeltas&) = delete;
  void Dispose() override {
    if (std::exchange(_disposed, true)) return;
    _binding->PostProcessHandlerUnsubscribe(_handler);
  }

 private:
  void Apply(const networking::ChangePropertiesDTO& delta) { _markers->UpdateRewards(delta); }

  std::shared_ptr<networking::ApiOperationHandlerBinding> _binding;
  std::shared_ptr<si::MarkerAchievementsModel> _markers;
  Orvendal::Protocol::Client::OperationProcessHandler<networking::ChangePropertiesDTO> _handler;
  bool _disposed = false;
};
}  // namespace

void BindCollectionsSettings(di::DiContainer& container) {
  BindBlankSettings<si::MockFishCollections>(container);
}

void BindCollections(di::DiContainer& container) {
  si::BindRecording<si::CollectionRewardsModel, si::RecordingCollectionRewardsModel>(container).NonLazy();
  container.BindInterfacesAndSelfTo<si::CollectionRewardsData>().AsSingle().NonLazy();
  container.Bind<si::FishCollectionsTutorialData>().AsSingle();
  container.Bind<si::FishCollectionsTutorialModel>().AsSingle();
  container.BindInterfacesAndSelfTo<si::MarkerAchievementsModel>().AsSingle();
  container.BindInterfacesAndSelfTo<MarkerDeltas>().AsSingle().NonLazy();
  container.Install<si::FishCollectionsInstaller>();
}

}  // namespace game::startup::bindings

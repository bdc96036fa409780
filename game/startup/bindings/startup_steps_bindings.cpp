/*
 * Binds the factory that creates the start-up strategy, together with the steps, in a child
 * container. The outer container exposes just IStartupStrategyFactory; resolving it fills the
 * child and returns the child's factory. Create then instantiates the strategy from that child,
 * where the step factories can be found.
 */
#include "game/startup/bindings/startup_steps_bindings.h"

#include "game/features/quest_events/display/quest_event_display_system.h"
#include "game/features/quest_events/model/quest_events_model.h"
#include "game/features/shop/offers_service.h"
#include "game/fishing/shop_faces.h"

#include "game/features/cards/boosters/boosters_service.h"
#include "game/features/cards/rods/rod_cards_system.h"

#include "game/features/collections/fish_collections_model.h"
#include "game/services/collection_rewards/achievements_model.h"
#include "game/services/collection_rewards/collection_rewards_model.h"
#include "game/services/audio/audio_system.h"
#include "game/services/audio/sound_packs.h"
#include "game/startup/progress_steps.h"
#include "game/startup/startup_asset_steps.h"
#include "game/startup/startup_session_steps.h"
#include "game/startup/startup_strategy.h"

namespace game::startup {

namespace di = platform::di;

namespace {

// Bound inside the child container, so the container injected here is the child that holds the
// steps, not the project's.
class AsyncLoadStartupFactory final : public IStartupStrategyFactory {
 public:
  using Dependencies = di::Deps<di::DiContainer>;
  explicit AsyncLoadStartupFactory(di::DiContainer& container) : container_(container) {}
  // Instantiate makes a new strategy on each call and injects its dependencies without binding it,
  // so two calls give two strategies over the same step factories.
  std::shared_ptr<IStartupStrategy> Create() override { return container_.Instantiate<AsyncLoadStartup>(); }

 private:
  // A plain reference that owns nothing: the container must outlive the factory, which holds
  // because the container itself keeps the factory as its single instance.
  di::DiContainer& container_;
};

// The fold over the comma operator runs from left to right, so step factories are registered in
// the order in which the types are listed; an empty list binds nothing.
template <class... Steps>
void BindSteps(di::DiContainer& container) {
  (ProgressStepExtensions::BindIProgressStepFactory<Steps>(container).AsSingle(), ...);
}

}  // namespace

namespace bindings {

void BindStartupStrategy(di::DiContainer& container) {
  container.Bind<IStartupStrategyFactory>()
      .FromSubContainerResolve()
      .ByMethod([](di::DiContainer& sub) {
        // The same interface is bound here and outside. The outer binding leads into this child,
        // and this one names the class that is really built.
        sub.Bind<IStartupStrategyFactory>().To<AsyncLoadStartupFactory>().AsSingle();
        BindSteps<InitOrvendalStuffStep, StartupBaseInitStep, InitAssetCatalogStep, SyncStorageStep, AuthStep,
                  FetchAllDataStep, SyncUserDataStep, FetchAdditionalDataStep, InitLocalDailyChallengeStep,
                  InitAudioSystemStep, InitCardSystemStep, InitialiseAreaRewardsStep, LoadLocationStrategy, CustomSdkSetup,
                  InitAdvertisementStep, PreloadDynamicAssetsStep, PreloadDisposeProtectedAtlasesStep, FinalStartupStep>(sub);
      })
      .AsCached();
}

}  // namespace bindings
}  // namespace game::startup

/*
 * Declares the steps as objects the container can build: each lists its Dependencies in the same
 * order as its constructor parameters, and the two lists have to change together. A step keeps its
 * services as shared pointers from construction and does its work only when run. Most steps derive
 * from BaseAsyncStep and override RunOperation; the catalogue step implements the operation
 * interface itself, and the final step is synchronous. Steps that pass on partial progress set up
 * their reporter in the constructor.
 */
#pragma once
// The start-up steps of the assets chain (the asset catalogue, the preloads
// of dynamic assets and of the atlases and sound packs never released, the
// card and audio systems) and of the finale (the location load and the step
// that announces the game entered).
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/networking/environment_controller.h"
#include "game/player_state/player_state_model.h"
#include "game/services/app_services/app_update_model.h"
#include "game/services/dynamic_assets/addressable_sprite_factory.h"
#include "game/services/dynamic_assets/audio_object_provider.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "game/services/location_loading/location_loading_strategy.h"
#include "game/startup/progress_steps.h"
#include "game/startup/startup_flow_data.h"
#include "game/ui/cards/card_view_factories.h"
#include "libs/game_utils/app_events_data.h"

namespace game::services::audio {
// Forward declarations are enough here because the steps hold these types only through shared_ptr.
// The source file includes the full definitions, which it needs to call them.
class IAudioSystem;
class LazySoundPackProvider;
}  // namespace game::services::audio

namespace game::startup {

namespace sa = game::services::audio;
namespace da = game::services::dynamic_assets;
using platform::di::All;
using platform::di::Deps;

// Implements Run and Progress directly because its progress follows an engine handle, not a step
// base class. Create it through a shared_ptr, since Run calls shared_from_this.
class InitAssetCatalogStep final : public IProgressAsyncOperation {
 public:
  static constexpr std::string_view StepName = "InitAssetCatalogStep";
  // The fallback address, used only when the settings model has none or an empty one.
  static constexpr std::string_view BundlesUrl = "https://assets.invalid/bundles";
  static constexpr std::string_view LogTag = "[AssetCatalog]";
  using Dependencies = Deps<networking::EnvironmentController, AppEventsData>;

  // Without app events when the boot sequence makes it.
  InitAssetCatalogStep(std::shared_ptr<networking::EnvironmentController> environmentController,
                       std::shared_ptr<AppEventsData> appEventsData);

  // Where the catalogue is read from: the read-only resources.
  static std::filesystem::path CatalogFolder();
  // Static, so the settings can be filled in from an environment controller without a step object.
  static void InitAssetCatalogStuff(const networking::EnvironmentController& envController);

  // Initialises the catalogue once per process; later runs only complete.
  Task<> Run() override;
  // Returns the same object for the life of the step, so a caller may fetch it before Run and go
  // on observing it.
  ProgressStatePtr Progress() const override { return _progressState; }
  std::string_view ClassName() const override { return StepName; }

 private:
  // Never null. Run gives it either an operation that is already done or the live initialisation
  // handle, and completes it only on success.
  std::shared_ptr<EngineAsyncOperationProgressState> _progressState;
  // Dereferenced without a check when no resource locators exist yet, so it must not be null on
  // that path. When locators are present, Run does not touch it.
  std::shared_ptr<networking::EnvironmentController> _environmentController;
  // May be null, in which case Run finishes without triggering OnAssetCatalogInited.
  std::shared_ptr<AppEventsData> _appEventsData;
};

// Treats ten different providers alike through IAssetPreloader. A further provider needs an entry
// in Dependencies, a constructor parameter and a place in the list, but no change to RunOperation.
class PreloadDynamicAssetsStep final : public BaseAsyncStep {
 public:
  static constexpr std::string_view StepName = "PreloadDynamicAssetsStep";
  using Dependencies = Deps<da::ItemSpriteProvider, da::MultipleItemSpriteProvider, da::ShopItemSpriteProvider,
                            da::SimpleCardSpriteProvider, da::ChestSpriteProvider, da::BoosterSpriteProvider,
                            da::ItemSpriteLayoutDefinitionProvider, da::StarProgressSpriteProvider, da::AudioObjectProvider,
                            da::QuestEventsSpriteProvider>;

  // The parameters follow Dependencies, but the start order differs at the end: the quest events
  // provider is the tenth parameter and starts ninth, while the audio object provider is the ninth
  // parameter and starts tenth.
  PreloadDynamicAssetsStep(std::shared_ptr<da::ItemSpriteProvider> itemSpriteProvider,
                           std::shared_ptr<da::MultipleItemSpriteProvider> multipleItemSpriteProvider,
                           std::shared_ptr<da::ShopItemSpriteProvider> shopItemSpriteProvider,
                           std::shared_ptr<da::SimpleCardSpriteProvider> simpleCardSpriteProvider,
                           std::shared_ptr<da::ChestSpriteProvider> chestSpriteProvider,
                           std::shared_ptr<da::BoosterSpriteProvider> boosterSpriteProvider,
                           std::shared_ptr<da::ItemSpriteLayoutDefinitionProvider> itemSpriteLayoutDefinitionProvider,
                           std::shared_ptr<da::StarProgressSpriteProvider> starProgressSpriteProvider,
                           std::shared_ptr<da::AudioObjectProvider> audioObjectProvider,
                           std::shared_ptr<da::QuestEventsSpriteProvider> questEventsSpriteProvider)
      : BaseAsyncStep(StepName),
        // In the order they start.
        _providers{std::move(itemSpriteProvider),         std::move(multipleItemSpriteProvider),
                   std::move(shopItemSpriteProvider),     std::move(simpleCardSpriteProvider),
                   std::move(chestSpriteProvider),        std::move(boosterSpriteProvider),
                   std::move(itemSpriteLayoutDefinitionProvider), std::move(starProgressSpriteProvider),
                   std::move(questEventsSpriteProvider),  std::move(audioObjectProvider)} {}

 protected:
  // Ends when all ten have; fails after that when any failed.
  Task<> RunOperation() override;

 private:
  // Filled once by the constructor and not changed afterwards. RunOperation calls each entry
  // without a null check, so every provider must be present.
  std::vector<std::shared_ptr<da::IAssetPreloader>> _providers;
};

// Loads the atlases named in StartupFlowData and the bound sound packs, and registers the atlas
// names with the sprite factory as protected from disposal. The work runs in sequence, so its
// progress can be reported item by item.
class PreloadDisposeProtectedAtlasesStep final : public BaseAsyncStep {
 public:
  static constexpr std::string_view StepName = "PreloadDisposeProtectedAtlasesStep";
  using Dependencies = Deps<services::dynamic_assets::AddressableSpriteFactory, StartupFlowData, AppEventsData, All<sa::LazySoundPackProvider>>;

  PreloadDisposeProtectedAtlasesStep(std::shared_ptr<services::dynamic_assets::AddressableSpriteFactory> spriteFactory,
                                     std::shared_ptr<StartupFlowData> startupFlowData,
                                     std::shared_ptr<AppEventsData> appEventsData,
                                     std::vector<std::shared_ptr<sa::LazySoundPackProvider>> soundPackProviders)
      : BaseAsyncStep(StepName),
        _spriteFactory(std::move(spriteFactory)),
        _startupFlowData(std::move(startupFlowData)),
        _appEventsData(std::move(appEventsData)),
        _soundPackProviders(std::move(soundPackProviders)) {
    // Must come before RunOperation, which passes TaskProgressReporter() to the sequence it runs.
    InitTaskProgressReporter();
  }

 protected:
  // The atlases one after another, then the sound packs.
  Task<> RunOperation() override;

 private:
  std::shared_ptr<services::dynamic_assets::AddressableSpriteFactory> _spriteFactory;
  // Its DisposePreventAtlases set is read when the step runs, so names added after construction
  // but before the run are included. Being a set, it yields a name added twice only once, in
  // sorted order.
  std::shared_ptr<StartupFlowData> _startupFlowData;
  std::shared_ptr<AppEventsData> _appEventsData;
  // Every bound pack, through All. With none bound, the sound sequence is simply built from an
  // empty list.
  std::vector<std::shared_ptr<sa::LazySoundPackProvider>> _soundPackProviders;
  // Rebuilt at the start of each run. Entries follow the order of the atlas set, and those below
  // follow the order of the sound pack providers.
  std::vector<ExtendedDataPtr> _atlasProgresses;
  std::vector<ExtendedDataPtr> _soundProgresses;
};

// Wraps the cards initialisation in the InitCardSystem start and end events. It sets up no
// progress reporter, because the initializer is awaited as a single task.
class InitCardSystemStep final : public BaseAsyncStep {
 public:
  static constexpr std::string_view StepName = "InitCardSystemStep";
  using Dependencies = Deps<AppEventsData, ui::CardsSystemInitializer>;

  InitCardSystemStep(std::shared_ptr<AppEventsData> appEventsData,
                     std::shared_ptr<ui::CardsSystemInitializer> cardsSystemInitializer)
      : BaseAsyncStep(StepName),
        _appEventsData(std::move(appEventsData)),
        _cardsSystemInitializer(std::move(cardsSystemInitializer)) {}

 protected:
  // The step ends when the initializer's task does, and a failure there becomes the failure of the
  // step.
  Task<> RunOperation() override;

 private:
  std::shared_ptr<AppEventsData> _appEventsData;
  std::shared_ptr<ui::CardsSystemInitializer> _cardsSystemInitializer;
};

// Joins two services that need not know each other: the provider loads the audio objects and the
// audio system receives them.
class InitAudioSystemStep final : public BaseAsyncStep {
 public:
  static constexpr std::string_view StepName = "InitAudioSystemStep";
  using Dependencies = Deps<sa::IAudioSystem, da::AudioObjectProvider>;

  InitAudioSystemStep(std::shared_ptr<sa::IAudioSystem> audioSystem,
                      std::shared_ptr<da::AudioObjectProvider> audioObjectProvider)
      : BaseAsyncStep(StepName), _audioSystem(std::move(audioSystem)), _audioObjectProvider(std::move(audioObjectProvider)) {}

 protected:
  // Waits for the provider to hand over its loaded objects, so it also covers a load that is still
  // under way.
  Task<> RunOperation() override;

 private:
  std::shared_ptr<sa::IAudioSystem> _audioSystem;
  std::shared_ptr<da::AudioObjectProvider> _audioObjectProvider;
};

// Despite its name this is a step like the others: it asks the location loading strategy for a
// load operation and runs it with its own reporter. When no operation comes back there is nothing
// to do, and the step ends at once.
class LoadLocationStrategy final : public BaseAsyncStep {
 public:
  static constexpr std::string_view StepName = "LoadLocationStrategy";
  using Dependencies = Deps<services::location_loading::ILocationLoadingStrategy, player_state::PlayerStateModel>;

  LoadLocationStrategy(std::shared_ptr<services::location_loading::ILocationLoadingStrategy> locationLoadingStrategy,
                       std::shared_ptr<player_state::PlayerStateModel> playerStateModel)
      : BaseAsyncStep(StepName),
        _locationLoadingStrategy(std::move(locationLoadingStrategy)),
        _playerStateModel(std::move(playerStateModel)) {
    // Needed before RunOperation, which hands the reporter to the load so that its progress shows
    // as the progress of this step.
    InitTaskProgressReporter();
  }

 protected:
  Task<> RunOperation() override;

 private:
  std::shared_ptr<services::location_loading::ILocationLoadingStrategy> _locationLoadingStrategy;
  // Supplies the current location at the moment the step runs.
  std::shared_ptr<player_state::PlayerStateModel> _playerStateModel;
};

// Synchronous on purpose of its base class: RunOperation returns void, so the step is over once
// the detached task has been launched.
class FinalStartupStep final : public BaseSyncStep {
 public:
  static constexpr std::string_view StepName = "FinalStartupStep";
  using Dependencies = Deps<AppEventsData, services::app_services::IAppUpdateModel>;

  FinalStartupStep(std::shared_ptr<AppEventsData> appEventsData, std::shared_ptr<services::app_services::IAppUpdateModel> appUpdateModel)
      : BaseSyncStep(StepName), _appEventsData(std::move(appEventsData)), _appUpdateModel(std::move(appUpdateModel)) {}

 protected:
  // Announces the game entered; the update check goes on after start-up,
  // and its failure reaches the unhandled-error sink.
  void RunOperation() override;

 private:
  // Static, with its services passed by value: the coroutine keeps its own shared pointers and can
  // go on after the step object is gone.
  static Task<> EnterAndFetchUpdateInfo(std::shared_ptr<AppEventsData> appEventsData,
                                        std::shared_ptr<services::app_services::IAppUpdateModel> appUpdateModel);

  std::shared_ptr<AppEventsData> _appEventsData;
  std::shared_ptr<services::app_services::IAppUpdateModel> _appUpdateModel;
};

}  // namespace game::startup

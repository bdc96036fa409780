/*
 * Fills the global configuration from its storage rows and wires up how it is made. The installer
 * routes the creation of IGlobalConfig through the setup factory, whose Create hands Init over to
 * run when the storage has synced. Init then copies the values into the object, so readers no
 * longer touch the tables. The object may therefore be in use before it is filled.
 */
#include "game/services/balancing/global_config_storage_provider.h"

#include "game/services/balancing/storage_synced_setup.h"
#include "libs/game_utils/di_container_extensions.h"
#include "shared_model/storage/config_tables_1.h"

namespace game::services::balancing {

namespace Grids = ::Common::Storage::GridStorageItems;

void GlobalConfigStorageProvider::Init() {
  const auto& row = Grids::GlobalConfigGSI::Value();
  _playerGroup = row->PlayerGroup();
  _screenRecording = row->ScreenRecording();
  _survey = row->Survey();
  // A static_cast makes no range check, so the row's values have to follow the numbering of
  // PopupVariant.
  _duelPopupVariant = static_cast<PopupVariant>(row->DuelPopupVariant());
  _defaultQuality = row->DefaultQuality();
  _fpsToDecreaseQuality = row->FpsToDecreaseQuality();
  _fpsToIncreaseQuality = row->FpsToIncreaseQuality();
  _fpsInterval = row->FpsInterval();
  _fpsContinuousInterval = row->FpsContinuousInterval();
  _forceFirstDuel = row->ForceFirstDuel();
  _powerMoveEnabled = row->PowerMoveEnabled();
  _questsEnabled = row->QuestsEnabled();
  _fishHPCoefficient = row->FishHPCoefficient();
  _lureCardAutoUpgrade = row->LureCardAutoUpgrade();
  _duelsCountForQuestsTutorial = row->DuelsCountForQuestsTutorial();
  _fishingCountsForQuestsTutorial = row->FishingCountsForQuestsTutorial();
  _tensionBarVariant = row->TensionBarVariant();
  _badConnectionResponseTime = row->BadConnectionResponseTime();
  _serverResponseLoaderTime = row->ServerResponseLoaderTime();
  _chestsSlotsCount = row->ChestsSlotsCount();
  _chestAccelerationPricePerSecond = row->ChestAccelerationPricePerSecond();
  _loadingTextHintDelay = row->LoadingTextHintDelay();
  // Kept in a local so that begin and end below come from the same container.
  const auto codes = Grids::Configs::AnalyticsConfigGSI::Value()->DurationTrackingOperationCodes();
  // The set drops repeated codes and sorts the rest: 7, 5, 7 becomes 5, 7.
  _requestsDurationTrackingOperationCodes = std::set<::Common::Protocol::CustomOperationCode>(codes.begin(), codes.end());
  _showStarsOnMainScreen = row->ShowStarsStepMainScreen();
  // Fixed here: the row's own delay columns are not what the observers use.
  _reachabilityUpdateDelaySeconds = 0;
  _pingUpdateDelaySeconds = 20;
  // Also a fixed number. Before Init runs this value and the ping delay are 0, and afterwards they
  // are 120 and 20.
  _sessionDuration = 120;
  _fishingToForceQuestEvent = row->FishingToForceQuestEvent();
}

std::shared_ptr<GlobalConfigStorageProvider> GlobalConfigStorageProviderSetup::Create() {
  // Returns the object straight away, filled or not, and the same object is filled later. The
  // event data is dereferenced here, so it must not be null.
  return SetUpWhenStorageSynced(*_appEventsData, std::make_shared<GlobalConfigStorageProvider>(), &GlobalConfigStorageProvider::Init);
}

// Runs inside the family's child container, where the setup, the configuration and the provider
// find each other.
void GlobalConfigBalancingProviderInstaller::InstallBindings() {
  auto& container = Container();
  container.Bind<GlobalConfigStorageProviderSetup>().AsSingle();
  auto config = container.Bind<IGlobalConfig>().To<GlobalConfigStorageProvider>();
  // Makes the configuration come from the setup's Create. Constructed directly, it would never
  // have Init called and would keep its defaults.
  Quellbay::Utils::ContainerQuellbayStaticExtensions::FromIFactoryInResolve<GlobalConfigStorageProvider,
                                                                             GlobalConfigStorageProviderSetup>(config);
  // Bound under its interface alone, the one that the outer container resolves from this child.
  container.BindInterfacesTo<GlobalConfigBalancingProvider>().AsSingle();
}

}  // namespace game::services::balancing

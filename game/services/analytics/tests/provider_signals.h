/*
 * Declares on a signal bus the analytics models that the providers listen for. A test calls the
 * one entry point with its bus before it makes any provider or fires an event, since firing a type
 * the bus does not know is an assert error. The list is kept by hand, so a model that a provider
 * newly subscribes to has to be added here too.
 */
#pragma once
// Every model type a provider subscribes to, declared on a test's bus before
// the providers are made, as the application container's installer does.
#include "game/services/analytics/app_loading_event_models.h"
#include "game/services/analytics/app_update_event_model.h"
#include "game/services/analytics/collection_event_models.h"
#include "game/services/analytics/deep_link_event_model.h"
#include "game/services/analytics/development_log.h"
#include "game/services/analytics/duel_event_models.h"
#include "game/services/analytics/economy_event_models.h"
#include "game/services/analytics/fishing_event_models.h"
#include "game/services/analytics/item_event_models.h"
#include "game/services/analytics/location_event_models.h"
#include "game/services/analytics/quest_event_models.h"
#include "game/services/analytics/sdk_providers.h"
#include "platform/di/signal_bus.h"

namespace game::services::analytics::testing {

// The fold over the comma operator makes one DeclareSignal call per type, from left to right. The
// bus cannot be deduced into the pack, so callers name the types explicitly.
template <class... Models>
void DeclareSignals(platform::di::SignalBus& bus) {
  (bus.DeclareSignal<Models>(), ...);
}

// Types that no provider handles stay out of this list. A test that fires one declares it itself,
// as the providers test does with its shop model.
inline void DeclareProviderSignals(platform::di::SignalBus& bus) {
  DeclareSignals<LevelUpgradeAnalyticsModel, CurrencyAccrualAnalyticsModel, VirtualCurrencyPaymentAnalyticsModel,
                 PlayButtonTapAnalyticModel, FirstUserFlowEventAnalyticModel, StorageSyncedAnalyticModel,
                 BaseDataGotAnalyticModel, AssetCatalogInitedAnalyticModel, AdditionalDataGotAnalyticModel,
                 GameEnteredAnalyticModel, DevelopmentLogAnalyticModel, RodFavoriteAnalyticsModel,
                 RodHideUiAnalyticsModel, UIGameEnteredAnalyticModel, LoadingStartedAnalyticModel,
                 LoadingCompletedAnalyticModel, FishingStartAnalyticModel, FinishFishingAnalyticModel,
                 RodThrowedAnalyticModel, DuelResultAnalyticsModel, DuelStartAnalyticsModel, ItemUpgradeAnalyticModel,
                 LocationUnlockedAnalyticModel, LocationChangedAnalyticModel, CollectionRewardAnalyticModel,
                 CollectionFishRewardClaimAnalyticModel, ChestOpenEndAnalyticModel,
                 ChestRewardReceivedAnalyticModel, QuestEventsStartAnalyticsModel, QuestEventsRewardEventAnalyticsModel,
                 QuestEventsQuestProgressAnalyticsModel, AppUpdateAnalyticModel, DeepLinkReceivedModel, LoginEvent,
                 CompleteRegistrationEvent, TutorialCompletionAnalyticsModel, InitiatedCheckoutEvent>(bus);
}

}  // namespace game::services::analytics::testing

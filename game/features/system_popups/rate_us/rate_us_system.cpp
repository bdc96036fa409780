#include "game/features/system_popups/rate_us/rate_us_system.h"

#include "game/features/system_popups/rate_us/rate_us_data.h"
#include "game/networking/local_preferences.h"
#include "game/networking/networking_error_handling_service.h"
#include "game/player_state/user_inventory.h"
#include "game/ui/view_entry_systems.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/async/frame_awaitables.h"
#include "platform/sdk/store_review.h"
#include "platform/sdk/url_opener.h"

namespace game::features::system_popups {

namespace {

using platform::sdk::StoreReviewErrorCode;

void OpenStorePage() { platform::sdk::UrlOpener::OpenURL(networking::NetworkingErrorHandlingService::StorePageUrl()); }

}  // namespace

RateUsSystem::RateUsSystem(std::shared_ptr<RateUsData> rateUsData, std::shared_ptr<ui::RateUsViewEntrySystem> rateUsViewEntrySystem,
                           const std::shared_ptr<player_state::UserInventory>& userInventory,
                           std::shared_ptr<networking::LocalPreferences> preferences,
                           const std::shared_ptr<startup::AppEventsData>& appEventsData)
    : _rateUsData(std::move(rateUsData)),
      _rateUsViewEntrySystem(std::move(rateUsViewEntrySystem)),
      _preferences(std::move(preferences)) {
  appEventsData->OnInventorySynced.SubscribeOrCall(
      [this, alive = std::weak_ptr<char>(_alive), inventory = std::weak_ptr(userInventory)] {
        const auto held = inventory.lock();
        if (!alive.expired() && held) StartCountdown(held);
      },
      true);
}

void RateUsSystem::StartCountdown(const std::shared_ptr<player_state::UserInventory>& userInventory) {
  if (_preferences->Plain().GetInt(PREFS_RATE_US_SHOWN, 0) != 0) {
    _rateUsData->RateUsShown();
    return;
  }
  const int32_t total = userInventory->GetFishingTotalCount();
  _rateUsData->SetFishingBeforeShowRateUs(total <= FishingBeforeShowRateUs ? FishingBeforeShowRateUs - total : FishingBeforeShowRateUs);

  // The counter's later changes only, one round each whatever the step.
  std::shared_ptr<player_state::ItemValueView> counter =
      userInventory->GetReactive({player_state::ItemType::Counter, static_cast<int16_t>(player_state::CounterItemType::Fishing)});
  auto greeting = std::make_shared<bool>(true);
  platform::DisposablePtr subscription = counter->Subscribe([this, greeting](const player_state::ItemValue&) {
    if (!*greeting) OnFishingCounted();
  });
  *greeting = false;
  _subscriptions.push_back(platform::Disposable::Create([counter, subscription] { subscription->Dispose(); }));
}

RateUsSystem::~RateUsSystem() { Dispose(); }

void RateUsSystem::Dispose() {
  _alive.reset();
  for (auto& subscription : std::exchange(_subscriptions, {}))
    if (subscription) subscription->Dispose();
}

void RateUsSystem::OnFishingCounted() {
  if (_rateUsData->Shown()) return;
  _rateUsData->PassFishing();
}

void RateUsSystem::SkipRateUs() {
  _rateUsData->RateUsShown();
  _rateUsViewEntrySystem->RateUsUnavailable();
}

platform::async::Task<bool> RateUsSystem::CloseRateUs(int32_t) {
  return ReviewFlowAsync(_rateUsData, _rateUsViewEntrySystem, _preferences);
}

platform::async::Task<bool> RateUsSystem::ReviewFlowAsync(std::shared_ptr<RateUsData> rateUsData,
                                                          std::shared_ptr<ui::RateUsViewEntrySystem> rateUsViewEntrySystem,
                                                          std::shared_ptr<networking::LocalPreferences> preferences) {
  const std::shared_ptr<platform::sdk::IStoreReviewClient> client = platform::sdk::StoreReview::Current().CreateClient();
  const std::shared_ptr<platform::sdk::StoreReviewRequest> request = client->RequestReviewFlow();
  // Raw pointers in the awaited lambdas: g++ 12 frees a shared pointer a temporary of a co_await owns twice.
  co_await platform::async::WaitUntil([r = request.get()] { return r->IsDone(); });
  if (request->Error() != StoreReviewErrorCode::NoError) OpenStorePage();
  const std::shared_ptr<const platform::sdk::StoreReviewFlow> flow = request->Result();
  if (!flow) co_return false;

  const std::shared_ptr<platform::sdk::StoreReviewLaunch> launch = client->LaunchReviewFlow(flow);
  co_await platform::async::WaitUntil([l = launch.get()] { return l->IsDone(); });
  if (launch->Error() != StoreReviewErrorCode::NoError) OpenStorePage();

  rateUsData->RateUsShown();
  rateUsViewEntrySystem->RateUsUnavailable();
  auto& stored = preferences->Plain();
  stored.SetInt(PREFS_RATE_US_SHOWN, 1);
  stored.Save();
  co_return true;
}

}  // namespace game::features::system_popups

/*
 * Decides the hub's new-location and free-offer dots and switches the priority shake loop on and
 * off. The location strategy loads a set of ids from a preference once, then removes an id when
 * the player's location changes to it and writes the rest back; its dot exists from Entry to Exit.
 * The offer strategy keeps one dot for its whole life and listens to the shop and the ads flag
 * between Entry and Exit, recounting on each event. Both bind a model made in the constructor, so
 * it outlasts single stays in the hub.
 */
#include "game/fishing/hub/hub_red_dot_strategies.h"

#include "game/fishing/hud/fishing_game_interface_controller.h"
#include <charconv>

#include "game/fishing/hub/hub_button_red_dot_strategies.h"

#include "game/player_state/user_inventory.h"
#include "game/player_state/shop_items.h"
#include "game/fishing/shop_faces.h"
#include "game/ui/red_dots/red_dot_interfaces.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/engine/log_console.h"
#include "platform/storage/preferences_holder.h"
#include "platform/system/format.h"
#include "game/ui/red_dots/red_dot_deltas_settings.h"

namespace game::fishing {

using platform::engine::EngineLog;
using platform::storage::PreferencesHolder;

namespace {

// Text of nothing but whitespace gives an empty string, which the caller treats as no entry. For "
// 12 " first is 1 and last is 2, so two characters from index 1 are kept: "12".
std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace

AvailableNewLocationRedDotStrategy::AvailableNewLocationRedDotStrategy(
    std::shared_ptr<ui::IRedDotService> redDotService, std::shared_ptr<ui::IRedDotPriorityService> priorityService,
    std::shared_ptr<player_state::UserInventory> userInventory, std::shared_ptr<startup::AppEventsData> appEventsData,
    std::shared_ptr<ui::RedDotDeltasSettings> deltas)
    : _redDotService(std::move(redDotService)),
      _priorityService(std::move(priorityService)),
      _appEventsData(std::move(appEventsData)),
      _deltas(std::move(deltas)),
      _model(std::make_shared<ui::RedDotModel>(ui::RedDotAnimatingShakeType::Manual)) {
  const std::string stored = PreferencesHolder::Current().GetString(PrefsAvailableLocationHashSetName, "");
  // The bound is <= so that empty text still takes one harmless turn. With "3, 7" the first comma
  // is at 1, giving "3" and start 2; no further comma is found, so the end, 4, is used, giving "7"
  // after trimming and start 5, which ends the loop.
  for (size_t start = 0; start <= stored.size();) {
    const size_t comma = std::min(stored.find(',', start), stored.size());
    const std::string entry = Trimmed(std::string_view(stored).substr(start, comma - start));
    start = comma + 1;
    if (entry.empty()) continue;
    int16_t id = 0;
    // Both tests are needed: "40000" does not fit int16_t and sets the error, while "12x" parses
    // as 12 without one and is caught because parsing stopped before the end.
    const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), id);
    if (error != std::errc() || end != entry.data() + entry.size()) {
      // Left in the stored text until the set next shrinks.
      EngineLog::LogWarning(platform::FormatText("[ANRDS] skipped '{0}': not a location id", entry));
      continue;
    }
    // The one place where ids enter the set, so during the object's life it can only shrink.
    // Repeated ids in the text collapse into one.
    _locations.insert(id);
  }
  EngineLog::Log(platform::FormatText("[ANRDS] from '{0}' to {1}", stored, static_cast<int>(_locations.size())));
  // The handler captures this, so the subscription must end before the object does; the destructor
  // sees to that. The inventory itself is not kept.
  _locationSubscription = userInventory->LocationChanged.Add([this](int32_t locationId) { OnLocationChanged(locationId); });
}

AvailableNewLocationRedDotStrategy::~AvailableNewLocationRedDotStrategy() { Dispose(); }

void AvailableNewLocationRedDotStrategy::Dispose() {
  // The member is emptied before the handle is disposed, so an explicit Dispose followed by the
  // destructor ends the subscription once.
  if (_locationSubscription) std::exchange(_locationSubscription, nullptr)->Dispose();
}

void AvailableNewLocationRedDotStrategy::Entry(platform::engine::RectTransform* rect) {
  // A new dot is made on each entry because the target rect comes with the call; the model is
  // reused.
  _dot = ui::IRedDotServiceUtils::MarkRectTransform(*_redDotService, rect, _deltas->AvailableNewLocationRedDotStrategy, std::nullopt, _model);
  _dot->Deactivate();
  // The category is emptied before this dot goes in, so a registration left from an earlier entry
  // does not stay beside it.
  _priorityService->UnregisterDot(ui::RedDotCategory::Location);
  _priorityService->RegisterDot(ui::RedDotCategory::Location, _dot);
  Refresh();
}

void AvailableNewLocationRedDotStrategy::Exit() {
  // The dot becomes null before it is despawned. OnLocationChanged tests for that, so a location
  // change outside the hub updates the set without touching a dot that has gone.
  if (_dot) _redDotService->DotDespawn(std::exchange(_dot, nullptr));
  _priorityService->UnregisterDot(ui::RedDotCategory::Location);
}

// Needs a dot: Entry calls it just after making one, and OnLocationChanged checks first.
void AvailableNewLocationRedDotStrategy::Refresh() {
  if (_locations.empty())
    _dot->Hide(false);
  else
    _dot->Show();
}

void AvailableNewLocationRedDotStrategy::OnLocationChanged(int32_t locationId) {
  // The range test comes before the narrowing cast: 65541 would otherwise become 5 and remove
  // location 5. The preference is written only when an id was really removed.
  if (locationId >= INT16_MIN && locationId <= INT16_MAX && _locations.erase(static_cast<int16_t>(locationId)) > 0) Save();
  // The removal above happens even while a location is loading; only the redraw is held back. The
  // next Entry refreshes anyway.
  if (!_appEventsData->LocationLoading.Started && _dot) Refresh();
}

// Writes the ids in ascending order, such as "3, 7"; the constructor's trimming takes care of the
// space after the comma. An empty set stores empty text, which loads as an empty set again.
void AvailableNewLocationRedDotStrategy::Save() {
  std::string text;
  for (const auto id : _locations) text += (text.empty() ? "" : ", ") + std::to_string(id);
  auto& preferences = PreferencesHolder::Current();
  preferences.SetString(PrefsAvailableLocationHashSetName, text);
  preferences.Save();
  EngineLog::Log(platform::FormatText("[ANRDS] from '{0}' to '{1}'", static_cast<int>(_locations.size()), text));
}

FreeOfferRedDotReadyToFishingStateStrategy::FreeOfferRedDotReadyToFishingStateStrategy(
    std::shared_ptr<ui::IRedDotService> redDotService, std::shared_ptr<ui::IRedDotPriorityService> priorityService,
    std::shared_ptr<player_state::IShopModel> shopModel, std::shared_ptr<IBuyAdsCurrenciesData> buyAdsCurrenciesData,
    std::shared_ptr<fishing::FishingGameInterfaceController> gameInterface, std::shared_ptr<ui::RedDotDeltasSettings> deltas)
    : _shopModel(std::move(shopModel)),
      _buyAdsCurrenciesData(std::move(buyAdsCurrenciesData)),
      _model(std::make_shared<ui::RedDotModel>(ui::RedDotAnimatingShakeType::Manual)) {
  _dot = MarkHubRedDot(*redDotService, *priorityService, gameInterface->ShopButtonRect(), deltas->FreeOfferRedDotReadyToFishingStateStrategy,
                       ui::RedDotCategory::Shop, _model);
}

FreeOfferRedDotReadyToFishingStateStrategy::~FreeOfferRedDotReadyToFishingStateStrategy() { Unsubscribe(); }

void FreeOfferRedDotReadyToFishingStateStrategy::Entry() {
  // Entering twice without an Exit would otherwise leave two sets of listeners, each recounting on
  // every event.
  Unsubscribe();
  // Listeners go on the offers present at this moment. An item that joins the shop later is
  // counted by Evaluate when something else triggers it, but gets its own listener only at the
  // next Entry.
  for (const auto& item : _shopModel->Items())
    if (item->Category == player_state::ShopItemType::Offers)
      _subscriptions.push_back(item->EnabledChanged.Add([this] { Evaluate(); }));
  // The first callback is swallowed: exchange returns false and sets the flag, and from the second
  // call on it returns true and Evaluate runs. The starting value is covered by the direct
  // Evaluate below. The flag is shared so that it lives as long as the callback holding it.
  auto skippedCurrent = std::make_shared<bool>(false);
  _subscriptions.push_back(_buyAdsCurrenciesData->AdsEnabled().Subscribe([this, skippedCurrent](bool) {
    if (!std::exchange(*skippedCurrent, true)) return;
    Evaluate();
  }));
  Evaluate();
}

// Counts offers that are chests, cost nothing, are enabled and are not yet purchased. Of three
// free, enabled chests with one purchased, Amount becomes 2. Enabled ads show the dot even at a
// count of 0, so a visible dot does not imply a positive Amount.
void FreeOfferRedDotReadyToFishingStateStrategy::Evaluate() {
  int32_t count = 0;
  for (const auto& item : _shopModel->Items())
    if (item->Category == player_state::ShopItemType::Offers && item->IsChest() &&
        item->Price.Value == player_state::FixedDecimal() && item->Enabled() && !item->IsPurchased())
      ++count;
  _model->Amount = count;
  _dot->Deactivate();
  if (count > 0 || _buyAdsCurrenciesData->AdsEnabled().Value()) _dot->Show();
}

void FreeOfferRedDotReadyToFishingStateStrategy::Exit() {
  // Listeners go first, so no late event can show the dot again after it is put away.
  Unsubscribe();
  _dot->Deactivate();
}

void FreeOfferRedDotReadyToFishingStateStrategy::Dispose() { Unsubscribe(); }

void FreeOfferRedDotReadyToFishingStateStrategy::Unsubscribe() {
  // The list is swapped for an empty one before the handles are disposed, so a repeated call from
  // Exit, Dispose or the destructor finds nothing to do.
  for (const auto& subscription : std::exchange(_subscriptions, {})) subscription->Dispose();
}

// Start and stop come as a pair tied to the hub's entry and exit, which keeps the shake loop from
// running on over other screens.
void PriorityRedDotReadyToFishingStateStrategy::Entry() { _priorityService->RunPriorityShakeLoop(); }
void PriorityRedDotReadyToFishingStateStrategy::Exit() { _priorityService->StopPriorityShakeLoop(); }

}  // namespace game::fishing

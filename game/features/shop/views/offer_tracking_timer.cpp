/*
 * Shows the time left until a model's end time and refreshes it once a second. Construct stores
 * the localisation and the coroutine host and has to run before a model is assigned, since
 * OnDataAssigned uses both. Assigning a model gives it a formatter if it has none, writes the text
 * and starts the counting routine; clearing the model stops that routine.
 */
#include "game/features/shop/views/offer_tracking_timer.h"

#include "game/services/localisation/localisation_data_provider.h"
#include "libs/foundation/custom_date.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/container_contexts.h"

namespace game::features::shop {

void OfferTrackingTimer::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  platform::engine::InjectMethod(*this, &OfferTrackingTimer::Construct, container, arguments);
}

void OfferTrackingTimer::Construct(std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                                   std::shared_ptr<Quellbay::Utils::CoroutineManager> routineHost) {
  _localisation = std::move(localisation);
  _routineHost = routineHost;
}

std::string OfferTrackingTimer::GetFormattedTime(int32_t seconds) const {
  return _localisation ? _localisation->GetLocalisedTimeTwoValuesFormat(seconds) : std::to_string(seconds);
}

void OfferTrackingTimer::OnDataAssigned() {
  const auto& model = Model();
  if (!model) return;
  // The model may outlive this view, so the formatter holds the localisation, not the view.
  if (!model->TimeFormattingAction())
    model->SetTimeFormattingAction([localisation = _localisation](int32_t seconds) {
      return localisation ? localisation->GetLocalisedTimeTwoValuesFormat(seconds) : std::to_string(seconds);
    });
  UpdateText();
  auto host = _routineHost.lock();
  // A second assignment without a clear keeps the running routine, because Count reads the current
  // model at each tick. With the host gone no routine starts and the text is written just once.
  if (!_routine && host) _routine = host->RunCoroutine(Count());
}

void OfferTrackingTimer::OnDataCleared() {
  if (_routine)
    if (auto host = _routineHost.lock()) host->TerminateCoroutine(*_routine);
  // Dropped even when the host is gone, so that the next assignment can start a new routine.
  _routine.reset();
}

void OfferTrackingTimer::UpdateText() {
  const auto& model = Model();
  if (!model || !_timerText || !model->TimeFormattingAction()) return;
  _timerText->SetText(model->TimeFormattingAction()(model->EndTime() - Orvendal::Common::CustomDate::Now()));
}

platform::engine::Routine OfferTrackingTimer::Count() {
  while (true) {
    UpdateText();
    co_yield platform::engine::WaitForSeconds{1.0f};
  }
}

}  // namespace game::features::shop

/*
 * Stands between the duel states and the result screens, passing calls down and button clicks up.
 * CurrentView() picks the screen by the duel's type on each call and stores it in _lastCachedView.
 * The click handlers compare against that stored screen, so a screen's clicks get through only
 * after a call has picked it.
 */
#include "game/features/duels/screens/duel_result_screen_view_decorator.h"

#include "game/features/duels/screens/master_duel_result_screen.h"
#include "game/features/duels/screens/simple_duel_result_screen.h"
#include "game/player_state/duel_state_model.h"
#include "game/ui/hub_faces.h"
#include "libs/foundation/log.h"

namespace game::features::duels::screens {

namespace {

void NoScreen(const char* call) {
  Orvendal::Logger::Log::Error("[DuelResultScreenViewDecorator] {0}: no duel of a known type has been shown yet", call);
}

// Turns each screen into an interface pointer, so both map entries have the type the other
// constructor expects. A null screen stays null.
template <class T>
std::shared_ptr<IDuelResultScreenView> AsScreen(const std::shared_ptr<T>& screen) {
  return screen;
}

}  // namespace

void NullDuelResultScreenView::AssignData(std::shared_ptr<player_state::DuelStateModel>) { NoScreen("AssignData"); }
void NullDuelResultScreenView::Show() { NoScreen("Show"); }
void NullDuelResultScreenView::Hide() { NoScreen("Hide"); }
void NullDuelResultScreenView::ClearData() { NoScreen("ClearData"); }
float NullDuelResultScreenView::CloseAnimationDuration() const {
  NoScreen("CloseAnimationDuration");
  return 0;
}
std::shared_ptr<IDuelResultChestView> NullDuelResultScreenView::Chest() {
  NoScreen("Chest");
  // Callers have to check for null here, as with the badge view below.
  return nullptr;
}
std::shared_ptr<ui::DailyChallengeBadgeViewBase> NullDuelResultScreenView::DailyChallengeBadgeView() const {
  NoScreen("DailyChallengeBadgeView");
  return nullptr;
}

DuelResultScreenViewDecorator::DuelResultScreenViewDecorator(std::shared_ptr<player_state::DuelStateModel> duelStateModel,
                                                             std::shared_ptr<CompositeDuelResultScreenView> masterScreen,
                                                             std::shared_ptr<SimpleDuelResultScreenView> simpleScreen)
    : DuelResultScreenViewDecorator(std::move(duelStateModel),
                                    {{DuelType::Master, AsScreen(masterScreen)}, {DuelType::Simple, AsScreen(simpleScreen)}}) {}

DuelResultScreenViewDecorator::DuelResultScreenViewDecorator(std::shared_ptr<player_state::DuelStateModel> duelStateModel,
                                                             std::map<DuelType, std::shared_ptr<IDuelResultScreenView>> screens)
    : _duelStateModel(std::move(duelStateModel)), _screens(std::move(screens)) {
  // The states listen here; only the screen in use speaks for the decorator.
  for (const auto& [type, screen] : _screens) {
    // A missing screen stays in the map as null, and choosing its type later leads to the null
    // view.
    if (!screen) continue;
    // A plain pointer, used only for comparison; a shared one would make the screen's own event
    // keep the screen alive.
    IDuelResultScreenView* source = screen.get();
    auto forward = [this, source](platform::Event<>& own) {
      return [this, source, &own] {
        if (_lastCachedView.get() == source) own();
      };
    };
    _subscriptions.push_back(screen->ClaimButtonClicked.Add(forward(ClaimButtonClicked)));
    _subscriptions.push_back(screen->DailyChallengeButtonClicked.Add(forward(DailyChallengeButtonClicked)));
    _subscriptions.push_back(screen->AdButtonClicked.Add(forward(AdButtonClicked)));
  }
}

DuelResultScreenViewDecorator::~DuelResultScreenViewDecorator() {
  // The handlers hold this, and the screens may outlive the decorator, so they must be detached
  // first.
  for (auto& subscription : _subscriptions)
    if (subscription) subscription->Dispose();
}

IDuelResultScreenView& DuelResultScreenViewDecorator::CurrentView() const {
  if (_duelStateModel && _duelStateModel->DuelType != DuelType::None) {
    const auto found = _screens.find(_duelStateModel->DuelType);
    // A type without a screen clears the memory. After Master, None still gives Master, but an
    // unlisted type gives the null view.
    _lastCachedView = found != _screens.end() ? found->second : nullptr;
  }
  return _lastCachedView ? *_lastCachedView : static_cast<IDuelResultScreenView&>(*_nullView);
}

}  // namespace game::features::duels::screens

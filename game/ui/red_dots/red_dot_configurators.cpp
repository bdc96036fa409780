/*
 * Turns game state into Entry and Exit calls on the red-dot strategies. The configurators listen
 * to different sources: a state of the fishing machine, the state of one tab, or the main page
 * together with two tabs. The tab and area configurators record in _entered that Entry has run and
 * call Exit only then. The area badge also waits for a tab's popup, because the button it marks
 * belongs to that popup.
 */
#include "game/ui/red_dots/red_dot_configurators.h"

#include "game/state_machine/fishing_game_state_machine.h"
#include "game/ui/page_data.h"
#include "game/ui/popup_convenience.h"
#include "game/ui/popup_service.h"
#include "platform/async/task.h"

namespace game::ui {

using state_machine::FishingGameStates;

ReadyToFishingRedDotConfigurator::ReadyToFishingRedDotConfigurator(
    std::shared_ptr<state_machine::FishingGameStateMachine> stateMachine, std::shared_ptr<RedDotStateStrategy> strategy)
    : _strategy(std::move(strategy)) {
  // The actions are bound to the raw pointer in _strategy, as the parameter has been moved from by
  // now; the strategy must live as long as the machine can run them.
  stateMachine->Configure(FishingGameStates::ReadyToFishing)
      .OnEntry(platform::Action(_strategy.get(), &RedDotStateStrategy::Entry))
      .OnExit(platform::Action(_strategy.get(), &RedDotStateStrategy::Exit));
}

CardsMenuRedDotConfigurator::~CardsMenuRedDotConfigurator() { Dispose(); }

void CardsMenuRedDotConfigurator::Dispose() {
  if (_subscription) std::exchange(_subscription, nullptr)->Dispose();
}

void CardsMenuRedDotConfigurator::OnEnabled(bool enabled) {
  // Values true, true, false, false give one Entry and one Exit, and a first false does nothing.
  // The flag changes after the call, so an Entry that throws is tried again at the next true.
  if (enabled && !_entered) {
    _strategy->Entry();
    _entered = true;
  } else if (!enabled && _entered) {
    _strategy->Exit();
    _entered = false;
  }
}

namespace {

// Ends cancelled, touching nothing, when the configurator goes first.
platform::async::Task<> WaitAndEnter(std::shared_ptr<IPopupEventsManager<QuellbayPopups>> popupService, QuellbayPopups id,
                                     platform::async::CancellationToken token, std::function<void(std::shared_ptr<IPopup>)> enter) {
  // The service pointer is a by-value parameter, so the coroutine's own copy keeps the service
  // alive while it is suspended.
  auto popup = co_await IPopupEventsManagerExtensions::WaitForPopupOfTypeAsync<QuellbayPopups>(*popupService, id, token);
  enter(std::move(popup));
}

}  // namespace

AvailableNewLocationRedDotMainScreenConfigurator::AvailableNewLocationRedDotMainScreenConfigurator(
    std::shared_ptr<IRectTargetRedDotStrategy> strategy, std::shared_ptr<IFishingHubButtonRects> hub,
    std::shared_ptr<MainGameScreenPageData> mainPage, std::shared_ptr<LuresMenuViewEntryData> luresTab,
    std::shared_ptr<RodsMenuViewEntryData> rodsTab, std::shared_ptr<IPopupEventsManager<QuellbayPopups>> popupService,
    std::shared_ptr<platform::async::CancellationTokenSource> appLifetime)
    : _strategy(std::move(strategy)),
      _hub(std::move(hub)),
      _mainPage(std::move(mainPage)),
      _luresTab(std::move(luresTab)),
      _rodsTab(std::move(rodsTab)),
      _popupService(std::move(popupService)),
      _waits(std::make_shared<platform::async::CancellationTokenSource>(
          platform::async::CancellationTokenSource::CreateLinkedTokenSource({appLifetime->Token()}))) {
  // Subscribing can deliver a current value at once, and OnTab asks _waits for a token, so that
  // source has to exist before this line.
  _subscriptions.push_back(_mainPage->Enabled.Subscribe([this](bool enabled) { OnMainPage(enabled); }));
  _subscriptions.push_back(_luresTab->State().Subscribe([this](const LuresMenuViewEntryState& state) { OnTab(state.Enabled, true); }));
  _subscriptions.push_back(_rodsTab->State().Subscribe([this](const RodsMenuViewEntryState& state) { OnTab(state.Enabled, false); }));
}

AvailableNewLocationRedDotMainScreenConfigurator::~AvailableNewLocationRedDotMainScreenConfigurator() { Dispose(); }

void AvailableNewLocationRedDotMainScreenConfigurator::Dispose() {
  // Subscriptions go first so that no tab change can ask the disposed source for a token.
  for (auto& subscription : std::exchange(_subscriptions, {})) subscription->Dispose();
  if (_waits && !_waits->IsDisposed()) {
    _waits->Cancel();
    _waits->Dispose();
  }
}

void AvailableNewLocationRedDotMainScreenConfigurator::ExitIfEntered() {
  if (!_entered) return;
  _strategy->Exit();
  _entered = false;
}

void AvailableNewLocationRedDotMainScreenConfigurator::OnMainPage(bool enabled) {
  if (!enabled) return ExitIfEntered();
  _strategy->Entry(_hub->LocationButtonRect());
  _entered = true;
}

void AvailableNewLocationRedDotMainScreenConfigurator::OnTab(bool enabled, bool lures) {
  if (!enabled) return ExitIfEntered();
  const auto id = lures ? QuellbayPopups::LuresMenu : QuellbayPopups::RodsMenu;
  WaitAndEnter(_popupService, id, _waits->Token(), [this, lures](std::shared_ptr<IPopup> popup) {
    // Closing a tab does not cancel its wait. If the lures tab opens and closes before its popup
    // shows, the callback still arrives later and ends here.
    const bool stillOpen = lures ? _luresTab->State().Value().Enabled : _rodsTab->State().Value().Enabled;
    if (!stillOpen) return;
    const auto* holder = dynamic_cast<const IAreaSelectorButtonHolder*>(popup.get());
    if (!holder) return;
    _strategy->Entry(holder->LocationButton());
    _entered = true;
  }).Forget();
}

}  // namespace game::ui

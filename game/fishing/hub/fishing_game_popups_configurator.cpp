/*
 * Registers show and close listeners on the popup service and keeps their handles until disposal.
 * On show, a presenter is started with the popup and with callbacks that can hide it; on close,
 * the same presenter is exited. The listeners share ownership of their presenters.
 */
#include "game/fishing/hub/fishing_game_popups_configurator.h"

#include "game/state_machine/state_callbacks.h"
#include "game/ui/popup_convenience.h"
#include "game/ui/popup_service.h"

namespace game::fishing {

namespace ui = game::ui;
namespace sm = game::state_machine;
using ui::QuellbayPopups;
using PopupCallback = platform::Delegate<void(std::shared_ptr<ui::IPopup>)>;

namespace {

// Starts `presenter` with callbacks whose exit hides the popup.
PopupCallback StartOnShow(std::shared_ptr<ui::IPopupState> presenter) {
  return [presenter = std::move(presenter)](std::shared_ptr<ui::IPopup> popup) {
    // Held weakly so that the callbacks, which the presenter may keep, do not prolong the popup's
    // life; an exit after the popup is gone does nothing.
    std::weak_ptr<ui::IPopup> shown = popup;
    auto callbacks = std::make_shared<sm::BasicStateCallbacks>(platform::Action([shown] {
      if (auto held = shown.lock()) held->Hide(false);
    }));
    presenter->Start(std::move(callbacks), std::move(popup));
  };
}

PopupCallback ExitOnClose(std::shared_ptr<ui::IPopupState> presenter) {
  return [presenter = std::move(presenter)](const std::shared_ptr<ui::IPopup>&) { presenter->Exit(); };
}

}  // namespace

FishingGamePopupsConfigurator::FishingGamePopupsConfigurator(
    const std::shared_ptr<ui::IQbPopupService>& popupService, const PopupState& settingsPopupPresenter,
    const PopupState& profilePresenter, const PopupState& areaSelectorPresenter,
    const PopupState& newAreaRewardsPopupPresenter, const PopupState& dailyChallengeRewardPopupPresenter,
    const PopupState& dailyChallengePresenter) {
  // The cast picks the events interface keyed by QuellbayPopups, through which the listeners below
  // are added.
  auto& events = static_cast<ui::IPopupEventsManager<QuellbayPopups>&>(*popupService);
  auto both = [&](QuellbayPopups id, const PopupState& presenter) {
    _handlers.push_back(ui::IPopupEventsManagerExtensions::AddPopupShowAndCloseListeners<ui::IPopup>(
        events, id, StartOnShow(presenter), ExitOnClose(presenter)));
  };
  both(QuellbayPopups::Settings, settingsPopupPresenter);
  both(QuellbayPopups::Profile, profilePresenter);
  // Show listener alone: closing this popup does not call Exit on its presenter from here.
  _handlers.push_back(events.AddPopupShowListener<ui::IPopup>(QuellbayPopups::AreaSelector, StartOnShow(areaSelectorPresenter)));
  both(QuellbayPopups::NewAreaRewards, newAreaRewardsPopupPresenter);
  both(QuellbayPopups::DailyChallengeReward, dailyChallengeRewardPopupPresenter);
  both(QuellbayPopups::DailyChallenge, dailyChallengePresenter);
}

FishingGamePopupsConfigurator::~FishingGamePopupsConfigurator() { Dispose(); }

void FishingGamePopupsConfigurator::Dispose() {
  // The list is emptied before the handlers are disposed, so a second call, such as the
  // destructor's after an explicit Dispose, finds nothing to do.
  auto handlers = std::exchange(_handlers, {});
  for (const auto& handler : handlers) handler->Dispose();
}

}  // namespace game::fishing

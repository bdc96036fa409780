#pragma once
// Ties six popups of the fishing screen to their presenters: each starts
// when its popup is shown (its callbacks' exit hides the popup) and ends
// when it closes; the area selector's presenter is only started. Lives with
// the location scene's container.
#include <memory>
#include <vector>

#include "game/fishing/strategy_ids.h"
#include "game/ui/popup_state.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace game::ui {
class IQbPopupService;
}

namespace game::fishing {

class FishingGamePopupsConfigurator final : public platform::IDisposable {
 public:
  template <platform::di::FixedString Name>
  using Presenter = platform::di::Id<ui::IPopupState, Name>;
  using Dependencies =
      platform::di::Deps<ui::IQbPopupService, Presenter<strategy_ids::SettingsPopup>, Presenter<strategy_ids::Profile>,
                         Presenter<strategy_ids::AreaSelector>, Presenter<strategy_ids::NewAreaRewards>,
                         Presenter<strategy_ids::DailyChallengeReward>, Presenter<strategy_ids::DailyChallenge>>;
  using PopupState = std::shared_ptr<ui::IPopupState>;

  FishingGamePopupsConfigurator(const std::shared_ptr<ui::IQbPopupService>& popupService,
                                const PopupState& settingsPopupPresenter, const PopupState& profilePresenter,
                                const PopupState& areaSelectorPresenter, const PopupState& newAreaRewardsPopupPresenter,
                                const PopupState& dailyChallengeRewardPopupPresenter,
                                const PopupState& dailyChallengePresenter);
  ~FishingGamePopupsConfigurator() override;

  void Dispose() override;

 private:
  std::vector<platform::DisposablePtr> _handlers;
};

}  // namespace game::fishing

#pragma once
// The dimming shadow behind the claim popups (popup 22): it fades in to the
// designer's alpha when shown and out to nothing when hidden. A new hide
// stops the fade in progress, in or out, so no shown event follows a hide;
// a show after a cut-short fade-out starts from the alpha the cut left.
#include <memory>

#include "game/features/reward_screens/claim_flows/claim_popup_installer.h"
#include "game/player_state/rewards_claim_settings.h"
#include "game/ui/view_controllers.h"
#include "platform/ui/tween.h"
#include "platform/ui/widgets.h"

namespace game::features::reward_screens {

namespace ps = ::game::player_state;

class RewardsClaimView final : public ui::BaseViewController {
 public:
  RewardsClaimView() = default;
  // A copy shares the layout's references, not the running fades.
  RewardsClaimView(const RewardsClaimView& other) : BaseViewController(other), _background(other._background) {}

  // Editor-set.
  std::shared_ptr<platform::ui::Image> _background;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<ps::IRewardsClaimViewSettingsProvider> rewardsClaimViewSettingsProvider);

 protected:
  void StartShowAnimation() override;
  void StartHideAnimation(bool skipAnimation) override;
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_background); }

 private:
  static void Stop(platform::ui::TweenPtr& tween);

  std::shared_ptr<const ps::ICommonFlowSettings> _settings;
  platform::ui::TweenPtr _showTween;
  platform::ui::TweenPtr _hideTween;
};

// The view, and the view as the one popup of the shadow's id.
class RewardsClaimViewInstaller final : public RewardsClaimPopupInstaller {
 public:
  std::shared_ptr<RewardsClaimView> _rewardsClaimView;
  void InstallBindings() override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_rewardsClaimView); }
};

}  // namespace game::features::reward_screens

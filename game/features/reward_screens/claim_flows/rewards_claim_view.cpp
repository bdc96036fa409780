/*
 * Fades a background image in and out and reports to the popup base when each fade ends. Construct
 * supplies the colour, the target alpha and the duration; without settings or a background,
 * showing and hiding finish at once and still raise their events. Hiding deactivates the view
 * before it reports completion.
 */
#include "game/features/reward_screens/claim_flows/rewards_claim_view.h"

#include "platform/system/exceptions.h"

namespace game::features::reward_screens {

namespace tw = platform::ui;

void RewardsClaimView::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  platform::engine::InjectMethod(*this, &RewardsClaimView::Construct, container, arguments);
}

void RewardsClaimView::Construct(std::shared_ptr<ps::IRewardsClaimViewSettingsProvider> rewardsClaimViewSettingsProvider) {
  _settings = rewardsClaimViewSettingsProvider->GetCommonFlowSettings();
  if (_background) _background->SetColor(_settings->BackgroundColor());
}

void RewardsClaimView::Stop(tw::TweenPtr& tween) {
  // The field is emptied before Kill, so it never keeps a killed tween.
  if (auto running = std::exchange(tween, nullptr)) running->Kill(false);
}

void RewardsClaimView::StartShowAnimation() {
  Activate();
  if (!_settings || !_background) {
    TriggerShown();
    return;
  }
  Stop(_showTween);
  _showTween = tw::Tweens::Fade(*_background, _settings->TargetAlpha(), _settings->FadeDuration());
  _showTween->OnComplete([this] {
    _showTween = nullptr;
    TriggerShown();
  });
}

void RewardsClaimView::StartHideAnimation(bool skipAnimation) {
  Stop(_hideTween);
  Stop(_showTween);
  // Tested after both stops, so an instant hide also cancels a fade-out under way, whose
  // completion would otherwise report hiding a second time.
  if (skipAnimation || !_settings || !_background) {
    Deactivate();
    TriggerHidingCompleted();
    return;
  }
  _hideTween = tw::Tweens::Fade(*_background, 0, _settings->FadeDuration());
  _hideTween->OnComplete([this] {
    _hideTween = nullptr;
    Deactivate();
    TriggerHidingCompleted();
  });
}

void RewardsClaimViewInstaller::InstallBindings() {
  if (!_rewardsClaimView) throw platform::InvalidOperationException("RewardsClaimViewInstaller: '_rewardsClaimView' is not set.");
  Container().Bind<RewardsClaimView>().FromInstance(_rewardsClaimView);
  BindPopup(_rewardsClaimView, ui::QuellbayPopups::RewardsClaim);
}

}  // namespace game::features::reward_screens

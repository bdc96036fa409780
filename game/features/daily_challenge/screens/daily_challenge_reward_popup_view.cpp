/*
 * Widgets are filled by the presenter's setters, while a button click travels the other way as the
 * OnClaim event. Every widget pointer may be null, and the step that needs it is then skipped.
 * Injection writes the fixed texts, and the input lock has no flag of its own but lives in the
 * button's loader.
 */
#include "game/features/daily_challenge/screens/daily_challenge_reward_popup_view.h"

#include "game/features/daily_challenge/screens/daily_challenge_view_place_tween.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/ui/widgets/small_widgets.h"
#include "platform/engine/container_contexts.h"
#include "platform/system/format.h"
#include "platform/ui/widgets.h"

namespace game::features::daily_challenge {

// Copies the widget pointers as they are, so until OnCloned runs the clone still points at the
// source's widgets. OnClaim and the localisation provider are left out: a clone starts without
// subscribers and needs its own injection.
DailyChallengeRewardPopupView::DailyChallengeRewardPopupView(const DailyChallengeRewardPopupView& other)
    : ui::SimpleModelViewController<ui::DailyChallengeRewardPopupParams>(other),
      _congratulationsTitleText(other._congratulationsTitleText),
      _dailyChallengeDescriptionText(other._dailyChallengeDescriptionText),
      _dailyChallengeViewPlaceTween(other._dailyChallengeViewPlaceTween),
      _claimButtonText(other._claimButtonText),
      _claimButton(other._claimButton),
      _claimButtonLoader(other._claimButtonLoader),
      _chestContainer(other._chestContainer),
      _chestImage(other._chestImage),
      _nonChestRewardsContainer(other._nonChestRewardsContainer),
      _nonChestRewardImage(other._nonChestRewardImage),
      _rewardCountText(other._rewardCountText),
      _rewardTextFormat(other._rewardTextFormat) {}

// Each pointer copied by the copy constructor needs a line here, or the clone would go on writing
// to the source's widget. The text format is a plain string and needs none.
void DailyChallengeRewardPopupView::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(_congratulationsTitleText);
  map.Remap(_dailyChallengeDescriptionText);
  map.Remap(_dailyChallengeViewPlaceTween);
  map.Remap(_claimButtonText);
  map.Remap(_claimButton);
  map.Remap(_claimButtonLoader);
  map.Remap(_chestContainer);
  map.Remap(_chestImage);
  map.Remap(_nonChestRewardsContainer);
  map.Remap(_nonChestRewardImage);
  map.Remap(_rewardCountText);
}

void DailyChallengeRewardPopupView::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  platform::engine::InjectMethod(*this, &DailyChallengeRewardPopupView::Construct, container, arguments);
}

void DailyChallengeRewardPopupView::Construct(
    std::shared_ptr<services::localisation::LocalisationDataProvider> localisationDataProvider) {
  _localisationDataProvider = std::move(localisationDataProvider);
  // Without a provider the texts stay as the layout left them.
  if (!_localisationDataProvider) return;
  if (_congratulationsTitleText) _congratulationsTitleText->SetText(_localisationDataProvider->GetLocalisedKey(TitleLocalization));
  if (_dailyChallengeDescriptionText)
    _dailyChallengeDescriptionText->SetText(_localisationDataProvider->GetLocalisedKey(DescriptionLocalization));
  if (_claimButtonText) _claimButtonText->SetText(_localisationDataProvider->GetLocalisedKey(ClaimLocalization));
}

void DailyChallengeRewardPopupView::Awake() {
  // The handler captures this view, so OnDestroy has to take it off the button.
  if (_claimButton) _claimButton->onClick += platform::Action([this] { OnClaim(); });
}

void DailyChallengeRewardPopupView::OnDestroy() {
  // Clears every handler on the button, including those added by other code.
  if (_claimButton) _claimButton->onClick.Clear();
}

// With no loader the view reports itself unlocked, and SetInputLocked has no effect.
bool DailyChallengeRewardPopupView::InputLocked() const { return _claimButtonLoader && _claimButtonLoader->LoaderActive(); }

void DailyChallengeRewardPopupView::SetInputLocked(bool locked) {
  if (_claimButtonLoader) _claimButtonLoader->SetLoaderActive(locked);
}

// The place is set directly, with no movement from an earlier one.
void DailyChallengeRewardPopupView::SetPlace(int32_t place) {
  if (_dailyChallengeViewPlaceTween) _dailyChallengeViewPlaceTween->SetPlacePositionWithOutAnimation(place);
}

// Exactly one of the two containers is left active, so a view used again for another prize kind
// does not show the old one. The count is ignored for a chest.
void DailyChallengeRewardPopupView::SetReward(std::shared_ptr<platform::engine::Sprite> sprite, bool isChestReward, int32_t count) {
  if (_chestContainer) _chestContainer->SetActive(isChestReward);
  if (_nonChestRewardsContainer) _nonChestRewardsContainer->SetActive(!isChestReward);
  if (isChestReward)
    SetChestImage(std::move(sprite));
  else
    SetNonChestReward(std::move(sprite), count);
}

void DailyChallengeRewardPopupView::SetNonChestReward(std::shared_ptr<platform::engine::Sprite> sprite, int32_t count) {
  if (_nonChestRewardImage) _nonChestRewardImage->SetSprite(std::move(sprite));
  // Amounts below two give an empty text: with the default format, 1 shows nothing and 5 shows
  // "x5".
  if (_rewardCountText) _rewardCountText->SetText(count < 2 ? std::string() : platform::FormatText(_rewardTextFormat, count));
}

void DailyChallengeRewardPopupView::SetChestImage(std::shared_ptr<platform::engine::Sprite> sprite) {
  if (_chestImage) _chestImage->SetSprite(std::move(sprite));
}

}  // namespace game::features::daily_challenge

#pragma once
// The "Congratulations!" popup of a finished daily challenge: the place, the
// prize (a chest picture, or an item picture with its amount) and the claim
// button with its loading state.
#include <cstdint>
#include <memory>
#include <string>

#include "game/ui/model_view_controllers.h"
#include "game/ui/screens_data.h"
#include "platform/system/event.h"

namespace platform::engine {
class Sprite;
}
namespace platform::ui {
class Button;
class Image;
class Text;
}  // namespace platform::ui
namespace game::services::localisation {
class LocalisationDataProvider;
}
namespace game::ui {
class WaitableLoaderButton;
}

namespace game::features::daily_challenge {

class DailyChallengeViewPlaceTween;

class DailyChallengeRewardPopupView : public ui::SimpleModelViewController<ui::DailyChallengeRewardPopupParams> {
 public:
  static constexpr const char* TitleLocalization = "Congratulations!";
  static constexpr const char* DescriptionLocalization = "Daily Challenge is finished!!";
  static constexpr const char* ClaimLocalization = "Claim!";

  DailyChallengeRewardPopupView() = default;
  DailyChallengeRewardPopupView(const DailyChallengeRewardPopupView& other);

  platform::Event<> OnClaim;

  bool InputLocked() const;
  void SetInputLocked(bool locked);

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  // The three fixed texts, once the localisation is known.
  void Construct(std::shared_ptr<services::localisation::LocalisationDataProvider> localisationDataProvider);

  void SetPlace(int32_t place);
  void SetReward(std::shared_ptr<platform::engine::Sprite> sprite, bool isChestReward, int32_t count);
  void SetNonChestReward(std::shared_ptr<platform::engine::Sprite> sprite, int32_t count);
  void SetChestImage(std::shared_ptr<platform::engine::Sprite> sprite);
  const std::shared_ptr<platform::ui::Image>& GetChestImage() const { return _chestImage; }
  // Its rectangle is where the item flights start.
  const std::shared_ptr<platform::ui::Image>& GetRewardImage() const { return _nonChestRewardImage; }

  // The place comes from the reward data, not from the model.
  void UpdateModel(ui::DailyChallengeRewardPopupParams) override {}

  std::shared_ptr<platform::ui::Text> _congratulationsTitleText;
  std::shared_ptr<platform::ui::Text> _dailyChallengeDescriptionText;
  std::shared_ptr<DailyChallengeViewPlaceTween> _dailyChallengeViewPlaceTween;
  std::shared_ptr<platform::ui::Text> _claimButtonText;
  std::shared_ptr<platform::ui::Button> _claimButton;
  std::shared_ptr<ui::WaitableLoaderButton> _claimButtonLoader;
  std::shared_ptr<platform::engine::GameObject> _chestContainer;
  std::shared_ptr<platform::ui::Image> _chestImage;
  std::shared_ptr<platform::engine::GameObject> _nonChestRewardsContainer;
  std::shared_ptr<platform::ui::Image> _nonChestRewardImage;
  std::shared_ptr<platform::ui::Text> _rewardCountText;
  std::string _rewardTextFormat = "x{0}";

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisationDataProvider;
};

}  // namespace game::features::daily_challenge

#pragma once
// The fish card: one fish of the player's collection with its name, area,
// rarity, turning 3D model, stars, best length on the size ruler, best
// weight and points and its catch count; the claim button with the
// first-catch reward's line, or the button to the fish's lure; next,
// previous and close. It only shows what it is given and reports its
// buttons.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/features/collections/fish_card/ruler.h"
#include "game/player_state/cards/lure_card_data.h"
#include "game/player_state/fishing_state_model.h"
#include "game/ui/view_controllers.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"
#include "shared_model/enums/item_type.h"

namespace platform::engine {
class RectTransform;
}
namespace platform::ui {
class Button;
class Canvas;
class Text;
}  // namespace platform::ui
namespace game::ui {
class RarityTag;
class StarsListController;
}  // namespace game::ui
namespace game::features::cards_menu {
class Lure3dItemRender;
}

namespace game::features::collections {

// Ready texts for one showing of the card.
struct FishDemonstrationViewData {
  player_state::LureCardPtr LureCard;
  std::string FishName;
  std::string LocationName;
  ::Common::Base::Types::Enums::ItemRarity Rarity{};
  player_state::FishData StarsData;
  std::string StarsText;
  std::vector<RulerPointFormattedData> RulerPoints;
  std::string BestLenght;
  std::string BestWeight;
  std::string BestScore;
  std::string FishCount;
};

class IFishDemonstrationView {
 public:
  virtual ~IFishDemonstrationView() = default;
  virtual platform::Event<>& OnNextFishClicked() = 0;
  virtual platform::Event<>& OnPreviousFishClicked() = 0;
  virtual platform::Event<>& OnClaimClicked() = 0;
  virtual platform::Event<>& OnGoToLureClicked() = 0;
  virtual platform::Event<>& OnCloseClicked() = 0;
  virtual ui::PopupCallback& OnShow() = 0;
  // The star row's slots.
  virtual int32_t MaxStars() const = 0;
  virtual int32_t SortingOrder() const = 0;
  // Where a claimed reward flies from.
  virtual platform::engine::RectTransform* GetRewardIconRectTransform() const = 0;
  // Sets every text at once and starts the model's load without waiting for it.
  virtual void SetViewData(const FishDemonstrationViewData& viewData) = 0;
  // The claim button, pressable, and the reward line when there is a claim
  // and a text; the lure button otherwise.
  virtual void SetButton(bool claimIsActive, const std::optional<std::string>& rewardText) = 0;
  virtual void ToggleClaimInteractability(bool value) = 0;
};

class FishDemonstrationView final : public ui::BaseViewController, public IFishDemonstrationView {
 public:
  FishDemonstrationView() = default;
  // A copy (Instantiate) starts with no listeners.
  FishDemonstrationView(const FishDemonstrationView& other);

  // Set in the layout.
  std::shared_ptr<platform::ui::Canvas> _canvas;
  std::shared_ptr<cards_menu::Lure3dItemRender> _3dItemRender;
  std::shared_ptr<platform::ui::Text> _fishName;
  std::shared_ptr<platform::ui::Text> _locationName;
  std::shared_ptr<platform::ui::Text> _starsText;
  std::shared_ptr<platform::ui::Text> _bestLength;
  std::shared_ptr<platform::ui::Text> _bestWeight;
  std::shared_ptr<platform::ui::Text> _bestScore;
  std::shared_ptr<platform::ui::Text> _catchCount;
  std::shared_ptr<platform::ui::Text> _rewardsText;
  std::shared_ptr<ui::RarityTag> _rarityTag;
  std::shared_ptr<ui::StarsListController> _starsList;
  std::shared_ptr<Ruler> _ruler;
  std::shared_ptr<platform::engine::GameObject> _rewardsGroup;
  std::shared_ptr<platform::engine::RectTransform> _rewardIcon;
  std::shared_ptr<platform::ui::Button> _nextButton;
  std::shared_ptr<platform::ui::Button> _previousButton;
  std::shared_ptr<platform::ui::Button> _goToLureButton;
  std::shared_ptr<platform::ui::Button> _claimButton;
  std::shared_ptr<platform::ui::Button> _closeButton;

  platform::Event<>& OnNextFishClicked() override { return _onNextFishClicked; }
  platform::Event<>& OnPreviousFishClicked() override { return _onPreviousFishClicked; }
  platform::Event<>& OnClaimClicked() override { return _onClaimClicked; }
  platform::Event<>& OnGoToLureClicked() override { return _onGoToLureClicked; }
  platform::Event<>& OnCloseClicked() override { return _onCloseClicked; }
  ui::PopupCallback& OnShow() override { return BaseViewController::OnShow(); }
  int32_t MaxStars() const override;
  int32_t SortingOrder() const override;
  platform::engine::RectTransform* GetRewardIconRectTransform() const override { return _rewardIcon.get(); }
  void SetViewData(const FishDemonstrationViewData& viewData) override;
  void SetButton(bool claimIsActive, const std::optional<std::string>& rewardText) override;
  void ToggleClaimInteractability(bool value) override;

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  platform::Event<> _onNextFishClicked;
  platform::Event<> _onPreviousFishClicked;
  platform::Event<> _onClaimClicked;
  platform::Event<> _onGoToLureClicked;
  platform::Event<> _onCloseClicked;
  std::vector<platform::DisposablePtr> _buttonListeners;
};

}  // namespace game::features::collections

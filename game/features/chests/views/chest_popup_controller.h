#pragma once
// The chest details popup: one chest's name, picture, contents summary and
// unlock timer, with the buttons that open it, speed it up for hard currency
// or by an ad, or lead to buying hard currency. It only shows: every press
// goes out as an event to whoever showed it. Beside it the lighter popup that
// shows a chest picture next to a point of the screen.
#include <cstdint>
#include <memory>
#include <string>

#include "game/features/chests/views/chest_details_popup.h"
#include "game/features/chests/views/chest_sprite_controller.h"
#include "game/player_state/chest_records.h"
#include "game/ui/model_view_controllers.h"
#include "game/ui/popups/positioned_popup.h"
#include "platform/engine/game_object.h"
#include "platform/engine/routine.h"
#include "platform/system/event.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::services::localisation {
class LocalisationDataProvider;
}
namespace game::services::balancing {
class GameBalancingProvider;
}
namespace game::ui {
class ChestContentModelFactory;
class ShopChestContentsController;
}  // namespace game::ui

namespace game::features::chests {

// The open button and the ad speed-up button of the popup.
class ChestOpenButtonController final : public platform::engine::Component {
 public:
  // Set in the layout.
  std::shared_ptr<platform::ui::Button> _button;
  std::shared_ptr<platform::engine::GameObject> _disabledState;
  std::shared_ptr<platform::ui::Text> _text;
  std::shared_ptr<platform::ui::Animator> _animator;

  // Every click.
  platform::Event<> OnPress;

  void SetText(const std::string& text);
  // The animator runs and the button takes clicks only when interactable;
  // otherwise the disabled look shows.
  void SetInteractable(bool value);

 protected:
  void Awake() override;
  void OnCloned(const platform::engine::CloneMap& map) override;
};

class ChestPopupController final : public ui::SimpleModelViewController<player_state::ChestDataPtr>,
                                   public IChestDetailsPopup {
 public:
  using ChestData = player_state::ChestData;
  using SimpleModelViewController::UpdateModel;

  static inline const std::string CloseTrigger = "PopUpClose";
  static inline const std::string CloseClipName = "ChestOpeningClose";

  // Set in the layout.
  std::shared_ptr<platform::ui::Text> _headerText;
  std::shared_ptr<platform::ui::Text> _descriptionText;
  std::shared_ptr<features::chests::ChestSpriteController> _chestSpriteController;
  std::shared_ptr<platform::engine::GameObject> _glowContainer;
  std::shared_ptr<ChestOpenButtonController> _openButton;
  std::shared_ptr<platform::ui::Button> _plusButton;
  std::shared_ptr<platform::ui::Text> _timerText;
  std::shared_ptr<platform::ui::Text> _timerLabel;
  std::shared_ptr<ui::ShopChestContentsController> _chestContents;
  std::shared_ptr<platform::ui::Button> _backgroundCloseButton;
  std::shared_ptr<platform::ui::Button> _closeButton;
  std::shared_ptr<platform::engine::GameObject> _inputBlocker;
  std::shared_ptr<platform::engine::GameObject> _overflowChestHint;
  std::shared_ptr<platform::ui::Animator> _animator;
  std::shared_ptr<ChestOpenButtonController> _adAccelerateButton;

  // The open button's press, and a ready chest with nothing to pay at once.
  platform::Event<> OnOpenButtonPressed;
  platform::Event<> OnAdsAccelerateButtonPressed;
  platform::Event<> OnPlusButtonPressed;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                 std::shared_ptr<ui::ChestContentModelFactory> contentsFactory);

  // The chest shown; none is a programming error.
  void UpdateModel(player_state::ChestDataPtr model) override;
  void UpdateData(const ChestData& chest);
  void UpdateTimer(const ChestData& chest) override;
  void UpdateAcceleratedPrice(const ChestData& chest);
  void CustomiseOpenButton(const std::string& text, bool isInteractable) override;
  void SetUpOpenButton(int32_t price, bool canBeAccelerated, const std::string& textWithPrice,
                       const std::string& textWithoutPrice);
  void SetCanBeAccelerated(bool value);
  void SetTimer(int32_t seconds);
  void UpdateAdsAcceleration(bool isAvailable, bool isFinalAcceleration = false, float hours = 0) override;
  void SetOpenButtonText(const std::string& text) override;
  void SetOpenButtonInteractable(bool value) override;
  void LockPopupInput() override;
  void UnlockPopupInput() override;
  void HideChestIcon();
  void SetActiveness(bool value);
  void Show() override;

  bool CloseLock() const { return _closeLock; }
  void SetCloseLock(bool value);
  const player_state::ChestData& LastChestData() const { return _lastChestData; }

  platform::Event<>& OpenButtonPressed() override { return _openButton->OnPress; }
  // The close button or the background was clicked.
  platform::Event<>& OnCloseButtonPressed() override { return _onCloseButtonPressed; }

  const std::shared_ptr<ChestOpenButtonController>& OpenButtonController() const { return _openButton; }
  const std::shared_ptr<features::chests::ChestSpriteController>& ChestSpriteController() const {
    return _chestSpriteController;
  }
  const std::shared_ptr<ChestOpenButtonController>& AdAccelerateButton() const { return _adAccelerateButton; }
  std::shared_ptr<platform::ui::Image> GetChestImage() const;
  const std::shared_ptr<platform::engine::GameObject>& GetGlowContainer() const { return _glowContainer; }

 protected:
  void Awake() override;
  void OnCloned(const platform::engine::CloneMap& map) override;
  // Plays the close clip, when the layout has it, before the hide.
  void StartHideAnimation(bool skipAnimation) override;

 private:
  void SetOpenText(const ChestData& chest);
  void SetOpenButtonShown(bool value);
  std::string Key(const std::string& key) const;
  platform::engine::Routine HideAfter(float seconds);

  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisation;
  std::shared_ptr<ui::ChestContentModelFactory> _contentsFactory;
  player_state::ChestData _lastChestData;
  bool _closeLock = false;
  platform::Event<> _onCloseButtonPressed;
};

// What the positioned chest popup shows: a chest picture and where.
struct ChestPopupModel {
  std::string ChestSpriteId;
  ui::PopupPositionModel PositionModel;

  ChestPopupModel() = default;
  ChestPopupModel(std::string spriteId, ui::PopupPositionModel positionModel)
      : ChestSpriteId(std::move(spriteId)), PositionModel(positionModel) {}
  // The sprite id of the chest's row; an unknown chest shows no picture.
  ChestPopupModel(int32_t chestId, ui::PopupPositionModel positionModel,
                  const services::balancing::GameBalancingProvider& balancing);
};

class ChestPositionedPopupController final : public ui::BasePopupController<ChestPopupModel> {
 public:
  using SimpleModelViewController::UpdateModel;

  // Set in the layout.
  std::shared_ptr<features::chests::ChestSpriteController> _chestSpriteController;
  std::shared_ptr<ui::PopupPositionController> _positionController;

  void UpdateModel(ChestPopupModel model) override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

}  // namespace game::features::chests

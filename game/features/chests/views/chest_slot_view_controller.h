#pragma once
// One chest entry as the main screen's strip shows it, and the base of the
// chest slots screen's items: the chest picture, the unlock timer, the shine
// around a chest that can be opened and the placeholder of an empty slot.
// It decides nothing: a tap goes out with the slot's id.
#include <cstdint>
#include <memory>

#include "game/features/chests/views/chest_sprite_controller.h"
#include "game/player_state/chest_records.h"
#include "game/ui/view_controllers.h"
#include "game/ui/widgets/button_effects.h"
#include "platform/engine/transform.h"
#include "platform/system/event.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::services::localisation {
class LocalisationDataProvider;
}

namespace game::features::chests {

class ChestSlotViewController : public ui::BaseViewController {
 public:
  using ChestData = player_state::ChestData;
  using ChestState = player_state::ChestState;

  ChestSlotViewController() = default;
  // A copy (Instantiate) has the layout's parts and values, no listeners and
  // no services until it is constructed.
  ChestSlotViewController(const ChestSlotViewController& other);

  // Set in the layout.
  int32_t _slotId = 0;
  std::shared_ptr<platform::ui::Text> _timerText;
  std::shared_ptr<platform::engine::GameObject> _timerObject;
  std::shared_ptr<platform::ui::Button> _button;
  std::shared_ptr<ChestSpriteController> _chestSpriteController;
  std::shared_ptr<platform::engine::GameObject> _shiningChest;
  std::shared_ptr<platform::engine::GameObject> _shiningChestAnimation;
  std::shared_ptr<ui::UiShiny> _uiShiny;
  std::shared_ptr<platform::ui::Animator> _iconAnimator;
  std::shared_ptr<platform::engine::RectTransform> IconTransform;
  std::shared_ptr<platform::engine::GameObject> _emptyChest;
  // The strip shows small pictures; a layout may choose another variation.
  services::dynamic_assets::ChestVariation ChestVariation = services::dynamic_assets::ChestVariation::Small;

  // With the slot's id.
  platform::Event<int32_t> OnPressed;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<services::localisation::LocalisationDataProvider> localisation);

  virtual void UpdateForPresentation(const ChestData& chest);
  virtual void UpdateData(const ChestData& chest);
  // "Open" below one second, else the time left.
  virtual void SetTimerText(int32_t secondsLeft);
  virtual void Reset();

  void Toggle(bool value);
  void SetTimerActiveness(bool value);
  void SetShiningActiveness(bool value);
  // Only a chest ready to open runs the icon animator.
  bool IsEmpty() const;
  std::shared_ptr<platform::ui::Image> GetChestImage() const;
  const std::shared_ptr<ChestSpriteController>& ChestPicture() const { return _chestSpriteController; }
  int32_t SlotId() const { return _slotId; }
  void ExecuteChestOpenPressed();

 protected:
  void Awake() override;
  void OnCloned(const platform::engine::CloneMap& map) override;
  void SetIconAnimatorEnabled(bool value);
  void SetShineSweep(bool play);
  static void SetObjectActive(const std::shared_ptr<platform::engine::GameObject>& object, bool value);

  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisation;
};

}  // namespace game::features::chests

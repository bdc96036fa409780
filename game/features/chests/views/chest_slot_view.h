#pragma once
// A slot item of the chest slots screen: the strip's slot item plus the
// action buttons, the price label, the glows coloured per chest, a red dot,
// the reflection under the chest, a hint bubble and the chest's animations.
// Like the strip item it decides nothing: every tap goes out with the slot id.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/features/chests/views/chest_slot_view_controller.h"
#include "game/ui/widgets/tween_widgets.h"
#include "platform/engine/routine.h"

namespace platform::assets {
class ColorPalette;
}
namespace game::services::dynamic_assets {
class AddressableColorPaletteFactory;
}
namespace game::ui {
class IDuelUnlockStateTracker;
}

namespace game::features::chests {

class ChestSlotView final : public ChestSlotViewController {
 public:
  static constexpr const char* LogPrefix = "[ChestSlot]";
  static constexpr const char* ClaimPriceText = "OPEN <sprite=10>  ";
  static constexpr const char* ClaimFreeText = "OPEN FREE";
  static constexpr const char* AnimTriggerChestOpenReady = "ChestReadyToOpen";
  static constexpr const char* AnimTriggerChestTapToOpen = "ChestTapToOpen";
  static constexpr const char* AnimTriggerJump = "Jump";
  static constexpr const char* AnimHintShown = "HintShown";
  static constexpr const char* PaletteAddress = "ColorPalettes/ChestsColorPalette";

  ChestSlotView() = default;
  // A copy (Instantiate) has the layout's parts and values; it starts idle,
  // with no listeners, no hint running and no palette until it is used.
  ChestSlotView(const ChestSlotView& other);

  // Set in the layout.
  std::shared_ptr<ChestSpriteController> _chestReflectionSpriteController;
  std::shared_ptr<ui::ColorSharedGraphics> _chestGlowColorSharedGraphics;
  std::shared_ptr<ui::ColorSharedGraphics> _chestSimpleGlowColorSharedGraphics;
  std::shared_ptr<platform::ui::Animator> _chestAnimator;
  std::shared_ptr<platform::ui::Button> _duelButton;
  std::shared_ptr<platform::ui::Button> _claimButton;
  std::shared_ptr<platform::ui::Button> _tapToOpenButton;
  std::shared_ptr<platform::ui::Button> _claimPriceButton;
  std::shared_ptr<platform::ui::Text> _claimPriceText;
  std::shared_ptr<platform::engine::GameObject> _readyToOpenGlowObject;
  std::shared_ptr<platform::engine::GameObject> _availableGlowObject;
  std::shared_ptr<platform::engine::GameObject> _redDotObject;
  std::shared_ptr<platform::engine::GameObject> _timerInactiveObject;
  std::shared_ptr<platform::ui::Text> _timerInactiveText;
  float _shakeAnimDelay = 0;
  std::shared_ptr<platform::ui::Text> _hintMessage;
  std::shared_ptr<platform::ui::Animator> _hintAnimator;
  float _hintShowDuration = 1;

  // Declared for a per-slot duel button; nothing raises it.
  platform::Event<> OnDuelStartPressed;

  // The screen constructs its items; injection gives an item the strip item's
  // localisation only, as the unlock tracker is the screen's to ask for.
  void Construct(std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                 std::shared_ptr<ui::IDuelUnlockStateTracker> mainDuelsUnlockState,
                 std::shared_ptr<services::dynamic_assets::AddressableColorPaletteFactory> colorPaletteFactory);

  void UpdateForPresentation(const ChestData& chest) override;
  void UpdateData(const ChestData& chest) override;
  // The time left with its zero parts; a missing text or localisation is reported, the text kept.
  void SetTimerText(int32_t secondsLeft) override;
  void Reset() override;

  // Where the lessons point: the unlock button and the open-for-price button.
  std::shared_ptr<platform::engine::RectTransform> OpenButtonRect() const;
  std::shared_ptr<platform::engine::RectTransform> ClaimPriceTextRect() const;
  const std::shared_ptr<ChestSpriteController>& ChestReflection() const { return _chestReflectionSpriteController; }
  void ShowHint(const std::string& message);
  void HideHint();
  bool IsHintShown() const { return _hintActive; }
  void ShowRedDot(bool show);
  void SetVisible(bool isVisible);
  void PlayChestShakeAnim();
  bool IsShakeAnimActive() const { return _isShakeAnimActive; }
  void SetPriceText(const ChestData& chest);
  static std::string GetObjectPath(const platform::engine::GameObject& obj);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  void ShowButton(const std::shared_ptr<platform::ui::Button>& shown);
  void ColourAndReflect(const ChestData& chest);
  platform::engine::Color ChestColour(const std::optional<std::string>& spriteId);
  void FireChestTrigger(const char* trigger);
  platform::engine::Routine HintRoutine();
  platform::engine::Routine JumpRoutine();
  platform::engine::Routine ReflectionRoutine();

  std::vector<std::shared_ptr<platform::ui::Button>> _buttons;
  std::shared_ptr<ui::IDuelUnlockStateTracker> _mainDuelsUnlockState;
  std::shared_ptr<services::dynamic_assets::AddressableColorPaletteFactory> _colorPaletteFactory;
  std::shared_ptr<platform::assets::ColorPalette> _colorPalette;
  platform::engine::RoutineHandle _hintRoutine;
  bool _hintActive = false;
  bool _constructHappen = false;
  bool _isShakeAnimActive = false;
};

}  // namespace game::features::chests

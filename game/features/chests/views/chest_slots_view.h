#pragma once
// The chest slots screen: the five chest entries as slot items, the
// accumulative chest's progress, a duel button with its hint, the close
// button, the accumulative chest's hint bubble and an input blocker. It
// shakes ready chests in a loop and flies a chest icon back into its slot.
// It decides nothing: taps go out as events and the chest mechanics feed it.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/features/chests/views/chest_slot_view.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "game/ui/widgets/progress_bar.h"
#include "platform/ui/tween.h"

namespace Quellbay::Utils {
class AnimationEvents;
}
namespace game::networking {
class IGlobalConfigBalancingProvider;
}
namespace game::ui {
class IDuelUnlockStates;
}

namespace game::features::chests {

class ChestSlotsView final : public ui::BaseViewController, public ui::IChestSlotsFlyTargets {
 public:
  static constexpr const char* AnimPlayDuelHint = "Play";
  static constexpr const char* AnimStopDuelHint = "Stop";

  ChestSlotsView() = default;
  // A copy (Instantiate) has the layout's parts and values; it starts with
  // no listeners, no hint, no shake loop and no icon return.
  ChestSlotsView(const ChestSlotsView& other);

  // Set in the layout.
  std::shared_ptr<platform::ui::Button> _closeButton;
  std::shared_ptr<platform::ui::Button> _duelButton;
  std::vector<std::shared_ptr<ChestSlotView>> _controllers;
  std::shared_ptr<platform::ui::Text> _accumulativeText;
  std::shared_ptr<ui::ProgressBar> _accumulativeProgressBar;
  std::shared_ptr<platform::engine::RectTransform> _holder;
  std::shared_ptr<platform::engine::GameObject> _screenBlocker;
  std::shared_ptr<Quellbay::Utils::AnimationEvents> _showAnimationEvents;
  std::shared_ptr<platform::ui::Animator> _duelHintAnimator;
  float _hintDuration = 1;
  std::shared_ptr<platform::engine::Transform> _divider;
  std::shared_ptr<platform::engine::GameObject> _hintObject;
  std::shared_ptr<platform::engine::Transform> _hintBackground;
  std::shared_ptr<platform::ui::Text> _hintMessage;
  float _returnAnimDuration = 0.5f;
  platform::ui::EaseFunction _returnAnimEase = [](float t) {
    return t < 0.5f ? 4 * t * t * t : 1 - (-2 * t + 2) * (-2 * t + 2) * (-2 * t + 2) / 2;
  };
  float _shakeAnimDelay = 0;

  platform::Event<int32_t> OnSlotPressed;
  platform::Event<> OnDuelStartPressed;
  platform::Event<> OnShowAnimated;
  platform::Event<> OnHideRequested;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<networking::IGlobalConfigBalancingProvider> gameBalancing,
                 std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                 std::shared_ptr<ui::IDuelUnlockStates> duelUnlockStates,
                 std::shared_ptr<services::dynamic_assets::AddressableColorPaletteFactory> colorPaletteFactory);

  const std::vector<std::shared_ptr<ChestSlotView>>& Controllers() const { return _controllers; }
  std::shared_ptr<ChestSlotView> AccumulativeChest() const { return GetController(0); }
  // ArgumentOutOfRangeException on "slotId" for an id without an item.
  std::shared_ptr<ChestSlotView> GetController(int32_t slotId) const;
  void UpdateSlotData(const player_state::ChestData& chest);
  void UpdateSlotTimer(const player_state::ChestData& chest);
  void SetAccumulativeProgress(int32_t current, int32_t total);
  void ShowDuelHint();
  bool IsDuelHintActive() const { return _hintActive; }
  void ShowAccumulativeChestHint(const std::string& message);
  void LockInput();
  void UnlockInput();
  void AnimateChestIconReturn(std::shared_ptr<platform::engine::GameObject> icon,
                              std::shared_ptr<platform::engine::GameObject> glow, int32_t slotId);

  platform::engine::RectTransform* GetSlotChestIcon(int slot) const override;
  void SetSlotChestIconVisible(int slot, bool visible) override;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  platform::engine::Routine ShakeLoop();
  platform::engine::Routine IconReturn(std::shared_ptr<platform::engine::GameObject> icon,
                                       std::shared_ptr<platform::engine::GameObject> glow, int32_t slotId);

  bool _hintActive = false;
  double _hintStartTime = 0;
  std::array<platform::ui::TweenPtr, 3> _tweens;
  platform::engine::RoutineHandle _chestShakeRoutine;
};

}  // namespace game::features::chests

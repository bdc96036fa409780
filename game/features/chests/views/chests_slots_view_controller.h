#pragma once
// The main screen's compact chest slots strip: one small item per chest
// entry the balance allows, the accumulative chest's progress and the button
// that opens the chest slots screen. The chest mechanics feed it.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/features/chests/views/chest_slot_view_controller.h"
#include "game/ui/chest_slots_faces.h"
#include "game/ui/widgets/progress_bar.h"

namespace game::networking {
class IGlobalConfigBalancingProvider;
}

namespace game::features::chests {

class ChestsSlotsViewController final : public ui::BaseViewController, public ui::IChestsSlotsPanel {
 public:
  using Interfaces = platform::di::Contracts<ui::IChestsSlotsPanel>;

  // Set in the layout.
  std::vector<std::shared_ptr<ChestSlotViewController>> _controllers;
  std::shared_ptr<platform::ui::Text> _accumulativeText;
  std::shared_ptr<ui::ProgressBar> _accumulativeProgressBar;
  std::shared_ptr<platform::engine::RectTransform> _holder;
  std::shared_ptr<platform::ui::Button> _openChestSlotsScreenButton;

  // With the slot's id.
  platform::Event<int32_t> OnSlotPressed;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  // Wires the items and fits the holder to the slots the balance allows.
  void Construct(std::shared_ptr<networking::IGlobalConfigBalancingProvider> gameBalancing);

  void Show() override { ui::BaseViewController::Show(); }
  void Hide() override { ui::BaseViewController::Hide(false); }
  void Hide(bool skipAnimation) override { ui::BaseViewController::Hide(skipAnimation); }
  std::vector<platform::engine::RectTransform*> SlotRedDotRects() const override;

  const std::vector<std::shared_ptr<ChestSlotViewController>>& Controllers() const { return _controllers; }
  const std::shared_ptr<platform::engine::RectTransform>& ContentRect() const { return _holder; }
  platform::engine::Vector3 AccumulativeChestIconPosition() const;
  void UpdateSlotData(const player_state::ChestData& chest);
  void UpdateSlotTimer(const player_state::ChestData& chest);
  void SetAccumulativeProgress(int32_t current, int32_t total);
  // ArgumentOutOfRangeException on "slotId" for an id without an item.
  std::shared_ptr<ChestSlotViewController> GetController(int32_t slotId) const;
};

}  // namespace game::features::chests

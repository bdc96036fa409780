/*
 * Runs the strip of chest items: it puts them in slot order, forwards their presses with the slot
 * id, and passes chest data and timers to the right item. Construct must run before the lookups,
 * because GetController uses a slot id as an index into the sorted list. Entry 0 is the
 * accumulative chest, whose progress is drawn separately.
 */
#include "game/features/chests/views/chests_slots_view_controller.h"

#include <algorithm>

#include "game/networking/global_config.h"
#include "platform/engine/container_contexts.h"
#include "platform/system/exceptions.h"
#include "platform/system/format.h"

namespace game::features::chests {

namespace engine = platform::engine;

void ChestsSlotsViewController::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  engine::InjectMethod(*this, &ChestsSlotsViewController::Construct, container, arguments);
}

void ChestsSlotsViewController::Construct(std::shared_ptr<networking::IGlobalConfigBalancingProvider> gameBalancing) {
  if (_openChestSlotsScreenButton) _openChestSlotsScreenButton->onClick += [this] { OnButtonPressed(); };
  // GetController takes the id as a position, so after this sort the ids have to run 0, 1, 2 and
  // so on without gaps or repeats.
  std::stable_sort(_controllers.begin(), _controllers.end(),
                   [](const auto& a, const auto& b) { return a->SlotId() < b->SlotId(); });
  for (const auto& controller : _controllers) controller->OnPressed += [this](int32_t slotId) { OnSlotPressed(slotId); };
  // Entry 0 and the timed slots the balance gives the player.
  const auto shown = static_cast<size_t>(std::max(gameBalancing->GlobalConfig()->ChestsSlotsCount(), 0)) + 1;
  // With a balance count of 2, shown is 3, so items 0 to 2 stay and the rest are hidden. A
  // negative count is taken as 0 and leaves only entry 0.
  for (size_t i = shown; i < _controllers.size(); ++i) _controllers[i]->gameObject().SetActive(false);
  if (_holder && !_controllers.empty()) {
    const auto itemWidth = _controllers.front()->RectTransform()->sizeDelta().x;
    // Fits the width to the shown items, taking the first one's width for all: 3 items of 100 give
    // 300. The height stays as laid out.
    _holder->SetSizeDelta({itemWidth * static_cast<float>(shown), _holder->sizeDelta().y});
  }
}

// Returns one rect for each item in slot order, hidden items included, so a position in the list
// matches the slot id. The items keep ownership.
std::vector<engine::RectTransform*> ChestsSlotsViewController::SlotRedDotRects() const {
  std::vector<engine::RectTransform*> rects;
  for (const auto& controller : _controllers) rects.push_back(controller->RectTransform().get());
  return rects;
}

engine::Vector3 ChestsSlotsViewController::AccumulativeChestIconPosition() const {
  return GetController(0)->transform().position();
}

std::shared_ptr<ChestSlotViewController> ChestsSlotsViewController::GetController(int32_t slotId) const {
  if (slotId < 0 || static_cast<size_t>(slotId) >= _controllers.size()) throw platform::ArgumentOutOfRangeException("slotId");
  return _controllers[static_cast<size_t>(slotId)];
}

void ChestsSlotsViewController::UpdateSlotData(const player_state::ChestData& chest) { GetController(chest.Id)->UpdateData(chest); }

void ChestsSlotsViewController::UpdateSlotTimer(const player_state::ChestData& chest) {
  GetController(chest.Id)->SetTimerText(chest.SecondsLeft());
}

void ChestsSlotsViewController::SetAccumulativeProgress(int32_t current, int32_t total) {
  // The text stops at the total, so 12 of 10 reads "10", while the bar below gets the uncapped
  // number.
  if (_accumulativeText) _accumulativeText->SetText(platform::FormatText("{0}", std::min(current, total)));
  if (_accumulativeProgressBar) _accumulativeProgressBar->UpdateVisuals(current, total);
}

}  // namespace game::features::chests

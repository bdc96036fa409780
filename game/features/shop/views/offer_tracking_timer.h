#pragma once
// Counts down the time left of an offer, or of any item that ends at a
// game-clock second, once a second while it holds the item. Past the end the
// seconds left go negative and are shown as the formatter writes them.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/player_state/shop_items.h"
#include "game/ui/model_view_controllers.h"
#include "platform/engine/routine.h"
#include "platform/ui/widgets.h"

namespace game::services::localisation {
class LocalisationDataProvider;
}
namespace Quellbay::Utils {
class CoroutineManager;
}

namespace game::features::shop {

// An end time and its formatter, for items that are not offers.
class BasicTimeTrackable final : public player_state::ITimeTrackable {
 public:
  BasicTimeTrackable(int32_t endTime, TimeFormatting formatting)
      : _endTime(endTime), _formatting(std::move(formatting)) {}
  int32_t EndTime() const override { return _endTime; }
  const TimeFormatting& TimeFormattingAction() const override { return _formatting; }
  void SetTimeFormattingAction(TimeFormatting action) override { _formatting = std::move(action); }

 private:
  int32_t _endTime;
  TimeFormatting _formatting;
};

class OfferTrackingTimer final : public ui::ModelViewController<std::shared_ptr<player_state::ITimeTrackable>> {
 public:
  // Set in the layout.
  std::shared_ptr<platform::ui::Text> _timerText;

  OfferTrackingTimer() = default;
  OfferTrackingTimer(const OfferTrackingTimer& other) : ModelViewController(other), _timerText(other._timerText) {}

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                 std::shared_ptr<Quellbay::Utils::CoroutineManager> routineHost);

  std::string GetFormattedTime(int32_t seconds) const;
  bool IsCounting() const { return _routine.has_value(); }

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_timerText); }
  void OnDataAssigned() override;
  void OnDataCleared() override;

 private:
  void UpdateText();
  platform::engine::Routine Count();

  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisation;
  std::weak_ptr<Quellbay::Utils::CoroutineManager> _routineHost;
  std::optional<platform::engine::RoutineHandle> _routine;
};

}  // namespace game::features::shop

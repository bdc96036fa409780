#pragma once
// The parameters panel of the rods tab: the selected rod's four part rows
// (power: pole, speed: reel, booster power: handle, max combo: line), each
// raising the upgrade of its parameter.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/features/cards_menu/rods/rod_parameter_view.h"
#include "game/player_state/cards/rod_card_data.h"
#include "game/ui/view_controllers.h"
#include "platform/async/cancellation.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"

namespace game::networking {
class ILocalisationDataProvider;
}

namespace game::features::cards_menu {

using RodParameterType = ::Common::Base::Types::Enums::RodParameterType;

struct RodParameterViewData {
  // Part cards owned.
  int32_t Parts = 0;
  bool animate = false;
};

class RodParametersView final : public ui::BaseAsyncView {
 public:
  static constexpr const char* PowerInfoKey = "PowerRodParameterInfo";
  static constexpr const char* SpeedInfoKey = "SpeedRodParameterInfo";
  static constexpr const char* BoosterPowerInfoKey = "BoosterPowerParameterInfo";
  static constexpr const char* MaxComboInfoKey = "MaxComboParameterInfo";

  RodParametersView() = default;
  // A copy (Instantiate) keeps the rows and starts without listeners.
  RodParametersView(const RodParametersView& other);
  ~RodParametersView() override;

  // Editor-set.
  std::shared_ptr<RodParameterView> _power;
  std::shared_ptr<RodParameterView> _speed;
  std::shared_ptr<RodParameterView> _boosterPower;
  std::shared_ptr<RodParameterView> _maxCombo;

  platform::Event<RodParameterType> UpgradePressed;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<networking::ILocalisationDataProvider> localisationDataProvider) {
    _localisationDataProvider = std::move(localisationDataProvider);
  }

  bool HasActiveProgressAnimations() const;
  // ArgumentOutOfRangeException naming "type" for a value outside 1 to 4.
  std::shared_ptr<RodParameterView> GetRodParameterView(RodParameterType type) const;
  void SetInteractable(bool value);
  // A part whose level lies outside its steps leaves its row cleared with
  // an error line; the other rows are filled.
  void UpdateData(const player_state::RodCardData& rod, RodParameterViewData pole, RodParameterViewData reel,
                  RodParameterViewData handle, RodParameterViewData line, int32_t coins, platform::async::CancellationToken token);

 protected:
  void Start() override;
  void OnDestroy() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  std::shared_ptr<networking::ILocalisationDataProvider> _localisationDataProvider;
  std::vector<platform::DisposablePtr> _rowPresses;
};

// Lays the panel out on `object` with its four rows as children "Power",
// "Speed", "BoosterPower" and "MaxCombo", every element set. The upgrade
// buttons carry a scale pulse and a point-highlight holder for the lessons.
std::shared_ptr<RodParametersView> BuildRodParametersView(platform::engine::GameObject& object);
// One row laid out on `object`.
std::shared_ptr<RodParameterView> BuildRodParameterView(platform::engine::GameObject& object);

}  // namespace game::features::cards_menu

#pragma once
// The area selector's choice: the area the selector shows as selected and the
// area whose lures and rods the cards menu shows. Each write is heard, also
// when it repeats the value. The model puts both back on the player's current
// area when the hub starts.
#include <cstdint>
#include <memory>

#include "game/fishing/states/area_selector_model_face.h"
#include "game/ui/cards_menu_faces.h"
#include "platform/di/dependencies.h"
#include "platform/reactive/reactive_property.h"

namespace game::player_state {
class PlayerStateModel;
}

namespace game::features::reward_screens {

class IAreaSelectorData {
 public:
  virtual ~IAreaSelectorData() = default;
  virtual void SetSelectedAreaId(int32_t id) = 0;
  virtual void SetSelectedLuresAreaId(int32_t id) = 0;
};

class AreaSelectorData final : public IAreaSelectorData, public ui::IAreaSelectorDataAccess {
 public:
  using Interfaces = platform::di::Contracts<IAreaSelectorData, ui::IAreaSelectorDataAccess>;

  const platform::reactive::IReadOnlyReactiveProperty<int32_t>& SelectedAreaId() const override { return _selectedAreaId; }
  const platform::reactive::IReadOnlyReactiveProperty<int32_t>& SelectedLuresAndRodsAreaId() const override {
    return _selectedLuresAndRodsAreaId;
  }
  void SetSelectedAreaId(int32_t id) override { _selectedAreaId.SetValueAndForceNotify(id); }
  void SetSelectedLuresAreaId(int32_t id) override { _selectedLuresAndRodsAreaId.SetValueAndForceNotify(id); }

 private:
  platform::reactive::ReactiveProperty<int32_t> _selectedAreaId{0};
  platform::reactive::ReactiveProperty<int32_t> _selectedLuresAndRodsAreaId{0};
};

class AreaSelectorModel final : public fishing::IAreaSelectorModel {
 public:
  using Dependencies = platform::di::Deps<player_state::PlayerStateModel, IAreaSelectorData>;
  using Interfaces = platform::di::Contracts<fishing::IAreaSelectorModel>;

  AreaSelectorModel(std::shared_ptr<player_state::PlayerStateModel> playerStateModel, std::shared_ptr<IAreaSelectorData> data)
      : _playerStateModel(std::move(playerStateModel)), _data(std::move(data)) {}

  void ResetSelectedId() override;
  void SetSelectedAreaId(int32_t id) { _data->SetSelectedAreaId(id); }
  void SetSelectedLuresAreaId(int32_t id) { _data->SetSelectedLuresAreaId(id); }

 private:
  std::shared_ptr<player_state::PlayerStateModel> _playerStateModel;
  std::shared_ptr<IAreaSelectorData> _data;
};

}  // namespace game::features::reward_screens

/*
 * Declares the popup's data, its view and the presenter that joins them. The data is a fixed
 * snapshot: to change the button's state the presenter makes a new one and gives it to the view.
 * The view knows nothing of rewards or servers and reports a press through ShowEvent. The
 * presenter is started as a popup state and keeps the subscriptions that connect the view to the
 * rest of the game.
 */
#pragma once
// The announcement of a newly opened area: its name and picture and its
// chest. The server is told the popup was shown; only once it has confirmed
// does the button, which opens the area selector, become pressable.
#include <memory>
#include <string>

#include "game/ui/model_view_controllers.h"
#include "game/ui/popup_state.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"

namespace platform::engine {
class Sprite;
}
namespace platform::ui {
class Button;
class Image;
class Text;
}  // namespace platform::ui
namespace game::player_state {
class IAreaRewardsSystem;
}
namespace game::services::localisation {
class LocalisationDataProvider;
}
namespace game::services::dynamic_assets {
class AddressableSpriteFactory;
class AreasSpriteLoadDataFactory;
class ChestSpriteProvider;
}  // namespace game::services::dynamic_assets
namespace game::ui {
class AreaRewardViewEntryData;
class AreaRewardViewEntrySystem;
class AreaSelectorViewEntrySystem;
struct AreaRewardViewEntryState;
}  // namespace game::ui

namespace game::features::reward_screens {

// A snapshot with constant fields, so it can be shared across the presenter's waits without
// changing under the view.
class NewAreaRewardsPopupData {
 public:
  NewAreaRewardsPopupData(std::string areaName, std::shared_ptr<platform::engine::Sprite> areaArt,
                          std::shared_ptr<platform::engine::Sprite> chestImage, bool interactable)
      : AreaName(std::move(areaName)), AreaArt(std::move(areaArt)), ChestImage(std::move(chestImage)), Interactable(interactable) {}
  // Returns a new object with the same name and pictures; the original stays as it was. The
  // pictures are shared, not loaded again.
  std::shared_ptr<NewAreaRewardsPopupData> WithInteractable(bool interactable) const {
    return std::make_shared<NewAreaRewardsPopupData>(AreaName, AreaArt, ChestImage, interactable);
  }

  const std::string AreaName;
  // Either picture may be null: the presenter passes an empty pointer when the provider or factory
  // for it is not there.
  const std::shared_ptr<platform::engine::Sprite> AreaArt;
  const std::shared_ptr<platform::engine::Sprite> ChestImage;
  const bool Interactable;
};
using NewAreaRewardsPopupDataPtr = std::shared_ptr<NewAreaRewardsPopupData>;

// Shows whatever the last model holds. Each part is optional and is skipped when it is not set.
class NewAreaRewardsPopupView final : public ui::SimpleModelViewController<NewAreaRewardsPopupDataPtr> {
 public:
  NewAreaRewardsPopupView() = default;
  // A copy (a template's instance) starts with no listeners.
  NewAreaRewardsPopupView(const NewAreaRewardsPopupView& other)
      : ui::SimpleModelViewController<NewAreaRewardsPopupDataPtr>(other),
        _areaName(other._areaName),
        _areaArt(other._areaArt),
        _chestImage(other._chestImage),
        _openButton(other._openButton) {}

  // Scene parts. A further one has to be added to the copy constructor, which lists the members by
  // hand, and to OnCloned, which points them at the clone's own objects.
  std::shared_ptr<platform::ui::Text> _areaName;
  std::shared_ptr<platform::ui::Image> _areaArt;
  std::shared_ptr<platform::ui::Image> _chestImage;
  std::shared_ptr<platform::ui::Button> _openButton;

  // Raised by a press of the open button. The presenter listens only after the report has
  // succeeded.
  platform::Event<> ShowEvent;

  using SimpleModelViewController::UpdateModel;
  void UpdateModel(NewAreaRewardsPopupDataPtr model) override;

 protected:
  void OnDestroy() override;
  void OnCloned(const platform::engine::CloneMap& map) override;
};

// Handles one reward per Start. The dependency list names the same types in the same order as the
// constructor's parameters; the two have to be changed together.
class NewAreaRewardsPopupPresenter final : public ui::PopupStatePresenter<NewAreaRewardsPopupView> {
 public:
  using Dependencies = platform::di::Deps<player_state::IAreaRewardsSystem, services::localisation::LocalisationDataProvider,
                                          services::dynamic_assets::ChestSpriteProvider, services::dynamic_assets::AreasSpriteLoadDataFactory,
                                          services::dynamic_assets::AddressableSpriteFactory, ui::AreaRewardViewEntrySystem,
                                          ui::AreaSelectorViewEntrySystem, ui::AreaRewardViewEntryData>;
  using Interfaces = platform::di::Contracts<ui::IPopupState>;

  NewAreaRewardsPopupPresenter(std::shared_ptr<player_state::IAreaRewardsSystem> areaRewardsSystem,
                               std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                               std::shared_ptr<services::dynamic_assets::ChestSpriteProvider> chestSprites,
                               std::shared_ptr<services::dynamic_assets::AreasSpriteLoadDataFactory> areaSpriteKeys,
                               std::shared_ptr<services::dynamic_assets::AddressableSpriteFactory> spriteFactory,
                               std::shared_ptr<ui::AreaRewardViewEntrySystem> areaRewardViewEntrySystem,
                               std::shared_ptr<ui::AreaSelectorViewEntrySystem> areaSelectorViewEntrySystem,
                               std::shared_ptr<ui::AreaRewardViewEntryData> areaRewardViewEntryData);
  ~NewAreaRewardsPopupPresenter() override;

  using PopupStatePresenter::Start;
  // Returns without waiting for the run, so the popup may become visible only later, once the
  // chest picture has arrived.
  void Start(std::shared_ptr<state_machine::BasicStateCallbacks> callbacks, std::shared_ptr<NewAreaRewardsPopupView> popup) override;
  // Does nothing unless there is a popup that is alive, active and enabled, so it can be called
  // more than once.
  void Hide(bool skipAnimation);
  // What a press of the open button leads to: the reward popup is dismissed and the selector
  // requested.
  void ShowArea();

  // The last start's run; a failed report ends it after the popup is hidden.
  const platform::async::Task<>& StartTask() const { return _startTask; }

 private:
  // The run behind Start, from taking the reward off the queue to waking the button.
  platform::async::Task<> StartRoutine(std::shared_ptr<NewAreaRewardsPopupView> popup);
  void OnAreaRewardState(const ui::AreaRewardViewEntryState& state);
  // Releases the two popup subscriptions but not the one to the entry state.
  void Unsubscribe();

  std::shared_ptr<player_state::IAreaRewardsSystem> _areaRewardsSystem;
  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisation;
  std::shared_ptr<services::dynamic_assets::ChestSpriteProvider> _chestSprites;
  std::shared_ptr<services::dynamic_assets::AreasSpriteLoadDataFactory> _areaSpriteKeys;
  std::shared_ptr<services::dynamic_assets::AddressableSpriteFactory> _spriteFactory;
  std::shared_ptr<ui::AreaRewardViewEntrySystem> _areaRewardViewEntrySystem;
  std::shared_ptr<ui::AreaSelectorViewEntrySystem> _areaSelectorViewEntrySystem;
  // Held from construction to destruction, unlike the next two, which are renewed for each reward.
  platform::DisposablePtr _stateSubscription;
  platform::DisposablePtr _showSubscription;
  platform::DisposablePtr _closeSubscription;
  // Overwritten by each Start, so it describes the latest run only.
  platform::async::Task<> _startTask;
  // The value is never read; only its lifetime counts. StartRoutine holds a weak pointer to it and
  // stops when that has expired, so no other owner may keep a copy.
  std::shared_ptr<char> _alive = std::make_shared<char>();
};

}  // namespace game::features::reward_screens

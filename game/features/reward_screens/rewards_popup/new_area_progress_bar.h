/*
 * Splits the state of its classes into public widget pointers, which a layout can fill, and
 * private runtime state, which a copy starts without. Cloning builds on this: the copy takes over
 * pointers to the source's objects, and OnCloned then remaps them through the clone map. The two
 * classes with private state write their copy constructors by hand to leave it out, while the
 * level badge has none and declares no copy constructor.
 */
#pragma once
// Two small views of the level-up vocabulary: the bar of the player's way
// from the current area to the next, kept live on star changes, and the
// level badge that can fly to a target.
#include <cstdint>
#include <memory>

#include "game/ui/model_view_controllers.h"
#include "game/ui/view_controllers.h"
#include "platform/engine/container_contexts.h"
#include "platform/system/disposable.h"

namespace platform::engine {
// Forward declarations are enough because the classes below only hold shared pointers to these
// types; the source file includes the full headers where it calls them.
class Sprite;
class Transform;
}  // namespace platform::engine
namespace platform::ui {
class Image;
class Slider;
class Text;
}  // namespace platform::ui
namespace game::player_state {
class UserInventory;
}
namespace game::services::area_progression {
class IAreaUnlockProgressService;
}
namespace game::services::dynamic_assets {
class AddressableSpriteFactory;
class LocationsSpriteLoadDataFactory;
}  // namespace game::services::dynamic_assets
namespace game::ui {
class ObjectMover;
}

namespace game::features::reward_screens {

class NewAreaProgressBar final : public ui::BaseAsyncView {
 public:
  NewAreaProgressBar() = default;
  NewAreaProgressBar(const NewAreaProgressBar& other);
  ~NewAreaProgressBar() override;

  // A widget added here must also go into the copy constructor and OnCloned, or clones will lose
  // it or share it with their source.
  std::shared_ptr<platform::ui::Slider> _locationProgressSlider;
  std::shared_ptr<platform::ui::Text> _locationProgressText;
  std::shared_ptr<platform::ui::Image> _currentLocationImage;
  std::shared_ptr<platform::ui::Image> _nextLocationImage;
  // Picks the text form: a percentage when true, "from/to" when false. It is read at each redraw,
  // so a change shows only with the next star update or enabling.
  bool _progressInPercent = true;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  // Called by Inject with arguments resolved from the container. It may come before or after
  // OnEnable.
  void Construct(std::shared_ptr<player_state::UserInventory> userInventory,
                 std::shared_ptr<services::area_progression::IAreaUnlockProgressService> areaUnlockProgressService,
                 std::shared_ptr<services::dynamic_assets::LocationsSpriteLoadDataFactory> newAreaSpriteKeys,
                 std::shared_ptr<services::dynamic_assets::AddressableSpriteFactory> spriteFactory);
  // Takes the total star count, not the difference since the last call.
  void UpdateAreaProgress(int32_t currentStars);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  void EnableStep();
  std::shared_ptr<platform::engine::Sprite> NewAreaPicture(int32_t areaId) const;

  // Also serves as the sign that Construct has run: OnEnable tests this pointer alone before it
  // goes on.
  std::shared_ptr<player_state::UserInventory> _userInventory;
  std::shared_ptr<services::area_progression::IAreaUnlockProgressService> _areaUnlockProgressService;
  std::shared_ptr<services::dynamic_assets::LocationsSpriteLoadDataFactory> _newAreaSpriteKeys;
  std::shared_ptr<services::dynamic_assets::AddressableSpriteFactory> _spriteFactory;
  // True from an OnEnable that found no inventory until Construct has answered it.
  bool _updateRequested = false;
  // Null while nothing is subscribed; replaced in EnableStep and cleared in OnDisable.
  platform::DisposablePtr _starsSubscription;
};

// Shows a level as plain decimal text, so level 7 reads "7", and starts the badge's flight on
// request. All three pointers may be empty: the text or the flight is then left out.
class LevelIconMovementController final : public ui::SimpleModelViewController<int32_t> {
 public:
  std::shared_ptr<platform::engine::Transform> _moverTarget;
  std::shared_ptr<ui::ObjectMover> _mover;
  std::shared_ptr<platform::ui::Text> _valueText;

  using SimpleModelViewController::UpdateModel;
  void UpdateModel(int32_t level) override;
  void MoveLevelIcon();

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

// Binds its editor-set level badge in a child of its container.
class RewardPopupsInstaller final : public platform::engine::MonoInstaller {
 public:
  RewardPopupsInstaller() = default;
  // Leaves _subContainer null, so a copy does not share the source's child container and gets its
  // own from InstallBindings.
  RewardPopupsInstaller(const RewardPopupsInstaller& other) : MonoInstaller(other), _levelIconMovementController(other._levelIconMovementController) {}

  std::shared_ptr<LevelIconMovementController> _levelIconMovementController;

  void InstallBindings() override;
  // Null before InstallBindings and again after OnDestroy. The result is a reference to the
  // member, so a caller that must keep the container should copy the pointer.
  const std::shared_ptr<platform::di::DiContainer>& SubContainer() const { return _subContainer; }

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_levelIconMovementController); }
  // Gives up only this installer's share; the child container lives on while others hold it.
  void OnDestroy() override { _subContainer.reset(); }

 private:
  std::shared_ptr<platform::di::DiContainer> _subContainer;
};

}  // namespace game::features::reward_screens

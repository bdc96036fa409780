#pragma once
// The turning 3D view of the cards menu's selected item: a lure card's fish
// model or a rod card's rod model, instantiated anew for each load from its
// asset template. Loads that overlap are ordered by cancellation: only the
// newest one shows its model, superseded results are destroyed as they
// arrive. A locked card is drawn with one locked material.
#include <cstdint>
#include <memory>

#include "game/features/cards_menu/widgets/delayed_loading_indicator.h"
#include "game/fishing/scene/fish_controller.h"
#include "game/player_state/cards/lure_card_data.h"
#include "game/player_state/cards/rod_card_data.h"
#include "game/ui/presenters.h"
#include "game/ui/view_controllers.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/engine/asset_types.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

namespace game::fishing {
class FishGameObjectFactory;
class RodGameObjectFactory;
class RodMaterialsController;
}  // namespace game::fishing

namespace game::features::cards_menu {

class IRodsMenuData;
class RodsMenuVData;

// How the fish controller poses and scales a fish model outside the round.
using PresentationType = fishing::PresentationType;

class Base3dItemRender : public ui::BaseViewController {
 public:
  using CardPtr = std::shared_ptr<const player_state::BaseCardData>;

  Base3dItemRender() = default;
  Base3dItemRender(const Base3dItemRender& other) : BaseViewController(other), _loadingIndicator(other._loadingIndicator) {}

  // Editor-set.
  std::shared_ptr<DelayedLoadingIndicator> _loadingIndicator;

  // Replaces the shown model by the card's. Fails for missing data or a card
  // of the other kind, and with the factory's failure; a superseded load
  // ends quietly.
  virtual platform::async::Task<> Load(CardPtr data, PresentationType presentationType) = 0;
  virtual void UnloadItem() = 0;
  virtual void DestroyPreviousView() = 0;

  // On: visible only after the indicator's delay.
  void SetLoadingMessageActiveness(bool active);
  static void DestroyPrevItem(std::shared_ptr<platform::engine::GameObject>& object);

  const std::shared_ptr<platform::engine::GameObject>& ShownModel() const { return _shownModel; }

 protected:
  void Awake() override { SetLoadingMessageActiveness(false); }
  void OnDisable() override { DestroyPreviousView(); }
  void OnDestroy() override { DestroyPreviousView(); }
  void OnCloned(const platform::engine::CloneMap& map) override {
    BaseViewController::OnCloned(map);
    map.Remap(_loadingIndicator);
  }

  // Cancels the load before and makes this one's source; the model shown
  // goes at once and the indicator starts.
  std::shared_ptr<platform::async::CancellationTokenSource> BeginLoad();
  // The indicator goes off however a load ends, unless a newer load owns it.
  void EndFailedLoad(const std::shared_ptr<platform::async::CancellationTokenSource>& load);
  // The new object becomes the shown model under `parent`, keeping its local placement.
  void ShowModel(const std::shared_ptr<platform::engine::GameObject>& object, platform::engine::Transform* parent);
  template <class T>
  static std::shared_ptr<const T> CardAs(const CardPtr& data);

  std::shared_ptr<platform::engine::GameObject> _shownModel;
  std::shared_ptr<platform::async::CancellationTokenSource> _cancellationTokenSource;
};

class Lure3dItemRender : public Base3dItemRender {
 public:
  Lure3dItemRender() = default;
  Lure3dItemRender(const Lure3dItemRender& other)
      : Base3dItemRender(other), _fishPosition(other._fishPosition), _lockedMaterial(other._lockedMaterial) {}

  // Editor-set.
  std::shared_ptr<platform::engine::Transform> _fishPosition;
  std::shared_ptr<platform::engine::Material> _lockedMaterial;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<fishing::FishGameObjectFactory> fishFactory) { _fishFactory = std::move(fishFactory); }

  platform::async::Task<> Load(CardPtr data, PresentationType presentationType) override;
  void Setup(const std::shared_ptr<fishing::FishController>& fish, PresentationType presentationType);
  void UpdateMaterialDependingOnModel();
  void SetLocked(bool isLocked);
  void UnloadItem() override { DestroyPrevItem(_shownModel); }
  void DestroyPreviousView() override { DestroyPrevItem(_shownModel); }

  const std::shared_ptr<fishing::FishController>& ShownFish() const { return _fishController; }
  const player_state::LureCardPtr& Data() const { return _data; }

 protected:
  // A new fish model of the lure, not injected globally.
  virtual platform::async::Task<std::shared_ptr<fishing::FishController>> CreateModel(int16_t itemId);
  void OnCloned(const platform::engine::CloneMap& map) override {
    Base3dItemRender::OnCloned(map);
    map.Remap(_fishPosition);
  }

 private:
  std::shared_ptr<fishing::FishController> _fishController;
  player_state::LureCardPtr _data;
  std::shared_ptr<fishing::FishGameObjectFactory> _fishFactory;
};

class Rod3dItemRender : public Base3dItemRender {
 public:
  Rod3dItemRender() = default;
  Rod3dItemRender(const Rod3dItemRender& other)
      : Base3dItemRender(other),
        _lockedMessage(other._lockedMessage),
        _rodPosition(other._rodPosition),
        _lockedMaterial(other._lockedMaterial) {}

  // Editor-set.
  std::shared_ptr<platform::engine::RectTransform> _lockedMessage;
  std::shared_ptr<platform::engine::Transform> _rodPosition;
  std::shared_ptr<platform::engine::Material> _lockedMaterial;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<fishing::RodGameObjectFactory> rodFactory) { _rodFactory = std::move(rodFactory); }

  // The presentation is not used.
  platform::async::Task<> Load(CardPtr data, PresentationType presentationType) override;
  void Setup(const std::shared_ptr<platform::engine::GameObject>& rod);
  void SetLockedMessageActive(bool active);
  // Not applied by a load: the rods presenter calls it after each one.
  void UpdateMaterialDependingOnModel();
  void UnloadItem() override { DestroyPrevItem(_shownModel); }
  void DestroyPreviousView() override { DestroyPrevItem(_shownModel); }

  const player_state::RodCardPtr& Data() const { return _data; }

 protected:
  virtual platform::async::Task<std::shared_ptr<platform::engine::GameObject>> CreateModel(int16_t itemId);
  void OnCloned(const platform::engine::CloneMap& map) override {
    Base3dItemRender::OnCloned(map);
    map.Remap(_lockedMessage);
    map.Remap(_rodPosition);
  }

 private:
  player_state::RodCardPtr _data;
  std::shared_ptr<fishing::RodMaterialsController> _rodMaterials;
  std::shared_ptr<fishing::RodGameObjectFactory> _rodFactory;
};

// Loads the rods tab's selected rod into the rod view and shows the locked
// message in hidden mode for a locked rod.
class Rod3dItemPresenter final : public ui::BasePresenter<Rod3dItemRender> {
 public:
  using Dependencies = platform::di::Deps<RodsMenuVData, IRodsMenuData>;
  Rod3dItemPresenter(std::shared_ptr<RodsMenuVData> vData, std::shared_ptr<IRodsMenuData> data)
      : _vData(std::move(vData)), _data(std::move(data)) {}

 protected:
  void SetView(const std::shared_ptr<Rod3dItemRender>& view) override;
  void ViewUnsubscribe(const std::shared_ptr<Rod3dItemRender>&) override {}

 private:
  platform::async::Task<> LoadRod3dView(std::shared_ptr<Rod3dItemRender> view, int32_t itemIndex);
  void OnHiddenModeActive(bool active);

  const std::shared_ptr<RodsMenuVData> _vData;
  const std::shared_ptr<IRodsMenuData> _data;
};

}  // namespace game::features::cards_menu

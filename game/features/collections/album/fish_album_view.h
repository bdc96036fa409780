#pragma once
// The fish album: the title and close button, the area list with its red
// dots, the grid of fish cells taken from the pool, and the album's star
// progress with the rewards button. It shows what it is given and reports
// the player's choices; the presenter decides.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/ui/fish_album_faces.h"
#include "game/ui/view_controllers.h"
#include "platform/engine/value_types.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"
#include "shared_model/structs/item_keys.h"

namespace platform::engine {
class RectTransform;
class Transform;
}  // namespace platform::engine
namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui
namespace game::ui {
class DropdownWithOpenCloseEvents;
class FishAlbumItemView;
class IRedDotController;
class IRedDotService;
}  // namespace game::ui

namespace game::features::collections::album {

class FishAlbumItemViewPool;
class RewardsButtonView;
class StarProgressView;

class FishAlbumView final : public ui::BaseViewController {
 public:
  using ItemTypeItemId = ::Common::Base::Types::Structs::ItemTypeItemId;

  FishAlbumView() = default;
  // A copy keeps the layout's parts and offsets, nothing of its use.
  FishAlbumView(const FishAlbumView& other);
  ~FishAlbumView() override;

  // Set in the layout.
  std::shared_ptr<platform::ui::Text> _locationHeader;
  std::shared_ptr<platform::ui::Button> _closeButton;
  std::shared_ptr<album::RewardsButtonView> _rewardsButtonView;
  std::shared_ptr<StarProgressView> _starsProgessView;
  std::shared_ptr<ui::DropdownWithOpenCloseEvents> _locationsDropdown;
  std::shared_ptr<platform::engine::RectTransform> _locationsDropdownRedDotParent;
  std::shared_ptr<platform::engine::Transform> _fishHolder;
  platform::engine::Vector2 _locationsRedDotDelta{};
  platform::engine::Vector2 _locationItemsRedDotDelta{};
  platform::engine::Vector2 _fishItemRedDotDelta{};
  platform::engine::Vector2 _rewardButtonRedDotDelta{};

  platform::Event<> OnClosePressed;
  // The option index chosen.
  platform::Event<int32_t> OnLocationChanged;
  platform::Event<> OnRewardPressed;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  // Makes the rewards button's and the area list's red dots, hidden.
  void Construct(std::shared_ptr<FishAlbumItemViewPool> pool, std::shared_ptr<ui::IRedDotService> redDotService);

  // The tutorials highlight it.
  const std::shared_ptr<album::RewardsButtonView>& RewardsButtonView() const { return _rewardsButtonView; }

  void UpdateGeneralData(const std::string& popupTitle, const std::string& rewardButtonText);
  // The list's dot shows when an area other than the selected one has
  // rewards; this never hides it.
  void UpdateLocations(const std::vector<std::string>& options, const std::vector<int32_t>& locationsWithRewards,
                       int32_t currentLocation);
  // The rewards button's dot shows when a reward waits; this never hides it.
  void UpdateStarData(const std::string& starsProgressText, float progressValue, ItemTypeItemId reward, bool anyReadyReward);
  // Surplus cells go back from the end, missing ones come from the pool.
  void UpdateFishes(std::vector<ui::FishAlbumItemViewData> fishes);
  // The first cell showing the fish.
  bool TryGetFishItemViewById(int16_t fishId, std::shared_ptr<ui::FishAlbumItemView>& view) const;
  const std::vector<std::shared_ptr<ui::FishAlbumItemView>>& FishItems() const { return _fishItems; }

  const std::shared_ptr<ui::IRedDotController>& RewardRedDot() const { return _rewardRedDotController; }
  const std::shared_ptr<ui::IRedDotController>& LocationsDropdownRedDot() const { return _locationsDropdownRedDotController; }
  const std::vector<std::shared_ptr<ui::IRedDotController>>& DropdownItemsRedDots() const { return _dropdownItemsRedDotControllers; }

  // The base hide, then both dots go and the list's options are cleared.
  void Hide(bool skipAnimation) override;
  using BaseViewController::Hide;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  void UpdateFishItemsCount(size_t newSize);
  void AddFishItem();
  void RemoveFishItem(size_t index);
  void OnLocationChangedHandler(int32_t location);
  void OnDropdownOpenHandler(platform::engine::Transform& list);
  void OnDropdownCloseHandler();
  bool OtherLocationHasRewards(int32_t location) const;

  std::vector<std::shared_ptr<ui::FishAlbumItemView>> _fishItems;
  std::shared_ptr<FishAlbumItemViewPool> _fishItemMemoryPool;
  std::shared_ptr<ui::IRedDotService> _redDotService;
  std::shared_ptr<ui::IRedDotController> _rewardRedDotController;
  std::shared_ptr<ui::IRedDotController> _locationsDropdownRedDotController;
  std::vector<std::shared_ptr<ui::IRedDotController>> _dropdownItemsRedDotControllers;
  std::vector<int32_t> _locationsWithRewards;
  std::vector<platform::DisposablePtr> _subscriptions;
};

}  // namespace game::features::collections::album

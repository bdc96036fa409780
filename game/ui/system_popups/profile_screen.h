#pragma once
// The profile screen: the player's display name, checked for its length as
// it is typed, the avatar chosen from the avatars the balance data offers,
// and the user id. Apply reports what changed; the presenter sends it and
// closes the screen. Beside it, two small parts of the same screens: an
// element placed by the screen's aspect ratio, and a plain popup closed by
// its button.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/ui/model_view_controllers.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/game_object.h"
#include "platform/engine/value_types.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"

namespace platform::ui {
class Button;
class Image;
class InputField;
class Text;
}  // namespace platform::ui
namespace game::networking {
class ILocalisationDataProvider;
class LocalUserData;
class UserAuthModel;
}  // namespace game::networking
namespace game::player_state {
class IUserInventoryReader;
}
namespace game::services::balancing {
class GameBalancingProvider;
}

namespace game::ui {

class IAvatarProvider;
class IQbPopupNavigator;
class PositionedPopupController;

// One avatar of the grid: its picture, its button and its selection frame.
class AvatarItem final : public SimpleModelViewController<uint8_t> {
 public:
  using SimpleModelViewController::UpdateModel;

  AvatarItem() = default;
  // A copy keeps its parts; its button is wired when it wakes.
  AvatarItem(const AvatarItem& other);
  ~AvatarItem() override;

  platform::Event<> Clicked;

  // Set in the layout.
  std::shared_ptr<platform::ui::Image> _image;
  std::shared_ptr<platform::ui::Button> _button;
  std::shared_ptr<platform::engine::GameObject> _selectionObject;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<IAvatarProvider> avatarProvider);

  // The picture of the avatar `id`.
  void UpdateModel(uint8_t id) override;
  void ToggleSelection(bool value);

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  std::shared_ptr<IAvatarProvider> _avatarProvider;
  platform::DisposablePtr _press;
};

// The avatar grid: one cell per avatar id of the balance data, in its
// order, the current avatar framed. Cells beyond the ids are hidden; ids
// beyond the cells are not offered.
class AvatarSelectionController final : public SimpleModelViewController<uint8_t> {
 public:
  using BaseViewController::Hide;
  using SimpleModelViewController::UpdateModel;

  AvatarSelectionController() = default;
  AvatarSelectionController(const AvatarSelectionController& other)
      : SimpleModelViewController(other), _avatarItems(other._avatarItems), _avatarModels(other._avatarModels) {}
  ~AvatarSelectionController() override;

  // The id of the avatar the player chose.
  platform::Event<uint8_t> AvatarSelected;

  // Set in the layout.
  std::vector<std::shared_ptr<AvatarItem>> _avatarItems;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<services::balancing::GameBalancingProvider> balancingProvider);

  // Fills the cells and frames `currentAvatarId`. Each cell's click frames
  // it and raises AvatarSelected; a cell updated again keeps one click action.
  void UpdateModel(uint8_t currentAvatarId) override;
  // Frames `item` alone.
  void ToggleSelected(const AvatarItem& item);
  // The base hide; then every click action is detached.
  void Hide(bool skipAnimation) override;

  const std::vector<uint8_t>& AvatarModels() const { return _avatarModels; }

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override {
    for (auto& item : _avatarItems) map.Remap(item);
  }

 private:
  void DetachCallbacks();

  std::map<const AvatarItem*, platform::DisposablePtr> _callbacks;
  std::vector<uint8_t> _avatarModels;
};

class ProfileScreenController : public BaseViewController {
 public:
  using BaseViewController::Hide;

  static constexpr const char* HintTextKey = "Name must have {0} or more symbols";
  static constexpr int MinNameLength = 3;

  ProfileScreenController() = default;
  // A copy keeps its widgets; it is wired when it starts.
  ProfileScreenController(const ProfileScreenController& other);
  ~ProfileScreenController() override;

  // The new name (empty when the player did not edit it) and the avatar
  // chosen, none when the player kept the current one.
  platform::Event<std::string, std::optional<uint8_t>> ApplyClicked;
  platform::Event<> SignAppleClicked;

  // Set in the layout.
  std::shared_ptr<platform::ui::Button> _closeButton;
  std::shared_ptr<platform::ui::Button> _applyButton;
  std::shared_ptr<platform::ui::Button> _appleButton;
  std::shared_ptr<platform::ui::Text> _appleButtonText;
  std::shared_ptr<platform::engine::GameObject> _appleButtonRoot;
  std::shared_ptr<platform::ui::InputField> _nameInputField;
  std::shared_ptr<platform::ui::Button> _nameResetButton;
  std::shared_ptr<AvatarSelectionController> _avatarSelection;
  std::shared_ptr<platform::engine::GameObject> _inputBlocker;
  std::shared_ptr<platform::engine::GameObject> _applyButtonText;
  std::shared_ptr<platform::engine::GameObject> _loadingIndicator;
  std::shared_ptr<platform::ui::Text> _userId;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<networking::LocalUserData> localUserData,
                 std::shared_ptr<player_state::IUserInventoryReader> userInventory,
                 std::shared_ptr<networking::ILocalisationDataProvider> localisation,
                 std::shared_ptr<IQbPopupNavigator> popupNavigator,
                 std::shared_ptr<networking::UserAuthModel> userAuthModel);

  // Starts a fresh edit: the stored name and the current avatar, nothing
  // changed, not loading.
  void Show() override;
  void Hide(bool skipAnimation) override;

  // The hint bubble under Apply while the name is too short; none otherwise.
  const std::shared_ptr<PositionedPopupController>& HintPopup() const { return _hint; }

 protected:
  void Start() override;
  void OnDestroy() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  void OnCloseButtonClicked();
  void OnNameResetButtonClicked();
  void OnNameChanged(const std::string& text);
  void OnNameSelected();
  void OnNameDeselected();
  void OnApplyButtonClicked();
  void AppleButtonClick();
  void OnAvatarSelected(uint8_t id);
  void SetLoading(bool loading);
  void UpdateApplyButton();
  void UpdateResetButton();
  void ShowHint();
  void HideHint();
  void Unwire();

  std::shared_ptr<player_state::IUserInventoryReader> _userInventory;
  std::shared_ptr<PositionedPopupController> _hint;
  std::shared_ptr<networking::LocalUserData> _localUserData;
  std::shared_ptr<networking::ILocalisationDataProvider> _localisation;
  std::shared_ptr<IQbPopupNavigator> _popupNavigator;
  std::shared_ptr<networking::UserAuthModel> _userAuthModel;
  std::optional<std::string> _newName;
  std::optional<uint8_t> _selectedAvatar;
  std::vector<platform::DisposablePtr> _wiring;
  platform::DisposablePtr _avatarSelected;
  platform::DisposablePtr _hintClosed;
};

// A reference screen size and the anchored position wanted at that size.
struct ScreenSizePositionPair {
  platform::engine::Vector2 ScreenSize;
  platform::engine::Vector2 Position;
  float AspectRatio() const { return ScreenSize.x / ScreenSize.y; }
};

// Places its element between two positions by the screen's aspect ratio,
// once when it starts.
class PositionAspectMapper final : public platform::engine::Component {
 public:
  PositionAspectMapper() = default;
  PositionAspectMapper(const PositionAspectMapper& other) : Component(other), _from(other._from), _to(other._to) {}

  ScreenSizePositionPair _from;
  ScreenSizePositionPair _to;

  // A wanted component of 0 leaves that axis where it is.
  void FixPosition();

 protected:
  void Start() override { FixPosition(); }
};

class PopupWithCloseButton final : public BaseViewController {
 public:
  PopupWithCloseButton() = default;
  PopupWithCloseButton(const PopupWithCloseButton& other) : BaseViewController(other), _closeButton(other._closeButton) {}
  ~PopupWithCloseButton() override;

  std::shared_ptr<platform::ui::Button> _closeButton;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_closeButton); }

 private:
  platform::DisposablePtr _close;
};

// Binds the scene's profile screen, injected from a container of its own,
// as the one instance of the popup Profile.
class ProfileScreenInstaller final : public platform::engine::MonoInstaller {
 public:
  void InstallBindings() override;

  std::shared_ptr<ProfileScreenController> _profileScreenController;
};

// The profile screen on its object: name field with its reset button, the
// grid of `avatarCells` cells, Apply with its loading indicator, the user
// id, and the hidden sign-in button.
void LayOutProfileScreen(ProfileScreenController& screen, int avatarCells = 12);

}  // namespace game::ui

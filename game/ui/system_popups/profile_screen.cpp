/*
 * Edits the player's name and avatar around two optionals, _newName and _selectedAvatar, where an
 * unset one means no change. Show clears both and loads the stored values. The handlers of the
 * input field and of the avatar grid then fill them and end in UpdateApplyButton, which enables
 * Apply and opens or closes the length hint. Apply raises ApplyClicked with both and leaves the
 * screen loading. Subscriptions made in Start last until OnDestroy, the one to the grid only from
 * Show to Hide. Injection must come before Show, which reads the injected services unchecked.
 */
#include "game/ui/system_popups/profile_screen.h"
#include "game/ui/system_popups/popup_layout_parts.h"

#include <algorithm>
#include <any>

#include "game/networking/local_user_data.h"
#include "game/networking/localisation_data_provider.h"
#include "game/networking/user_auth_model.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/ui/duel_faces.h"
#include "game/ui/fishing_game_popups_navigator.h"
#include "game/ui/popup_ids.h"
#include "game/ui/popup_providers_install.h"
#include "game/ui/popups/positioned_popup.h"
#include "libs/game_utils/installer_fields.h"
#include "platform/engine/screen.h"
#include "platform/engine/transform.h"
#include "platform/system/format.h"
#include "platform/ui/input_field.h"
#include "platform/ui/widgets.h"

namespace game::ui {

namespace engine = platform::engine;
namespace pui = platform::ui;

namespace {

// Characters, not bytes: a continuation byte belongs to the character
// before it.
size_t NameLength(const std::string& text) {
  // Counts the bytes that are not of the UTF-8 form 10xxxxxx. "Zoë" is the four bytes 5A 6F C3 AB;
  // AB masked with C0 gives 80 and is skipped, so the result is 3 and the name just reaches
  // MinNameLength.
  return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// True for an empty string too, since all_of over nothing holds. UpdateApplyButton relies on this
// to show no hint over an empty field.
bool IsBlankName(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
  });
}

// The field is emptied before Dispose runs, so code reached from Dispose already sees null, and a
// second call does nothing. That lets OnDestroy and the destructor both release the same handle.
void DisposeHandle(platform::DisposablePtr& handle) {
  if (handle) std::exchange(handle, nullptr)->Dispose();
}

}  // namespace

// ---- AvatarItem ----

AvatarItem::AvatarItem(const AvatarItem& other)
    : SimpleModelViewController(other),
      _image(other._image),
      _button(other._button),
      _selectionObject(other._selectionObject),
      _avatarProvider(other._avatarProvider) {}

AvatarItem::~AvatarItem() { DisposeHandle(_press); }

// The copy constructor takes over the original's pointers, and this step passes each of them
// through the clone map. A new widget field needs a line in both places, or the clone goes on
// driving the original's widget.
void AvatarItem::OnCloned(const engine::CloneMap& map) {
  map.Remap(_image);
  map.Remap(_button);
  map.Remap(_selectionObject);
}

void AvatarItem::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  engine::InjectMethod(*this, &AvatarItem::Construct, container, arguments);
}

void AvatarItem::Construct(std::shared_ptr<IAvatarProvider> avatarProvider) { _avatarProvider = std::move(avatarProvider); }

void AvatarItem::Awake() {
  // The check on _press keeps a second Awake from adding a second handler, which would raise
  // Clicked twice for one press. The handler captures `this`, so it must be disposed before the
  // item goes away.
  if (_button && !_press) _press = _button->onClick.Add([this] { Clicked(); });
}

void AvatarItem::OnDestroy() { DisposeHandle(_press); }

void AvatarItem::UpdateModel(uint8_t id) {
  // With a picture set, Construct must have run first: the provider is used without a check.
  if (_image) _image->SetSprite(_avatarProvider->GetAvatar(id));
}

void AvatarItem::ToggleSelection(bool value) {
  if (_selectionObject) _selectionObject->SetActive(value);
}

// ---- AvatarSelectionController ----

AvatarSelectionController::~AvatarSelectionController() { DetachCallbacks(); }

void AvatarSelectionController::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  engine::InjectMethod(*this, &AvatarSelectionController::Construct, container, arguments);
}

void AvatarSelectionController::Construct(std::shared_ptr<services::balancing::GameBalancingProvider> balancingProvider) {
  // The ids are taken once, at injection. UpdateModel works from this copy and does not ask the
  // provider again.
  _avatarModels = balancingProvider->GetAvatarsIds();
}

void AvatarSelectionController::UpdateModel(uint8_t currentAvatarId) {
  for (size_t i = 0; i < _avatarItems.size(); ++i) {
    const auto& item = _avatarItems[i];
    if (!item) continue;
    // Cells and ids are matched by index. With 12 cells and 10 ids, cells 10 and 11 are hidden and
    // get no click action.
    if (i >= _avatarModels.size()) {
      item->Hide(false);
      continue;
    }
    const uint8_t id = _avatarModels[i];
    // ToggleSelected goes over the whole grid, so framing this cell also takes the frame off the
    // one chosen before.
    if (id == currentAvatarId) ToggleSelected(*item);
    // Updated again without a hide in between, a cell keeps one action.
    auto& callback = _callbacks[item.get()];
    // The old subscription is released before the new one is stored. Otherwise a click after two
    // updates would raise AvatarSelected twice.
    DisposeHandle(callback);
    // The id is captured by value, so the action keeps the id this cell was given here. The frame
    // moves before AvatarSelected is raised, so listeners find the grid already up to date.
    callback = item->Clicked.Add([this, cell = item.get(), id] {
      ToggleSelected(*cell);
      AvatarSelected(id);
    });
    item->UpdateModel(id);
    item->Show();
  }
}

// Cells are compared by address, not by avatar id, so at most one cell ends up framed even if two
// show the same id.
void AvatarSelectionController::ToggleSelected(const AvatarItem& item) {
  for (const auto& cell : _avatarItems)
    if (cell) cell->ToggleSelection(cell.get() == &item);
}

void AvatarSelectionController::Hide(bool skipAnimation) {
  BaseViewController::Hide(skipAnimation);
  DetachCallbacks();
}

void AvatarSelectionController::DetachCallbacks() {
  // The map is swapped for an empty one before anything is disposed, so _callbacks is not changed
  // while it is being walked. It also makes a repeated call, such as Hide followed by the
  // destructor, harmless.
  for (auto& [item, callback] : std::exchange(_callbacks, {}))
    if (callback) callback->Dispose();
}

// ---- ProfileScreenController ----

ProfileScreenController::ProfileScreenController(const ProfileScreenController& other)
    : BaseViewController(other),
      _closeButton(other._closeButton),
      _applyButton(other._applyButton),
      _appleButton(other._appleButton),
      _appleButtonText(other._appleButtonText),
      _appleButtonRoot(other._appleButtonRoot),
      _nameInputField(other._nameInputField),
      _nameResetButton(other._nameResetButton),
      _avatarSelection(other._avatarSelection),
      _inputBlocker(other._inputBlocker),
      _applyButtonText(other._applyButtonText),
      _loadingIndicator(other._loadingIndicator),
      _userId(other._userId) {}

ProfileScreenController::~ProfileScreenController() {
  Unwire();
  DisposeHandle(_avatarSelected);
  DisposeHandle(_hintClosed);
}

// Covers the same widget pointers that the copy constructor copies. The injected services are left
// out of both, so a clone has to be injected itself before it is shown.
void ProfileScreenController::OnCloned(const engine::CloneMap& map) {
  map.Remap(_closeButton);
  map.Remap(_applyButton);
  map.Remap(_appleButton);
  map.Remap(_appleButtonText);
  map.Remap(_appleButtonRoot);
  map.Remap(_nameInputField);
  map.Remap(_nameResetButton);
  map.Remap(_avatarSelection);
  map.Remap(_inputBlocker);
  map.Remap(_applyButtonText);
  map.Remap(_loadingIndicator);
  map.Remap(_userId);
}

void ProfileScreenController::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  engine::InjectMethod(*this, &ProfileScreenController::Construct, container, arguments);
}

void ProfileScreenController::Construct(std::shared_ptr<networking::LocalUserData> localUserData,
                                        std::shared_ptr<player_state::IUserInventoryReader> userInventory,
                                        std::shared_ptr<networking::ILocalisationDataProvider> localisation,
                                        std::shared_ptr<IQbPopupNavigator> popupNavigator,
                                        std::shared_ptr<networking::UserAuthModel> userAuthModel) {
  _localUserData = std::move(localUserData);
  _userInventory = std::move(userInventory);
  _localisation = std::move(localisation);
  _popupNavigator = std::move(popupNavigator);
  _userAuthModel = std::move(userAuthModel);
}

void ProfileScreenController::Start() {
  // Drops earlier subscriptions first, so running Start again does not make each click count
  // twice.
  Unwire();
  // Missing buttons are skipped, so a layout may leave any of them out. The handle goes to
  // _wiring, which Unwire releases as a whole.
  const auto press = [this](const std::shared_ptr<pui::Button>& button, void (ProfileScreenController::*handler)()) {
    if (button) _wiring.push_back(button->onClick.Add([this, handler] { (this->*handler)(); }));
  };
  press(_closeButton, &ProfileScreenController::OnCloseButtonClicked);
  press(_nameResetButton, &ProfileScreenController::OnNameResetButtonClicked);
  if (_nameInputField) {
    _wiring.push_back(_nameInputField->onValueChanged.Add([this](const std::string& text) { OnNameChanged(text); }));
    _wiring.push_back(_nameInputField->onSelect.Add([this](const std::string&) { OnNameSelected(); }));
    _wiring.push_back(_nameInputField->onDeselect.Add([this](const std::string&) { OnNameDeselected(); }));
  }
  press(_applyButton, &ProfileScreenController::OnApplyButtonClicked);
  press(_appleButton, &ProfileScreenController::AppleButtonClick);
}

void ProfileScreenController::OnDestroy() {
  Unwire();
  DisposeHandle(_avatarSelected);
}

void ProfileScreenController::Unwire() {
  // Emptying _wiring before disposing makes a second call find nothing, as when the destructor
  // follows OnDestroy.
  for (const auto& subscription : std::exchange(_wiring, {})) subscription->Dispose();
}

void ProfileScreenController::Show() {
  BaseViewController::Show();
  // Both edits must be cleared before UpdateApplyButton below, which treats a set optional as a
  // change and would enable Apply on a fresh screen.
  _newName.reset();
  _selectedAvatar.reset();
  if (_avatarSelection) {
    _avatarSelection->Show();
    // The id is narrowed to uint8_t here and again in OnAvatarSelected, so the framed avatar and
    // the later comparison use the same value.
    _avatarSelection->UpdateModel(static_cast<uint8_t>(_userInventory->GetAvatarId()));
    // Showing twice without a hide would otherwise leave two subscriptions to the grid.
    DisposeHandle(_avatarSelected);
    _avatarSelected = _avatarSelection->AvatarSelected.Add([this](uint8_t id) { OnAvatarSelected(id); });
  }
  if (_nameResetButton) _nameResetButton->gameObject().SetActive(false);
  // Set silently, because a change notification would reach OnNameChanged and record the stored
  // name as an edit.
  if (_nameInputField) _nameInputField->SetTextWithoutNotify(_localUserData->Name());
  if (_userId) _userId->SetText(std::to_string(_localUserData->UserId().Value()));
  SetLoading(false);
  // Comes after the field has its text, since the length is read from the field and not from
  // _localUserData.
  UpdateApplyButton();
  // Signing in from the profile is not offered.
  if (_appleButtonRoot) _appleButtonRoot->SetActive(false);
}

void ProfileScreenController::Hide(bool skipAnimation) {
  BaseViewController::Hide(skipAnimation);
  HideHint();
  // The grid is hidden along with the screen, which also detaches its click actions. The next Show
  // sets them up again through UpdateModel.
  if (_avatarSelection) _avatarSelection->Hide(skipAnimation);
  DisposeHandle(_avatarSelected);
}

void ProfileScreenController::OnCloseButtonClicked() { Hide(false); }

void ProfileScreenController::OnNameResetButtonClicked() {
  // Uses the notifying SetText, unlike the other places that fill the field, so that clearing
  // counts as an edit. _newName becomes an empty string rather than unset, and the stored name
  // does not come back on deselect.
  if (_nameInputField) _nameInputField->SetText({});
}

void ProfileScreenController::OnNameChanged(const std::string& text) {
  // The text is not compared with the stored name, so typing that same name again still counts as
  // a change.
  _newName = text;
  UpdateResetButton();
  UpdateApplyButton();
}

void ProfileScreenController::OnNameSelected() {
  // A name the game made up is cleared for typing; the player's own is kept.
  if (!_newName && !_localUserData->NameEverChanged() && _nameInputField) _nameInputField->SetTextWithoutNotify({});
  // The silent clearing above raises no change event, so both buttons are refreshed by hand.
  UpdateResetButton();
  UpdateApplyButton();
}

void ProfileScreenController::OnNameDeselected() {
  // Only an untouched field is restored. This brings back the name that OnNameSelected cleared
  // when the player leaves without typing; a name already typed stays, even one that is too short.
  if (!_newName) {
    if (_nameInputField) _nameInputField->SetTextWithoutNotify(_localUserData->Name());
    if (_nameResetButton) _nameResetButton->gameObject().SetActive(false);
  }
  UpdateApplyButton();
}

void ProfileScreenController::OnAvatarSelected(uint8_t id) {
  // Choosing the current avatar again withdraws the change.
  if (id != static_cast<uint8_t>(_userInventory->GetAvatarId()))
    _selectedAvatar = id;
  else
    _selectedAvatar.reset();
  // Withdrawing the avatar can turn Apply off again, if the name was not edited either.
  UpdateApplyButton();
}

void ProfileScreenController::OnApplyButtonClicked() {
  // Loading stays on until the next show: the presenter hides the screen
  // once the server has answered.
  SetLoading(true);
  // Raised after loading is switched on. If a listener shows the screen anew during this call, the
  // SetLoading(false) in Show comes last and wins. An unedited name goes out as an empty string;
  // an edited one has at least MinNameLength characters when the click came through the enabled
  // button.
  ApplyClicked(_newName.value_or(std::string()), _selectedAvatar);
}

void ProfileScreenController::AppleButtonClick() { SignAppleClicked(); }

// The spinner takes the place of the Apply label, so exactly one of the two is active. The blocker
// follows the spinner.
void ProfileScreenController::SetLoading(bool loading) {
  if (_loadingIndicator) _loadingIndicator->SetActive(loading);
  if (_inputBlocker) _inputBlocker->SetActive(loading);
  if (_applyButtonText) _applyButtonText->SetActive(!loading);
}

void ProfileScreenController::UpdateResetButton() {
  if (_nameResetButton && _nameInputField) _nameResetButton->gameObject().SetActive(!_nameInputField->text().empty());
}

void ProfileScreenController::UpdateApplyButton() {
  const std::string text = _nameInputField ? _nameInputField->text() : std::string();
  const size_t length = NameLength(text);
  const bool changed = _newName.has_value() || _selectedAvatar.has_value();
  // The length rule also holds when only the avatar changed, because it looks at whatever the
  // field shows. "Anna" with a new avatar gives length 4 and a change, so Apply is enabled; "Anna"
  // alone has no change, so it is not.
  if (_applyButton) _applyButton->SetInteractable(length >= static_cast<size_t>(MinNameLength) && changed);
  // "Al" has length 2 and is not blank, so the hint opens. An empty field or a single space leaves
  // Apply disabled but shows no hint, so clearing the field brings up no complaint.
  if (!IsBlankName(text) && length < static_cast<size_t>(MinNameLength))
    ShowHint();
  else
    HideHint();
}

void ProfileScreenController::ShowHint() {
  if (!_applyButton) return;
  const auto& target = _applyButton->transform();
  engine::Vector2 padding;
  // The button's size serves as padding around its position. Without a RectTransform the padding
  // keeps its default value.
  if (const auto* rect = dynamic_cast<const engine::RectTransform*>(&target)) padding = rect->rect().size();
  // The text key holds a {0} placeholder, which MinNameLength fills, so the number shown follows
  // the constant the check uses.
  PositionedPopupModel model(platform::FormatText(_localisation->GetLocalisedKey(HintTextKey), MinNameLength), false,
                             PopupPositionModel(target.position(), padding, PositionedPopupDirection::None, 0));
  // Runs on each keystroke while the name is too short, so an open hint gets a new model instead
  // of another popup being stacked on it.
  if (_hint) {
    _hint->UpdateModel(std::move(model));
    return;
  }
  _hint = IQbPopupNavigatorUtils::SetupAndShowPopup<PositionedPopupController>(
      *_popupNavigator, QuellbayPopups::Positioned, std::nullopt, std::any(std::move(model)), false, false, 0, false);
  // With no popup returned, _hint stays null and the next call tries again.
  if (!_hint) return;
  DisposeHandle(_hintClosed);
  // Closing by any route that raises OnClose clears _hint, so a later ShowHint opens a new popup
  // instead of updating a closed one.
  _hintClosed = _hint->OnClose().Add([this] {
    DisposeHandle(_hintClosed);
    _hint = nullptr;
  });
}

void ProfileScreenController::HideHint() {
  // Leaves _hint set; the OnClose handler from ShowHint is what clears it.
  if (_hint) _hint->Hide(false);
}

// ---- PositionAspectMapper ----

void PositionAspectMapper::FixPosition() {
  const float a = _from.AspectRatio();
  const float b = _to.AspectRatio();
  const auto width = static_cast<float>(engine::Screen::width());
  const auto height = static_cast<float>(engine::Screen::height());
  // Longer side over shorter, so 2100x1200 and 1200x2100 both give 1.75. The reference ratios are
  // plain x / y and fit this scale only when their longer side is x.
  const float screenAspect = std::max(width, height) / std::min(width, height);
  // Equal reference ratios would divide by zero, so _from is used then. With references 1.5 and
  // 2.0, a screen of 1.75 gives t = 0.5, and x values of 100 and 200 give 150. The clamp holds
  // screens outside the range at the nearer end.
  const float t = a == b ? 0.0f : std::clamp((screenAspect - a) / (b - a), 0.0f, 1.0f);
  const engine::Vector2 wanted{_from.Position.x + t * (_to.Position.x - _from.Position.x),
                               _from.Position.y + t * (_to.Position.y - _from.Position.y)};
  auto* rect = dynamic_cast<engine::RectTransform*>(&transform());
  if (!rect) return;
  auto position = rect->anchoredPosition();
  if (wanted.x != 0) position.x = wanted.x;
  if (wanted.y != 0) position.y = wanted.y;
  rect->SetAnchoredPosition(position);
}

// ---- PopupWithCloseButton ----

PopupWithCloseButton::~PopupWithCloseButton() { DisposeHandle(_close); }

void PopupWithCloseButton::Awake() {
  // The check on _close keeps a repeated Awake from adding a second handler.
  if (_closeButton && !_close) _close = _closeButton->onClick.Add([this] { Hide(); });
}

void PopupWithCloseButton::OnDestroy() { DisposeHandle(_close); }

// ---- ProfileScreenInstaller ----

void ProfileScreenInstaller::InstallBindings() {
  using Quellbay::Utils::Filled;
  using Quellbay::Utils::Injected;
  auto& container = Container();
  auto screen = Filled(_profileScreenController, "ProfileScreenInstaller", "_profileScreenController");
  // The lambda holds `screen` by value, which keeps the object alive as long as the binding keeps
  // the lambda. It works on the existing scene object and does not build a new screen.
  PopupProvidersInstallUtils::BindPopupSingleInstanceProvider<ProfileScreenController>(
      container, container.CreateSubContainer(),
      [screen](platform::di::DiContainer& from) { return Injected(from, screen); }, QuellbayPopups::Profile);
}

// ---- layout ----

namespace {

using popup_layout::Part;
using popup_layout::Text;

// Adds no label; callers that want one create it as a child, as Apply and the sign-in button do.
std::shared_ptr<pui::Button> ProfileButton(const std::string& name, engine::Transform& parent, engine::Vector2 size,
                                           engine::Vector2 at) {
  auto object = Part(name, parent, size, at);
  object->AddComponent<pui::Image>();
  return object->AddComponent<pui::Button>();
}

}  // namespace

// Fills the widget fields only. Clicks are connected in Start and the contents are set in Show, so
// this has to run before both.
void LayOutProfileScreen(ProfileScreenController& screen, int avatarCells) {
  auto& root = screen.transform();
  Text("Header", root, {800, 80}, {0, 460}, "PROFILE");
  screen._closeButton = ProfileButton("CloseButton", root, {100, 100}, {860, 460});

  auto nameField = Part("NameInputField", root, {600, 90}, {-200, 340});
  nameField->AddComponent<pui::Image>();
  Text("Text", nameField->transform(), {560, 70}, {0, 0});
  screen._nameInputField = nameField->AddComponent<pui::InputField>();
  screen._nameResetButton = ProfileButton("NameResetButton", root, {80, 80}, {140, 340});

  auto grid = Part("AvatarSelection", root, {1400, 500}, {0, 20});
  screen._avatarSelection = grid->AddComponent<AvatarSelectionController>();
  constexpr int columns = 6;
  for (int i = 0; i < avatarCells; ++i) {
    // The integer remainder gives the column and the integer quotient the row. Cell 7 is column 1,
    // row 1, so x = 220 - 550 = -330 and y = 120 - 240 = -120. The twelve default cells fill two
    // rows; a thirteenth would start a third at y = -360, while the grid part is only 500 high.
    const engine::Vector2 at{static_cast<float>(i % columns) * 220 - 550, 120 - static_cast<float>(i / columns) * 240};
    auto cell = Part("Avatar" + std::to_string(i), grid->transform(), {200, 200}, at);
    auto item = cell->AddComponent<AvatarItem>();
    item->_image = cell->AddComponent<pui::Image>();
    item->_button = cell->AddComponent<pui::Button>();
    item->_selectionObject = Part("Selection", cell->transform(), {220, 220}, {0, 0});
    item->_selectionObject->AddComponent<pui::Image>();
    item->_selectionObject->SetActive(false);
    // The order of insertion matters: UpdateModel gives the cell at index i the avatar id at index
    // i.
    screen._avatarSelection->_avatarItems.push_back(std::move(item));
  }

  screen._applyButton = ProfileButton("ApplyButton", root, {360, 110}, {0, -330});
  auto applyText = Text("Text", screen._applyButton->transform(), {320, 80}, {0, 0}, "APPLY");
  // SetLoading switches the label's whole object, so the object is stored here and not the text
  // widget.
  screen._applyButtonText = engine::SharedOf(applyText->gameObject());
  screen._loadingIndicator = Part("LoadingIndicator", screen._applyButton->transform(), {80, 80}, {0, 0});
  screen._loadingIndicator->AddComponent<pui::Image>();
  screen._loadingIndicator->SetActive(false);
  screen._userId = Text("UserId", root, {600, 60}, {0, -440});

  screen._appleButtonRoot = Part("AppleButtonRoot", root, {400, 110}, {500, -330});
  screen._appleButton = ProfileButton("AppleButton", screen._appleButtonRoot->transform(), {400, 110}, {0, 0});
  screen._appleButtonText = Text("Text", screen._appleButton->transform(), {360, 80}, {0, 0}, "SIGN IN");
  screen._appleButtonRoot->SetActive(false);

  // Over everything while the change is sent.
  screen._inputBlocker = Part("InputBlocker", root, {1920, 1080}, {0, 0});
  screen._inputBlocker->AddComponent<pui::Image>();
  screen._inputBlocker->SetActive(false);
}

}  // namespace game::ui

/*
 * Builds the settings popup as an inactive template, connects its widgets to the view's events and
 * copies the stored settings into them. The layout functions create the widgets and store them in
 * the popup's fields; a copy swaps those pointers for its own widgets and is then injected, which
 * keeps the two services and subscribes to the controls. A control only raises an event here, and
 * the new state comes back through UpdateModel, which reads the player settings directly.
 * Injection must therefore come before the first UpdateModel. Page switching stays inside the
 * view, done by a small component on the tab toggles.
 */
#include "game/ui/system_popups/settings_popup.h"
#include "game/ui/system_popups/popup_layout_parts.h"

#include "game/networking/localisation_data_provider.h"
#include "game/services/player_settings/player_settings.h"
#include "game/ui/popup_service.h"
#include "game/ui/widgets/interactive_widgets.h"
#include "game/ui/widgets/small_widgets.h"
#include "platform/assets/addressables.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/transform.h"
#include "platform/ui/toggle_group.h"
#include "platform/ui/widgets.h"

namespace game::ui {

namespace engine = platform::engine;
namespace pui = platform::ui;

// These strings serve as localisation keys in Init, and their positions are the numbers of the
// stored setting: UpdateModel casts that setting to an index, so stored value 2 selects "High".
// Reordering the list would change the meaning of saved settings.
const std::vector<std::string>& SettingsPopup::GraphicsOptions() {
  static const std::vector<std::string> options{"Low", "Medium", "High", "Automatic"};
  return options;
}

// Only widget pointers are copied. The services, the event subscribers and _wiring start empty:
// the handlers in _wiring refer to the source's events, and a shared list would let the copy's
// destructor dispose the source's subscriptions. A new widget field has to be added both here and
// in OnCloned.
SettingsPopup::SettingsPopup(const SettingsPopup& other)
    : SimpleModelViewController(other),
      _closeButton(other._closeButton),
      _deleteAccountButton(other._deleteAccountButton),
      _graphicsDropdown(other._graphicsDropdown),
      _feedbackButton(other._feedbackButton),
      _musicButton(other._musicButton),
      _soundsButton(other._soundsButton),
      _vibrationsButton(other._vibrationsButton),
      _languageDropdown(other._languageDropdown),
      _mesureButton(other._mesureButton),
      _privatePolicyButton(other._privatePolicyButton),
      _termsOfServiceButton(other._termsOfServiceButton),
      _userIdText(other._userIdText),
      _adsToggle(other._adsToggle),
      _testSuiteButton(other._testSuiteButton),
      _testRewardedAdButton(other._testRewardedAdButton),
      _defaultTab(other._defaultTab) {}

// The handlers hold references to this object's events, while the widgets are shared and may live
// longer, so the subscriptions have to end here. After OnDestroy the list is already empty and
// this does nothing.
SettingsPopup::~SettingsPopup() { Unwire(); }

// After the copy constructor the fields still point at the source's widgets. Remapping turns them
// to the clone's own; a field left out here would make Wire listen to the template's control, and
// UpdateModel would change that one.
void SettingsPopup::OnCloned(const engine::CloneMap& map) {
  SimpleModelViewController::OnCloned(map);
  map.Remap(_closeButton);
  map.Remap(_deleteAccountButton);
  map.Remap(_graphicsDropdown);
  map.Remap(_feedbackButton);
  map.Remap(_musicButton);
  map.Remap(_soundsButton);
  map.Remap(_vibrationsButton);
  map.Remap(_languageDropdown);
  map.Remap(_mesureButton);
  map.Remap(_privatePolicyButton);
  map.Remap(_termsOfServiceButton);
  map.Remap(_userIdText);
  map.Remap(_adsToggle);
  map.Remap(_testSuiteButton);
  map.Remap(_testRewardedAdButton);
  map.Remap(_defaultTab);
}

// Has the container supply Init's two parameters, so a change to Init's signature changes what
// must be bound.
void SettingsPopup::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  engine::InjectMethod(*this, &SettingsPopup::Init, container, arguments);
}

void SettingsPopup::Init(std::shared_ptr<networking::ILocalisationDataProvider> localisationDataProvider,
                         std::shared_ptr<services::player_settings::IPlayerSettingsData> playerSettings) {
  _localisationDataProvider = std::move(localisationDataProvider);
  _playerSettings = std::move(playerSettings);
  // Wiring comes before the drop-down check, so a layout without a graphics drop-down still gets
  // its other controls connected.
  Wire();
  if (!_graphicsDropdown) return;
  // A second injection would otherwise append the four options again and leave eight in the list.
  _graphicsDropdown->ClearOptions();
  std::vector<std::string> options;
  // Translation keeps the order, so a position in the drop-down is still a position in
  // GraphicsOptions.
  for (const auto& option : GraphicsOptions()) options.push_back(_localisationDataProvider->GetLocalisedKey(option));
  _graphicsDropdown->AddOptions(options);
  // A drop-down opens its list only where it can be seen; the popup is
  // injected before it is first shown, so its list stays closed then.
  if (_graphicsDropdown->isActiveAndEnabled()) _graphicsDropdown->Show();
}

void SettingsPopup::Wire() {
  // Injected again, the view must not raise each event twice.
  Unwire();
  // The stored handler refers to the event member passed in, not to anything local to Wire, so it
  // stays valid after Wire returns and until Unwire. A missing button is skipped, which lets a
  // layout leave controls out.
  const auto press = [this](const std::shared_ptr<pui::Button>& button, platform::Event<>& event) {
    if (button) _wiring.push_back(button->onClick.Add([&event] { event(); }));
  };
  // A switch is heard through its inner button. The event carries no on/off value, so the listener
  // has to work out the new state from the stored setting.
  const auto pressSwitch = [&press](const std::shared_ptr<SwitchHandler>& handler, platform::Event<>& event) {
    if (handler) press(handler->Button(), event);
  };
  // Passes on the chosen position, which for both drop-downs is the number of the stored setting.
  const auto choose = [this](const std::shared_ptr<DropdownWithOpenCloseEvents>& dropdown, platform::Event<int>& event) {
    if (dropdown) _wiring.push_back(dropdown->onValueChanged.Add([&event](int32_t index) { event(index); }));
  };
  // The tab toggles and the ads toggle are absent from this list because SettingsPageSwitch
  // handles them without the presenter.
  press(_deleteAccountButton, OnDeleteAccButtonPressed);
  press(_closeButton, OnCloseButtonPressed);
  choose(_graphicsDropdown, OnGraphicsDropdownValueChanged);
  press(_feedbackButton, OnUserFeedbackButtonPressed);
  pressSwitch(_musicButton, OnMusicButtonPressed);
  pressSwitch(_soundsButton, OnSoundsButtonPressed);
  pressSwitch(_vibrationsButton, OnVibrationsButtonPressed);
  choose(_languageDropdown, OnLanguageValueChanged);
  pressSwitch(_mesureButton, OnMeasureButtonPressed);
  press(_privatePolicyButton, OnPrivatePolicyButtonPressed);
  press(_termsOfServiceButton, OnTermsOfServiceButtonPressed);
  press(_testSuiteButton, OnTestSuiteButtonPressed);
  press(_testRewardedAdButton, OnTestRewardedAdButtonPressed);
}

void SettingsPopup::Unwire() {
  // The list is emptied before the first Dispose, so a repeated or nested call finds nothing left
  // to dispose.
  for (const auto& subscription : std::exchange(_wiring, {})) subscription->Dispose();
}

// Needs Init to have run, since _playerSettings is dereferenced without a check. Of the model only
// the user id and the login flag are used; the two link addresses are not read here, as the link
// buttons just raise their events.
void SettingsPopup::UpdateModel(SettingsPopupModel model) {
  const auto& settings = *_playerSettings;
  // A group with no entry counts as audible: no "Music" entry shows the switch on, an entry of
  // true shows it off.
  const auto unmuted = [&settings](const std::string& group) {
    const bool* muted = settings.AudioGroupsMute().Find(group);
    return !muted || !*muted;
  };
  // Set silently, so that a refresh does not come back to the presenter as a choice made by the
  // player.
  if (_graphicsDropdown) _graphicsDropdown->SetValueWithoutNotify(static_cast<int32_t>(settings.GraphicsSettings().Value()));
  if (_musicButton) _musicButton->SetEnabled(unmuted("Music"));
  if (_soundsButton) _soundsButton->SetEnabled(unmuted("Sound"));
  if (_vibrationsButton) _vibrationsButton->SetEnabled(settings.UseVibrations().Value());
  // The ordinary setter: a different language reaches the presenter, which
  // applies it and updates this view again before the rest is set here.
  if (_languageDropdown) _languageDropdown->SetValue(static_cast<int32_t>(settings.LanguageSettings().Value()));
  // The switch stands for imperial units while the setting stores metric, hence the negation:
  // UseMetrics true shows it off. If the language line above led to a nested update, this and the
  // lines below still run afterwards, with this call's own copy of the model.
  if (_mesureButton) _mesureButton->SetEnabled(!settings.UseMetrics().Value());
  if (_userIdText) _userIdText->SetText(model.userId);
  if (_deleteAccountButton) _deleteAccountButton->gameObject().SetActive(model.isLoggedIn);
}

void SettingsPopup::Show() {
  SimpleModelViewController::Show();
#if !ORV_DEVELOPER_TOOLS
  // Hiding the toggle is enough to keep both test buttons out of reach: their container starts
  // inactive in the layout, and this toggle is what activates it. An undefined ORV_DEVELOPER_TOOLS
  // counts as 0 in the condition, so the toggle is hidden then too.
  if (_adsToggle) _adsToggle->gameObject().SetActive(false);
#endif
  // The notifying setter is needed here: SettingsPageSwitch shows its page in answer to the
  // toggle's change event.
  if (_defaultTab) _defaultTab->SetIsOn(true);
}

// Stores the state even when a look is missing, and raises no event. Until the first call the two
// looks keep whatever activity the layout gave them, whatever Enabled returns.
void SettingsPopupToggleButton::SetEnabled(bool value) {
  _enabled = value;
  if (_enabledView) _enabledView->SetActive(value);
  if (_disabledView) _disabledView->SetActive(!value);
}

namespace {

// Shows a page of the popup while its toggle is on.
class SettingsPageSwitch final : public engine::Component {
 public:
  SettingsPageSwitch() = default;
  // _changed is left out because that subscription captures the source object; the copy makes its
  // own in Awake.
  SettingsPageSwitch(const SettingsPageSwitch& other) : Component(other), _toggle(other._toggle), _page(other._page) {}

  std::shared_ptr<pui::Toggle> _toggle;
  std::shared_ptr<engine::GameObject> _page;

 protected:
  // Only subscribes and does not apply the toggle's present state, so toggle and page must already
  // agree; SettingsTab sees to that.
  void Awake() override {
    if (!_toggle) return;
    _changed = _toggle->onValueChanged.Add([this](bool on) {
      if (_page) _page->SetActive(on);
    });
  }
  void OnDestroy() override {
    // The handler captures this component, so it must not outlive it. The exchange leaves null
    // behind, which makes a second call harmless.
    if (_changed) std::exchange(_changed, nullptr)->Dispose();
  }
  void OnCloned(const engine::CloneMap& map) override {
    map.Remap(_toggle);
    map.Remap(_page);
  }

 private:
  platform::DisposablePtr _changed;
};

using popup_layout::Part;
using popup_layout::Text;

// The label is 20 units narrower and lower than the button, a margin of 10 on each side. The
// caption is shown as given, without localisation.
std::shared_ptr<pui::Button> SettingsButton(const std::string& name, engine::Transform& parent, engine::Vector2 at,
                                            std::string caption) {
  auto object = Part(name, parent, {300, 90}, at);
  object->AddComponent<pui::Image>();
  Text("Label", object->transform(), {280, 70}, {0, 0}, std::move(caption));
  return object->AddComponent<pui::Button>();
}

// The knob sits on the on side at 30; the switch slides it to -30 for off.
std::shared_ptr<SwitchHandler> SettingsSwitch(const std::string& name, engine::Transform& parent, engine::Vector2 at) {
  auto object = Part(name, parent, {120, 60}, at);
  object->AddComponent<pui::Image>();
  auto handler = object->AddComponent<SwitchHandler>();
  handler->_button = object->AddComponent<pui::Button>();
  // Half the width of the 120-unit switch, so with its centre at 30 the knob covers 0 to 60 and
  // ends flush with the right edge; at -30 it covers -60 to 0.
  auto knob = Part("Knob", object->transform(), {60, 60}, {30, 0});
  knob->AddComponent<pui::Image>();
  handler->_switchBtn = knob->GetComponent<engine::RectTransform>();
  return handler;
}

// Makes a drop-down without options; the caller or Init adds them.
std::shared_ptr<DropdownWithOpenCloseEvents> SettingsDropdown(const std::string& name, engine::Transform& parent,
                                                              engine::Vector2 at) {
  auto object = Part(name, parent, {400, 80}, at);
  object->AddComponent<pui::Image>();
  auto dropdown = object->AddComponent<DropdownWithOpenCloseEvents>();
  Text("Label", object->transform(), {360, 60}, {0, 0});
  // Hangs directly below the box: the box reaches down to -40, and a list 320 high centred at -200
  // starts at -40. It has room for four rows of 80, as many as there are graphics options.
  auto list = Part("Template", object->transform(), {400, 320}, {0, -200});
  list->SetActive(false);
  dropdown->_template = list;
  // A pattern for one option, kept inactive so that it does not show over the closed box.
  auto row = Part("Item", object->transform(), {400, 80}, {0, 0});
  row->SetActive(false);
  row->AddComponent<pui::Image>();
  row->AddComponent<pui::Button>();
  Text("Label", row->transform(), {360, 60}, {0, 0});
  dropdown->_itemTemplate = row;
  return dropdown;
}

// A toggle that shows `page` while it is on.
std::shared_ptr<pui::Toggle> SettingsTab(const std::string& name, engine::Transform& parent, engine::Vector2 at,
                                         std::string caption, std::shared_ptr<engine::GameObject> page) {
  auto object = Part(name, parent, {300, 90}, at);
  object->AddComponent<pui::Image>();
  Text("Label", object->transform(), {280, 70}, {0, 0}, std::move(caption));
  auto toggle = object->AddComponent<pui::Toggle>();
  // The toggle takes its first state from the page, so a caller must set the page's activity
  // before making the tab. This also has to precede the move of `page` below.
  toggle->SetIsOnWithoutNotify(page->activeSelf());
  auto pageSwitch = object->AddComponent<SettingsPageSwitch>();
  pageSwitch->_toggle = toggle;
  pageSwitch->_page = std::move(page);
  return toggle;
}

}  // namespace

// Fills all the widget fields of the popup. Pages are built before their tabs, because SettingsTab
// reads whether the page is active.
void LayOutSettingsPopup(SettingsPopup& popup) {
  auto& root = popup.transform();
  popup._closeButton = SettingsButton("CloseButton", root, {860, 480}, "X");

  auto settings = Part("SettingsPage", root, {1600, 700}, {0, -40});
  auto& page = settings->transform();
  // Rows on this page are 100 apart, from 280 down to the feedback button at -320, with labels at
  // -400 and controls at 200.
  Text("GraphicsLabel", page, {400, 60}, {-400, 280}, "GRAPHICS");
  popup._graphicsDropdown = SettingsDropdown("GraphicsDropdown", page, {200, 280});
  Text("MusicLabel", page, {400, 60}, {-400, 180}, "MUSIC");
  popup._musicButton = SettingsSwitch("MusicSwitch", page, {200, 180});
  Text("SoundsLabel", page, {400, 60}, {-400, 80}, "SOUNDS");
  popup._soundsButton = SettingsSwitch("SoundsSwitch", page, {200, 80});
  Text("VibrationsLabel", page, {400, 60}, {-400, -20}, "VIBRATIONS");
  popup._vibrationsButton = SettingsSwitch("VibrationsSwitch", page, {200, -20});
  Text("LanguageLabel", page, {400, 60}, {-400, -120}, "LANGUAGE");
  popup._languageDropdown = SettingsDropdown("LanguageDropdown", page, {200, -120});
  // Fixed here rather than localised, and Init leaves this list alone. The order must match the
  // stored language numbers: language 1 selects "Deutsch".
  popup._languageDropdown->AddOptions(
      {"English", "Deutsch", "\xd0\xa3\xd0\xba\xd1\x80\xd0\xb0\xd1\x97\xd0\xbd\xd1\x81\xd1\x8c\xd0\xba\xd0\xb0"});
  Text("UnitsLabel", page, {400, 60}, {-400, -220}, "IMPERIAL UNITS");
  popup._mesureButton = SettingsSwitch("UnitsSwitch", page, {200, -220});
  popup._feedbackButton = SettingsButton("FeedbackButton", page, {0, -320}, "FEEDBACK");

  auto account = Part("AccountPage", root, {1600, 700}, {0, -40});
  // Must happen before the account tab is made, so that its toggle starts off while the settings
  // tab starts on.
  account->SetActive(false);
  auto& accountPage = account->transform();
  popup._userIdText = Text("UserId", accountPage, {600, 60}, {0, 280});
  popup._privatePolicyButton = SettingsButton("PrivacyPolicyButton", accountPage, {-200, 160}, "PRIVACY POLICY");
  popup._termsOfServiceButton = SettingsButton("TermsOfServiceButton", accountPage, {200, 160}, "TERMS OF SERVICE");
  popup._deleteAccountButton = SettingsButton("DeleteAccountButton", accountPage, {0, 40}, "DELETE ACCOUNT");
  auto adTests = Part("AdTests", accountPage, {800, 100}, {0, -200});
  adTests->SetActive(false);
  // Uses the tab builder as a plain show/hide toggle. It is not added to the toggle group below,
  // so it switches independently of the two tabs.
  popup._adsToggle = SettingsTab("AdsToggle", accountPage, {0, -80}, "ADS TESTS", adTests);
  popup._testSuiteButton = SettingsButton("TestSuiteButton", adTests->transform(), {-200, 0}, "TEST SUITE");
  popup._testRewardedAdButton = SettingsButton("TestRewardedAdButton", adTests->transform(), {200, 0}, "TEST AD");

  // Two tabs: the game's settings, and the account with the legal links.
  auto tabs = Part("Tabs", root, {640, 90}, {0, 420});
  auto group = tabs->AddComponent<pui::ToggleGroup>();
  popup._defaultTab = SettingsTab("SettingsTab", tabs->transform(), {-160, 0}, "SETTINGS", settings);
  auto accountTab = SettingsTab("AccountTab", tabs->transform(), {160, 0}, "ACCOUNT", account);
  group->toggles = {popup._defaultTab, accountTab};
}

std::shared_ptr<engine::GameObject> MakeSettingsPopupTemplate() {
  auto popup = engine::GameObject::CreateTemplate("Settings");
  popup->AddComponent<engine::RectTransform>();
  LayOutSettingsPopup(*popup->AddComponent<SettingsPopup>());
  // Only the root is switched off; the pages keep their own active flags, which the tab toggles
  // were set from.
  popup->SetActive(false);
  return popup;
}

// Hands over a builder rather than a finished popup; the builder ignores its JSON argument. The
// name must be the one the popup is requested by.
void RegisterSettingsPopupTemplate() {
  platform::assets::Addressables::RegisterTemplate(PopupTemplateAddress("Settings"),
                                                   [](const nlohmann::json&) { return MakeSettingsPopupTemplate(); });
}

}  // namespace game::ui

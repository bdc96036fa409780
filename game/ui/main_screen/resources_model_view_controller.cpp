/*
 * Keeps a bar of currencies, player info and stars in step with the player's inventory, and lets
 * other code show it above a given sorting order or measure its icons. SetUp brings the services
 * and Start the scene wiring, in either order; whichever comes second fills the widgets and
 * subscribes to the change events. From then on each event goes straight to the matching text or
 * to the player-info widget of each avatar variant. Showing may add or change a canvas on the bar,
 * and Deactivate undoes that, so one showing leaves no sorting or interactable state behind for
 * the next.
 */
#include "game/ui/main_screen/resources_model_view_controller.h"

#include <utility>

#include "game/networking/local_user_data.h"
#include "game/player_state/user_inventory.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "libs/foundation/log.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/log_console.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets.h"

namespace game::ui {

namespace engine = platform::engine;

ResourcesModelViewController::ResourcesModelViewController() = default;

// The copied references still point at the original's parts until OnCloned remaps them. The joined
// player-info controller is left out on purpose of that: a clone has to build its own from its own
// widgets. A new scene reference must be added both here and in OnCloned.
ResourcesModelViewController::ResourcesModelViewController(const ResourcesModelViewController& other)
    : BaseViewController(other),
      IResourceGroupFlyTargets(other),
      IAnimationEventReceiver(other),
      _avatars(other._avatars),
      _softCurrency(other._softCurrency),
      _hardCurrency(other._hardCurrency),
      _softCurrencyPlusButton(other._softCurrencyPlusButton),
      _hardCurrencyPlusButton(other._hardCurrencyPlusButton),
      _softCurrencyIcon(other._softCurrencyIcon),
      _hardCurrencyIcon(other._hardCurrencyIcon),
      _softCurrencyLayout(other._softCurrencyLayout),
      _hardCurrencyLayout(other._hardCurrencyLayout),
      _starsBar(other._starsBar),
      _avatarsRoot(other._avatarsRoot),
      _updateStarsOnEnable(other._updateStarsOnEnable),
      _canvasGroup(other._canvasGroup),
      _animator(other._animator) {}

// The event delegates are bound to this object, so none may stay registered once it is gone. After
// OnDestroy the list is already empty and this call does nothing.
ResourcesModelViewController::~ResourcesModelViewController() { Unsubscribe(); }

// The order of the types in Dependencies has to match the parameters of SetUp. The experience page
// is asked for by id because its type, BaseViewController, does not tell one page from another.
// The null pointer only carries the type list.
void ResourcesModelViewController::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  using Dependencies = platform::di::Deps<player_state::UserInventory, networking::LocalUserData,
                                          services::localisation::LocalisationDataProvider,
                                          platform::di::Id<BaseViewController, ExpTutorialScreenId>>;
  engine::InjectMethodWith(*this, static_cast<Dependencies*>(nullptr), &ResourcesModelViewController::SetUp, container,
                           arguments);
}

void ResourcesModelViewController::SetUp(std::shared_ptr<player_state::UserInventory> userInventory,
                                         std::shared_ptr<networking::LocalUserData> localUserData,
                                         std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                                         std::shared_ptr<BaseViewController> expTutorialScreenController) {
  _userInventory = std::move(userInventory);
  _localUserData = std::move(localUserData);
  _localisation = std::move(localisation);
  _expTutorialScreenController = std::move(expTutorialScreenController);
  // Set up after its start (a bar made before its services): fill in now.
  if (_started) FillAndSubscribe();
}

void ResourcesModelViewController::Start() {
  // Set before the fill so that a later SetUp knows it has to fill the bar itself. If SetUp came
  // first, it saw false here and left the fill to Start.
  _started = true;
  // The level table is asked only when there is an avatar block to use the answer.
  const int32_t maxLevel = _avatars.empty() ? 0 : LastLevelOfTable();
  for (const auto& avatar : _avatars) {
    const auto& bar = avatar.PlayerInfo ? avatar.PlayerInfo->ProgressBar() : nullptr;
    if (!bar) continue;
    // The maximum is in place before FillAndSubscribe hands over level and experience through
    // SetData.
    bar->MaxLevel = maxLevel;
    if (const auto& info = bar->InfoButton())
      info->onClick += platform::Action(this, &ResourcesModelViewController::ShowExpTutorialScreen);
  }
  FillAndSubscribe();
  if (_hardCurrencyPlusButton)
    _hardCurrencyPlusButton->onClick += platform::Action(this, &ResourcesModelViewController::OnPlusButtonClicked);
  if (_softCurrencyPlusButton)
    _softCurrencyPlusButton->onClick += platform::Action(this, &ResourcesModelViewController::OnPlusButtonClicked);
  // Comes last and replaces a variant chosen before Start, provided a Default entry exists.
  // Without one, SetAvatarType logs an error and the current variant stays as it was.
  SetAvatarType(AvatarTypes::Default);
}

// Without its services the bar has nothing to show yet; SetUp comes back here.
void ResourcesModelViewController::FillAndSubscribe() {
  // The two ways in meet here. With Start first there is no inventory yet, so the call returns
  // with _subscribed still false and SetUp's call does the work. With both done, the flag keeps a
  // further call from registering each delegate twice.
  if (_subscribed || !_userInventory) return;
  _subscribed = true;
  // Local user data is optional: without it the name is empty and no name event is subscribed
  // below.
  const std::string name = _localUserData ? _localUserData->Name() : std::string();
  for (const auto& avatar : _avatars)
    if (avatar.PlayerInfo)
      avatar.PlayerInfo->SetData(_userInventory->GetExperience(), _userInventory->GetLevel(), _userInventory->GetRank(),
                                 _userInventory->GetAvatarId(), name);
  // The first fill uses the same handlers as later changes, so the opening amounts get the same
  // formatting and layout rebuild.
  OnSoftCurrencyChanged(_userInventory->GetSoftCurrency());
  OnHardCurrencyChanged(_userInventory->GetHardCurrency());

  auto& inventory = *_userInventory;
  using Self = ResourcesModelViewController;
  // Each handle returned by Add is kept, since Unsubscribe can only end the subscriptions stored
  // in this list. A new event needs its handle pushed here too.
  _stateSubscriptions.push_back(inventory.OnXpChanged.Add(platform::Delegate<void(int32_t)>(this, &Self::OnXpChanged)));
  _stateSubscriptions.push_back(inventory.OnLevelChanged.Add(platform::Delegate<void(int32_t)>(this, &Self::OnLevelChanged)));
  _stateSubscriptions.push_back(
      inventory.OnSoftCurrencyChanged.Add(platform::Delegate<void(int32_t)>(this, &Self::OnSoftCurrencyChanged)));
  _stateSubscriptions.push_back(
      inventory.OnHardCurrencyChanged.Add(platform::Delegate<void(int32_t)>(this, &Self::OnHardCurrencyChanged)));
  _stateSubscriptions.push_back(inventory.OnRankChanged.Add(platform::Delegate<void(int32_t)>(this, &Self::OnRankChanged)));
  _stateSubscriptions.push_back(inventory.OnAvatarChanged.Add(platform::Delegate<void(int32_t)>(this, &Self::OnAvatarChanged)));
  if (_localUserData)
    _stateSubscriptions.push_back(
        _localUserData->OnNameChanged.Add(platform::Delegate<void(const std::string&)>(this, &Self::OnNameChanged)));
}

void ResourcesModelViewController::Unsubscribe() {
  // The member is emptied before the first handle is disposed, so a second or nested call finds an
  // empty list and no handle is disposed twice. _subscribed stays true, so FillAndSubscribe does
  // not register again afterwards.
  for (auto& subscription : std::exchange(_stateSubscriptions, {})) platform::DisposeOf(subscription);
}

void ResourcesModelViewController::OnDestroy() { Unsubscribe(); }

// Both currencies share this path. Without localisation the amount appears as plain digits, 1500
// as "1500". The text is set before the rebuild because the layout has to measure the new width; a
// missing text or layout just skips its half.
void ResourcesModelViewController::SetCurrencyText(const std::shared_ptr<platform::ui::Text>& text,
                                                   const std::shared_ptr<platform::ui::LayoutGroup>& layout, int32_t amount) {
  if (text) text->SetText(_localisation ? _localisation->GetLocalisedCurrency(static_cast<float>(amount)) : std::to_string(amount));
  // Icon, amount and button move with the new width at once.
  if (layout && layout->HasOwner())
    if (const auto rect = layout->gameObject().GetComponent<engine::RectTransform>())
      platform::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void ResourcesModelViewController::OnSoftCurrencyChanged(int32_t amount) { SetCurrencyText(_softCurrency, _softCurrencyLayout, amount); }

void ResourcesModelViewController::OnHardCurrencyChanged(int32_t amount) { SetCurrencyText(_hardCurrency, _hardCurrencyLayout, amount); }

void ResourcesModelViewController::OnXpChanged(int32_t xp) {
  for (const auto& avatar : _avatars)
    if (avatar.PlayerInfo) avatar.PlayerInfo->SetXp(xp);
}

// The experience is read again: drawn against the new level, not the old one.
void ResourcesModelViewController::OnLevelChanged(int32_t level) {
  for (const auto& avatar : _avatars)
    if (avatar.PlayerInfo) avatar.PlayerInfo->SetLevel(level);
  // Level first, then experience, in two passes: by the time any widget gets its experience, all
  // of them have the new level. Without an inventory the experience falls back to 0.
  const int32_t xp = _userInventory ? _userInventory->GetExperience() : 0;
  for (const auto& avatar : _avatars)
    if (avatar.PlayerInfo) avatar.PlayerInfo->SetXp(xp);
}

void ResourcesModelViewController::OnRankChanged(int32_t rank) {
  for (const auto& avatar : _avatars)
    if (avatar.PlayerInfo) avatar.PlayerInfo->SetRank(rank);
}

void ResourcesModelViewController::OnAvatarChanged(int32_t avatarId) {
  for (const auto& avatar : _avatars)
    if (avatar.PlayerInfo) avatar.PlayerInfo->SetAvatarId(avatarId);
}

void ResourcesModelViewController::OnNameChanged(const std::string& name) {
  for (const auto& avatar : _avatars)
    if (avatar.PlayerInfo) avatar.PlayerInfo->SetUserName(name);
}

// Both plus buttons are wired to this handler, so a listener cannot tell which one was pressed.
// The bar opens no shop itself; it only raises the event.
void ResourcesModelViewController::OnPlusButtonClicked() {
  PlusButtonClicked(ShopCategory{::Common::Base::Types::Enums::ShopItemType::Currencies});
}

void ResourcesModelViewController::ShowExpTutorialScreen() {
  if (_expTutorialScreenController) _expTutorialScreenController->Show();
}

// Built from _avatars on the first call and then kept, so entries added or replaced later are not
// picked up. An avatar without a widget is passed on as a null entry. The reference stays valid as
// long as the bar lives.
IPlayerInfoController& ResourcesModelViewController::multiplyPlayerInfo() const {
  if (!_multiplyPlayerInfoController) {
    std::vector<std::shared_ptr<PlayerInfoController>> widgets;
    widgets.reserve(_avatars.size());
    for (const auto& avatar : _avatars) widgets.push_back(avatar.PlayerInfo);
    _multiplyPlayerInfoController = std::make_shared<MultiplyPlayerInfoController>(std::move(widgets));
  }
  return *_multiplyPlayerInfoController;
}

// Switches the parent of the avatar block and leaves the chosen variant alone. Show turns this
// parent on again, so a caller that wants it hidden has to call this after Show.
void ResourcesModelViewController::ShowAvatar(bool show) {
  if (_avatarsRoot) _avatarsRoot->SetActive(show);
}

void ResourcesModelViewController::ShowStars(bool show) {
  if (!_starsBar) return;
  show ? _starsBar->Activate() : _starsBar->Deactivate();
}

void ResourcesModelViewController::SetAvatarType(AvatarTypes avatarType) {
  // Counted before anything is switched, so a type with no entry leaves the visible variant and
  // _currentAvatarType untouched. None is accepted with no match, which is how the avatar is
  // removed from the bar.
  int matching = 0;
  for (const auto& avatar : _avatars)
    if (avatar.AvatarType == avatarType) ++matching;
  if (matching == 0 && avatarType != AvatarTypes::None) {
    engine::EngineLog::LogError(NoAvatarSetupError);
    return;
  }
  // Duplicates are reported but not refused. With two Default entries both roots are switched on,
  // while GetAvatar and the icon getters use the first one.
  if (matching > 1) engine::EngineLog::LogError(BadAvatarsConfigurationError);
  for (const auto& avatar : _avatars)
    if (avatar.Root) avatar.Root->SetActive(avatar.AvatarType == avatarType);
  _currentAvatarType = avatarType;
}

// Only starts the showing. TriggerShown follows later, when the animation event reaches
// OnShowAnimationComplete.
void ResourcesModelViewController::Show() {
  if (_avatarsRoot) _avatarsRoot->SetActive(true);
  TriggerStartShow();
  StartShowAnimation();
}

void ResourcesModelViewController::Show(int32_t aboveSortingOrder, bool interactable) {
  Show();
  // One above the given order: a caller whose canvas sorts at 10 gets the bar at 11. Deactivate
  // takes back both this override and the interactable setting below.
  OverrideSortingOrder(aboveSortingOrder + 1);
  if (_canvasGroup) _canvasGroup->SetInteractable(interactable);
}

// Shown once the show animation reports its end.
void ResourcesModelViewController::StartShowAnimation() { Activate(); }

void ResourcesModelViewController::Hide(bool skipAnimation) {
  // HasOwner is tested before gameObject() because the latter needs an owner. A bar that is
  // already gone raises no hiding events at all.
  if (IsDestroyed() || !HasOwner() || gameObject().IsDestroyed()) return;
  if (!skipAnimation) Orvendal::Logger::Log::Warn(AnimatedHideDisabledWarning);
  TriggerHidingStarted();
  // The argument is true whatever the caller asked for, so Deactivate and both hiding events have
  // run by the time Hide returns.
  StartHideAnimation(true);
}

// With false only the trigger is set; the deactivation and the completed event then wait for the
// clip's event in OnHideAnimationComplete. With true both happen here, deactivation first, so
// listeners of the completed event see the bar already put away.
void ResourcesModelViewController::StartHideAnimation(bool skipAnimation) {
  if (!skipAnimation) {
    if (_animator) _animator->SetTrigger(_animHide);
    return;
  }
  Deactivate();
  TriggerHidingCompleted();
}

// Input and sorting are restored before the base class deactivates, so the next plain Show starts
// from the bar's normal state.
void ResourcesModelViewController::Deactivate() {
  if (_canvasGroup) _canvasGroup->SetInteractable(true);
  RemoveSortingOrderOverride();
  BaseViewController::Deactivate();
}

void ResourcesModelViewController::OnShowAnimationComplete() { TriggerShown(); }

void ResourcesModelViewController::OnHideAnimationComplete() {
  Deactivate();
  TriggerHidingCompleted();
}

// The names must match the event names in the animation clips exactly; any other name is ignored.
void ResourcesModelViewController::OnAnimationEvent(std::string_view functionName) {
  if (functionName == "OnShowAnimationComplete") OnShowAnimationComplete();
  if (functionName == "OnHideAnimationComplete") OnHideAnimationComplete();
}

// Needs an owner, since the canvas and raycaster are looked up on the bar's object and added there
// when no canvas is found.
void ResourcesModelViewController::OverrideSortingOrder(int32_t order) {
  if (!HasOwner()) return;
  auto& object = gameObject();
  _canvas = object.GetComponent<platform::ui::Canvas>();
  _graphicRaycaster = object.GetComponent<platform::ui::GraphicRaycaster>();
  _hadCanvas = _canvas != nullptr;
  if (!_canvas) {
    _canvas = object.AddComponent<platform::ui::Canvas>();
    _graphicRaycaster = object.AddComponent<platform::ui::GraphicRaycaster>();
  } else if (!_sortingOverriden) {
    // Originals are saved only when no override is active. For a bar with its own canvas at order
    // 5, overriding to 11 and then to 21 still restores 5; saving each time would restore 11.
    _originalOverrideSorting = _canvas->overrideSorting();
    _originalSortingOrder = _canvas->sortingOrder();
  }
  _canvas->SetOverrideSorting(true);
  _canvas->SetSortingOrder(order);
  _sortingOverriden = true;
}

// Does nothing without an active override, so Deactivate can call it every time. A canvas the bar
// already had gets its saved values back, while one added for the override is removed.
void ResourcesModelViewController::RemoveSortingOrderOverride() {
  if (!_sortingOverriden) return;
  if (_hadCanvas && _canvas && !_canvas->IsDestroyed()) {
    _canvas->SetOverrideSorting(_originalOverrideSorting);
    _canvas->SetSortingOrder(_originalSortingOrder);
  } else {
    // At once: a show later in the same frame must not find the canvas
    // that is on its way out and take it for the bar's own.
    if (_graphicRaycaster && !_graphicRaycaster->IsDestroyed()) engine::Object::DestroyImmediate(_graphicRaycaster.get());
    if (_canvas && !_canvas->IsDestroyed()) engine::Object::DestroyImmediate(_canvas.get());
    // Dropped so that the bar does not hold on to the destroyed components until the next override
    // looks them up again.
    _graphicRaycaster = nullptr;
    _canvas = nullptr;
  }
  _sortingOverriden = false;
}

void ResourcesModelViewController::TogglePlusButtons(bool value) {
  // Loops over the addresses of the two members, which avoids copying the shared pointers.
  for (const auto* button : {&_softCurrencyPlusButton, &_hardCurrencyPlusButton})
    if (*button) (*button)->SetInteractable(value);
}

platform::engine::RectTransform* ResourcesModelViewController::GetCurrencyIcon(CurrencyItemType currency) const {
  return (currency == CurrencyItemType::Hard ? _hardCurrencyIcon : _softCurrencyIcon).get();
}

// Falls back to the bar's own position without a log entry, unlike the level and rank versions
// below.
engine::Vector3 ResourcesModelViewController::GetCurrencyIconPosition(CurrencyItemType currency) const {
  if (const auto* icon = GetCurrencyIcon(currency)) return icon->position();
  return OwnPosition();
}

// The result points into _avatars, so it must not be kept across a change to that list.
const ResourcesModelViewController::Avatar* ResourcesModelViewController::GetAvatar(AvatarTypes type) const {
  for (const auto& avatar : _avatars)
    if (avatar.AvatarType == type) return &avatar;
  return nullptr;
}

engine::RectTransform* ResourcesModelViewController::GetLevelIcon() const {
  const auto* avatar = GetAvatar(_currentAvatarType);
  return avatar ? avatar->LevelIcon.get() : nullptr;
}

// With the current type None and no entry of that type, GetLevelIcon gives null, the warning names
// variant 0 and the bar's position is returned, so a flying item still has a destination.
engine::Vector3 ResourcesModelViewController::GetLevelIconPosition() const {
  if (const auto* icon = GetLevelIcon()) return icon->position();
  Orvendal::Logger::Log::Warn("[ResourcesModelViewController] No level icon of avatar variant {0}; the bar's own position is used",
            static_cast<int32_t>(_currentAvatarType));
  return OwnPosition();
}

engine::Transform* ResourcesModelViewController::GetRankIcon() const {
  const auto* avatar = GetAvatar(_currentAvatarType);
  return avatar && avatar->PlayerInfo ? avatar->PlayerInfo->RankIcon().get() : nullptr;
}

engine::Vector3 ResourcesModelViewController::GetRankIconPosition() const {
  if (const auto* icon = GetRankIcon()) return icon->position();
  Orvendal::Logger::Log::Warn("[ResourcesModelViewController] No rank icon of avatar variant {0}; the bar's own position is used",
            static_cast<int32_t>(_currentAvatarType));
  return OwnPosition();
}

// Without an owner there is no transform to ask, and the result is the default vector.
engine::Vector3 ResourcesModelViewController::OwnPosition() const {
  return HasOwner() ? transform().position() : engine::Vector3{};
}

platform::engine::RectTransform* ResourcesModelViewController::PlayerInfoRect() const {
  return multiplyPlayerInfo().GetRectTransform();
}

void ResourcesModelViewController::OnEnable() {
  // The bar subscribes to no star event, so with this flag set the count is read again each time
  // the bar is enabled.
  if (_updateStarsOnEnable && _starsBar) _starsBar->UpdateStarsProgress();
  if (_animator) _animator->SetEnabled(true);
}

void ResourcesModelViewController::OnDisable() {
  if (_animator) _animator->SetEnabled(false);
  // Not while the bar goes with its last owner.
  auto self = std::static_pointer_cast<ResourcesModelViewController>(weak_from_this().lock());
  // The routine receives the bar as a weak pointer, so waiting for the next frame does not keep it
  // alive. During destruction the lock gives null and nothing is started.
  if (auto* runner = engine::RoutineRunner::Current(); runner && self) runner->Start(RepairPivots(self));
}

engine::Routine ResourcesModelViewController::RepairPivots(std::weak_ptr<ResourcesModelViewController> weak) {
  // Waits one frame before touching the pivots. The bar may be gone by then, hence the lock and
  // the destroyed check right after.
  co_yield nullptr;
  const auto bar = weak.lock();
  if (!bar || bar->IsDestroyed()) co_return;
  // Gives null for a part that is missing, destroyed, without an owner or on a destroyed object,
  // so the code below needs a single null test for each layout.
  const auto rectOf = [](const engine::Component* part) -> std::shared_ptr<engine::RectTransform> {
    if (!part || part->IsDestroyed() || !part->HasOwner() || part->gameObject().IsDestroyed()) return nullptr;
    return part->gameObject().GetComponent<engine::RectTransform>();
  };
  const auto soft = rectOf(bar->_softCurrencyLayout.get());
  const auto hard = rectOf(bar->_hardCurrencyLayout.get());
  if (!soft || !hard) co_return;
  // All parts are checked before the first pivot is written: one missing avatar root cancels the
  // whole repair instead of leaving it half done.
  for (const auto& avatar : bar->_avatars)
    if (!avatar.Root || avatar.Root->IsDestroyed()) co_return;
  // Only the horizontal part changes: a pivot of (0.3, 1) becomes (0, 1) for a currency layout and
  // (0.5, 1) for an avatar root.
  for (const auto& rect : {soft, hard}) rect->SetPivot({0, rect->pivot().y});
  for (const auto& avatar : bar->_avatars)
    if (const auto rect = avatar.Root->GetComponent<engine::RectTransform>()) rect->SetPivot({0.5f, rect->pivot().y});
}

// Turns the references copied from the original into references to the clone's own parts. A field
// left out here would make the clone write to the original's widgets.
void ResourcesModelViewController::OnCloned(const engine::CloneMap& map) {
  for (auto& avatar : _avatars) {
    map.Remap(avatar.Root);
    map.Remap(avatar.PlayerInfo);
    map.Remap(avatar.LevelIcon);
  }
  map.Remap(_softCurrency);
  map.Remap(_hardCurrency);
  map.Remap(_softCurrencyPlusButton);
  map.Remap(_hardCurrencyPlusButton);
  map.Remap(_softCurrencyIcon);
  map.Remap(_hardCurrencyIcon);
  map.Remap(_softCurrencyLayout);
  map.Remap(_hardCurrencyLayout);
  map.Remap(_starsBar);
  map.Remap(_avatarsRoot);
  map.Remap(_canvasGroup);
  map.Remap(_animator);
}

}  // namespace game::ui

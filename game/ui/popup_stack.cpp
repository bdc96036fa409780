/*
 * Keeps the list of open popups in step with their close events and places popups under the root
 * of their layer. A push records and shows the popup and leaves a hook on its close event; when
 * that fires, the hook removes the entry and the stack announces the close. Layer roots fill their
 * parent and, when marked to survive, detach as a location scene starts to unload. The layers
 * provider wraps each root it is given in a view manager, which moves popups under it.
 */
#include "game/ui/popup_stack.h"

#include <algorithm>

#include "libs/game_utils/app_events_data.h"
#include "libs/game_utils/detached_objects.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/scene.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"

namespace game::ui {

namespace {
// With a token of its own as owner, every delegate made for one hook equals
// the others, so the hook can take itself off the slot.
constexpr char kHookKey = 0;
}  // namespace

int PopupStackManager::PopupsInStackThatAffectStateMachine() const {
  return static_cast<int>(std::count_if(_popups.begin(), _popups.end(),
                                        [](const auto& entry) { return entry.AffectsStateMachine; }));
}

std::vector<std::shared_ptr<IPopup>> PopupStackManager::Popups() const {
  std::vector<std::shared_ptr<IPopup>> popups;
  popups.reserve(_popups.size());
  for (const auto& entry : _popups) popups.push_back(entry.Popup);
  return popups;
}

void PopupStackManager::PushPopup(std::shared_ptr<IPopup> popup, bool affectsStateMachine) {
  const PopupWithStateMachineAffectability entry{std::move(popup), affectsStateMachine};
  // The entry goes in before the popup is shown, so counts and lists read during Show or by a
  // shown handler already include it.
  _popups.push_back(entry);
  try {
    entry.Popup->Show();
    _onShown(entry.Popup);
  } catch (...) {
    AttachRemovalHook(entry);
    throw;
  }
  AttachRemovalHook(entry);
}

void PopupStackManager::AttachRemovalHook(const PopupWithStateMachineAffectability& entry) {
  // The lambda holds the token, so its address stays unique while the hook exists, and two pushes
  // of one popup give two distinct hooks.
  auto token = std::make_shared<char>();
  const void* owner = token.get();
  std::weak_ptr<char> alive = _alive;
  std::weak_ptr<IPopup> popup = entry.Popup;
  const bool affects = entry.AffectsStateMachine;
  entry.Popup->OnClose() += platform::Action::Bind(owner, &kHookKey, [this, token, alive, popup, affects] {
    auto held = popup.lock();
    if (held) held->OnClose() -= platform::Action::Bind(token.get(), &kHookKey, [] {});
    // The hook comes off the popup even when the stack is gone; the stack itself is touched only
    // after this check.
    if (alive.expired()) return;
    Remove(PopupWithStateMachineAffectability{held, affects});
  });
}

void PopupStackManager::Remove(const PopupWithStateMachineAffectability& entry) {
  // Entries match on both the popup and the flag, and a single match, the oldest, is erased.
  auto found = std::find(_popups.begin(), _popups.end(), entry);
  if (found != _popups.end()) _popups.erase(found);
  // The entry is already out of the list when the handlers run. If a handler pushes another popup
  // here, the list is no longer empty and the all-closed event is not raised.
  _onClosed(entry.Popup);
  if (_popups.empty()) _onAllClosed();
}

// ---- layers ----

PopupsLayerRoot::~PopupsLayerRoot() {
  if (_unloadSubscription) _unloadSubscription->Dispose();
}

void PopupsLayerRoot::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  platform::engine::InjectMethod(*this, &PopupsLayerRoot::Construct, container, arguments);
}

void PopupsLayerRoot::Awake() {
  if (auto rect = std::dynamic_pointer_cast<platform::engine::RectTransform>(platform::engine::SharedOf(transform()))) {
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
  }
  FollowUnloading();
}

// A root of a scene whose objects wake before its context has run (the
// start-up scene's) is injected after it woke.
void PopupsLayerRoot::Construct(std::shared_ptr<startup::AppEventsData> appEventsData) {
  _appEventsData = std::move(appEventsData);
  FollowUnloading();
}

void PopupsLayerRoot::FollowUnloading() {
  // Awake and Construct both come here, in either order. The call that finds the event data in
  // place subscribes, and the stored subscription keeps a later call from subscribing again.
  if (DontDestroyOnLoad && _appEventsData && !_unloadSubscription)
    _unloadSubscription = _appEventsData->OnLocationSceneUnloadingStart.Add([this] { Detach(); });
}

void PopupsLayerRoot::Detach() {
  if (IsDestroyed() || !HasOwner()) return;
  transform().SetParent(nullptr, false);
  platform::engine::SceneManager::DontDestroyOnLoad(gameObject());
  Quellbay::Utils::DetachedObjects::Register(platform::engine::SharedOf(gameObject()));
}

PopupsViewManager::PopupsViewManager(std::shared_ptr<platform::engine::GameObject> root) : _root(std::move(root)) {}

void PopupsViewManager::ParentPopup(const std::shared_ptr<IPopup>& popup) {
  if (!_root->activeSelf()) _root->SetActive(true);
  auto rect = popup->RectTransform();
  auto& root = _root->transform();
  if (!rect->IsChildOf(root)) rect->SetParent(&root, false);
  rect->SetAsLastSibling();
}

PopupsViewLayersProvider::PopupsViewLayersProvider(const std::shared_ptr<Layers>& layers) {
  for (const auto& root : *layers)
    _layers[root->Layer] = std::make_shared<PopupsViewManager>(platform::engine::SharedOf(root->gameObject()));
}

std::shared_ptr<IPopupsViewManager> PopupsViewLayersProvider::GetLayer(int layerId) {
  auto found = _layers.find(layerId);
  if (found == _layers.end()) throw platform::KeyNotFoundException();
  return found->second;
}

}  // namespace game::ui

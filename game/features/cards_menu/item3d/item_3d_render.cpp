/*
 * Loads a card's model asynchronously and lets a newer load displace an older one. Each load takes
 * its own cancellation source from BeginLoad, awaits the factory, and then tests that source to
 * decide whether to show or destroy what arrived. For rods, the presenter starts a load whenever
 * the selected index is announced, then applies the locked material and message.
 */
#include "game/features/cards_menu/item3d/item_3d_render.h"

#include <utility>

#include "game/features/cards_menu/data/cards_menu_data.h"
#include "game/fishing/rod/game_rod.h"
#include "game/fishing/rod/hook_controller.h"
#include "game/fishing/scene/fish_prefab_manager.h"
#include "platform/engine/container_contexts.h"
#include "platform/system/exceptions.h"

namespace game::features::cards_menu {

namespace engine = platform::engine;
using platform::async::CancellationTokenSource;
using platform::async::Task;

void Base3dItemRender::SetLoadingMessageActiveness(bool active) {
  if (_loadingIndicator) _loadingIndicator->ToggleActive(active);
}

void Base3dItemRender::DestroyPrevItem(std::shared_ptr<engine::GameObject>& object) {
  if (!object) return;
  // The pointer can outlive the engine object, so an object already destroyed is only let go of.
  if (!object->IsDestroyed()) engine::Object::Destroy(object);
  object = nullptr;
}

std::shared_ptr<CancellationTokenSource> Base3dItemRender::BeginLoad() {
  // The old source is cancelled before it is replaced, because the running load holds that same
  // source and tests it on resuming. If load B starts while A waits, A finds its source cancelled
  // and destroys its model.
  if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
  _cancellationTokenSource = std::make_shared<CancellationTokenSource>();
  DestroyPreviousView();
  SetLoadingMessageActiveness(true);
  return _cancellationTokenSource;
}

void Base3dItemRender::EndFailedLoad(const std::shared_ptr<CancellationTokenSource>& load) {
  // Comparing sources tells whose indicator is on: if A fails after B has begun, the two differ
  // and B's indicator is left alone.
  if (_cancellationTokenSource == load) SetLoadingMessageActiveness(false);
}

void Base3dItemRender::ShowModel(const std::shared_ptr<engine::GameObject>& object, engine::Transform* parent) {
  DestroyPrevItem(_shownModel);
  _shownModel = object;
  if (object && parent) object->transform().SetParent(parent, false);
}

template <class T>
std::shared_ptr<const T> Base3dItemRender::CardAs(const CardPtr& data) {
  if (!data) throw platform::ArgumentNullException("data");
  auto typed = std::dynamic_pointer_cast<const T>(data);
  if (!typed) throw platform::InvalidCastException();
  return typed;
}

void Lure3dItemRender::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  BaseViewController::Inject(container, arguments);
  engine::InjectMethod(*this, &Lure3dItemRender::Construct, container, arguments);
}

Task<std::shared_ptr<fishing::FishController>> Lure3dItemRender::CreateModel(int16_t itemId) {
  if (!_fishFactory) throw platform::InvalidOperationException("The lure view has no fish model factory.");
  return _fishFactory->Create(fishing::FishLoadData(itemId, false));
}

Task<> Lure3dItemRender::Load(CardPtr data, PresentationType presentationType) {
  // The view may be destroyed while the model loads.
  const auto self = engine::SharedOf(*this);
  const auto load = BeginLoad();
  try {
    // Checked inside the try, after BeginLoad: for a null card or one of the wrong kind the old
    // model is already gone, and the catch below switches the indicator off before rethrowing.
    _data = CardAs<player_state::LureCardData>(data);
    auto created = CreateModel(_data->ItemId);
    const auto fish = co_await created;
    if (load->IsCancellationRequested()) {
      // The controller is a component, so its whole game object is destroyed; otherwise the model
      // that was never shown would stay behind.
      if (fish) engine::Object::Destroy(fish->gameObject().shared_from_this());
      co_return;
    }
    SetLoadingMessageActiveness(false);
    _fishController = fish;
    Setup(fish, presentationType);
  } catch (...) {
    EndFailedLoad(load);
    throw;
  }
}

void Lure3dItemRender::Setup(const std::shared_ptr<fishing::FishController>& fish, PresentationType presentationType) {
  // Without a fish, nothing stays on show, and SetLocked does nothing because the stored
  // controller is null too.
  if (!fish) {
    DestroyPrevItem(_shownModel);
    return;
  }
  ShowModel(engine::SharedOf(fish->gameObject()), _fishPosition.get());
  fish->SetForPresentation(presentationType);
  fish->PlaySwimAnimation();
  UpdateMaterialDependingOnModel();
}

void Lure3dItemRender::UpdateMaterialDependingOnModel() {
  if (_data) SetLocked(_data->ItemLocked);
}

void Lure3dItemRender::SetLocked(bool isLocked) {
  if (!_fishController) return;
  if (isLocked)
    _fishController->SetMaterial(_lockedMaterial);
  else
    _fishController->RevertOriginalMaterials();
}

void Rod3dItemRender::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  BaseViewController::Inject(container, arguments);
  engine::InjectMethod(*this, &Rod3dItemRender::Construct, container, arguments);
}

Task<std::shared_ptr<engine::GameObject>> Rod3dItemRender::CreateModel(int16_t itemId) {
  if (!_rodFactory) throw platform::InvalidOperationException("The rod view has no rod model factory.");
  return _rodFactory->Create(fishing::RodLoadData(itemId, false));
}

Task<> Rod3dItemRender::Load(CardPtr data, PresentationType) {
  const auto self = engine::SharedOf(*this);
  const auto load = BeginLoad();
  try {
    _data = CardAs<player_state::RodCardData>(data);
    auto created = CreateModel(_data->ItemId);
    const auto rod = co_await created;
    if (load->IsCancellationRequested()) {
      if (rod) engine::Object::Destroy(rod);
      co_return;
    }
    SetLoadingMessageActiveness(false);
    // Stored before Setup and replaced on each completed load; it is null when there is no rod,
    // and UpdateMaterialDependingOnModel then returns early.
    _rodMaterials = rod ? rod->GetComponent<fishing::RodMaterialsController>() : nullptr;
    Setup(rod);
  } catch (...) {
    EndFailedLoad(load);
    throw;
  }
}

void Rod3dItemRender::Setup(const std::shared_ptr<engine::GameObject>& rod) {
  ShowModel(rod, _rodPosition.get());
  if (!rod) return;
  rod->transform().SetLocalPosition({0, 0, 0});
  if (auto hook = rod->GetComponentInChildren<fishing::HookController>(true)) hook->ResetLureRotation();
}

void Rod3dItemRender::SetLockedMessageActive(bool active) {
  if (_lockedMessage) _lockedMessage->gameObject().SetActive(active);
}

void Rod3dItemRender::UpdateMaterialDependingOnModel() {
  if (!_rodMaterials || !_data) return;
  if (_data->ItemLocked)
    _rodMaterials->SetMaterial(_lockedMaterial);
  else
    _rodMaterials->RevertOriginalMaterials();
}

void Rod3dItemPresenter::SetView(const std::shared_ptr<Rod3dItemRender>& bound) {
  const auto view = bound;
  Disposables.push_back(_vData->SelectedItemIndex().Subscribe([this, view](int32_t index) { LoadRod3dView(view, index).Forget(); }));
  Disposables.push_back(_vData->HiddenModeActive().Subscribe([this](bool active) { OnHiddenModeActive(active); }));
}

Task<> Rod3dItemPresenter::LoadRod3dView(std::shared_ptr<Rod3dItemRender> view, int32_t itemIndex) {
  const auto& cards = _data->Cards().Value();
  // The negative test comes first because the cast would turn -1 into a huge size. With three
  // cards, 0 to 2 pass, while -1 and 3 throw.
  if (itemIndex < 0 || static_cast<size_t>(itemIndex) >= cards.size())
    throw platform::ArgumentOutOfRangeException("itemIndex");
  // The card pointer is copied, since the list behind the reference may be replaced while the load
  // is awaited.
  const auto data = cards[static_cast<size_t>(itemIndex)];
  auto loaded = view->Load(data, PresentationType::None);
  co_await loaded;
  view->UpdateMaterialDependingOnModel();
  // Hidden mode is read after the await, so a switch made during loading counts.
  if (_vData->HiddenModeActive().Value()) view->SetLockedMessageActive(data->ItemLocked);
}

void Rod3dItemPresenter::OnHiddenModeActive(bool active) {
  if (!View) return;
  const auto& selected = _vData->SelectedItemData().Value();
  // With no selected card the message is turned off, and leaving hidden mode turns it off whatever
  // the card's lock state.
  View->SetLockedMessageActive(active && selected && selected->ItemLocked);
}

}  // namespace game::features::cards_menu

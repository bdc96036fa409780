/*
 * Connects the rods tab's data to the panel through two coroutines. SetView subscribes to the
 * selected rod, which starts UpdateView, and to the row presses, which start UpgradeRodPartAsync.
 * They meet in the animate flags: the upgrade raises one before its request, and the next update
 * hands the flags to the view and lowers them. Both may outlive the presenter, so after a wait
 * they test their own copy of the alive flag before touching a member.
 */
#include "game/features/cards_menu/rods/rod_parameters_presenter.h"

#include <exception>
#include <utility>

#include "game/features/cards_menu/models/rod_menu_model.h"
#include "game/player_state/user_inventory.h"
#include "game/ui/toolkit/input_lock.h"
#include "platform/async/frame_awaitables.h"

namespace game::features::cards_menu {

namespace async = platform::async;
namespace ps = game::player_state;

namespace {
constexpr RodParameterType Parameters[] = {RodParameterType::Power, RodParameterType::Speed, RodParameterType::BoosterBonus,
                                           RodParameterType::Combo};
}  // namespace

RodParametersPresenter::RodParametersPresenter(std::shared_ptr<RodsMenuData> data, std::shared_ptr<RodsMenuVData> vData,
                                               std::shared_ptr<ps::UserInventory> inventory, std::shared_ptr<IRodMenuModel> model,
                                               std::shared_ptr<ui::InputLockController> inputLock,
                                               std::shared_ptr<async::CancellationTokenSource> lifetime)
    : _data(std::move(data)),
      _vData(std::move(vData)),
      _inventory(std::move(inventory)),
      _model(std::move(model)),
      _inputLock(std::move(inputLock)),
      _lifetime(std::move(lifetime)) {
  ClearAnimateFlags();
}

// The flag goes down first, so a coroutine that resumes because of the cancel below already sees
// the presenter as gone.
RodParametersPresenter::~RodParametersPresenter() {
  *_alive = false;
  CancelUpdate();
  if (_upgradePressed) _upgradePressed->Dispose();
}

void RodParametersPresenter::SetView(const std::shared_ptr<RodParametersView>& view) {
  Disposables.push_back(_vData->SelectedItemData().Subscribe([this](const ps::RodCardPtr& rod) {
    // An empty selection is ignored, and the panel keeps the last rod shown.
    if (rod) UpdateView(rod).Forget();
  }));
  Disposables.push_back(_vData->HiddenModeActive().Subscribe(
      [view](bool hidden) { ui::IShowHideAnimatableUtils::ToggleAppearance(*view, !hidden); }));
  _upgradePressed = view->UpgradePressed.Add([this](RodParameterType parameter) { UpgradeRodPartAsync(parameter).Forget(); });
}

void RodParametersPresenter::ViewUnsubscribe(const std::shared_ptr<RodParametersView>&) {
  // The exchange empties the field, so the destructor doesn't dispose the same subscription again.
  if (auto pressed = std::exchange(_upgradePressed, nullptr)) pressed->Dispose();
  CancelUpdate();
}

void RodParametersPresenter::CancelUpdate() {
  if (auto handle = std::exchange(_updateAnimationHandle, nullptr)) {
    handle->Cancel();
    handle->Dispose();
  }
}

void RodParametersPresenter::ClearAnimateFlags() {
  for (const auto parameter : Parameters) _animateParts[parameter] = false;
}

// Takes the rod by value, so the coroutine keeps it alive across the wait.
async::Task<void> RodParametersPresenter::UpdateView(ps::RodCardPtr rod) {
  if (!rod) co_return;
  const auto alive = _alive;
  // With updates 5 and 6 both waiting, 5 resumes, finds the counter at 6 and ends; only 6 fills
  // the view.
  const uint64_t serial = ++_updateSerial;
  if (_previousRodId == rod->ItemId && _updateAnimationHandle && View) {
    // Holds the view itself and not the presenter, so the check stays valid if the presenter goes
    // during the wait.
    std::function<bool()> settled = [view = View] { return !view->HasActiveProgressAnimations(); };
    auto wait = async::WaitUntil(std::move(settled), async::FramePhase::Update, _updateAnimationHandle->Token());
    co_await wait;
    // The alive test must come first: the counter is a member and can't be read once the presenter
    // is destroyed.
    if (!*alive || serial != _updateSerial) co_return;
  }
  // Read again after the wait, as the view may have been detached meanwhile.
  const auto view = View;
  if (!view) co_return;
  CancelUpdate();
  _updateAnimationHandle =
      std::make_shared<async::CancellationTokenSource>(async::CancellationTokenSource::CreateLinkedTokenSource({_lifetime->Token()}));
  // Must run before the new id is stored and before the flags are read below, or a flag raised for
  // one rod would animate a row of another.
  if (_previousRodId && *_previousRodId != rod->ItemId) ClearAnimateFlags();
  _previousRodId = rod->ItemId;
  view->SetInteractable(_data->IsLocationUnlocked());
  // The part cards of the rod's rarity.
  const auto partsOf = [&](ps::ItemType type, RodParameterType parameter) {
    return RodParameterViewData{_inventory->GetInventoryAmount(type, static_cast<int16_t>(rod->RarityEnum)), _animateParts[parameter]};
  };
  view->UpdateData(*rod, partsOf(ps::ItemType::PoleRodPart, RodParameterType::Power),
                   partsOf(ps::ItemType::ReelRodPart, RodParameterType::Speed),
                   partsOf(ps::ItemType::HandleRodPart, RodParameterType::BoosterBonus),
                   partsOf(ps::ItemType::LineRodPart, RodParameterType::Combo), _inventory->GetSoftCurrency(),
                   _updateAnimationHandle->Token());
  ClearAnimateFlags();
}

async::Task<void> RodParametersPresenter::UpgradeRodPartAsync(RodParameterType parameter) {
  if (_upgradeInProgress) co_return;
  const auto rod = _vData->SelectedItemData().Value();
  if (!rod) co_return;
  const auto alive = _alive;
  const auto inputLock = _inputLock;
  _upgradeInProgress = true;
  inputLock->RemoveAllHoles();
  inputLock->Activate();
  // Raised before the request, since the new record can reach UpdateView before the await returns.
  _animateParts[parameter] = true;
  std::exception_ptr failure;
  try {
    auto upgrade = _model->UpgradeRodPartAsync(rod->ItemId, parameter);
    const bool upgraded = co_await upgrade;
    if (!upgraded && *alive) _animateParts[parameter] = false;
  } catch (...) {
    // Kept until the input lock is released, then thrown on to the caller.
    failure = std::current_exception();
  }
  if (*alive) _upgradeInProgress = false;
  // Runs on the local copy, so the screen is unlocked even if the presenter was destroyed during
  // the request.
  inputLock->Deactivate();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace game::features::cards_menu

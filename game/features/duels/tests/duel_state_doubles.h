/*
 * Puts fakes in the place of the duel states' collaborators, so that a test can check from one
 * list in which order different parts were called. The fakes keep the caller's log by reference,
 * or by pointer in the hub, so the log must outlive them. Chest flights are the part with a life
 * of their own: one stays in the air until the test disposes it, which runs the listeners waiting
 * for the landing.
 */
#pragma once
// Recording stand-ins for what the duel's states show and call beside the
// session and the in-duel interface (game/ui/testing): the result screen with its chest, the chest flights and the chest popup,
// the fishing button, the duel sounds and the currency journal. Each writes
// its calls into one shared log, as "<part> <call>".
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/features/duels/states/duel_result_screen_view.h"
#include "game/fishing/audio/fishing_audio_systems.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/player_state/chest_records.h"
#include "game/player_state/currency_accounting.h"
#include "game/ui/chest_slots_faces.h"
#include "game/ui/duel_faces.h"
#include "game/ui/testing/recording_duel_interface.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "game/ui/flying_items/flying_item_interfaces.h"
#include "platform/engine/game_object.h"
#include "platform/system/event.h"

namespace game::features::duels::testing {

using ui::testing::CallLog;
using ui::testing::RecordingDuelInterface;
using ui::testing::RecordingRodSelectorButton;

// The calls of `log` that start with `prefix`.
CallLog Starting(const CallLog& log, const std::string& prefix);

class RecordingResultChest final : public IDuelResultChestView {
 public:
  explicit RecordingResultChest(CallLog& log);
  // Hands out a plain pointer; the icon member keeps ownership, so the pointer is good only while
  // this object or another holder keeps the icon alive.
  platform::engine::GameObject* IconObject() override { return icon.get(); }
  void UpdateForPresentation(const player_state::ChestData& chest) override {
    // The state is written as its number, so expected lines change if the enum is reordered.
    _log.push_back("Chest UpdateForPresentation " + std::to_string(static_cast<int>(chest.State)));
  }
  std::shared_ptr<platform::engine::GameObject> icon;

 private:
  CallLog& _log;
};

class RecordingResultScreen final : public IDuelResultScreenView {
 public:
  // The chest is declared before _log and so is built first; it therefore takes the parameter, not
  // the member, which is not bound yet.
  explicit RecordingResultScreen(CallLog& log) : chest(std::make_shared<RecordingResultChest>(log)), _log(log) {}
  void AssignData(std::shared_ptr<player_state::DuelStateModel>) override { _log.push_back("Result AssignData"); }
  void Show() override { _log.push_back("Result Show"); }
  void Hide() override { _log.push_back("Result Hide"); }
  void ClearData() override { _log.push_back("Result ClearData"); }
  // Not logged, as it is a query. A test can change closeAnimation to lengthen or shorten the wait
  // it describes.
  float CloseAnimationDuration() const override { return closeAnimation; }
  // Returns the same chest on each call, so its lines land in the same log as the screen's.
  std::shared_ptr<IDuelResultChestView> Chest() override { return chest; }
  std::shared_ptr<ui::DailyChallengeBadgeViewBase> DailyChallengeBadgeView() const override { return nullptr; }

  float closeAnimation = 0.5f;
  std::shared_ptr<RecordingResultChest> chest;

 private:
  CallLog& _log;
};

// A flight the test lands by disposing it.
class TestFlight final : public ui::IFlyingItemHandler {
 public:
  platform::DisposablePtr AddOnDispose(platform::Action listener) override { return _onDispose.Add(std::move(listener)); }
  void RemoveOnDispose(const platform::Action& listener) override { _onDispose.Remove(listener); }
  platform::DisposablePtr AddOnStart(platform::Action listener) override { return _onStart.Add(std::move(listener)); }
  void RemoveOnStart(const platform::Action& listener) override { _onStart.Remove(listener); }
  // A flight counts as animating from its creation and as completed from its disposal, with no
  // state in between.
  bool IsCompleted() const override { return _disposed; }
  bool IsAnimating() const override { return !_disposed; }
  std::shared_ptr<ui::IFlyingItemController> Controller() const override { return nullptr; }
  void Update() override {}
  void Dispose() override {
    // The flag is set before the listeners run, so they already see the flight as completed, and a
    // second Dispose, even from inside a listener, does nothing.
    if (std::exchange(_disposed, true)) return;
    _onDispose();
  }

 private:
  // Landing raises _onDispose. Start listeners are stored and can be removed, but this class does
  // not call them.
  platform::Event<> _onDispose, _onStart;
  bool _disposed = false;
};

class RecordingFlights final : public ui::IUiItemsFlyMechanicsService {
 public:
  explicit RecordingFlights(CallLog& log) : _log(log) {}
  std::shared_ptr<ui::IFlyingItemHandler> FlyChestToChestSlot(const ui::ChestToChestSlotFlyMechanicsParams& params) override;
  // This and the two Fly overloads return null and leave no line in the log; chest flights alone
  // are recorded.
  std::shared_ptr<ui::IFlyingItemHandler> FlyLureCardSimpleIconToResourceGroup(const ui::LureCardToLureButtonFlyMechanicsParams&) override {
    return nullptr;
  }
  std::shared_ptr<ui::IFlyingItemHandler> Fly(ui::TailedItemToUiElementFlyMechanicsParams) override { return nullptr; }
  std::shared_ptr<ui::IFlyingItemHandler> Fly(const ui::TailedItemToPointFlyMechanicsParams&) override { return nullptr; }
  // Stays false even while a TestFlight is in the air, since nothing here changes _active.
  const platform::reactive::IReadOnlyReactiveProperty<bool>& HasActiveAnimations() const override { return _active; }
  // The flights started, the latest last.
  std::vector<std::shared_ptr<TestFlight>> flights;
  // Plain pointers to the objects passed in, kept without ownership: compare them by address, and
  // use them only while the objects live.
  std::vector<platform::engine::GameObject*> flown;

 private:
  CallLog& _log;
  platform::reactive::ReactiveProperty<bool> _active{false};
};

class RecordingChestPopups final : public ui::IChestPopupOpener {
 public:
  explicit RecordingChestPopups(CallLog& log) : _log(log) {}
  void OpenSlot(int32_t slotId) override { _log.push_back("ChestScene OpenSlot " + std::to_string(slotId)); }
  void OpenNonListedChest(std::shared_ptr<player_state::ChestData> chest) override {
    // A null chest is logged as -1, so the call still shows in the log.
    _log.push_back("ChestScene OpenNonListedChest " + std::to_string(chest ? chest->Id : -1));
  }

 private:
  CallLog& _log;
};

class RecordingHub final : public fishing::FishingGameInterfaceController {
 public:
  // Must be set before either move is called, as both use it without a check.
  CallLog* log = nullptr;
  void MoveFishingButtonToDuelPos() override { log->push_back("FishingButton Duel"); }
  void MoveFishingButtonToRegularPos() override { log->push_back("FishingButton Regular"); }
};

class RecordingUiAudio final : public fishing::FishingGameUiAudioSystem {
 public:
  // The base class gets a null dependency; the overridden timeout sound only writes its line.
  explicit RecordingUiAudio(CallLog& log) : FishingGameUiAudioSystem(nullptr), _log(log) {}
  void PlayDuelTimeout() override { _log.push_back("Audio DuelTimeout"); }

 private:
  CallLog& _log;
};

class RecordingMixedAudio final : public fishing::MixedAudioSystem {
 public:
  // Built on null dependencies too. Start and stop write separate lines, so a test can check that
  // they come in pairs.
  explicit RecordingMixedAudio(CallLog& log) : MixedAudioSystem(nullptr, nullptr), _log(log) {}
  void StartDuelSetup() override { _log.push_back("Audio StartDuelSetup"); }
  void StopDuelSetup() override { _log.push_back("Audio StopDuelSetup"); }

 private:
  CallLog& _log;
};

class RecordingCurrencyJournal final : public player_state::ICoreGameCurrencyAccountingModel {
 public:
  explicit RecordingCurrencyJournal(CallLog& log) : _log(log) {}
  void OnDuelFinished(const std::vector<player_state::ItemValue>& rewards) override {
    // Only the number of rewards is logged: one currency item plus the rank item gives 2.
    _log.push_back("Journal OnDuelFinished " + std::to_string(rewards.size()));
  }
  // Left empty so that catches add no lines between the duel's own calls.
  void OnFishPulled(const player_state::FishRewards&) override {}

 private:
  CallLog& _log;
};

}  // namespace game::features::duels::testing

#pragma once
// One frame of the fight between the player and a hooked fish: hold, taps,
// the fish's state cycle, tension with its twitch ramps and limits, the
// line-break timer, energy, the power move and damage. Every value the
// interface shows lives in the round state, which this model writes each
// frame; it keeps only its timers and flags. dt is scaled game time (slow
// motion slows the fight), the hold timer runs on unscaled time.
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "game/fishing/pulling/mechanics_interfaces.h"
#include "game/fishing/pulling/pulling_readers.h"
#include "game/fishing/pulling/reel_input.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/cards/boosters_faces.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/services/area_progression/area_unlock_progress_service_face.h"
#include "platform/di/dependencies.h"

namespace game::fishing::pulling {

using FishState = ::Common::Base::Types::Enums::FishState;
using TensionRange = std::pair<float, float>;
// The bounds the tension bar is kept in: a little past empty and full.
inline constexpr float kLowestTension = -0.05f;
inline constexpr float kHighestTension = 1.05f;

class ICoreMechanicsModel : public IMechanicsInit, public IMechanicsReset, public IMechanicsUpdate {
 public:
  virtual bool LineIsBroken() const = 0;
  virtual bool FishIsCaught() const = 0;
  virtual bool FishingComplete() const = 0;
  virtual bool IsPowerMoveActive() const = 0;
  // Set by tutorial steps on entry and cleared on exit.
  virtual std::optional<TensionRange> TensionClamp() const = 0;
  virtual void SetTensionClamp(std::optional<TensionRange> clamp) = 0;
  // Clears the leftovers of the last round before a new cast.
  virtual void ResetAdditionalData() = 0;
  virtual void SetFishStateAndDuration(FishState nextState) = 0;
};

// The private timers, for the fight simulator's trace.
struct CoreMechanicsSnapshot {
  float CurrentStateTime = 0;
  float LineBreakingTime = 0;
  float DamageTime = 0;
  float DamageCumulative = 0;
  float HoldTime = 0;
  float TwickTime = 0;
  float TapAcummulatingTime = 0;
  float DamageMultiplier = 0;
  int32_t TwickTaps = 0;
  int32_t Taps = 0;
};

class CoreMechanicsModel final : public ICoreMechanicsModel {
 public:
  using Dependencies =
      platform::di::Deps<IPullingPlayerState, player_state::FishingStateModel, IReelInput, IPullingBalancing,
                         services::area_progression::IAreaUnlockProgressService, player_state::IEquippedRodCardsData,
                         player_state::IRodBoostersService>;

  CoreMechanicsModel(std::shared_ptr<IPullingPlayerState> playerState,
                     std::shared_ptr<player_state::FishingStateModel> fishingStateModel,
                     std::shared_ptr<IReelInput> reelInput, std::shared_ptr<IPullingBalancing> balancing,
                     std::shared_ptr<services::area_progression::IAreaUnlockProgressService> areaUnlockProgressService,
                     std::shared_ptr<player_state::IEquippedRodCardsData> equippedRodCardsData,
                     std::shared_ptr<player_state::IRodBoostersService> rodBoostersService);

  bool LineIsBroken() const override { return _lineIsBroken; }
  void SetLineIsBroken(bool value) { _lineIsBroken = value; }
  bool FishIsCaught() const override { return _fishIsCaught; }
  void SetFishIsCaught(bool value) { _fishIsCaught = value; }
  bool FishingComplete() const override { return _lineIsBroken || _fishIsCaught; }
  bool IsPowerMoveActive() const override { return _state->PowerMoveIsActive(); }
  // Setting it true counts one more power move of the fight.
  void SetIsPowerMoveActive(bool value);
  std::optional<TensionRange> TensionClamp() const override { return _tensionClamp; }
  void SetTensionClamp(std::optional<TensionRange> clamp) override { _tensionClamp = clamp; }
  const ReactiveBool& UpdateEnabled() const override { return _updateEnabled; }

  FishState GetFishState() const { return _state->FishData.FishState; }
  // Writes the line "[Fish State] {0}".
  void SetFishState(FishState state);
  float TensionBar() const { return _state->TensionBar(); }
  void SetTensionBar(float value) { _state->SetTensionBar(value); }
  float EnergyBar() const { return _state->EnergyBar(); }
  void SetEnergyBar(float value) { _state->SetEnergyBar(value); }
  float FishHealth() const { return _state->FishData.Health; }
  void SetFishHealth(float value) { _state->FishData.Health = value; }

  void InitMechanics() override {}
  void ResetAdditionalData() override;
  void ResetMechanics() override;
  void Update() override;
  void SetFishStateAndDuration(FishState nextState) override;

  // Queries the frame is built from.
  bool CanGainTensionByTapEnergy() const { return _tapAcummulatingTime > 0; }
  bool CanGainTensionByTap() const;
  bool CanGainTensionByHold() const { return _reelInput->Holding(); }
  bool CanIncreasePower() const { return !IsPowerMoveActive(); }
  bool CanStartTwickByHold() const { return _holdTime >= _state->TwickSettings.MinHoldTime; }
  bool CanStartTwickByTaps() const {
    return static_cast<int32_t>(_twickTapsQueue.size()) >= _state->TwickSettings.ConsequentTaps;
  }
  FishState GetNextFishState() const;
  // Fails with "This case is unprocessable" for a fish type it does not know.
  float GetStateDuration() const;
  CoreMechanicsSnapshot Snapshot() const;

 private:
  void UpdateHold();
  void UpdateTaps(float dt, float now);
  void UpdateFishState(float dt);
  void UpdateTension(float dt);
  void ProcessLineBreaking(float dt);
  void UpdateEnergy(float dt);
  void UpdatePowerMove();
  void UpdateDamage(float dt);
  float TwickRate(float dt);
  void ResetTwickTime() { _twickTime = 0; }
  void AddTension(float delta) { SetTensionBar(TensionBar() + delta); }
  void AddEnergy(float delta);
  float DepletionValue(float dt) const;
  static void TrimQueue(std::vector<float>& queue, float now, float window);

  bool _lineIsBroken = false;
  bool _fishIsCaught = false;
  std::optional<TensionRange> _tensionClamp;
  ReactiveBool _updateEnabled{true};
  std::shared_ptr<IPullingPlayerState> _playerState;
  std::shared_ptr<player_state::FishingStateModel> _state;
  std::shared_ptr<IReelInput> _reelInput;
  std::shared_ptr<IPullingBalancing> _balancing;
  std::shared_ptr<services::area_progression::IAreaUnlockProgressService> _areaUnlockProgressService;
  std::shared_ptr<player_state::IEquippedRodCardsData> _equippedRodCardsData;
  std::shared_ptr<player_state::IRodBoostersService> _rodBoostersService;
  std::vector<float> _twickTapsQueue;
  std::vector<float> _tapsQueue;
  float _currentStateTime = 0;
  float _lineBreakingTime = 0;
  float _damageTime = 0;
  float _damageCumulative = 0;
  float _lastPowerMoveDuration = 0;
  float _startHoldTime;
  bool _lastHoldState = false;
  float _holdTime = 0;
  float _twickTime = 0;
  float _damageMultiplier = 1;
  bool _zeroTensionBreaksLine;
  float _tapAcummulatingTime = 0;
  std::shared_ptr<const player_state::IRodConfig> _rodConfig;
};

}  // namespace game::fishing::pulling

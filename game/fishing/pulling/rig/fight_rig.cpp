/*
 * Builds a fight out of in-memory rows and runs it frame by frame. The constructor wraps the rows
 * in small adapters, binds them with the round state and the reel input in a container, and
 * resolves the fight from it. It then hooks the driver's input, update and late update phases.
 * StartFight copies rows into the round state and resets the fight; before that, frames run the
 * reel input and the hooks but not the fight. The adapters read the shared rows on each call, so
 * an edit shows at the next read, while values copied by StartFight wait for the next start.
 */
#include "game/fishing/pulling/rig/fight_rig.h"

#include "game/fishing/pulling/composite_core_mechanics_model.h"
#include "game/player_state/game_balancing_provider.h"
#include "game/services/area_progression/testing/fixed_area_unlock_progress_service.h"
#include "platform/engine/engine_random.h"

namespace game::fishing::pulling::rig {

namespace Enums = ::Common::Base::Types::Enums;
namespace sb = services::balancing;

namespace {

// Only the power move switch comes from the rows. The two coefficients are 1, which leaves a
// product unchanged, and the other answers are zero or empty.
class RowsGameRules final : public player_state::IGameRulesBalancing {
 public:
  explicit RowsGameRules(std::shared_ptr<const FightRows> rows) : _rows(std::move(rows)) {}
  bool PowerMoveEnabled() const override { return _rows->PowerMoveEnabled; }
  float FishHPCoefficient() const override { return 1; }
  double CalculateComboCoefficient(int32_t, int32_t) const override { return 1; }
  int32_t GetDuelDuration(Enums::DuelType) const override { return 0; }
  int16_t TutorialOfferId() const override { return 0; }
  player_state::ItemTypeItemId GetLureOrRodItemFromCardItem(const player_state::ItemTypeItemId&) const override {
    return {};
  }

 private:
  std::shared_ptr<const FightRows> _rows;
};

}  // namespace

// DrawBehaviours, when set, decides alone: even a null from it is returned without falling back to
// the list. The empty check keeps the indexing below from reading an empty vector.
std::shared_ptr<const sb::IFishTensionBehavioursConfig> RowsPullingBalancing::GetRandomFishTensionBehavioursConfig() const {
  if (_rows->DrawBehaviours) return _rows->DrawBehaviours();
  if (_rows->Behaviours.empty()) return nullptr;
  // The index must stay below the size, so this relies on Range leaving out its upper bound: with
  // three sets it gives 0, 1 or 2.
  const auto index = platform::engine::Random::Range(0, static_cast<int32_t>(_rows->Behaviours.size()));
  return _rows->Behaviours[static_cast<std::size_t>(index)];
}

// The bounds are stored as given, with no check that min is below max or that zones join up. The
// name comes from the id, so id 3 gives "zone 3".
std::shared_ptr<sb::RodTensionEntryConfig> MakeZone(int32_t id, float min, float max, float tension, float fish, float tap,
                                                    float hold, float random) {
  auto zone = std::make_shared<sb::RodTensionEntryConfig>();
  zone->_zoneName = "zone " + std::to_string(id);
  zone->_zoneId = id;
  zone->_tensionZoneMin = min;
  zone->_tensionZoneMax = max;
  zone->_randomZone = random;
  zone->_tensionInfluence = tension;
  zone->_fishSpeedInfluence = fish;
  zone->_playerTapSpeedInfluence = tap;
  zone->_playerHoldSpeedInfluence = hold;
  return zone;
}

// Each inner list needs at least four values, since at() throws std::out_of_range on a shorter
// one; further values are ignored. For example {1, 2, -0.5, 0.5} gives a time of 1 to 2 and a
// speed of -0.5 to 0.5. An empty outer list gives a set without steps, not null.
std::shared_ptr<sb::IFishTensionBehavioursConfig> MakeBehaviours(const std::vector<std::vector<float>>& steps) {
  auto set = std::make_shared<sb::FishTensionBehavioursConfigScriptableObjProvider>();
  for (const auto& values : steps) {
    auto step = std::make_shared<sb::FishTensionBehavioursStep>();
    step->_timeMin = values.at(0);
    step->_timeMax = values.at(1);
    step->_tensionSpeedMin = values.at(2);
    step->_tensionSpeedMax = values.at(3);
    set->StepsItems.push_back(step);
  }
  return set;
}

namespace {

// The rows' total Speed effect as the one active booster; none without it.
class RowsSpeedBooster final : public player_state::IRodBoostersService {
 public:
  explicit RowsSpeedBooster(std::shared_ptr<FightRows> rows) : _rows(std::move(rows)) {}
  bool IsBoosterActive(Enums::BoosterTypeEnum type) const override {
    return type == Enums::BoosterTypeEnum::Speed && _rows->SpeedBooster.has_value();
  }
  // With a single booster the total is that booster's own effect.
  bool TryGetTotalBoosterEffect(Enums::BoosterTypeEnum type, float& total) const override {
    return TryGetBoosterEffect(type, total);
  }
  bool TryGetBoosterEffect(Enums::BoosterTypeEnum type, float& effect) const override {
    // Returning here leaves the caller's effect untouched and keeps the empty optional from being
    // dereferenced below.
    if (!IsBoosterActive(type)) return false;
    effect = *_rows->SpeedBooster;
    return true;
  }
  // Unlike the effect, the value is written as 1 even when the answer is false, so callers must go
  // by the returned flag.
  bool TryGetBoosterValue(Enums::BoosterTypeEnum type, float& value) const override {
    value = 1;
    return IsBoosterActive(type);
  }

 private:
  std::shared_ptr<FightRows> _rows;
};

}  // namespace

// The rows are moved into the member, so the body reads Rows; the parameter is null by then.
FightRig::FightRig(std::shared_ptr<FightRows> rows, bool composite)
    : Rows(std::move(rows)), _driver(std::make_unique<platform::engine::FrameDriver>()) {
  // One object is bound under both reader interfaces below, so both answer from the same rows.
  auto readers = std::make_shared<RowsPullingBalancing>(Rows);
  EquippedRod = std::make_shared<player_state::SettableEquippedRodCardsData>();
  Tensions = std::make_shared<player_state::TensionData>();
  State = std::make_shared<player_state::FishingStateModel>(nullptr, EquippedRod, std::make_shared<RowsGameRules>(Rows),
                                                            nullptr, Tensions, nullptr);
  Reel = std::make_shared<ReelInputController>();
  auto boosters = std::make_shared<RowsSpeedBooster>(Rows);
  _areaProgress = std::make_shared<services::area_progression::testing::FixedAreaUnlockProgressService>();

  Container = std::make_shared<platform::di::DiContainer>("Fight");
  // These bindings come before anything is installed or resolved, so the fight finds its inputs in
  // the container when it is built.
  Container->Bind<player_state::FishingStateModel>().FromInstance(State);
  Container->Bind<IReelInput>().FromInstance(Reel);
  Container->Bind<IPullingBalancing>().FromInstance(readers);
  Container->Bind<IPullingPlayerState>().FromInstance(readers);
  Container->Bind<services::area_progression::IAreaUnlockProgressService>().FromInstance(_areaProgress);
  Container->Bind<player_state::IEquippedRodCardsData>().FromInstance(EquippedRod);
  Container->Bind<player_state::IRodBoostersService>().FromInstance(boosters);
  if (composite) {
    Container->Install<CompositeCoreMechanicsInstaller>();
    Container->ResolveRoots();
    Fight = Container->Resolve<ICoreMechanicsModel>();
    Core = Container->Resolve<CoreMechanicsModel>();
  } else {
    // Without the composite, Fight and Core point to the same object, so code using either handle
    // works in both setups.
    Container->Bind<CoreMechanicsModel>().AsSingle();
    Core = Container->Resolve<CoreMechanicsModel>();
    Fight = Core;
  }

  _subscriptions.push_back(_driver->OnInput.Add([this] {
    if (OnInput) OnInput(_frames);
  }));
  _subscriptions.push_back(_driver->OnUpdate.Add([this] {
    // The reel input is updated before the fight so that the fight sees this frame's button state.
    // Once the fight is complete only its own update stops; the reel and AfterFrame still run.
    Reel->Update();
    if (_started && !Fight->FishingComplete()) Fight->Update();
    if (AfterFrame) AfterFrame(_frames);
  }));
  // Runs after the fight's update, so a tap that is cleared late in the frame has been seen by the
  // fight first.
  _subscriptions.push_back(_driver->OnLateUpdate.Add([this] { Reel->LateUpdate(); }));
}

// The callbacks capture this, so they are detached here, while the driver and the members they use
// still exist.
FightRig::~FightRig() {
  for (auto& subscription : _subscriptions) subscription->Dispose();
}

// The state is filled before the resets, so these find the new rows in it. A second call starts
// another fight on the same objects, but the frame count runs on.
void FightRig::StartFight() {
  player_state::RodReelUpgrade reel;
  reel.Damage = Rows->Reel.Damage;
  reel.CastSpeedCoefficient = Rows->Reel.CastSpeedCoefficient;
  reel.PullSpeedCoefficient = Rows->Reel.PullSpeedCoefficient;
  player_state::RodLineUpgrade line;
  line.LowerLimitDamagePercent = Rows->Line.LowerLimitDamagePercent;
  line.UpperLimitDamagePercent = Rows->Line.UpperLimitDamagePercent;
  // The card gets exactly one reel step and one line step, each a vector of size 1 holding the
  // values copied above.
  EquippedRod->Rod.SetValue(std::make_shared<const player_state::RodCardData>(
      Rows->RodId, Enums::ItemRarity::Common, "", "", "", "", true, false, nullptr, player_state::LocationIdSet{}, false, 1, 1,
      1, 1, nullptr, nullptr, std::make_shared<const std::vector<player_state::RodReelUpgrade>>(1, reel),
      std::make_shared<const std::vector<player_state::RodLineUpgrade>>(1, line), std::nullopt));
  State->FishingProcessConfig = Rows->ProcessInUse();
  State->RodConfig = Rows->RodInUse();
  State->SetNewRodUpgrade(Rows->UpgradeInUse());
  State->SetupFishData(Rows->FishInUse());
  // Assigned after SetupFishData so that the type and health given in the rows replace whatever it
  // set.
  State->FishData.FishType = Rows->FishType;
  State->FishData.ItemType = Rows->IsFish ? Enums::ItemType::Fish : Enums::ItemType::Currency;
  // Current and total health are equal at the start: Health = 100 gives 100 of 100.
  State->FishData.Health = State->FishData.TotalHealth = Rows->Health;
  // The fight reads the progress as it starts.
  _areaProgress->Model.Progress = Rows->AreaProgress;
  Fight->ResetAdditionalData();
  Fight->ResetMechanics();
  _started = true;
}

// The index rises only after the step, so both hooks of the first frame get 0 and Frames() is 1
// afterwards.
void FightRig::Frame(float dt) {
  _driver->Step(1, dt);
  ++_frames;
}

}  // namespace game::fishing::pulling::rig

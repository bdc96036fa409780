#include "game/fishing/pulling/rig/fight_rig.h"

#include "game/fishing/pulling/composite_core_mechanics_model.h"
#include "platform/engine/engine_random.h"

namespace game::fishing::pulling::rig {

namespace Enums = ::Common::Base::Types::Enums;
namespace sb = services::balancing;

namespace {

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

std::shared_ptr<const sb::IFishTensionBehavioursConfig> RowsPullingBalancing::GetRandomFishTensionBehavioursConfig() const {
  if (_rows->DrawBehaviours) return _rows->DrawBehaviours();
  if (_rows->Behaviours.empty()) return nullptr;
  const auto index = platform::engine::Random::Range(0, static_cast<int32_t>(_rows->Behaviours.size()));
  return _rows->Behaviours[static_cast<std::size_t>(index)];
}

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

FightRig::FightRig(std::shared_ptr<FightRows> rows, bool composite)
    : Rows(std::move(rows)), _driver(std::make_unique<platform::engine::FrameDriver>()) {
  auto readers = std::make_shared<RowsPullingBalancing>(Rows);
  EquippedRod = std::make_shared<stand_ins::EquippedRodCardsData>();
  Tensions = std::make_shared<player_state::TensionData>();
  State = std::make_shared<player_state::FishingStateModel>(nullptr, EquippedRod, std::make_shared<RowsGameRules>(Rows),
                                                            nullptr, Tensions, nullptr);
  Reel = std::make_shared<ReelInputController>();
  auto boosters = std::make_shared<stand_ins::RodsBoostersService>();
  boosters->HandleEffectOf = [rows = Rows](Enums::BoosterTypeEnum type) -> std::optional<float> {
    return type == Enums::BoosterTypeEnum::Speed ? rows->SpeedBooster : std::nullopt;
  };
  boosters->IsActivated = [](Enums::BoosterTypeEnum) { return true; };
  boosters->EffectValueOf = [](Enums::BoosterTypeEnum) -> std::optional<float> { return 1.0f; };
  auto progress = std::make_shared<stand_ins::AreaUnlockProgressService>();
  // The progress as a ratio of whole stars, to a thousandth.
  progress->TotalStars = [rows = Rows] { return static_cast<int32_t>(rows->AreaProgress * 1000 + 0.5f); };
  progress->NextLockedAreaStars = [] { return 1000; };

  Container = std::make_shared<platform::di::DiContainer>("Fight");
  Container->Bind<player_state::FishingStateModel>().FromInstance(State);
  Container->Bind<IReelInput>().FromInstance(Reel);
  Container->Bind<IPullingBalancing>().FromInstance(readers);
  Container->Bind<IPullingPlayerState>().FromInstance(readers);
  Container->Bind<stand_ins::AreaUnlockProgressService>().FromInstance(progress);
  Container->Bind<stand_ins::EquippedRodCardsData>().FromInstance(EquippedRod);
  Container->Bind<stand_ins::IRodBoostersService>().FromInstance(boosters);
  if (composite) {
    Container->Install<CompositeCoreMechanicsInstaller>();
    Container->ResolveRoots();
    Fight = Container->Resolve<ICoreMechanicsModel>();
    Core = Container->Resolve<CoreMechanicsModel>();
  } else {
    Container->Bind<CoreMechanicsModel>().AsSingle();
    Core = Container->Resolve<CoreMechanicsModel>();
    Fight = Core;
  }

  _subscriptions.push_back(_driver->OnInput.Add([this] {
    if (OnInput) OnInput(_frames);
  }));
  _subscriptions.push_back(_driver->OnUpdate.Add([this] {
    Reel->Update();
    if (_started && !Fight->FishingComplete()) Fight->Update();
    if (AfterFrame) AfterFrame(_frames);
  }));
  _subscriptions.push_back(_driver->OnLateUpdate.Add([this] { Reel->LateUpdate(); }));
}

FightRig::~FightRig() {
  for (auto& subscription : _subscriptions) subscription->Dispose();
}

void FightRig::StartFight() {
  auto rod = std::make_shared<stand_ins::RodCardData>();
  rod->ItemId = Rows->RodId;
  EquippedRod->EquippedRod.SetValue(rod);
  EquippedRod->ReelUpgradeOf = [rows = Rows](int16_t, int32_t) { return rows->Reel; };
  EquippedRod->LineUpgradeOf = [rows = Rows](int16_t, int32_t) { return rows->Line; };
  State->FishingProcessConfig = Rows->ProcessInUse();
  State->RodConfig = Rows->RodInUse();
  State->SetNewRodUpgrade(Rows->UpgradeInUse());
  State->SetupFishData(Rows->FishInUse());
  State->FishData.FishType = Rows->FishType;
  State->FishData.ItemType = Rows->IsFish ? Enums::ItemType::Fish : Enums::ItemType::Currency;
  State->FishData.Health = State->FishData.TotalHealth = Rows->Health;
  Fight->ResetAdditionalData();
  Fight->ResetMechanics();
  _started = true;
}

void FightRig::Frame(float dt) {
  _driver->Step(1, dt);
  ++_frames;
}

}  // namespace game::fishing::pulling::rig

#include "game/fishing/tests/pulling_state_fixture.h"

#include <nlohmann/json.hpp>

namespace game::fishing::testing::pulling_state {

PullingState::PullingState() {
  auto rodUpgrade = std::make_shared<ps::RodUpgradeConfigData>();
  rodUpgrade->SetRodPowerLevelToGainEnergyTAP(0.3f);
  state->RodUpgradeConfig = rodUpgrade;
  state->FishData.TotalHealth = 200;
  state->FishData.Health = 150;
  host = GameObject::Create("Host")->AddComponent<Quellbay::Utils::CoroutineManager>();
  reelSettings->HighTensionThreshold = 0.9f;
  BuildInterface();
  rods->Rod.SetValue(rod);
  factory = std::make_shared<FishMoveStrategyFactory>([this] {
    fish = std::make_shared<SteppingFish>(calls);
    return fish;
  });
  strategy = std::make_shared<ClassicPullingStateStrategy>(
      settings, state, fight, rodMove, factory, std::make_shared<RecordingSetup>(calls), host,
      std::make_shared<PullModelProvider>(model), std::make_shared<RecordingAccounting>(calls), rods, ui);
  engine.Step();
}

void PullingState::BuildInterface() {
  auto buttonObject = GameObject::Create("ReelButton");
  buttonObject->SetActive(false);
  auto button = buttonObject->AddComponent<ReelButtonController>();
  button->_rect = buttonObject->AddComponent<platform::engine::RectTransform>();
  button->_animator = buttonObject->AddComponent<platform::ui::Animator>();
  button->_reelHandle = Rect("Handle", {10, 10}, &buttonObject->transform());
  button->_handle = button->_reelHandle->gameObject().AddComponent<platform::ui::Image>();
  button->_innerIcon = GameObject::Create("Inner", &buttonObject->transform())->AddComponent<platform::ui::Image>();
  button->_outerIcon = GameObject::Create("Outer", &buttonObject->transform())->AddComponent<platform::ui::Image>();
  button->_powerUp = GameObject::Create("PowerUp", &buttonObject->transform())->AddComponent<platform::ui::Image>();
  button->_powerMoveUiEffects = GameObject::Create("Fx", &buttonObject->transform())->AddComponent<platform::ui::ParticleSystem>();
  button->Construct(host, input, reelSettings, rods);
  buttonObject->SetActive(true);

  auto captionObject = GameObject::Create("ReelButtonText");
  auto caption = captionObject->AddComponent<ReelButtonTextController>();
  for (auto* text : {&caption->_throwText, &caption->_holdText, &caption->_tapText, &caption->_pullText, &caption->_letGoText})
    *text = GameObject::Create("Caption", &captionObject->transform());
  caption->Construct(reelSettings);

  auto barObject = GameObject::Create("FishHealthBar");
  barObject->AddComponent<platform::engine::RectTransform>()->SetSizeDelta({200, 40});
  barObject->SetActive(false);
  auto bar = barObject->AddComponent<HealthBar>();
  bar->_fill = GameObject::Create("Fill", &barObject->transform())->AddComponent<platform::ui::Image>();
  const auto text = [&](const char* name) {
    auto object = GameObject::Create(name, &barObject->transform());
    object->AddComponent<platform::engine::RectTransform>();
    return object->AddComponent<platform::ui::Text>();
  };
  bar->_healthText = text("Health");
  bar->_damageText = text("Damage");
  bar->Construct(host, std::make_shared<HealthBarSettings>());
  auto mover = barObject->AddComponent<HealthBarMover>();
  mover->_canvasRect = Rect("Canvas", {1000, 2000});
  mover->_camera = GameObject::Create("Camera")->AddComponent<platform::engine::Camera>();
  mover->_camera->transform().SetPosition({0, 0, -20});
  mover->_fishingArea = GameObject::Create("FishArea")->AddComponent<Area>();
  mover->_settings = std::make_shared<HealthBarSettings>();
  barObject->SetActive(true);

  auto circles = GameObject::Create("WaterCircles")->AddComponent<WaterCirclesController>();
  circles->_pointRipple = GameObject::Create("Point", &circles->transform())->AddComponent<platform::ui::ParticleSystem>();
  circles->_longRipple = GameObject::Create("Long", &circles->transform())->AddComponent<platform::ui::ParticleSystem>();

  ui = std::make_shared<PullingInterface>();
  ui->reelInput = input;
  ui->reelButton = button;
  ui->reelButtonText = caption;
  ui->fishBait = GameObject::Create("Bait")->AddComponent<FishBaitController>();
  ui->bars = std::make_shared<RecordingBars>(calls);
  ui->tensionBar = std::make_shared<NoTensionBar>();
  ui->energyBar = std::make_shared<DummyEnergyBarUpdateMechanics>();
  ui->healthBar = bar;
  ui->healthBarMover = mover;
  ui->tensionHints = std::make_shared<RecordingHints>(calls);
  ui->waterCircles = circles;
  ui->audio = audio;
  ui->reelAudio = std::make_shared<QuietReelAudio>();
  ui->reelAudioMechanics = std::make_shared<QuietReelAudioMechanics>();
  ui->screenAlert = alert;
  ui->cheats = std::make_shared<stand_ins::FishingCheats>();
}

void PullingState::Enter() {
  callbacks = std::make_shared<sm::PullingStateCallbacks>(
      platform::Action([this] {
        calls.push_back("LineBroke");
        strategy->Exit();
      }),
      platform::Action([this] {
        calls.push_back("ExitState");
        strategy->Exit();
      }));
  strategy->Start(callbacks);
}

int PullingState::StepUntilLogged(const std::string& entry, int maxFrames, float dt) {
  for (int frame = 1; frame <= maxFrames; ++frame) {
    engine.Step(1, dt);
    if (Logged(entry)) return frame;
  }
  return -1;
}

PullingStickState::PullingStickState() {
  auto canvasObject = GameObject::Create("Canvas");
  canvasObject->AddComponent<platform::engine::RectTransform>()->SetSizeDelta({1000, 500});
  canvas = canvasObject->AddComponent<platform::ui::Canvas>();
  const auto layout = MakePullingStickLayout(
      nlohmann::json::parse(R"({"_radius": 50, "_followRate": 1, "_maxAllowedCombo": 10, "_arrowFollowRate": 1})"));
  stickUi = platform::engine::Instantiate(*layout, &canvas->transform())->GetComponent<PullingStickUIController>();
  stickUi->Construct(canvas);
  stickUi->_hint->Construct(host, nullptr);
  camera = GameObject::Create("Camera")->AddComponent<platform::engine::Camera>();
  camera->transform().SetPosition({0, 5, -20});
  mechanics = std::make_shared<pulling::PullingStickMechanics>(stickModel, state, camera, std::make_shared<FixedStickBalancing>());
  stick = Make();
}

std::shared_ptr<PullingStickStateStrategy> PullingStickState::Make() {
  return std::make_shared<PullingStickStateStrategy>(stickModel, mechanics, settings, state, factory, ui->fishBait, rodMove, stickUi,
                                                     ui->healthBar, ui->healthBarMover, ui->waterCircles, ui->reelAudio,
                                                     ui->reelAudioMechanics, host, std::make_shared<RecordingSetup>(calls),
                                                     std::make_shared<PullModelProvider>(PullingState::model), rods);
}

void PullingStickState::EnterStick() {
  callbacks = std::make_shared<sm::PullingStateCallbacks>(
      platform::Action([this] {
        calls.push_back("LineBroke");
        stick->Exit();
      }),
      platform::Action([this] {
        calls.push_back("ExitState");
        stick->Exit();
      }));
  stick->Start(callbacks);
}

pulling::StickPullingValues FixedStickBalancing::StickValues() const {
  pulling::StickPullingValues values;
  values.ComboIncreaseRate = 1;
  values.ComboDecreaseRate = 1;
  values.TimeToShowHint = 10;
  values.TimeToBreakLine = 0.5f;
  values.DamageMultiplier = 1;
  values.TargetZoneSize = 90;
  values.DirectionWeight = 1;
  values.MaxCombo = 10;
  return values;
}

}  // namespace game::fishing::testing::pulling_state

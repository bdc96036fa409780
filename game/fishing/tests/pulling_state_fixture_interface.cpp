/*
 * Builds the fight's interface from game objects created in code and gathers it in `ui`. The
 * button, caption, health bar, mover, bait and water circles are the real components with their
 * fields filled by hand, while the bars, hints, tension bar and reel audio are doubles. The host,
 * input, settings, rod provider, audio and alert are taken from the fixture, so they have to be
 * set before this runs.
 */
#include "game/fishing/tests/pulling_state_fixture.h"

namespace game::fishing::testing::pulling_state {

// The fight's interface laid out by hand, compiled apart from the state's
// own wiring.
void PullingState::BuildInterface() {
  auto buttonObject = GameObject::Create("ReelButton");
  // Kept inactive until every field is filled and Construct has run, so nothing that runs on
  // activation meets a half-wired button.
  buttonObject->SetActive(false);
  auto button = buttonObject->AddComponent<ReelButtonController>();
  button->_rect = buttonObject->AddComponent<platform::engine::RectTransform>();
  button->_animator = buttonObject->AddComponent<platform::ui::Animator>();
  // The rect comes first because the handle's image is added to that same object on the next line.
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
  // Iterates over the addresses of the fields so that the assignment reaches the controller. Each
  // caption gets an object of its own, though all share a name.
  for (auto* text : {&caption->_throwText, &caption->_holdText, &caption->_tapText, &caption->_pullText, &caption->_letGoText})
    *text = GameObject::Create("Caption", &captionObject->transform());
  caption->Construct(reelSettings);

  auto barObject = GameObject::Create("FishHealthBar");
  barObject->AddComponent<platform::engine::RectTransform>()->SetSizeDelta({200, 40});
  // Inactive until both the bar and its mover, which sit on this one object, are wired.
  barObject->SetActive(false);
  auto bar = barObject->AddComponent<HealthBar>();
  bar->_fill = GameObject::Create("Fill", &barObject->transform())->AddComponent<platform::ui::Image>();
  // Adds the RectTransform before the text and returns the text, so the two labels are built
  // alike.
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
  // A separate settings instance from the one given to the bar: changing one leaves the other as
  // it was.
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
  // The bars and the hints are the parts of the interface that write to `calls`; adding logging to
  // another double would change the exact lists the tests expect.
  ui->bars = std::make_shared<RecordingBars>(calls);
  ui->tensionBar = std::make_shared<NoTensionBar>();
  ui->energyBar = std::make_shared<DummyEnergyBarUpdateMechanics>();
  ui->healthBar = bar;
  ui->healthBarMover = mover;
  ui->tensionHints = std::make_shared<RecordingHints>(calls);
  ui->waterCircles = circles;
  // The same audio system whose sounds end up in the fixture's recording player, where a test
  // collects them with Take.
  ui->audio = audio;
  ui->reelAudio = std::make_shared<QuietReelAudio>();
  ui->reelAudioMechanics = std::make_shared<QuietReelAudioMechanics>();
  ui->screenAlert = alert;
  ui->cheats = std::make_shared<testing::CountingCheatHooks>();
}

}  // namespace game::fishing::testing::pulling_state

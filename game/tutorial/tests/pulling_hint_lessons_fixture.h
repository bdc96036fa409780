/*
 * Extends the fight scene with the two hint lessons and turns their requests to the hint layer
 * into text lines a test can compare. SetUp passes the tables and extra bindings to the base
 * fixture's Build, which applies them before the scene is announced. A test then sets the catch
 * count, moves the machine, plays frames with Frame and reads the new requests with Taken. The
 * lessons and the test share one recorder, whose lock flag decides how a show request is written
 * down.
 */
#pragma once
// The fight lessons' hints in the fight lessons' scene: the hint layer
// recorded, the bars' and icons' objects, and the tables of the hints from
// the second catch on.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/player_state/item_consts.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "game/tutorial/lessons/pulling_hint_lessons.h"
#include "game/tutorial/lessons/success_hint_lessons.h"
#include "game/tutorial/tests/lesson_round_parts.h"
#include "game/tutorial/tests/pulling_lessons_fixture.h"

namespace game::tutorial::testing {

// Records what the lessons ask of the hint layer; a request made while new
// hints are locked is dropped, as the layer drops it.
class RecordingHintService final : public ui::IHintService {
 public:
  // A request under the lock is still written, as "dropped Too low on bars" instead of "show Too
  // low on bars", so a test can tell a refused request from one never made. Both pointers are read
  // and must not be null.
  void ShowHint(const std::shared_ptr<platform::engine::RectTransform>& rect,
                const std::shared_ptr<ui::HintData>& data) override {
    calls.push_back((locked ? "dropped " : "show ") + data->Text + " on " + rect->gameObject().name());
  }
  // Written down whether or not a hint was shown there, and regardless of the lock.
  void HideHint(const platform::engine::RectTransform& rect) override {
    calls.push_back("hide on " + rect.gameObject().name());
  }
  void HideAllHints(int excludeHigherThanPriority) override {
    calls.push_back("hide all up to " + std::to_string(excludeHigherThanPriority));
  }
  // The lock is a flag and not a counter: one unlock opens the layer however many locks came
  // before.
  void LockNewHintsAppearing() override {
    locked = true;
    calls.push_back("lock");
  }
  void UnlockNewHintsAppearing() override {
    locked = false;
    calls.push_back("unlock");
  }
  // The queries give fixed answers and do not follow the recorded calls, so the lessons cannot
  // learn from here that a hint is up.
  bool CheckHintIsActive(const platform::engine::RectTransform&) const override { return false; }
  std::shared_ptr<platform::engine::RectTransform> GetHintRectTransform(const platform::engine::RectTransform&) const override {
    return nullptr;
  }
  std::shared_ptr<platform::engine::RectTransform> GetHighlightRect() const override { return nullptr; }
  float Border() const override { return 10; }

  std::vector<std::string> calls;
  bool locked = false;
};

// The name matters beyond debugging: the recorder prints it, so "power up icon" has to match the
// tests' expected lines.
inline std::shared_ptr<platform::engine::RectTransform> MakeRect(const std::string& name, platform::engine::Vector2 size,
                                                                 platform::engine::Vector3 position) {
  auto object = platform::engine::GameObject::Create(name);
  auto rect = object->AddComponent<platform::engine::RectTransform>();
  rect->SetSizeDelta(size);
  rect->SetPosition(position);
  return rect;
}

// Hints from the second catch to the fourth, except the second; the tension
// hints at 0.2 and 0.8, each shown for at least a second.
inline nlohmann::json HintTables() {
  // The assignment below replaces the whole tutorial table, so the overrides from Thresholds do
  // not carry over; the rod rows do.
  auto tables = WithRodModifier();
  // With 4 and 2 the swipe hint is shown at catch counts 1 and 3, and left out at 0, 2 and 4.
  tables["TutorialConfigGSI"] = ShippedRows("TutorialConfigGSI", {{"FishingNumberDuelUnlock", {{"Value", 4}}},
                                                                  {"FishingNumberEnergyTutorRedZone", {{"Value", 2}}}});
  tables["TutorialTensionLimitPullingStateSettingsGSI"] =
      Rows({{"1", {{"MinTension", 0.2}, {"MaxTension", 0.8}, {"ShowHintTime", 1.0}}}});
  // The tension texts have priority 0 and the swipe text 3. The tension requests go with "hide all
  // up to 0", which stays below the swipe hint's priority.
  tables["TutorialFishingGSI"] = Rows({{"13", {{"Text", {{"EN", "Too low"}}}, {"Priority", 0}}},
                                       {"14", {{"Text", {{"EN", "Too high"}}}, {"Priority", 0}}},
                                       {"32", {{"Text", {{"EN", "Swipe up"}}}, {"Priority", 3}}}});
  return tables;
}

class PullingHintLessons : public PullingLessons {
 protected:
  void SetUp() override {
    PullingLessons::SetUp();
    // The callback runs inside Build, after the base has made its scene and fishing state. The
    // objects it creates are kept in members so that they outlast SetUp.
    Build(HintTables(), [this](platform::di::DiContainer& c) {
      barsObject = platform::engine::GameObject::Create("bars");
      // This position is where the power-up icon is later measured from: with an icon 60 high, its
      // expected y is 500 - 30 = 470.
      barsObject->AddComponent<platform::engine::RectTransform>()->SetPosition({300, 500, 0});
      auto bars = barsObject->AddComponent<fishing::CoreMechanicsBarsViewController>();
      iconsObject = platform::engine::GameObject::Create("icons");
      iconsObject->AddComponent<platform::engine::RectTransform>();
      icons = iconsObject->AddComponent<ui::SpecialTutorialIconsController>();
      // The icon is assigned before Construct runs, so the controller has it from the start.
      icons->_powerUpHint = MakeRect("power up icon", {80, 60}, {0, 0, 0});
      icons->Construct();
      arrowsObject = platform::engine::GameObject::Create("arrows");
      auto arrows = arrowsObject->AddComponent<ui::ArrowsUiHighlightController>();
      auto indents = MakeRect("indents", {0, 50}, {0, 0, 0});
      c.Bind<ui::IHintService>().FromInstance(hints);
      c.Bind<services::localisation::LocalisationDataProvider>().FromInstance(
          std::make_shared<services::localisation::LocalisationDataProvider>(
              nullptr, std::make_shared<services::localisation::StorageLocalisationProvider>(), nullptr, nullptr, nullptr));
      c.Bind<ui::IntentsConstants>().FromInstance(std::make_shared<ui::IntentsConstants>(*arrows, *hints, *indents));
      c.Bind<ui::SpecialTutorialIconsController>().FromInstance(icons);
      c.Bind<fishing::CoreMechanicsBarsViewController>().FromInstance(bars);
      c.Bind<TutorialTensionLimitPullingStateStrategy>().AsSingle();
      c.Bind<PowerMoveReadyPullingStateStrategy>().AsSingle();
      Ext::BindRemoteOverridableActivationStrategy<TensionLimitsStatesActivationStrategy, TensionLimitsStatesConfigurator>(c);
      Ext::BindRemoteOverridableActivationStrategy<PowerMoveReadyStatesActivationStrategy,
                                                   PowerMoveReadyStatesConfigurator>(c);
    });
  }
  // One frame with the bars at these values.
  void Frame(float tension, float energy = 0) {
    // The limit is set to 1 before the energy, so the energy argument reads as a fraction: 1.0 is
    // a full bar and 0.4 is not.
    fishingState->SetTensionBar(tension);
    fishingState->EnergyLimit = 1;
    fishingState->SetEnergyBar(energy);
    scene->engine.Step(1);
  }
  // What the layer was asked since the last look.
  std::vector<std::string> Taken() {
    // Copies, then clears, so each comparison covers just the requests since the previous one.
    auto calls = hints->calls;
    hints->calls.clear();
    return calls;
  }

  // Created with the fixture, so it exists by the time SetUp binds it.
  std::shared_ptr<RecordingHintService> hints = std::make_shared<RecordingHintService>();
  std::shared_ptr<platform::engine::GameObject> barsObject, iconsObject, arrowsObject;
  std::shared_ptr<ui::SpecialTutorialIconsController> icons;
};

}  // namespace game::tutorial::testing

/*
 * Builds the overlay's rows from the quality manager, the benchmark switch and a frame counter,
 * and turns a press by label into a call on one of them. Construct, reached through Inject, has to
 * run first, because Scale and Rows use the injected pointers without a test. Rows makes a new
 * list per call: its labels are texts of the state at that moment, while its buttons are closures
 * that act when pressed. Press looks through a list of its own from Rows.
 */
#include "game/services/performance/performance_manager_hud.h"

#include <cmath>

#include "game/services/performance/quality_manager.h"
#include "libs/game_utils/scene_components.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/log_console.h"
#include "platform/engine/screen.h"

namespace game::services::performance {

namespace {

std::string Flag(bool value) { return value ? "True" : "False"; }

// A count without a name is shown as its number, so 3 reads "3".
std::string FpsLevelName(int vSyncCount) {
  switch (vSyncCount) {
    case 0: return "Unlimited";
    case 1: return "Original";
    case 2: return "Half";
    default: return std::to_string(vSyncCount);
  }
}

}  // namespace

void PerformanceManagerHud::Construct(std::shared_ptr<QualityManager> qualityManager,
                                      std::shared_ptr<IBenchmarkCheats> fishingCheats) {
  _qualityManager = std::move(qualityManager);
  _fishingCheats = std::move(fishingCheats);
}

void PerformanceManagerHud::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  platform::engine::InjectMethod(*this, &PerformanceManagerHud::Construct, container, arguments);
}

float PerformanceManagerHud::Scale() const { return _qualityManager->HalfResolutionEnabled() ? 0.5f : 1.0f; }

// The product is cut to a whole number, not rounded: the default 18 gives 9 at half resolution,
// and 15 would give 7.
int PerformanceManagerHud::SpaceSize() const { return static_cast<int>(static_cast<float>(_spaceSize) * Scale()); }
int PerformanceManagerHud::FontSize() const { return static_cast<int>(static_cast<float>(_fontSize) * Scale()); }

std::vector<PerformanceManagerHud::Row> PerformanceManagerHud::Rows() const {
  auto quality = _qualityManager;
  std::vector<Row> rows;
  rows.push_back({1, "Set quality automatically:" + Flag(quality->AutomaticQualityLevel()),
                  {{"True", [quality] { quality->SetAutomaticQualityLevel(true); }},
                   {"False", [quality] { quality->SetAutomaticQualityLevel(false); }}}});
  Row levels{1, "Quality level:" + std::to_string(quality->QualityLevel()), {}};
  // The closure copies the level and the manager's pointer, so a button still works after the loop
  // and after the overlay itself is gone.
  for (const int32_t level : QualityManager::GetQualityLevels())
    levels.buttons.push_back({"Level " + std::to_string(level),
                              [quality, level] { quality->SetQualityLevel(static_cast<GraphicsSettings>(level)); }});
  rows.push_back(std::move(levels));
  rows.push_back({1, "Half resolution:" + Flag(quality->HalfResolutionEnabled()),
                  {{"Full", [quality] { quality->SetHalfResolutionEnabled(false); }},
                   {"Half", [quality] { quality->SetHalfResolutionEnabled(true); }}}});
  rows.push_back({1, "FPS:" + FpsLevelName(quality->CutFps()),
                  {{"Unlimited", [quality] { quality->SetCutFps(0); }},
                   {"Original", [quality] { quality->SetCutFps(1); }},
                   {"Half", [quality] { quality->SetCutFps(2); }}}});
  rows.push_back({1, "Physics enabled:" + Flag(quality->PhysicsEnabled()),
                  {{"Enabled", [quality] { quality->SetPhysicsEnabled(true); }},
                   {"Disabled", [quality] { quality->SetPhysicsEnabled(false); }}}});
  // Rows is const but Destroy needs a mutable object, hence the cast. The Quit button shares
  // ownership of the overlay, which therefore lives at least as long as a kept row list.
  auto self = std::static_pointer_cast<PerformanceManagerHud>(const_cast<PerformanceManagerHud*>(this)->shared_from_this());
  rows.push_back({1, {}, {{"Quit", [self] { platform::engine::Object::Destroy(self.get()); }}}});
  auto counter = gameObject().GetComponentInChildren<Quellbay::Utils::FpsCounterOverlay>(true);
  rows.push_back({2, "Fps counter enabled:" + Flag(counter && counter->isActiveAndEnabled()),
                  {{"Enabled", [counter] { if (counter) counter->SetEnabled(true); }},
                   {"Disabled", [counter] { if (counter) counter->SetEnabled(false); }}}});
  auto cheats = _fishingCheats;
  rows.push_back({2, "benchmark enabled:" + Flag(cheats->BenchmarkAvailable()),
                  {{"Enabled", [cheats] { cheats->StartBenchmark(); }}, {"Disabled", [cheats] { cheats->StopBenchmark(); }}}});
  rows.push_back({2, {}, {{"Print current resolution", [] {
                             platform::engine::EngineLog::Log(platform::engine::Screen::currentResolution().ToString());
                           }}}});
  return rows;
}

// Several rows share button labels: "Half" alone presses the resolution row, which comes first,
// while "Half" with "FPS:" caps the frame rate.
bool PerformanceManagerHud::Press(const std::string& buttonLabel, const std::string& rowLabel) {
  for (const auto& row : Rows()) {
    // Matches at the start only, because the rest of a label is the current value. With a row
    // label given, rows without a label, such as Quit's, are passed over.
    if (!rowLabel.empty() && row.label.rfind(rowLabel, 0) != 0) continue;
    for (const auto& button : row.buttons)
      if (button.label == buttonLabel) {
        button.press();
        return true;
      }
  }
  return false;
}

}  // namespace game::services::performance

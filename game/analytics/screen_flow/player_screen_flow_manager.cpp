/*
 * Keeps two capped histories of entered screens, one with repeats and one where a repeated name
 * continues the running stay. Popup calls go through NextScreen, which records the entry and
 * announces the stay a new name ends; TriggerEvent announces without recording.
 */
#include "game/analytics/screen_flow/player_screen_flow_manager.h"

#include "libs/foundation/numbers_extensions.h"
#include "platform/system/device_clock.h"

namespace game::analytics {

namespace {

// One erase is enough, as a recording adds at most one entry: the ninth pushes out the oldest.
void KeepNewestScreens(std::vector<PlayerScreenFlowManager::ScreenInfo>& backlog) {
  if (backlog.size() > PlayerScreenFlowManager::MaxBacklogSize) backlog.erase(backlog.begin());
}

}  // namespace

std::optional<PlayerScreenFlowManager::ScreenInfo> PlayerScreenFlowManager::LastDistinctScreen() const {
  if (_distinctScreensBacklog.empty()) return std::nullopt;
  return _distinctScreensBacklog.back();
}

std::optional<PlayerScreenFlowManager::ScreenInfo> PlayerScreenFlowManager::GetSourceScreen() const {
  if (_screensBacklog.size() < 2) return std::nullopt;
  // After shop, map, map this gives map, not shop.
  return _screensBacklog[_screensBacklog.size() - 2];
}

void PlayerScreenFlowManager::NextScreen(const std::string& screenName) {
  if (screenName.empty()) return;
  // Copied before recording, which changes the newest entry.
  const auto previous = LastDistinctScreen();
  RecordScreenEntry(screenName);
  // The same name again continues the stay that is running.
  if (!previous || previous->Name != screenName) AnnounceStay(previous);
}

void PlayerScreenFlowManager::OpenPopUp(const std::string& screenName) {
  const auto current = LastDistinctScreen();
  _backScreenName = current ? current->Name : std::string();
  NextScreen(screenName);
}

void PlayerScreenFlowManager::ClosePopUp() {
  NextScreen(_backScreenName);
  // A second close then passes an empty name, which NextScreen ignores.
  _backScreenName.clear();
}

void PlayerScreenFlowManager::TriggerEvent() { AnnounceStay(LastDistinctScreen()); }

void PlayerScreenFlowManager::RecordScreenEntry(const std::string& screenName) {
  ScreenInfo entry{screenName, platform::DeviceClock::UtcNow()};
  _screensBacklog.push_back(entry);
  // A repeat leaves the older StartedAt in place, so the stay is timed from its first entry.
  if (_distinctScreensBacklog.empty() || _distinctScreensBacklog.back().Name != screenName)
    _distinctScreensBacklog.push_back(std::move(entry));
  KeepNewestScreens(_screensBacklog);
  KeepNewestScreens(_distinctScreensBacklog);
}

void PlayerScreenFlowManager::AnnounceStay(const std::optional<ScreenInfo>& screen) {
  if (!screen) return;
  const double elapsed = (platform::DeviceClock::UtcNow() - screen->StartedAt).TotalSeconds();
  // The device clock can be set back, which makes the difference negative.
  if (elapsed <= 0) return;
  if (!ScreenFlowStep.HasSubscribers()) return;
  // 2.5 seconds go out as 2, 3.5 as 4 and 0.4 as 0.
  ScreenFlowStep(screen->Name, Quellbay::Utils::NumbersExtensions::RoundToInt(elapsed));
}

}  // namespace game::analytics

#pragma once
// The short history of the analytics screens the player has been on: the
// scene's analytics tell it each change of the visible screen, and events
// read back the current screen and the one the player came from. Every
// finished stay on a screen is announced with its whole seconds. Stays are
// timed on the device's UTC clock, not the game clock. One per application
// container, so the history runs across location scenes. Main thread.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/di/dependencies.h"
#include "platform/system/date_time.h"
#include "platform/system/event.h"

namespace game::analytics {

class PlayerScreenFlowManager final {
 public:
  using Dependencies = platform::di::Deps<>;

  struct ScreenInfo {
    std::string Name;
    // When the entry was recorded, UTC.
    platform::DateTime StartedAt;
  };

  static constexpr size_t MaxBacklogSize = 8;

  // (screen name, whole seconds spent on it, halves to the even neighbour).
  platform::Event<const std::string&, int32_t> ScreenFlowStep;

  // The screen that is current now; none before the first change.
  std::optional<ScreenInfo> LastDistinctScreen() const;
  std::optional<ScreenInfo> GetCurrentScreen() const { return LastDistinctScreen(); }
  // Oldest first, repeats included.
  std::vector<ScreenInfo> ScreensBacklog() const { return _screensBacklog; }
  // The entry recorded before the newest one, repeats included.
  std::optional<ScreenInfo> GetSourceScreen() const;

  // An empty name changes nothing.
  void NextScreen(const std::string& screenName);
  // The popup's screen becomes current; its close returns to the screen it covered.
  void OpenPopUp(const std::string& screenName);
  void ClosePopUp();
  // Announces the current stay up to now without ending it (pause, quit).
  void TriggerEvent();

 private:
  void RecordScreenEntry(const std::string& screenName);
  void AnnounceStay(const std::optional<ScreenInfo>& screen);

  std::vector<ScreenInfo> _screensBacklog;
  // No two neighbours share a name; the last entry's time is when the
  // current screen became current.
  std::vector<ScreenInfo> _distinctScreensBacklog;
  std::string _backScreenName;
};

}  // namespace game::analytics

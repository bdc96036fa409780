#pragma once
// The in-game debug console, headless: named commands with a description
// and an action, which a developer (or a script standing in for one) runs
// by name. A command's failure is logged and leaves the console as it was.
// One console per process; main thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ui {

class DebugConsole {
 public:
  using Action = std::function<void()>;
  struct Command {
    std::string Name;
    std::string Description;
    Action Run;
    // Names this registration of the command.
    uint64_t Registration = 0;
  };

  // Added after the commands there are; a name taken already is taken over,
  // so the newest owner of a command wins. Returns the registration.
  static uint64_t AddCommand(std::string name, std::string description, Action action);
  // False when no command has the name.
  static bool RemoveCommand(std::string_view name);
  // Removes the command only while it is that registration: an owner whose
  // command was taken over leaves the new one alone.
  static bool RemoveCommand(uint64_t registration);
  // False when no command has the name; an action that throws is logged.
  static bool RunCommand(std::string_view name);
  // In the order they were added.
  static std::vector<Command> Commands();
  static bool HasCommand(std::string_view name);
  // No commands (tests).
  static void Reset();
};

}  // namespace platform::ui

/*
 * Keeps the commands in one process-wide list, searched from the front by name or by registration
 * number. AddCommand keeps names unique, so a search finds at most one entry, and hands out the
 * number with which an owner can later remove exactly its own entry. RunCommand looks the action
 * up and calls it on the spot.
 */
#include "platform/ui/debug_console.h"

#include <algorithm>
#include <exception>

#include "platform/engine/log_console.h"

namespace platform::ui {

namespace {

struct ConsoleRegistry {
  std::vector<DebugConsole::Command> commands;
  uint64_t lastRegistration = 0;
};

ConsoleRegistry& Registry() {
  static ConsoleRegistry state;
  return state;
}

template <class Match>
std::vector<DebugConsole::Command>::iterator FindConsoleCommand(Match match) {
  auto& commands = Registry().commands;
  return std::find_if(commands.begin(), commands.end(), match);
}

std::vector<DebugConsole::Command>::iterator ConsoleCommandNamed(std::string_view name) {
  return FindConsoleCommand([name](const DebugConsole::Command& c) { return c.Name == name; });
}

}  // namespace

uint64_t DebugConsole::AddCommand(std::string name, std::string description, Action action) {
  auto& state = Registry();
  // The old entry is erased and the new one appended, so a command that is taken over moves to the
  // end of the list.
  if (auto taken = ConsoleCommandNamed(name); taken != state.commands.end()) state.commands.erase(taken);
  // Numbers start at 1, so the default 0 matches no added command. If one owner gets 1 and another
  // takes the name over with 2, removing 1 finds nothing and returns false.
  const uint64_t registration = ++state.lastRegistration;
  state.commands.push_back({std::move(name), std::move(description), std::move(action), registration});
  return registration;
}

bool DebugConsole::RemoveCommand(std::string_view name) {
  auto it = ConsoleCommandNamed(name);
  if (it == Registry().commands.end()) return false;
  Registry().commands.erase(it);
  return true;
}

bool DebugConsole::RemoveCommand(uint64_t registration) {
  auto it = FindConsoleCommand([registration](const Command& c) { return c.Registration == registration; });
  if (it == Registry().commands.end()) return false;
  Registry().commands.erase(it);
  return true;
}

bool DebugConsole::RunCommand(std::string_view name) {
  auto it = ConsoleCommandNamed(name);
  if (it == Registry().commands.end()) return false;
  // A copy: the action may remove its own command.
  const Action action = it->Run;
  // A command without an action counts as run; calling an empty std::function would throw.
  if (!action) return true;
  try {
    action();
  } catch (const std::exception& e) {
    engine::EngineLog::LogException(e);
  }
  return true;
}

std::vector<DebugConsole::Command> DebugConsole::Commands() { return Registry().commands; }

bool DebugConsole::HasCommand(std::string_view name) { return ConsoleCommandNamed(name) != Registry().commands.end(); }

void DebugConsole::Reset() { Registry() = ConsoleRegistry{}; }

}  // namespace platform::ui

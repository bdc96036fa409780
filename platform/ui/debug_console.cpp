#include "platform/ui/debug_console.h"

#include <algorithm>
#include <exception>

#include "platform/engine/log_console.h"

namespace platform::ui {

namespace {

struct ConsoleState {
  std::vector<DebugConsole::Command> commands;
  uint64_t lastRegistration = 0;
};

ConsoleState& Console() {
  static ConsoleState state;
  return state;
}

template <class Match>
std::vector<DebugConsole::Command>::iterator FindCommand(Match match) {
  auto& commands = Console().commands;
  return std::find_if(commands.begin(), commands.end(), match);
}

std::vector<DebugConsole::Command>::iterator Named(std::string_view name) {
  return FindCommand([name](const DebugConsole::Command& c) { return c.Name == name; });
}

}  // namespace

uint64_t DebugConsole::AddCommand(std::string name, std::string description, Action action) {
  auto& state = Console();
  if (auto taken = Named(name); taken != state.commands.end()) state.commands.erase(taken);
  const uint64_t registration = ++state.lastRegistration;
  state.commands.push_back({std::move(name), std::move(description), std::move(action), registration});
  return registration;
}

bool DebugConsole::RemoveCommand(std::string_view name) {
  auto it = Named(name);
  if (it == Console().commands.end()) return false;
  Console().commands.erase(it);
  return true;
}

bool DebugConsole::RemoveCommand(uint64_t registration) {
  auto it = FindCommand([registration](const Command& c) { return c.Registration == registration; });
  if (it == Console().commands.end()) return false;
  Console().commands.erase(it);
  return true;
}

bool DebugConsole::RunCommand(std::string_view name) {
  auto it = Named(name);
  if (it == Console().commands.end()) return false;
  // A copy: the action may remove its own command.
  const Action action = it->Run;
  if (!action) return true;
  try {
    action();
  } catch (const std::exception& e) {
    engine::EngineLog::LogException(e);
  }
  return true;
}

std::vector<DebugConsole::Command> DebugConsole::Commands() { return Console().commands; }

bool DebugConsole::HasCommand(std::string_view name) { return Named(name) != Console().commands.end(); }

void DebugConsole::Reset() { Console() = ConsoleState{}; }

}  // namespace platform::ui

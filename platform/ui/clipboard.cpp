/*
 * One process-wide state, built on first use, backs the static calls, and each write updates the
 * text and the log together.
 */
#include "platform/ui/clipboard.h"

namespace platform::ui {

namespace {
struct State {
  std::string text;
  std::vector<std::string> writes;
};
State& Get() {
  static State state;
  return state;
}
}  // namespace

void Clipboard::SetText(std::string text) {
  // The log takes a copy first, because the next step moves `text` away.
  Get().writes.push_back(text);
  Get().text = std::move(text);
}
const std::string& Clipboard::Text() { return Get().text; }
const std::vector<std::string>& Clipboard::Writes() { return Get().writes; }
void Clipboard::Reset() { Get() = {}; }

}  // namespace platform::ui

#pragma once
// The system clipboard, headless: it keeps the last text and every write, so
// a test or the client's log can see what was copied. Main thread only.
#include <string>
#include <vector>

namespace platform::ui {

class Clipboard {
 public:
  static void SetText(std::string text);
  static const std::string& Text();
  static const std::vector<std::string>& Writes();
  // Forgets the text and the writes (tests).
  static void Reset();
};

}  // namespace platform::ui

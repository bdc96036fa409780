#pragma once
// Presses of one prompt at a time, as a player who waits for the screen to
// answer: a prompt that stays is pressed again only after a second of engine
// time, and one pressed five times with nothing moving on in between is one
// the game does not take. The tutorial's answers, the chests' and the cards
// menu's all count their presses so.
#include <optional>
#include <string>

namespace client {

class PromptPresses {
 public:
  static constexpr int kPressesWithoutProgress = 5;
  static constexpr double kRepeatSeconds = 1;

  enum class Verdict { Press, Wait, Stuck };

  // Anything whose change shows the game went on, as one text: a change
  // starts every prompt's count again.
  void Progress(const std::string& progress) {
    if (progress == progress_) return;
    progress_ = progress;
    prompt_.clear();
  }
  // Whether `prompt` is pressed now; a press is counted.
  Verdict Ask(const std::string& prompt, double engineSeconds) {
    if (prompt != prompt_) {
      prompt_ = prompt;
      presses_ = 0;
      last_.reset();
    }
    if (last_ && engineSeconds - *last_ < kRepeatSeconds) return Verdict::Wait;
    if (presses_ >= kPressesWithoutProgress) return Verdict::Stuck;
    ++presses_;
    last_ = engineSeconds;
    return Verdict::Press;
  }

 private:
  std::string progress_;
  std::string prompt_;
  int presses_ = 0;
  std::optional<double> last_;
};

}  // namespace client

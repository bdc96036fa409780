#pragma once
// The developer overlay: the quality controls by hand. Headless it is a
// model of what the immediate-mode interface would draw on each interface
// event (two columns of rows, each a label and buttons) with a press that
// scripts stand in for a tap. Nothing creates one in this build; its factory
// is bound for the developer tools.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/game_object.h"

namespace Quellbay::Utils {
class FpsCounterOverlay;
}

namespace game::services::performance {

class QualityManager;

// The developer tools' benchmark switch, as the overlay uses it.
class IBenchmarkCheats {
 public:
  virtual ~IBenchmarkCheats() = default;
  virtual bool BenchmarkAvailable() const = 0;
  virtual void StartBenchmark() = 0;
  virtual void StopBenchmark() = 0;
};

// Names of the vertical sync counts the overlay shows.
enum class FpsLevel { Unlimited = 0, Original = 1, Half = 2 };

class PerformanceManagerHud final : public platform::engine::Component {
 public:
  struct Button {
    std::string label;
    std::function<void()> press;
  };
  struct Row {
    int column = 1;
    // Empty for a row of buttons only.
    std::string label;
    std::vector<Button> buttons;
  };

  int _spaceSize = 18;
  int _fontSize = 20;

  // The frame counter is the one on the overlay's object or below it; without
  // one its row reads False and its buttons do nothing.
  void Construct(std::shared_ptr<QualityManager> qualityManager, std::shared_ptr<IBenchmarkCheats> fishingCheats);
  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;

  // Scaled by half while the render scale is halved.
  int SpaceSize() const;
  int FontSize() const;
  // What the overlay shows now, column 1 first.
  std::vector<Row> Rows() const;
  // Taps the first button with the label (in row order, or in the row whose
  // label starts with `rowLabel`); false when there is none.
  bool Press(const std::string& buttonLabel, const std::string& rowLabel = {});

 private:
  float Scale() const;

  std::shared_ptr<QualityManager> _qualityManager;
  std::shared_ptr<IBenchmarkCheats> _fishingCheats;
};

}  // namespace game::services::performance

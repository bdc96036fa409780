#pragma once
// The details window's four part bars: each shows the selected rod's value
// of one part, the gain over the equipped rod in the better colour or the
// loss below it in the worse colour, as bar segments and texts.
#include <memory>
#include <optional>
#include <vector>

#include "game/player_state/cards/rod_card_data.h"
#include "game/player_state/rod_part_upgrades.h"
#include "game/ui/widgets/multi_progress_bar.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/engine/game_object.h"
#include "platform/engine/value_types.h"

namespace game::features::rod_selector {

using PartStep = std::optional<player_state::RodPartData>;

class RodPartView final : public platform::engine::Component {
 public:
  static constexpr const char* SameText = "{0}";
  static constexpr const char* BetterText = "+{0}";
  static constexpr const char* WorseText = "-{0}";

  struct Palette {
    platform::engine::Color SameColor{1, 1, 1, 1};
    platform::engine::Color BetterColor{0, 1, 1, 1};
    platform::engine::Color WorseColor{1, 0, 0, 1};
  };

  // Set in the layout.
  std::shared_ptr<ui::MultiProgressBar> _progressBar;
  std::shared_ptr<ui::MultiTextView> _deltaText;
  Palette _palette;

  bool IsAnimating() const { return _progressBar && _progressBar->Animating(); }
  // The texts at once, the bar animated.
  platform::async::Task<> SetInfoAsync(PartStep current, PartStep baseline, platform::async::CancellationToken token);
  void SetInfo(const PartStep& current, const PartStep& baseline);

  // Sizes are fractions of the full bar; none without a current step.
  static std::vector<ui::MultiProgressBar::ProgressEntry> CompareRodPartsProgress(const PartStep& current, const PartStep& baseline,
                                                                                  const Palette& palette);
  static std::vector<ui::MultiTextView::TextEntry> CompareRodPartsDelta(const PartStep& current, const PartStep& baseline,
                                                                        const Palette& palette);

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override {
    map.Remap(_progressBar);
    map.Remap(_deltaText);
  }
};

// The selected rod's four parts against the rod it is compared with.
class RodPartsView final : public platform::engine::Component {
 public:
  RodPartsView() = default;
  RodPartsView(const RodPartsView& other)
      : Component(other),
        _polePartView(other._polePartView),
        _reelPartView(other._reelPartView),
        _handlePartView(other._handlePartView),
        _linePartView(other._linePartView) {}

  // Set in the layout.
  std::shared_ptr<RodPartView> _polePartView;
  std::shared_ptr<RodPartView> _reelPartView;
  std::shared_ptr<RodPartView> _handlePartView;
  std::shared_ptr<RodPartView> _linePartView;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  // The application's lifetime source: its token serves callers that give none.
  void Construct(std::shared_ptr<platform::async::CancellationTokenSource> globalToken) { _globalToken = std::move(globalToken); }

  platform::async::Task<> SetRodAsync(player_state::RodCardPtr rod, platform::async::CancellationToken token = {});
  // Only stored while no rod is shown.
  platform::async::Task<> SetBaselineRodAsync(player_state::RodCardPtr baselineRod, platform::async::CancellationToken token = {});
  void Clear();

  const player_state::RodCardPtr& Rod() const { return _rod; }
  const player_state::RodCardPtr& BaselineRod() const { return _baselineRod; }

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  // A part level without its step fails here, ending the draw.
  platform::async::Task<> UpdateAllViews(platform::async::CancellationToken token);

  player_state::RodCardPtr _rod;
  player_state::RodCardPtr _baselineRod;
  std::shared_ptr<platform::async::CancellationTokenSource> _globalToken;
};

}  // namespace game::features::rod_selector

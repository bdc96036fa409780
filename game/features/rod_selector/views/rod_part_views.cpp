/*
 * Compares the four parts of the selected rod with those of a baseline rod and draws each as
 * coloured bar segments and texts. RodPartsView stores both cards and, on a redraw, reads the
 * matching part steps and gives each pair to its RodPartView. That view turns the pair into
 * segments and texts through two static comparisons, which work from their arguments alone. The
 * bars run together and the returned task ends with the last.
 */
#include "game/features/rod_selector/views/rod_part_views.h"

#include <limits>
#include <utility>

#include "platform/async/when_all.h"
#include "platform/engine/container_contexts.h"
#include "platform/system/format.h"

namespace game::features::rod_selector {

namespace async = platform::async;
using Progress = std::vector<ui::MultiProgressBar::ProgressEntry>;
using Texts = std::vector<ui::MultiTextView::TextEntry>;

namespace {
// The smallest positive float: closer values count as equal.
constexpr float kPartEpsilon = std::numeric_limits<float>::denorm_min();
}  // namespace

Progress RodPartView::CompareRodPartsProgress(const PartStep& current, const PartStep& baseline, const Palette& palette) {
  if (!current) return {};
  const float c = current->NormalizedDisplayValue;
  if (baseline) {
    const float b = baseline->NormalizedDisplayValue;
    // The filled length is the larger of the two values: 0.75 against 0.5 gives 0.5 in the same
    // colour and 0.25 in the better one, while 0.5 against 0.75 gives 0.5 and then 0.25 in the
    // worse one.
    if (c - b > kPartEpsilon) return {{b, palette.SameColor}, {c - b, palette.BetterColor}};
    if (c - b < -kPartEpsilon) return {{c, palette.SameColor}, {b - c, palette.WorseColor}};
  }
  return {{c, palette.SameColor}};
}

Texts RodPartView::CompareRodPartsDelta(const PartStep& current, const PartStep& baseline, const Palette& palette) {
  if (!current) return {};
  const float c = current->DisplayValue;
  const Texts plain{{platform::FormatText(SameText, c), palette.SameColor}};
  if (!baseline) return plain;
  // The difference is taken so that it is positive and the sign comes from the format: 10 against
  // 12 gives the texts 10 and -2.
  const float b = baseline->DisplayValue;
  if (c > b) return {plain.front(), {platform::FormatText(BetterText, c - b), palette.BetterColor}};
  if (c < b) return {plain.front(), {platform::FormatText(WorseText, b - c), palette.WorseColor}};
  return plain;
}

// The steps are taken by value because the coroutine may outlive the caller's; SetInfo does not
// suspend and can take references.
async::Task<> RodPartView::SetInfoAsync(PartStep current, PartStep baseline, async::CancellationToken token) {
  const auto self = platform::engine::SharedOf(*this);
  auto segments = CompareRodPartsProgress(current, baseline, _palette);
  if (_deltaText) _deltaText->SetText(CompareRodPartsDelta(current, baseline, _palette));
  if (_progressBar) co_await _progressBar->SetProgressAsync(std::move(segments), token);
}

void RodPartView::SetInfo(const PartStep& current, const PartStep& baseline) {
  if (_deltaText) _deltaText->SetText(CompareRodPartsDelta(current, baseline, _palette));
  if (_progressBar) _progressBar->SetProgress(CompareRodPartsProgress(current, baseline, _palette));
}

void RodPartsView::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  platform::engine::InjectMethod(*this, &RodPartsView::Construct, container, arguments);
}

async::Task<> RodPartsView::SetRodAsync(player_state::RodCardPtr rod, async::CancellationToken token) {
  // Not a coroutine: the card is stored before the task is returned, so Rod() gives the new rod at
  // once. A null rod leaves the bars without a current step, hence without segments or texts.
  _rod = std::move(rod);
  return UpdateAllViews(std::move(token));
}

async::Task<> RodPartsView::SetBaselineRodAsync(player_state::RodCardPtr baselineRod, async::CancellationToken token) {
  _baselineRod = std::move(baselineRod);
  // Setting the baseline first and the rod second therefore draws only once.
  if (!_rod) return async::Task<>::CompletedTask();
  return UpdateAllViews(std::move(token));
}

async::Task<> RodPartsView::UpdateAllViews(async::CancellationToken token) {
  const auto self = platform::engine::SharedOf(*this);
  // A caller's cancellable token is used as it is, not combined with the application's.
  if (!token.CanBeCanceled() && _globalToken) token = _globalToken->Token();
  // Each bar starts as soon as its steps are read, in this order.
  const auto step = [](const player_state::RodCardPtr& rod, const auto& current) -> PartStep {
    if (!rod) return std::nullopt;
    return static_cast<const player_state::RodPartData&>(current(*rod));
  };
  std::vector<async::Task<>> bars;
  // Both steps are read even where the bar is missing. Capturing by reference works because the
  // lambda is called only before the coroutine suspends.
  const auto start = [&](const std::shared_ptr<RodPartView>& bar, const auto& current) {
    auto selected = step(_rod, current);
    auto baseline = step(_baselineRod, current);
    if (bar) bars.push_back(bar->SetInfoAsync(std::move(selected), std::move(baseline), token));
  };
  start(_polePartView, [](const player_state::RodCardData& rod) -> const player_state::RodPartData& { return rod.GetCurrentPoleUpgrade(); });
  start(_handlePartView,
        [](const player_state::RodCardData& rod) -> const player_state::RodPartData& { return rod.GetCurrentHandleUpgrade(); });
  start(_reelPartView, [](const player_state::RodCardData& rod) -> const player_state::RodPartData& { return rod.GetCurrentReelUpgrade(); });
  start(_linePartView, [](const player_state::RodCardData& rod) -> const player_state::RodPartData& { return rod.GetCurrentLineUpgrade(); });
  co_await async::WhenAll(std::move(bars));
}

void RodPartsView::Clear() {
  // Without steps both comparisons give empty lists. The stored rods stay, so Rod() still returns
  // the last one.
  for (const auto& bar : {_polePartView, _handlePartView, _reelPartView, _linePartView})
    if (bar) bar->SetInfo(std::nullopt, std::nullopt);
}

void RodPartsView::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(_polePartView);
  map.Remap(_reelPartView);
  map.Remap(_handlePartView);
  map.Remap(_linePartView);
}

}  // namespace game::features::rod_selector

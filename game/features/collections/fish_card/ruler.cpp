/*
 * Turns a list of lengths and labels into marks spread over a container's width. SetPoints does
 * the whole job: it tops up the marks, sorts a copy of the points, then walks the marks once,
 * placing those that have a point and hiding the rest. Hidden marks stay in the list and come back
 * when a later call has more points.
 */
#include "game/features/collections/fish_card/ruler.h"

#include <algorithm>

#include "platform/engine/log_console.h"
#include "platform/engine/transform.h"
#include "platform/system/format.h"
#include "platform/ui/widgets.h"

namespace game::features::collections {

namespace engine = platform::engine;

void RulerPoint::Toggle(bool value) { gameObject().SetActive(value); }

void RulerPoint::SetLabelAndPosition(const std::string& text, float horizontalPosition) {
  if (_label) _label->SetText(text);
  if (const auto rect = GetComponent<engine::RectTransform>())
    rect->SetAnchoredPosition({horizontalPosition, rect->anchoredPosition().y});
}

void RulerPoint::OnCloned(const engine::CloneMap& map) { map.Remap(_label); }

void Ruler::SetPoints(const std::vector<RulerPointFormattedData>& points) {
  if (points.size() < 2) {
    engine::EngineLog::LogWarning("There must be at least two ruler points");
    return;
  }
  if (_rulerPoints.size() < points.size()) {
    const auto missing = static_cast<int32_t>(points.size() - _rulerPoints.size());
    engine::EngineLog::LogWarning(platform::FormatText(
        "There's not enough ruler points. Points needed {0}. Spawning additional {1} points", static_cast<int32_t>(points.size()), missing));
    SpawnAdditionalPoints(missing);
  }
  auto sorted = points;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const RulerPointFormattedData& a, const RulerPointFormattedData& b) { return a.Length < b.Length; });
  // After the sort the extremes sit at the ends, so these two lengths span the ruler: with 10, 20
  // and 30 on a width of 300 the marks land at 0, 150 and 300.
  const float first = sorted.front().Length;
  const float last = sorted.back().Length;
  const float width = _pointsContainer ? _pointsContainer->rect().width : 0;
  // Runs over the marks, not the points: if spawning added nothing, the points beyond the last
  // mark are dropped instead of being read past the list's end.
  for (size_t i = 0; i < _rulerPoints.size(); ++i) {
    const auto& mark = _rulerPoints[i];
    if (!mark) continue;
    const bool shown = i < sorted.size();
    mark->Toggle(shown);
    if (shown) mark->SetLabelAndPosition(sorted[i].Label, GetPointPosition(sorted[i].Length, first, last, 0, width));
  }
}

float Ruler::GetPointPosition(float length, float firstLength, float lastLength, float firstPosition, float lastPosition) {
  // The equality test keeps equal lengths from dividing by zero.
  const float t = firstLength == lastLength ? 0 : std::clamp((length - firstLength) / (lastLength - firstLength), 0.0f, 1.0f);
  return firstPosition + (lastPosition - firstPosition) * t;
}

void Ruler::SpawnAdditionalPoints(int32_t count) {
  // Copies need a mark to copy; the layout always places at least one.
  if (_rulerPoints.empty() || !_rulerPoints.front()) return;
  // Refers to the mark itself, not to the list's pointer to it, so it stays valid when push_back
  // reallocates the list.
  const auto& original = *_rulerPoints.front();
  for (int32_t i = 0; i < count; ++i) _rulerPoints.push_back(engine::Instantiate(original, _pointsContainer.get()));
}

void Ruler::OnCloned(const engine::CloneMap& map) {
  for (auto& point : _rulerPoints) map.Remap(point);
  map.Remap(_pointsContainer);
}

}  // namespace game::features::collections

// The fishing line of a slack cast: each frame the line searches the length at
// which it stops sagging below its lower end, then lays its 500 points at that
// length. Against it, the same 500 points computed from curve parameters that
// are already known, which is all the drawing would cost without the searches.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "bench/common/allocation_count.h"
#include "bench/fight_bench/line_bench.h"
#include "game/fishing/rod/catenary_line.h"

namespace {

using game::fishing::CatenaryLine;
using platform::engine::Quaternion;
using platform::engine::Vector2;
using platform::engine::Vector3;

// A rod tip 4 m above the water and a hook 60 m out: at ten points a metre the
// line is capped at its 500 points.
constexpr Vector3 kStart{0, 4, 0};
constexpr Vector3 kEnd{60, 0, 0};
constexpr float kResolution = 10;
constexpr float kMaxLength = 1.01f;

float SlackFrame(CatenaryLine& line) {
  const float length = line.ApproximateNonSaggingLength(kStart, kEnd, kMaxLength, 1);
  line.Regenerate(kStart, kEnd, length, true);
  return line.Points[250].y;
}

// What the line's own frame leaves behind: its length and curve, as plain numbers.
struct KnownCurve {
  double a = 0;
  Vector2 offset{};
  Vector3 first{}, step{};
  int count = 0;
  Quaternion to3D = Quaternion::identity();
};

KnownCurve SolvedCurve() {
  CatenaryLine line(kResolution);
  const float length = line.ApproximateNonSaggingLength(kStart, kEnd, kMaxLength, 1);
  line.Regenerate(kStart, kEnd, length, true);
  // The line runs along x in the x-y plane, so its own plane is the world's.
  KnownCurve curve;
  curve.a = line.A();
  curve.count = line.PointsCount;
  curve.first = kStart;
  curve.step = (kEnd - kStart) / static_cast<float>(curve.count);
  const double total = static_cast<double>((kEnd - kStart).magnitude()) * std::max(length, 1.00001f);
  const double dx = kEnd.x - kStart.x, dy = kEnd.y - kStart.y;
  curve.offset.x =
      static_cast<float>((kStart.x + kEnd.x - curve.a * std::log((dy + total) / (total - dy))) / 2);
  curve.offset.y = static_cast<float>((kStart.y + kEnd.y - total * CatenaryLine::Coth(dx / (2 * curve.a))) / 2);
  // The baseline is only fair if it draws the very same points.
  for (int i = 1; i < curve.count - 1; ++i) {
    const float x = curve.first.x + curve.step.x * static_cast<float>(i);
    const float y = static_cast<float>(CatenaryLine::GetCatenary(curve.a, x, curve.offset));
    if (std::fabs(y - line.Points[static_cast<size_t>(i)].y) > 1e-3f) {
      std::fprintf(stderr, "line bench: the known curve differs from the line at point %d\n", i);
      std::abort();
    }
  }
  return curve;
}

void BM_SlackLineFrame(benchmark::State& state) {
  CatenaryLine line(kResolution);
  for (auto _ : state) benchmark::DoNotOptimize(SlackFrame(line));
}

void BM_SlackLineBaseline(benchmark::State& state) {
  const KnownCurve curve = SolvedCurve();
  std::array<Vector3, CatenaryLine::PointsBufferSize> points{};
  for (auto _ : state) {
    for (int i = 1; i < curve.count - 1; ++i) {
      const float x = curve.first.x + curve.step.x * static_cast<float>(i);
      const float y = static_cast<float>(CatenaryLine::GetCatenary(curve.a, x, curve.offset));
      const float z = curve.first.z + curve.step.z * static_cast<float>(i);
      points[static_cast<size_t>(i)] = curve.to3D * Vector3{x, y, z};
    }
    benchmark::DoNotOptimize(points.data());
    benchmark::ClobberMemory();
  }
}

BENCHMARK(BM_SlackLineFrame);
BENCHMARK(BM_SlackLineBaseline);

}  // namespace

void PrintLineRatio(const RatioReporter& reporter) {
  const double frame = reporter.Seconds("BM_SlackLineFrame");
  const double baseline = reporter.Seconds("BM_SlackLineBaseline");
  if (frame <= 0 || baseline <= 0) return;
  CatenaryLine line(kResolution);
  SlackFrame(line);
  constexpr int kCalls = 100;
  const std::size_t before = bench_common::allocations.load();
  for (int i = 0; i < kCalls; ++i) benchmark::DoNotOptimize(SlackFrame(line));
  const double perCall = static_cast<double>(bench_common::allocations.load() - before) / kCalls;
  std::printf("slack line of 500 points with its length search: %.2f x the points from known parameters (aim: at most "
              "10), %.4f%% of a 16.67 ms frame, %.2f allocations per call (expected 0)\n",
              frame / baseline, frame / (1.0 / 60) * 100, perCall);
}

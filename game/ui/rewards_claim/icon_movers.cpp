/*
 * Starts the tweens that carry reward icons: to a single target, around a circle, along a diagonal
 * or in random directions. The calls return at once and the tweens do the rest; only the flight to
 * a target reports back, through callbacks per icon and for the whole set. A mover changes nothing
 * but position and, in two cases, scale, so the icons must already be spawned and placed.
 */
#include "game/ui/rewards_claim/icon_movers.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "game/ui/rewards_claim/fly_icons.h"
#include "libs/foundation/log.h"
#include "platform/engine/engine_random.h"
#include "platform/engine/transform.h"
#include "platform/ui/tween.h"

namespace game::ui {

namespace tw = platform::ui;
using platform::engine::Vector3;

// Starts are staggered by index: with a delay of 0.1 the third icon begins after 0.2 seconds.
// Depth scale stays 1.
void BaseIconMover::ScaleIcons(float scale, float duration, float delay, Quellbay::Utils::EasingFunctions ease,
                               const std::vector<UiObject>& icons) {
  for (size_t i = 0; i < icons.size(); ++i)
    tw::Tweens::Scale(icons[i]->transform(), Vector3{scale, scale, 1}, duration)
        ->SetDelay(static_cast<float>(i) * delay)
        .SetEase(EaseOf(ease));
}

void ToPointMover::Move(const FlyData& flyData, std::vector<UiObject>& icons) {
  // Reverses the caller's own list, which stays reversed after the call.
  if (flyData.Reversed) std::reverse(icons.begin(), icons.end());
  if (icons.empty()) {
    // With no icons no tween would ever report, so the end is reported here, before Move returns.
    if (flyData.OnAllFinished) flyData.OnAllFinished();
    return;
  }
  const auto& fly = flyData.FlySettings;
  // One count for the whole call; each icon arrives once, by landing or by
  // its tween being killed first.
  struct Flight {
    size_t arrived = 0;
    size_t total = 0;
    std::function<void(const UiObject&)> onEach;
    std::function<void()> onAll;
    void Arrive() {
      if (++arrived == total && onAll) onAll();
    }
  };
  auto flight = std::make_shared<Flight>(Flight{0, icons.size(), flyData.OnEachFinished, flyData.OnAllFinished});
  for (size_t i = 0; i < icons.size(); ++i) {
    const UiObject icon = icons[i];
    // Shared by the two callbacks below so that an icon counts once, even if its tween is killed
    // after landing.
    auto landed = std::make_shared<bool>(false);
    tw::Tweens::Move(icon->transform(), flyData.Target, fly.Duration)
        ->SetDelay(static_cast<float>(i) * fly.DelayBetweenIcons)
        .SetEase(EaseOf(fly.Ease))
        .OnStart([icon, fly] {
          if (const auto flying = icon->GetComponent<IFlyIcon>()) flying->StartMove(fly.Duration, fly.Ease);
        })
        .OnComplete([flight, icon, landed] {
          *landed = true;
          // Called before Arrive, so the last icon's own callback runs ahead of the one for the
          // whole set.
          if (flight->onEach) flight->onEach(icon);
          flight->Arrive();
        })
        .OnKill([flight, landed] {
          // A flight cut short still counts towards the total, or the end would never be reported;
          // its onEach is not called.
          if (!*landed) flight->Arrive();
        });
  }
  // Same duration, delay and ease as the moves, so each icon changes size in step with its flight.
  ScaleIcons(fly.EndScale, fly.Duration, fly.DelayBetweenIcons, fly.Ease, icons);
}

std::vector<Vector3> ToCircleMover::OrderedPoints(const CircleSpreadSettings& settings, Vector3 center) {
  constexpr float kDegrees = 3.14159265358979f / 180.0f;
  std::vector<Vector3> points;
  // Written as a negation so that NaN is caught here as well.
  if (!(settings.Angle > 0)) {
    Orvendal::Logger::Log::Error("The circle spread needs an angle above 0, not {0}; the icons go to its bottom point",
                                 settings.Angle);
    points.push_back({center.x, center.y - settings.Radius, center.z});
    return points;
  }
  for (int k = 0; static_cast<float>(k) < 360.0f / settings.Angle; ++k) {
    // The 90 degrees taken off put the first point at the bottom of the circle.
    const float theta = (static_cast<float>(k) * settings.Angle - 90.0f) * kDegrees;
    points.push_back({center.x + std::cos(theta) * settings.Radius, center.y + std::sin(theta) * settings.Radius, center.z});
  }
  std::vector<Vector3> ordered;
  ordered.reserve(points.size());
  // Takes points in turn from the front and the back of the list, so that icons spread up both
  // sides from the bottom. An angle of 90 gives bottom, right, top, left, which become bottom,
  // left, right, top.
  for (size_t i = 0; i < points.size(); ++i) ordered.push_back(i % 2 == 0 ? points[i / 2] : points[points.size() - 1 - i / 2]);
  return ordered;
}

void ToCircleMover::Move(const CircleSpreadSettings& settings, Vector3 center, const std::vector<UiObject>& icons) {
  const auto points = OrderedPoints(settings, center);
  // Icons beyond the number of points share the last one: at 90 degrees a fifth icon joins the
  // fourth at the top. All start together, as the delay is not used here.
  for (size_t i = 0; i < icons.size(); ++i)
    tw::Tweens::Move(icons[i]->transform(), points[std::min(i, points.size() - 1)], settings.FlySettings.Duration);
}

void ToDiagonalMover::Move(const DiagonalSpreadSettings& settings, const std::vector<UiObject>& icons) {
  for (size_t i = 0; i < icons.size(); ++i) {
    auto& at = icons[i]->transform();
    const float step = static_cast<float>(i);
    const Vector3 from = at.localPosition();
    // Steps grow with the index and are added to each icon's own position: an offset of (10, -5)
    // leaves the first icon in place and moves the third by (20, -10).
    tw::Tweens::LocalMove(at, {from.x + settings.Offset.x * step, from.y + settings.Offset.y * step, from.z},
                          settings.FlySettings.Duration);
  }
}

Vector3 ToRandomCircleMover::EngineDirection() { return platform::engine::Random::onUnitSphere(); }

void ToRandomCircleMover::Move(const RandomCircleSpreadSettings& settings, const std::vector<UiObject>& icons) {
  for (const auto& icon : icons) {
    auto& at = icon->transform();
    const Vector3 from = at.localPosition();
    // Asked once per icon, so each gets its own direction. The engine's directions are unit
    // vectors in three dimensions, so part of the radius may go into depth and look shorter on
    // screen.
    const Vector3 direction = _direction();
    tw::Tweens::LocalMove(at,
                          {from.x + direction.x * settings.Radius, from.y + direction.y * settings.Radius,
                           from.z + direction.z * settings.Radius},
                          settings.FlySettings.Duration);
  }
  const auto& fly = settings.FlySettings;
  // The delay staggers only the scaling; the moves above all begin at once.
  ScaleIcons(fly.EndScale, fly.Duration, fly.DelayBetweenIcons, fly.Ease, icons);
}

}  // namespace game::ui

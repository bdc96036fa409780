/*
 * Fits a catenary between two points and samples it into a fixed buffer. ProcessInput compares
 * each request with the last one and redoes the stages it affects, in order: the flat frame, the
 * point count with the two ends, then the curve parameters. PointAt evaluates the curve in the
 * flat frame and turns the result back to world space. The length search runs its trials through
 * the same state, so it replaces the cached input and curve.
 */
#include "game/fishing/rod/catenary_line.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game::fishing {

namespace {
// The smallest positive float, so that as a threshold it lets nearly any nonzero difference count
// as a change.
constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
}

int CatenaryLine::CompareFloats(float a, float b) {
  if (std::isnan(a)) return std::isnan(b) ? 0 : -1;
  if (std::isnan(b)) return 1;
  return a < b ? -1 : (a > b ? 1 : 0);
}

double CatenaryLine::Coth(double x) { return std::cosh(x) / std::sinh(x); }
double CatenaryLine::RightSide(double a, double dx) { return 2 * a * std::sinh(dx / (2 * a)); }
double CatenaryLine::GetCatenary(double a, double x, Vector2 offset) { return offset.y + a * std::cosh((x - offset.x) / a); }

void CatenaryLine::SaveNewInput(Vector3 start, Vector3 end, float lengthPercentage) {
  _start = start;
  _end = end;
  _lengthPercentage = lengthPercentage;
}

void CatenaryLine::CacheInput() {
  _prevStart = _start;
  _prevEnd = _end;
  _prevLengthPercentage = _lengthPercentage;
  _prevResolution = Resolution;
  _hasPrevious = true;
}

void CatenaryLine::ProcessInput(Vector3 start, Vector3 end, float lengthPercentage) {
  SaveNewInput(start, end, lengthPercentage);
  // The first call counts as a change of everything.
  const bool positionChanged = !_hasPrevious || (_end - _prevEnd).sqrMagnitude() > kEpsilon ||
                               (_start - _prevStart).sqrMagnitude() > kEpsilon;
  const bool lengthChanged = !_hasPrevious || std::fabs(_lengthPercentage - _prevLengthPercentage) > kEpsilon;
  const bool resolutionChanged = !_hasPrevious || std::fabs(Resolution - _prevResolution) > kEpsilon;
  // Caching comes after the three comparisons, which would otherwise compare the input with
  // itself.
  CacheInput();
  if (positionChanged) {
    RecomputeFrame();
    InitPoints();
  } else if (resolutionChanged) {
    InitPoints();
  }
  if ((positionChanged || lengthChanged) && PointsCount > 2) RecomputeCurveParameters();
}

void CatenaryLine::RecomputeFrame() {
  Vector3 d{_end.x - _start.x, 0, _end.z - _start.z};
  // Ends at most 1e-5 apart horizontally give no usable direction; the zero vector leads to the
  // identity rotation below, and world x becomes the line's axis.
  d = d.magnitude() > 1e-5f ? d / d.magnitude() : Vector3{};
  const Vector3 c = Vector3::Cross(d, {0, 1, 0});
  _to3D = c.sqrMagnitude() < 1e-10f ? Quaternion::identity() : Quaternion::LookRotation(c, {0, 1, 0});
  const Quaternion inverse = Quaternion::Inverse(_to3D);
  _position1 = inverse * _start;
  _position2 = inverse * _end;
  // Keeps the width from being negative; after a swap, index 0 is the end point and no longer the
  // start.
  if (_position1.x > _position2.x) std::swap(_position1, _position2);
  _positionDelta = _position2 - _position1;
  _isVerticalLine = _positionDelta.x == 0;
  if (_isVerticalLine) _positionDelta.x = kEpsilon;
  _distance = _positionDelta.magnitude();
}

void CatenaryLine::InitPoints() {
  // A distance of 6.25 at resolution 10 gives 63 points. The cap of 500 stays within the 512 slots
  // of the buffer.
  PointsCount = _isVerticalLine ? MinPoints
                                : std::clamp(static_cast<int>(std::ceil(_distance * Resolution)), MinPoints, MaxPoints);
  _stepInDirection = _positionDelta / static_cast<float>(PointsCount);
  Points[0] = _to3D * _position1;
  Points[static_cast<size_t>(PointsCount - 1)] = _to3D * _position2;
}

// Solves 2a * sinh(dx / 2a) = sqrt(length^2 - dy^2) for a; length must exceed the height
// difference. The left side falls towards dx as a grows, so a positive difference means that a is
// too small. The step doubles while the sign holds and halves when the difference turns positive.
// If 1000 rounds do not reach the tolerance, the last a is returned.
double CatenaryLine::ApproximateA(double dx, double dy, double length, double tolerance) {
  const double target = std::sqrt(length * length - dy * dy);
  double a = MaxPossibleA;
  double step = AApproximationStep;
  double previous = 0;
  for (int round = 0; round < 1000; ++round) {
    const double difference = RightSide(a, dx) - target;
    if (std::fabs(difference) <= tolerance) break;
    if (difference > 0) {
      step = previous > 0 ? step * 2 : step * 0.5;
      a += step;
    } else {
      // When the step exceeds a, just the tolerance is left: going down through 5000, 4476.4,
      // 3429.2 and 1334.8, the next step of 2094.4 gives about 1e-10, not a negative value.
      if (a < step) {
        a = step + tolerance;
      } else if (previous < 0) {
        step *= 2;
      }
      a -= step;
    }
    previous = difference;
  }
  return a;
}

void CatenaryLine::RecomputeCurveParameters() {
  // At a ratio of 1 the line is straight and no finite a fits it. The cached ratio keeps the
  // caller's value, so repeating 1.0 does not count as a change.
  _lengthPercentage = std::max(_lengthPercentage, 1.00001f);
  const double length = static_cast<double>(_distance) * _lengthPercentage;
  const double dx = _positionDelta.x;
  const double dy = _positionDelta.y;
  _a = ApproximateA(dx, dy, length, AApproximationEpsilon) * static_cast<int>(Sag);
  _offset.x = static_cast<float>((_position1.x + _position2.x - _a * std::log((dy + length) / (length - dy))) / 2);
  _offset.y = static_cast<float>((_position1.y + _position2.y - length * Coth(dx / (2 * _a))) / 2);
}

CatenaryLine::Vector3 CatenaryLine::PointAt(int index) const {
  const float x = _position1.x + _stepInDirection.x * static_cast<float>(index);
  const float y = static_cast<float>(GetCatenary(_a, x, _offset));
  const float z = _position1.z + _stepInDirection.z * static_cast<float>(index);
  return _to3D * Vector3{x, y, z};
}

bool CatenaryLine::Regenerate(Vector3 start, Vector3 end, float lengthPercentage, bool forceGeneratePoints) {
  const bool changed = !_hasPrevious || (end - _prevEnd).sqrMagnitude() > kEpsilon ||
                       (start - _prevStart).sqrMagnitude() > kEpsilon ||
                       std::fabs(lengthPercentage - _prevLengthPercentage) > kEpsilon ||
                       std::fabs(Resolution - _prevResolution) > kEpsilon;
  ProcessInput(start, end, lengthPercentage);
  if (!forceGeneratePoints && !changed) return false;
  // Two points have no curve parameters: only the ends are drawn.
  if (PointsCount > 2)
    for (int i = 1; i < PointsCount - 1; ++i) Points[static_cast<size_t>(i)] = PointAt(i);
  return true;
}

// Caches its input without storing interior points, so a Regenerate with the same input right
// afterwards fills them only when forced.
CatenaryLine::Vector3 CatenaryLine::RegenerateLastPoint(Vector3 start, Vector3 end, float lengthPercentage,
                                                        int pointOffset) {
  ProcessInput(start, end, lengthPercentage);
  return PointAt(PointsCount - 1 - pointOffset);
}

int CatenaryLine::ComparePointY(Vector3 start, Vector3 end, float length, float targetY, int pointReversedIndex,
                                float& difference) {
  const float y = RegenerateLastPoint(start, end, length, pointReversedIndex).y;
  difference = y - targetY;
  return CompareFloats(y, targetY);
}

// Bisects for the ratio at which the tested point is level with the lower end. With a maxLength of
// 1.5 it first tries 1.25, then 1.375 if the point was at or above that level, or 1.125 if it was
// below.
float CatenaryLine::ApproximateNonSaggingLength(Vector3 start, Vector3 end, float maxLength, int pointReversedIndex) {
  const float targetY = std::min(start.y, end.y);
  float atMax = 0;
  if (ComparePointY(start, end, maxLength, targetY, pointReversedIndex, atMax) == 1) return maxLength;
  float atOne = 0;
  ComparePointY(start, end, 1.0f, targetY, pointReversedIndex, atOne);
  // The point is not above the target at the maximum, so a positive product means it is below at
  // both lengths and there is no crossing to search for.
  if (atMax * atOne > 0) return 1;
  float lo = 1;
  float hi = maxLength;
  float mid = (maxLength + 1) / 2;
  for (int round = 0; round < 25; ++round) {
    float difference = 0;
    const int result = ComparePointY(start, end, mid, targetY, pointReversedIndex, difference);
    if (std::fabs(difference) < LengthApproximationEpsilon) return mid;
    if (result >= 0) {
      lo = mid;
      mid = GetNextBisectionResult(mid, hi);
    } else {
      hi = mid;
      mid = GetNextBisectionResult(mid, lo);
    }
  }
  return mid;
}

}  // namespace game::fishing

#pragma once
// The points of a line hanging between two points as a catenary of a given
// length (a ratio of the straight distance), in one point buffer that is
// allocated once; and the length at which the line stops sagging below its
// lower end.
#include <array>
#include <cstdint>

#include "platform/engine/value_types.h"

namespace game::fishing {

enum class SagDirection : int32_t { Down = 1, Up = -1 };

class CatenaryLine {
 public:
  using Vector2 = platform::engine::Vector2;
  using Vector3 = platform::engine::Vector3;
  using Quaternion = platform::engine::Quaternion;

  static constexpr double AApproximationEpsilon = 1e-10;
  static constexpr float LengthApproximationEpsilon = 1e-4f;
  static constexpr double MaxPossibleA = 5000;
  static constexpr double AApproximationStep = 523.6;
  static constexpr int MaxPoints = 500;
  static constexpr int PointsBufferSize = 512;
  static constexpr int MinPoints = 2;

  explicit CatenaryLine(float resolution) : Resolution(resolution) {}

  // True when the interior points were computed (forced or an input changed).
  bool Regenerate(Vector3 start, Vector3 end, float lengthPercentage, bool forceGeneratePoints);
  // Point PointsCount - 1 - pointOffset of the curve for this input, not stored.
  Vector3 RegenerateLastPoint(Vector3 start, Vector3 end, float lengthPercentage, int pointOffset);
  float ApproximateNonSaggingLength(Vector3 start, Vector3 end, float maxLength, int pointReversedIndex);
  int ComparePointY(Vector3 start, Vector3 end, float length, float targetY, int pointReversedIndex, float& difference);

  static int CompareFloats(float a, float b);
  static float GetNextBisectionResult(float min, float max) { return (min + max) / 2; }
  static double Coth(double x);
  static double RightSide(double a, double dx);
  static double GetCatenary(double a, double x, Vector2 offset);

  std::array<Vector3, PointsBufferSize> Points{};
  int PointsCount = 0;
  float Resolution;
  SagDirection Sag = SagDirection::Down;
  // The signed curve parameter of the last computation.
  double A() const { return _a; }
  bool IsVerticalLine() const { return _isVerticalLine; }

 private:
  void SaveNewInput(Vector3 start, Vector3 end, float lengthPercentage);
  void CacheInput();
  void ProcessInput(Vector3 start, Vector3 end, float lengthPercentage);
  void RecomputeFrame();
  void InitPoints();
  void RecomputeCurveParameters();
  static double ApproximateA(double dx, double dy, double length, double tolerance);
  Vector3 PointAt(int index) const;

  Vector3 _start{}, _end{};
  float _lengthPercentage = 0;
  Quaternion _to3D = Quaternion::identity();
  Vector3 _position1{}, _position2{}, _positionDelta{};
  float _distance = 0;
  bool _isVerticalLine = false;
  Vector3 _stepInDirection{};
  double _a = 0;
  Vector2 _offset{};
  Vector3 _prevStart{}, _prevEnd{};
  float _prevLengthPercentage = 0;
  float _prevResolution = 0;
  bool _hasPrevious = false;
};

}  // namespace game::fishing

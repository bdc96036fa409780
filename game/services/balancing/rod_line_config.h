#pragma once
// The water height the fishing line lies on in one location, and how far the
// line's curve ends above it while a straight section is drawn.
namespace game::services::balancing {

class IRodLineConfig {
 public:
  virtual ~IRodLineConfig() = default;
  virtual float WaterY() const = 0;
  virtual float HookWaterOffset() const = 0;
};

}  // namespace game::services::balancing

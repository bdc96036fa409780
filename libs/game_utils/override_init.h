#pragma once
// What the container calls once, right after it has built an object bound as
// an activation strategy (ContainerQuellbayStaticExtensions::BindActivationStrategy).
namespace Quellbay::Utils {

class IOverrideInit {
 public:
  virtual ~IOverrideInit() = default;
  virtual void Init() = 0;
};

}  // namespace Quellbay::Utils

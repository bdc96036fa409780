#pragma once
// The request pipeline's handler provider, as far as the hard reload needs
// it: the white-state reset that stops every handler it has built.
namespace game::networking {

class ICustomRequestHandlerProvider {
 public:
  virtual ~ICustomRequestHandlerProvider() = default;
  // Cancels the shared request cancellation source unless it is cancelled already.
  virtual void ResetToWhiteState() = 0;
};

}  // namespace game::networking

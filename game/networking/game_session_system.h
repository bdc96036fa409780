#pragma once
// How any service ends the game on an error it cannot recover from; the
// start-up's session system implements it.
#include <exception>

namespace game::networking {

class IGameSessionSystem {
 public:
  virtual ~IGameSessionSystem() = default;
  virtual void NewSession() = 0;
  virtual void SuspendSession() = 0;
  virtual void ResumeSession() = 0;
  // Ends the game: the session fails with `exception` (which may be absent).
  virtual void InvalidateSession(std::exception_ptr exception) = 0;
};

}  // namespace game::networking

#pragma once
// The session recorder as the consent flow sees it. The game binds the one
// that records nothing; the session recorder over the recording SDK has an
// installer of its own.
#include "platform/di/dependencies.h"

namespace game::features::system_popups {

class IScreenRecorder {
 public:
  virtual ~IScreenRecorder() = default;
  virtual void Record() = 0;
  // Screens that show private data switch the picture off and on again.
  virtual void BlockSensitiveData() = 0;
  virtual void UnblockSensitiveData() = 0;
};

class DummyRecorder final : public IScreenRecorder {
 public:
  using Dependencies = platform::di::Deps<>;
  using Interfaces = platform::di::Contracts<IScreenRecorder>;
  void Record() override {}
  void BlockSensitiveData() override {}
  void UnblockSensitiveData() override {}
};

}  // namespace game::features::system_popups

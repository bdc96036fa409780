#pragma once
// Ready-made mock scripts: each installer writes its scripts into the
// container it runs in, and acts only when that container builds the mock
// transport. No installer of the game runs them.
#include "platform/di/di_container.h"

namespace game::dev_tools {

// Every request held 5 s, sent to the server, and its answer given 3 s after it came.
class GlobalRequestsDelayInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

class GlobalMockInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

// Every quest reward claim fails after 1 s with a time-out; the server is never asked.
class QuestsEventsMockInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

// Point updates 1 and 2 reach the server, 3 to 5 wait 5 s and get a lost
// connection, 6 on reach the server again.
class DailyChallengePointsUpdateMockInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

// The first three daily-challenge fetches wait 1 s and find no challenge; later ones reach the server.
class DailyChallengeServerErrorsMockInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

// Every builder function once; sign-in requests reach the server unchanged.
class MockScriptsCheatSheet final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

// Where a developer starts a script of their own.
class MockScriptsTemplateInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override {}
};

class DailyChallengeMainMockInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override {}
};

}  // namespace game::dev_tools

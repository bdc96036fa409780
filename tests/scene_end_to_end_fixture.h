#pragma once
// The real project and location scene containers, as the scene tests build
// them, signed in against a local server of this test's own: the project's
// network talks to it, the sign-in chain's steps run over the project's own
// models, the start-up data reaches the cards and the collection rewards,
// and the scene is loaded and walked to the hub. A derived suite adds server
// arguments (a store of its own) before the server starts.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/startup/tests/scene_fixture.h"
#include "libs/protocol_client/testing/frame_pump.h"
#include "platform/testing/temp_folder.h"
#include "tools/local_server/launcher/local_server_launcher.h"
#include "tools/local_server/testing/server_test_api.h"

namespace EndToEnd {

class SceneEndToEnd : public game::startup::testing::SceneInstallers {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Arguments the server starts with beside its data folder.
  virtual std::vector<std::string> ServerArguments() { return {}; }
  bool Play(const std::function<bool()>& done) { return TestNet::StepFramesUntil(engine, done, 0.01f); }
  // How many requests of an operation the server received, as its test API tells.
  std::string Count(int code) { return api_->Command("count " + std::to_string(code)); }

  platform::test_data::TempFolder folder_{"scene_end_to_end"};
  std::unique_ptr<LocalServer::LocalServerProcess> server_;
  std::optional<LocalServerTesting::ServerTestApi> api_;

 private:
  // The shipped rods' models in the project's catalogue: the scene shows the
  // equipped rod, and the rod selector's button floats over it.
  void AddRodModels();
  template <class Step>
  void Run(std::shared_ptr<Step> step);
  // The sign-in chain's steps, then what the start-up's hand-over step sets
  // up from the start-up data.
  void SignIn();
  void EnterTheHub();
};

}  // namespace EndToEnd

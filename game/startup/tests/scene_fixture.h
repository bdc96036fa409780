#pragma once
// The location scene beside the project container: the real project on the
// start-up scene over the shipped balance store, synced as start-up leaves
// it, then a location scene loaded additively with no boosters' records and
// a fake's radar tables.
#include <filesystem>
#include <functional>
#include <memory>

#include "game/startup/location_scene.h"
#include "game/startup/tests/project_fixture.h"
#include "platform/di/di_container.h"
#include "platform/engine/scene.h"

namespace game::startup::testing {

class SceneInstallers : public ProjectContainerTest {
 protected:
  // The project container on the start-up scene over the shipped balance
  // store, synced as start-up leaves it.
  void StartProject();
  // Then the location scene beside it, `edit` applied before anything of it
  // wakes.
  void Load(const std::function<void(LocationScene&)>& edit = {});
  void Unload();
  std::shared_ptr<platform::di::DiContainer> Scene() const;
  // The project's resources folder, to change a file before the project starts.
  const std::filesystem::path& ProjectResources() const { return project_.Resources(); }

  LocationScene location;

 private:
  ProjectFixture project_;
  bool started_ = false;
  platform::engine::Scene scene_;
};

}  // namespace game::startup::testing

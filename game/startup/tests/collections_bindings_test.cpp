// The fish collections in the project container: the card's model made
// with it, and the debug fish collections bound in developer builds only,
// their switch read from the developer settings and never from shipped data.
#include <gtest/gtest.h>

#include "game/features/collections/fish_card/fish_demonstration_data.h"
#include "game/features/collections/fish_card/fish_demonstration_model.h"
#include "game/features/collections/fish_card/mock_fish_collections.h"
#include "game/startup/bindings/collections_bindings.h"
#include "game/startup/tests/project_fixture.h"
#include "game/ui/view_entries.h"
#include "platform/di/di_container.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"

namespace game::startup::testing {
namespace {

namespace fc = features::collections;

#if ORV_DEVELOPER_TOOLS
TEST(CollectionsSettings, TheDebugFishCollectionsTakeTheirValuesFromTheDeveloperSettings) {
  platform::storage::ScopedPreferences preferences(std::make_shared<platform::storage::MemoryPreferences>());
  struct Case {
    const char* name;
    bool stored;
    bool enabled;
  };
  for (const Case& c : {Case{"nothing stored", false, false}, Case{"switched on", true, true}}) {
    SCOPED_TRACE(c.name);
    auto& settings = platform::storage::PreferencesHolder::Current();
    if (c.stored) {
      settings.SetInt(bindings::MockFishCollectionsEnabledKey, 1);
      settings.SetInt(bindings::MockFishCollectionsLocationIndexKey, 2);
      settings.SetInt(bindings::MockFishCollectionsFishIndexKey, 5);
    }
    auto container = std::make_shared<platform::di::DiContainer>();
    bindings::BindCollectionsSettings(*container);
    const auto debug = container->Resolve<fc::MockFishCollections>();
    EXPECT_EQ(debug->Enabled(), c.enabled);
    EXPECT_EQ(debug->_locationIndex, c.stored ? 2 : 0);
    EXPECT_EQ(debug->_fishIndex, c.stored ? 5 : 0);
    EXPECT_EQ(container->Resolve<fc::MockFishCollections>(), debug);
  }
}

class CollectionsInTheProject : public ProjectContainerTest, public ::testing::WithParamInterface<bool> {};

// Switched on by the developer, the project's card model took the debug set,
// which was given the card's entry; switched off, it was not. (No fish is
// selected here: the card would read balance tables this container has not
// loaded.)
TEST_P(CollectionsInTheProject, TheDebugSetIsGivenTheCardOnlyWhenSwitchedOn) {
  const bool enabled = GetParam();
  ProjectFixture fixture;
  platform::storage::PreferencesHolder::Current().SetInt(bindings::MockFishCollectionsEnabledKey, enabled ? 1 : 0);
  fixture.Start(engine);
  const auto project = Project();
  ASSERT_NE(project, nullptr);
  const auto debug = project->Resolve<fc::MockFishCollections>();
  EXPECT_EQ(debug->Enabled(), enabled);
  debug->Open();
  EXPECT_EQ(project->Resolve<ui::FishDemonstrationViewEntryData>()->State().Value().Enabled, enabled);
}

INSTANTIATE_TEST_SUITE_P(Collections, CollectionsInTheProject, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "On" : "Off"; });
#else
TEST(CollectionsSettings, WithoutDeveloperToolsNothingIsBound) {
  auto container = std::make_shared<platform::di::DiContainer>();
  bindings::BindCollectionsSettings(*container);
  EXPECT_TRUE(container->Bindings().empty());
}
#endif

class ProjectCollections : public ProjectContainerTest {};

// Made when the container is built: it follows the selection from the start.
TEST_F(ProjectCollections, TheCardsModelIsMadeWithTheContainerOverThePlayersCollections) {
  ProjectFixture fixture;
  fixture.Start(engine);
  const auto project = Project();
  ASSERT_NE(project, nullptr);
  const auto data = project->Resolve<fc::IFishDemonstrationData>();
  EXPECT_TRUE(data->Fish().Value().IsEmpty());
  EXPECT_NE(project->Resolve<fc::IFishDemonstrationModel>(), nullptr);
#if ORV_DEVELOPER_TOOLS
  EXPECT_FALSE(project->Resolve<fc::MockFishCollections>()->Enabled());
#endif
}

}  // namespace
}  // namespace game::startup::testing

// The label beside a text element: it shows its tutorial text once it has
// the localisation, follows the language while enabled, and never holds more
// than one subscription, whatever the order of enabling and set-up.
#include <gmock/gmock.h>

#include "game/services/localisation/localised_text_label.h"
#include "game/services/localisation/tests/localisation_fixture.h"
#include "platform/engine/frame_driver.h"
#include "platform/ui/widgets.h"

namespace game::services::localisation::testing {
namespace {

using platform::engine::GameObject;

class LocalisationLabel : public LocalisationTest {
 protected:
  void SetUp() override {
    LocalisationTest::SetUp();
    Load({{"TutorialFishingGSI", Rows({{"35", {{"Text", {{"EN", "Tap to continue"}, {"DE", "Weiter"}}}}}})}});
    provider = Provider();
  }

  // A laid-out label, inactive until the test shows it.
  std::shared_ptr<LocalisedTextLabel> Label(uint8_t id) {
    object = GameObject::Create("label");
    object->SetActive(false);
    text = object->AddComponent<platform::ui::Text>();
    text->SetText("layout text");
    auto label = object->AddComponent<LocalisedTextLabel>();
    label->SetLocalisationId(id);
    return label;
  }
  size_t Subscriptions() const { return provider->OnLanguageChangedEvent().Count(); }

  platform::engine::FrameDriver engine;
  std::shared_ptr<LocalisationDataProvider> provider;
  std::shared_ptr<GameObject> object;
  std::shared_ptr<platform::ui::Text> text;
};

TEST_F(LocalisationLabel, EnabledBeforeSetupItKeepsTheLayoutTextUntilSetupThenFollowsTheLanguage) {
  auto label = Label(35);
  object->SetActive(true);
  EXPECT_EQ(text->text(), "layout text");
  EXPECT_EQ(Subscriptions(), 0u);
  label->Setup(provider);
  EXPECT_EQ(text->text(), "Tap to continue");
  provider->SetCurrentLanguage(1);
  EXPECT_EQ(text->text(), "Weiter");
  EXPECT_EQ(Subscriptions(), 1u);
}

TEST_F(LocalisationLabel, EnabledAgainItQueriesAgainWithOneSubscription) {
  auto label = Label(35);
  label->Setup(provider);
  object->SetActive(true);
  EXPECT_EQ(text->text(), "Tap to continue");
  object->SetActive(false);
  EXPECT_EQ(Subscriptions(), 0u);
  // A change while disabled is not followed, and is picked up on enabling.
  provider->SetCurrentLanguage(1);
  EXPECT_EQ(text->text(), "Tap to continue");
  object->SetActive(true);
  EXPECT_EQ(text->text(), "Weiter");
  label->SetEnabled(false);
  label->SetEnabled(true);
  EXPECT_EQ(Subscriptions(), 1u);
}

// Disabled before its set-up, the label drops its pending query: the set-up
// shows nothing and the next enable subscribes once.
TEST_F(LocalisationLabel, ASetupBetweenDisableAndEnableLeavesOneSubscription) {
  auto label = Label(35);
  object->SetActive(true);
  object->SetActive(false);
  label->Setup(provider);
  EXPECT_EQ(text->text(), "layout text");
  EXPECT_EQ(Subscriptions(), 0u);
  object->SetActive(true);
  EXPECT_EQ(text->text(), "Tap to continue");
  EXPECT_EQ(Subscriptions(), 1u);
}

TEST_F(LocalisationLabel, ADestroyedLabelLeavesNoSubscriptionAndIdZeroIsNotFound) {
  auto label = Label(0);
  label->Setup(provider);
  object->SetActive(true);
  EXPECT_EQ(text->text(), "Not found");
  EXPECT_EQ(Subscriptions(), 1u);
  platform::engine::Object::DestroyImmediate(object.get());
  object.reset();
  label.reset();
  EXPECT_EQ(Subscriptions(), 0u);
  provider->SetCurrentLanguage(1);
}

}  // namespace
}  // namespace game::services::localisation::testing

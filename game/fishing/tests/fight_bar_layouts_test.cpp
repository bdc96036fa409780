// The shipped bar layouts of each variant, installed into a scene-like
// container.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/fishing/tests/fight_bar_variants_fixture.h"

namespace game::fishing::testing {
namespace {

using platform::engine::GameObject;
using bar_variants::Variants;

// The shipped layouts, made from their catalogue files as the scene makes
// them.
class ShippedBarLayouts : public Variants {
 protected:
  // Reads from the resource folder set at build time. A missing file leaves the stream unreadable,
  // and the parse then throws, so the test fails there and not at a later check.
  static nlohmann::json Values(const std::string& file) {
    std::ifstream in(std::filesystem::path(ORV_SHIPPED_RESOURCES) / "AssetCatalog" / "Layouts" / file);
    return nlohmann::json::parse(in);
  }
  // The makers return a template; the tests work on an instance of it.
  static std::shared_ptr<GameObject> Live(const std::shared_ptr<GameObject>& layoutTemplate) {
    return platform::engine::Instantiate(*layoutTemplate);
  }
};

TEST_F(ShippedBarLayouts, EachVariantInstallsItsBarsDrawsTheTensionAndHidesAfterItsFinishClip) {
  for (const char variant : {'B', 'C', 'D', 'E'}) {
    SCOPED_TRACE(variant);
    // A new container for each variant, so that what is resolved below comes from this layout and
    // not from the one before.
    ResetContainer();
    // The letter picks both the maker's variant and the file: 'B' reads
    // ProgressBars/ProgressBarB.json.
    const auto layout = Live(hud::MakeProgressBarLayout(variant, Values(std::string("ProgressBars/ProgressBar") + variant + ".json")));
    layout->GetComponent<CoreMechanicsBarsInstaller>()->InstallInto(*container);
    const auto view = layout->GetComponent<CoreMechanicsBarsViewController>();
    // Compares addresses: the container must give out the layout's own view. The cast is needed
    // because an interface's address inside an object can differ from the object's own.
    EXPECT_EQ(container->Resolve<ICoreMechanicsBarsController>().get(), static_cast<ICoreMechanicsBarsController*>(view.get()));
    ASSERT_NE(Energy(), nullptr);

    // These limits give the numbers checked below: on a 500-wide bar the red zone starts at 0.8 *
    // 500 = 400 and is (0.95 - 0.8) * 500 = 75 wide.
    SetRod(0.8f, 0.95f);
    state->SetTensionBar(0.5f);
    auto tension = Tension();
    tension->Reset();
    tension->Update();
    const auto bar = layout->transform().Find("TensionBar")->gameObject().GetComponent<SimpleUiProgressbarController>();
    EXPECT_FLOAT_EQ(bar->Progress(), 0.5f);
    // The rod's red zone starts at 0.8 of the 500-wide bar: B and C mark it
    // with the separator, D draws the zone as one fill.
    const auto parts = layout->GetComponent<RedZonePartsMap>();
    // Variant E gets no check of its red zone here, only the shared ones.
    if (variant == 'B' || variant == 'C') {
      EXPECT_NEAR(parts->RedZoneSeparator->localPosition().x, 400, 1e-3f);
    }
    if (variant == 'D') {
      EXPECT_NEAR(parts->RedZoneProgressFill->localPosition().x, 400, 1e-3f);
      EXPECT_NEAR(parts->RedZoneProgressFill->sizeDelta().x, 75, 1e-3f);
    }

    view->Show();
    engine.Step();
    // The layout is not gone at once: its finish clip plays first, and the object is inactive once
    // the clip has ended, within the 40 frames stepped below.
    view->Hide(false);
    EXPECT_TRUE(view->IsAnimating());
    engine.Step(40);
    EXPECT_FALSE(view->IsAnimating());
    EXPECT_FALSE(layout->activeSelf());
  }
}

TEST_F(ShippedBarLayouts, TheHintClipShowsAQueuedHintAtItsEndAndTheComboEffectCountsTheBonus) {
  const auto layout = Live(hud::MakeTensionHintsComboLayout(Values("CoreGame/TensionHintsComboAdvancedLayout.json")));
  const auto installer = layout->GetComponent<TensionHintsMechanicsInstaller>();
  EXPECT_FLOAT_EQ(installer->_settings->HideDeley, 2);
  const auto hints = installer->_hintScontroller;
  hints->Activate();
  hints->ShowText("Good");
  // The first hint is still showing, so this one is queued; after the 80 frames it is the one
  // shown and the queue is empty.
  hints->ShowText("Great");
  EXPECT_EQ(hints->ShownText(), "Good");
  engine.Step(80);
  EXPECT_EQ(hints->ShownText(), "Great");
  EXPECT_EQ(hints->QueuedText(), "");

  const auto combo = installer->_tensionComboController;
  int updates = 0;
  combo->OnUpdateComboText += [&updates] { ++updates; };
  combo->ShowText("x3", true);
  engine.Step(30);
  // One call to `ShowText` raises the update once, even with 30 frames stepped after it.
  EXPECT_EQ(updates, 1);
}

TEST_F(ShippedBarLayouts, AValueOfTheWrongKindIsRefusedNamingTheLayoutAndTheField) {
  // Caught by hand because the message itself is checked. `FAIL` covers the case where nothing is
  // thrown, and an exception of another type passes the catch and fails the test as well.
  try {
    // The text is valid JSON, so the parse succeeds and the refusal comes from the layout maker,
    // which names the layout by its letter and the field by its path.
    hud::MakeProgressBarLayout('C', nlohmann::json::parse(R"({"_settings": {"FishermanMiddleStateValue": "half"}})"));
    FAIL() << "a text was taken for a number";
  } catch (const platform::FormatException& e) {
    EXPECT_EQ(std::string(e.what()), "ProgressBarC: the layout._settings.FishermanMiddleStateValue is not a number");
  }
}

}  // namespace
}  // namespace game::fishing::testing

#pragma once
// The fish card over real parts: the player's collections of the
// collections fixture (area 1 "Lake" holds fish 11, 12 and 13), the real
// demonstration data and model, the laid-out view shown as popup 18 by the
// real collections page, and the presenter. The first-catch claims wait for
// the test's answer, the flights and the requested lure are recorded, the
// resources bar is a real one, and the 3D view records each model it loads
// (every lure card it is given is a locked one). Metric units unless the
// test says otherwise; the ruler's steps are 5, 10, 20, 50 and 100 cm, or
// 6 inches, 5 of them at most, and the last step's share 0.1. The ruler of
// the layout is 800 wide with 6 marks.
// Built in a unit of its own so the card's tests compile only what they use.
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/features/collections/tests/collections_fixture.h"
#include "shared_model/structs/item_keys.h"

namespace platform::async {
class CancellationTokenSource;
}
namespace platform::di {
class DiContainer;
}
namespace game::ui {
class FishDemonstrationViewEntryData;
class FishDemonstrationViewEntrySystem;
class IFlyingElementType;
class ResourcesModelViewController;
}  // namespace game::ui

namespace game::features::collections {
class FishCollectionsPageSystem;
class FishDemonstrationData;
class FishDemonstrationModel;
class FishDemonstrationPresenter;
class FishDemonstrationView;
}  // namespace game::features::collections

namespace game::features::collections::testing {

using ItemValue = ::Common::Base::Types::Structs::ItemValue;

class CardRewards;
class CardFlights;
class CardScreens;
class RecordingLureRender;
class FakeRulerConfig;

// A point flight as the card asked for it.
struct CardFlight {
  bool fromRewardIcon = false;
  // "hard" or "soft": the icon of the bar it flies to.
  std::string destination;
  std::shared_ptr<const ui::IFlyingElementType> elementType;
  int effectVariant = -1;
};

class FishCardTest : public CollectionsTest {
 protected:
  FishCardTest();
  ~FishCardTest() override;
  void SetUp() override;
  void TearDown() override;

  // A fish of area 1 with a best catch of `stars`, `length` cm, `weight` g
  // and `points`, caught `caught` times.
  void CaughtFish(int16_t id, std::string name, uint8_t stars, int32_t length, int32_t weight, double points, int32_t caught);
  // A new best catch of a fish, the other fish's records kept.
  void BestCatch(int16_t id, uint8_t stars, int32_t length, int32_t weight, double points);
  void PendingReward(int16_t fishId);
  void ClearReward(int16_t fishId);
  // The rewards the fish table lists for the fish.
  void FirstRewards(int16_t fishId, std::vector<ItemValue> rewards);
  // The ruler's allowed steps, metric in centimetres and imperial in inches.
  void RulerSteps(std::vector<float> metricSteps, std::vector<float> imperialSteps);
  // Builds the collections, the card's model and what its presenter and
  // view are given, and opens the collections page on area 1.
  void MakeServices();
  // MakeServices, then the card's view and presenter.
  void MakeCard();
  // What MakeServices made, as a scene's container serves it to the card's
  // installer and the view's parts.
  void BindCardServices(platform::di::DiContainer& container) const;
  // The view the page shows as the card's popup.
  void ProvideCardPopup(const std::shared_ptr<FishDemonstrationView>& card);
  // Selects the fish in the collections and opens the card's entry.
  void OpenCard(int16_t fishId);
  void Step(int frames = 1);

  // The view as the player sees it.
  std::string Text(const std::string& part) const;
  bool Shown(const std::string& part) const;
  bool Pressable(const std::string& part) const;
  // Presses one of the card's buttons ("Claim", "GoToLure", "Next",
  // "Previous", "Close"); false when the press did nothing.
  bool Press(const std::string& button);
  // The shown marks' labels and horizontal positions, in mark order.
  std::vector<std::string> RulerLabels() const;
  std::vector<float> RulerPositions() const;
  size_t RulerMarks() const;
  // Straight to the ruler widget: (length, label) in the order given.
  void SetRulerPoints(const std::vector<std::pair<float, std::string>>& points);

  // Claims asked for, by fish; Answer completes the oldest waiting one.
  std::vector<int16_t> Claims() const;
  void Answer(bool granted);
  std::vector<CardFlight> Flights() const;
  void EndFlights();
  // Fish models loaded, in order, and whether the one shown keeps its own
  // materials (none shown: nothing).
  std::vector<int16_t> Loads() const;
  std::optional<bool> ModelUnlocked() const;
  bool ModelShown() const;
  std::vector<std::optional<int16_t>> RequestedLures() const;
  std::vector<int> Pages() const;
  bool LuresMenuOpen() const;
  bool DemonstrationEnabled() const;

  std::vector<std::string> Errors() const { return log->Texts(Orvendal::Logger::CapturingLogWriter::Op::Error); }
  std::vector<std::string> EngineWarnings() const { return engineLog->Texts(platform::engine::LogType::Warning); }

  // Read by MakeCard: the player's unit system.
  bool metric = true;

  std::shared_ptr<ui::ResourcesModelViewController> bar;
  std::shared_ptr<platform::async::CancellationTokenSource> appLifetime;
  std::shared_ptr<FishDemonstrationData> demoData;
  std::shared_ptr<FishDemonstrationModel> demoModel;
  std::shared_ptr<FishDemonstrationView> view;
  std::shared_ptr<FishDemonstrationPresenter> presenter;
  std::vector<std::exception_ptr> unobserved;

 private:
  std::shared_ptr<CardRewards> cardRewards_;
  std::shared_ptr<CardFlights> flights_;
  std::shared_ptr<CardScreens> screens_;
  std::shared_ptr<RecordingLureRender> render_;
  std::shared_ptr<FakeRulerConfig> ruler_;
  std::shared_ptr<services::localisation::LocalisationDataProvider> cardLocalisation_;
  std::vector<::Common::Protocol::Data::UserFishDTO> bestCatches_;
};

}  // namespace game::features::collections::testing

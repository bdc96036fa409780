#include "game/analytics/tests/families_rig.h"

#include "game/player_state/cards/boosters_faces.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/services/analytics/analytics_service.h"
#include "libs/game_utils/app_events_data.h"
#include "shared_model/protocol/data/change_properties_dto.h"

namespace game::analytics::testing {

using ::Common::Base::Types::Enums::CurrencyItemType;
using ::Common::Base::Types::Enums::ItemType;
using ::Common::Base::Types::Enums::PersonalItemType;
using player_state::testing::Item;
namespace an = services::analytics;

an::SdkParameter SentEvent::Param(const std::string& name) const {
  for (const auto& parameter : Parameters)
    if (parameter.Name == name) return parameter;
  ADD_FAILURE() << Name << " has no parameter " << name;
  return {};
}

std::vector<std::string> SentEvent::ParamNames() const {
  std::vector<std::string> names;
  for (const auto& parameter : Parameters) names.push_back(parameter.Name);
  return names;
}

FamiliesRig::FamiliesRig()
    : equippedLure(std::make_shared<player_state::testing::FakeEquippedLureCardsData>()),
      equippedRod(std::make_shared<EquippedRodStandIn>()),
      cards(std::make_shared<player_state::testing::FakeCardsSystem>()),
      boosters(std::make_shared<player_state::testing::FakeBoostersService>()),
      player(std::make_shared<player_state::testing::FakeDuelParticipantModel>(1)),
      duel(std::make_shared<player_state::DuelStateModel>(
          player, std::make_shared<player_state::testing::FakeDuelParticipantModel>(2),
          std::make_shared<player_state::testing::FakeGameRulesBalancing>())),
      container(std::make_shared<platform::di::DiContainer>("app")) {
  inventory = MakeInventory();
  appEvents->OnStorageSynced.Trigger();
  platform::di::SignalBus::Install(*container);
  bus = container->Resolve<platform::di::SignalBus>();
  container->Bind<an::AnalyticsService>().AsSingle();
}

FamiliesRig::~FamiliesRig() {
  for (auto& subscription : subscriptions) platform::DisposeOf(subscription);
  Stop();
}

void FamiliesRig::Stop() {
  if (!container) return;
  container->Disposables().Dispose();
  container.reset();
}

void FamiliesRig::Feed(const std::vector<player_state::ResourcesItemDTO>& items) {
  player_state::ChangePropertiesDTO delta;
  delta.ResourcesItemsChanged = items;
  Respond(delta);
  // The inventory applies a delta on the main thread.
  engine.Step();
}

void FamiliesRig::FeedTypicalPlayer() {
  Feed({Item(ItemType::Currency, static_cast<int16_t>(CurrencyItemType::Soft), 120),
        Item(ItemType::Currency, static_cast<int16_t>(CurrencyItemType::Hard), 7),
        Item(ItemType::Personal, static_cast<int16_t>(PersonalItemType::CurrentLocation), 3),
        Item(ItemType::Personal, static_cast<int16_t>(PersonalItemType::Stars), 40),
        Item(ItemType::Personal, static_cast<int16_t>(PersonalItemType::Rank), 5)});
  equippedLure->Lure.SetValue(player_state::testing::MakeLureCard(12, 3));
}

an::SdkParameters FamiliesRig::TypicalPlayerState() {
  return {an::IntParam("current_location", 3), an::TextParam("equiped_items", "{\"L12\":3}"),
          an::IntParam("player_coins", 120),   an::IntParam("player_bucks", 7),
          an::IntParam("player_stars", 40),    an::TextParam("active_boosters", "[]"),
          an::IntParam("player_rating", 5)};
}

void FamiliesRig::BindPlayerState() {
  container->Bind<player_state::UserInventory, player_state::IUserInventoryReader>()
      .To<player_state::UserInventory>()
      .FromInstance(inventory);
  BindInstance<player_state::IEquippedLureCardsData>(equippedLure);
  BindInstance<player_state::IEquippedRodCardsData>(equippedRod);
  BindInstance<player_state::ICardsSystem>(cards);
  BindInstance<player_state::IBoostersService>(boosters);
  BindInstance<player_state::DuelStateModel>(duel);
}

Strings FamiliesRig::Warnings() const {
  Strings out;
  for (const auto& e : logWriter->Entries())
    if (e.op == player_state::testing::CapturingLogWriter::Op::Warning) out.push_back(e.text);
  return out;
}

Strings FamiliesRig::Errors() const {
  Strings out;
  for (const auto& e : logWriter->Entries())
    if (e.op == player_state::testing::CapturingLogWriter::Op::Error) out.push_back(e.text);
  return out;
}

}  // namespace game::analytics::testing

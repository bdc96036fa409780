// The start-up fixture's asset services: the preloads, sprite factory, audio
// and location load recorded in the call log; and the boosters service.
#include "game/features/cards/boosters/boosters_service.h"
#include "game/player_state/user_inventory.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "game/startup/testing/recording_audio.h"
#include "game/startup/testing/recording_location_services.h"
#include "game/startup/testing/recording_preloaders.h"
#include "tests/startup_flow_fixture.h"

namespace EndToEnd {
namespace {

namespace net = game::networking;
namespace si = game::stand_ins;
namespace gs = game::startup;
namespace PS = game::player_state;

// Binds the provider's own class, not a common interface, to a recorder of that class, so code
// that resolves the concrete provider gets the recorder without knowing it. `name` is the label
// handed to the recorder along with the shared log.
template <class Provider>
void BindRecordedPreloader(platform::di::DiContainer& c, const std::shared_ptr<si::CallLog>& log, const char* name) {
  c.Bind<Provider>().FromInstance(std::make_shared<gs::RecordingPreloader<Provider>>(log, name));
}
}  // namespace

// Static, so it reads no fixture member: the inventory, network, events and session have to be
// those of the start that `c` belongs to, and the caller passes them in. Unlike the asset bindings
// below, nothing here is given the call log; the service bound is the real one.
void StartupFlowEndToEnd::BindBoosters(platform::di::DiContainer& c, std::shared_ptr<PS::UserInventory> inventory,
                                       std::shared_ptr<net::GameNetwork> network, std::shared_ptr<gs::AppEventsData> appEvents,
                                       std::shared_ptr<net::IGameSessionSystem> gameSession) {
  c.Bind<game::features::cards::BoostersService>().FromInstance(std::make_shared<game::features::cards::BoostersService>(
      std::make_shared<game::features::cards::BoostersSettings>(), inventory,
      std::make_shared<game::features::cards::NetworkingBoostersHandler>(network), appEvents, gameSession, [] {
        // The five boosters of the server's store, whichever store this client holds.
        using Type = ::Common::Base::Types::Enums::BoosterTypeEnum;
        // The lambda captures nothing and builds a new vector on each call, so the service may
        // keep it without depending on the fixture's lifetime.
        return std::vector<game::features::cards::BoosterRow>{
            {1, Type::Weight, "Weight"}, {2, Type::Chance, "Chance"}, {3, Type::Speed, "Speed"}, {4, Type::Sonar, "Sonar"},
            {5, Type::Luck, "Luck"}};
      }));
}

// With `recordedLocations` false, two contracts stay unbound here, the addressable sprite factory
// and the location loading strategy, which leaves them free for the real ones. The other
// recordings are bound either way.
void StartupFlowEndToEnd::BindRecordedAssets(platform::di::DiContainer& c, bool recordedLocations) {
  namespace da = game::services::dynamic_assets;
  // These recorders all write to the one `log_`, so the order of calls across different providers
  // can be checked, not just the calls within one.
  BindRecordedPreloader<da::ItemSpriteProvider>(c, log_, "ItemSpriteProvider");
  BindRecordedPreloader<da::MultipleItemSpriteProvider>(c, log_, "MultipleItemSpriteProvider");
  BindRecordedPreloader<da::ShopItemSpriteProvider>(c, log_, "ShopItemSpriteProvider");
  BindRecordedPreloader<da::SimpleCardSpriteProvider>(c, log_, "SimpleCardSpriteProvider");
  BindRecordedPreloader<da::ChestSpriteProvider>(c, log_, "ChestSpriteProvider");
  BindRecordedPreloader<da::BoosterSpriteProvider>(c, log_, "BoosterSpriteProvider");
  BindRecordedPreloader<da::ItemSpriteLayoutDefinitionProvider>(c, log_, "ItemSpriteLayoutDefinitionProvider");
  BindRecordedPreloader<da::StarProgressSpriteProvider>(c, log_, "StarProgressSpriteProvider");
  BindRecordedPreloader<da::QuestEventsSpriteProvider>(c, log_, "QuestEventsSpriteProvider");
  // This provider has a recorder class of its own, so it does not go through the template helper.
  auto audioObjects = std::make_shared<gs::RecordingAudioObjectProvider>(log_);
  c.Bind<da::AudioObjectProvider>().FromInstance(audioObjects);
  if (recordedLocations)
    c.Bind<da::AddressableSpriteFactory>().FromInstance(std::make_shared<gs::testing::RecordingSpriteFactory>(log_));
  c.Bind<game::services::audio::LazySoundPackProvider>().FromInstance(
      std::make_shared<gs::testing::RecordingSoundPack>(log_, "SoundPack"));
  // One object serves both audio interfaces, so calls made through the system and through the
  // player reach the same recorder.
  auto audio = std::make_shared<gs::testing::RecordingAudioSystem>(log_);
  c.Bind<game::services::audio::IAudioSystem>().FromInstance(audio);
  c.Bind<game::services::audio::IAudioPlayer>().FromInstance(audio);
  // Follows the same flag as the sprite factory above: the two are recorded together or left out
  // together.
  if (recordedLocations)
    c.Bind<game::services::location_loading::ILocationLoadingStrategy>().FromInstance(std::make_shared<gs::testing::RecordingLocationLoadingStrategy>(log_));
}

}  // namespace EndToEnd

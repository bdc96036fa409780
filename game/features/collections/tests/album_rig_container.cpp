/*
 * Builds the album's scene container and takes it down again. Build binds the rig's doubles, data
 * and toolkit controllers as ready instances, places a copy of the album layout under the canvas,
 * runs that copy's installer on the same container and then resolves the roots. After that it
 * stores the view and presenters in the fixture and passes the album's popup provider to the
 * screens. The fixture's shared members, such as the data, the canvas and the input lock, must
 * exist before Build, because they are bound by instance.
 */
#include <memory>

#include <nlohmann/json.hpp>

#include "game/features/cards/lure_card_data_factory.h"
#include "game/features/collections/album/fish_album_layout.h"
#include "game/features/collections/album/fish_album_presenter.h"
#include "game/features/collections/album/fish_album_tutorial_presenters.h"
#include "game/features/collections/album/fish_album_view.h"
#include "game/features/collections/album/fish_album_view_installer.h"
#include "game/features/collections/fish_collections_tutorial_data.h"
#include "game/features/collections/star_progress/star_reward_view.h"
#include "game/features/collections/tests/album_rig_doubles.h"
#include "game/networking/game_session.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/player_state/testing/lure_cards.h"
#include "game/player_state/testing/rod_cards.h"
#include "game/services/audio/audio_system.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "game/ui/red_dots/red_dot_interfaces.h"
#include "game/ui/testing/card_view_services.h"
#include "game/ui/testing/red_dot_doubles.h"
#include "game/ui/toolkit/highlight_arrows.h"
#include "game/ui/toolkit/input_lock.h"
#include "game/ui/toolkit/shadow_highlight.h"
#include "game/ui/toolkit/tutorial_guide.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/di/di_container.h"
#include "platform/engine/asset_types.h"
#include "platform/engine/transform.h"

namespace game::features::collections::testing {

namespace engine = platform::engine;
namespace pa = platform::async;
namespace da = services::dynamic_assets;

namespace {

// Answers with an already completed task holding an 8 by 8 sprite, so a star reward's picture
// needs no asset loading. The override does not touch the base's dependency, which is passed as
// null.
class ReadyStarSprites final : public da::StarProgressSpriteProvider {
 public:
  ReadyStarSprites() : StarProgressSpriteProvider(nullptr) {}
  pa::Task<std::shared_ptr<engine::Sprite>> GetAssetAsync(::Common::Base::Types::Structs::ItemTypeItemId) override {
    return pa::Task<std::shared_ptr<engine::Sprite>>::FromResult(std::make_shared<engine::Sprite>("reward", engine::Vector2{8, 8}));
  }
};

// The same for card parts: whatever card is asked for, the task is complete when it is returned.
class ReadyPartSprites final : public da::SimpleCardSpriteProvider {
 public:
  ReadyPartSprites() : SimpleCardSpriteProvider(nullptr) {}
  pa::Task<std::shared_ptr<engine::Sprite>> GetAssetAsync(player_state::SimpleCardData) override {
    return pa::Task<std::shared_ptr<engine::Sprite>>::FromResult(std::make_shared<engine::Sprite>("part", engine::Vector2{8, 8}));
  }
};

// Makes a card from the rod id alone through the shared test helper. The base's four dependencies
// are null, so SetupCard must stay independent of them.
class AlbumRodCards final : public cards::AbstractCardDataFactory<player_state::RodCardData> {
 public:
  AlbumRodCards() : AbstractCardDataFactory(nullptr, nullptr, nullptr, nullptr) {}
  player_state::RodCardPtr SetupCard(int16_t rodId) override { return player_state::testing::MakeRodCard(rodId); }
};

// Every rarity id maps to Common, so id 1 and id 4 look alike to the cards. The coefficients are
// null, and code that starts reading them in these tests would need a real object here.
class CommonRarities final : public services::balancing::IRarityBalancingProvider {
 public:
  std::shared_ptr<const services::balancing::RarityCoefficients> GetRarityCoefficients(player_state::ItemRarity) const override {
    return nullptr;
  }
  player_state::ItemRarity GetRarityById(int32_t) const override { return player_state::ItemRarity::Common; }
};

template <class T, class I = T>
void Serve(platform::di::DiContainer& container, const std::shared_ptr<T>& instance) {
  container.Bind<I>().FromInstance(std::static_pointer_cast<I>(instance));
}

std::shared_ptr<engine::RectTransform> ParkingRect(engine::Transform* parent) {
  auto rect = engine::GameObject::Create("Parked", parent)->AddComponent<engine::RectTransform>();
  return rect;
}

}  // namespace

void AlbumTest::Build() {
  container = std::make_shared<platform::di::DiContainer>("album scene");
  auto& c = *container;
  cardServices->Bind(c);
  // Binds the album entry and the page system, both made earlier with the screens, so the album
  // works on the same entry that the page opens.
  ServeScreens(*screens, c);
  Serve<FishCollectionsData, IFishCollectionsData>(c, data);
  Serve<RecordedCollectionsModel, IFishCollectionsModel>(c, model);
  Serve<StarRewardsData, cr::ICollectionRewardsData>(c, stars);
  Serve<StarRewardsModel, cr::ICollectionRewardsModel>(c, rewards);
  Serve(c, tutorial);
  Serve(c, localisation);
  // Bound as one instance because Frame later resolves this factory to ask for the material of a
  // rarity.
  c.Bind<da::AddressablesCollectionFishRarityMaterialFactory>().FromInstance(
      std::make_shared<da::AddressablesCollectionFishRarityMaterialFactory>(nullptr, nullptr));
  Serve<RecordedHints, ui::IHintService>(c, hints);
  Serve(c, coroutines);
  Serve<RecordedTapSound, fishing::FishingGameUiAudioSystem>(c, sound);
  Serve<ui::testing::KeepingRedDotService, ui::IRedDotService>(c, dots);
  // The popup provider's: the session, and where a closed popup is parked.
  c.Bind<networking::GameSessionData>().AsSingle();
  // The id sets this transform apart from a plain Transform request. The parked object is a child
  // of the canvas.
  c.Bind<engine::Transform>().WithId("Pool").FromInstance(engine::SharedOf(ParkingRect(canvas.get())->transform()));
  Serve(c, lock);
  Serve(c, shadow);
  Serve(c, arrows);
  Serve(c, guide);
  // The rewards button's picture and the cards inside it.
  Serve<player_state::testing::FakeCardsSystem, player_state::ICardsSystem>(c, std::make_shared<player_state::testing::FakeCardsSystem>());
  Serve<AlbumRodCards, star_progress::StarRewardView::RodCardFactory>(c, std::make_shared<AlbumRodCards>());
  Serve<ReadyStarSprites, da::StarProgressSpriteProvider>(c, std::make_shared<ReadyStarSprites>());
  Serve<player_state::testing::FakeGameRulesBalancing, player_state::IGameRulesBalancing>(
      c, std::make_shared<player_state::testing::FakeGameRulesBalancing>());
  Serve<ReadyPartSprites, da::SimpleCardSpriteProvider>(c, std::make_shared<ReadyPartSprites>());
  Serve<CommonRarities, services::balancing::IRarityBalancingProvider>(c, std::make_shared<CommonRarities>());

  // A copy of the registered template, as the location scene places it.
  const auto layout = album::MakeFishAlbumLayout(nlohmann::json{{"_holdThreshold", 0.5}, {"_fishItemRedDotDelta", {-5, -6}}});
  // The installer is later taken from this copy, not from the template, so the album that the
  // tests see is the one under the canvas, with the hold threshold and red dot offset given above.
  const auto placed = engine::Instantiate(*layout, canvas.get());
  // Its parts refer to each other: only destroying it releases them.
  engine::Object::DestroyImmediate(layout.get());
  // The installer adds its bindings to the container that already holds the doubles. ResolveRoots
  // has to follow it, since only bound objects can be made.
  placed->GetComponent<album::FishAlbumViewInstaller>()->InstallInto(c);
  c.ResolveRoots();
  // The fixture keeps its own shares of the view and presenters, so these pointers stay set after
  // DisposeContainer lets the container go.
  view = c.Resolve<album::FishAlbumView>();
  presenter = c.Resolve<album::FishAlbumPresenter>();
  locationTutorial = c.Resolve<album::FishAlbumTutorialPresenter>();
  firstTutorial = c.Resolve<album::FishAlbumFirstTutorialPresenter>();
  // This comes last because it searches the container for popup providers, and the album's own is
  // there only once the installer has run.
  ProvideAlbum(*screens, c);
}

// Runs Dispose before LateDispose and only then drops the container, so both passes still find it
// whole. A second call, or a call without Build, returns at once.
void AlbumTest::DisposeContainer() {
  if (!container) return;
  container->Disposables().Dispose();
  container->Disposables().LateDispose();
  container.reset();
}

// Needs a built container: it must not be called before Build or after DisposeContainer, when the
// pointer is null.
std::shared_ptr<engine::Material> AlbumTest::Frame(ItemRarity rarity) const {
  return container->Resolve<da::AddressablesCollectionFishRarityMaterialFactory>()->Create(rarity);
}

}  // namespace game::features::collections::testing

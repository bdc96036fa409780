#include "game/features/collections/tests/fish_card_rig.h"

#include <deque>
#include <utility>

#include "game/features/cards_menu/item3d/item_3d_render.h"
#include "game/features/collections/fish_card/fish_demonstration_data.h"
#include "game/features/collections/fish_card/fish_demonstration_installer.h"
#include "game/features/collections/fish_card/fish_demonstration_model.h"
#include "game/features/collections/fish_card/fish_demonstration_presenter.h"
#include "game/features/collections/fish_card/fish_demonstration_view.h"
#include "game/features/collections/fish_card/ruler.h"
#include "game/features/collections/fish_collections_page.h"
#include "game/fishing/scene/fish_controller.h"
#include "game/fishing/scene/fish_path_getter.h"
#include "game/fishing/scene/fish_prefab_manager.h"
#include "game/networking/game_session.h"
#include "game/player_state/testing/lure_cards.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/balancing/collections/collection_rewards_balancing_storage_provider.h"
#include "game/services/collection_rewards/collection_rewards_data.h"
#include "game/services/collection_rewards/collection_rewards_model.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/measurement_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "game/ui/testing/resources_bar_rig.h"
#include "game/ui/cards_menu_faces.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "game/ui/resources_bar.h"
#include "game/ui/results/resizable_text.h"
#include "game/ui/results/result_tags.h"
#include "game/ui/results/stars_list_controller.h"
#include "game/player_state/cards/cards_settings_accessor.h"
#include "game/player_state/item_consts.h"
#include "game/ui/testing/screens_test_rig.h"
#include "game/ui/view_entries.h"
#include "game/ui/view_entry_systems.h"
#include "platform/async/cancellation.h"
#include "platform/async/error_sink.h"
#include "platform/di/di_container.h"
#include "platform/engine/asset_types.h"
#include "platform/engine/transform.h"
#include "platform/ui/render_pipeline.h"
#include "platform/ui/widgets.h"

namespace game::features::collections::testing {

namespace engine = platform::engine;
namespace pa = platform::async;
namespace cr = services::collection_rewards;
using ItemType = ::Common::Base::Types::Enums::ItemType;

class CardRewards final : public cr::ICollectionRewardsModel {
 public:
  platform::Event<int32_t, const std::vector<ItemValue>&>& OnStepRewardClaimed() override { return stepClaimed; }
  platform::Event<int32_t, const std::vector<ItemValue>&>& OnNewFishRewardClaimed() override { return fishClaimed; }
  int32_t GetStarsToLastClaimedMilestone() const override { return 0; }
  int32_t GetStarsToNextMilestone() const override { return 0; }
  std::optional<ItemValue> GetNextStarProgressionReward() const override { return std::nullopt; }
  int32_t GetStarStepByStarsCount(int32_t) const override { return -1; }
  std::vector<std::shared_ptr<const services::balancing::IUserStarProgressionStep>> GetAllStarProgressionSteps() const override {
    return {};
  }
  std::optional<std::vector<ItemValue>> GetFirstFishRewards(int16_t fishId) const override {
    const auto found = rewards.find(fishId);
    if (found == rewards.end()) return std::nullopt;
    return found->second;
  }
  pa::Task<bool> ClaimNewUnlockedFishReward(int16_t fishId) override {
    claims.push_back(fishId);
    return waiting.emplace_back().Task();
  }
  void ClaimStarProgressionStepReward(int16_t) override {}
  void UpdateLastViewedStarProgress() override {}

  platform::Event<int32_t, const std::vector<ItemValue>&> stepClaimed;
  platform::Event<int32_t, const std::vector<ItemValue>&> fishClaimed;
  std::map<int16_t, std::vector<ItemValue>> rewards;
  std::vector<int16_t> claims;
  std::deque<pa::TaskCompletionSource<bool>> waiting;
};

class CardFlights final : public ui::IUiItemsFlyMechanicsService {
 public:
  std::shared_ptr<ui::IFlyingItemHandler> FlyChestToChestSlot(const ui::ChestToChestSlotFlyMechanicsParams&) override {
    return nullptr;
  }
  std::shared_ptr<ui::IFlyingItemHandler> FlyLureCardSimpleIconToResourceGroup(const ui::LureCardToLureButtonFlyMechanicsParams&) override {
    return nullptr;
  }
  std::shared_ptr<ui::IFlyingItemHandler> Fly(ui::TailedItemToUiElementFlyMechanicsParams) override { return nullptr; }
  std::shared_ptr<ui::IFlyingItemHandler> Fly(const ui::TailedItemToPointFlyMechanicsParams& params) override {
    points.push_back(params);
    active.SetValue(true);
    return nullptr;
  }
  const platform::reactive::IReadOnlyReactiveProperty<bool>& HasActiveAnimations() const override { return active; }

  std::vector<ui::TailedItemToPointFlyMechanicsParams> points;
  platform::reactive::ReactiveProperty<bool> active{false};
};

class FakeRulerConfig final : public services::balancing::IFishDemonstrationConfig,
                              public services::balancing::IFishDemonstrationBalancingProvider,
      public std::enable_shared_from_this<FakeRulerConfig> {
 public:
  float MinRulerLastStep() const override { return 0.1f; }
  int32_t MaxAllowedStepsCount() const override { return 5; }
  std::vector<float> GetAllowedMetricRulerSteps() const override { return metric; }
  std::vector<float> GetAllowedImperialRulerSteps() const override { return imperial; }
  std::shared_ptr<const services::balancing::IFishDemonstrationConfig> GetFishDemonstrationConfig() const override {
    return shared_from_this();
  }
  std::vector<float> metric{5, 10, 20, 50, 100};
  std::vector<float> imperial{6};
};

// Every lure the card asks for is a locked one, so that the card's unlock shows.
class LockedLureCards final : public player_state::ICardsSystem {
 public:
  pa::Task<void> FetchCards() override { co_return; }
  player_state::LureCardPtr GetLureCardById(int16_t lureId) override { return player_state::testing::MakeLureCard(lureId, 0); }
  player_state::LureCardPtr GetLureData(const ::Common::Base::Types::Structs::ItemTypeItemId& id) override {
    return GetLureCardById(id.ItemId);
  }
};

// No colours or pictures: the card's rarity tag only shows its name.
class PlainCardsSettings final : public player_state::ICardsSettingsAccessor {
 public:
  const std::map<ItemRarity, int32_t>& RarityIndex() override { return index; }
  engine::Color RodCardColor() const override { return {}; }
  std::shared_ptr<engine::Sprite> RodCardSprite() override { return nullptr; }
  int32_t OrderIndex(ItemRarity) override { return 0; }
  engine::Color GetColorForRarity(ItemRarity) const override { return {}; }
  engine::Color GetTextColorForRarity(ItemRarity) const override { return {}; }
  std::shared_ptr<engine::Sprite> GetSpriteForRarity(ItemRarity) override { return nullptr; }
  std::shared_ptr<engine::Sprite> GetBackSpriteForRarity(ItemRarity) override { return nullptr; }
  std::shared_ptr<engine::Sprite> GetBgSpriteForRarity(ItemRarity) override { return nullptr; }
  float ItemLockedAlpha() const override { return 1; }
  std::map<ItemRarity, int32_t> index;
};

class OpenStars final : public services::balancing::IStarBalancingProvider {
 public:
  int32_t GeBlockedStarsStartIndex(int16_t) const override { return 3; }
};

class RecordingLuresMenu final : public ui::ILuresMenuModel {
 public:
  void SetRequestedItemId(std::optional<int16_t> itemId) override { requested.push_back(itemId); }
  std::vector<std::optional<int16_t>> requested;
};

// Pages asked for, then the real switch.
class RecordingScreens final : public ui::IScreensModel {
 public:
  explicit RecordingScreens(std::shared_ptr<ui::IScreensModel> inner) : inner_(std::move(inner)) {}
  void ActivatePage(ui::ScreenPageType pageType) override {
    pages.push_back(static_cast<int>(pageType));
    inner_->ActivatePage(pageType);
  }
  void RemovePage(ui::ScreenPageType pageType) override { inner_->RemovePage(pageType); }
  std::vector<int> pages;

 private:
  std::shared_ptr<ui::IScreensModel> inner_;
};

class RecordingLureRender final : public cards_menu::Lure3dItemRender {
 public:
  void Inject(platform::di::DiContainer&, platform::di::detail::Arguments&) override {}
  std::vector<int16_t> loads;
  std::shared_ptr<engine::Material> own = std::make_shared<engine::Material>("Own");

 protected:
  pa::Task<std::shared_ptr<fishing::FishController>> CreateModel(int16_t itemId) override {
    loads.push_back(itemId);
    auto object = engine::GameObject::Create("Fish" + std::to_string(itemId));
    auto fish = object->AddComponent<fishing::FishController>();
    fish->mesh = object->AddComponent<platform::ui::SkinnedMeshRenderer>();
    fish->mesh->materials = {own, own, own, own};
    fish->DemonstrationPositionOffset = {0, 7, 0};
    return pa::Task<std::shared_ptr<fishing::FishController>>::FromResult(fish);
  }
};

class CardScreens {
 public:
  CardScreens() {
    rig.layer->AddPage(std::make_shared<FishCollectionsPageData>(album, stars, demo));
    rig.layer->AddPage(std::make_shared<ui::FixedScreenPageData<ui::ScreenPageType::MainGame>>());
    rig.layer->AddPage(std::make_shared<ui::testing::TestPage>(ui::ScreenPageType::CardsMenu));
    pages = std::make_shared<FishCollectionsPageSystem>(rig.layer, rig.service, albumSystem, demoSystem, starsSystem, screens,
                                                        rig.scene);
    pages->Init();
  }

  std::vector<std::string> log;
  ui::testing::ScreensRig rig{log};
  std::shared_ptr<RecordingScreens> screens = std::make_shared<RecordingScreens>(rig.model);
  std::shared_ptr<ui::FishAlbumViewEntryData> album = std::make_shared<ui::FishAlbumViewEntryData>();
  std::shared_ptr<ui::StarProgressViewEntryData> stars = std::make_shared<ui::StarProgressViewEntryData>();
  std::shared_ptr<ui::FishDemonstrationViewEntryData> demo = std::make_shared<ui::FishDemonstrationViewEntryData>();
  std::shared_ptr<ui::FishAlbumViewEntrySystem> albumSystem = std::make_shared<ui::FishAlbumViewEntrySystem>(album);
  std::shared_ptr<ui::StarProgressViewEntrySystem> starsSystem = std::make_shared<ui::StarProgressViewEntrySystem>(stars);
  std::shared_ptr<ui::FishDemonstrationViewEntrySystem> demoSystem = std::make_shared<ui::FishDemonstrationViewEntrySystem>(demo);
  std::shared_ptr<ui::LuresMenuViewEntryData> lures = std::make_shared<ui::LuresMenuViewEntryData>();
  std::shared_ptr<ui::LuresMenuViewEntrySystem> luresSystem = std::make_shared<ui::LuresMenuViewEntrySystem>(lures);
  std::shared_ptr<RecordingLuresMenu> luresModel = std::make_shared<RecordingLuresMenu>();
  std::shared_ptr<FishCollectionsPageSystem> pages;
  std::shared_ptr<PlainCardsSettings> cardsSettings = std::make_shared<PlainCardsSettings>();
  std::shared_ptr<OpenStars> starBalancing = std::make_shared<OpenStars>();
  // The album and the star progress, shown by the page.
  std::vector<std::shared_ptr<ui::BaseViewController>> others;
};

FishCardTest::FishCardTest() = default;
FishCardTest::~FishCardTest() = default;

void FishCardTest::SetUp() {
  CollectionsTest::SetUp();
  pa::SetErrorSink([this](const std::exception_ptr& error) { unobserved.push_back(error); });
  cardRewards_ = std::make_shared<CardRewards>();
  flights_ = std::make_shared<CardFlights>();
  ruler_ = std::make_shared<FakeRulerConfig>();
  appLifetime = std::make_shared<pa::CancellationTokenSource>();
  demoData = std::make_shared<FishDemonstrationData>();
  bar = ui::testing::MakeCurrenciesBar();
  bar->gameObject().SetActive(false);
}

void FishCardTest::TearDown() {
  if (presenter) presenter->Dispose();
  presenter.reset();
  if (demoModel) demoModel->Dispose();
  demoModel.reset();
  if (view) engine::Object::Destroy(engine::SharedOf(view->gameObject()));
  view.reset();
  if (screens_)
    for (const auto& other : screens_->others) engine::Object::Destroy(engine::SharedOf(other->gameObject()));
  screens_.reset();
  engine.Step();
  pa::SetErrorSink({});
  CollectionsTest::TearDown();
}

void FishCardTest::CaughtFish(int16_t id, std::string name, uint8_t stars, int32_t length, int32_t weight, double points,
                              int32_t caught) {
  AddCard(id, 1, std::move(name));
  BestCatch(id, stars, length, weight, points);
  Give(ItemType::Fish, id, caught);
}

void FishCardTest::BestCatch(int16_t id, uint8_t stars, int32_t length, int32_t weight, double points) {
  std::erase_if(bestCatches_, [id](const ::Common::Protocol::Data::UserFishDTO& record) { return record.FishStorageId == id; });
  auto& record = bestCatches_.emplace_back();
  record.FishStorageId = id;
  record.Stars = stars;
  record.Length = length;
  record.Weight = weight;
  record.Points = points;
  // The inventory takes the records as a whole.
  inventory->UserFishCollectionsGot(bestCatches_);
}

void FishCardTest::PendingReward(int16_t fishId) { rewards->PendingRewardNewFishesAccess().Add({fishId}); }

void FishCardTest::ClearReward(int16_t fishId) { rewards->PendingRewardNewFishesAccess().Remove({fishId}); }

void FishCardTest::FirstRewards(int16_t fishId, std::vector<ItemValue> items) { cardRewards_->rewards[fishId] = std::move(items); }

void FishCardTest::RulerSteps(std::vector<float> metricSteps, std::vector<float> imperialSteps) {
  ruler_->metric = std::move(metricSteps);
  ruler_->imperial = std::move(imperialSteps);
}

void FishCardTest::MakeServices() {
  Build();
  auto measurement = std::make_shared<services::localisation::MeasurementProvider>();
  measurement->SetUseMetric(metric);
  cardLocalisation_ = std::make_shared<services::localisation::LocalisationDataProvider>(
      nullptr, std::make_shared<services::localisation::StorageLocalisationProvider>(), nullptr, measurement, nullptr);
  screens_ = std::make_shared<CardScreens>();
  demoModel = std::make_shared<FishDemonstrationModel>(
      demoData, cardRewards_, model, data, std::make_shared<LockedLureCards>(),
      std::static_pointer_cast<services::balancing::IFishDemonstrationBalancingProvider>(ruler_),
      std::static_pointer_cast<services::localisation::IMeasurementProvider>(measurement));
  for (const auto id : {ui::QuellbayPopups::FishAlbum, ui::QuellbayPopups::StarProgress}) {
    auto other = engine::GameObject::Create(ui::ToString(id));
    other->AddComponent<engine::RectTransform>();
    screens_->others.push_back(other->AddComponent<ui::BaseViewController>());
    screens_->rig.popups.Provide(id, screens_->others.back());
  }
  screens_->rig.model->ActivatePage(ui::ScreenPageType::FishAlbum);
  model->SelectLocation(1);
}

void FishCardTest::ProvideCardPopup(const std::shared_ptr<FishDemonstrationView>& card) {
  screens_->rig.popups.Provide(ui::QuellbayPopups::FishDemonstration, card);
}

void FishCardTest::MakeCard() {
  MakeServices();
  view = BuildFishDemonstrationLayout();
  view->_canvas->SetSortingOrder(40);
  // The card's own 3D view, recording what it loads.
  auto original = view->_3dItemRender;
  render_ = engine::GameObject::Create("RecordedFish3D", &view->transform())->AddComponent<RecordingLureRender>();
  render_->_fishPosition = original->_fishPosition;
  render_->_loadingIndicator = original->_loadingIndicator;
  render_->_lockedMaterial = original->_lockedMaterial;
  view->_3dItemRender = render_;
  view->_rarityTag->Construct(cardLocalisation_, screens_->cardsSettings);
  view->_starsList->Construct(inventory, screens_->starBalancing);
  ProvideCardPopup(view);
  presenter = std::make_shared<FishDemonstrationPresenter>(
      demoModel, demoData, screens_->screens, screens_->luresModel, screens_->luresSystem, screens_->pages, screens_->demo, view,
      cardLocalisation_, flights_, bar, appLifetime);
}

void FishCardTest::BindCardServices(platform::di::DiContainer& container) const {
  container.Bind<IFishDemonstrationModel>().FromInstance(demoModel);
  container.Bind<IFishDemonstrationData>().FromInstance(demoData);
  container.Bind<ui::IScreensModel>().FromInstance(screens_->screens);
  container.Bind<ui::ILuresMenuModel>().FromInstance(screens_->luresModel);
  container.Bind<ui::LuresMenuViewEntrySystem>().FromInstance(screens_->luresSystem);
  container.Bind<FishCollectionsPageSystem>().FromInstance(screens_->pages);
  container.Bind<ui::FishDemonstrationViewEntryData>().FromInstance(screens_->demo);
  container.Bind<services::localisation::LocalisationDataProvider>().FromInstance(cardLocalisation_);
  container.Bind<ui::IUiItemsFlyMechanicsService>().FromInstance(flights_);
  container.Bind<ui::ResourcesModelViewController>().FromInstance(bar);
  container.Bind<pa::CancellationTokenSource>().FromInstance(appLifetime);
  container.Bind<player_state::ICardsSettingsAccessor>().FromInstance(screens_->cardsSettings);
  BindInventory(container);
  container.Bind<services::balancing::IStarBalancingProvider>().FromInstance(screens_->starBalancing);
  // What the popup's provider parks the view with.
  container.Bind<networking::GameSessionData>().FromInstance(std::make_shared<networking::GameSessionData>());
  container.Bind<engine::Transform>().WithId("Pool").FromInstance(
      engine::SharedOf(engine::GameObject::Create("Pool")->transform()));
  container.Bind<fishing::FishGameObjectFactory>().FromMethod([this](platform::di::InjectContext& request) {
    return std::make_shared<fishing::FishGameObjectFactory>(*request.Container, std::make_shared<fishing::FishPathGetter>(balancing));
  });
}

void FishCardTest::OpenCard(int16_t fishId) {
  model->SelectFish(fishId);
  screens_->pages->ShowDemonstrationScreen();
}

void FishCardTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine.Step();
}

namespace {

template <class T>
const std::shared_ptr<T>& Part(const std::map<std::string, const std::shared_ptr<T>*>& parts, const std::string& name) {
  const auto found = parts.find(name);
  if (found == parts.end()) throw std::runtime_error("no part " + name);
  return *found->second;
}

}  // namespace

std::string FishCardTest::Text(const std::string& part) const {
  const std::map<std::string, const std::shared_ptr<platform::ui::Text>*> texts = {
      {"FishName", &view->_fishName},     {"LocationName", &view->_locationName}, {"StarsText", &view->_starsText},
      {"BestLength", &view->_bestLength}, {"BestWeight", &view->_bestWeight},     {"BestScore", &view->_bestScore},
      {"CatchCount", &view->_catchCount}, {"Rewards", &view->_rewardsText}};
  return Part(texts, part)->text();
}

bool FishCardTest::Shown(const std::string& part) const {
  if (part == "Rewards") return view->_rewardsGroup->activeInHierarchy();
  if (part == "Card") return view->gameObject().activeInHierarchy();
  if (part == "Bar") return bar->gameObject().activeSelf();
  const std::map<std::string, const std::shared_ptr<platform::ui::Button>*> buttons = {
      {"Claim", &view->_claimButton}, {"GoToLure", &view->_goToLureButton}};
  return Part(buttons, part)->gameObject().activeInHierarchy();
}

bool FishCardTest::Pressable(const std::string& part) const {
  const std::map<std::string, const std::shared_ptr<platform::ui::Button>*> buttons = {
      {"Claim", &view->_claimButton}, {"GoToLure", &view->_goToLureButton}};
  const auto& button = Part(buttons, part);
  return button->gameObject().activeInHierarchy() && button->IsInteractable();
}

bool FishCardTest::Press(const std::string& name) {
  const std::map<std::string, const std::shared_ptr<platform::ui::Button>*> buttons = {
      {"Claim", &view->_claimButton}, {"GoToLure", &view->_goToLureButton}, {"Next", &view->_nextButton},
      {"Previous", &view->_previousButton}, {"Close", &view->_closeButton}};
  return Part(buttons, name)->Click();
}

std::vector<std::string> FishCardTest::RulerLabels() const {
  std::vector<std::string> labels;
  for (const auto& mark : view->_ruler->_rulerPoints)
    if (mark->gameObject().activeSelf()) labels.push_back(mark->_label->text());
  return labels;
}

std::vector<float> FishCardTest::RulerPositions() const {
  std::vector<float> positions;
  for (const auto& mark : view->_ruler->_rulerPoints)
    if (mark->gameObject().activeSelf()) positions.push_back(mark->GetComponent<engine::RectTransform>()->anchoredPosition().x);
  return positions;
}

size_t FishCardTest::RulerMarks() const { return view->_ruler->_rulerPoints.size(); }

void FishCardTest::SetRulerPoints(const std::vector<std::pair<float, std::string>>& points) {
  std::vector<RulerPointFormattedData> formatted;
  for (const auto& [length, label] : points) formatted.push_back({length, label});
  view->_ruler->SetPoints(formatted);
}

std::vector<int16_t> FishCardTest::Claims() const { return cardRewards_->claims; }

void FishCardTest::Answer(bool granted) {
  auto source = std::move(cardRewards_->waiting.front());
  cardRewards_->waiting.pop_front();
  source.SetResult(granted);
}

std::vector<CardFlight> FishCardTest::Flights() const {
  std::vector<CardFlight> out;
  for (const auto& params : flights_->points) {
    CardFlight flight;
    flight.fromRewardIcon = params.ItemPrototype == view->_rewardIcon.get();
    flight.destination = params.CustomDestinationLocation == bar->_hardCurrencyIcon.get()   ? "hard"
                         : params.CustomDestinationLocation == bar->_softCurrencyIcon.get() ? "soft"
                                                                                           : "?";
    flight.elementType = params.TryFindElementOverride;
    flight.effectVariant = static_cast<int>(params.EffectConfigVariant);
    out.push_back(std::move(flight));
  }
  return out;
}

void FishCardTest::EndFlights() { flights_->active.SetValue(false); }

std::vector<int16_t> FishCardTest::Loads() const { return render_->loads; }

std::optional<bool> FishCardTest::ModelUnlocked() const {
  const auto& fish = render_->ShownFish();
  if (!fish || !render_->ShownModel()) return std::nullopt;
  for (const auto& material : fish->mesh->materials)
    if (material != render_->own) return false;
  return fish->transform().localPosition().y == 7;
}

bool FishCardTest::ModelShown() const { return render_->ShownModel() != nullptr; }

std::vector<std::optional<int16_t>> FishCardTest::RequestedLures() const { return screens_->luresModel->requested; }

std::vector<int> FishCardTest::Pages() const { return screens_->screens->pages; }

bool FishCardTest::LuresMenuOpen() const { return screens_->lures->State().Value().Enabled; }

bool FishCardTest::DemonstrationEnabled() const { return screens_->demo->State().Value().Enabled; }

}  // namespace game::features::collections::testing

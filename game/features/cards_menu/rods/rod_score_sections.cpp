/*
 * Shows the selected rod's catch statistics in two sections, the best fish and the total caught.
 * One presenter template serves both: it sets the section's visibility, then passes the statistics
 * of a selected rod to the Fill function given as template argument. For the best fish that ends
 * in SetData, which joins the statistics with balancing, localisation and picture services. Those
 * must be injected before the first fill.
 */
#include "game/features/cards_menu/rods/rod_score_sections.h"

#include <string>
#include <utility>

#include "game/features/cards_menu/data/cards_menu_data.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/dynamic_assets/addressable_sprite_factory.h"
#include "game/services/dynamic_assets/asset_factories.h"
#include "game/services/dynamic_assets/card_load_data.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/ui/fish_album_faces.h"
#include "game/ui/red_dots/red_dot_interfaces.h"
#include "platform/engine/container_contexts.h"
#include "platform/system/format.h"

namespace game::features::cards_menu {

namespace engine = platform::engine;
namespace ps = game::player_state;

// The services are shared with the original, so a copy can be filled without a second injection.
// The element fields still point at the original's children until OnCloned remaps them.
RodBestScoreSectionView::RodBestScoreSectionView(const RodBestScoreSectionView& other)
    : BaseAsyncView(other),
      _bestFishName(other._bestFishName),
      _bestScore(other._bestScore),
      _bestWeight(other._bestWeight),
      _fishAlbumItem(other._fishAlbumItem),
      _redDotOffset(other._redDotOffset),
      _fishBalancing(other._fishBalancing),
      _localisation(other._localisation),
      _redDotService(other._redDotService),
      _spriteFactory(other._spriteFactory),
      _materialFactory(other._materialFactory),
      _pictures(other._pictures) {}

void RodBestScoreSectionView::OnCloned(const engine::CloneMap& map) {
  BaseAsyncView::OnCloned(map);
  map.Remap(_bestFishName);
  map.Remap(_bestScore);
  map.Remap(_bestWeight);
  map.RemapFace(_fishAlbumItem);
}

void RodBestScoreSectionView::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  BaseAsyncView::Inject(container, arguments);
  engine::InjectMethod(*this, &RodBestScoreSectionView::Construct, container, arguments);
}

void RodBestScoreSectionView::Construct(
    std::shared_ptr<services::balancing::IFishBalancingProvider> fishBalancing,
    std::shared_ptr<services::localisation::LocalisationDataProvider> localisation, std::shared_ptr<ui::IRedDotService> redDotService,
    std::shared_ptr<services::dynamic_assets::AddressableSpriteFactory> spriteFactory,
    std::shared_ptr<services::dynamic_assets::AddressablesCollectionFishRarityMaterialFactory> materialFactory,
    std::shared_ptr<services::dynamic_assets::ILureCardAddressablesLoadDataProvider> pictures) {
  _fishBalancing = std::move(fishBalancing);
  _localisation = std::move(localisation);
  _redDotService = std::move(redDotService);
  _spriteFactory = std::move(spriteFactory);
  _materialFactory = std::move(materialFactory);
  _pictures = std::move(pictures);
}

// The texts and the album cell are each optional and skipped when not set; the services are used
// without a check.
void RodBestScoreSectionView::SetData(const ps::RodStatisticsData& statistics) {
  const int16_t fishId = statistics.BestCaughtFishId;
  // May be null for a fish without balancing. The name, score, weight and stars are still shown
  // then, and only the icon and rarity material are left out.
  const auto fish = _fishBalancing->GetFishBalancing(fishId);
  if (_bestFishName) _bestFishName->SetText(_localisation->GetFishLocalisationData(fishId).Name());
  if (_bestScore) _bestScore->SetText(platform::DoubleToString(statistics.BestFishPoint));
  if (_bestWeight)
    _bestWeight->SetText(_localisation->GetLocalisedWeight(static_cast<float>(statistics.BestFishWeight), WeightDigits, ""));
  // The texts are done by now; the rest concerns only the album cell.
  if (!_fishAlbumItem) return;
  // The red dot is set up before the cell gets its data.
  _fishAlbumItem->TrySetRedDotController(_redDotService, _redDotOffset);
  ui::FishAlbumItemViewData cell;
  cell.FishId = fishId;
  cell.IsActive = true;
  if (fish) {
    cell.Icon = _spriteFactory->Create(_pictures->GetData(fish->LocationId(), fishId, true));
    cell.Rarity = _materialFactory->Create(fish->Rarity());
  }
  cell.Stars = statistics.BestFishStars;
  _fishAlbumItem->Initialize(std::move(cell));
}

void RodTotalScoreSectionView::SetScore(int32_t totalFishCaught) {
  // Plain digits without grouping: 1250 shows as "1250".
  if (_scoreText) _scoreText->SetText(std::to_string(totalFishCaught));
}

// The callbacks below hold the view and not the presenter, and the base's Disposables keeps their
// subscriptions.
template <class TView, void (*Fill)(TView&, const ps::RodStatisticsData&)>
void RodStatisticsSectionPresenter<TView, Fill>::SetView(const std::shared_ptr<TView>& view) {
  const auto& available = _vData->HiddenModeEnabledAndRodStatsAvailable();
  // The current state is applied at once, without the show or hide animation.
  ui::IActivatableUtils::ToggleActivate(*view, available.Value());
  this->Disposables.push_back(
      available.Skip(1).Subscribe([view](bool shown) { ui::IShowHideAnimatableUtils::ToggleAppearance(*view, shown); }));
  this->Disposables.push_back(_vData->SelectedItemData().Subscribe([view](const ps::RodCardPtr& rod) {
    // A rod without statistics leaves the section's last values in place.
    if (rod && rod->RodStatistics) Fill(*view, *rod->RodStatistics);
  }));
}

namespace detail {
// These two give the views' different setters one signature, so either can be the template's Fill
// argument.
void FillBestScore(RodBestScoreSectionView& view, const ps::RodStatisticsData& statistics) { view.SetData(statistics); }
void FillTotalScore(RodTotalScoreSectionView& view, const ps::RodStatisticsData& statistics) {
  view.SetScore(statistics.TotalFishCaught);
}
}  // namespace detail

// SetView is defined in this source file, so other files can link only against the instantiations
// listed here. A further section needs its own line.
template class RodStatisticsSectionPresenter<RodBestScoreSectionView, &detail::FillBestScore>;
template class RodStatisticsSectionPresenter<RodTotalScoreSectionView, &detail::FillTotalScore>;

}  // namespace game::features::cards_menu

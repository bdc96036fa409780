#pragma once
// The rods tab's two statistics sections: the best fish the selected rod
// has caught (its album cell, name, points and weight) and how many fish it
// has caught. They show only in hidden mode, for an unlocked rod that has
// statistics.
#include <cstdint>
#include <memory>

#include "game/player_state/cards/rod_card_data.h"
#include "game/ui/presenters.h"
#include "game/ui/view_controllers.h"
#include "platform/di/dependencies.h"
#include "platform/engine/value_types.h"
#include "platform/ui/widgets.h"

namespace game::services::balancing {
class IFishBalancingProvider;
}
namespace game::services::localisation {
class LocalisationDataProvider;
}
namespace game::services::dynamic_assets {
class AddressableSpriteFactory;
class AddressablesCollectionFishRarityMaterialFactory;
class ILureCardAddressablesLoadDataProvider;
}  // namespace game::services::dynamic_assets
namespace game::ui {
class IFishAlbumItemView;
class IRedDotService;
}  // namespace game::ui

namespace game::features::cards_menu {

class RodsMenuVData;

class RodBestScoreSectionView final : public ui::BaseAsyncView {
 public:
  // The weight's digits.
  static constexpr int32_t WeightDigits = 4;

  RodBestScoreSectionView() = default;
  RodBestScoreSectionView(const RodBestScoreSectionView& other);

  // Editor-set.
  std::shared_ptr<platform::ui::Text> _bestFishName;
  std::shared_ptr<platform::ui::Text> _bestScore;
  std::shared_ptr<platform::ui::Text> _bestWeight;
  std::shared_ptr<ui::IFishAlbumItemView> _fishAlbumItem;
  platform::engine::Vector2 _redDotOffset{};

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<services::balancing::IFishBalancingProvider> fishBalancing,
                 std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                 std::shared_ptr<ui::IRedDotService> redDotService,
                 std::shared_ptr<services::dynamic_assets::AddressableSpriteFactory> spriteFactory,
                 std::shared_ptr<services::dynamic_assets::AddressablesCollectionFishRarityMaterialFactory> materialFactory,
                 std::shared_ptr<services::dynamic_assets::ILureCardAddressablesLoadDataProvider> pictures);

  // A fish the table lacks shows the table's default row.
  void SetData(const player_state::RodStatisticsData& statistics);

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  std::shared_ptr<services::balancing::IFishBalancingProvider> _fishBalancing;
  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisation;
  std::shared_ptr<ui::IRedDotService> _redDotService;
  std::shared_ptr<services::dynamic_assets::AddressableSpriteFactory> _spriteFactory;
  std::shared_ptr<services::dynamic_assets::AddressablesCollectionFishRarityMaterialFactory> _materialFactory;
  std::shared_ptr<services::dynamic_assets::ILureCardAddressablesLoadDataProvider> _pictures;
};

class RodTotalScoreSectionView final : public ui::BaseAsyncView {
 public:
  RodTotalScoreSectionView() = default;
  RodTotalScoreSectionView(const RodTotalScoreSectionView& other) : BaseAsyncView(other), _scoreText(other._scoreText) {}

  // Editor-set.
  std::shared_ptr<platform::ui::Text> _scoreText;

  void SetScore(int32_t totalFishCaught);

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override {
    BaseAsyncView::OnCloned(map);
    map.Remap(_scoreText);
  }
};

// Shown, without animation at binding and animated later, while hidden mode
// is on for an unlocked rod with statistics; `Fill` gets the statistics of
// each selected rod that has them.
template <class TView, void (*Fill)(TView&, const player_state::RodStatisticsData&)>
class RodStatisticsSectionPresenter : public ui::BasePresenter<TView> {
 public:
  using Dependencies = platform::di::Deps<RodsMenuVData>;
  explicit RodStatisticsSectionPresenter(std::shared_ptr<RodsMenuVData> vData) : _vData(std::move(vData)) {}
  // Also releases the subscriptions when the popup never closed.
  ~RodStatisticsSectionPresenter() override { this->CloseHandler(); }

 protected:
  void SetView(const std::shared_ptr<TView>& view) override;
  void ViewUnsubscribe(const std::shared_ptr<TView>&) override {}

 private:
  const std::shared_ptr<RodsMenuVData> _vData;
};

namespace detail {
void FillBestScore(RodBestScoreSectionView& view, const player_state::RodStatisticsData& statistics);
void FillTotalScore(RodTotalScoreSectionView& view, const player_state::RodStatisticsData& statistics);
}  // namespace detail

class RodBestScoreSectionPresenter final
    : public RodStatisticsSectionPresenter<RodBestScoreSectionView, &detail::FillBestScore> {
 public:
  using RodStatisticsSectionPresenter::RodStatisticsSectionPresenter;
};

class RodTotalScoreSectionPresenter final
    : public RodStatisticsSectionPresenter<RodTotalScoreSectionView, &detail::FillTotalScore> {
 public:
  using RodStatisticsSectionPresenter::RodStatisticsSectionPresenter;
};

extern template class RodStatisticsSectionPresenter<RodBestScoreSectionView, &detail::FillBestScore>;
extern template class RodStatisticsSectionPresenter<RodTotalScoreSectionView, &detail::FillTotalScore>;

}  // namespace game::features::cards_menu

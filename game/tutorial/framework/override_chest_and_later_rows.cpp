#include "game/tutorial/framework/override_rows.h"

#include "game/tutorial/framework/binding_table.h"
#include "game/tutorial/framework/lesson_constructions.h"

namespace game::tutorial::override_rows {

namespace {

using namespace binding_table;
namespace duels = features::duels;
namespace si = stand_ins;

using Rows = Table<
    // 27 to 30
    Row<Single<FirstDuelChestReadyToFishingStateStrategy>, Single<FirstDuelChestSlotsPopupTutorialStrategy>,
        Single<FirstDuelChestPopupTutorialStateStrategy>, Single<duels::FirstDuelChestCleanUpStateStrategy>,
        Single<FishDuelChestScreenStateStrategy>,
        Override<FishDuelChestScreenStateActivationStrategy, FishDuelChestScreenConfigurator>,
        Override<FIshDuelChestSlotsActivationStrategy, FishDuelChestSlotsConfigurator>,
        Override<FirstDuelChestActivationStrategy, FirstDuelChestConfigurator>,
        Override<FirstDuelChestPopupBlockerActivationStrategy, FirstDuelChestPopupBlockerConfigurator>>,
    // 31 and 32
    Row<Single<DailyChallengeFirstPlaceDuelResultStateStrategy>, Single<DailyChallengeRushMechanicDuelResultStateStrategy>,
        Override<DailyChallengeFirstPlaceActivationStrategy, DailyChallengeFirstPlaceConfigurator>,
        Override<DailyChallengeRushMechanicActivationStrategy, DailyChallengeRushMechanicConfigurator>>,
    // 33
    Row<Single<ChanceBoosterBaitThrowingStateStrategy>,
        Override<ChanceBoosterTutorialStatesActivationStrategy, ChanceBoosterTutorialStatesConfigurator>>,
    // 34 and 35
    Row<Single<CollectionsTutorialFirstRewardReadyToFishingStrategy>, Single<CollectionsTutorialLocationRewardReadyToFishingStrategy>,
        Override<CollectionsTutorialFirstRewardStatesActivationStrategy, CollectionsTutorialFirstRewardStatesConfigurator>,
        Override<CollectionsTutorialLocationRewardStatesActivationStrategy, CollectionsTutorialLocationRewardStatesConfigurator>>,
    // 36
    Row<Single<ChangeRodTutorialReadyToFishingStateStrategy>, Override<ChangeRodStatesActivationStrategy, ChangeRodStatesConfigurator>>,
    // -
    Row<Eager<si::UpgradeRodPartTutorialPresenter>>,
    // 37
    Row<Single<FirstChampionshipTutorialPresenter>, Single<FirstChampionshipReadyToFishingStateStrategy>,
        Override<FirstChampionshipActivationStrategy, FirstChampionshipConfigurator>>>;

}  // namespace

void BindChestAndLaterRows(platform::di::DiContainer& container) { BindTable(container, Rows{}); }

}  // namespace game::tutorial::override_rows

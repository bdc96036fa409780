/*
 * Declares, for 28 lesson classes, that the container builds them through a hand-written
 * construction instead of its general one. The classes are only forward-declared, and each is then
 * named once in ORV_DI_DECLARE_CONSTRUCTION, which declares the ConstructionOf specialization
 * whose Create is defined in lesson_constructions.cpp. C++ requires such a specialization to be
 * declared before the first use that would instantiate the template, in every unit with such a
 * use, so the include has to come ahead of the bindings.
 */
#pragma once
// The lessons whose constructors take more than the scene's objects (the
// overlays they share as one value, views gathered from several objects,
// switches of the balancing read once) are built by constructions the
// tutorial compiles once, in lesson_constructions.cpp. Every unit that binds
// one of these includes this header; it names the lessons only, so that a
// unit of a few rows reads the headers of its own rows' lessons and no more.
#include "platform/di/dependencies.h"

namespace game::tutorial {
// Incomplete types are enough here, because a specialization only names its class. A unit that
// needs the class itself, to call it or convert it to a base, still includes the lesson's own
// header.
class BaitThrowingMinigameTutorialStrategy;
class BoostersTutorialReadyToFishingStateStrategy;
class BoostersTutorialStatesActivationStrategy;
class BoostersTutorialUnsuccessfulFishingStateStrategy;
class ChanceBoosterBaitThrowingStateStrategy;
class ChanceBoosterTutorialStatesActivationStrategy;
class ChangeRodStatesActivationStrategy;
class ChangeRodTutorialReadyToFishingStateStrategy;
class FIshDuelChestSlotsActivationStrategy;
class FirstDuelChestActivationStrategy;
class FirstDuelChestPopupBlockerActivationStrategy;
class FirstDuelChestPopupTutorialStateStrategy;
class FirstDuelChestReadyToFishingStateStrategy;
class FirstDuelChestSlotsPopupTutorialStrategy;
class FishDuelChestScreenStateActivationStrategy;
class HintsAfterDuel1ActivationStrategy;
class HintsAfterDuel2ChestPopupStateStrategy;
class LureUpgradeInMinigameStatesActivationStrategy;
class LureUpgradeInMinigameStatesStrategy;
class LureUpgradeTutorialPresenter;
class LureUpgradeTutorialReadyToFishingStateStrategy;
class LuresTutorialReadyToFishingStateStrategy;
class MinigameTutorialActivationStrategy;
class PullingStateTutorialStep1Strategy;
class ReadyToFishingStateTutorialHintAfterDuel2Strategy;
class ReadyToFishingStateTutorialStep2Strategy;
class ReadyToFishingStateTutorialStep4Strategy;
class TutorialStep2StatesActivationStrategy;
}  // namespace game::tutorial

// These lines stand outside game::tutorial because a template of platform::di cannot be
// specialized from inside an unrelated namespace. For the same reason the names are written in
// full from the global scope. They follow the order of the definitions in
// lesson_constructions.cpp, which makes the two lists easy to compare.
ORV_DI_DECLARE_CONSTRUCTION(::game::tutorial::PullingStateTutorialStep1Strategy);
ORV_DI_DECLARE_CONSTRUCTION(::game::tutorial::ReadyToFishingStateTutorialStep2Strategy);
ORV_DI_DECLARE_CONSTRUCTION(::game::tutorial::TutorialStep2StatesActivationStrategy);
ORV_DI_DECLARE_CONSTRUCTION(::game::tutorial::BaitThrowingMinigameTutorialStrategy);
ORV_DI_DECLARE_CONSTRUCTION(::game::tutorial::MinigameTutorialActivationStrategy);
ORV_DI_DECLARE_CONSTRUCTION(::game::tutorial::LureUpgradeInMinigameStatesStrategy);
ORV_DI_DECLARE_CONSTRUCTION(::game::tutorial::LureUpgradeInMinigameStatesActivationStrategy);
ORV_DI_DECLARE_CONSTRUCTION(::game::tutorial::ReadyToFishingStateTutorialStep4Strategy);
ORV_DI_DECLARE_CONSTRUCTION(::game::tutorial::HintsAfterDuel1ActivationStrategy);
ORV_DI_DECLARE_CONSTRUCTION(::game::tutorial::ReadyToFishingStateTutorialHintAfterDuel2Strategy);
ORV_DI_DECLARE_CONSTRUCTION(::game::tutorial::HintsAfterDuel2ChestPopupStateStrategy);
ORV_DI_DECLARE_CONSTRUCTION(::game::tutorial::BoostersTutorialReadyToFishingStateStrategy);
ORV_DI_DECLARE_CONSTRUCTION(::game::tutorial::BoostersTutorialUnsuccessfulFishingStateStrategy);
ORV_DI_DECLARE_CONSTRUCTION(::game::tutorial::BoostersTutorialStatesActivationStrategy);
ORV_DI_DECLARE_CONSTRUCTION(::game::tutorial::LureUpgradeTutorialReadyToFishingStateStrategy);
ORV_DI_DECLARE_CONSTRUCTION(::game::tutorial::LuresTutorialReadyToFishingStateStrategy);
ORV_DI_DECLARE_CONSTRUCTION(::game::tutorial::FirstDuelChestReadyToFishingStateStrategy);
ORV_DI_DECLARE_CONSTRUCTION(::game::tutorial::FirstDuelChestSlotsPopupTutorialStrategy);
ORV_DI_DECLARE_CONSTRUCTION(::game::tutorial::FirstDuelChestPopupTutorialStateStrategy);
ORV_DI_DECLARE_CONSTRUCTION(::game::tutorial::FishDuelChestScreenStateActivationStrategy);
ORV_DI_DECLARE_CONSTRUCTION(::game::tutorial::FIshDuelChestSlotsActivationStrategy);
ORV_DI_DECLARE_CONSTRUCTION(::game::tutorial::FirstDuelChestActivationStrategy);
ORV_DI_DECLARE_CONSTRUCTION(::game::tutorial::FirstDuelChestPopupBlockerActivationStrategy);
ORV_DI_DECLARE_CONSTRUCTION(::game::tutorial::ChanceBoosterBaitThrowingStateStrategy);
ORV_DI_DECLARE_CONSTRUCTION(::game::tutorial::ChanceBoosterTutorialStatesActivationStrategy);
ORV_DI_DECLARE_CONSTRUCTION(::game::tutorial::ChangeRodTutorialReadyToFishingStateStrategy);
ORV_DI_DECLARE_CONSTRUCTION(::game::tutorial::ChangeRodStatesActivationStrategy);
// A further lesson needs three parts: its class above, a line here and a Create in
// lesson_constructions.cpp. With the line but no Create, a unit that binds the lesson compiles and
// the program then fails to link.
ORV_DI_DECLARE_CONSTRUCTION(::game::tutorial::LureUpgradeTutorialPresenter);

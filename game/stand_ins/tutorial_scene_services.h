#pragma once
// Stand-ins for the location scene's part of the tutorial subsystem, which
// replaces them with its step-3 settings asset and the cards menu's rod
// part lesson. They only exist to be bound.
namespace game::stand_ins {

class TutorialStep3Settings final {};
class UpgradeRodPartTutorialPresenter final {};

}  // namespace game::stand_ins

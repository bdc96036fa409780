/*
 * Writes the shared state of the two reward tutorials, logging before each write. Each setter
 * changes one reactive property, checks nothing and leaves the others alone, so callers must keep
 * values that belong together in step. FishCollectionsTutorialModel does this by writing the step
 * and area id first and the ready flag last.
 */
#include "game/features/collections/fish_collections_tutorial_data.h"

#include "libs/foundation/log.h"

namespace game::features::collections {

using Orvendal::Logger::Log;

void FishCollectionsTutorialData::SetFirstTutorialReady(bool firstTutorialReady) {
  Log::Debug("[FishCollectionsTutorialData] SetFirstTutorialReady {0}", firstTutorialReady);
  _firstRewardTutorialReady.SetValue(firstTutorialReady);
}

void FishCollectionsTutorialData::SetFirstTutorialRewardStep(int32_t stepIdx) {
  Log::Debug("[FishCollectionsTutorialData] SetFirstTutorialRewardStep {0}", stepIdx);
  _firstRewardTutorialStep.SetValue(stepIdx);
}

void FishCollectionsTutorialData::SetFirstTutorialArmed(bool isArmed) {
  Log::Debug("[FishCollectionsTutorialData] SetFirstTutorialArmed");
  _firstRewardTutorialArmed.SetValue(isArmed);
}

// Runs again on later progress updates that still carry the tutorial's bit, so repeated calls must
// do no harm; they write true over true.
void FishCollectionsTutorialData::SetFirstTutorialCompleted() {
  Log::Debug("[FishCollectionsTutorialData] SetFirstTutorialCompleted");
  _firstRewardTutorialCompleted.SetValue(true);
}

void FishCollectionsTutorialData::SetLocationTutorialReady(bool locationTutorialReady) {
  Log::Debug("[FishCollectionsTutorialData] SetLocationTutorialReady {0}", locationTutorialReady);
  _locationRewardTutorialReady.SetValue(locationTutorialReady);
}

// The id means something only beside the step and ready flag written with it; -1 stands for no
// area.
void FishCollectionsTutorialData::SetLocationTutorialRewardId(int32_t areaId) {
  Log::Debug("[FishCollectionsTutorialData] SetLocationTutorialRewardId {0}", areaId);
  _locationRewardTutorialId.SetValue(areaId);
}

void FishCollectionsTutorialData::SetLocationTutorialRewardStep(int32_t stepIdx) {
  Log::Debug("[FishCollectionsTutorialData] SetLocationTutorialRewardStep {0}", stepIdx);
  _locationRewardTutorialStep.SetValue(stepIdx);
}

void FishCollectionsTutorialData::SetLocationTutorialArmed(bool isArmed) {
  Log::Debug("[FishCollectionsTutorialData] SetLocationTutorial");
  _locationRewardTutorialArmed.SetValue(isArmed);
}

}  // namespace game::features::collections

/*
 * Copies the single rows of three tutorial tables into configuration objects and binds the
 * providers that hand those objects out. A provider getter constructs a configuration, whose
 * constructor fetches the current row and copies its columns into members, so all table access
 * happens at construction and the later getters touch only the copy. Separate time-scale and
 * duration columns are joined into one TimeScalingData on the way. The providers keep no state of
 * their own, so nothing here needs refreshing after the tables are loaded again; asking the
 * provider once more is enough.
 */
#include "game/services/balancing/tutorial_steps/tutorial_step_configs.h"

#include "shared_model/storage/tutorial_tables_2.h"

namespace game::services::balancing {

namespace Grids = ::Common::Storage::GridStorageItems;

namespace {

// Joins two columns into one value. Both parameters are floats, so swapped arguments would still
// compile: the time scale comes first, then the duration. A row with 0.25 and 1.5 gives {0.25,
// 1.5}.
TimeScalingData Scaling(float timeScale, float duration) {
  TimeScalingData data;
  data.TimeScale = timeScale;
  data.Duration = duration;
  return data;
}

}  // namespace

// Must assign all the plain float members, since they have no initializers in the class; a field
// added there needs its line here too.
TutorialStep3ConfigStorageProvider::TutorialStep3ConfigStorageProvider() {
  // The row is used only within this constructor. No reference to it is kept, which is why a later
  // table load cannot alter this object.
  const auto& row = Grids::Tutorial::TutorialStep3SettingsGSI::Value();
  _delayBefore2aStep = row->DelayBefore2aStep();
  _tensionLevelToEnterStep2a = row->TensionLevelToEnterStep2a();
  _numTapsToEnd2a = row->NumTapsToEnd2a();
  _minTimeAmountToEnd2a = row->MinTimeAmountToEnd2a();
  _energyLevelToStart2c = row->EnergyLevelToStart2c();
  _timeToSwitchTo2cPlus = row->TimeToSwitchTo2cPlus();
  _timeToApplyFullHealthDepletion = row->TimeToApplyFullHealthDepletion();
  _lowTensionValue = row->LowTensionValue();
  _lowTensionHintMinimalDuration = row->LowTensionHintMinimalDuration();
  // From here on two columns feed one member. The names differ only in the 2a, 2c or 2cPlus part
  // and in Intro or Outro, so both arguments must carry the same prefix as the member.
  _step2aTimeScalingIntro = Scaling(row->Step2aTimeScalingIntroTimeScale(), row->Step2aTimeScalingIntroDuration());
  _step2aTimeScalingOutro = Scaling(row->Step2aTimeScalingOutroTimeScale(), row->Step2aTimeScalingOutroDuration());
  _step2cTimeScalingIntro = Scaling(row->Step2cTimeScalingIntroTimeScale(), row->Step2cTimeScalingIntroDuration());
  _step2cPlusTimeScalingIntro = Scaling(row->Step2cPlusTimeScalingIntroTimeScale(), row->Step2cPlusTimeScalingIntroDuration());
  _step2cTimeScalingOutro = Scaling(row->Step2cTimeScalingOutroTimeScale(), row->Step2cTimeScalingOutroDuration());
}
// Named after step 2, but it reads the state 2 table and implements ITutorialState2Config.
TutorialStep2ConfigStorageProvider::TutorialStep2ConfigStorageProvider() {
  const auto& row = Grids::Tutorial::TutorialState2SettingsGSI::Value();
  _hideAnimationWaitTime = row->HideAnimationWaitTime();
  _showMinHintPowerBarValue = row->ShowMinHintPowerBarValue();
  _showMaxHintPowerBarValue = row->ShowMaxHintPowerBarValue();
  _hintsMinShowTime = row->HintsMinShowTime();
  _minHoldingTime = row->MinHoldingTime();
  _minReleasingTime = row->MinReleasingTime();
  _from3aTo3bStepsDelay = row->From3aTo3bStepsDelay();
  _before4bStepDelay = row->Before4bStepDelay();
  _from4bTo4cStepsDelay = row->From4bTo4cStepsDelay();
  _from4cTo4dStepsDelay = row->From4cTo4dStepsDelay();
  _showTime4dStep = row->ShowTime4dStep();
  _before4fStepDelay = row->Before4fStepDelay();
  _showTime4fStep = row->ShowTime4fStep();
  // The scalings for steps 3 and 4 also live in the state 2 row, not in the step 3 table that the
  // constructor above reads.
  _step3TimeScalingIntro = Scaling(row->Step3TimeScalingIntroTimeScale(), row->Step3TimeScalingIntroDuration());
  _step3TimeScalingOutro = Scaling(row->Step3TimeScalingOutroTimeScale(), row->Step3TimeScalingOutroDuration());
  _step4TimeScalingIntro = Scaling(row->Step4TimeScalingIntroTimeScale(), row->Step4TimeScalingIntroDuration());
  _step4TimeScalingOutro = Scaling(row->Step4TimeScalingOutroTimeScale(), row->Step4TimeScalingOutroDuration());
  // The flags have no default in the class either, so all four must be set here.
  _useOkButtonFor3a = row->UseOkButtonFor3a();
  _useOkButtonFor4b = row->UseOkButtonFor4b();
  _useOkButtonFor4d = row->UseOkButtonFor4d();
  _useOkButtonFor4f = row->UseOkButtonFor4f();
}
// Copies the three values as they stand, with no scaling or clamping.
TutorialTensionLimitPullingStateConfigStorageProvider::TutorialTensionLimitPullingStateConfigStorageProvider() {
  const auto& row = Grids::Tutorial::TutorialTensionLimitPullingStateSettingsGSI::Value();
  _minTension = row->MinTension();
  _maxTension = row->MaxTension();
  _showHintTime = row->ShowHintTime();
}
// Builds a new object per call, so two calls give different pointers even when the row has not
// changed. A caller that needs one consistent set of values should keep the result instead of
// calling again for each value.
std::shared_ptr<const ITutorialStep3Config> TutorialStep3BalancingStorageProvider::GetTutorialStep3Config() const {
  return std::make_shared<TutorialStep3ConfigStorageProvider>();
}

std::shared_ptr<const ITutorialState2Config> TutorialState2AndTensionLimitPullingBalancingStorageProvider::GetTutorialState2Config() const {
  return std::make_shared<TutorialStep2ConfigStorageProvider>();
}

// Reads only the tension table; the state 2 getter of the same provider reads its own, so the two
// results come from separate reads.
std::shared_ptr<const ITutorialTensionLimitPullingStateConfig>
TutorialState2AndTensionLimitPullingBalancingStorageProvider::GetTutorialTensionLimitPullingStateConfig() const {
  return std::make_shared<TutorialTensionLimitPullingStateConfigStorageProvider>();
}

// The single instance is the provider, not the configuration: its getter still reads the table on
// each call.
void TutorialStep3BalancingInstaller::InstallBindings() {
  Container().Bind<ITutorialStep3BalancingProvider>().To<TutorialStep3BalancingStorageProvider>().AsSingle();
}

// One binding serves both getters, because state 2 and the tension limit share one provider
// interface.
void TutorialState2AndTensionLimitPullingBalancingInstaller::InstallBindings() {
  Container()
      .Bind<ITutorialState2AndTensionLimitPullingBalancingProvider>()
      .To<TutorialState2AndTensionLimitPullingBalancingStorageProvider>()
      .AsSingle();
}

}  // namespace game::services::balancing

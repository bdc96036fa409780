/*
 * Gives developers one object for steering a running game, from fish, tutorial and locations to
 * quests, championships and diagnostics. The fish override setters only record values and flags in
 * _overrides, while ApplyFishHealth and ApplyFishWeight write straight into the current fish data;
 * other commands act at once through the collaborators given to the constructor. Commands that
 * await the game server hold a shared pointer to the object across the wait, so it must be owned
 * by one. Some of them log a failure and finish normally, while the quest commands let it reach
 * the awaiting caller.
 */
#include "game/dev_tools/cheats/fishing_cheats.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <utility>
#include <vector>

#include "game/dev_tools/cheats/benchmark_user_ai.h"
#include "game/dev_tools/cheats/scene_debug_window.h"
#include "game/features/championship/systems/championship_debug_system.h"
#include "game/features/chests/chests_network_handler.h"
#include "game/features/quest_events/data/quest_event_records.h"
#include "game/features/quest_events/network/quest_events_network_handler_face.h"
#include "game/fishing/states/round_end_settings.h"
#include "game/networking/feature_network_handlers.h"
#include "game/networking/local_preferences.h"
#include "game/networking/network_state_observer_data_logger.h"
#include "game/networking/user_data_sync_model.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/services/dynamic_assets/dynamic_assets_settings_model.h"
#include "game/services/location_loading/location_scene_provider.h"
#include "game/services/location_loading/screen_location_loader.h"
#include "game/services/performance/quality_manager.h"
#include "libs/protocol_client/operation_exception.h"
#include "platform/engine/engine_settings.h"
#include "platform/engine/log_console.h"
#include "platform/engine/scene.h"
#include "platform/sdk/installations.h"
#include "platform/sdk/messaging.h"
#include "platform/system/exceptions.h"
#include "platform/system/format.h"
#include "platform/ui/render_quality.h"
#include "shared_model/enums/tutorial_configs.h"

namespace game::dev_tools {

namespace {

using platform::FormatText;
using platform::engine::EngineLog;
using TutorialStepsEnum = ::Common::Base::Types::Enums::TutorialStepsEnum;

// Secrets of the device are never written to a log as they are.
constexpr std::string_view MaskedDeviceValue = "***";

std::string BoolText(bool value) { return value ? "True" : "False"; }

// The checked accesses the crash tests fail in.
int32_t CheckedAt(const std::vector<int32_t>& values, size_t index) {
  // A vector's operator[] does not check its index, so this test turns a bad one into a defined
  // exception.
  if (index >= values.size()) throw platform::IndexOutOfRangeException();
  return values[index];
}
template <class T>
const T& CheckedUse(const std::shared_ptr<T>& object) {
  if (!object) throw platform::NullReferenceException();
  return *object;
}

std::string AddressLowercase(std::string_view text) {
  std::string lower(text);
  // tolower needs a value in the range of unsigned char; a plain char above 0x7F may be negative
  // and fall outside it.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

bool IsLoopbackHost(std::string_view host) {
  if (host == "localhost" || host == "[::1]") return true;
  // 127.0.0.0/8 written as four decimal parts.
  int parts = 0;
  // Each pass cuts out the text between start and the next dot, or the end of the host when no dot
  // is left.
  size_t start = 0;
  std::string_view first;
  // The bound is inclusive so that a trailing dot still yields one more, empty part, which refuses
  // the host. An empty host is refused in the same way on the first pass.
  while (start <= host.size()) {
    const size_t dot = std::min(host.find('.', start), host.size());
    const std::string_view part = host.substr(start, dot - start);
    // The length and digit tests come before stoi, so it sees at most 999 and can neither overflow
    // nor fail to parse.
    if (part.empty() || part.size() > 3 || !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
        std::stoi(std::string(part)) > 255)
      return false;
    if (parts == 0) first = part;
    ++parts;
    start = dot + 1;
  }
  // Exactly four parts are needed: the short form 127.1 has two and is refused, and so is a
  // four-part host whose first part is 128.
  return parts == 4 && first == "127";
}

// The host of an address after its scheme, without the port.
std::string_view AddressHost(std::string_view rest) {
  const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  // A bracketed host has colons of its own, so it must be handled before the cut at the first
  // colon: [::1]:80 gives [::1], where that cut would leave a lone bracket. A bracket that is
  // never closed gives an empty host, which the caller refuses.
  if (authority.starts_with('[')) {
    const size_t close = authority.find(']');
    return close == std::string_view::npos ? std::string_view() : authority.substr(0, close + 1);
  }
  return authority.substr(0, authority.find(':'));
}

}  // namespace

bool IsAcceptedAssetCatalogUrl(std::string_view url) {
  // The character is taken as unsigned: as a signed char, a byte above 0x7F would be negative and
  // count as less than a space.
  if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7F; })) return false;
  // Only the checks use the lowered copy, so a scheme or host in capitals is recognised. The views
  // taken below point into this string and must not outlive it.
  const std::string lower = AddressLowercase(url);
  constexpr std::string_view Https = "https://";
  constexpr std::string_view Http = "http://";
  std::string_view rest;
  bool secure = false;
  if (lower.starts_with(Https)) {
    rest = std::string_view(lower).substr(Https.size());
    secure = true;
  } else if (lower.starts_with(Http)) {
    rest = std::string_view(lower).substr(Http.size());
  } else {
    return false;
  }
  // An address with credentials in it is not one to point the assets at.
  if (rest.substr(0, rest.find_first_of("/?#")).find('@') != std::string_view::npos) return false;
  const std::string_view host = AddressHost(rest);
  if (host.empty()) return false;
  // With https any host that is not empty will do; plain http passes only for a loopback host,
  // where the traffic does not leave the device.
  return secure || IsLoopbackHost(host);
}

FishingCheats::FishingCheats(Collaborators collaborators) : _c(std::move(collaborators)) { AddCheatsToConsole(); }

FishingCheats::~FishingCheats() = default;

void FishingCheats::AddCheatsToConsole() {}

// Raises its own flag and the common ApplyFishCheats flag, as the weight and health setters do.
// The flags are separate so that overrides add up: setting an id after a weight leaves the weight
// in force.
void FishingCheats::SetFishId(int16_t fishId) {
  _overrides.ApplyFishCheats = true;
  _overrides.ApplyFishId = true;
  _overrides.SetFishId = fishId;
  EngineLog::Log(FormatText("Roger that! fish id {0}", fishId));
}

void FishingCheats::SetFishWeight(int32_t weight) {
  _overrides.ApplyFishWeight = true;
  _overrides.ApplyFishCheats = true;
  _overrides.SetFishWeight = weight;
  EngineLog::Log(FormatText("Roger that! fish weight {0}", weight));
}

void FishingCheats::SetFishHealth(int32_t health) {
  _overrides.ApplyFishHealth = true;
  _overrides.ApplyFishCheats = true;
  _overrides.SetFishHealth = health;
  EngineLog::Log(FormatText("Roger that! fish health {0}", health));
}

// The argument is the flag itself, so this override can be switched off alone. It leaves
// ApplyFishCheats as it was.
void FishingCheats::SetFishMinWeight(bool value) {
  _overrides.ApplyFishMinWeight = value;
  EngineLog::Log(FormatText("Roger that! {0} {1}", "SetFishMinWeight", BoolText(value)));
}

// Only the flags are cleared; the stored numbers stay. The id, weight and health setters write a
// new number whenever they raise their flag again, but CheatPowerEnable(true) brings back the last
// FishPower.
void FishingCheats::DisableFishCheats() {
  _overrides.ApplyFishMinWeight = false;
  _overrides.ApplyPowerMove = false;
  _overrides.ApplyFishCheats = false;
  _overrides.ApplyFishId = false;
  _overrides.ApplyFishHealth = false;
  _overrides.ApplyFishWeight = false;
}

void FishingCheats::CheatPowerEnable(bool enable) {
  _overrides.ApplyPowerMove = enable;
  EngineLog::Log("Cheat power " + BoolText(enable));
}

void FishingCheats::SetPowerMove(float power) {
  // The power is a share from 0 to 1: 1.7 is stored as 1 and -0.2 as 0. Storing it does not switch
  // the override on; CheatPowerEnable does.
  _overrides.FishPower = std::clamp(power, 0.0f, 1.0f);
  EngineLog::Log(FormatText("Power move set to {0}", _overrides.FishPower));
}

void FishingCheats::SetGiveUpTime(float time) {
  // A negative time counts as 0, so -5 is logged as immediately. The value goes into the shared
  // settings object rather than _overrides, so DisableFishCheats does not undo it.
  const float seconds = std::max(time, 0.0f);
  _c.unsuccessfulFishingSettings->GiveUpButtonAppearTime = seconds;
  EngineLog::Log("Roger that! The Give up button will now be appearing " +
                 (seconds > 0 ? FormatText("after {0} seconds", seconds) : std::string("immediately")));
}

void FishingCheats::SetGraphicsLevel(int32_t value) {
  const auto setting = static_cast<services::performance::GraphicsSettings>(value);
  _c.qualityManager->SetQualityLevel(setting);
  // The name is only for the log. A negative value has to be ruled out before the cast to size_t,
  // which would turn -1 into a huge index; a number with no name that is not Automatic is printed
  // as it is.
  const auto& names = platform::ui::QualitySettings::names();
  // Automatic has no engine level of its own: the line names the setting.
  const std::string name = value >= 0 && static_cast<size_t>(value) < names.size() ? names[static_cast<size_t>(value)]
                           : setting == services::performance::GraphicsSettings::Automatic ? std::string("Automatic")
                                                                                          : std::to_string(value);
  EngineLog::Log("Roger that! Setting graphics level to " + name);
}

// Current and total health are set together, so the fish stands at full health: 2500 gives 2500
// out of 2500.
void FishingCheats::ApplyFishHealth(float health) {
  auto& fish = _c.fishingStateModel->FishData;
  fish.Health = health;
  fish.TotalHealth = health;
}

// The cast drops the fraction, so 12.9 becomes 12.
void FishingCheats::ApplyFishWeight(float weight) { _c.fishingStateModel->FishData.Weight = static_cast<int32_t>(weight); }

void FishingCheats::StartBenchmark() {
  // The former player must take its actions off the round machine before a new one attaches its
  // own, or both would press the controls in the same round. If Create throws, the old player
  // stays stored, already stopped.
  StopBenchmark();
  _benchmarkUserAi = _c.benchmarkFactory->Create();
  EngineLog::Log("Roger that! benchmark started");
}

void FishingCheats::StopBenchmark() {
  EngineLog::Log(std::string("Roger that!") + (_benchmarkUserAi ? "Stopping the benchmark" : "No benchmark found"));
  // The pointer is kept after the stop, so a later call reaches the same player, whose own flag
  // makes it return at once.
  if (_benchmarkUserAi) _benchmarkUserAi->StopBenchmark();
}

// Rethrows the stored exception to recover its type: a protocol failure adds its error code when
// it has one, and other standard exceptions are logged as text. The pointer must not be null,
// which the callers ensure by testing it first. An exception outside these types passes on to the
// caller.
void FishingCheats::LogFailure(std::string_view operation, const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const Orvendal::Protocol::CustomOperations::OperationException<>& e) {
    if (e.ErrorCode()) {
      EngineLog::LogError(FormatText("{0} {1} failed with code {2}: {3}", LogPrefix, operation, *e.ErrorCode(), e.Message()));
      return;
    }
    EngineLog::LogError(FormatText("{0} {1} failed: {2}", LogPrefix, operation, e.Message()));
  } catch (const std::exception& e) {
    EngineLog::LogError(FormatText("{0} {1} failed: {2}", LogPrefix, operation, platform::ExceptionToString(e)));
  }
}

platform::async::Task<> FishingCheats::CompleteTutorial() {
  // Keeps the object alive until the coroutine ends, even if its last outside owner lets go during
  // the wait. shared_from_this throws when no shared pointer owns the object.
  auto keep = shared_from_this();
  std::exception_ptr failure;
  try {
    co_await _c.tutorialNetworkHandler->ForceTutorialComplete();
  } catch (...) {
    failure = std::current_exception();
  }
  // The failure ends here as a log line, so whoever awaits the task sees it complete normally and
  // cannot tell success from failure.
  if (failure) {
    LogFailure("CompleteTutorial", failure);
    co_return;
  }
  EngineLog::Log("Roger that! Attempt to force tutorial completion");
}

void FishingCheats::SetTutorialStateData(int32_t completedStep, int32_t completedFishing, int32_t completeDuels) {
  EngineLog::Log(FormatText("Roger that! Attempt to change tutorial state. Step:{0}, Fishings: {1}, duels: {2}", completedStep,
                            completedFishing, completeDuels));
  auto& inventory = *_c.userInventory;
  inventory.SetCompletedFishing(completedFishing);
  // The step is stored in one byte, so it has to lie between 0 and 255; 300 would be kept as 44.
  inventory.SetTutorialStep(static_cast<uint8_t>(completedStep));
  // The same number goes in as won and as played, so 3 means three duels played and none lost.
  inventory.SetMasterDuelsWon(completeDuels);
  inventory.SetMasterDuelsPlayed(completeDuels);
}

void FishingCheats::SetTutorStep(int32_t step) {
  // Narrowed once, before the log line, so the step that is named is the one stored: 258 shows and
  // stores step 2.
  const auto lowByte = static_cast<uint8_t>(step);
  EngineLog::Log("Roger that! Attempt to change tutorial state. Step:" + Orvendal::EnumToString(static_cast<TutorialStepsEnum>(lowByte)));
  _c.userInventory->SetTutorialStep(lowByte);
}

void FishingCheats::SetLureMenuState(bool value) {
  _c.userInventory->SetLureMenuVisited(value);
  EngineLog::Log("Roger that! Set lure menu visited " + BoolText(value));
}

void FishingCheats::PrintTutorialBalancing() {
  const auto& balancing = *_c.gameBalancingProvider;
  // The length is written out and must match the rows. An eighth row without raising it does not
  // compile, and a removed row without lowering it leaves a null name, from which no std::string
  // may be built.
  const std::array<std::pair<const char*, int32_t>, 7> values{{
      {"TutorialOfferId", balancing.TutorialOfferId()},
      {"DuelsCountForOffersTutorial", balancing.DuelsCountForOffersTutorial()},
      {"FishingCountsForFailProtect", balancing.FishingCountsForFailProtect()},
      {"FishingCountsForDuelUnlockTutorial", balancing.FishingCountsForDuelUnlockTutorial()},
      {"FishingCountsForRedZoneTutorial", balancing.FishingCountsForRedZoneTutorial()},
      {"FishingCountsForUnbreakableLineTutorial", balancing.FishingCountsForUnbreakableLineTutorial()},
      {"FishingCountsForZeroEnergyTutorial", balancing.FishingCountsForZeroEnergyTutorial()},
  }};
  std::string message = "Tutorial Balancing:";
  for (size_t i = 0; i < values.size(); ++i) {
    message += std::string(values[i].first) + ":" + std::to_string(values[i].second);
    // Line breaks go between rows only, so seven rows get six and the message does not end in an
    // empty line.
    if (i + 1 < values.size()) message += "\n";
  }
  EngineLog::Log(message);
}

// Makes no user itself: clearing the local preferences is all that happens here.
void FishingCheats::CreateNewUser() { _c.localPreferences->DeleteAll(); }

void FishingCheats::LoadLocation(int32_t locationId) {
  EngineLog::Log(FormatText("Roger that! Attempt to load location: {0}", locationId));
  _c.locationLoader->LoadLevel(locationId, {}, false);
}

void FishingCheats::AddCheatLocationOverride(int32_t id, const std::string& sceneName) {
  _c.locationSceneProvider->AddAndSaveOverride(
      services::location_loading::LocationData(std::map<int32_t, std::string>{{id, sceneName}}));
  EngineLog::Log(FormatText("Roger that! Now the {0} scene will be loaded for location {1}", sceneName, id));
}

void FishingCheats::RemoveLocationOverrides() {
  _c.locationSceneProvider->RemoveExtraOverrides();
  EngineLog::Log("Roger that! Removed all extra overrides");
}

platform::async::Task<> FishingCheats::ForceUnlockLocation(int32_t locationId) {
  // Zero is turned away before any request is sent. Other ids travel as int16_t and so must fit in
  // 16 bits.
  if (locationId == 0) {
    EngineLog::LogError("0 is unacceptable value");
    co_return;
  }
  auto keep = shared_from_this();
  std::exception_ptr failure;
  try {
    co_await _c.locationNetworkOperations->ForceUnlockLocation(static_cast<int16_t>(locationId));
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    LogFailure("ForceUnlockLocation", failure);
    co_return;
  }
  EngineLog::Log("Roger that! Unlocked the location. Please reload the game");
}

void FishingCheats::SetAssetCatalogUrl(const std::string& url) {
  // A refused address leaves the previous one in force. An accepted one is stored as typed,
  // capitals included, since the check lowers only its own copy.
  if (!IsAcceptedAssetCatalogUrl(url)) {
    EngineLog::LogError(FormatText("{0} SetAssetCatalogUrl refused '{1}': only an https address, or http on a loopback host, is taken",
                                   LogPrefix, url));
    return;
  }
  services::dynamic_assets::DynamicAssetsSettingsModel::Url = url;
  EngineLog::Log("Roger that! new url:" + url);
}

void FishingCheats::SetStorageBranchTag(const std::string& branchTag) {
  networking::UserDataSyncModel::SetStorageBranch(branchTag);
  EngineLog::Log("After next launch you will use storage branch " + branchTag + ". Please reload the game");
}

void FishingCheats::ResetStorageBranchTag() {
  networking::UserDataSyncModel::SetStorageBranch("");
  EngineLog::Log("After next launch you will use Main storage branch. Please reload the game");
}

platform::async::Task<> FishingCheats::GenerateChest(int32_t chestId) {
  auto keep = shared_from_this();
  std::exception_ptr failure;
  try {
    co_await _c.chestsNetworkHandler->GenerateChestCheat(static_cast<int16_t>(chestId));
  } catch (...) {
    failure = std::current_exception();
  }
  // Success leaves no line in the log; only a failure does.
  if (failure) LogFailure("GenerateChest", failure);
}

void FishingCheats::ShowChestReward(int32_t) {}

void FishingCheats::StartQuestEvent(int32_t id) {
  // Feeds the id, as text under the EventID key, to the in-app message receiver's dismissal
  // callback instead of calling the quest event code directly.
  _c.inAppMessageReceiver->onDismissed("EventID", std::to_string(id));
  EngineLog::Log(FormatText("[StartQuestEvent] Id: {0};", id));
}

platform::async::Task<> FishingCheats::CompleteQuest(uint8_t chapterId) {
  auto keep = shared_from_this();
  const auto questEvent = _c.questEventsSystemData->ActiveQuestEvent().Value();
  // Without a running event the command ends with no log line, whereas a chapter the event does
  // not have is an exception for the caller.
  if (!questEvent) co_return;
  const auto& chapters = questEvent->Chapters();
  // The chapter is matched by its ChapterIndex, not by its position in the list, so gaps or
  // another order do not matter.
  auto chapter = std::find_if(chapters.begin(), chapters.end(), [chapterId](const auto& c) { return c->Key().ChapterIndex == chapterId; });
  if (chapter == chapters.end())
    throw platform::InvalidOperationException(
        FormatText("The running quest event {0} has no chapter {1}.", questEvent->Id(), static_cast<int32_t>(chapterId)));
  // Held: the event may be replaced while the quests are completed.
  const auto found = *chapter;
  std::string questIds;
  for (const auto& quest : found->Quests()) {
    const auto index = quest->Index();
    if (!questIds.empty()) questIds += ", ";
    questIds += std::to_string(index.QuestIndex);
    // The quests go one after another, each awaited before the next. A failure leaves the loop and
    // reaches the caller: the quests before it have already been completed and the summary line is
    // not written.
    co_await _c.questEventsNetworkHandler->CheatCompleteQuest(index.ChapterIndex, index.QuestIndex);
  }
  EngineLog::Log(FormatText("[CompleteQuest] chapterId: {0}, questIds: [{1}]", static_cast<int32_t>(chapterId), questIds));
}

// Does not look up the running event, so the pair goes to the server unchecked here, and a failure
// reaches the awaiting caller instead of the log.
platform::async::Task<> FishingCheats::CompleteQuest(uint8_t chapterId, uint8_t questId) {
  auto keep = shared_from_this();
  co_await _c.questEventsNetworkHandler->CheatCompleteQuest(chapterId, questId);
  // The casts hand the formatter plain numbers, since uint8_t is a character type.
  EngineLog::Log(FormatText("[CompleteQuest] chapterId: {0}, questId: {1}", static_cast<int32_t>(chapterId), static_cast<int32_t>(questId)));
}

platform::async::Task<> FishingCheats::CompleteQuestEvent() {
  auto keep = shared_from_this();
  co_await _c.questEventsNetworkHandler->CheatForceCompleteQuestEvent();
  EngineLog::Log("[CompleteQuestEvent] Completed current quest");
}

// The championship cheats pass their arguments on unchanged and keep no state here; any outcome is
// the debug system's to report.
void FishingCheats::StartChampionship(uint8_t id) { _c.championshipDebugSystem->StartNewChampionship(id); }
void FishingCheats::FinishChampionship(uint8_t id) { _c.championshipDebugSystem->CheatFinishChampionship(id); }
void FishingCheats::SetChampionshipPlayerPoints(uint8_t id, int16_t fishId, int32_t points) {
  _c.championshipDebugSystem->CheatSetPlayerPoints(id, fishId, points);
}
void FishingCheats::ClaimChampionshipReward() { _c.championshipDebugSystem->CheatClaimChampionshipReward(); }
void FishingCheats::LogCurrentChampionship() { _c.championshipDebugSystem->LogCurrentChampionship(); }
void FishingCheats::SetForcedEvent(int32_t id) { _c.championshipDebugSystem->SetForcedEvent(id); }

// One mode is set for all four kinds in the loop, so a call replaces whatever mode each of them
// had before.
void FishingCheats::SetStacktraceLevel(int32_t level) {
  using platform::engine::LogType;
  const auto mode = static_cast<platform::engine::StackTraceLogType>(level);
  // The engine keeps no kind of its own for assertions: they log as errors.
  for (const LogType type : {LogType::Error, LogType::Exception, LogType::Log, LogType::Warning})
    platform::engine::EngineSettings::SetStackTraceLogType(type, mode);
}

void FishingCheats::LogNetworkStateObserving(bool isActive) {
  // The logger is made on the first call, even one that switches observing off, and then kept, so
  // that Deactivate reaches the same object that Activate turned on.
  if (!_networkStateLogger) _networkStateLogger = std::make_shared<networking::NetworkStateObserverDataLogger>(_c.networkStateObserverData);
  if (isActive)
    _networkStateLogger->Activate();
  else
    _networkStateLogger->Deactivate();
}

platform::async::Task<> FishingCheats::PrintInstallationsInfo() {
  // The id itself is only awaited: it is the device's and stays out of the log.
  co_await platform::sdk::InstallationsSdk::Current().GetIdAsync();
  // Reached only when the id was obtained: a failed request throws out of the await to the caller.
  // No member is used after the wait, so the object need not be kept alive for it.
  EngineLog::Log(std::string("[Installations] Id: ") + std::string(MaskedDeviceValue));
}

platform::async::Task<> FishingCheats::ShowMessagingToken() {
  // The token is dropped as well; the line below shows only that the request succeeded.
  co_await platform::sdk::MessagingSdk::Current().GetTokenAsync();
  EngineLog::Log(std::string("[Messaging] Token: ") + std::string(MaskedDeviceValue));
}

// Goes through the scenes in index order and switches on the first inspector found, then stops.
// The true argument takes in inactive objects, as the inspector may still be off. When no scene
// holds one, nothing happens.
void FishingCheats::ShowDebugInspector() {
  using platform::engine::SceneManager;
  for (int i = 0; i < SceneManager::sceneCount(); ++i)
    for (const auto& root : SceneManager::GetSceneAt(i).GetRootGameObjects())
      if (auto inspector = root->GetComponentInChildren<DebugInspectorController>(true)) {
        inspector->Activate();
        return;
      }
}

void FishingCheats::Crash(int32_t crashVariant) {
  switch (crashVariant) {
    case 1:
      throw platform::Exception("Test exception");
    case 2: {
      const std::vector<int32_t> values{0};
      // The list has one element, so index 100 raises the index exception before anything is
      // logged.
      EngineLog::Log(std::to_string(CheckedAt(values, 100)));
      return;
    }
    case 3: {
      const std::shared_ptr<const Overrides> missing;
      // The pointer is null, so CheckedUse throws the null reference exception and SetFishId is
      // not read.
      EngineLog::Log(std::to_string(CheckedUse(missing).SetFishId));
      return;
    }
    case 4:
      // Stands for a value no function could return: the line is what counts.
      EngineLog::Log("0");
      return;
    // Has its own empty case so that 6 does nothing instead of falling into the default.
    case 6:
      return;
    default:
      // Reached by numbers without a case, such as 5 or 0. The variants passed on all have cases
      // of their own, so the recursion goes one level deep at most.
      for (const int32_t variant : {1, 2, 3, 4}) Crash(variant);
  }
}

}  // namespace game::dev_tools

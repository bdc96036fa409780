/*
 * Keeps the two network logging switches either fixed, where setting one throws, or in preferences
 * behind a cached value. The installer binds the fixed variant and the provider that hands it out.
 */
#include "game/services/balancing/networking_log/networking_log_balancing_provider.h"

#include "libs/game_utils/prefs_utils.h"
#include "platform/system/exceptions.h"

namespace game::services::balancing {

using Quellbay::Utils::Prefs::PrefsUtils;

void NetworkingLogReleaseProvider::SetDumpDtoEnabled(bool) { throw platform::NotSupportedException(); }
void NetworkingLogReleaseProvider::SetLogOperations(bool) { throw platform::NotSupportedException(); }

NetworkingLogPrefsProvider::NetworkingLogPrefsProvider() {
  // The results are dropped on purpose: the two calls run to fill the mutable caches that the
  // setters later compare against.
  DumpDtoEnabled();
  LogOperations();
}

bool NetworkingLogPrefsProvider::DumpDtoEnabled() const { return PrefsUtils::GetPrefsBool(DumpDtoPrefsKey, _dumpDtoEnabled, true); }
void NetworkingLogPrefsProvider::SetDumpDtoEnabled(bool value) { PrefsUtils::SetPrefsBool(DumpDtoPrefsKey, _dumpDtoEnabled, value); }
bool NetworkingLogPrefsProvider::LogOperations() const {
  return PrefsUtils::GetPrefsBool(LogOperationsEnabled, _logOperationsEnabled, true);
}
void NetworkingLogPrefsProvider::SetLogOperations(bool value) {
  PrefsUtils::SetPrefsBool(LogOperationsEnabled, _logOperationsEnabled, value);
}

void NetworkingLogBalancingProviderInstaller::InstallBindings() {
  auto& container = Container();
  // Supplies the INetworkingLogConfig that the constructor of the next binding takes; without it
  // that provider could not be resolved.
  container.BindInterfacesTo<NetworkingLogReleaseProvider>().AsSingle();
  container.BindInterfacesTo<NetworkingLogBalancingProvider>().AsSingle();
}

}  // namespace game::services::balancing

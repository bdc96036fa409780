/*
 * Keeps shader keywords, their switch history and property ids in one static state built on first
 * use, shared by the Shader methods. Enable and disable each change the set and append to the
 * history, even when the set already agrees.
 */
#include "platform/ui/render_quality.h"

#include <map>

namespace platform::ui {

namespace {

struct KeywordState {
  std::set<std::string> enabled;
  std::vector<std::string> history;
  std::map<std::string, int> propertyIds;
};

KeywordState& Keywords() {
  static KeywordState state;
  return state;
}

}  // namespace

void Shader::EnableKeyword(const std::string& keyword) {
  Keywords().enabled.insert(keyword);
  Keywords().history.push_back("+" + keyword);
}

void Shader::DisableKeyword(const std::string& keyword) {
  Keywords().enabled.erase(keyword);
  Keywords().history.push_back("-" + keyword);
}

bool Shader::IsKeywordEnabled(const std::string& keyword) { return Keywords().enabled.contains(keyword); }

const std::vector<std::string>& Shader::KeywordHistory() { return Keywords().history; }

int Shader::PropertyToID(const std::string& name) {
  auto& ids = Keywords().propertyIds;
  // The size is read before the insert, so the first name gets 1 and the second 2; a known name
  // keeps its id.
  auto [it, added] = ids.try_emplace(name, static_cast<int>(ids.size()) + 1);
  return it->second;
}

void Shader::ResetRenderState() {
  // propertyIds is left out, so ids already handed out stay valid.
  Keywords().enabled.clear();
  Keywords().history.clear();
  QualitySettings::renderPipeline = nullptr;
  QualitySettings::vSyncCount = 1;
  Physics::autoSimulation = true;
  Physics2D::simulationMode = SimulationMode2D::FixedUpdate;
}

}  // namespace platform::ui

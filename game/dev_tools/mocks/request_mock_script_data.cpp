#include "game/dev_tools/mocks/request_mock_script_data.h"

namespace game::dev_tools {

namespace {
bool MockStepHoldsAlways(const RequestMockScriptData&) { return true; }
}  // namespace

BaseMockActionData::BaseMockActionData(MockActionConditionFunc condition)
    : Condition(condition ? std::move(condition) : MockActionConditionFunc(&MockStepHoldsAlways)) {}

}  // namespace game::dev_tools

#pragma once
// A request mock script and what it is made of. A script is an ordered list
// of steps; processing a step does not touch a request, it changes the
// script's list of active effects (binders) through the setups registered
// for the step's exact type, and the active effects then run, in order, on
// each request the script applies to.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "libs/protocol_client/base_operation.h"
#include "libs/protocol_client/request_data.h"
#include "libs/protocol_client/response_data.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "shared_model/protocol/custom_error_code.h"

namespace game::dev_tools {

class RequestMockScriptData;

// Decides per request whether an effect runs, or whether a wait point holds.
using MockActionConditionFunc = std::function<bool(const RequestMockScriptData& script)>;

class IMockActionData {
 public:
  virtual ~IMockActionData() = default;
  virtual bool CheckCondition(const RequestMockScriptData& script) const = 0;
};

// Marks a step as a wait point of its script.
class IMockActionWaitData {
 public:
  virtual ~IMockActionWaitData() = default;
};

class BaseMockActionData : public IMockActionData {
 public:
  // No condition: one that always holds.
  explicit BaseMockActionData(MockActionConditionFunc condition = {});
  bool CheckCondition(const RequestMockScriptData& script) const override { return Condition(script); }

  const MockActionConditionFunc Condition;
};

// The record one send passes through the effects of its scripts. Effects
// read it and answer a new one; it is copied, never shared between sends.
struct MockRequestInvokeData {
  using RequestData = Orvendal::Protocol::Http::Operations::RequestData;
  using ResponseData = Orvendal::Protocol::Http::Client::RequestRunner::Models::ResponseData;

  // Set by an effect to stop the remaining effects of its list.
  bool BreakInvocation = false;
  const Orvendal::Protocol::Http::Operations::IBaseHttpOperation<>* Operation = nullptr;
  RequestData Request;
  // Once set, the wrapped transport is not asked.
  std::optional<ResponseData> Response;
  // The caller's token merged with the mock container's.
  platform::async::CancellationToken Token;
};

using ModifyResponseFunc = std::function<MockRequestInvokeData(const MockRequestInvokeData& data, const RequestMockScriptData& script)>;

// ---- the steps ----

class Delay final : public BaseMockActionData {
 public:
  explicit Delay(int32_t delayMs, MockActionConditionFunc condition = {})
      : BaseMockActionData(std::move(condition)), DelayMs(delayMs) {}
  const int32_t DelayMs;
};

class AddErrorToResponse final : public BaseMockActionData {
 public:
  AddErrorToResponse(::Common::Protocol::CustomErrorCode code, std::string message, MockActionConditionFunc condition = {})
      : BaseMockActionData(std::move(condition)), Code(code), Message(std::move(message)) {}
  const ::Common::Protocol::CustomErrorCode Code;
  const std::string Message;
};

class AddExceptionToResponse final : public BaseMockActionData {
 public:
  // The same error object is thrown on every request.
  explicit AddExceptionToResponse(std::exception_ptr exception, MockActionConditionFunc condition = {})
      : BaseMockActionData(std::move(condition)), Exception(std::move(exception)) {}
  const std::exception_ptr Exception;
};

class AddResponseFromServer final : public BaseMockActionData {
 public:
  using BaseMockActionData::BaseMockActionData;
};

class ModifyResponse final : public BaseMockActionData {
 public:
  explicit ModifyResponse(ModifyResponseFunc responseModifier, MockActionConditionFunc condition = {})
      : BaseMockActionData(std::move(condition)), ResponseModifier(std::move(responseModifier)) {}
  const ModifyResponseFunc ResponseModifier;
};

// Removal steps are applied without consulting their condition.
class RemoveDelay final : public BaseMockActionData {
 public:
  using BaseMockActionData::BaseMockActionData;
};
class RemoveError final : public BaseMockActionData {
 public:
  using BaseMockActionData::BaseMockActionData;
};
class RemoveException final : public BaseMockActionData {
 public:
  using BaseMockActionData::BaseMockActionData;
};
class RemoveResponseFromServer final : public BaseMockActionData {
 public:
  using BaseMockActionData::BaseMockActionData;
};
class RemoveModifyResponse final : public BaseMockActionData {
 public:
  using BaseMockActionData::BaseMockActionData;
};
class RemoveAllSimulations final : public BaseMockActionData {
 public:
  using BaseMockActionData::BaseMockActionData;
};

// While its condition holds, processing stops here and the effects set up
// so far keep acting; once it fails, the steps after it are processed.
class WaitUntil final : public BaseMockActionData, public IMockActionWaitData {
 public:
  using BaseMockActionData::BaseMockActionData;
};

// ---- effects and their setups ----

class IMockActionInvoker {
 public:
  virtual ~IMockActionInvoker() = default;
  // The step type this invoker serves.
  virtual std::type_index ActionType() const = 0;
  // The new current record; a step of another kind fails with an
  // InvalidCastException.
  virtual platform::async::Task<MockRequestInvokeData> Invoke(MockRequestInvokeData data, const RequestMockScriptData& script,
                                                             const IMockActionData& step) = 0;
};

// An active effect: the invoker and the step that set it up, whose fields
// and condition the invoker uses.
struct MockInvokerDataBinder {
  std::shared_ptr<IMockActionInvoker> Invoker;
  std::shared_ptr<const IMockActionData> ActionData;
};

class IInvokerSetup {
 public:
  virtual ~IInvokerSetup() = default;
  // The exact step type it reacts to.
  virtual std::type_index MockActionDataType() const = 0;
  virtual void Setup(RequestMockScriptData& script, const std::shared_ptr<const IMockActionData>& step) = 0;
};

// One mock script. Its state is never reset: a script that has run to its
// end applies its last step again on every request.
class RequestMockScriptData {
 public:
  using Step = std::shared_ptr<const IMockActionData>;

  RequestMockScriptData() = default;
  // No types: the script applies to every request.
  explicit RequestMockScriptData(std::vector<std::type_index> supportedOperations)
      : SupportedOperations(std::move(supportedOperations)) {}

  // Request record types; empty for every request.
  std::vector<std::type_index> SupportedOperations;
  // The snapshot of Actions the transport took when it was built; only it is processed.
  std::vector<Step> BuiltActions;
  // The steps in the order the builder added them.
  std::vector<Step> Actions;
  // The active effects, in the order they were set up.
  std::vector<MockInvokerDataBinder> Invokers;
  // Where processing resumes on the next request, inclusively.
  int32_t LastWaitStep = 0;
  // The requests this script has run its effects for.
  int32_t RequestsProcessed = 0;
};

}  // namespace game::dev_tools

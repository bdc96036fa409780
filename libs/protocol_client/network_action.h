#pragma once
// Network actions (every server operation and push event), the registry of
// one kind of action, and the uniform log lines for the records they carry.
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "libs/serializer/enum_decl.h"
#include "libs/protocol_client/protocol_log.h"
#include "libs/protocol_client/record_type.h"
#include "libs/serializer/record_decl.h"

namespace Orvendal::Protocol::BaseNetwork {

class INetworkAction {
 public:
  virtual ~INetworkAction() = default;
  virtual uint8_t Code() const = 0;
  virtual const std::string& CodeName() const = 0;
  virtual const RecordType& RequestType() const = 0;
};

// A class's name without namespaces, as messages name an action.
std::string SimpleClassName(const std::type_info& type);

template <class T, class TCodeType>
class NetworkAction : public virtual INetworkAction {
  static_assert(::Orvendal::Types::Interfaces::IBaseDTO<T>, "an action's record is a declared serializer record");
  static_assert(std::is_same_v<std::underlying_type_t<TCodeType>, uint8_t>, "action codes are one byte");

 public:
  // Cached on first read; call_once keeps concurrent first reads race-free.
  uint8_t Code() const override {
    std::call_once(codeOnce_, [this] { code_ = static_cast<uint8_t>(CodeType()); });
    return code_;
  }
  const std::string& CodeName() const override {
    std::call_once(codeNameOnce_, [this] { codeName_ = EnumToString(CodeType()); });
    return codeName_;
  }
  const RecordType& RequestType() const override { return RecordTypeOf<T>(); }
  virtual TCodeType CodeType() const = 0;
  // Nothing reads it: no body is ever enciphered.
  virtual bool IsEncrypted() const { return false; }

 private:
  mutable std::once_flag codeOnce_;
  mutable uint8_t code_ = 0;
  mutable std::once_flag codeNameOnce_;
  mutable std::string codeName_;
};

template <class T>
std::string ActionKindName() {
  if constexpr (requires { T::FullTypeName; }) return std::string(T::FullTypeName);
  else return SimpleClassName(typeid(T));
}

void LogDuplicateCode(uint8_t code, const std::string& codeName, const std::type_info& rejected);
void LogDuplicateRequestType(const std::string& requestType, const std::type_info& rejected);
void LogMissingCode(uint8_t code, const std::string& actionKind);

// Filled while the derived registry is constructed, read-only afterwards.
template <class T>
class NetworkActions {
 public:
  virtual ~NetworkActions() = default;

  bool TryGetOperation(uint8_t operationCode, T*& operation) const {
    operation = Actions[operationCode].get();
    return operation != nullptr;
  }
  // The exact type only: no base-type matching.
  bool TryGet(std::type_index type, T*& operation) const {
    auto it = ActionsByRequestType.find(type);
    operation = it == ActionsByRequestType.end() ? nullptr : it->second.get();
    return operation != nullptr;
  }

  // The first action registered under a code (and under a request type) stays.
  void Add(std::shared_ptr<T> operation) {
    const uint8_t code = operation->Code();
    if (Actions[code]) return LogDuplicateCode(code, operation->CodeName(), typeid(*operation));
    const std::type_index type = operation->RequestType().Index();
    if (ActionsByRequestType.contains(type)) return LogDuplicateRequestType(operation->RequestType().Name(), typeid(*operation));
    ActionsByRequestType.emplace(type, operation);
    Actions[code] = std::move(operation);
  }

  void ValidateOperations() const {
    for (uint8_t code : Codes())
      if (!Actions[code]) LogMissingCode(code, ActionKindName<T>());
  }

  virtual std::vector<uint8_t> Codes() const = 0;

 protected:
  std::array<std::shared_ptr<T>, 256> Actions{};
  std::unordered_map<std::type_index, std::shared_ptr<T>> ActionsByRequestType;
};

// The record log lines: Info on "Orvendal.Protocol", the text built only
// when the channel admits Info.
struct NetworkActionExt {
  template <class F>
  static void LogDTO(const INetworkAction& networkAction, std::string_view prefix, std::string_view typeName, bool present,
                     F&& dtoToString) {
    Logger::InternalLog& log = InternalLog::Log();
    if (!log.ShouldLog(Logger::LogLevel::Info)) return;
    const std::string text = present ? std::string(dtoToString()) : std::string("{ }");
    log.Info("[{0}] '{1}' {2} '{3}': {4}", networkAction.Code(), networkAction.CodeName(), prefix, typeName, text);
  }
  template <class F>
  static void LogRequest(const INetworkAction& a, bool present, F&& text) {
    LogDTO(a, "Request", "BaseHttpRequest", present, text);
  }
  template <class F>
  static void LogResponse(const INetworkAction& a, bool present, F&& text) {
    LogDTO(a, "Response", "IBaseResponse", present, text);
  }
  template <class TChangedDTO, class F>
  static void LogPreProcess(const INetworkAction& a, F&& text) {
    LogDTO(a, "PreProcess", TChangedDTO::OrvRecordName_, true, text);
  }
  template <class TChangedDTO, class F>
  static void LogPostProcess(const INetworkAction& a, F&& text) {
    LogDTO(a, "PostProcess", TChangedDTO::OrvRecordName_, true, text);
  }
};

}  // namespace Orvendal::Protocol::BaseNetwork

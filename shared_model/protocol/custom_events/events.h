#pragma once
// The push events the server may send: one class per event code, and the
// registry holding one instance of each. This client never starts the push
// connection; the catalogue is kept whole so both sides agree on it.
#include <cstdint>
#include <memory>
#include <vector>

#include "libs/protocol_client/event_client.h"
#include "shared_model/protocol/action_codes.h"
#include "shared_model/protocol/custom_event_code.h"
#include "shared_model/protocol/custom_events/event_records.h"

namespace Common::Protocol::CustomEvents {

template <class TData>
class CustomBaseEvent : public Orvendal::Protocol::Http::Events::BaseHttpEvent<TData, CustomEventCode> {};

#define ORV_CUSTOM_EVENT_(Class, Data, Code)                                        \
  class Class final : public CustomBaseEvent<Data> {                                \
   public:                                                                          \
    CustomEventCode CodeType() const override { return CustomEventCode::Code; }     \
  };

ORV_CUSTOM_EVENT_(MissedEventsEvent, MissedEventsEventData, MissedEvents)
ORV_CUSTOM_EVENT_(ErrorEvent, ErrorEventData, Error)
ORV_CUSTOM_EVENT_(ValidationEvent, ValidationEventData, Validation)
ORV_CUSTOM_EVENT_(SendMessageEvent, SendMessageEventData, SendMessage)
ORV_CUSTOM_EVENT_(QuestChangeEvent, QuestChangeEventData, QuestChange)

#undef ORV_CUSTOM_EVENT_

// Unlike the operation registry it does not check its codes afterwards.
class Events final : public Orvendal::Protocol::Http::Events::BaseHttpEvents {
 public:
  // Every CustomEventCode value in ascending order.
  std::vector<uint8_t> Codes() const override { return ActionCodes<CustomEventCode>(); }

 private:
  template <class TEvent>
  std::shared_ptr<const TEvent> Create() {
    auto event = std::make_shared<TEvent>();
    Add(event);
    return event;
  }

 public:
  const std::shared_ptr<const MissedEventsEvent> MissedEventsEv = Create<MissedEventsEvent>();
  const std::shared_ptr<const ErrorEvent> ErrorEv = Create<ErrorEvent>();
  const std::shared_ptr<const ValidationEvent> ValidationEv = Create<ValidationEvent>();
  const std::shared_ptr<const SendMessageEvent> SendMessageEv = Create<SendMessageEvent>();
  const std::shared_ptr<const QuestChangeEvent> QuestChangeEv = Create<QuestChangeEvent>();
};

}  // namespace Common::Protocol::CustomEvents

/*
 * Defines the EventRecords codecs for the five event payloads and for CustomEventCode, which two
 * of them carry as a member.
 */
#include "shared_model/protocol/custom_events/event_records.h"

#include "libs/serializer/codec_family.h"


namespace Common::Protocol::CustomEvents {

ORV_DEFINE_CODECS(EventRecords, Common::Protocol::CustomEventCode, MissedEventsEventData, ErrorEventData,
                  ValidationEventData, SendMessageEventData, QuestChangeEventData)

}  // namespace Common::Protocol::CustomEvents

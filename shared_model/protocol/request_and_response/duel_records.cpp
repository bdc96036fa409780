/*
 * Supplies the codecs for the duel messages declared in the header and does nothing else.
 */
#include "shared_model/protocol/request_and_response/duel_records.h"

#include "libs/serializer/codec_family.h"


namespace Common::Protocol::RequestAndResponse {

// The family name leads, as in the header's ORV_CODEC_FAMILY, and the 22 structs follow in header
// order. Keep both in step.
ORV_DEFINE_CODECS(DuelRecords, DuelOpponentFindRequest, DuelOpponentFindResponse, DuelLureSelectRequest,
                  DuelLureSelectResponse, DuelStartRequest, DuelStartResponse, DuelRodThrowRequest,
                  DuelRodThrowResponse, DuelRodPullRequest, DuelRodPullResponse, DuelFinishRequest,
                  DuelFinishResponse, DuelCancelRequest, DuelCancelResponse, DuelBotRodPullRequest,
                  UserDuelLuresGetRequest, UserDuelLuresGetResponse, LastDuelInfoGetResponse, DuelBotRodPullResponse,
                  LastDuelInfoGetRequest, ShowDuelHintRequest, ShowDuelHintResponse)

}  // namespace Common::Protocol::RequestAndResponse

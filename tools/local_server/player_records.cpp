#include "tools/local_server/player_records.h"

#include "libs/serializer/codec_family.h"

namespace LocalServer {

ORV_DEFINE_CODECS(PlayerRecords, PlayerState, AccountEntry, AccountIndex)

}  // namespace LocalServer

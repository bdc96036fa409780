#include "libs/serializer/binary_stream_helper.h"

namespace Orvendal::ByteParser::Pools {
int32_t PoolSizeFor(RuntimePlatform platform, uint32_t processors) {
  const int32_t cpus = processors ? static_cast<int32_t>(processors) : 1;
  switch (platform) {
    case RuntimePlatform::EngineWebGL: return 8;
    case RuntimePlatform::EngineOther: return 4 * cpus;
    case RuntimePlatform::NotEngine: return 16 * cpus;
    default: return 16;
  }
}

ObjectPool<BinaryWriterStream>& BinaryWriterStreamPool::Instance() {
  // Never destroyed: codecs may still serialise from other static destructors.
  static auto* pool = new ObjectPool<BinaryWriterStream>(
      [] { return std::make_unique<BinaryWriterStream>(); }, [](BinaryWriterStream& s) { s.Flush(); });
  return *pool;
}

}  // namespace Orvendal::ByteParser::Pools

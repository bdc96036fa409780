#include "libs/serializer/binary_stream_helper.h"

#include <atomic>

namespace Orvendal::ByteParser::Pools {
namespace {
std::atomic<int32_t> platformKind{1};
}  // namespace

int32_t PoolSizeFor(int32_t kind, uint32_t processors) {
  const int32_t cpus = processors ? static_cast<int32_t>(processors) : 1;
  switch (kind) {
    case 0: return 8;
    case 1: return 4 * cpus;
    case 2: return 16 * cpus;
    default: return 16;
  }
}

int32_t PoolPlatformKind() { return platformKind.load(); }
void SetPoolPlatformKind(int32_t kind) { platformKind.store(kind); }

ObjectPool<BinaryWriterStream>& BinaryWriterStreamPool::Instance() {
  // Never destroyed: codecs may still serialise from other static destructors.
  static auto* pool = new ObjectPool<BinaryWriterStream>(
      [] { return std::make_unique<BinaryWriterStream>(); }, [](BinaryWriterStream& s) { s.Flush(); });
  return *pool;
}

}  // namespace Orvendal::ByteParser::Pools

#pragma once
// Runs one write on a pooled writer and copies the bytes out, or one read on
// a reader over the caller's bytes. Writer streams start with 10240 bytes and
// keep whatever capacity they grow to, so steady-state serialisation
// allocates only the result.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "libs/serializer/binary_reader.h"
#include "libs/serializer/binary_writer.h"
#include "libs/serializer/object_pool.h"

namespace Orvendal::ByteParser::Pools {

class BinaryWriterStream {
 public:
  static constexpr size_t kInitialCapacity = 10240;
  BinaryWriterStream() : writer_(kInitialCapacity) {}
  BinaryWriter& Writer() { return writer_; }
  // Back to empty; the capacity stays.
  void Flush() { writer_.Reset(); }
  std::vector<uint8_t> ToArray() const { return writer_.ToArray(); }

 private:
  BinaryWriter writer_;
};

struct BinaryWriterStreamPool {
  static ObjectPool<BinaryWriterStream>& Instance();
};

// A pooled writer for one scope; it goes back reset whether or not the
// scope ended in a failure, so partial output never survives.
class PooledWriter {
 public:
  PooledWriter() : stream_(BinaryWriterStreamPool::Instance().GetObject()) {}
  ~PooledWriter() { BinaryWriterStreamPool::Instance().PutObject(std::move(stream_)); }
  PooledWriter(const PooledWriter&) = delete;
  PooledWriter& operator=(const PooledWriter&) = delete;
  BinaryWriter& operator*() { return stream_->Writer(); }
  BinaryWriter* operator->() { return &stream_->Writer(); }

 private:
  std::unique_ptr<BinaryWriterStream> stream_;
};

struct BinaryStreamHelper {
  template <class TState, class Action>
  static std::vector<uint8_t> Write(const TState& state, Action&& action) {
    PooledWriter writer;
    action(*writer, state);
    return writer->ToArray();
  }

  // Reads in place: the bytes are not copied.
  template <class TState, class Action>
  static auto Read(std::span<const uint8_t> bytes, const TState& state, Action&& action) {
    BinaryReader reader(bytes);
    return action(reader, state);
  }
};

}  // namespace Orvendal::ByteParser::Pools

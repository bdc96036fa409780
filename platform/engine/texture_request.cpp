/*
 * Reads the first 24 bytes of a file, checks that they open a PNG and builds a Texture2D from the
 * file name and the stored size. ReadTexture reports failure by throwing; GetTexture does the same
 * read before it returns and hands over the result or the exception in a finished task.
 */
#include "platform/engine/texture_request.h"

#include <array>
#include <fstream>

#include "platform/system/exceptions.h"

namespace platform::engine {

namespace {

// PNG stores numbers with the highest byte first: 00 00 03 20 gives 800. Widening before the shift
// keeps a top byte of 0x80 or more out of the sign bit of int.
uint32_t BigEndian(const unsigned char* bytes) {
  return (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) | uint32_t{bytes[3]};
}

}  // namespace

std::shared_ptr<Texture2D> TextureRequest::ReadTexture(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw IOException("Could not read the texture '" + path.string() + "'.");
  // Signature, then the header chunk: length, "IHDR", width, height.
  std::array<unsigned char, 24> head{};
  in.read(reinterpret_cast<char*>(head.data()), head.size());
  static constexpr std::array<unsigned char, 8> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // The count comes first, since a shorter file leaves the rest of `head` zero. Bytes 8 to 11, the
  // chunk length, are not checked.
  if (in.gcount() != static_cast<std::streamsize>(head.size()) ||
      !std::equal(signature.begin(), signature.end(), head.begin()) || std::string(head.begin() + 12, head.begin() + 16) != "IHDR")
    throw IOException("The texture '" + path.string() + "' is not a PNG picture.");
  const uint32_t width = BigEndian(&head[16]);
  const uint32_t height = BigEndian(&head[20]);
  // The limit of 65536 a side also ensures that both values fit the int casts below.
  if (width == 0 || height == 0 || width > (1u << 16) || height > (1u << 16))
    throw IOException("The texture '" + path.string() + "' has an invalid size.");
  return std::make_shared<Texture2D>(path.filename().string(), static_cast<int>(width), static_cast<int>(height));
}

async::Task<std::shared_ptr<Texture2D>> TextureRequest::GetTexture(const std::filesystem::path& path) {
  try {
    return async::Task<std::shared_ptr<Texture2D>>::FromResult(ReadTexture(path));
  } catch (...) {
    // A failed read surfaces where the task's result is taken, not at the call.
    return async::Task<std::shared_ptr<Texture2D>>::FromException(std::current_exception());
  }
}

}  // namespace platform::engine

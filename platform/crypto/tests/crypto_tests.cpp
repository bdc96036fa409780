/*
 * Checks the digests, the encodings and AES-GCM against fixed expected values, then against
 * malformed or altered input. Binary values are written as hex and pass through TryFromHex and
 * ToHexLower, so a fault in the hex code can also fail the digest and cipher tests. The sealing
 * tests with random keys compare outcomes only, since their bytes differ on each run.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/crypto/aes_gcm.h"
#include "platform/crypto/digest.h"
#include "platform/crypto/encoding.h"
#include "platform/system/exceptions.h"

namespace platform::crypto {
namespace {

// value() throws on malformed hex, so a typing slip in a vector fails its test instead of passing
// on an empty buffer.
Bytes Hex(std::string_view text) { return TryFromHex(text).value(); }
Bytes Repeat(std::uint8_t b, size_t n) { return Bytes(n, b); }

TEST(Digest, Sha256KnownAnswers) {
  EXPECT_EQ(ToHexLower(Sha256("")), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(ToHexLower(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // These 56 bytes fill most of a 64-byte block; the padding byte and the 8-byte length no longer
  // fit (56 + 1 + 8 = 65), so a second block is hashed.
  EXPECT_EQ(ToHexLower(Sha256("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

TEST(Digest, Md5Rfc1321Suite) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  // The input is streamed into the failure message, since all cases share this one line.
  for (const auto& [input, digest] : cases) EXPECT_EQ(ToHexLower(Md5(input)), digest) << input;
}

TEST(Digest, HmacSha256Rfc4231Cases) {
  // Paired below with a key of 131 bytes, longer than SHA-256's 64-byte block, which HMAC must
  // hash down before use.
  const std::string longKeyText =
      "This is a test using a larger than block-size key and a larger than block-size data. The key needs to be "
      "hashed before being used by the HMAC algorithm.";
  struct Case {
    Bytes key;
    Bytes data;
    std::string mac;
  } cases[] = {
      {Repeat(0x0b, 20), Bytes{'H', 'i', ' ', 'T', 'h', 'e', 'r', 'e'},
       "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
      {Bytes{'J', 'e', 'f', 'e'}, Hex("7768617420646f2079612077616e7420666f72206e6f7468696e673f"),
       "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
      {Repeat(0xaa, 20), Repeat(0xdd, 50), "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
      {Hex("0102030405060708090a0b0c0d0e0f10111213141516171819"), Repeat(0xcd, 50),
       "82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b"},
      // Case 5 publishes only the first 128 bits.
      {Repeat(0x0c, 20), Hex("546573742057697468205472756e636174696f6e"), "a3b6167473100ee06e0c796c2955552b"},
      {Repeat(0xaa, 131), Hex("54657374205573696e67204c6172676572205468616e20426c6f636b2d53697a65204b6579202d2048617368204b6579204669727374"),
       "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
      {Repeat(0xaa, 131), Bytes(longKeyText.begin(), longKeyText.end()),
       "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2"},
  };
  int n = 1;
  for (const auto& c : cases) {
    // Cut to the length of the expected text: 32 hex digits for the truncated case, all 64 for the
    // others.
    EXPECT_EQ(ToHexLower(HmacSha256(c.key, c.data)).substr(0, c.mac.size()), c.mac) << "case " << n;
    ++n;
  }
  EXPECT_EQ(HmacSha256("", "").size(), 32u);
}

TEST(Encoding, Base64Rfc4648Vectors) {
  // The non-empty inputs run from one to six bytes, so each ending, with two, one or no '=',
  // occurs twice.
  const std::pair<std::string, std::string> cases[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},
                                                       {"foo", "Zm9v"},  {"foob", "Zm9vYg=="},  {"fooba", "Zm9vYmE="},
                                                       {"foobar", "Zm9vYmFy"}};
  for (const auto& [plain, encoded] : cases) {
    EXPECT_EQ(Base64Encode(plain), encoded);
    auto decoded = TryBase64Decode(encoded);
    ASSERT_TRUE(decoded.has_value()) << encoded;
    EXPECT_EQ(std::string(decoded->begin(), decoded->end()), plain);
  }
  // Covers each byte value once. 256 is 85 * 3 + 1, so the encoding also ends in a padded group.
  Bytes all(256);
  for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<std::uint8_t>(i);
  EXPECT_EQ(Base64Decode(Base64Encode(all)), all);
  // 0xFB 0xFF splits into the indexes 62, 63 and 60, giving "+/8=", so the two characters that
  // URL-safe alphabets replace are in use.
  EXPECT_NE(Base64Encode(Bytes{0xfb, 0xff}).find_first_of("+/"), std::string::npos);
}

TEST(Encoding, Base64RejectsMalformedInput) {
  // The cases fail for different reasons: a length that is no multiple of four, '=' before the end
  // or three times over, characters outside the alphabet, and non-zero spare bits as in "Zh==" and
  // "Zm9=".
  for (std::string_view bad : {"Zg", "Zg=", "Z===", "====", "Zg==Zg==", "Zm9v\n", "Zm-v", "Zm_v", "Zh==", "Zm9=",
                               "Zm 9v", "Zm=v"}) {
    EXPECT_FALSE(TryBase64Decode(bad).has_value()) << bad;
  }
  EXPECT_THROW(Base64Decode("abc"), FormatException);
}

TEST(Encoding, HexBothCases) {
  // 0x00 shows that leading zeros are kept, and the others use digits whose case differs between
  // the two writers.
  Bytes data{0x00, 0x9f, 0xab, 0xff};
  EXPECT_EQ(ToHexUpper(data), "009FABFF");
  EXPECT_EQ(ToHexLower(data), "009fabff");
  EXPECT_EQ(TryFromHex("009FabFF"), data);
  EXPECT_FALSE(TryFromHex("abc").has_value());
  // The first digit is valid here, so the refusal has to come from the second.
  EXPECT_FALSE(TryFromHex("0g").has_value());
}

TEST(Encoding, UrlEscapeKeepsOnlyUnreservedWithUpperCaseEscapes) {
  EXPECT_EQ(UrlEscape("AZaz09-._~"), "AZaz09-._~");
  EXPECT_EQ(UrlEscape("a+b/c=d e"), "a%2Bb%2Fc%3Dd%20e");
  EXPECT_EQ(UrlEscape("!*'();:@&$,?#[]%"), "%21%2A%27%28%29%3B%3A%40%26%24%2C%3F%23%5B%5D%25");
  // Bytes above 0x7F are negative where char is signed; they must still come out as two digits
  // each.
  EXPECT_EQ(UrlEscape("\xC3\xA9\x01\xFF"), "%C3%A9%01%FF");
  const std::string sample = "r=Zm9v+/==&x\xC3\xA9";
  // The sample mixes reserved characters with a two-byte UTF-8 letter, and each must survive the
  // round trip.
  EXPECT_EQ(TryUrlUnescape(UrlEscape(sample)), sample);
  // Lower-case digits are accepted on reading, although UrlEscape writes upper case only.
  EXPECT_EQ(TryUrlUnescape("%2b%2F"), "+/");
  for (std::string_view bad : {"%", "%2", "%zz", "a%4"}) EXPECT_FALSE(TryUrlUnescape(bad).has_value()) << bad;
}

TEST(AesGcm, PublishedGcmVectorsWith256BitKeys) {
  // All fields are hex text: 64 digits make the 32-byte key and 24 the 12-byte nonce. `sealed` is
  // the ciphertext with the tag appended, as AesGcmSeal returns it. The last case has 60 bytes of
  // text, so its final 16-byte block is only partly filled.
  struct Case {
    std::string key, nonce, plain, aad, sealed;
  } cases[] = {
      {std::string(64, '0'), std::string(24, '0'), "", "", "530f8afbc74536b9a963b4f1c4cb738b"},
      {std::string(64, '0'), std::string(24, '0'), std::string(32, '0'), "",
       "cea7403d4d606b6e074ec5d3baf39d18d0d1c8a799996bf0265b98b5d48ab919"},
      {"feffe9928665731c6d6a8f9467308308feffe9928665731c6d6a8f9467308308", "cafebabefacedbaddecaf888",
       "d9313225f88406e5a55909c5aff5269a86a7a9531534f7da2e4c303d8a318a721c3c0c95956809532fcf0e2449a6b525b16aedf5aa0de6"
       "57ba637b39",
       "feedfacedeadbeeffeedfacedeadbeefabaddad2",
       "522dc1f099567d07f47f37a32a84427d643a8cdcbfe5c0c97598a2bd2555d1aa8cb08e48590dbb3da7b08b1056828838c5f61e6393ba"
       "7a0abcc9f66276fc6ece0f4e1768cddf8853bb2d551b"},
  };
  for (const auto& c : cases) {
    auto sealed = AesGcmSeal(Hex(c.key), Hex(c.nonce), Hex(c.plain), Hex(c.aad));
    EXPECT_EQ(ToHexLower(sealed), c.sealed);
    // An optional compared with a plain value is unequal when empty, so a refused tag fails here
    // without a separate check.
    EXPECT_EQ(AesGcmOpen(Hex(c.key), Hex(c.nonce), sealed, Hex(c.aad)), Hex(c.plain));
  }
}

TEST(AesGcm, AnyAlterationFailsTheTag) {
  auto key = RandomBytes(kAesGcmKeySize);
  auto nonce = RandomBytes(kAesGcmNonceSize);
  auto sealed = AesGcmSeal(key, nonce, AsBytes("device token"), AsBytes("Token"));
  // Has to hold first: if the unaltered input did not open, the refusals below would prove
  // nothing.
  ASSERT_TRUE(AesGcmOpen(key, nonce, sealed, AsBytes("Token")).has_value());
  // 12 bytes of text and 16 of tag make 28 positions: 0 to 11 alter the ciphertext, 12 to 27 the
  // tag. One flipped bit in each must be enough.
  for (size_t i = 0; i < sealed.size(); ++i) {
    auto altered = sealed;
    altered[i] ^= 0x01;
    EXPECT_FALSE(AesGcmOpen(key, nonce, altered, AsBytes("Token")).has_value()) << i;
  }
  EXPECT_FALSE(AesGcmOpen(key, nonce, sealed, AsBytes("Other")).has_value());
  // Still 32 bytes long, so it passes the size check and is refused by the tag, with nullopt
  // rather than an exception.
  auto otherKey = key;
  otherKey[0] ^= 0x80;
  EXPECT_FALSE(AesGcmOpen(otherKey, nonce, sealed, AsBytes("Token")).has_value());
  // One byte short of a tag, so it is refused before any cipher work.
  EXPECT_FALSE(AesGcmOpen(key, nonce, ByteSpan(sealed).first(15), AsBytes("Token")).has_value());
  // Wrong key or nonce sizes are the caller's mistake and throw, unlike altered data.
  EXPECT_THROW(AesGcmSeal(Bytes(16), nonce, {}), ArgumentException);
  EXPECT_THROW(AesGcmSeal(key, Bytes(8), {}), ArgumentException);
}

TEST(AesGcm, RandomBytesDiffer) {
  EXPECT_EQ(RandomBytes(0).size(), 0u);
  EXPECT_NE(RandomBytes(32), RandomBytes(32));
  // A draw larger than one read of the source may give is filled to its end.
  const Bytes large = RandomBytes(1u << 20);
  // Asserted rather than expected, because the next line steps back 64 bytes from the end.
  ASSERT_EQ(large.size(), 1u << 20);
  // The buffer starts out zeroed, so a fill that stopped early would leave zeros in these last 64
  // bytes.
  EXPECT_NE(Bytes(large.end() - 64, large.end()), Bytes(64, 0));
}

}  // namespace
}  // namespace platform::crypto

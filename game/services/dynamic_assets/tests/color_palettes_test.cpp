// Keyed colour palettes: the first listed entry of a key, the default for
// the rest, and a key of the wrong type refused.
#include <gtest/gtest.h>

#include "game/services/dynamic_assets/color_palettes.h"

namespace game::services::dynamic_assets {
namespace {

using platform::engine::Color;

TEST(ColorPalettes, TheFirstEntryOfAKeyWinsAndUnlistedKeysGetTheDefault) {
  ChestsColorPalette palette;
  palette.DefaultColor = {0.1f, 0.2f, 0.3f, 1};
  // "gold" is listed twice with different colours, so a lookup that kept the last entry would
  // return {0, 0, 1, 1} and fail the first row below.
  palette.Palette = {{"gold", {1, 0.8f, 0, 1}}, {"wood", {0.5f, 0.3f, 0.1f, 1}}, {"gold", {0, 0, 1, 1}}};
  struct Row {
    std::string key;
    bool found;
    Color colour;
  };
  // "Gold" differs from a listed key only in case and still counts as unlisted. On a miss the call
  // returns false but writes DefaultColor into the caller's colour.
  for (const auto& row : std::vector<Row>{{"gold", true, {1, 0.8f, 0, 1}},
                                          {"wood", true, {0.5f, 0.3f, 0.1f, 1}},
                                          {"Gold", false, {0.1f, 0.2f, 0.3f, 1}},
                                          {"", false, {0.1f, 0.2f, 0.3f, 1}}}) {
    Color colour;
    EXPECT_EQ(palette.TryGetValue(row.key, colour), row.found) << row.key;
    EXPECT_EQ(colour, row.colour) << row.key;
    Color untyped;
    // The same lookup through the interface, where the key travels in a std::any; both routes must
    // agree for hits and misses.
    EXPECT_EQ(static_cast<const IColorPalette&>(palette).TryGetValue(std::any(row.key), untyped), row.found);
    EXPECT_EQ(untyped, row.colour);
  }
  EXPECT_EQ(palette.GetDefaultColor(), (Color{0.1f, 0.2f, 0.3f, 1}));
  // With no entries and no default set, the lookup misses and the caller's colour ends up white.
  ChestsColorPalette empty;
  Color colour;
  EXPECT_FALSE(empty.TryGetValue(std::string("gold"), colour));
  EXPECT_EQ(colour, Color::white());
}

TEST(ColorPalettes, AKeyOfAnotherTypeIsAnInvalidCast) {
  ChestsColorPalette palette;
  const IColorPalette& untyped = palette;
  Color colour;
  try {
    untyped.TryGetValue(std::any(7), colour);
    FAIL() << "an integer key was accepted";
  } catch (const platform::InvalidCastException& error) {
    // rfind with position 0 tests only how the message starts, leaving its ending free.
    EXPECT_EQ(std::string(error.what()).rfind("Key 7 is not of a proper type String", 0), 0u) << error.what();
  }
  // An empty std::any holds no string either, so it throws instead of falling back to the default
  // colour.
  EXPECT_THROW(untyped.TryGetValue(std::any(), colour), platform::InvalidCastException);
}

}  // namespace
}  // namespace game::services::dynamic_assets

#pragma once
// The debug fish collections asset, a blank setting until the album lands.
namespace game::stand_ins {

class MockFishCollections final {};

}  // namespace game::stand_ins

// What the numbers of a level map stand for, and which catalogue entry each names.
#include "core/map_codes.h"

#include <gtest/gtest.h>

#include <utility>

using namespace kollo2;

namespace {
TEST(CellContentOf, NamesWhatEachCodeStandsFor)
{
    const std::pair<int32_t, CellContent> cases[] = {
        {0, CellContent::Empty},           {1, CellContent::Block},           {98, CellContent::Block},
        {99, CellContent::HeroStart},      {100, CellContent::Nothing},       {101, CellContent::Monster},
        {199, CellContent::Monster},       {200, CellContent::Nothing},       {201, CellContent::Flyer},
        {299, CellContent::Flyer},         {300, CellContent::Nothing},       {301, CellContent::FuelContainer},
        {399, CellContent::FuelContainer}, {400, CellContent::Nothing},       {500, CellContent::Nothing},
        {501, CellContent::Block},         {598, CellContent::Block},         {599, CellContent::Nothing},
        {-1, CellContent::Nothing},
    };
    for (auto [code, content] : cases)
        EXPECT_EQ(CellContentOf(code), content) << code;
}

// The advanced blocks follow the level's own in the block catalogue; every
// other range counts its entries from its own first code.
TEST(MapCodes, EachCodeNamesItsEntryCountedFromTheFirstCodeOfItsRange)
{
    struct Case {
        int32_t code;
        int levelBlockCount;
        int entry; // of the block catalogue; -1 for no block code
    };
    const Case blocks[] = {
        {1, 4, 0},  {40, 4, 39},   {98, 4, 97},  {501, 4, 4},  {502, 0, 1},  {598, 4, 101},
        {0, 4, -1}, {99, 4, -1},   {150, 4, -1}, {500, 4, -1}, {599, 4, -1}, {-501, 4, -1},
    };
    for (const Case& c : blocks)
        EXPECT_EQ(BlockEntryOfCode(c.code, c.levelBlockCount), c.entry) << c.code;

    EXPECT_EQ(MonsterCodes.EntryOf(101), 0);
    EXPECT_EQ(MonsterCodes.EntryOf(199), 98);
    EXPECT_EQ(FlyerCodes.EntryOf(201), 0);
    EXPECT_EQ(FlyerCodes.EntryOf(250), 49);
}
} // namespace

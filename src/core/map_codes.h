#pragma once
// The numbers of a level map: which range of codes stands for what, and which
// catalogue entry a code names. Level placement, the catalogue and the level
// tools read map codes only through these.
#include <cstdint>

namespace kollo2 {

// Map codes first..last; the code first names entry 0 of its catalogue.
struct MapCodeRange {
    int32_t first, last;

    constexpr bool Holds(int32_t code) const { return code >= first && code <= last; }
    // The catalogue entry a code of the range names.
    constexpr int EntryOf(int32_t code) const { return code - first; }
    // How many entries the range can name.
    constexpr int Count() const { return last - first + 1; }
};

inline constexpr int32_t EmptyCode = 0;
inline constexpr MapCodeRange LevelBlockCodes{1, 98}; // the level's own blocks
inline constexpr int32_t HeroStartCode = 99;
inline constexpr MapCodeRange MonsterCodes{101, 199};
inline constexpr MapCodeRange FlyerCodes{201, 299};
inline constexpr MapCodeRange FuelContainerCodes{301, 399}; // every code the same container
// The advanced blocks of "cfg/ablocks.txt", which follow the level's own
// blocks in the block catalogue.
inline constexpr MapCodeRange AdvancedBlockCodes{501, 598};

enum class CellContent {
    Empty,         // 0
    Block,         // 1..98 the level's own blocks, 501..598 the advanced blocks
    HeroStart,     // 99
    Monster,       // 101..199
    Flyer,         // 201..299
    FuelContainer, // 301..399
    Nothing,       // any other code
};

constexpr CellContent CellContentOf(int32_t code)
{
    if (code == EmptyCode)
        return CellContent::Empty;
    if (LevelBlockCodes.Holds(code) || AdvancedBlockCodes.Holds(code))
        return CellContent::Block;
    if (code == HeroStartCode)
        return CellContent::HeroStart;
    if (MonsterCodes.Holds(code))
        return CellContent::Monster;
    if (FlyerCodes.Holds(code))
        return CellContent::Flyer;
    if (FuelContainerCodes.Holds(code))
        return CellContent::FuelContainer;
    return CellContent::Nothing;
}

// The block catalogue entry a block code names: the level's own blocks come
// first, levelBlockCount of them, then the advanced ones. -1 for a code that
// is no block code.
constexpr int BlockEntryOfCode(int32_t code, int levelBlockCount)
{
    if (LevelBlockCodes.Holds(code))
        return LevelBlockCodes.EntryOf(code);
    if (AdvancedBlockCodes.Holds(code))
        return AdvancedBlockCodes.EntryOf(code) + levelBlockCount;
    return -1;
}

} // namespace kollo2

#pragma once
// The runtime blocks of a level. Level start makes one per block cell of the
// grid (CreateBlock), device restore calls Rebuild, the play update calls
// Update every frame, the scene drawing calls DrawMeshes and DrawEffects, and
// level end calls ClearLists and DestroyModels before deleting them.
#include <memory>
#include <vector>

#include "actors/block_description.h"
#include "actors/blocks/block_world.h"
#include "core/cycle_lift.h"
#include "core/motion_frame.h"
#include "render/animated_model.h"
#include "render/sprite_effect.h"
#include "render/xmesh.h"

namespace kollo2 {

class Block {
public:
    explicit Block(BlockWorld& world) : world_(world) {}
    virtual ~Block() = default;
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;

    // The plain block sets nothing up: a kind without a class of its own
    // keeps its cell and shows nothing.
    virtual void Init(const BlockDescription& description, float x, float y, float z);
    virtual void Reset();
    // Attaches every mesh again by its name after the mesh cache was rebuilt.
    virtual void Rebuild();
    virtual void Update(float dt);
    virtual void DrawMeshes(Device& device);
    virtual void DrawEffects(Device& device);
    virtual void ClearLists();
    virtual void DestroyModels();

    MotionFrame frame;
    bool visible = true; // set each frame by the play update for blocks near the hero
    int row = 0, col = 0;
    int breakable = 0; // nonzero: a blast may destroy the block
    std::vector<XMesh> meshes;
    std::vector<SpriteEffect> effects;
    std::vector<std::unique_ptr<AnimatedModel>> models;

protected:
    BlockWorld& World() { return world_; }

    // Block position = cell position + the description's offset.
    void Place(const BlockDescription& description, float x, float y, float z);
    // A new mesh of the named X file with the description's scale, standing
    // where the block stands and turned as it is.
    XMesh& AddMesh(const BlockDescription& description, const std::string& model);
    // Row and column of the cell the block's position lies in.
    void LocateCell();
    // Traps hurt the hero standing on their cell by 10, unless it is already
    // down, guarded after coming back, in pain or the level is being completed.
    void HurtHeroOnCell();
    bool CellIsFree(int cellRow, int cellCol);

private:
    BlockWorld& world_;
};

// How far spikes rise and slabs slide out in their 3 s cycle (CycleLift).
inline constexpr float BlockLiftHeight = 40.0f;
// The countdown of the moving mesh (the spikes, the slab) that runs that cycle.
inline constexpr int BlockLiftCycle = 0;

} // namespace kollo2

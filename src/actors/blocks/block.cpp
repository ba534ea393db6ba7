/*
 * Base runtime block: it updates, draws and clears the meshes, sprites and models that a subclass
 * puts in its three lists. It also gives subclasses helpers for placement, grid lookup and trap
 * damage. Subclasses fill the lists in Init, usually after calling Reset, and all drawing stops
 * while visible is false.
 */
#include "actors/blocks/block.h"

#include "actors/hero/player_character.h"
#include "render/mesh_cache.h"
#include "render/texture_cache.h"

namespace kollo2 {

void Block::Init(const BlockDescription&, float, float, float) {}

// Subclasses that call this set breakable again afterwards, so the 1 holds only for kinds that
// leave it alone (the sliding slab).
void Block::Reset()
{
    visible = true;
    breakable = 1;
}

void Block::Rebuild()
{
    // Only meshes are attached again here; sprites and models stay as they are unless an override
    // replaces them.
    for (XMesh& mesh : meshes)
        AttachMesh(world_.GetDevice(), world_.Meshes(), mesh, mesh.name);
}

void Block::Update(float dt)
{
    // Mesh countdowns are not ticked here; the moving kinds tick them in their own Update.
    for (SpriteEffect& effect : effects)
        UpdateSprite(effect, dt);
    for (auto& model : models) {
        model->AdvanceFrame(dt);
        model->UpdateModel(dt);
    }
}

void Block::DrawMeshes(Device& device)
{
    if (!visible)
        return;
    TextureCaches& textures = world_.Textures();
    for (const XMesh& mesh : meshes)
        DrawMesh(device, mesh, textures.lastTextureName);
    for (auto& model : models)
        model->DrawModel(device, textures);
}

void Block::DrawEffects(Device& device)
{
    if (!visible)
        return;
    // Block sprites keep the orientation their block gave them: crossed
    // upright or lying on the floor.
    TextureCaches& textures = world_.Textures();
    for (const SpriteEffect& effect : effects)
        DrawSpriteOriented(effect, device, textures.sprite, textures.lastTextureName);
}

void Block::ClearLists()
{
    effects.clear();
    meshes.clear();
    models.clear();
}

void Block::DestroyModels() { models.clear(); }

void Block::Place(const BlockDescription& description, float x, float y, float z)
{
    frame.position = Vector3{x, y, z} + description.offset;
}

XMesh& Block::AddMesh(const BlockDescription& description, const std::string& model)
{
    // The returned reference points into meshes and stays valid only until the next AddMesh grows
    // the vector.
    XMesh& mesh = meshes.emplace_back();
    AttachMesh(world_.GetDevice(), world_.Meshes(), mesh, model);
    mesh.scale = description.scale;
    // Copying the frame's axes makes the mesh show the rotation that CreateBlock gave the block
    // before Init.
    mesh.motion.position = frame.position;
    mesh.motion.firstAxis = frame.firstAxis;
    mesh.motion.secondAxis = frame.secondAxis;
    mesh.motion.thirdAxis = frame.thirdAxis;
    return mesh;
}

void Block::LocateCell()
{
    GridCell cell = CellOf(frame.position);
    row = cell.row;
    col = cell.column;
}

// InsideGrid is tested first, so the grid is never indexed outside its bounds.
bool Block::CellIsFree(int cellRow, int cellCol)
{
    // Nothing walks off the grid: cells outside it count as taken.
    return InsideGrid(cellRow, cellCol) && world_.LevelGrid()[cellRow][cellCol] == 0;
}

void Block::HurtHeroOnCell()
{
    const AnimatedModel& hero = world_.Hero();
    // The hero counts as on the cell by the cell its own update last located, not by its current
    // position.
    bool onCell = world_.HeroCell() == GridCell{row, col};
    if (onCell && world_.HeroHealth() > 0 && !ReturnGuardHolds(hero) &&
        world_.LevelCompleteDelay().period == 0.0f && hero.sequenceName != "pain1")
        world_.HurtHero(10);
}

} // namespace kollo2

#pragma once
// Everything one frame of play draws, as the play state holds it: the scene
// drawing reads the objects through this view and never owns them. The play
// state fills it each frame (pointers and spans into its own lists).
#include <array>
#include <memory>
#include <span>
#include <vector>

#include "actors/blocks/block.h"
#include "core/motion_frame.h"
#include "game/block_bounds.h"
#include "game/hud.h"
#include "render/animated_model.h"
#include "render/cloud_layer.h"
#include "render/effect_group.h"
#include "render/sprite_effect.h"
#include "render/xmesh.h"

namespace kollo2 {

struct SceneMonster {
    AnimatedModel* model = nullptr;
    bool dying = false; // killed and falling or sunk: it casts no shadow
};

struct SceneFlyer {
    AnimatedModel* model = nullptr;
    // Its two exhaust trails; drawn as jet flames for the "flyer2.mdl" kind only.
    std::array<const EffectGroup*, 2> exhaustTrails{};
};

struct SceneBomb {
    const XMesh* mesh = nullptr;
    const SpriteEffect* spark = nullptr;
};

// Ways of drawing the same picture for less work. Each can be turned off, so
// that the frame probe can weigh it against the plain way.
struct SceneShortcuts {
    bool cullBlocks = true;       // blocks whose sphere lies outside the view are not sent
    bool sortBlocks = true;       // blocks nearest first: the depth test turns away more
    bool floorAfterBlocks = true; // blocks standing on the floor first: its covered part is never shaded
};

struct PlaySceneView {
    SceneShortcuts shortcuts;
    const BlockBounds* blockBounds = nullptr; // null: no block is culled or drawn before the floor

    const MotionFrame* camera = nullptr;
    const CloudLayer* clouds = nullptr;
    const XMesh* floor = nullptr;

    // The two blob shadows (large, small): moved under each caster in turn.
    SpriteEffect* largeShadow = nullptr;
    SpriteEffect* smallShadow = nullptr;
    std::span<const SpriteEffect> decals;

    AnimatedModel* hero = nullptr;
    std::vector<SceneMonster> monsters;
    std::vector<SceneFlyer> flyers;
    std::vector<SceneBomb> bombs;
    std::vector<const XMesh*> floorBonuses;
    std::vector<const XMesh*> fuelContainers;
    std::span<const std::unique_ptr<Block>> blocks;
    std::vector<const XMesh*> activeBonusIcons;

    std::span<const SpriteEffect> effects;
    std::span<const SpriteEffect> gunProjectiles;
    std::span<const SpriteEffect> flyerProjectiles;
    std::span<const EffectGroup> debris;
    std::span<const EffectGroup> monsterBirths;
    std::span<const EffectGroup> flyerBirths;
    std::span<SpriteEffect> smoke; // reordered farthest first by every frame's drawing

    HudValues hud;
    std::vector<const XMesh*> hudIcons;
};

} // namespace kollo2

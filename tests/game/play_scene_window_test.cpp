// The play scene as a player sees it: the game's data drawn by DrawPlayScene
// on the GL device from the play camera. Screenshots go to
// SCREENSHOT_DIR/play/ for people to look at.
#include "game/play_scene.h"

#include "play_stage.h"
#include "render/effect_catalogue.h"

using namespace kollo2;

namespace {
// Floor bonuses with their sizes on the floor.
const struct {
    const char* name;
    float size;
} kBonuses[] = {{"heart1.x", 1.4f},    {"health1.x", 1.4f}, {"bugs.x", 0.35f}, {"clock.x", 1.5f},
                {"armour1.x", 0.2f},   {"superspeed.x", 1.4f}, {"god.x", 0.4f}, {"glue.x", 1.1f},
                {"bomba+1.x", 1.3f},   {"bomba+2.x", 1.3f}};

class PlaySceneWindowTest : public PlayStage {
protected:
    // The level round a hero on cell (15, 15): a wall at the far side, crates,
    // a gun, an oil slick, the monsters and flyers, a bomb going off, the
    // bonuses on the row before the hero and two fuel containers.
    PlaySceneView Level()
    {
        const Vector3 hero = Cell(15, 15) + Vector3{0, 20, 0};
        FollowHero(hero);
        for (int col = 9; col <= 21; ++col)
            AddBlock(0, "wall1.x", 9, col);
        AddBlock(0, "crate1.x", 12, 12);
        AddBlock(0, "crate2.x", 13, 19);
        AddBlock(0, "wall2.x", 11, 15);
        AddBlock(4, "", 11, 18);
        AddBlock(7, "", 16, 12, "oil");
        AddBlock(8, "", 11, 11, "magic");

        PlaySceneView view;
        view.camera = &camera;
        view.clouds = &clouds;
        view.floor = &AddMesh("floor1.x", {1020, -30, 1010}, 1);
        props.back()->scale = {10, 1, 11.3f};
        view.largeShadow = &largeShadow;
        view.smallShadow = &smallShadow;
        view.hero = &AddModel("gg.mdl", hero);
        view.hero->SelectSequence("run1");
        view.hero->motion.TurnToward(view.hero->motion.firstAxis, hero + Vector3{0, 0, 1});
        const struct {
            const char* name;
            int row, col;
        } walkers[] = {{"monster1.mdl", 13, 12}, {"monster2.mdl", 13, 14}, {"monster3.mdl", 12, 16},
                       {"roller1.mdl", 15, 18}};
        for (const auto& w : walkers) {
            AnimatedModel& m = AddModel(w.name, Cell(w.row, w.col) + Vector3{0, 20, 0});
            m.SelectSequence(w.name == std::string("roller1.mdl") ? "run2" : "run1");
            m.motion.TurnToward(m.motion.firstAxis, hero);
            view.monsters.push_back({&m, false});
        }
        for (const auto& [name, col] : {std::pair{"flyer1.mdl", 13}, std::pair{"flyer2.mdl", 17}}) {
            AnimatedModel& f = AddModel(name, Cell(12, col) + Vector3{0, 130, 0});
            f.SelectSequence("fly");
            f.motion.TurnToward(f.motion.firstAxis, hero + Vector3{0, 130, 0});
            view.flyers.push_back({&f, {}});
        }
        for (size_t i = 0; i < std::size(kBonuses); ++i) {
            XMesh& bonus = AddMesh(kBonuses[i].name, Cell(17, 10 + static_cast<int>(i)), kBonuses[i].size);
            bonus.motion.TurnToward(bonus.motion.firstAxis, bonus.motion.position + Vector3{1, 0, 0.8f});
            view.floorBonuses.push_back(&bonus);
        }
        view.fuelContainers = {&AddMesh("energy1.x", Cell(16, 16) + Vector3{0, 10, 0}, 1),
                               &AddMesh("energy1.x", Cell(14, 11) + Vector3{0, 10, 0}, 1)};
        XMesh& bomb = AddMesh("bomba1_3ds.x", Cell(15, 16) + Vector3{0, -20, 0}, 0.3f);
        spark = CreateSprite(*device, textures.sprite, BombSparkParams(bomb.motion.position + Vector3{0, 40, 0}));
        view.bombs = {{&bomb, &spark}};
        blast = {CreateSprite(*device, textures.sprite, BlastFireParams(Cell(13, 17))),
                 CreateSprite(*device, textures.sprite, BlastFireParams(Cell(14, 17)))};
        for (SpriteEffect& fire : blast)
            UpdateSprite(fire, 0.3f);
        view.effects = blast;
        view.blocks = blocks;
        for (auto& actor : actors)
            actor->AdvanceFrame(0.25f);

        view.hud = {3, 100, 2, 1234.6f, 90.9f, {8.2f, 9.5f, 4.0f, 12.3f, 19.9f}, 1, false, 0, 0, 0, 0, 0};
        PlaceIcons({"armour1.x", "superspeed.x", "god.x", "glue.x", "bomba+1.x"});
        view.hudIcons = hudIcons;
        view.activeBonusIcons = bonusIcons;
        return view;
    }

    SpriteEffect spark;
    std::vector<SpriteEffect> blast;
};

// Pixels of the rectangle that are the HUD's yellow.
int YellowPixels(const Image& image, int left, int top, int right, int bottom)
{
    int count = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            auto p = PixelAt(image, x, y);
            count += p[0] > 200 && p[1] > 200 && p[2] < 90;
        }
    return count;
}

int ChangedPixels(const Image& a, const Image& b)
{
    int changed = 0;
    for (size_t i = 0; i + 3 < a.rgba.size(); i += 4)
        changed += std::abs(a.rgba[i] - b.rgba[i]) + std::abs(a.rgba[i + 1] - b.rgba[i + 1]) +
                       std::abs(a.rgba[i + 2] - b.rgba[i + 2]) > 24;
    return changed;
}
} // namespace

TEST_F(PlaySceneWindowTest, ALevelInPlayAt800By600And1024By768)
{
    for (auto [width, height] : {std::pair{800, 600}, std::pair{1024, 768}}) {
        SCOPED_TRACE(width);
        Open(width, height);
        PlaySceneView view = Level();
        Image frame = Shoot(view);
        Save(frame, "level_" + std::to_string(width) + "x" + std::to_string(height));
        // The lives digit in yellow where the overlay puts it: 100, 45 virtual.
        const float s = width / 1000.0f;
        int left = static_cast<int>(100 * s), top = static_cast<int>(45 * s);
        EXPECT_GT(YellowPixels(frame, left, top, left + static_cast<int>(30 * s), top + static_cast<int>(30 * s)), 20);
        // No hole in the picture: the floor and the sky fill it.
        int black = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                auto p = PixelAt(frame, x, y);
                black += p[0] + p[1] + p[2] < 12;
            }
        EXPECT_LT(black, width * height / 100);
        actors.clear();
        props.clear();
        blocks.clear();
        hudIcons.clear();
        bonusIcons.clear();
    }
}

// What a glance needs: at 800 by 600 every pick-up lying before the hero
// covers as much of the screen as a 25-pixel square, about what the heart does.
TEST_F(PlaySceneWindowTest, EveryPickUpCoversAGlanceAt800By600)
{
    Open(800, 600);
    const Vector3 hero = Cell(15, 15) + Vector3{0, 20, 0};
    FollowHero(hero);
    PlaySceneView view;
    view.camera = &camera;
    view.clouds = &clouds;
    view.floor = &AddMesh("floor1.x", {1020, -30, 1010}, 1);
    props.back()->scale = {10, 1, 11.3f};
    view.largeShadow = &largeShadow;
    view.smallShadow = &smallShadow;
    const Image bare = Shoot(view);
    for (const auto& bonus : kBonuses) {
        SCOPED_TRACE(bonus.name);
        XMesh& mesh = AddMesh(bonus.name, Cell(16, 15), bonus.size);
        mesh.motion.TurnToward(mesh.motion.firstAxis, mesh.motion.position + Vector3{1, 0, 0.8f});
        view.floorBonuses = {&mesh};
        int covered = ChangedPixels(Shoot(view), bare);
        EXPECT_GE(covered, 25 * 25);
    }
}

// Which states compile into a scene program of their own and which travel as
// uniforms: a state in the wrong group draws with another variant's constants.
#include "platform/gl_scene_shaders.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kollo2;

namespace {
// Holds full render and stage state arrays that start at the defaults. Set writes any enum or
// integer value as uint32_t into the slot of the named state. Key reduces both arrays to the
// variant key that picks the compiled scene program.
struct States {
    RenderStateArray render = DefaultRenderStates();
    StageStateArray stage = DefaultStageStates();

    template <typename E>
    void Set(RenderState s, E value) { render[static_cast<size_t>(s)] = static_cast<uint32_t>(value); }
    template <typename E>
    void Set(TextureStageState s, E value) { stage[static_cast<size_t>(s)] = static_cast<uint32_t>(value); }
    uint64_t Key() const { return SceneVariantKey(SceneVariantOf(render, stage)); }
};

// A change to apply to the default states, and whether it must change the variant key.
struct Case {
    const char* name;
    std::function<void(States&)> change;
    bool ownProgram;
};

void AlphaTestOn(States& s)
{
    s.Set(RenderState::AlphaTestEnable, 1);
    s.Set(RenderState::AlphaFunc, CompareFunc::Greater);
}

// Turns fog on as per-vertex linear fog; the table mode has to stay None, because a case below
// shows that setting a table mode as well leaves the default key.
void VertexFog(States& s)
{
    s.Set(RenderState::FogEnable, 1);
    s.Set(RenderState::FogTableMode, FogMode::None);
    s.Set(RenderState::FogVertexMode, FogMode::Linear);
}
} // namespace

TEST(GlSceneVariant, CompiledStatesMakeANewProgramAndUniformStatesDoNot)
{
    const Case cases[] = {
        {"alpha reference", [](States& s) { s.Set(RenderState::AlphaRef, 0x80); }, false},
        {"fog start and colour", [](States& s) {
             s.Set(RenderState::FogStart, FloatState(100.0f));
             s.Set(RenderState::FogColor, 0xff0000u);
         }, false},
        {"alpha function with the test off", [](States& s) { s.Set(RenderState::AlphaFunc, CompareFunc::Less); }, false},
        {"table fog, which the programs do not draw", [](States& s) {
             // Vertex fog plus a table mode gives the same key as no fog at all, so once a table
             // mode is set the vertex fog no longer counts either.
             VertexFog(s);
             s.Set(RenderState::FogTableMode, FogMode::Linear);
         }, false},
        {"the current colour for the diffuse one", [](States& s) {
             s.Set(TextureStageState::ColorArg2, TextureArg::Current);
             s.Set(TextureStageState::AlphaArg2, TextureArg::Current);
         }, false},
        {"an argument the operation does not read", [](States& s) {
             s.Set(TextureStageState::AlphaArg2, TextureArg::Texture); // alpha selects its first argument
         }, false},
        {"alpha test", AlphaTestOn, true},
        {"vertex fog", VertexFog, true},
        {"flat shading", [](States& s) { s.Set(RenderState::ShadeMode, ShadeMode::Flat); }, true},
        {"colour operation", [](States& s) { s.Set(TextureStageState::ColorOp, TextureOp::Modulate2x); }, true},
        {"alpha argument", [](States& s) { s.Set(TextureStageState::AlphaArg1, TextureArg::Diffuse); }, true},
    };
    // Key of the untouched defaults; a case has a program of its own exactly when its key differs
    // from this one.
    const uint64_t plain = States{}.Key();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        States changed;
        c.change(changed);
        EXPECT_EQ(changed.Key() != plain, c.ownProgram);
    }
}

TEST(GlSceneVariant, TheAlphaFunctionIsPartOfTheProgramWhileTheTestIsOn)
{
    // With the test on, Greater and Less must give different programs, unlike the test-off case
    // above, where changing the function alone changed nothing.
    States greater, less;
    AlphaTestOn(greater);
    AlphaTestOn(less);
    less.Set(RenderState::AlphaFunc, CompareFunc::Less);
    EXPECT_NE(greater.Key(), less.Key());
}

TEST(GlSceneVariant, TheAlphaStageDoesNotCountWhileTheColourStageIsOff)
{
    States modulate, select;
    // With colour disabled the alpha operation leaves the key unchanged, so Modulate and
    // SelectArg1 share one program.
    for (States* s : {&modulate, &select})
        s->Set(TextureStageState::ColorOp, TextureOp::Disable);
    modulate.Set(TextureStageState::AlphaOp, TextureOp::Modulate);
    select.Set(TextureStageState::AlphaOp, TextureOp::SelectArg1);
    EXPECT_EQ(modulate.Key(), select.Key());
}

TEST(GlSceneVariant, TheTextureIsReadOnlyWhenAnArgumentInUseNamesIt)
{
    struct Stage {
        TextureOp colorOp;
        TextureArg colorArg1, colorArg2;
        TextureOp alphaOp;
        // Whether the fragment source must sample the texture. AlphaArg1 is Texture in every row,
        // so the alpha stage reads the texture whenever its op is not Disable and the colour stage
        // is on.
        bool reads;
    } stages[] = {
        {TextureOp::Modulate, TextureArg::Texture, TextureArg::Diffuse, TextureOp::Disable, true},
        {TextureOp::SelectArg1, TextureArg::Diffuse, TextureArg::Texture, TextureOp::Disable, false},
        {TextureOp::SelectArg2, TextureArg::Diffuse, TextureArg::Texture, TextureOp::Disable, true},
        {TextureOp::Disable, TextureArg::Texture, TextureArg::Texture, TextureOp::SelectArg1, false},
        // Colour from the diffuse alone, alpha from the texture.
        {TextureOp::SelectArg2, TextureArg::Texture, TextureArg::Diffuse, TextureOp::SelectArg1, true},
    };
    // In the second row SelectArg1 takes the diffuse and the texture in argument 2 goes unread;
    // the third row's SelectArg2 reads it.
    for (const Stage& stage : stages) {
        States s;
        s.Set(TextureStageState::ColorOp, stage.colorOp);
        s.Set(TextureStageState::ColorArg1, stage.colorArg1);
        s.Set(TextureStageState::ColorArg2, stage.colorArg2);
        s.Set(TextureStageState::AlphaOp, stage.alphaOp);
        s.Set(TextureStageState::AlphaArg1, TextureArg::Texture);
        // The check looks for the USES_TEXTURE constant, true or false, that the generator writes
        // into the fragment source.
        const std::string source = SceneFragmentShader(SceneVariantOf(s.render, s.stage));
        EXPECT_NE(source.find(stage.reads ? "USES_TEXTURE = true" : "USES_TEXTURE = false"), std::string::npos)
            << static_cast<int>(stage.colorOp) << " " << static_cast<int>(stage.colorArg1) << " "
            << static_cast<int>(stage.colorArg2) << " " << static_cast<int>(stage.alphaOp);
    }
}

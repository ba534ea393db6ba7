// Frame cost of the GL device at 800 x 600: an empty frame, and 2000 small
// textured camera-facing quads drawn one DrawPrimitiveUP at a time the way
// sprites and glyphs are drawn. Run under xvfb-run on a software rasteriser
// to see the figures the game gets there.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "core/random.h"
#include "platform/gl_device.h"

using namespace kollo2;

namespace {
constexpr int QuadCount = 2000;

struct Setup {
    std::unique_ptr<GameWindow> window;
    std::unique_ptr<GlDevice> device;
    std::unique_ptr<Texture> textures[2];
    std::vector<std::array<WorldVertex, 4>> quads;
};

Image SpriteImage(uint8_t r, uint8_t g, uint8_t b)
{
    Image image;
    image.width = image.height = 32;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            int dx = x - 16, dy = y - 16;
            uint8_t a = static_cast<uint8_t>(dx * dx + dy * dy < 256 ? 255 - (dx * dx + dy * dy) : 0);
            image.rgba.insert(image.rgba.end(), {r, g, b, a});
        }
    return image;
}

Setup* Shared()
{
    static Setup* setup = [] {
        auto* s = new Setup;
        std::string error;
        s->window = GameWindow::Open("device benchmark", 800, 600, error);
        if (!s->window) {
            std::fprintf(stderr, "device benchmark: %s\n", error.c_str());
            return s;
        }
        s->window->SetVsync(false); // measure drawing, not the display's refresh
        s->device = GlDevice::Create(*s->window, PresentParameters{}, error);
        if (!s->device) {
            std::fprintf(stderr, "device benchmark: %s\n", error.c_str());
            return s;
        }
        s->textures[0] = s->device->CreateTexture(SpriteImage(255, 200, 80), 0);
        s->textures[1] = s->device->CreateTexture(SpriteImage(80, 200, 255), 0);

        // Quads over a playing field seen from the game's slanted camera, each
        // turned to face it.
        Vector3 eye{700, 900, -300}, target{700, 0, 500};
        Vector3 forward = Normalize(target - eye);
        Vector3 right = Normalize(Cross({0, 1, 0}, forward));
        Vector3 up = Cross(forward, right);
        GameRandom::Seed(7);
        for (int i = 0; i < QuadCount; ++i) {
            Vector3 p{float(GameRandom::Range(0, 1400)), float(GameRandom::Range(0, 60)), float(GameRandom::Range(0, 1400))};
            Vector3 u = up * 10.0f, v = right * 10.0f;
            PackedColor c = MakeColor(255, 255, 255, 255);
            s->quads.push_back({{{(p + v + u).x, (p + v + u).y, (p + v + u).z, c, 0, 0},
                                 {(p - v + u).x, (p - v + u).y, (p - v + u).z, c, 1, 0},
                                 {(p + v - u).x, (p + v - u).y, (p + v - u).z, c, 0, 1},
                                 {(p - v - u).x, (p - v - u).y, (p - v - u).z, c, 1, 1}}});
        }
        return s;
    }();
    return setup;
}

void SetCamera(Device& d)
{
    d.SetTransform(TransformType::View, Matrix4::LookAtLH({700, 900, -300}, {700, 0, 500}, {0, 1, 0}));
    d.SetTransform(TransformType::Projection, Matrix4::PerspectiveFovLH(0.785f, 800.0f / 600.0f, 10.0f, 10000.0f));
}

// What the game sets before each sprite, values mostly unchanged.
void SpriteStates(Device& d)
{
    d.SetRenderState(RenderState::ZWriteEnable, 1);
    d.SetRenderState(RenderState::ZEnable, 1);
    d.SetRenderState(RenderState::Lighting, 0);
    d.SetRenderState(RenderState::AlphaBlendEnable, 1);
    d.SetState(RenderState::SrcBlend, Blend::SrcAlpha);
    d.SetState(RenderState::DestBlend, Blend::One);
    d.SetRenderState(RenderState::FogEnable, 0);
    d.SetStage0(TextureStageState::MipFilter, TextureFilter::Point);
    d.SetStage0(TextureStageState::MinFilter, TextureFilter::Linear);
    d.SetStage0(TextureStageState::MagFilter, TextureFilter::Linear);
    d.SetStage0(TextureStageState::ColorArg1, TextureArg::Texture);
    d.SetStage0(TextureStageState::AlphaArg1, TextureArg::Texture);
    d.SetStage0(TextureStageState::ColorOp, TextureOp::Modulate);
    d.SetStage0(TextureStageState::AlphaOp, TextureOp::Modulate);
}

void EndFrame(GlDevice& d)
{
    d.EndScene();
    d.Present();
    glFinish(); // count the rasteriser's work in this frame
}

void BM_EmptyFrame(benchmark::State& state)
{
    Setup* s = Shared();
    if (!s->device) {
        state.SkipWithError("no GL device (run under xvfb-run)");
        return;
    }
    for (auto _ : state) {
        s->device->Clear(ClearTarget | ClearZBuffer, 0, 1.0f);
        s->device->BeginScene();
        EndFrame(*s->device);
    }
}
BENCHMARK(BM_EmptyFrame)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// texturesInTurn 1: every sprite shares a texture; 2: sprites alternate
// between two textures, so no two consecutive draws share their state.
void BM_SpriteFrame(benchmark::State& state)
{
    Setup* s = Shared();
    if (!s->device) {
        state.SkipWithError("no GL device (run under xvfb-run)");
        return;
    }
    const int texturesInTurn = static_cast<int>(state.range(0));
    GlDevice& d = *s->device;
    for (auto _ : state) {
        d.Clear(ClearTarget | ClearZBuffer, 0, 1.0f);
        d.BeginScene();
        SetCamera(d);
        for (int i = 0; i < QuadCount; ++i) {
            SpriteStates(d);
            d.SetTexture(0, s->textures[i % texturesInTurn].get());
            d.DrawPrimitiveUP(PrimitiveType::TriangleStrip, 2, s->quads[i].data());
        }
        EndFrame(d);
    }
    state.counters["quads"] = QuadCount;
}
BENCHMARK(BM_SpriteFrame)->Arg(1)->Arg(2)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();

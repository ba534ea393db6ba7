#pragma once
// The Device on OpenGL 3.3 core. A frame is drawn into an offscreen back
// buffer of the presentation size; Present passes it through the gamma ramp
// and shows it in the window, scaled to fit with black bars. Two back buffers
// take turns (sharing one depth buffer), so the frame last shown can still be
// read back while the next one is drawn.
// Destroy the device before its window: its OpenGL objects live in the
// window's context.
#include <memory>
#include <string>

#include "platform/device.h"
#include "platform/game_window.h"
#include "platform/gl_draw_batch.h"
#include "platform/gl_fixed_state.h"
#include "platform/gl_gamma_pass.h"
#include "platform/gl_render_target.h"
#include "platform/gl_scene_program.h"
#include "platform/gl_texture.h"

namespace kollo2 {

// What TestCooperativeLevel answers: once the loss of the device has been
// reported it stays lost while the window is minimised or in the background,
// then waits for a reset.
DeviceStatus CooperativeLevel(bool lossReported, bool minimised, bool focused);

class GlDevice : public Device {
public:
    static std::unique_ptr<GlDevice> Create(GameWindow& window, const PresentParameters& params,
                                            std::string& error);
    ~GlDevice() override;

    // New back-buffer size; every state returns to its default, textures stay.
    bool Reset(const PresentParameters& params);
    // The shell calls this when the fullscreen window loses focus or is minimised.
    void NotifyLost() { lossReported_ = true; }
    // The last presented frame after the gamma ramp, top row first.
    bool ReadPixels(Image& out);
    // Off: vertex streams get fresh storage whenever they fill (for the frame probe).
    void ReuseStreamStorage(bool reuse) { batch_->ReuseStreamStorage(reuse); }

    DeviceStatus TestCooperativeLevel() override;
    void Clear(uint32_t flags, PackedColor color, float z) override;
    void BeginScene() override {}
    void EndScene() override { Flush(); }
    void Present() override;
    int BackBufferWidth() const override { return params_.width; }
    int BackBufferHeight() const override { return params_.height; }

    void SetRenderState(RenderState state, uint32_t value) override;
    uint32_t GetRenderState(RenderState state) const override { return state_.Get(state); }
    void SetTextureStageState(int stage, TextureStageState state, uint32_t value) override;
    void SetTransform(TransformType type, const Matrix4& matrix) override;
    const Matrix4& GetTransform(TransformType type) const override;
    void SetMaterial(const Material& material) override;
    void SetLight(int index, const Light& light) override;
    void LightEnable(int index, bool enable) override;
    void SetTexture(int stage, const Texture* texture) override;
    void SetGammaRamp(const GammaRamp& ramp) override;

    std::unique_ptr<Texture> CreateTexture(const Image& image, int mipLevels) override;

    void DrawPrimitiveUP(PrimitiveType type, uint32_t primitiveCount, VertexFormat format,
                         const void* vertices) override;
    void DrawIndexedPrimitiveUP(PrimitiveType type, uint32_t vertexCount, uint32_t primitiveCount,
                                VertexFormat format, const void* vertices, const uint32_t* indices) override;
    using Device::DrawPrimitiveUP;

private:
    explicit GlDevice(GameWindow& window) : window_(window) {}
    bool Initialise(const PresentParameters& params, std::string& error);
    bool AllocateTargets(std::string& error);
    void ResetState();

    // Sends the queued draws; called before anything they depend on changes.
    void Flush();
    void ApplyDirtyState(VertexFormat format);
    void Changing(uint32_t dirtyFlags);
    void ShowInWindow(const GlRenderTarget& frame);
    void TextureDestroyed(GLuint name);

    GameWindow& window_;
    PresentParameters params_;
    DeviceState state_;
    GLuint boundTexture_ = 0; // 0: nothing bound, the white texture stands in
    uint32_t dirty_ = DirtyAll;
    int appliedFormat_ = -1;
    bool lossReported_ = false;
    bool framePresented_ = false;

    GlSceneProgram scene_;
    GlGammaPass gamma_;
    GlRenderTarget backBuffers_[2];
    int drawing_ = 0; // the back buffer being drawn; the other was shown last
    GlRenderTarget readBack_;
    std::unique_ptr<GlDrawBatch> batch_;
    GLuint sampler_ = 0;
    GLuint whiteTexture_ = 0;
    std::shared_ptr<TextureDestroyedHandler> textureDestroyed_;
};

} // namespace kollo2

/*
 * Implements Device on OpenGL by recording every state in DeviceState and marking what changed in
 * dirty_. Draws are queued in a GlDrawBatch. Before any change that queued draws depend on, Flush
 * applies the dirty state and sends the batch, so each draw is rendered with the state it was
 * queued under. Present shows the finished back buffer through the gamma pass and then switches to
 * the other one. Textures report their destruction back through a shared handler.
 */
#include "platform/gl_device.h"

#include "platform/gl_letterbox.h"
#include "platform/gl_raster_state.h"

namespace kollo2 {

DeviceStatus CooperativeLevel(bool lossReported, bool minimised, bool focused)
{
    if (!lossReported)
        return DeviceStatus::Ok;
    // For example, once a loss is reported, a focused window that is not minimised answers
    // NotReset (ready for Reset), while a minimised or unfocused one stays Lost.
    return minimised || !focused ? DeviceStatus::Lost : DeviceStatus::NotReset;
}

std::unique_ptr<GlDevice> GlDevice::Create(GameWindow& window, const PresentParameters& params, std::string& error)
{
    // The objects made in Initialise belong to whichever context is current, so the window's
    // context is made current first.
    window.MakeCurrent();
    std::unique_ptr<GlDevice> device(new GlDevice(window));
    // On failure the device is destroyed here; the destructor deletes only the sampler and texture
    // that were actually made.
    if (!device->Initialise(params, error))
        return nullptr;
    return device;
}

bool GlDevice::Initialise(const PresentParameters& params, std::string& error)
{
    params_ = params;
    // Any failure stops here, before the batch, sampler and white texture exist.
    if (!scene_.Build(state_.renderStates, state_.stage0, error) || !gamma_.Build(error) || !AllocateTargets(error))
        return false;
    batch_ = std::make_unique<GlDrawBatch>();
    glGenSamplers(1, &sampler_);
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTexture_);
    glBindTexture(GL_TEXTURE_2D, whiteTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // With only level 0 allowed, the one-pixel texture is complete whatever mipmap filter the
    // sampler asks for.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    // Flat shading takes the colour of a triangle's first vertex.
    glProvokingVertex(GL_FIRST_VERTEX_CONVENTION);
    textureDestroyed_ = std::make_shared<TextureDestroyedHandler>([this](GLuint name) { TextureDestroyed(name); });
    ResetState();
    return true;
}

GlDevice::~GlDevice()
{
    if (sampler_)
        glDeleteSamplers(1, &sampler_);
    if (whiteTexture_)
        glDeleteTextures(1, &whiteTexture_);
}

bool GlDevice::AllocateTargets(std::string& error)
{
    if (params_.width <= 0 || params_.height <= 0) {
        error = "the back buffer needs a positive size";
        return false;
    }
    // Buffer 0 owns the depth buffer, and buffer 1 is given buffer 0 to share it, so buffer 0 must
    // be allocated first. The read-back target needs no depth.
    return backBuffers_[0].Allocate(params_.width, params_.height, true, error)
           && backBuffers_[1].Allocate(params_.width, params_.height, false, error, &backBuffers_[0])
           && readBack_.Allocate(params_.width, params_.height, false, error);
}

void GlDevice::ResetState()
{
    state_ = DeviceState{};
    boundTexture_ = 0;
    dirty_ = DirtyAll;
    // -1 matches no format, so the next draw sets the vertex kind again.
    appliedFormat_ = -1;
}

bool GlDevice::Reset(const PresentParameters& params)
{
    // Queued draws are sent to the old targets before those targets are reallocated.
    Flush();
    params_ = params;
    std::string error;
    // The reason for the failure is dropped; callers only learn that the reset failed.
    if (!AllocateTargets(error))
        return false;
    ResetState();
    lossReported_ = false;
    framePresented_ = false;
    return true;
}

DeviceStatus GlDevice::TestCooperativeLevel()
{
    return CooperativeLevel(lossReported_, window_.Minimised(), window_.HasFocus());
}

void GlDevice::Changing(uint32_t dirtyFlags)
{
    // Sending the queue before marking the change keeps already queued draws on the state they
    // were queued under.
    Flush();
    dirty_ |= dirtyFlags;
}

void GlDevice::Flush()
{
    if (batch_->Empty())
        return;
    ApplyDirtyState(batch_->Format());
    batch_->Draw();
}

void GlDevice::ApplyDirtyState(VertexFormat format)
{
    // A program of another variant starts with none of the uniforms set.
    if ((dirty_ & (DirtyRenderStates | DirtyStage)) && scene_.Select(state_.renderStates, state_.stage0))
        dirty_ = DirtyAll;
    if (dirty_ & DirtyProgram) {
        backBuffers_[drawing_].Bind();
        scene_.Use();
        glBindSampler(0, sampler_);
        glActiveTexture(GL_TEXTURE0);
        scene_.SetTargetSize(params_.width, params_.height);
        // Forces the vertex kind to be set on the newly used program.
        appliedFormat_ = -1;
    }
    if (dirty_ & DirtyRenderStates) {
        ApplyRasterStates(state_.renderStates);
        scene_.SetRenderStates(state_.renderStates);
    }
    if (dirty_ & DirtyStage)
        ApplySamplerStates(sampler_, state_.stage0);
    if (dirty_ & DirtyTransforms)
        scene_.SetTransforms(state_);
    if (dirty_ & DirtyMaterial)
        scene_.SetMaterial(state_.material);
    if (dirty_ & DirtyLights)
        scene_.SetLights(state_);
    if (dirty_ & DirtyTexture)
        glBindTexture(GL_TEXTURE_2D, boundTexture_ ? boundTexture_ : whiteTexture_);
    // Only a change of vertex format touches the vertex-kind uniform and depth clamping.
    if (appliedFormat_ != static_cast<int>(format)) {
        appliedFormat_ = static_cast<int>(format);
        scene_.SetVertexKind(static_cast<ShaderVertexKind>(format));
        // Screen vertices are drawn whatever their depth, as Direct3D draws
        // text at depth -2 with the depth test off.
        if (format == VertexFormat::Screen)
            glEnable(GL_DEPTH_CLAMP);
        else
            glDisable(GL_DEPTH_CLAMP);
    }
    dirty_ = 0;
}

void GlDevice::Clear(uint32_t flags, PackedColor color, float z)
{
    Flush();
    backBuffers_[drawing_].Bind();
    // Direct3D clears whole pixels, whatever channels draws may write.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    GLbitfield mask = 0;
    if (flags & ClearTarget) {
        // The packed colour is read as ARGB. For example, 0x80FF0000 clears to red 1.0, green 0,
        // blue 0 and alpha 128/255.
        glClearColor(((color >> 16) & 0xff) / 255.0f, ((color >> 8) & 0xff) / 255.0f, (color & 0xff) / 255.0f,
                     ((color >> 24) & 0xff) / 255.0f);
        mask |= GL_COLOR_BUFFER_BIT;
    }
    if (flags & ClearZBuffer) {
        // Depth writes may be off from a render state, which would also stop the depth clear.
        glDepthMask(GL_TRUE);
        glClearDepth(z);
        mask |= GL_DEPTH_BUFFER_BIT;
    }
    if (mask)
        glClear(mask);
    dirty_ |= DirtyRenderStates; // the depth and colour write masks
}

void GlDevice::Present()
{
    Flush();
    ShowInWindow(backBuffers_[drawing_]);
    window_.Swap();
    framePresented_ = true;
    // The frame just shown becomes the read-back source, and drawing continues in the other
    // buffer.
    drawing_ ^= 1;
    // ShowInWindow left the window's framebuffer and the gamma program in use, so all state is
    // applied again.
    dirty_ = DirtyAll;
}

void GlDevice::ShowInWindow(const GlRenderTarget& frame)
{
    int windowWidth = 0, windowHeight = 0;
    window_.DrawableSize(windowWidth, windowHeight);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    PixelRect r = LetterboxRect(params_.width, params_.height, windowWidth, windowHeight);
    // The window is cleared to black only when the picture leaves bars, that is, when the
    // letterbox rectangle is not the whole window.
    if (r != PixelRect{0, 0, windowWidth, windowHeight}) {
        glViewport(0, 0, windowWidth, windowHeight);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    bool sameSize = r.width == params_.width && r.height == params_.height;
    // The last argument is true only when the picture's size differs from the back buffer's.
    gamma_.Run(frame, r, true, !sameSize);
}

bool GlDevice::ReadPixels(Image& out)
{
    // Before the first Present there is no shown frame to read.
    if (!framePresented_)
        return false;
    out.width = params_.width;
    out.height = params_.height;
    // Four bytes a pixel; for example, 640×480 needs 1,228,800 bytes.
    out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
    readBack_.Bind();
    // drawing_ ^ 1 is the buffer shown last. It goes through the gamma pass again at its own size
    // into readBack_, so the bytes match what was shown.
    gamma_.Run(backBuffers_[drawing_ ^ 1], {0, 0, out.width, out.height}, false, false);
    // Rows are read tightly packed, with no padding at their ends.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, out.width, out.height, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
    dirty_ = DirtyAll;
    return true;
}

void GlDevice::SetGammaRamp(const GammaRamp& ramp)
{
    // Uploading the ramp switches to the gamma pass's program: the queued
    // draws go out first, and the next ones bring the scene program back.
    Changing(DirtyProgram);
    gamma_.SetRamp(ramp);
}

void GlDevice::SetRenderState(RenderState s, uint32_t value)
{
    size_t i = static_cast<size_t>(s);
    // Unknown states and unchanged values are ignored, so they cause no flush.
    if (i >= state_.renderStates.size() || state_.renderStates[i] == value)
        return;
    Changing(DirtyRenderStates);
    state_.renderStates[i] = value;
}

void GlDevice::SetTextureStageState(int stage, TextureStageState s, uint32_t value)
{
    size_t i = static_cast<size_t>(s);
    // Only stage 0 exists on this device; other stages are ignored.
    if (stage != 0 || i >= state_.stage0.size() || state_.stage0[i] == value)
        return;
    Changing(DirtyStage);
    state_.stage0[i] = value;
}

void GlDevice::SetTransform(TransformType type, const Matrix4& matrix)
{
    // Any type other than World or View selects the projection matrix.
    Matrix4& target = type == TransformType::World  ? state_.world
                      : type == TransformType::View ? state_.view
                                                    : state_.projection;
    if (target == matrix)
        return;
    // Lights are kept in view space, so a new view moves them too.
    Changing(type == TransformType::View ? DirtyTransforms | DirtyLights : DirtyTransforms);
    target = matrix;
}

const Matrix4& GlDevice::GetTransform(TransformType type) const
{
    switch (type) {
    case TransformType::World: return state_.world;
    case TransformType::View: return state_.view;
    case TransformType::Projection: break;
    }
    return state_.projection;
}

void GlDevice::SetMaterial(const Material& material)
{
    if (state_.material == material)
        return;
    Changing(DirtyMaterial);
    state_.material = material;
}

void GlDevice::SetLight(int index, const Light& light)
{
    const LightSlot* current = state_.FindLight(index);
    // A negative index is ignored, as is setting a slot to the same light it already holds.
    if (index < 0 || (current && current->set && current->light == light))
        return;
    Changing(DirtyLights);
    // LightAt gives the slot for the index, which FindLight may not have found.
    LightSlot& slot = state_.LightAt(index);
    slot.light = light;
    slot.set = true;
}

void GlDevice::LightEnable(int index, bool enable)
{
    if (index < 0 || state_.LightEnabled(index) == enable)
        return;
    Changing(DirtyLights);
    LightSlot& slot = state_.LightAt(index);
    slot.enabled = enable;
    // Enabling a slot that was never set gives a white light shining along +z.
    if (enable && !slot.set) {
        slot.light.type = LightType::Directional;
        slot.light.diffuse = {1.0f, 1.0f, 1.0f, 0.0f};
        slot.light.direction = {0.0f, 0.0f, 1.0f};
        slot.set = true;
    }
}

void GlDevice::SetTexture(int stage, const Texture* texture)
{
    // Only stage 0 is kept, and setting the texture already set costs nothing.
    if (stage != 0 || state_.texture == texture)
        return;
    Changing(DirtyTexture);
    state_.texture = texture;
    const auto* glTexture = dynamic_cast<const GlTexture*>(texture);
    // A texture that is not a GlTexture binds nothing, so the white texture is used in its place.
    boundTexture_ = glTexture ? glTexture->Name() : 0;
}

std::unique_ptr<Texture> GlDevice::CreateTexture(const Image& image, int mipLevels)
{
    auto texture = GlTexture::Create(image, mipLevels, textureDestroyed_);
    // Without this, the next draw would keep whatever binding creation left and sample the new
    // texture.
    dirty_ |= DirtyTexture; // creating it changed the binding
    return texture;
}

void GlDevice::TextureDestroyed(GLuint name)
{
    // Only the destruction of the texture bound to stage 0 matters to the device.
    if (name != boundTexture_)
        return;
    // Queued draws still use it; after that the stage reads no texture.
    Flush();
    state_.texture = nullptr;
    boundTexture_ = 0;
    dirty_ |= DirtyTexture;
}

void GlDevice::DrawPrimitiveUP(PrimitiveType type, uint32_t primitiveCount, VertexFormat format,
                               const void* vertices)
{
    // For example, a World batch meeting a Screen draw, or a draw that would take the batch past
    // its size limit, sends the batch before this one is queued.
    if (!batch_->Accepts(format, VerticesForPrimitives(type, primitiveCount)))
        Flush();
    batch_->Append(type, primitiveCount, format, vertices);
}

void GlDevice::DrawIndexedPrimitiveUP(PrimitiveType type, uint32_t vertexCount, uint32_t primitiveCount,
                                      VertexFormat format, const void* vertices, const uint32_t* indices)
{
    // All vertexCount vertices are copied for an indexed draw, so they are what must fit.
    if (!batch_->Accepts(format, vertexCount))
        Flush();
    batch_->AppendIndexed(type, vertexCount, primitiveCount, format, vertices, indices);
}

} // namespace kollo2

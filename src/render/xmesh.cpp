/*
 * Draws XMesh objects from their shared LoadedMesh. MeshWorldMatrix composes scale, orientation
 * and position, and DrawMesh sets that as the world transform. DrawSubset then sets texture,
 * filter and blend state for each subset and draws its triangles from the shared vertex array.
 * Afterwards the world transform goes back to identity and the material back to white, so later
 * drawing starts from those.
 */
#include "render/xmesh.h"

namespace kollo2 {

Matrix4 MeshWorldMatrix(const XMesh& object)
{
    const MotionFrame& m = object.motion;
    // A look-at view from the origin along the frame's two axes is a pure turn; its inverse turns
    // the object's local axes onto those directions.
    Matrix4 orientation = Inverse(Matrix4::LookAtLH(Vector3{}, m.firstAxis, m.secondAxis));
    return Matrix4::Scaling(object.scale.x, object.scale.y, object.scale.z) * orientation *
           Matrix4::Translation(m.position.x, m.position.y, m.position.z);
}

namespace {
// Every mesh is lit the same; the files' own material colours are not used.
Material MeshMaterial()
{
    Material material;
    material.diffuse = {0.5f, 0.5f, 0.5f, 0.2f};
    material.ambient = {0.5f, 0.5f, 0.5f, 1.0f};
    return material;
}

Material WhiteMaterial()
{
    Material material;
    material.diffuse = {1.0f, 1.0f, 1.0f, 1.0f};
    material.ambient = {1.0f, 1.0f, 1.0f, 1.0f};
    return material;
}

void DrawSubset(Device& device, const LoadedMesh& mesh, size_t subset, std::string& lastTextureName)
{
    // The name is recorded before the empty-subset check, so it also reflects subsets that draw
    // nothing.
    lastTextureName = mesh.textureFiles[subset];
    // A null texture, which happens when the subset has none or it failed to load, is passed on as
    // it is.
    device.SetTexture(0, mesh.textures[subset].get());
    device.SetMaterial(MeshMaterial());
    device.SetStage0(TextureStageState::MipFilter, TextureFilter::Linear);
    device.SetStage0(TextureStageState::MinFilter, TextureFilter::Linear);
    device.SetStage0(TextureStageState::MagFilter, TextureFilter::Linear);
    device.SetStage0(TextureStageState::ColorArg1, TextureArg::Texture);
    device.SetStage0(TextureStageState::ColorArg2, TextureArg::Diffuse);
    device.SetStage0(TextureStageState::AlphaArg1, TextureArg::Diffuse);
    device.SetStage0(TextureStageState::ColorOp, TextureOp::Modulate);
    device.SetState(RenderState::ShadeMode, ShadeMode::Gouraud);
    device.SetStage0(TextureStageState::AddressU, TextureAddress::Mirror);
    device.SetStage0(TextureStageState::AddressV, TextureAddress::Mirror);
    const std::vector<uint32_t>& indices = mesh.geometry.subsets[subset];
    if (indices.empty())
        return;
    // Each subset indexes into the whole shared vertex array, so the full vertex count is passed,
    // along with one primitive for every three indices.
    device.DrawIndexedPrimitiveUP(PrimitiveType::TriangleList, static_cast<uint32_t>(mesh.geometry.vertices.size()),
                                  static_cast<uint32_t>(indices.size() / 3), VertexFormat::Mesh,
                                  mesh.geometry.vertices.data(), indices.data());
}
} // namespace

void DrawMesh(Device& device, const XMesh& object, std::string& lastTextureName)
{
    if (!object.visible)
        return;
    device.SetTransform(TransformType::World, MeshWorldMatrix(object));
    device.SetStage0(TextureStageState::ColorArg1, TextureArg::Texture);
    device.SetStage0(TextureStageState::AlphaArg1, TextureArg::Texture);
    // A null mesh draws nothing, but the transform and material are still reset below.
    if (object.mesh) {
        for (size_t i = 0; i < object.mesh->MaterialCount(); ++i)
            DrawSubset(device, *object.mesh, i, lastTextureName);
    }
    device.SetTransform(TransformType::World, Matrix4::Identity());
    device.SetMaterial(WhiteMaterial());
}

} // namespace kollo2

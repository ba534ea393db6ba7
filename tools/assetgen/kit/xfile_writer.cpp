/*
 * Builds the text of a DirectX X file for one mesh as a single string: positions, normals, texture
 * coordinates and a per-triangle material list, then each material's colour and optional texture
 * name. XFileText only formats. WriteXFile checks every triangle's material index against the
 * material list before it creates any folder or file, so a bad mesh leaves nothing on disk.
 */
#include "kit/xfile_writer.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>


namespace {
std::string Number(float v)
{
    char text[32];
    // Comparing equal to 0.0f also holds for negative zero, so -0.0f prints as "0.000000".
    std::snprintf(text, sizeof text, "%.6f", v == 0.0f ? 0.0f : v); // no "-0.000000"
    return text;
}

// The y and z slots are exchanged here: a vertex (1, 2, 3) prints as
// "1.000000;3.000000;2.000000;".
std::string Triple(V3 v) { return Number(v.x) + ";" + Number(v.z) + ";" + Number(v.y) + ";"; }
} // namespace

std::string XFileText(const Mesh& mesh, const std::vector<XMaterial>& materials, const std::string& meshName)
{
    std::string out = "xof 0302txt 0032\n\n";
    // Items are separated by ",\n" and the last one ends with ";\n". With a count of zero, nothing
    // is written after the count line.
    auto list = [&](size_t count, auto item) {
        for (size_t i = 0; i < count; ++i)
            out += "  " + item(i) + (i + 1 < count ? ",\n" : ";\n");
    };
    auto faces = [&]() {
        out += "  " + std::to_string(mesh.TriangleCount()) + ";\n";
        list(mesh.indices.size() / 3, [&](size_t t) {
            const int* f = &mesh.indices[t * 3];
            // The first two corners are swapped: indices 4, 5, 6 print as "3;5,4,6;".
            return "3;" + std::to_string(f[1]) + "," + std::to_string(f[0]) + "," + std::to_string(f[2]) + ";";
        });
    };
    out += "Mesh " + meshName + " {\n  " + std::to_string(mesh.vertices.size()) + ";\n";
    list(mesh.vertices.size(), [&](size_t i) { return Triple(mesh.vertices[i].position); });
    faces();
    out += "\n MeshNormals {\n  " + std::to_string(mesh.vertices.size()) + ";\n";
    list(mesh.vertices.size(), [&](size_t i) { return Triple(mesh.vertices[i].normal); });
    // MeshNormals carries its own face list, written exactly like the mesh's.
    faces();
    out += " }\n\n MeshTextureCoords {\n  " + std::to_string(mesh.vertices.size()) + ";\n";
    list(mesh.vertices.size(),
         [&](size_t i) { return Number(mesh.vertices[i].u) + ";" + Number(mesh.vertices[i].v) + ";"; });
    out += " }\n\n MeshMaterialList {\n  " + std::to_string(materials.size()) + ";\n  " +
           std::to_string(mesh.TriangleCount()) + ";\n";
    // One material index per triangle, in triangle order; each one names an entry of materials, as
    // WriteXFile checks.
    list(mesh.materials.size(), [&](size_t i) { return std::to_string(mesh.materials[i]); });
    for (const XMaterial& m : materials) {
        out += "  Material {\n   " + Number(m.red) + ";" + Number(m.green) + ";" + Number(m.blue) + ";1.000000;;\n";
        // Power, specular and emissive colours are always zero; only the face colour and the
        // texture vary between materials.
        out += "   0.000000;\n   0.000000;0.000000;0.000000;;\n   0.000000;0.000000;0.000000;;\n";
        if (!m.texture.empty())
            out += "   TextureFilename {\n    \"" + m.texture + "\";\n   }\n";
        out += "  }\n";
    }
    out += " }\n}\n";
    return out;
}

void WriteXFile(const Mesh& mesh, const std::vector<XMaterial>& materials, const std::filesystem::path& file)
{
    for (int m : mesh.materials)
        if (m < 0 || m >= static_cast<int>(materials.size()))
            throw std::runtime_error(file.string() + ": triangle names a missing material");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << XFileText(mesh, materials, "mesh0");
    // The stream is checked after the whole text is written, so any failed write throws.
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
}

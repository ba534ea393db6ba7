// X-file meshes as the game's reader sees them.
#include <cstring>

#include "inspector.h"
#include "render/xfile_reader.h"

using namespace kollo2;

namespace {
bool AcceptsX(const std::string& path, const std::vector<uint8_t>& head)
{
    // Accepts a ".x" name or the four-byte "xof " header, checked only when four bytes were read.
    return HasExtension(path, ".x") || (head.size() >= 4 && std::memcmp(head.data(), "xof ", 4) == 0);
}

int InspectX(const std::string& path, std::ostream& out, std::ostream& err)
{
    XFileData data;
    std::string error;
    if (!ReadXFile(path, data, error)) {
        err << path << ": " << error << "\n";
        return 1;
    }
    // The triangle list holds three entries per triangle, hence the division by three. The face
    // count is printed separately as the reader counted it.
    out << "meshes " << data.meshCount << "\n"
        << "vertices " << data.positions.size() << "\n"
        << "faces " << data.faceCount << "\n"
        << "triangles " << data.triangles.size() / 3 << "\n"
        << "subsets " << data.materials.size() << "\n";
    for (size_t i = 0; i < data.materials.size(); ++i) {
        const std::string& texture = data.materials[i].textureFile;
        // Each material subset is listed by index, with an empty texture name shown as "(none)".
        out << "subset " << i << " texture " << (texture.empty() ? "(none)" : "\"" + texture + "\"") << "\n";
    }
    return 0;
}

InspectorRegistration registration{{"x", 10, AcceptsX, InspectX}};
} // namespace

// libFuzzer target: any bytes through the X-file reader and, when they read,
// through the mesh building the game does next. Crashes, hangs and
// AddressSanitizer reports are the findings.
#include <cstddef>
#include <cstdint>
#include <string>

#include "render/mesh_geometry.h"
#include "render/xfile_reader.h"

using namespace kollo2;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    XFileData mesh;
    std::string error;
    if (ReadXFileBytes(data, size, mesh, error)) {
        MeshGeometry geometry = BuildMeshGeometry(mesh);
        (void)geometry;
    }
    return 0;
}

// Studio models as the game's reader sees them: the main file with its
// texture companion and group files from the same folder.
#include <cstring>

#include "inspector.h"
#include "render/model_cache.h"
#include "render/studio_layout.h"

using namespace kollo2;

namespace {

using namespace studio;

bool AcceptsMdl(const std::string& path, const std::vector<uint8_t>&) { return HasExtension(path, ".mdl"); }

void PrintModel(const ModelFile& file, std::ostream& out)
{
    // Bones, controllers, sequences, body parts and attachments come from the main image; skin
    // families and textures come from the texture image.
    ModelImage main = file.images.main, tex = file.images.texture;
    Header h = HeaderOf(main), t = HeaderOf(tex);
    out << "bones " << h.BoneCount() << "\n";
    for (int i = 0; i < h.BoneCount(); ++i)
        out << "  bone " << i << " \"" << BoneAt(main, i).Name() << "\" parent " << BoneAt(main, i).Parent() << "\n";
    out << "bone controllers " << h.ControllerCount() << "\n";
    for (int j = 0; j < h.ControllerCount(); ++j) {
        BoneController c = ControllerAt(main, j);
        // The controller type is printed in hex, and the stream goes back to decimal for the
        // range.
        out << "  controller " << j << " number " << c.Number() << " bone " << c.Bone() << " type 0x" << std::hex
            << c.Type() << std::dec << " range " << c.Start() << " .. " << c.End() << "\n";
    }
    out << "sequences " << h.SequenceCount() << "\n";
    for (int i = 0; i < h.SequenceCount(); ++i) {
        Sequence s = SequenceAt(main, i);
        out << "  sequence " << i << " \"" << s.Label() << "\" fps " << s.FramesPerSecond() << " frames "
            << s.FrameCount() << " blends " << s.BlendCount() << " group " << s.Group() << "\n";
    }
    out << "sequence groups " << h.GroupCount() << "\n";
    out << "body parts " << h.BodyPartCount() << "\n";
    for (int b = 0; b < h.BodyPartCount(); ++b) {
        BodyPart part = BodyPartAt(main, b);
        out << "  body part " << b << " \"" << part.Name() << "\" sub-models " << part.SubModelCount() << " base "
            << part.Base() << "\n";
        for (int m = 0; m < part.SubModelCount(); ++m) {
            SubModel sub = SubModelAt(main, part, m);
            out << "    sub-model " << m << " \"" << sub.Name() << "\" vertices " << sub.VertexCount() << " meshes "
                << sub.MeshCount() << "\n";
            for (int k = 0; k < sub.MeshCount(); ++k) {
                Mesh mesh = MeshAt(main, sub, k);
                out << "      mesh " << k << " triangles " << mesh.TriangleCount() << " normals " << mesh.NormalCount()
                    << " skin reference " << mesh.SkinRef() << "\n";
            }
        }
    }
    // One line per skin family, each holding SkinRefCount entries.
    out << "skin families " << t.SkinFamilyCount() << " of " << t.SkinRefCount() << " references\n";
    for (int f = 0; f < t.SkinFamilyCount(); ++f) {
        out << "  family " << f << ":";
        for (int r = 0; r < t.SkinRefCount(); ++r)
            out << " " << SkinEntry(tex, f, r);
        out << "\n";
    }
    // The note is added when textureFile is non-empty.
    out << "textures " << t.TextureCount() << (file.textureFile.empty() ? "" : " (from the texture companion)")
        << "\n";
    // With a texture offset of 0, the count is printed but no texture lines are.
    if (t.TextureOffset() != 0)
        for (int i = 0; i < t.TextureCount(); ++i) {
            TextureEntry e = TextureAt(tex, i);
            out << "  texture " << i << " \"" << e.Name() << "\" " << e.Width() << "x" << e.Height() << " flags "
                << e.Flags() << "\n";
        }
    out << "attachments " << h.AttachmentCount() << "\n";
    for (int i = 0; i < h.AttachmentCount(); ++i) {
        Attachment a = AttachmentAt(main, i);
        Vector3 o = a.Origin();
        out << "  attachment " << i << " bone " << a.Bone() << " origin (" << o.x << ", " << o.y << ", " << o.z
            << ")\n";
    }
}

int InspectMdl(const std::string& path, std::ostream& out, std::ostream& err)
{
    // Only '/' is taken as a separator: "models/hero.mdl" gives the folder "models", and a bare
    // name gives ".".
    size_t slash = path.find_last_of('/');
    std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
    std::string failedFile, reason;
    std::unique_ptr<ModelFile> file = TryReadModelFiles(folder, FileName(path), failedFile, reason);
    if (!file) {
        // The error names the file that failed, which can be a companion file rather than the path
        // given.
        err << "unable to open " << failedFile << ": " << reason << "\n";
        return 1;
    }
    PrintModel(*file, out);
    return 0;
}

InspectorRegistration registration{{"mdl", 10, AcceptsMdl, InspectMdl}};
} // namespace

/*
 * Reads a DirectX X file into one flat mesh. The header picks text or binary tokens, float width
 * and compression, and compressed bodies are inflated first. XParser then takes tokens from XLexer
 * and descends through frames, carrying the combined transform down so that vertex positions are
 * stored already in file space. Each Mesh is gathered into a MeshPart and appended to XFileData
 * with its vertex and material indices shifted. Named materials go into a map that later
 * references resolve against. The first error message is kept, and on any failure the output is
 * emptied.
 */
#include "render/xfile_reader.h"

#include <cmath>
#include <cstring>
#include <map>
#include <strings.h>

#include "core/matrix.h"
#include "platform/data_file.h"
#include "render/xfile_lexer.h"
#include "render/xfile_mszip.h"

namespace kollo2 {

namespace {
// Frames nest only a few levels in real files; the cap keeps a hostile file
// from exhausting the stack.
constexpr int kMaxFrameDepth = 100;
// Each material is a subset drawn and a texture loaded: far more than any mesh of the game uses.
constexpr uint32_t kMaxMaterials = 4096;

// Object type names are compared without regard to case, so "frame" and "Frame" both match.
bool SameName(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }

// One mesh object of the file, before it joins the others.
struct MeshPart {
    std::vector<Vector3> positions;
    std::vector<std::array<float, 2>> texCoords;
    // These hold three indices per triangle, local to this part, until AddPart shifts them.
    std::vector<uint32_t> triangles;
    // Each entry is the face that the triangle came from, so that face's material can be looked up
    // later.
    std::vector<uint32_t> polygonOfTriangle;
    uint32_t polygonCount = 0;
    // Holds one material index per declared face, padded or cut to polygonCount.
    std::vector<uint32_t> polygonMaterials;
    std::vector<XMaterialRecord> materials;
};

// This is a recursive-descent parser: each Parse method is entered just after its type name, or
// just after its opening brace, and leaves the lexer past that object's closing brace.
class XParser {
public:
    XParser(const uint8_t* body, size_t size, bool binary, bool doubles, XFileData& data)
        : lex_(body, size, binary, doubles), data_(data)
    {
    }

    // The message chosen is the parser's own first message, then the lexer's error, and otherwise
    // the end-of-file text, which covers a lexer that just ran dry.
    bool ParseFile(std::string& error)
    {
        bool ok = ParseTopLevel();
        if (!ok)
            error = !error_.empty() ? error_ : !lex_.Error().empty() ? lex_.Error() : "unexpected end of file";
        return ok;
    }

private:
    // Only the first failure is recorded, and a lexer error replaces the given text because it
    // names the underlying cause. Returning false lets callers write "return Fail(...)" or "x ||
    // Fail(...)".
    bool Fail(const std::string& message)
    {
        if (error_.empty())
            error_ = lex_.Error().empty() ? message : lex_.Error();
        return false;
    }

    // Each top-level object starts from the identity transform at depth 0; templates are read past
    // without being used.
    bool ParseTopLevel()
    {
        for (;;) {
            switch (lex_.Next()) {
            case XToken::End: return true;
            case XToken::Separator: break;
            case XToken::Template:
                if (!SkipToBlockAndOver())
                    return Fail("damaged template");
                break;
            case XToken::Name: {
                std::string type = lex_.Text();
                if (!ParseObject(type, Matrix4::Identity(), 0))
                    return false;
                break;
            }
            default: return Fail("unexpected token at top level");
            }
        }
    }

    // Everything up to the first '{' is skipped; an end, error or '}' before it means the template
    // is broken.
    bool SkipToBlockAndOver()
    {
        for (;;) {
            XToken t = lex_.Next();
            if (t == XToken::OpenBrace)
                return lex_.SkipBlock();
            if (t == XToken::End || t == XToken::Error || t == XToken::CloseBrace)
                return false;
        }
    }

    // After the type name: optional object name and guid, then the opening brace.
    bool OpenObject(std::string& name)
    {
        // An unnamed object leaves name empty, so nothing from an earlier object leaks in.
        name.clear();
        XToken t = lex_.Next();
        if (t == XToken::Name) {
            name = lex_.Text();
            t = lex_.Next();
        }
        if (t == XToken::Guid)
            t = lex_.Next();
        return t == XToken::OpenBrace || Fail("expected '{'");
    }

    bool ParseObject(const std::string& type, const Matrix4& parent, int depth)
    {
        std::string name;
        if (!OpenObject(name))
            return false;
        // Only frames add a nesting level; meshes and materials do not recurse into frames.
        if (SameName(type, "Frame"))
            return ParseFrameBody(parent, depth + 1);
        if (SameName(type, "Mesh"))
            return ParseMeshBody(parent);
        if (SameName(type, "Material")) {
            XMaterialRecord material;
            if (!ParseMaterialBody(material))
                return false;
            // A later material with the same name replaces the earlier one. Meshes that already
            // used the earlier one keep their own copy.
            namedMaterials_[name] = material;
            return true;
        }
        // Objects of any other type are skipped whole, including their children.
        return lex_.SkipBlock() || Fail("unclosed object");
    }

    // Children of a data object after its own data, up to its closing brace.
    // onChild handles a named child (its type given) and returns false on error;
    // references ({ name }) are passed to onReference.
    template <typename OnChild, typename OnReference>
    bool ParseChildren(OnChild onChild, OnReference onReference)
    {
        for (;;) {
            switch (lex_.Next()) {
            case XToken::CloseBrace: return true;
            case XToken::Separator: break;
            case XToken::Name: {
                std::string type = lex_.Text();
                if (!onChild(type))
                    return false;
                break;
            }
            case XToken::OpenBrace: {
                std::string target;
                // Peek is used so that an empty reference "{}" leaves its brace for SkipBlock and
                // gives an empty target.
                if (lex_.Peek() == XToken::Name) {
                    lex_.Next();
                    target = lex_.Text();
                }
                if (!lex_.SkipBlock())
                    return Fail("unclosed reference");
                onReference(target);
                break;
            }
            default: return Fail("unexpected token in object");
            }
        }
    }

    bool SkipChild(const std::string&)
    {
        std::string name;
        return OpenObject(name) && (lex_.SkipBlock() || Fail("unclosed object"));
    }

    // Separators between values are skipped, so the same loop serves both the text and binary
    // forms.
    bool ReadNumber(double& value)
    {
        for (;;) {
            XToken t = lex_.Next();
            if (t == XToken::Number) {
                value = lex_.Number();
                return true;
            }
            if (t != XToken::Separator)
                return Fail("expected a number");
        }
    }

    bool ReadFloat(float& value)
    {
        double d;
        if (!ReadNumber(d))
            return false;
        value = static_cast<float>(d);
        return true;
    }

    bool ReadIndex(uint32_t& value)
    {
        double d;
        if (!ReadNumber(d))
            return false;
        // The negated range test also turns NaN away. For example, -1, 3.5 and 5e9 all fail.
        if (!(d >= 0.0 && d <= 4294967295.0) || d != std::floor(d))
            return Fail("expected a whole number");
        value = static_cast<uint32_t>(d);
        return true;
    }

    // A count of items that follow: each takes at least a byte, so a count
    // beyond the bytes left is damage, refused before anything is made for it.
    bool ReadCount(uint32_t& value)
    {
        if (!ReadIndex(value))
            return false;
        // For example, a face count of 1,000,000 with 500 bytes left is refused before any face is
        // read.
        return value <= lex_.BytesLeft() || Fail("a count larger than the rest of the file");
    }

    bool ReadColor(ColorValue& color, bool withAlpha)
    {
        // Alpha defaults to 1 for three-component colours.
        color.a = 1.0f;
        return ReadFloat(color.r) && ReadFloat(color.g) && ReadFloat(color.b) && (!withAlpha || ReadFloat(color.a));
    }

    bool ParseFrameBody(const Matrix4& parent, int depth)
    {
        if (depth > kMaxFrameDepth)
            return Fail("frames nested too deeply");
        // Children that come before the FrameTransformMatrix are placed with the parent transform.
        // A second matrix replaces the first rather than compounding it.
        Matrix4 world = parent;
        return ParseChildren(
            [&](const std::string& type) {
                if (SameName(type, "FrameTransformMatrix")) {
                    std::string name;
                    Matrix4 local;
                    if (!OpenObject(name))
                        return false;
                    // Reads the 16 values row by row.
                    for (auto& row : local.m)
                        for (float& cell : row)
                            if (!ReadFloat(cell))
                                return false;
                    // With this multiplication order, the frame's local transform is applied
                    // before the parent's.
                    world = local * parent;
                    // SkipBlock consumes anything left after the 16 values, along with the closing
                    // brace.
                    return lex_.SkipBlock() || Fail("unclosed matrix");
                }
                if (SameName(type, "Frame") || SameName(type, "Mesh") || SameName(type, "Material"))
                    return ParseObject(type, world, depth);
                return SkipChild(type);
            },
            [](const std::string&) {});
    }

    bool ParseMeshBody(const Matrix4& world)
    {
        MeshPart part;
        uint32_t vertexCount, faceCount;
        if (!ReadCount(vertexCount))
            return false;
        for (uint32_t i = 0; i < vertexCount; ++i) {
            Vector3 v;
            if (!ReadFloat(v.x) || !ReadFloat(v.y) || !ReadFloat(v.z))
                return false;
            // Positions are transformed as they are read, so the output holds no frame hierarchy.
            part.positions.push_back(world.TransformCoord(v));
        }
        if (!ReadCount(faceCount))
            return false;
        for (uint32_t f = 0; f < faceCount; ++f) {
            uint32_t corners;
            if (!ReadCount(corners))
                return false;
            uint32_t first = 0, previous = 0;
            for (uint32_t k = 0; k < corners; ++k) {
                uint32_t index;
                if (!ReadIndex(index))
                    return false;
                // The index is checked against the declared count, which also bounds AddPart's
                // later indexing.
                if (index >= vertexCount)
                    return Fail("face index out of range");
                if (k == 0)
                    first = index;
                // Faces are fanned from their first corner: corners a,b,c,d give (a,b,c) and
                // (a,c,d). A face with fewer than three corners gives no triangle but still counts
                // in polygonCount.
                if (k >= 2) {
                    part.triangles.insert(part.triangles.end(), {first, previous, index});
                    part.polygonOfTriangle.push_back(f);
                }
                previous = index;
            }
        }
        part.polygonCount = faceCount;
        // Every position gets a pair, so a missing or short MeshTextureCoords leaves zeros in
        // place.
        part.texCoords.assign(vertexCount, {0.0f, 0.0f});
        bool ok = ParseChildren(
            [&](const std::string& type) {
                if (SameName(type, "MeshTextureCoords"))
                    return ParseTextureCoords(part);
                if (SameName(type, "MeshMaterialList"))
                    return ParseMaterialList(part);
                return SkipChild(type);
            },
            [](const std::string&) {});
        if (!ok)
            return false;
        // The part is added only after all its children have parsed, so a failure inside a mesh
        // adds nothing from it.
        AddPart(part);
        return true;
    }

    bool ParseTextureCoords(MeshPart& part)
    {
        std::string name;
        uint32_t count;
        if (!OpenObject(name) || !ReadCount(count))
            return false;
        for (uint32_t i = 0; i < count; ++i) {
            std::array<float, 2> uv;
            if (!ReadFloat(uv[0]) || !ReadFloat(uv[1]))
                return false;
            // Coordinates beyond the vertex count are read, so the lexer stays in step, and then
            // dropped.
            if (i < part.texCoords.size())
                part.texCoords[i] = uv;
        }
        return lex_.SkipBlock() || Fail("unclosed texture coordinates");
    }

    bool ParseMaterialList(MeshPart& part)
    {
        std::string name;
        uint32_t materialCount, indexCount;
        if (!OpenObject(name) || !ReadCount(materialCount) || !ReadCount(indexCount))
            return false;
        // The limit is applied after ReadCount, because each material here later becomes a drawn
        // subset and a texture load.
        if (materialCount > kMaxMaterials)
            return Fail("more than " + std::to_string(kMaxMaterials) + " materials");
        part.polygonMaterials.clear();
        for (uint32_t i = 0; i < indexCount; ++i) {
            uint32_t index;
            if (!ReadIndex(index))
                return false;
            if (index >= materialCount)
                return Fail("material index out of range");
            // Indices past the face count are still read and range-checked, but not stored.
            if (i < part.polygonCount)
                part.polygonMaterials.push_back(index);
        }
        // Fewer indices than faces: the last one holds for the rest.
        uint32_t last = part.polygonMaterials.empty() ? 0 : part.polygonMaterials.back();
        // For example, 5 faces with indices [2,1] give [2,1,1,1,1]; with no indices, every face
        // uses material 0.
        part.polygonMaterials.resize(part.polygonCount, last);
        part.materials.clear();
        bool ok = ParseChildren(
            [&](const std::string& type) {
                if (!SameName(type, "Material"))
                    return SkipChild(type);
                std::string materialName;
                XMaterialRecord material;
                if (!OpenObject(materialName) || !ParseMaterialBody(material))
                    return false;
                if (!materialName.empty())
                    namedMaterials_[materialName] = material;
                part.materials.push_back(material);
                return true;
            },
            [&](const std::string& target) {
                auto found = namedMaterials_.find(target);
                // A reference whose name is unknown, or an empty reference, gets the default
                // XMaterialRecord.
                part.materials.push_back(found != namedMaterials_.end() ? found->second : XMaterialRecord{});
            });
        // Keep exactly the declared number; missing ones get the plain material.
        part.materials.resize(materialCount);
        return ok;
    }

    bool ParseMaterialBody(XMaterialRecord& material)
    {
        // The values come in file order: diffuse RGBA, power, specular RGB and emissive RGB.
        if (!ReadColor(material.diffuse, true) || !ReadFloat(material.power) ||
            !ReadColor(material.specular, false) || !ReadColor(material.emissive, false))
            return false;
        // This overrides the alpha of 1 that ReadColor set for the two RGB colours.
        material.specular.a = material.emissive.a = 0.0f;
        return ParseChildren(
            [&](const std::string& type) {
                if (!SameName(type, "TextureFilename"))
                    return SkipChild(type);
                std::string name;
                if (!OpenObject(name))
                    return false;
                XToken t;
                // Separators are skipped before the string, as ReadNumber does for numbers.
                while ((t = lex_.Next()) == XToken::Separator) {
                }
                if (t != XToken::String)
                    return Fail("expected a texture file name");
                material.textureFile = lex_.Text();
                return lex_.SkipBlock() || Fail("unclosed texture file name");
            },
            [](const std::string&) {});
    }

    void AddPart(MeshPart& part)
    {
        // These bases shift the part's local indices. For example, with 100 positions and 3
        // materials already stored, local vertex 5 becomes 105 and local material 1 becomes 4.
        uint32_t vertexBase = static_cast<uint32_t>(data_.positions.size());
        uint32_t materialBase = static_cast<uint32_t>(data_.materials.size());
        if (part.materials.empty()) {
            // A mesh without materials is drawn with one plain material.
            part.materials.emplace_back();
            part.polygonMaterials.assign(part.polygonCount, 0);
        }
        data_.positions.insert(data_.positions.end(), part.positions.begin(), part.positions.end());
        data_.texCoords.insert(data_.texCoords.end(), part.texCoords.begin(), part.texCoords.end());
        for (uint32_t index : part.triangles)
            data_.triangles.push_back(vertexBase + index);
        for (uint32_t polygon : part.polygonOfTriangle)
            data_.triangleMaterials.push_back(materialBase + part.polygonMaterials[polygon]);
        data_.materials.insert(data_.materials.end(), part.materials.begin(), part.materials.end());
        data_.faceCount += part.polygonCount;
        ++data_.meshCount;
    }

    XLexer lex_;
    XFileData& data_;
    std::map<std::string, XMaterialRecord> namedMaterials_;
    std::string error_;
};
} // namespace

// Bytes 0 to 3 must be "xof ", 8 to 11 give the format and 12 to 15 the float width. Bytes 4 to 7
// are not checked.
bool ReadXFileBytes(const uint8_t* bytes, size_t size, XFileData& data, std::string& error)
{
    // The output is reset first, so that every failure path below leaves it empty.
    data = XFileData{};
    error.clear();
    if (size < 16 || std::memcmp(bytes, "xof ", 4) != 0) {
        error = "not an X file";
        return false;
    }
    std::string format(bytes + 8, bytes + 12);
    std::string floatSize(bytes + 12, bytes + 16);
    if (floatSize != "0032" && floatSize != "0064") {
        error = "unknown float size " + floatSize;
        return false;
    }
    // "bzip" is both binary and compressed, and "tzip" is compressed text.
    bool binary = format == "bin " || format == "bzip";
    bool compressed = format == "tzip" || format == "bzip";
    if (!binary && !compressed && format != "txt ") {
        error = "unknown X file format '" + format + "'";
        return false;
    }
    const uint8_t* body = bytes + 16;
    size_t bodySize = size - 16;
    // This buffer must outlive the parser, because body points into it after inflation.
    std::vector<uint8_t> inflated;
    if (compressed) {
        if (!InflateMsZip(body, bodySize, inflated, error))
            return false;
        body = inflated.data();
        bodySize = inflated.size();
    }
    XParser parser(body, bodySize, binary, floatSize == "0064", data);
    bool ok = parser.ParseFile(error);
    // A file that parses but holds no mesh also counts as a failure.
    if (ok && data.meshCount == 0) {
        error = "no mesh in the file";
        ok = false;
    }
    // Clears anything a failed parse had already appended.
    if (!ok)
        data = XFileData{};
    return ok;
}

bool ReadXFile(const std::string& path, XFileData& data, std::string& error)
{
    std::vector<uint8_t> bytes;
    // The file's size is capped by the same BinaryDataLimit that caps decompressed output.
    if (!ReadDataFile(path, BinaryDataLimit, bytes, error)) {
        data = XFileData{};
        return false;
    }
    return ReadXFileBytes(bytes.data(), bytes.size(), data, error);
}

} // namespace kollo2

/*
 * Reads one block section of a description file into a BlockDescription, with one subclass per
 * block kind choosing which key groups are read and in what order. MakeBlockDescription maps a
 * kind number to its subclass, and the caller then calls Load with the reader and the section
 * name. Kinds that read the same keys as another kind derive from it. Any other kind gets the base
 * type, whose Load reads nothing, so its fields keep their defaults.
 */
#include "actors/block_description.h"

namespace kollo2 {

// The base Load ignores both arguments. It is what kinds outside 0 to 8 end up calling.
void BlockDescription::Load(DescriptionFile&, const std::string&) {}

namespace {
// The key groups the kinds share, each read in the order the kinds list them.
struct KeyReader {
    // KeyReader holds only references, so it must not outlive the reader, the section string or
    // the description it was built on. Each method reads keys named section plus a suffix; for
    // example, section "Block3" reads "Block3.Xmodel".
    DescriptionFile& reader;
    const std::string& section;
    BlockDescription& d;

    // A missing string key gives "error" rather than an empty string.
    void Model() { d.model = reader.GetString(section + ".Xmodel", "error"); }
    void Placement()
    {
        // A section without these keys gets a scale of 1 on every axis, a zero offset and a
        // default-constructed rotation.
        d.scale = reader.GetVector3(section + ".Scale", {1.0f, 1.0f, 1.0f});
        d.offset = reader.GetVector3(section + ".Pos", {0.0f, 0.0f, 0.0f});
        d.rotation = reader.GetVector4(section + ".Rotate", {});
    }
    void TextureSequence()
    {
        d.textureName = reader.GetString(section + ".TextureName", "error");
        d.textureExt = reader.GetString(section + ".TextureExt", "error");
        d.textureCount = reader.GetInt(section + ".NumTextures", 0);
    }
    void Model2() { d.model2 = reader.GetString(section + ".Xmodel2", "error"); }
    void KindType() { d.kindType = reader.GetInt(section + ".KindType", 0); }
    // The file value is read as a double with a default of 5.0, then narrowed to the float field
    // through NarrowToFloat.
    void MaxTime() { d.maxTime = NarrowToFloat(reader.GetFloat(section + ".MaxTime", 5.0)); }
    // Defaults to 1, so a section without the key gives a breakable block. Every kind's Load reads
    // this key last.
    void Breakable() { d.breakable = reader.GetInt(section + ".Breakable", 1); }
};

struct MeshBlockDescription : BlockDescription { // kind 0
    void Load(DescriptionFile& reader, const std::string& section) override
    {
        KeyReader keys{reader, section, *this};
        keys.Model();
        keys.Placement();
        keys.Breakable();
    }
};

struct MeshSpriteBlockDescription : BlockDescription { // kind 1
    void Load(DescriptionFile& reader, const std::string& section) override
    {
        KeyReader keys{reader, section, *this};
        keys.Model();
        keys.Placement();
        keys.TextureSequence();
        keys.Breakable();
    }
};

struct SlidingBlockDescription : BlockDescription { // kind 2
    void Load(DescriptionFile& reader, const std::string& section) override
    {
        KeyReader keys{reader, section, *this};
        keys.Model();
        keys.Placement();
        keys.Model2();
        keys.Breakable();
    }
};

struct FloorSpriteBlockDescription : BlockDescription { // kind 3
    void Load(DescriptionFile& reader, const std::string& section) override
    {
        KeyReader keys{reader, section, *this};
        keys.Placement();
        keys.TextureSequence();
        keys.Breakable();
    }
};

struct GunBlockDescription : BlockDescription { // kind 4
    void Load(DescriptionFile& reader, const std::string& section) override
    {
        KeyReader keys{reader, section, *this};
        keys.Model();
        keys.Placement();
        keys.KindType();
        keys.Breakable();
    }
};

// Same keys as kind 0.
struct RisingBlockDescription : MeshBlockDescription {}; // kind 5

// Kind 6 reads every key group except Model2.
struct HazardBlockDescription : BlockDescription { // kind 6
    void Load(DescriptionFile& reader, const std::string& section) override
    {
        KeyReader keys{reader, section, *this};
        keys.Model();
        keys.Placement();
        keys.TextureSequence();
        keys.KindType();
        keys.MaxTime();
        keys.Breakable();
    }
};

// Same keys as kind 3.
struct SlowFloorBlockDescription : FloorSpriteBlockDescription {}; // kind 7

// Same keys as kind 1.
struct CrossSpriteBlockDescription : MeshSpriteBlockDescription {}; // kind 8
} // namespace

// Values 0 to 8 each map to their own subclass. Any other value, negative ones included, gets the
// base description.
std::unique_ptr<BlockDescription> MakeBlockDescription(int kind)
{
    switch (kind) {
    case 0: return std::make_unique<MeshBlockDescription>();
    case 1: return std::make_unique<MeshSpriteBlockDescription>();
    case 2: return std::make_unique<SlidingBlockDescription>();
    case 3: return std::make_unique<FloorSpriteBlockDescription>();
    case 4: return std::make_unique<GunBlockDescription>();
    case 5: return std::make_unique<RisingBlockDescription>();
    case 6: return std::make_unique<HazardBlockDescription>();
    case 7: return std::make_unique<SlowFloorBlockDescription>();
    case 8: return std::make_unique<CrossSpriteBlockDescription>();
    default: return std::make_unique<BlockDescription>();
    }
}

} // namespace kollo2

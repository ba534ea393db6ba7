// libFuzzer target: any bytes as a block or monster file (parsed, every key
// looked up every way, the catalogue built from it) and as a lights file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "actors/catalogue.h"
#include "actors/lights_file.h"

using namespace kollo2;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);

    DescriptionFile file;
    file.LoadText(text);
    const auto table = file.Table();
    for (const auto& [key, value] : table) {
        file.GetInt(key, 0);
        file.GetFloat(key, 0.0);
        file.GetString(key, "error");
        file.GetNumberList(key, ' ');
        file.GetNumberList(key, ',');
        file.GetVector3(key, {});
        file.GetVector4(key, {});
        file.HasSection(key);
        file.HasSection(key.substr(0, key.find('.')));
    }
    std::vector<std::unique_ptr<BlockDescription>> blocks;
    AppendBlockDescriptions(file, blocks);
    Catalogue catalogue;
    ReadMonsterSections(file, catalogue);
    ReadLevelSettings(file, catalogue);

    ParseLights(text);
    return 0;
}

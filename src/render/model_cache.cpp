#include "render/model_cache.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/fatal_error.h"

namespace {

// A model that cannot be used ends the game the way a missing one does.
[[noreturn]] void RefuseModelFile(const std::string& name, const std::string& why)
{
    std::printf("unable to open %s\n", name.c_str());
    std::fprintf(stderr, "model file %s: %s\n", name.c_str(), why.c_str());
    FatalExit();
}

std::vector<uint8_t> ReadWholeFile(const std::string& folder, const std::string& name)
{
    std::string path = folder + "/" + name;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        RefuseModelFile(name, std::strerror(errno));
    std::vector<uint8_t> bytes;
    long size = -1;
    if (std::fseek(file, 0, SEEK_END) == 0)
        size = std::ftell(file);
    if (size >= 0 && std::fseek(file, 0, SEEK_SET) == 0) {
        bytes.resize(static_cast<size_t>(size));
        if (std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size())
            size = -1;
    }
    std::fclose(file);
    if (size < 0)
        RefuseModelFile(name, "the file could not be read");
    return bytes;
}

std::vector<uint8_t> ReadModelImage(const std::string& folder, const std::string& name)
{
    std::vector<uint8_t> bytes = ReadWholeFile(folder, name);
    if (std::string problem = studio::CheckHeader(bytes); !problem.empty())
        RefuseModelFile(name, problem);
    return bytes;
}

// The name with its last four characters ("." and the extension) replaced.
std::string ReplaceExtension(const std::string& name, const std::string& ending)
{
    return name.substr(0, name.size() >= 4 ? name.size() - 4 : 0) + ending;
}

} // namespace

int ModelCache::Find(const std::string& name) const
{
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i]->name == name)
            return static_cast<int>(i);
    return -1;
}

int ModelCache::Add(std::unique_ptr<ModelFile> file)
{
    entries_.push_back(std::move(file));
    return Count() - 1;
}

void EmptyModelCache(ModelCache& cache) { cache.Clear(); }

void CreateModelCache(ModelCache& cache) { cache.Clear(); }

std::string TextureCompanionName(const std::string& name) { return ReplaceExtension(name, "T.mdl"); }

std::string GroupFileName(const std::string& name, int group)
{
    char ending[16];
    std::snprintf(ending, sizeof ending, "%02d.mdl", group);
    return ReplaceExtension(name, ending);
}

std::unique_ptr<ModelFile> ReadModelFiles(const std::string& folder, const std::string& name)
{
    auto file = std::make_unique<ModelFile>();
    file->name = name;
    file->mainFile = ReadModelImage(folder, name);
    studio::Header header = studio::HeaderOf(file->mainFile);
    if (std::string problem = studio::CheckGroupCount(file->mainFile); !problem.empty())
        RefuseModelFile(name, problem);
    if (header.TextureCount() == 0)
        file->textureFile = ReadModelImage(folder, TextureCompanionName(name));
    for (int g = 1; g < header.GroupCount(); ++g)
        file->groupFiles[static_cast<size_t>(g)] = ReadWholeFile(folder, GroupFileName(name, g));

    file->images.main = file->mainFile;
    file->images.texture = file->textureFile.empty() ? ModelImage(file->mainFile) : ModelImage(file->textureFile);
    for (size_t g = 0; g < file->groupFiles.size(); ++g)
        file->images.groups[g] = file->groupFiles[g];
    if (std::string problem = studio::CheckModel(file->images, file->sizes); !problem.empty())
        RefuseModelFile(name, problem);
    return file;
}

/*
 * Reads a studio model and its companion files into a ModelFile, and keeps such files in a simple
 * indexed cache. TryReadModelFiles reads and checks the main file first. It then reads a texture
 * companion when the main file holds no textures, and one raw file per extra group. Finally it
 * points the model's images at those buffers and runs the whole-model check; any failure returns
 * null with the failing file and its reason. ReadModelFiles turns that failure into a printed
 * message and a fatal exit.
 */
#include "render/model_cache.h"

#include <cstdio>

#include "platform/data_file.h"
#include "platform/fatal_error.h"

namespace kollo2 {

namespace {

// A model that cannot be used ends the game the way a missing one does.
[[noreturn]] void RefuseModelFile(const std::string& name, const std::string& why)
{
    std::printf("unable to open %s\n", name.c_str());
    std::fprintf(stderr, "model file %s: %s\n", name.c_str(), why.c_str());
    FatalExit();
}

// Why a file could not be used: the file's name and the reason.
struct ReadFailure {
    std::string file;
    std::string reason;
};

bool ReadWholeFile(const std::string& folder, const std::string& name, std::vector<uint8_t>& bytes,
                   ReadFailure& failure)
{
    // The cache cannot tell which file named the model: the message names where it looked.
    const std::string path = DataFilePath(folder, name, folder + "/" + name);
    std::string reason;
    if (ReadDataFile(path, BinaryDataLimit, bytes, reason))
        return true;
    failure = {name, reason};
    return false;
}

bool ReadModelImage(const std::string& folder, const std::string& name, std::vector<uint8_t>& bytes,
                    ReadFailure& failure)
{
    if (!ReadWholeFile(folder, name, bytes, failure))
        return false;
    if (std::string problem = studio::CheckHeader(bytes); !problem.empty()) {
        failure = {name, problem};
        return false;
    }
    return true;
}

// The name with its last four characters ("." and the extension) replaced.
std::string ReplaceExtension(const std::string& name, const std::string& ending)
{
    // "tank.mdl" with "T.mdl" becomes "tankT.mdl"; a name under four characters is replaced
    // entirely.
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
    // There is no check for duplicates or capacity; the returned index is the new entry's
    // position.
    return Count() - 1;
}

void EmptyModelCache(ModelCache& cache) { cache.Clear(); }

// Creating and emptying both just clear the entries.
void CreateModelCache(ModelCache& cache) { cache.Clear(); }

std::string TextureCompanionName(const std::string& name) { return ReplaceExtension(name, "T.mdl"); }

std::string GroupFileName(const std::string& name, int group)
{
    char ending[16];
    // Group 3 becomes "03.mdl", so "tank.mdl" yields "tank03.mdl".
    std::snprintf(ending, sizeof ending, "%02d.mdl", group);
    return ReplaceExtension(name, ending);
}

std::unique_ptr<ModelFile> TryReadModelFiles(const std::string& folder, const std::string& name,
                                             std::string& failedFile, std::string& reason)
{
    auto file = std::make_unique<ModelFile>();
    file->name = name;
    ReadFailure failure;
    auto fail = [&](ReadFailure f) {
        failedFile = f.file;
        reason = f.reason;
        return nullptr;
    };
    if (!ReadModelImage(folder, name, file->mainFile, failure))
        return fail(failure);
    studio::Header header = studio::HeaderOf(file->mainFile);
    // The group count is checked before it bounds the group-file loop below.
    if (std::string problem = studio::CheckGroupCount(file->mainFile); !problem.empty())
        return fail({name, problem});
    // Only a main file with no textures needs the companion, and the companion gets the same
    // header check.
    if (header.TextureCount() == 0 &&
        !ReadModelImage(folder, TextureCompanionName(name), file->textureFile, failure))
        return fail(failure);
    // Group files start at 1, so slot 0 stays empty. These files are read without a header check.
    for (int g = 1; g < header.GroupCount(); ++g)
        if (!ReadWholeFile(folder, GroupFileName(name, g), file->groupFiles[static_cast<size_t>(g)], failure))
            return fail(failure);

    file->images.main = file->mainFile;
    // Without a companion, the texture image is the main file itself.
    file->images.texture = file->textureFile.empty() ? ModelImage(file->mainFile) : ModelImage(file->textureFile);
    for (size_t g = 0; g < file->groupFiles.size(); ++g)
        file->images.groups[g] = file->groupFiles[g];
    if (std::string problem = studio::CheckModel(file->images, file->sizes); !problem.empty())
        return fail({name, problem});
    return file;
}

std::unique_ptr<ModelFile> ReadModelFiles(const std::string& folder, const std::string& name)
{
    std::string failedFile, reason;
    std::unique_ptr<ModelFile> file = TryReadModelFiles(folder, name, failedFile, reason);
    // Failure does not return: RefuseModelFile prints to stdout and stderr and exits. The message
    // names the file that failed, which may be a companion rather than the model.
    if (!file)
        RefuseModelFile(failedFile, reason);
    return file;
}

} // namespace kollo2

#pragma once
// Shared helpers of the studio model tests: a scratch folder for model files
// and models read from it.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "support/model_builder.h"
#include "render/model_cache.h"

namespace kollo2 {

class ScratchFolder {
public:
    ScratchFolder()
    {
        std::string pattern = std::filesystem::temp_directory_path() / "studio-XXXXXX";
        path_ = mkdtemp(pattern.data());
    }
    ~ScratchFolder() { std::filesystem::remove_all(path_); }
    const std::string& Path() const { return path_; }
    void Write(const std::string& name, const std::vector<uint8_t>& bytes) const
    {
        testmodel::WriteFile(path_ + "/" + name, bytes);
    }
    // Writes the model as name (main file with its textures) and reads it back.
    std::unique_ptr<ModelFile> Read(const testmodel::Model& model, const std::string& name = "test.mdl") const
    {
        Write(name, testmodel::BuildMain(model));
        return ReadModelFiles(path_, name);
    }

private:
    std::string path_;
};

inline std::string ConformanceFolder() { return std::string(FIXTURES_DIR) + "/conformance/mdl"; }

// Runs a fatal statement with standard output joined to standard error, so a
// death test sees both the "unable to open" line and the reason.
#define STUDIO_EXPECT_FATAL(statement, pattern)                                                               \
    EXPECT_EXIT(                                                                                              \
        {                                                                                                     \
            dup2(2, 1);                                                                                       \
            setvbuf(stdout, nullptr, _IONBF, 0);                                                              \
            statement;                                                                                        \
        },                                                                                                    \
        ::testing::ExitedWithCode(1), pattern)

} // namespace kollo2

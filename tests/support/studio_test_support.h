#pragma once
// Shared helpers of the studio model tests: a scratch folder for model files
// and models read from it.
#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>

#include "render/model_cache.h"
#include "support/model_builder.h"
#include "support/temp_folder.h"

namespace kollo2 {

class ScratchFolder {
public:
    std::string Path() const { return folder_.Path().string(); }
    void Write(const std::string& name, const std::vector<uint8_t>& bytes) const { WriteBytes(folder_ / name, bytes); }
    // Writes the model as name (main file with its textures) and reads it back.
    std::unique_ptr<ModelFile> Read(const testmodel::Model& model, const std::string& name = "test.mdl") const
    {
        Write(name, testmodel::BuildMain(model));
        return ReadModelFiles(Path(), name);
    }

private:
    TempFolder folder_;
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

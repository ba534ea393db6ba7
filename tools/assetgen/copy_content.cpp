// Hand-written text data (level maps, block files, lights) goes into the data
// folder as it stands.
#include "generator.h"


namespace {
void CopyContent(const BuildContext& context)
{
    namespace fs = std::filesystem;
    if (!fs::exists(context.contentDir))
        return;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(context.contentDir)) {
        fs::path target = context.outDir / fs::relative(entry.path(), context.contentDir);
        if (entry.is_directory())
            fs::create_directories(target);
        else if (entry.is_regular_file() && entry.path().filename() != "README.md")
            fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing);
    }
}

GeneratorRegistration copyContent{{"copy content", 0, CopyContent}};
} // namespace

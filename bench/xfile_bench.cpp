// X-file loading speed: the game's reader (and the mesh building that follows
// it) against the Open Asset Import Library's X importer on the same files in
// the same run. The library is looked up at run time, so it is a comparison
// only and never a dependency; without it only our figures are printed.
//
//   build/bench/bench_xfile_bench [--xdir=FOLDER] [benchmark options]
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "render/mesh_geometry.h"
#include "render/xfile_reader.h"

using namespace kollo2;

namespace {
namespace fs = std::filesystem;

// The importer's C entry points.
struct AssimpApi {
    using Import = const void* (*)(const char* buffer, unsigned int length, unsigned int flags, const char* hint);
    using Release = void (*)(const void* scene);
    Import import = nullptr;
    Release release = nullptr;

    bool Load()
    {
        for (const char* name : {"libassimp.so.5", "libassimp.so"}) {
            if (void* library = dlopen(name, RTLD_NOW)) {
                import = reinterpret_cast<Import>(dlsym(library, "aiImportFileFromMemory"));
                release = reinterpret_cast<Release>(dlsym(library, "aiReleaseImport"));
                return import && release;
            }
        }
        return false;
    }
};
AssimpApi assimp;

std::vector<uint8_t> ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void OurLoad(benchmark::State& state, const std::vector<uint8_t>& bytes)
{
    for (auto _ : state) {
        XFileData data;
        std::string error;
        if (!ReadXFileBytes(bytes.data(), bytes.size(), data, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        MeshGeometry geometry = BuildMeshGeometry(data);
        benchmark::DoNotOptimize(geometry.vertices.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

void AssimpLoad(benchmark::State& state, const std::vector<uint8_t>& bytes)
{
    for (auto _ : state) {
        // No post-processing: only the importer's own reading.
        const void* scene = assimp.import(reinterpret_cast<const char*>(bytes.data()),
                                          static_cast<unsigned>(bytes.size()), 0, "x");
        if (!scene) {
            state.SkipWithError("the importer refused the file");
            break;
        }
        assimp.release(scene);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

// Keeps each run's processor time per iteration (in milliseconds, the runs'
// unit) to print the comparison at the end; the machine is shared, so
// processor time is steadier than wall time.
class ComparingReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> milliseconds;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (!run.error_occurred)
                milliseconds[run.benchmark_name()] = run.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }
};
} // namespace

int main(int argc, char** argv)
{
    fs::path folder = fs::path(__FILE__).parent_path() / "../tests/fixtures/conformance/x";
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--xdir=", 7) == 0)
            folder = argv[i] + 7;
        else
            args.push_back(argv[i]);
    }
    const bool compare = assimp.Load();
    std::vector<std::string> files;
    static std::map<std::string, std::vector<uint8_t>> contents;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string ext = entry.path().extension().string();
        if (ext != ".x" && ext != ".X")
            continue;
        std::string name = entry.path().filename().string();
        files.push_back(name);
        contents[name] = ReadBytes(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (const std::string& name : files) {
        const std::vector<uint8_t>& bytes = contents[name];
        benchmark::RegisterBenchmark(("ours/" + name).c_str(), OurLoad, bytes)->Unit(benchmark::kMillisecond);
        if (compare)
            benchmark::RegisterBenchmark(("assimp/" + name).c_str(), AssimpLoad, bytes)->Unit(benchmark::kMillisecond);
    }
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    ComparingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (!compare) {
        std::printf("\nOpen Asset Import Library not found: no comparison.\n");
        return 0;
    }
    std::printf("\n%-34s %12s %14s %8s\n", "file", "ours cpu ms", "assimp cpu ms", "speed-up");
    for (const std::string& name : files) {
        auto ours = reporter.milliseconds.find("ours/" + name);
        auto theirs = reporter.milliseconds.find("assimp/" + name);
        if (ours == reporter.milliseconds.end() || theirs == reporter.milliseconds.end())
            continue;
        std::printf("%-34s %12.3f %14.3f %7.1fx\n", name.c_str(), ours->second, theirs->second,
                    theirs->second / ours->second);
    }
    return 0;
}

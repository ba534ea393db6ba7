/*
 * Runs every registered generator in a fixed order. GeneratorRegistration objects defined in other
 * files add generators to one shared list during static initialisation. main sorts a copy by
 * order, then by name, and calls each build with the parsed folders.
 */
#include <algorithm>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "generator.h"


namespace {
std::vector<Generator>& Registry()
{
    // A function-local static is created on first use, so registrations from other files work
    // whatever order their statics initialise in.
    static std::vector<Generator> generators;
    return generators;
}
} // namespace

GeneratorRegistration::GeneratorRegistration(const Generator& generator) { Registry().push_back(generator); }

int main(int argc, char** argv)
{
    BuildContext context;
    // Arguments are read as flag-value pairs. Unknown flags are skipped along with their value,
    // and a trailing lone argument is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--content") == 0)
            context.contentDir = argv[i + 1];
        else if (std::strcmp(argv[i], "--out") == 0)
            context.outDir = argv[i + 1];
    }
    if (context.contentDir.empty() || context.outDir.empty()) {
        std::cerr << "usage: assetgen --content DIR --out DIR\n";
        return 2;
    }
    std::vector<Generator> generators = Registry();
    std::sort(generators.begin(), generators.end(), [](const Generator& a, const Generator& b) {
        // Equal orders fall back to the name, so the run order does not depend on registration
        // order.
        return a.order != b.order ? a.order < b.order : std::strcmp(a.name, b.name) < 0;
    });
    try {
        std::filesystem::create_directories(context.outDir);
        for (const Generator& generator : generators)
            generator.build(context);
    } catch (const std::exception& e) {
        std::cerr << "assetgen: " << e.what() << '\n';
        return 1;
    }
    return 0;
}

/*
 * Makes a uniquely named scratch folder for each test with mkdtemp and removes it, with its
 * contents, on destruction. The free functions read and write whole files in binary; WriteBytes
 * goes through WriteText, so both create missing parent folders.
 */
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace kollo2 {

namespace {
std::string RunningTestName()
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    if (!test)
        return "outside-a-test";
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    // A slash would make mkdtemp's pattern name a subfolder that does not exist.
    std::replace(name.begin(), name.end(), '/', '_'); // parameterised tests carry slashes
    return name;
}
} // namespace

TempFolder::TempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / ("kollo2-" + RunningTestName() + "-XXXXXX")).string();
    // mkdtemp fills in the trailing XXXXXX in place, so pattern then holds the real folder name.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder from " + pattern);
    path_ = pattern;
}

TempFolder::~TempFolder()
{
    std::error_code ignored; // a folder a test made read-only must not end the run
    std::filesystem::remove_all(path_, ignored);
}

std::vector<uint8_t> ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty result, because reads from a failed stream end
    // at once.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    WriteText(path, std::string(bytes.begin(), bytes.end()));
}

void WriteText(const std::filesystem::path& path, const std::string& text)
{
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

} // namespace kollo2

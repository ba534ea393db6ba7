#pragma once
// A fresh empty folder for one test, removed afterwards, and the file helpers
// the tests fill it and read it back with.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace kollo2 {

class TempFolder {
public:
    // Under the system's temporary folder, named after the running test so
    // that a folder left behind by a killed run says where it came from.
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Empty when the file cannot be read.
std::vector<uint8_t> ReadBytes(const std::filesystem::path& path);
std::string ReadText(const std::filesystem::path& path);
// Write the whole file, making its folder first.
void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);
void WriteText(const std::filesystem::path& path, const std::string& text);

} // namespace kollo2

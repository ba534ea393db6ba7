#pragma once
// Starts another program and leaves it running on its own: no shell (the
// arguments reach it exactly as given), no waiting, no zombie left behind.
#include <string>
#include <vector>

namespace kollo2 {

// program is a path, or a bare name looked up on PATH. False when it could not
// be started (not found, not executable); whyNot then says why.
bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                  std::string* whyNot = nullptr);

} // namespace kollo2

#pragma once
// An X server of the test's own that behaves as a bare one does: it resets
// whenever its last client leaves and refuses the connections that come
// meanwhile (the shared test display is started with -noreset, and the tests
// keep a connection to it, so it never resets).
#include <sys/types.h>

#include <string>

namespace kollo2 {

class ResettingXServer {
public:
    // Xvfb on the first free display number; Ready says whether it came up.
    ResettingXServer();
    ~ResettingXServer();
    ResettingXServer(const ResettingXServer&) = delete;
    ResettingXServer& operator=(const ResettingXServer&) = delete;

    bool Ready() const { return !name_.empty(); }
    // The display's name for DISPLAY and XOpenDisplay, ":N".
    const std::string& Name() const { return name_; }

private:
    pid_t pid_ = -1;
    std::string name_;
};

} // namespace kollo2

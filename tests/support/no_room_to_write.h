#pragma once
// While one lives, no write may grow a file: the file size limit is 0 and the
// signal that the limit raises is ignored, so writes fail with EFBIG as they
// would on a full disk. (Tests run as root, which ignores folder permissions.)
#include <sys/resource.h>

#include <csignal>

class NoRoomToWrite {
public:
    NoRoomToWrite()
    {
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit none = previous_;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~NoRoomToWrite()
    {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    NoRoomToWrite(const NoRoomToWrite&) = delete;
    NoRoomToWrite& operator=(const NoRoomToWrite&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = SIG_DFL;
};

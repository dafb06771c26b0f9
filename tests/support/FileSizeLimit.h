#pragma once
// A full disk for the length of a scope, with no root and no real disk: the
// process may make no file longer than a few bytes, and a write past that
// fails (EFBIG) as a write to a disk with no room left does, instead of
// raising SIGXFSZ. The limit and the signal's handling are put back at the
// end, so that the other tests of the process write as usual. Write the
// earlier files a test keeps before the scope begins.
#include <sys/resource.h>

#include <csignal>

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes = 4)
    {
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        if (::getrlimit(RLIMIT_FSIZE, &before_) != 0)
            return;
        rlimit limit = before_;
        limit.rlim_cur = bytes;
        active_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        if (active_)
            ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, previous_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // False when the limit could not be set; the test cannot stand then.
    bool Active() const { return active_; }

private:
    rlimit before_{};
    void (*previous_)(int) = SIG_DFL;
    bool active_ = false;
};

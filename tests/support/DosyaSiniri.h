#pragma once
// While a DosyaSiniri lives, no file of the process grows past the given
// size: a write beyond it fails midway (as on a full disk) instead of
// raising the signal.
#include <csignal>
#include <sys/resource.h>

class DosyaSiniri {
public:
    explicit DosyaSiniri(rlim_t Bayt) : sinyal_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &eski_);
        rlimit r = eski_;
        r.rlim_cur = Bayt;
        setrlimit(RLIMIT_FSIZE, &r);
    }
    ~DosyaSiniri() {
        setrlimit(RLIMIT_FSIZE, &eski_);
        std::signal(SIGXFSZ, sinyal_);
    }
    DosyaSiniri(const DosyaSiniri&) = delete;
    DosyaSiniri& operator=(const DosyaSiniri&) = delete;

private:
    rlimit eski_{};
    void (*sinyal_)(int);
};

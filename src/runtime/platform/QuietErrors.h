#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace rt {

/// Silences standard error while it lives. SDL tries one display or sound system after another, and those that are
/// absent complain there at length about what is no error.
class QuietErrors {
public:
    QuietErrors() : _saved(::dup(STDERR_FILENO)) { replaceStandardError(::open("/dev/null", O_WRONLY | O_CLOEXEC)); }
    ~QuietErrors() { replaceStandardError(_saved); }
    QuietErrors(const QuietErrors&) = delete;
    QuietErrors& operator=(const QuietErrors&) = delete;

private:
    static void replaceStandardError(int descriptor) {
        ::dup2(descriptor, STDERR_FILENO);
        ::close(descriptor);
    }

    int _saved;
};

} // namespace rt

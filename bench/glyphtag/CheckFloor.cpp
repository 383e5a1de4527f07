// SPDX-License-Identifier: MIT
// The floor for `glyphtag check`: a plain loop that opens, reads and closes
// each file named, and does nothing with what it read.
#include <fcntl.h>
#include <unistd.h>

int main(int argc, char* argv[])
{
    char buffer[4096];
    int failed = 0;
    for (int i = 1; i < argc; ++i) {
        const int fd = ::open(argv[i], O_RDONLY | O_CLOEXEC);
        if (fd < 0 || ::read(fd, buffer, sizeof buffer) < 0)
            failed = 1;
        if (fd >= 0)
            ::close(fd);
    }
    return failed;
}

// SPDX-License-Identifier: MIT
// The floor for `glyphtag check` of tags given as arguments: a plain loop
// that asks whether each is a file, as the tool must, and checks its length
// and characters, and does nothing else.
#include <sys/stat.h>

#include <cstring>

int main(int argc, char* argv[])
{
    static const char alphabet[] = "./0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    bool valid[256] = {};
    for (const char* c = alphabet; *c; ++c)
        valid[static_cast<unsigned char>(*c)] = true;
    int failed = 0;
    for (int i = 1; i < argc; ++i) {
        struct stat info {};
        const bool file = ::lstat(argv[i], &info) == 0;
        const std::size_t length = std::strlen(argv[i]);
        bool ok = !file && length == 55;
        for (std::size_t k = 0; ok && k < length; ++k)
            ok = valid[static_cast<unsigned char>(argv[i][k])];
        failed |= !ok;
    }
    return failed;
}

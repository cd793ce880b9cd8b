// Writes seeds that the program's own pictures do not give: small valid files far past the
// loader's budget, which decoded would take hundreds of megabytes, and one exactly at it.
//   write_seeds <directory>
#include <cstdio>
#include <fstream>
#include <string>

#include "tests/support/picture_encoders.h"

using namespace testing_support;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_seeds <directory>\n");
        return 2;
    }
    const std::string directory = argv[1];
    const struct {
        const char* name;
        Bytes bytes;
    } seeds[] = {
        {"one_bit_8192_square.png", encodeOneBitPng(8192, 8192)},
        {"arithmetic_8192_square.jpg", encodeFlatArithmeticJpeg(8192, 8192, 128)},
        {"gray_2048_square.png", encodePng(2048, 2048, PNG_FORMAT_GRAY, flatPixels(2048, 2048, {90}))},
    };
    for (const auto& seed : seeds) {
        std::ofstream out(directory + "/" + seed.name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(seed.bytes.data()), static_cast<std::streamsize>(seed.bytes.size()));
        if (seed.bytes.empty() || !out) {
            std::fprintf(stderr, "write_seeds: could not write %s\n", seed.name);
            return 1;
        }
    }
    return 0;
}

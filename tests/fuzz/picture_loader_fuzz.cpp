// libFuzzer target for the picture loader: any bytes give a well-formed picture or none, and
// nothing crashes, leaks, hangs or escapes. Run by tests/fuzz/run_fuzz.sh.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "runtime/picture_loader.h"

// run_fuzz.sh fails any single allocation larger than the loader's largest output: the
// budget's pixels at four bytes each.
static_assert(rt::kMaxPicturePixels * 4 == 16u << 20, "keep -malloc_limit_mb in run_fuzz.sh with the budget");

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const auto picture = rt::decodePicture(bytes);
    if (!picture) return 0;
    const int channels = picture->format == rt::DecodedPicture::Format::Bgra32 ? 4 : 3;
    const bool wellFormed = picture->width > 0 && picture->height > 0 && picture->width <= rt::kMaxPictureSide &&
                            picture->height <= rt::kMaxPictureSide &&
                            static_cast<std::uint64_t>(picture->width) * static_cast<std::uint64_t>(picture->height) <=
                                rt::kMaxPicturePixels &&
                            picture->stride == channels * picture->width &&
                            picture->pixels.size() ==
                                static_cast<std::size_t>(picture->stride) * static_cast<std::size_t>(picture->height);
    if (!wellFormed) std::abort();
    return 0;
}

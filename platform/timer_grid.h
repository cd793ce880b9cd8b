// Where a periodic timer fires next: the first point of its grid (its first due time plus whole
// periods) after now. The grid points that passed while the thread was busy are skipped.
#pragma once

#include <cstdint>

namespace platform {

inline std::int64_t nextDueAfter(std::int64_t due, std::int64_t now, std::int64_t period) {
    const std::int64_t missed = now >= due ? (now - due) / period : 0;
    return due + (missed + 1) * period;
}

}  // namespace platform

#pragma once
// The most memory the process has held since the object was made: the kernel's
// peak of the resident set (VmHWM), which the object resets when it is made.
#include <cstddef>

namespace test_support {

class PeakMemory {
public:
    PeakMemory();
    // How far the peak rose above the resident set at the start, in bytes.
    std::size_t growth() const;

private:
    std::size_t start_;
};

// A bound on the growth that a test expects of a plain build. Under
// AddressSanitizer every allocation carries red zones and freed memory waits in
// quarantine, so the same work holds a few times as much.
#if defined(__SANITIZE_ADDRESS__)
#define PENDIX_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PENDIX_ADDRESS_SANITIZER 1
#endif
#endif
#ifdef PENDIX_ADDRESS_SANITIZER
constexpr std::size_t memoryBound(std::size_t plainBytes) { return 4 * plainBytes; }
#else
constexpr std::size_t memoryBound(std::size_t plainBytes) { return plainBytes; }
#endif

}  // namespace test_support

#include "platform/random.h"

#include <chrono>

namespace platform {
namespace {

constexpr uint64_t kGolden = 0x9E3779B97F4A7C15ull;

uint64_t mix(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t clockNow() {
    return static_cast<uint64_t>(
        std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

double Random::rnd() {
    state_ += kGolden;
    return static_cast<double>(mix(state_) >> 11) * 0x1.0p-53;
}

void Random::randomize() {
    const uint64_t now = clock_ ? clock_() : clockNow();
    // The old state stays in the mix: a reseed from the clock alone would hand
    // out the same number until the clock moved on.
    state_ = mix(state_ + kGolden) ^ mix(now * kGolden + 1);
}

Random& rng() {
    static Random instance;
    return instance;
}

}  // namespace platform

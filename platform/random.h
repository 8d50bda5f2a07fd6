// The game's pseudo-random numbers: draws in [0, 1) and a reseed that mixes the
// clock into the current state, so reseeds within one clock tick still differ.
#pragma once

#include <cstdint>
#include <functional>

namespace platform {

class Random {
public:
    double rnd();
    void randomize();
    void seed(uint64_t value) { state_ = value; }
    // Tests freeze the clock to show that reseeding never repeats itself.
    void setClock(std::function<uint64_t()> clock) { clock_ = std::move(clock); }

private:
    uint64_t state_ = 0x243F6A8885A308D3ull;
    std::function<uint64_t()> clock_;
};

Random& rng();

}  // namespace platform

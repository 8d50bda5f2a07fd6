// The tools' command lines: each option is a flag or takes one value. A fault
// (an unknown option, a missing value, a value that does not read) is one
// line on standard error naming the option, and exit status 2.
#pragma once

#include <charconv>
#include <cstring>
#include <functional>
#include <vector>

namespace tools {

struct Option {
    const char* name;                        // "--stats"
    std::function<bool(const char*)> take;   // reads the value; false when it does not read
    bool* flag = nullptr;                    // set instead, for an option without a value
    const char* kind = "a plain number";     // what take wants, for the fault's line
};

inline Option flag(const char* name, bool& on) { return {name, {}, &on}; }

// A whole number in decimal digits alone, within the range of T.
template <typename T>
Option number(const char* name, T& to) {
    return {name, [&to](const char* v) {
                const char* end = v + std::strlen(v);
                T n{};
                const auto [at, fault] = std::from_chars(v, end, n);
                if (*v < '0' || *v > '9' || fault != std::errc() || at != end) return false;
                to = n;
                return true;
            }};
}

// Reads argv. Words that are no option go to rest, in order. Returns -1 to go
// on, 0 after --help printed the usage, 2 after a fault was reported.
int parse(int argc, char** argv, const std::vector<Option>& options, const char* usage,
          std::vector<const char*>& rest);

}  // namespace tools

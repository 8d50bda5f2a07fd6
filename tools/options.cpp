/*
 * Walks argv once from left to right and stops at the first fault or --help, so targets of options
 * read before that point have already been written.
 */
#include "tools/options.h"

#include <cstdio>

namespace tools {

int parse(int argc, char** argv, const std::vector<Option>& options, const char* usage,
          std::vector<const char*>& rest) {
    const char* tool = argc > 0 ? argv[0] : "tool";
    for (int i = 1; i < argc; ++i) {
        const char* word = argv[i];
        if (std::strcmp(word, "--help") == 0) {
            std::printf("usage: %s %s\n", tool, usage);
            return 0;
        }
        if (std::strncmp(word, "--", 2) != 0) {
            rest.push_back(word);
            continue;
        }
        const Option* o = nullptr;
        // No early exit: of two entries with the same name the later one is used.
        for (const Option& each : options)
            if (std::strcmp(each.name, word) == 0) o = &each;
        if (!o) {
            std::fprintf(stderr, "%s: unknown option %s (see --help)\n", tool, word);
            return 2;
        }
        // The ++i below takes the next word as the value whatever it looks like, "--help"
        // included.
        if (o->flag) {
            *o->flag = true;
        } else if (i + 1 == argc) {
            std::fprintf(stderr, "%s: %s needs a value\n", tool, word);
            return 2;
        } else if (!o->take(argv[++i])) {
            std::fprintf(stderr, "%s: %s wants %s, not \"%s\"\n", tool, word, o->kind, argv[i]);
            return 2;
        }
    }
    return -1;
}

}  // namespace tools

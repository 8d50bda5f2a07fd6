// The board-file reader on any bytes, at each length a board file has (the
// progress file's 1, the deal file's 136, the save and puzzle files' 137):
// it either reads every value or ends with a message; what it read is
// written back and must read back the same.
#include <algorithm>
#include <array>

#include "tests/fuzz/fuzz_support.h"
#include "window/form1.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzWindow(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    static constexpr int kCounts[] = {1, 136, 137};
    const int count = kCounts[data[0] % 3];
    Form1& form = fuzzWindow();
    const QString path = QStringLiteral("deta/board.kir");
    putFile(path, data + 1, size - 1);
    std::array<int16_t, 138> values{};
    values[137] = 12345;  // past every count: must never be touched
    try {
        form.boardFileRead(path, values.data(), count);
    } catch (const FatalSeen&) {
        return 0;
    }
    if (values[137] != 12345) broken("read past its count");
    if (form.idx != count) broken("idx is not the count after the read");
    form.boardFileWrite(path, values.data(), count);
    std::array<int16_t, 138> back{};
    try {
        form.boardFileRead(path, back.data(), count);
    } catch (const FatalSeen&) {
        broken("the written board does not read back");
    }
    if (!std::equal(values.begin(), values.begin() + count, back.begin())) broken("values changed");
    return 0;
}

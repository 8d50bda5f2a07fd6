// A damaged record of a few MiB, from the open to the fatal message that
// quotes its bad line: the player waits this long for the box. "bytes" is the
// file's size.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <random>
#include <stdexcept>

#include "core/datafiles.h"
#include "platform/notice.h"
#include "platform/seqfile.h"

namespace {

struct Reported : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Line 1's score is 3 MiB long: digits (range 0), or bytes of every kind but
// the separators (range 1), most of which the code page cannot decode alone.
void BM_ReportAHugeBadLine(benchmark::State& state) {
    QTemporaryDir dir;
    const QString old = QDir::currentPath();
    QDir(dir.path()).mkdir(QStringLiteral("deta"));
    QDir::setCurrent(dir.path());
    QByteArray line(3 << 20, '7');
    if (state.range(0) == 1) {
        std::mt19937 random(16);
        for (char& c : line) {
            do c = char(random() & 0xFF);
            while (c == '"' || c == ',' || c == '\r' || c == '\n');
        }
    }
    QFile file(kScoreFile);
    if (!file.open(QIODevice::WriteOnly) || file.write("\"a\"," + line + ",\"d\"\r\n") < 0) {
        state.SkipWithError("cannot write the score file");
        return;
    }
    file.close();
    const platform::NoticeHook hook = platform::setNoticeHook([](platform::NoticeKind, const QString& text) {
        throw Reported(text.toStdString());
    });
    size_t shown = 0;
    for (auto _ : state) {
        try {
            const int16_t n = platform::freeFile();
            platform::openForInput(n, kScoreFile);
            platform::readField(n);
            platform::readNumberField(n);
        } catch (const Reported& seen) {
            shown = std::strlen(seen.what());
        }
    }
    platform::setNoticeHook(hook);
    QDir::setCurrent(old);
    state.SetBytesProcessed(int64_t(state.iterations()) * (line.size() + 10));
    state.counters["message_bytes"] = double(shown);
}
BENCHMARK(BM_ReportAHugeBadLine)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

#include "tests/fuzz/fuzz_support.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "platform/fonts.h"
#include "platform/notice.h"
#include "window/form1.h"

namespace {
// Never destroyed: it would outlive the toolkit's own statics at exit.
Form1* window = nullptr;
}

Form1& fuzzWindow(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Like the window, never destroyed: libFuzzer ends the process with exit().
    new QApplication(*argc, *argv);
    platform::installFontSubstitutes();
    platform::setNoticeHook([](platform::NoticeKind kind, const QString& text) {
        if (kind == platform::NoticeKind::Fatal) throw FatalSeen(text.toStdString());
    });
    // Memory-backed when the machine has it: every write is flushed to the disk.
    const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    static QTemporaryDir dir(base + QStringLiteral("/kiritani-fuzz-XXXXXX"));
    if (!dir.isValid()) broken("no scratch folder");
    QDir(dir.path()).mkdir(QStringLiteral("deta"));
    QDir(dir.path()).mkdir(QStringLiteral("mondai"));
    QDir::setCurrent(dir.path());
    window = new Form1;
    return *window;
}

Form1& fuzzWindow() { return *window; }

void putFile(const QString& path, const uint8_t* data, size_t size) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        broken("cannot write the input file");
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) broken("cannot read back the written file");
    return file.readAll();
}

void broken(const char* what) {
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

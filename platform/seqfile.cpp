#include "platform/seqfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <map>
#include <memory>

#include "platform/codepage.h"
#include "platform/notice.h"

namespace platform {
namespace {

struct OpenFile {
    QString path;
    // Input: the whole decoded file and a read position.
    QString text;
    qsizetype pos = 0;
    // Output: the pending replacement of the file and its one encoder.
    std::unique_ptr<QSaveFile> out;
    std::unique_ptr<QStringEncoder> encode;
};

std::map<int16_t, OpenFile>& files() {
    static std::map<int16_t, OpenFile> table;
    return table;
}

OpenFile& openFile(int16_t n) {
    auto it = files().find(n);
    if (it == files().end())
        fatalError(QStringLiteral("ファイル番号 %1 のファイルは開かれていません。").arg(n));
    return it->second;
}

[[noreturn]] void failOn(const OpenFile& f, const QString& what) {
    const QString path = f.path;
    files().clear();
    fatalError(QStringLiteral("%1: %2").arg(path, what));
}

int lineAt(const OpenFile& f, qsizetype pos) {
    return 1 + static_cast<int>(QStringView(f.text).left(pos).count(u'\n'));
}

bool atLineEnd(const QString& t, qsizetype p) {
    return p < t.size() && (t[p] == u'\r' || t[p] == u'\n');
}

void skipLineEnd(const QString& t, qsizetype& p) {
    if (p < t.size() && t[p] == u'\r') ++p;
    if (p < t.size() && t[p] == u'\n') ++p;
}

void checkNotAtEnd(OpenFile& f) {
    if (f.pos >= f.text.size()) failOn(f, QStringLiteral("ファイルの終わりを越えて読み込もうとしました。"));
}

int16_t numberOrFail(const OpenFile& f, int line, const QString& text) {
    int16_t value = 0;
    if (!parseInt16(text, value))
        failOn(f, QStringLiteral("%1 行目の「%2」は 16 ビットの整数ではありません。").arg(line).arg(text));
    return value;
}

}  // namespace

bool parseInt16(const QString& text, int16_t& value) {
    // An optional minus and one to six digits, nothing else; by hand, since a
    // regular expression engine costs the start-up more than the whole file.
    const qsizetype digits = text.size() - (text.startsWith(u'-') ? 1 : 0);
    if (digits < 1 || digits > 6) return false;
    for (qsizetype i = text.size() - digits; i < text.size(); ++i)
        if (text[i] < u'0' || text[i] > u'9') return false;
    const int v = text.toInt();
    if (v < -32768 || v > 32767) return false;
    value = static_cast<int16_t>(v);
    return true;
}

int16_t freeFile() {
    int16_t n = 1;
    while (files().count(n)) ++n;
    return n;
}

void openForInput(int16_t n, const QString& path) {
    OpenFile f;
    f.path = path;
    const QFileInfo info(path);
    if (!info.dir().exists()) failOn(f, QStringLiteral("パスが見つかりません。"));
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        failOn(f, QStringLiteral("ファイルが見つかりません。"));
    QStringDecoder decode(kCodePage);
    f.text = decode(file.readAll());
    files()[n] = std::move(f);
}

void openForOutput(int16_t n, const QString& path) {
    OpenFile f;
    f.path = path;
    if (!QFileInfo(path).dir().exists()) failOn(f, QStringLiteral("パスが見つかりません。"));
    f.out = std::make_unique<QSaveFile>(path);
    if (!f.out->open(QIODevice::WriteOnly))
        failOn(f, QStringLiteral("ファイルを書き込み用に開けません。"));
    f.encode = std::make_unique<QStringEncoder>(kCodePage);
    files()[n] = std::move(f);
}

void writeLine(int16_t n, std::initializer_list<Field> fields) {
    OpenFile& f = openFile(n);
    if (!f.out) failOn(f, QStringLiteral("読み込み用に開いたファイルには書き込めません。"));
    QString line;
    bool first = true;
    for (const Field& field : fields) {
        if (!first) line += u',';
        first = false;
        if (const int* number = std::get_if<int>(&field))
            line += QString::number(*number);
        else
            line += u'"' + std::get<QString>(field) + u'"';
    }
    line += QStringLiteral("\r\n");
    const QByteArray bytes = (*f.encode)(line);
    if (f.out->write(bytes) != bytes.size())
        failOn(f, QStringLiteral("ファイルに書き込めません。"));
}

QString readField(int16_t n) {
    OpenFile& f = openFile(n);
    const QString& t = f.text;
    qsizetype& p = f.pos;
    checkNotAtEnd(f);
    while (p < t.size() && t[p] == u' ') ++p;
    QString value;
    if (p < t.size() && t[p] == u'"') {
        const qsizetype close = t.indexOf(u'"', p + 1);
        const qsizetype end = close < 0 ? t.size() : close;
        value = t.mid(p + 1, end - p - 1);
        p = close < 0 ? t.size() : close + 1;
        // Whatever stands between the closing quote and the separator is dropped.
        while (p < t.size() && t[p] != u',' && !atLineEnd(t, p)) ++p;
    } else {
        const qsizetype start = p;
        while (p < t.size() && t[p] != u',' && !atLineEnd(t, p)) ++p;
        value = t.mid(start, p - start).trimmed();
    }
    if (p < t.size() && t[p] == u',')
        ++p;
    else
        skipLineEnd(t, p);
    return value;
}

int16_t readNumberField(int16_t n) {
    OpenFile& f = openFile(n);
    checkNotAtEnd(f);
    const int line = lineAt(f, f.pos);
    return numberOrFail(f, line, readField(n));
}

int16_t readNumberLine(int16_t n) {
    OpenFile& f = openFile(n);
    checkNotAtEnd(f);
    const QString& t = f.text;
    const int line = lineAt(f, f.pos);
    const qsizetype start = f.pos;
    while (f.pos < t.size() && !atLineEnd(t, f.pos)) ++f.pos;
    const QString text = t.mid(start, f.pos - start);
    skipLineEnd(t, f.pos);
    return numberOrFail(f, line, text);
}

void close(int16_t n) {
    auto it = files().find(n);
    if (it == files().end()) return;
    OpenFile f = std::move(it->second);
    files().erase(it);
    if (f.out && !f.out->commit()) failOn(f, QStringLiteral("ファイルに書き込めません。"));
}

}  // namespace platform

#include "platform/seqfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/codepage.h"
#include "platform/notice.h"

namespace platform {
namespace {

// What the system's error numbers mean to a player, in the game's language;
// the system's own words follow in brackets.
constexpr std::pair<int, const char*> kReasons[] = {
    {ENOSPC, "ディスクの空きがありません"},
    {EDQUOT, "ディスクの使用量の上限を超えました"},
    {EACCES, "アクセスが拒否されました"},
    {EPERM, "操作が許可されていません"},
    {EROFS, "読み取り専用のファイル システムです"},
    {EISDIR, "ファイルの代わりにフォルダーがあります"},
    {ENOENT, "ファイルが見つかりません"},
    {ENOTDIR, "パスの途中にフォルダーでないものがあります"},
    {EIO, "ディスクの読み書きでエラーが起きました"},
    {EFBIG, "ファイルが大きすぎます"},
};

const QString kPathNotFound = QStringLiteral("パスが見つかりません。");
const QString kFileNotFound = QStringLiteral("ファイルが見つかりません。");
const QString kPastTheEnd = QStringLiteral("ファイルの終わりを越えて読み込もうとしました。");
const QString kCannotRead = QStringLiteral("ファイルを読み込めません。");
const QString kCannotWrite = QStringLiteral("ファイルに書き込めません。");
const QString kNotAFile = QStringLiteral("通常のファイルではありません。");

// errno as the player reads it; `fallback` is the toolkit's text when the
// system left no number (-1).
constexpr int kNoErrno = -1;
QString reason(int err, const QString& fallback = {}) {
    if (err <= 0) return fallback.isEmpty() ? QString() : QStringLiteral("（%1）。").arg(fallback);
    const QString system = QString::fromLocal8Bit(std::strerror(err));
    for (const auto& [number, words] : kReasons)
        if (number == err) return QStringLiteral("%1（%2）。").arg(QString::fromUtf8(words), system);
    return QStringLiteral("（%1）。").arg(system);
}

struct OpenFile {
    QString path;
    // Input: the whole decoded file and a read position.
    QString text;
    qsizetype pos = 0;
    // Output: the pending replacement of the file; its temporary goes with it.
    std::unique_ptr<QSaveFile> out;
};

std::map<int16_t, OpenFile>& files() {
    static std::map<int16_t, OpenFile> table;
    return table;
}

WriteFault& writeFault() {
    static WriteFault fault;
    return fault;
}

// The end of every failure: no pending replacement outlives it, since a fatal
// error ends the program without running destructors.
[[noreturn]] void failOn(OpenFile& f, const QString& what) {
    const QString path = f.path;
    f.out.reset();
    files().clear();
    fatalError(QStringLiteral("%1: %2").arg(path, what));
}

OpenFile& openFile(int16_t n) {
    auto it = files().find(n);
    if (it == files().end()) {
        OpenFile none;
        none.path = QStringLiteral("#%1").arg(n);
        failOn(none, QStringLiteral("このファイル番号のファイルは開かれていません。"));
    }
    return it->second;
}

// A step of the write, or the fault the seam puts in its place.
template <typename Step>
int runStep(WriteStep which, Step step) {
    if (writeFault())
        if (const int injected = writeFault()(which)) return injected;
    errno = 0;
    return step();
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
    if (f.pos >= f.text.size()) failOn(f, kPastTheEnd);
}

// A line from a file as a message quotes it: a short start, so that a bad
// file of any size is reported at once and in a few words.
constexpr qsizetype kQuoteLength = 40;
QString quoted(const QString& text) {
    // The code page holds no pair of surrogates, so no cut falls inside one.
    return text.size() <= kQuoteLength ? text : text.left(kQuoteLength) + u'…';
}

int16_t numberOrFail(OpenFile& f, int line, const QString& text) {
    int16_t value = 0;
    if (!parseInt16(text, value))
        failOn(f, QStringLiteral("%1 行目の「%2」は 16 ビットの整数ではありません。").arg(line).arg(quoted(text)));
    return value;
}

QString unclosedOn(int line) {
    return QStringLiteral("%1 行目の文字列を閉じる「\"」がありません。").arg(line);
}

bool decodesTo(const QByteArray& bytes, const QString& text) {
    QStringDecoder decode(kCodePage);
    const QString back = decode(bytes);
    return !decode.hasError() && back == text;
}

bool survives(const QString& text, QByteArray& bytes) {
    QStringEncoder encode(kCodePage);
    bytes = encode(text);
    return !encode.hasError() && decodesTo(bytes, text);
}

// Each code point that the code page holds as itself, the rest as the
// replacement: what a text becomes once it has been through the file.
template <typename Each>
void byCodePoint(const QString& text, Each each) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        each(text.mid(i, pair ? 2 : 1));
        if (pair) ++i;
    }
}

QString representable(const QString& text) {
    QByteArray bytes;
    if (survives(text, bytes)) return text;
    QString out;
    byCodePoint(text, [&](const QString& one) { out += survives(one, bytes) ? one : QString(QChar(kReplacement)); });
    return out;
}

bool isLeadByte(uchar c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }
bool isTrailByte(uchar c) { return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC); }

// Bytes the code page cannot decode read as the replacement, as they will be
// written: the decoder's own stand-ins (U+001A, U+FFFD) would go out as other
// bytes, and U+001A is also what a real 0x7F decodes to.
QString decodeText(const QByteArray& bytes) {
    QStringDecoder whole(kCodePage, QStringConverter::Flag::Stateless);
    const QString text = whole(bytes);
    if (!whole.hasError()) return representable(text);
    // One character at a time: a lead byte takes the next byte only when that
    // can end a pair, so a quote, a comma or a line end is never swallowed.
    // Each distinct byte or pair is decoded once: a decoder costs far more
    // than a character, and a damaged file may hold millions of them.
    std::unordered_map<int, QString> seen;
    QString out;
    out.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size();) {
        const qsizetype length =
            isLeadByte(uchar(bytes[i])) && i + 1 < bytes.size() && isTrailByte(uchar(bytes[i + 1])) ? 2 : 1;
        const int key = length == 1 ? uchar(bytes[i]) : 0x100 + (uchar(bytes[i]) << 8 | uchar(bytes[i + 1]));
        auto [it, fresh] = seen.try_emplace(key);
        if (fresh) {
            QStringDecoder one(kCodePage, QStringConverter::Flag::Stateless);
            const QString decoded = one(bytes.mid(i, length));
            it->second = one.hasError() ? QString(QChar(kReplacement)) : representable(decoded);
        }
        out += it->second;
        i += length;
    }
    return out;
}

QByteArray encodeText(QString text) {
    // A double quote would end the field early, a line end the line.
    text.replace(u'"', u'＂').replace(u'\r', u' ').replace(u'\n', u' ');
    QStringEncoder encode(kCodePage);
    return encode(representable(text));
}

QByteArray nativePath(const QString& path) { return QFile::encodeName(path); }

// Where a path ends up once every link on its name is followed, whether or
// not anything is there.
QString linkTarget(const QString& path) {
    QFileInfo info(path);
    for (int depth = 0; depth < 40 && info.isSymLink(); ++depth) info.setFile(info.symLinkTarget());
    return info.filePath();
}

// The folder a file is in, or would be in: through a link, the target's.
bool folderExists(const QString& path) {
    struct stat st {};
    const QString folder = QFileInfo(linkTarget(path)).path();
    return ::stat(nativePath(folder).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The writer's temporary of `name`: the name, a dot, then six ASCII letters.
bool isTemporaryOf(const QByteArray& entry, const QByteArray& name) {
    constexpr int kLetters = 6;
    if (entry.size() != name.size() + 1 + kLetters || !entry.startsWith(name) || entry[name.size()] != '.')
        return false;
    for (qsizetype i = name.size() + 1; i < entry.size(); ++i) {
        const char c = entry[i];
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    }
    return true;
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

void removeWriteLeftovers(std::initializer_list<QString> paths) {
    // One reading of each folder, for all the files in it.
    std::map<QString, std::vector<QByteArray>> names;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        names[info.path()].push_back(nativePath(info.fileName()));
    }
    for (const auto& [folderPath, inFolder] : names) {
        const int folder = ::open(nativePath(folderPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder < 0) continue;
        DIR* entries = ::fdopendir(folder);
        if (!entries) {
            ::close(folder);
            continue;
        }
        // Only plain files: a folder or a link of that name is the player's own.
        while (const dirent* e = ::readdir(entries)) {
            const QByteArray entry(e->d_name);
            const bool leftover = std::any_of(inFolder.begin(), inFolder.end(),
                                              [&](const QByteArray& name) { return isTemporaryOf(entry, name); });
            struct stat st {};
            if (leftover && ::fstatat(folder, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
                ::unlinkat(folder, e->d_name, 0);
        }
        ::closedir(entries);
    }
}

WriteFault setWriteFault(WriteFault fault) {
    WriteFault old = std::move(writeFault());
    writeFault() = std::move(fault);
    return old;
}

int16_t freeFile() {
    int16_t n = 1;
    while (files().count(n)) ++n;
    return n;
}

void openForInput(int16_t n, const QString& path) {
    OpenFile f;
    f.path = path;
    struct stat st {};
    if (::stat(nativePath(path).constData(), &st) != 0) {
        const int err = errno;
        if (err == ENOENT && !folderExists(path)) failOn(f, kPathNotFound);
        if (err == ENOENT) failOn(f, kFileNotFound);
        if (err == ENOTDIR) failOn(f, kPathNotFound);
        failOn(f, kCannotRead + reason(err));
    }
    if (S_ISDIR(st.st_mode)) failOn(f, reason(EISDIR));
    // A pipe or a device could block the game or never end.
    if (!S_ISREG(st.st_mode)) failOn(f, kNotAFile);
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) failOn(f, kCannotRead + reason(errno, file.errorString()));
    errno = 0;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) failOn(f, kCannotRead + reason(errno, file.errorString()));
    f.text = decodeText(bytes);
    files()[n] = std::move(f);
}

void openForOutput(int16_t n, const QString& path) {
    OpenFile f;
    f.path = path;
    if (!folderExists(path)) failOn(f, kPathNotFound);
    struct stat st {};
    if (::stat(nativePath(path).constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) failOn(f, kCannotWrite + reason(EISDIR));
        if (!S_ISREG(st.st_mode)) failOn(f, kCannotWrite + kNotAFile);
        // The replacement would go through a read-only file's folder regardless.
        if (::access(nativePath(path).constData(), W_OK) != 0) failOn(f, kCannotWrite + reason(errno));
    }
    f.out = std::make_unique<QSaveFile>(path);
    errno = 0;
    if (!f.out->open(QIODevice::WriteOnly)) failOn(f, kCannotWrite + reason(errno, f.out->errorString()));
    files()[n] = std::move(f);
}

void writeLine(int16_t n, std::initializer_list<Field> fields) {
    OpenFile& f = openFile(n);
    if (!f.out) failOn(f, QStringLiteral("読み込み用に開いたファイルには書き込めません。"));
    QByteArray line;
    bool first = true;
    for (const Field& field : fields) {
        if (!first) line += ',';
        first = false;
        if (const int* number = std::get_if<int>(&field))
            line += QByteArray::number(*number);
        else
            line += '"' + encodeText(std::get<QString>(field)) + '"';
    }
    line += "\r\n";
    const int err = runStep(WriteStep::Write, [&] {
        return f.out->write(line) == line.size() ? 0 : (errno ? errno : kNoErrno);
    });
    if (err) failOn(f, kCannotWrite + reason(err, f.out->errorString()));
}

QString readField(int16_t n) {
    OpenFile& f = openFile(n);
    const QString& t = f.text;
    qsizetype& p = f.pos;
    checkNotAtEnd(f);
    while (p < t.size() && t[p] == u' ') ++p;
    QString value;
    if (p < t.size() && t[p] == u'"') {
        qsizetype close = p + 1;
        while (close < t.size() && t[close] != u'"' && !atLineEnd(t, close)) ++close;
        if (close >= t.size() || t[close] != u'"')
            failOn(f, unclosedOn(lineAt(f, p)));
        value = t.mid(p + 1, close - p - 1);
        p = close + 1;
        // Whatever stands between the closing quote and the separator is
        // dropped; an odd quote there opens a text that never closes.
        const qsizetype rest = p;
        bool open = false;
        for (; p < t.size() && t[p] != u',' && !atLineEnd(t, p); ++p)
            if (t[p] == u'"') open = !open;
        if (open) failOn(f, unclosedOn(lineAt(f, rest)));
    } else {
        const qsizetype start = p;
        while (p < t.size() && t[p] != u',' && !atLineEnd(t, p)) ++p;
        // A double quote here would end the field when it is written back.
        value = t.mid(start, p - start).trimmed().replace(u'"', u'＂');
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
    if (!f.out) return;
    // The buffered lines reach the disk before the rename, so a full disk
    // shows here and not as an empty file in the old one's place.
    int err = runStep(WriteStep::Flush, [&] {
        if (!f.out->flush()) return errno ? errno : kNoErrno;
        return ::fsync(f.out->handle()) == 0 ? 0 : errno;
    });
    if (err) failOn(f, kCannotWrite + reason(err, f.out->errorString()));
    err = runStep(WriteStep::Commit, [&] { return f.out->commit() ? 0 : (errno ? errno : kNoErrno); });
    if (err) failOn(f, kCannotWrite + reason(err, f.out->errorString()));
}

}  // namespace platform

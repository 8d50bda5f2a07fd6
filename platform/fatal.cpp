#include "platform/notice.h"

#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

void printNotice(NoticeKind, const QString& text) {
    const QByteArray line = "霧谷: " + text.toUtf8() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
}

NoticeHook& currentHook() {
    static NoticeHook hook = printNotice;
    return hook;
}

}  // namespace

QString visibleText(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        // Control characters all lie below U+00A0: two hex digits each.
        if (c.category() == QChar::Other_Control)
            out += QStringLiteral("\\x") + QString::number(c.unicode(), 16).toUpper().rightJustified(2, u'0');
        else
            out += c;
    }
    return out;
}

NoticeHook setNoticeHook(NoticeHook hook) {
    NoticeHook old = std::move(currentHook());
    currentHook() = hook ? std::move(hook) : NoticeHook(printNotice);
    return old;
}

void messageBox(const QString& text) { currentHook()(NoticeKind::Message, visibleText(text)); }

void fatalError(const QString& text) {
    currentHook()(NoticeKind::Fatal, visibleText(text));
    // No exit handlers: a picture still decoding on a worker thread may hold a
    // lock they need, and an unfinished file write is dropped either way.
    std::fflush(nullptr);
    std::_Exit(1);
}

}  // namespace platform

#include "platform/notice.h"

#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

void printNotice(NoticeKind, const QString& text) {
    std::fprintf(stderr, "霧谷: %s\n", text.toUtf8().constData());
}

NoticeHook& currentHook() {
    static NoticeHook hook = printNotice;
    return hook;
}

}  // namespace

NoticeHook setNoticeHook(NoticeHook hook) {
    NoticeHook old = std::move(currentHook());
    currentHook() = hook ? std::move(hook) : NoticeHook(printNotice);
    return old;
}

void messageBox(const QString& text) { currentHook()(NoticeKind::Message, text); }

void fatalError(const QString& text) {
    currentHook()(NoticeKind::Fatal, text);
    // No exit handlers: a picture still decoding on a worker thread may hold a
    // lock they need, and an unfinished file write is dropped either way.
    std::fflush(nullptr);
    std::_Exit(1);
}

}  // namespace platform

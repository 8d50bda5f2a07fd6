#include "platform/notice.h"

#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

void printNotice(NoticeKind, const QString& text) {
    std::fprintf(stderr, "霧谷: %s\n", text.toLocal8Bit().constData());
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
    std::exit(1);
}

}  // namespace platform

// The high-score table's pure pieces: score captions as numbers, the rank
// search and the names the score file can hold.
#include "core/scores.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <climits>
#include <utility>

#include "platform/codepage.h"

namespace kiri {
namespace {

using platform::kCodePage;

// Characters code page 932 lacks whose look-alike it has, as a Japanese
// keyboard or a paste from elsewhere tends to produce them.
constexpr std::pair<char32_t, char32_t> kLookAlikes[] = {
    {U'\u301C', U'\uFF5E'},  // wave dash
    {U'\u2212', U'\uFF0D'},  // minus sign
    {U'\u2016', U'\u2225'},  // double vertical line
    {U'\u00A2', U'\uFFE0'},  // cent
    {U'\u00A3', U'\uFFE1'},  // pound
    {U'\u00AC', U'\uFFE2'},  // not sign
    {U'\u2014', U'\u2015'},  // em dash
    {U'\u00A5', U'\uFFE5'},  // yen
    {U'\u203E', U'\uFFE3'},  // overline
};

char32_t substitute(char32_t c) {
    if (c == U'"') return U'\uFF02';  // the reader would end the name at a half-width quote
    if (QChar::category(c) == QChar::Other_Control || c == U'\u2028' || c == U'\u2029') return U' ';
    for (const auto& [from, to] : kLookAlikes)
        if (c == from) return to;
    return c;
}

// Only what reads back as itself counts: a fallback mapping would change the
// name behind the player's back.
bool survivesCodePage(const QString& one) {
    QStringEncoder encode(kCodePage);
    const QByteArray bytes = encode(one);
    if (encode.hasError()) return false;
    QStringDecoder decode(kCodePage);
    const QString back = decode(bytes);
    return !decode.hasError() && back == one;
}

}  // namespace

int rowScore(const QString& caption) {
    qsizetype p = 0;
    while (p < caption.size() && (caption[p] == u' ' || caption[p] == u'\t')) ++p;
    bool negative = false;
    if (p < caption.size() && (caption[p] == u'-' || caption[p] == u'+')) negative = caption[p++] == u'-';
    long long value = 0;
    for (; p < caption.size() && caption[p] >= u'0' && caption[p] <= u'9'; ++p) {
        value = value * 10 + (caption[p].unicode() - u'0');
        if (value > INT_MAX) value = INT_MAX;  // saturate rather than wrap
    }
    return static_cast<int>(negative ? -value : value);
}

int rankRow(const std::array<int, 10>& scores, int left) {
    // A result equal to a stored score goes above it: the newer entry ranks higher.
    for (int i = 0; i < 10; ++i)
        if (scores[i] >= left) return i;
    return -1;
}

QString storableName(const QString& typed) {
    QString stored;
    for (qsizetype i = 0; i < typed.size(); ++i) {
        // One code point at a time: a surrogate pair is one character.
        const bool pair = typed[i].isHighSurrogate() && i + 1 < typed.size() && typed[i + 1].isLowSurrogate();
        const char32_t asTyped = pair ? QChar::surrogateToUcs4(typed[i], typed[i + 1]) : typed[i].unicode();
        const char32_t c = substitute(asTyped);
        // Every substitute lies in the basic plane.
        const QString one = c == asTyped ? typed.mid(i, pair ? 2 : 1) : QString(QChar(char16_t(c)));
        stored += survivesCodePage(one) ? one : QStringLiteral("？");
        if (pair) ++i;
    }
    return stored;
}

}  // namespace kiri

#include "platform/fonts.h"

#include <fontconfig/fontconfig.h>

#include <cmath>

namespace platform {

void installFontSubstitutes() {
    QFont::insertSubstitution(kGothic, QStringLiteral("IPAGothic"));
    QFont::insertSubstitution(kPGothic, QStringLiteral("IPAPGothic"));
}

// FcInit is safe to race with the toolkit's own call: the loser's copy is dropped.
FontConfigPreload::FontConfigPreload() : thread_([] { FcInit(); }) {}

FontConfigPreload::~FontConfigPreload() { thread_.join(); }

int pointsToPixels(double points) { return static_cast<int>(std::lround(points * 4.0 / 3.0)); }

QFont makeFont(const QString& face, double points, bool bold) {
    QFont font(face.isEmpty() ? kPGothic : face);
    font.setPixelSize(pointsToPixels(points));
    font.setBold(bold);
    // The default face draws unsmoothed: a line printed again over itself,
    // in the same or another colour, then leaves no fringe of the old one.
    if (face.isEmpty()) font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

}  // namespace platform

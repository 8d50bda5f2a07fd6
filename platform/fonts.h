// The game's font faces. The code keeps the Japanese desktop face names; they
// are substituted once by the IPA Gothic faces, and point sizes become pixels
// at 96 dpi.
#pragma once

#include <QFont>
#include <QString>
#include <thread>

namespace platform {

inline const QString kGothic = QStringLiteral("ＭＳ ゴシック");
inline const QString kPGothic = QStringLiteral("ＭＳ Ｐゴシック");
// A panel that names no face of its own prints in the default face, unsmoothed.
inline const QString kDefaultFace;

void installFontSubstitutes();

// Loading the system's font configuration is the slowest part of the first
// text drawn; it runs on its own thread from before the toolkit starts.
class FontConfigPreload {
public:
    FontConfigPreload();
    ~FontConfigPreload();
    FontConfigPreload(const FontConfigPreload&) = delete;
    FontConfigPreload& operator=(const FontConfigPreload&) = delete;

private:
    std::thread thread_;
};
int pointsToPixels(double points);
QFont makeFont(const QString& face, double points, bool bold = false);

}  // namespace platform

// Command bar and help costs, with the window shown: the pressed face a bar
// press puts on the screen before its action, a whole new-deal press, the
// load of a saved game and each help page. "bytes" is what each copies.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWindow>

#include "core/datafiles.h"
#include "window/form1.h"

namespace {

constexpr int64_t kPixel = 4;
constexpr int64_t kFace = 39 * 51 * kPixel;
constexpr int64_t kWindowCopy = 723 * 542 * kPixel;  // clipped to the client area
constexpr int64_t kFullRedraw = 2 * 136 * kFace + kWindowCopy;

// Runs in a folder of its own, with the window shown on a fresh bar.
struct Scene {
    QTemporaryDir dir;
    QString old = QDir::currentPath();
    Form1 form;
    Scene() {
        QDir(dir.path()).mkdir(QStringLiteral("deta"));
        QDir::setCurrent(dir.path());
        form.show();
        // Exposed, so every refresh really repaints.
        while (!form.windowHandle()->isExposed()) QCoreApplication::processEvents();
        form.buttonFace(Face::NormalBar);
    }
    ~Scene() { QDir::setCurrent(old); }
};

void BM_BarPressedFace(benchmark::State& state) {
    Scene scene;
    // What the press does before its action: the face copied and shown.
    for (auto _ : state) scene.form.buttonFace(Face::NormalPressed, 109);
    state.counters["bytes"] = 82 * 29 * kPixel;
}
BENCHMARK(BM_BarPressedFace);

void BM_BarNewDealPressAndRelease(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        scene.form.Picture5_MouseDown(platform::LeftButton, 0, 150, 14);
        scene.form.Picture5_MouseUp(platform::LeftButton, 0, 150, 14);
    }
    state.counters["bytes"] = 82 * 29 * kPixel + kFullRedraw + 677 * 29 * kPixel;
}
BENCHMARK(BM_BarNewDealPressAndRelease);

void BM_LoadSavedGame(benchmark::State& state) {
    Scene scene;
    QFile save(kSaveFile);
    save.open(QIODevice::WriteOnly);
    for (int i = 0; i < 136; ++i) save.write(QByteArray::number(i % 3 ? i % 34 : 100) + "\r\n");
    save.write("46\r\n");
    save.close();
    for (auto _ : state) scene.form.lood();
    state.counters["bytes"] = kFullRedraw;
}
BENCHMARK(BM_LoadSavedGame);

// A page as the next-page button draws it: the panel erased, then the page.
void BM_HelpPage(benchmark::State& state) {
    static const int64_t kFaces[6] = {3 * 9, 11, 14, 13, 7, 0};
    const auto page = static_cast<int16_t>(state.range(0));
    Scene scene;
    scene.form.helpOpening(0);
    for (auto _ : state) {
        scene.form.helppage = page;
        scene.form.Picture9->surface().setBackColor(Qt::black);
        scene.form.Picture9->refresh();
        scene.form.herupu();
    }
    state.counters["bytes"] = kFaces[page - 1] * kFace;
}
BENCHMARK(BM_HelpPage)->DenseRange(1, 6);

}  // namespace

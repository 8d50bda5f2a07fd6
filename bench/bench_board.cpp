// Board drawing costs: the 272 off-screen copies of a full redraw and of a new
// deal, with the window shown, so refreshes of parked boards are measured too.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "platform/fonts.h"
#include "screens/form1.h"

namespace {

Form1* shownForm() {
    static Form1* form = [] {
        auto* f = new Form1;
        f->show();
        return f;
    }();
    return form;
}

void BM_FullRedraw(benchmark::State& state) {
    Form1* form = shownForm();
    for (auto _ : state) form->fullRedraw();
}
BENCHMARK(BM_FullRedraw);

void BM_NewDeal(benchmark::State& state) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("deta"));
    const QString old = QDir::currentPath();
    QDir::setCurrent(dir.path());
    Form1* form = shownForm();
    for (auto _ : state) form->start();
    QDir::setCurrent(old);
}
BENCHMARK(BM_NewDeal);

void BM_WindowCopy(benchmark::State& state) {
    Form1* form = shownForm();
    for (auto _ : state) form->windowCopy();
}
BENCHMARK(BM_WindowCopy);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::installFontSubstitutes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

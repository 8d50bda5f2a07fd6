// Board drawing costs: the 272 off-screen copies of a full redraw and of a new
// deal, and a move through the mouse handlers, with the window shown, so
// refreshes of parked boards are measured too.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTemporaryDir>

#include "platform/fonts.h"
#include "window/form1.h"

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

// One press selects, the next makes the move: the two-cell redraw with its
// two window copies, and for a merge the count of the result kind as well.
void selectAndMove(benchmark::State& state, int16_t first, int16_t second) {
    Form1* form = shownForm();
    form->board.fill(kiri::kEmpty);
    for (auto _ : state) {
        form->board[40] = first;
        form->board[41] = second;
        form->board[kiri::kRemovalCount] = 0;
        form->hovercell = 40;
        form->Form1_MouseDown(platform::LeftButton, 0, 0, 0);
        form->hovercell = 41;
        form->Form1_MouseDown(platform::LeftButton, 0, 0, 0);
    }
}

void BM_SelectAndMerge(benchmark::State& state) { selectAndMove(state, 1, 2); }
BENCHMARK(BM_SelectAndMerge);

void BM_SelectAndWindRemoval(benchmark::State& state) { selectAndMove(state, 27, 4); }
BENCHMARK(BM_SelectAndWindRemoval);

// The pointer crossing the board, through the window's event path: every
// event of the program passes the watch on what lies under the pointer.
void BM_PointerMoveOverBoard(benchmark::State& state) {
    Form1* form = shownForm();
    int step = 0;
    for (auto _ : state) {
        const QPointF at(30 + step, 100 + step);
        QMouseEvent move(QEvent::MouseMove, at, form->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(form, &move);
        step = (step + 1) % 300;
    }
}
BENCHMARK(BM_PointerMoveOverBoard);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::installFontSubstitutes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

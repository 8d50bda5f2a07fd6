/*
 * Builds the game's window: the constructor loads the pictures, makes the panels, labels and
 * buttons at fixed pixel places, and ends by binding the controls' events to Form1's handlers. The
 * order of creation matters, because Qt stacks a later sibling above an earlier one. Several
 * panels start far to the right and serve as drawing sources or wait there until a handler moves
 * them to the window's corner. Controls placed on a panel's client area move with it.
 */
#include "window/form1.h"

#include <QApplication>
#include <QIcon>
#include <functional>

#include "platform/fonts.h"
#include "platform/pointer.h"

using namespace platform;

namespace {

const QColor kSystemWindow = Qt::white;
const QColor kBlack = Qt::black;
const QColor kWhite = Qt::white;
const QColor kTransparent = Qt::transparent;
// Indexed like spareFaces. Only the third place, (832, 8), is a starting point that changes later:
// Image2[2] is the box the handlers move.
const QPoint kSparePlaces[6] = {{864, 640}, {896, 680}, {832, 8}, {832, 48}, {840, 72}, {840, 88}};

// A null picture leaves the surface with just its back colour, as for the panels that are filled
// by drawing later.
PictureBox* panel(QWidget* parent, int x, int y, int w, int h, bool framed, QColor back,
                  const QString& font, const Picture& picture = {}) {
    auto* box = new PictureBox(parent, QRect(x, y, w, h), framed, back, font, 9);
    if (!picture.isNull()) box->surface().setPicture(picture);
    return box;
}

}  // namespace

// A bare name becomes a path in the Qt resources: "icon" gives :/assets/icon.png. The name is read
// as Latin-1, so keep it plain ASCII.
platform::Picture asset(const char* name) {
    return platform::Picture::fromFile(QStringLiteral(":/assets/%1.png").arg(QLatin1String(name)));
}

Form1::Form1()
    : SurfaceWidget(nullptr, QSize(kClientWidth, kClientHeight), false,
                    QApplication::palette().color(QPalette::Window), kGothic, 9) {
    // CustomizeWindowHint drops the default title bar hints, so the title and the close button
    // must be asked for by name; no minimise or maximise button is requested.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(kClientWidth, kClientHeight);
    setWindowTitle(QStringLiteral("霧  谷"));
    const platform::Picture icon = asset("icon");
    // The order fixes the Image2 indexes that handlers use by number: 0 and 1 are the OK faces, 2
    // and 3 the next faces, 4 and 5 the close faces. Reordering the names would give buttons the
    // wrong picture.
    const char* const spareFaces[6] = {"ok_normal",    "ok_pressed",   "next_normal",
                                       "next_pressed", "close_normal", "close_pressed"};
    std::array<platform::Picture, 6> spare;
    for (int i = 0; i < 6; ++i) spare[i] = asset(spareFaces[i]);

    // What the first frame needs decodes on worker threads while the controls
    // are made: the title first, then the faces the start-up paints onto the
    // command bar. The rest decode when first drawn from.
    const Picture title = asset("title");
    const Picture faces = asset("buttons");
    title.prefetch();
    faces.prefetch();

    // Panels bottom first, so each stacks above the ones before it.
    Picture2 = panel(this, 816, 368, 385, 241, true, kSystemWindow, kPGothic, asset("tiles_selected"));
    Picture1 = panel(this, 816, 232, 377, 217, true, kSystemWindow, kPGothic, asset("tiles_normal"));
    Picture6 = panel(this, 880, 8, 793, 545, true, kBoardGreen, kPGothic, asset("board_bg"));
    // The board in its selected look. selectTile copies a cell from here to the same x and y on
    // the window, so both must share one coordinate system.
    Picture4 = panel(this, 840, 136, 761, 545, true, kSystemWindow, kDefaultFace);
    // Holds the window's picture of the selected cell from selectTile until cancelSelection copies
    // it back.
    Picture3 = panel(this, 864, 616, 121, 97, true, kSystemWindow, kPGothic);
    Picture5 = panel(this, 20, 29, 677, 29, false, kSystemWindow, kPGothic);
    Picture7 = panel(this, 840, 184, 677, 116, false, kSystemWindow, kPGothic, faces);
    Picture11 = panel(this, 16, 80, 243, 29, false, kSystemWindow, kPGothic);
    // An explicit hide is needed: Qt shows a window's children along with it unless they were
    // hidden themselves. The puzzle start shows this bar.
    Picture11->hide();
    Picture12 = panel(this, 872, 144, 761, 545, true, kSystemWindow, kDefaultFace);
    Picture13 = panel(this, 608, 504, 82, 29, false, kSystemWindow, kPGothic, asset("back_title"));
    Picture13->hide();
    Picture9 = panel(this, 896, 16, 737, 545, true, kBlack, kPGothic);
    // Made after the command bars and the back-to-title button, so that it covers them once
    // Form1_Load moves it to 0, 0. Picture8, made next, lies higher still.
    Picture10 = panel(this, 936, 112, 751, 551, true, kSystemWindow, kDefaultFace, title);
    Picture8 = panel(this, 880, 32, 737, 545, false, kBlack, kPGothic);
    buildHighScorePanel(spare[0]);
    buildHelpPanel(spare[2], spare[4]);

    // The cleared message and the spare faces lie on the window's own
    // surface, beneath every panel.
    for (int i = 5; i >= 0; --i) {
        // Each lower() goes beneath everything made so far, so running from 5 down to 0 leaves
        // element 0 lowest and element 5 highest of the six.
        Image2[i] = new ImageBox(this, kSparePlaces[i], spare[i], i);
        Image2[i]->lower();
    }
    Label7 = new Label(this, QRect(16, 192, 689, 97), makeFont(kGothic, 50.25), kWhite,
                       kTransparent, Qt::AlignHCenter | Qt::AlignTop);
    Label7->hide();
    // Lowered after the spare faces, so Image2[2] stays above the message wherever the two
    // overlap.
    Label7->lower();

    setWindowIcon(QIcon(QPixmap::fromImage(icon.image())));
    Timer1 = new Timer(this, 1000);
    // A panel that moves off a still pointer lets whatever it uncovers know,
    // the board's surface included: its hit test then names the tile there.
    new StillPointer(this);
    // Must follow both build functions: it binds through Image1, Image3 and Image4, which are made
    // there.
    wireEvents();
}

// Every control that has handlers, and which ones.
void Form1::wireEvents() {
    using namespace std::placeholders;
    // The window's own mouse events serve the board, which is drawn on the window's surface and
    // not on a panel.
    onMouseMove = std::bind(&Form1::Form1_MouseMove, this, _1, _2, _3, _4);
    onMouseDown = std::bind(&Form1::Form1_MouseDown, this, _1, _2, _3, _4);
    Image1->onMouseDown = std::bind(&Form1::Image1_MouseDown, this, _1, _2, _3, _4);
    Image1->onMouseUp = std::bind(&Form1::Image1_MouseUp, this, _1, _2, _3, _4);
    Image1->onClick = std::bind(&Form1::Image1_Click, this);
    Timer1->onTimer = std::bind(&Form1::Timer1_Timer, this);
    // Normal command bar.
    Picture5->onMouseDown = std::bind(&Form1::Picture5_MouseDown, this, _1, _2, _3, _4);
    Picture5->onMouseUp = std::bind(&Form1::Picture5_MouseUp, this, _1, _2, _3, _4);
    // Help screen.
    Image3->onMouseDown = std::bind(&Form1::Image3_MouseDown, this, _1, _2, _3, _4);
    Image3->onMouseUp = std::bind(&Form1::Image3_MouseUp, this, _1, _2, _3, _4);
    Image3->onClick = std::bind(&Form1::Image3_Click, this);
    Image4->onMouseDown = std::bind(&Form1::Image4_MouseDown, this, _1, _2, _3, _4);
    Image4->onMouseUp = std::bind(&Form1::Image4_MouseUp, this, _1, _2, _3, _4);
    Image4->onClick = std::bind(&Form1::Image4_Click, this);
    // Title screen.
    Picture10->onMouseMove = std::bind(&Form1::Picture10_MouseMove, this, _1, _2, _3, _4);
    Picture10->onMouseDown = std::bind(&Form1::Picture10_MouseDown, this, _1, _2, _3, _4);
    Picture13->onMouseDown = std::bind(&Form1::Picture13_MouseDown, this, _1, _2, _3, _4);
    Picture13->onMouseUp = std::bind(&Form1::Picture13_MouseUp, this, _1, _2, _3, _4);
    // Puzzle mode.
    for (int i = 0; i < 6; ++i) {
        // Bind copies i, so each box reports its own index; Image2_Click relies on that to ignore
        // all but element 2.
        Image2[i]->onMouseDown = std::bind(&Form1::Image2_MouseDown, this, i, _1, _2, _3, _4);
        Image2[i]->onMouseUp = std::bind(&Form1::Image2_MouseUp, this, i, _1, _2, _3, _4);
        Image2[i]->onClick = std::bind(&Form1::Image2_Click, this, i);
    }
    Picture11->onMouseDown = std::bind(&Form1::Picture11_MouseDown, this, _1, _2, _3, _4);
    Picture11->onMouseUp = std::bind(&Form1::Picture11_MouseUp, this, _1, _2, _3, _4);
}

void Form1::buildHighScorePanel(const platform::Picture& okFace) {
    const QFont rowFont = makeFont(kGothic, 12);
    Label1 = new Label(Picture8->client(), QRect(136, 24, 481, 57), makeFont(kGothic, 27.75, true),
                       QColor(255, 255, 128), kBlack, Qt::AlignHCenter | Qt::AlignTop,
                       QStringLiteral("ＨｉｇｈＳｃｏｒｅ"));
    static const char16_t* const places[10] = {u"１．", u"２．", u"３．", u"４．", u"５．",
                                               u"６．", u"７．", u"８．", u"９．", u"10．"};
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignTop;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignTop;
    for (int i = 0; i < 10; ++i) {
        // Rows are 40 pixels apart: row 0 starts at 112 and row 9 at 472, ending at 496 inside the
        // panel's 545.
        const int y = 112 + 40 * i;
        Label2[i] = new Label(Picture8->client(), QRect(40, y, 33, 25), rowFont, kWhite, kBlack, left,
                              QString::fromUtf16(places[i]));
        Label3[i] = new Label(Picture8->client(), QRect(88, y, 113, 25), rowFont, kWhite, kBlack, left);
        Label6[i] = new Label(Picture8->client(), QRect(208, y, 33, 25), rowFont, kWhite, kBlack, right);
        // The date is a placeholder until scoreFileRead sets the caption during Form1_Load.
        Label4[i] = new Label(Picture8->client(), QRect(264, y, 73, 25), rowFont, kWhite, kBlack, right,
                              QStringLiteral("00/01/01"));
    }
    const QFont promptFont = makeFont(kGothic, 14.25);
    // The prompt covers x 392 to 504 and the text box starts at 504, so they share one column.
    // Both stay hidden until giveup finds a result that enters the table.
    Label5 = new Label(Picture8->client(), QRect(392, 384, 113, 25), promptFont, kWhite, kBlack, right,
                       QStringLiteral("YOUR NAME："));
    Label5->hide();
    Image1 = new ImageBox(Picture8->client(), QPoint(400, 456), okFace);
    // Made last, so it lies above the labels.
    Text1 = new TextBox(Picture8->client(), QRect(504, 381, 129, 28), promptFont);
    Text1->hide();
}

void Form1::buildHelpPanel(const platform::Picture& nextFace, const platform::Picture& closeFace) {
    // Image2_MouseUp takes the normal next face from this box, so its picture also decides how the
    // next-puzzle button looks after a release.
    Image3 = new ImageBox(Picture9->client(), QPoint(256, 472), nextFace);
    Image4 = new ImageBox(Picture9->client(), QPoint(408, 472), closeFace);
}

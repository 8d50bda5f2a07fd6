// The six help pages, each a table of drawing steps run in order on the help
// panel: text lines at fixed places, tile faces copied out of the tile sheets.
// No line is measured or wrapped; the texts are stored already broken.
#include <span>

#include "window/form1.h"

namespace {

enum class Op : uint8_t {
    Erase,    // back colour black: the panel goes plain black
    Fore,     // the colour of the lines after it
    Text,     // one line at (x, y) in the given size
    Tile,     // one face from the normal sheet
    Chosen,   // one face from the selected-look sheet
    SuitRow,  // the nine faces of one suit, side by side, from the normal sheet
    Refresh,  // the panel on the screen now
};

struct Step {
    Op op;
    int16_t x = 0, y = 0;
    double points = 0;              // text size
    const char16_t* text = nullptr;
    int16_t kind = 0;               // tile kind; a suit row's first kind
    QRgb colour = 0;
};

constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kYellow = 0xffffff00;

constexpr Step erase() { return {Op::Erase}; }
constexpr Step fore(QRgb c) { return {.op = Op::Fore, .colour = c}; }
constexpr Step text(int16_t x, int16_t y, double points, const char16_t* s) {
    return {.op = Op::Text, .x = x, .y = y, .points = points, .text = s};
}
constexpr Step tile(int16_t x, int16_t y, int16_t kind) { return {.op = Op::Tile, .x = x, .y = y, .kind = kind}; }
constexpr Step chosen(int16_t x, int16_t y, int16_t kind) { return {.op = Op::Chosen, .x = x, .y = y, .kind = kind}; }
constexpr Step suitRow(int16_t x, int16_t y, int16_t first) { return {.op = Op::SuitRow, .x = x, .y = y, .kind = first}; }
constexpr Step refresh() { return {Op::Refresh}; }

// The tiles the examples show.
constexpr int16_t kChar1 = 0, kChar3 = 2, kChar4 = 3, kChar5 = 4, kChar7 = 6, kChar8 = 7;
constexpr int16_t kCircle6 = 14, kCircle8 = 16, kBamboo5 = 22, kBamboo8 = 25;
constexpr int16_t kSouth = 28, kWhiteDragon = 31, kRedDragon = 33;

// Sizes in points.
constexpr double kBody = 12, kClosing = 14, kTitle = 24, kArrow = 48;

// The title, the aim of the game and the three suits.
constexpr Step kPage1[] = {
    erase(),
    fore(kWhite),
    text(178, 40, kTitle, u"「霧谷」の世界へようこそ！"),
    text(28, 110, kBody, u"「霧谷」は隣り合っている同じ種類の牌を１枚にまとめていき、最終的に牌の数を０枚にするか１枚に"),
    text(28, 135, kBody, u"するパズルゲームです。"),
    text(28, 160, kBody, u"同じ種類とは以下の同じ列の牌です。"),
    suitRow(108, 210, 0),   // characters
    suitRow(108, 280, 9),   // circles
    suitRow(108, 350, 18),  // bamboo
    refresh(),
    text(28, 430, kBody, u"１枚にまとめていくにはルールがあります。"),
};

// The same-suit merge.
constexpr Step kPage2[] = {
    text(28, 20, kBody, u"例１の場合、同じ種類の「一萬」と「三萬」が隣り合っているため１枚にまとめることができます。"),
    text(48, 65, kBody, u"（例１）"),
    tile(98, 65, kChar1),
    tile(137, 65, kChar3),
    tile(98, 116, kCircle6),
    tile(137, 116, kBamboo8),
    text(28, 190, kBody, u"まず、まとめたい牌の一枚目をクリックします。この時、左クリックした牌は薄い黄色になります。"),
    text(28, 215, kBody, u"なお、この段階では右クリックでキャンセル可能です。"),
    text(28, 240, kBody, u"次に２枚目の牌を左クリックすると、２枚の牌は１枚にまとまります。"),
    text(28, 265, kBody, u"１枚目の牌のあったところは空地になり、２枚目の牌が残ります。"),
    fore(kYellow),
    text(28, 290, kBody, u"ただし、２枚目の牌は１枚目の牌の数字と２枚目の牌の数字の合計となります（この場合は四萬。）"),
    chosen(98, 335, kChar1),
    tile(137, 335, kChar3),
    tile(98, 386, kCircle6),
    tile(137, 386, kBamboo8),
    fore(kWhite),
    text(208, 350, kArrow, u"→"),
    tile(337, 335, kChar4),
    tile(298, 386, kCircle6),
    tile(337, 386, kBamboo8),
    refresh(),
};

// Sums above ten and of exactly ten, and the four-copies limit.
constexpr Step kPage3[] = {
    text(28, 20, kBody, u"２枚の牌の合計が１０を超える場合は、２つの数の合計の１桁目の数になります（例２）。"),
    text(28, 45, kBody, u"２枚の牌の合計が１０の場合は「白」になります（例３）。"),
    text(48, 90, kBody, u"（例２）"),
    chosen(98, 90, kChar8),
    tile(137, 90, kCircle6),
    tile(98, 141, kChar7),
    tile(137, 141, kBamboo8),
    text(208, 110, kArrow, u"→"),
    tile(337, 90, kCircle6),
    tile(298, 141, kChar5),
    tile(337, 141, kBamboo8),
    text(48, 220, kBody, u"（例３）"),
    chosen(98, 220, kChar3),
    tile(137, 220, kCircle6),
    tile(98, 271, kChar7),
    tile(137, 271, kBamboo8),
    text(208, 240, kArrow, u"→"),
    tile(337, 220, kCircle6),
    tile(298, 271, kWhiteDragon),
    tile(337, 271, kBamboo8),
    fore(kYellow),
    text(28, 360, kClosing, u"注意！"),
    text(28, 390, kClosing, u"同じ牌は４枚しかありません。したがって、「ニ萬」と「三萬」をまとめたくても、場に既"),
    text(28, 420, kClosing, u"に「五萬」が４枚ある場合はまとめることができません。"),
    refresh(),
};

// The cross-suit merge and the wind removal.
constexpr Step kPage4[] = {
    fore(kWhite),
    text(28, 20, kBody, u"違う種類の牌でも、数字が同じならまとめることができます。その際は使われていないもう１種類の牌"),
    text(28, 45, kBody, u"になり、数字はそのままです（例４）。"),
    text(48, 90, kBody, u"（例４）"),
    chosen(98, 90, kChar8),
    tile(137, 90, kCircle6),
    tile(98, 141, kCircle8),
    tile(137, 141, kBamboo5),
    text(208, 110, kArrow, u"→"),
    tile(337, 90, kCircle6),
    tile(298, 141, kBamboo8),
    tile(337, 141, kBamboo5),
    text(28, 260, kBody, u"「東」、「南」、「西」、「北」の４種類の牌は隣り合っている牌といっしょに消すことができます（例５）。"),
    text(48, 305, kBody, u"（例５）"),
    chosen(98, 305, kSouth),
    tile(137, 305, kCircle6),
    tile(98, 356, kCircle8),
    tile(137, 356, kBamboo5),
    text(208, 325, kArrow, u"→"),
    tile(298, 356, kCircle8),
    tile(337, 356, kBamboo5),
    refresh(),
};

// The dragon move.
constexpr Step kPage5[] = {
    fore(kWhite),
    text(28, 20, kBody, u"「白」、「発」、「中」の３種類の牌は牌の移動に使います。もう１枚の牌は元の「白」、「発」、「中」が"),
    text(28, 45, kBody, u"あった場所に移動します（例６）。"),
    fore(kYellow),
    text(28, 70, kBody, u"なお、このケースだけ２枚の牌は隣り合っている必要はありません。"),
    fore(kWhite),
    text(48, 115, kBody, u"（例６）"),
    chosen(98, 115, kRedDragon),
    tile(137, 115, kCircle6),
    tile(98, 166, kCircle8),
    tile(137, 166, kBamboo5),
    text(208, 135, kArrow, u"→"),
    tile(298, 115, kBamboo5),
    tile(337, 115, kCircle6),
    tile(298, 166, kCircle8),
    text(28, 290, kClosing, u"基本的なルールは以上です。次のページにはちょっとしたヒントが書いてあります。"),
    text(28, 320, kClosing, u"見たくない人はここでヘルプを終了してくださいね。"),
    refresh(),
};

// Hints.
constexpr Step kPage6[] = {
    fore(kWhite),
    text(228, 40, kTitle, u"ちょっとしたヒント"),
    text(28, 110, kBody, u"ゲームスタートの時点では、１３６枚すべての牌が使用されています。"),
    refresh(),
    text(28, 135, kBody, u"先述したとおり、同じ牌は４枚しかありません（５枚目はありえない）ので、そのままでは２枚の牌を１枚"),
    text(28, 160, kBody, u"にすることはできません。"),
    text(28, 185, kBody, u"そこで、「東」、「南」、「西」、「北」の牌を使って牌を消しておき、枠を確保しておく必要があります。"),
    text(28, 210, kBody, u"しかし、この４種類の牌は、終盤でまとまってきた牌を消すのに必要なので、序盤ではなるべく温存して"),
    text(28, 235, kBody, u"おきたいものです。"),
    text(28, 260, kBody, u"地道ですが「白」を使っていきましょう。"),
    text(28, 285, kBody, u"まず、同じ種類の隣り合った牌がなく孤立している牌を「白」の位置に移動させます。こうすることで「白」"),
    text(28, 310, kBody, u"が３枚になるため、２つの牌をまとめて「白」を作ることが可能になります（例；三萬と七萬で白）。"),
    text(28, 335, kBody, u"すると、次は三萬と七萬が３枚になるため、今度は三萬と七萬を作ることが可能になるわけです。"),
    refresh(),
    text(258, 390, kClosing, u"それでは健闘を祈ります！"),
    refresh(),
};

constexpr std::span<const Step> kPages[6] = {kPage1, kPage2, kPage3, kPage4, kPage5, kPage6};

}  // namespace

void Form1::helpPage(int16_t page) {
    if (page < 1 || page > 6) return;
    platform::Surface& panel = Picture9->surface();
    for (const Step& s : kPages[page - 1]) {
        int16_t sx = 0, sy = 0;
        switch (s.op) {
        case Op::Erase: panel.setBackColor(Qt::black); break;
        case Op::Fore: panel.foreColor = QColor::fromRgb(s.colour); break;
        case Op::Text:
            panel.fontSize = s.points;
            panel.currentX = s.x;
            panel.currentY = s.y;
            panel.print(QString::fromUtf16(s.text));
            break;
        case Op::Tile:
        case Op::Chosen:
            kiri::chooseFace(s.kind, sx, sy);
            platform::BitBlt(panel, s.x, s.y, kiri::kFaceWidth, kiri::kFaceHeight,
                             (s.op == Op::Chosen ? Picture2 : Picture1)->surface(), sx, sy);
            break;
        case Op::SuitRow:
            kiri::chooseFace(s.kind, sx, sy);
            platform::BitBlt(panel, s.x, s.y, 9 * kiri::kFaceWidth, kiri::kFaceHeight, Picture1->surface(), sx, sy);
            break;
        case Op::Refresh: Picture9->refresh(); break;
        }
    }
}

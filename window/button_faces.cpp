// The command bars and the back-to-title button own no pictures: every face
// they show is a rectangle of the button-face sheet Picture7. This table is
// every such copy the game makes.
#include "window/form1.h"

namespace {

enum class Target { NormalBar, PuzzleBar, BackToTitle };

struct FaceCopy {
    int16_t sx, sy;  // rectangle in the sheet; pressed faces add the button's x0 to sx
    int16_t w, h;
    Target onto;     // drawn there at (x0, 0)
};

constexpr FaceCopy kFaceCopies[] = {
    /* NormalBar        */ {0, 0, 677, 29, Target::NormalBar},
    /* NormalPressed    */ {0, 29, 82, 29, Target::NormalBar},
    /* PuzzleBar        */ {0, 58, 243, 29, Target::PuzzleBar},
    /* PuzzlePressed    */ {0, 87, 81, 29, Target::PuzzleBar},
    /* BackTitlePressed */ {244, 87, 82, 29, Target::BackToTitle},
    /* BackTitleNormal  */ {244, 58, 82, 29, Target::BackToTitle},
};

}  // namespace

void Form1::buttonFace(Face face, int16_t x0) {
    const FaceCopy& c = kFaceCopies[static_cast<int>(face)];
    platform::PictureBox* target = c.onto == Target::NormalBar   ? Picture5
                                   : c.onto == Target::PuzzleBar ? Picture11
                                                                 : Picture13;
    platform::BitBlt(target->surface(), x0, 0, c.w, c.h, Picture7->surface(), c.sx + x0, c.sy);
    target->refresh();
}

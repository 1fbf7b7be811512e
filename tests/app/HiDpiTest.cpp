// On a scaled screen the play field is drawn crisp: every play-field pixel becomes a square of
// identical device pixels, a whole number of them a side (the scale rounded, halves up), never
// a blend of its neighbours nor squares of two sizes; the window is sized to it, and a click
// lands on the play-field pixel under it. Runs with QT_SCALE_FACTOR=2 and 1.5 (CTest entries
// of their own); at scale 1 there is nothing to see.
#include "FormFixture.h"

#include "app/GameForm.h"
#include "app/PlayField.h"

#include <QPixmap>
#include <cmath>

namespace {
class HiDpiTest : public FormTest {};
} // namespace

TEST_F(HiDpiTest, PlayFieldPixelsAreWholeSquares) {
    OpenForm();
    StartGame(0, 0);
    GameSystem->Step();
    const qreal ratio = Field()->devicePixelRatioF();
    if (ratio == 1.0) GTEST_SKIP() << "runs only on a scaled screen (QT_SCALE_FACTOR=2 or 1.5)";
    const int r = int(std::floor(ratio + 0.5));
    ASSERT_EQ(TPlayField::FieldScale(ratio), r);
    // About the logical size that holds 384 x 320 squares of r device pixels: at most a logical
    // pixel more and the rounding of a part of one.
    EXPECT_GE(Field()->width() * ratio, 384 * r);
    EXPECT_GE(Field()->height() * ratio, 320 * r);
    EXPECT_LT(Field()->width() * ratio, 384 * r + 2 * ratio);
    EXPECT_LT(Field()->height() * ratio, 320 * r + 2 * ratio);

    const QImage shown = Field()->grab().toImage();
    const QImage& field = GameScreen->Bitmap.Image();
    ASSERT_GE(shown.width(), 384 * r);
    ASSERT_GE(shown.height(), 320 * r);
    // Every device pixel shows exactly its play-field pixel's colour: no smoothing across the
    // tablecloth's sharp tile edges, no pixel drawn narrower than its neighbour.
    int wrong = 0;
    for (int y = 0; y < 320 * r; ++y)
        for (int x = 0; x < 384 * r; ++x)
            wrong += (shown.pixel(x, y) & 0xFFFFFF) != (field.pixel(x / r, y / r) & 0xFFFFFF);
    EXPECT_EQ(wrong, 0);

    // The centre of each corner pixel, and one inside, map back to it.
    for (const QPoint p : {QPoint(0, 0), QPoint(383, 319), QPoint(100, 200)}) {
        const QPointF centre((p.x() + 0.5) * r / ratio, (p.y() + 0.5) * r / ratio);
        EXPECT_EQ(Field()->FieldPoint(centre), p) << p.x() << "," << p.y();
    }
}

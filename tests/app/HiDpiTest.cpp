// On a scaled screen the play field stays 384 x 320 logical pixels and is drawn crisp: every
// logical pixel becomes a block of identical device pixels, never a blend of its neighbours.
// Runs with QT_SCALE_FACTOR=2 (a CTest entry of its own); at scale 1 there is nothing to see.
#include "FormFixture.h"

#include "app/GameForm.h"
#include "app/PlayField.h"

#include <QPixmap>

namespace {
class HiDpiTest : public FormTest {};
} // namespace

TEST_F(HiDpiTest, PlayFieldIsScaledByNearestNeighbour) {
    OpenForm();
    StartGame(0, 0);
    GameSystem->Step();
    const qreal ratio = Field()->devicePixelRatioF();
    if (ratio == 1.0) GTEST_SKIP() << "runs only on a scaled screen (QT_SCALE_FACTOR=2)";
    ASSERT_EQ(Field()->width(), 384);
    ASSERT_EQ(Field()->height(), 320);

    const QImage shown = Field()->grab().toImage();
    const QImage& field = GameScreen->Bitmap.Image();
    ASSERT_EQ(shown.width(), qRound(384 * ratio));
    const int r = qRound(ratio);
    // Every device pixel shows exactly its logical pixel's colour: no smoothing across the
    // tablecloth's sharp tile edges.
    int blended = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            blended += (shown.pixel(x, y) & 0xFFFFFF) != (field.pixel(x / r, y / r) & 0xFFFFFF);
    EXPECT_EQ(blended, 0);
}

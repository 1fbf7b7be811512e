// On a scaled screen the play field is drawn crisp: every play-field pixel becomes a square of
// identical device pixels, a whole number of them a side (the scale rounded, halves up), never
// a blend of its neighbours nor squares of two sizes; the window is sized to it, and a click
// lands on the play-field pixel under it. Runs with QT_SCALE_FACTOR=2 and 1.5 (CTest entries
// of their own); at scale 1 there is nothing to see.
#include "FormFixture.h"

#include "app/GameForm.h"
#include "app/MessageBox.h"
#include "app/PlayField.h"

#include <QLabel>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <map>

namespace {
class HiDpiTest : public FormTest {};
} // namespace

// Device pixels a side per play-field pixel, by the screen's scale: the scale rounded, halves up.
TEST(HiDpiScaleTest, FieldScaleByScreenScale) {
    const struct {
        qreal Ratio;
        int Scale;
    } cases[] = {{1.0, 1}, {1.25, 1}, {1.49, 1}, {1.5, 2}, {1.75, 2},
                 {2.0, 2}, {2.25, 2}, {2.5, 3},  {3.0, 3}, {0.5, 1}};
    for (const auto& c : cases) EXPECT_EQ(TPlayField::FieldScale(c.Ratio), c.Scale) << c.Ratio;
}

TEST_F(HiDpiTest, PlayFieldPixelsAreWholeSquares) {
    OpenForm();
    StartGame(0, 0);
    GameSystem->Step();
    const qreal ratio = Field()->devicePixelRatioF();
    if (ratio == 1.0) GTEST_SKIP() << "runs only on a scaled screen (QT_SCALE_FACTOR=2 or 1.5)";
    // The scales the CTest entries run at, and the field's device pixels a side at each.
    const std::map<qreal, int> scales = {{1.25, 1}, {1.5, 2}, {1.75, 2}, {2.0, 2}};
    ASSERT_TRUE(scales.count(ratio)) << "no expected field scale for the screen's " << ratio;
    const int r = scales.at(ratio);

    // What the window shows: below the menu bar, every device pixel of its client area is the
    // play field's, each play-field pixel a square of r x r device pixels from the top left
    // corner on. Where the window's client area does not end on a whole square (a fractional
    // scale) the field's last column and row continue to the window's edge: the table, never
    // the window's grey.
    const QImage window = GameForm->grab().toImage();
    const QImage& field = GameScreen->Bitmap.Image();
    const QRect place(Field()->mapTo(GameForm, QPoint(0, 0)), Field()->size());
    EXPECT_EQ(place.right(), GameForm->width() - 1) << "the field ends before the window's edge";
    EXPECT_EQ(place.bottom(), GameForm->height() - 1) << "the field ends before the window's foot";
    // The field's top in device pixels: where it falls inside one, the window starts the field
    // at the nearest device row.
    const int top = int(std::floor(place.top() * ratio + 0.5));
    ASSERT_GE(window.width(), 384 * r);
    ASSERT_GE(window.height() - top, 320 * r);
    int wrong = 0, grey = 0;
    const QRgb windowGrey = GameForm->palette().color(QPalette::Window).rgb() & 0xFFFFFF;
    for (int y = top; y < window.height(); ++y)
        for (int x = 0; x < window.width(); ++x) {
            const QRgb shown = window.pixel(x, y) & 0xFFFFFF;
            const QRgb expected =
                field.pixel(std::min(x / r, 383), std::min((y - top) / r, 319)) & 0xFFFFFF;
            wrong += shown != expected;
            grey += shown == windowGrey;
        }
    EXPECT_EQ(wrong, 0) << "of " << window.width() << " x " << window.height() - top;
    EXPECT_EQ(grey, 0);
    // Beyond the field's 384 x 320 squares, less than a logical pixel.
    EXPECT_LT(window.width() - 384 * r, ratio);
    EXPECT_LT(window.height() - top - 320 * r, ratio);

    // The centre of each corner pixel, and one inside, map back to it.
    for (const QPoint p : {QPoint(0, 0), QPoint(383, 319), QPoint(100, 200)}) {
        const QPointF centre((p.x() + 0.5) * r / ratio, (p.y() + 0.5) * r / ratio);
        EXPECT_EQ(Field()->FieldPoint(centre), p) << p.x() << "," << p.y();
    }
}

// A message box's icon has a device pixel for every device pixel of its place: drawn for the
// screen's scale, never a picture of the logical size scaled up (blurred).
TEST_F(HiDpiTest, MessageBoxIconsAreSharp) {
    OpenForm();
    const qreal ratio = GameForm->devicePixelRatioF();
    if (ratio == 1.0) GTEST_SKIP() << "runs only on a scaled screen (QT_SCALE_FACTOR=2 or 1.5)";
    const struct {
        int Flags;
        QMessageBox::Icon Icon;
    } cases[] = {{TMessageBox::mbIconInformation, QMessageBox::Information},
                 {TMessageBox::mbIconQuestion, QMessageBox::Question},
                 {TMessageBox::mbIconWarning, QMessageBox::Warning}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Icon);
        QPixmap shown;
        QMessageBox::Icon kind = QMessageBox::NoIcon;
        TModalScript script({[&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            kind = box->icon();
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")))
                shown = label->pixmap();
            PressEscape()(modal);
        }});
        TMessageBox::Show(QStringLiteral("Text"), QStringLiteral("Caption"),
                          TMessageBox::mbOk | c.Flags);
        script.AnswerOpen();
        EXPECT_EQ(kind, c.Icon) << "the box still knows its kind (its sound, its role)";
        // As large as on an unscaled screen, where Fusion's pictures are 32 pixels a side, with
        // as many device pixels as the screen has there: 64 a side at scale 2.
        EXPECT_EQ(shown.devicePixelRatio(), ratio);
        EXPECT_EQ(shown.size(), QSize(32, 32) * ratio);
    }
}

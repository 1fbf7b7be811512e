// The window icon compiled into the program and the theme icons the install rules pick up.
#include "TestSupport.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// Loads each icon picture and compares its pixel size with the one expected of it, taking the
// window icons from the Qt resources and the others from the source tree.
TEST(Icon, EveryRenderingHasItsNamedSize) {
    for (int size : {32, 48}) {
        const QImage window(QStringLiteral(":/icon/%1x%1.png").arg(size));
        ASSERT_FALSE(window.isNull()) << "the window icon is not compiled into the program";
        EXPECT_EQ(window.size(), QSize(size, size));
        EXPECT_TRUE(window.hasAlphaChannel()) << "the rounded corners need transparency";
    }
    // A picture that fails to load has size 0x0, so this check also catches a missing file.
    const QImage large(SourceDir() + QStringLiteral("assets/icon/Platterdash.png"));
    EXPECT_EQ(large.size(), QSize(256, 256));

    for (int size : {16, 32, 48, 64, 128}) {
        const QString path =
            SourceDir() + QStringLiteral("assets/icon/hicolor/%1x%1.png").arg(size);
        const QImage image(path);
        ASSERT_FALSE(image.isNull()) << qPrintable(path);
        EXPECT_EQ(image.size(), QSize(size, size)) << qPrintable(path);
    }
}

} // namespace

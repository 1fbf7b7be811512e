// The help pages as the build installs them beside the executable: present, self-contained, and
// with every link landing on a file or an anchor that exists.
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

QString HelpDir() { return BinaryDir() + "Help/"; }

QString ReadText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Every href= and src= value of the page, in order.
QStringList LinkTargets(const QString& html) {
    QStringList targets;
    static const QRegularExpression attribute(
        QStringLiteral(R"re((?:href|src)\s*=\s*(?:"([^"]*)"|'([^']*)'))re"),
        QRegularExpression::CaseInsensitiveOption);
    for (auto it = attribute.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        targets << (match.captured(1).isNull() ? match.captured(2) : match.captured(1));
    }
    return targets;
}

QSet<QString> Anchors(const QString& html) {
    QSet<QString> ids;
    static const QRegularExpression id(QStringLiteral(R"re(\sid\s*=\s*"([^"]+)")re"));
    for (auto it = id.globalMatch(html); it.hasNext();) ids << it.next().captured(1);
    return ids;
}

// The English page and each language's (index.<language>.html): every link lands, and a
// translated page has the same anchors as the English one.
TEST(HelpPage, LinksResolveToLocalFilesAndAnchors) {
    const QString english = ReadText(HelpDir() + "index.html");
    ASSERT_FALSE(english.isEmpty()) << "missing: " << qPrintable(HelpDir() + "index.html");
    for (const QString& name : QDir(HelpDir()).entryList({"index*.html"}, QDir::Files)) {
        SCOPED_TRACE(name.toStdString());
        const QString html = ReadText(HelpDir() + name);
        if (name != "index.html") EXPECT_EQ(Anchors(html), Anchors(english));
        const QStringList targets = LinkTargets(html);
        ASSERT_FALSE(targets.isEmpty());
        for (const QString& target : targets) {
            SCOPED_TRACE(target.toStdString());
            const QUrl url(target);
            EXPECT_TRUE(url.isRelative() && url.host().isEmpty()) << "not a local link";
            if (!url.path().isEmpty()) {
                EXPECT_TRUE(QFileInfo(HelpDir() + url.path()).isFile()) << "no such file";
            }
            if (url.hasFragment()) {
                const QString page = url.path().isEmpty() ? html : ReadText(HelpDir() + url.path());
                EXPECT_TRUE(Anchors(page).contains(url.fragment())) << "no such anchor";
            }
        }
    }
}

// The page must open the same in any browser and without a network: no scripts, no addresses
// elsewhere, in the page or in any style sheet beside it.
TEST(HelpPage, HasNoScriptsOrExternalAddresses) {
    const QStringList files = QDir(HelpDir()).entryList({"*.html", "*.css"}, QDir::Files);
    ASSERT_TRUE(files.contains("index.html"));
    static const QRegularExpression external(
        QStringLiteral(
            R"re(<script|javascript:|\bon[a-z]+\s*=|(https?|ftp):|url\(\s*['"]?//|@import)re"),
        QRegularExpression::CaseInsensitiveOption);
    for (const QString& name : files) {
        const QString text = ReadText(HelpDir() + name);
        const auto match = external.match(text);
        EXPECT_FALSE(match.hasMatch()) << qPrintable(name) << ": " << qPrintable(match.captured());
    }
}

} // namespace

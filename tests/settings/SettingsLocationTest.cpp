// Where the settings live: the per-user file's name, and how the file to be written is prepared.
#include "TestSupport.h"
#include "TestSystem.h"

#include "settings/SettingsFile.h"
#include "settings/format/IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << qPrintable(path);
    ASSERT_EQ(file.write(bytes), bytes.size());
}

TEST(SettingsLocation, UserFileFollowsXdgConfigHome) {
    if (const auto why = Unsupported(sfXdgConfigHome)) GTEST_SKIP() << *why;
    const QString app = QCoreApplication::applicationName();
    {
        TConfigHome home("/tmp/config-home/");
        EXPECT_EQ(UserSettingsFileName(), "/tmp/config-home/" + app + "/Settings.ini");
    }
    {
        // A relative value is not to be used: the file would land in whatever folder the game
        // was started from.
        TConfigHome home("relative/config");
        EXPECT_EQ(UserSettingsFileName(), QDir::homePath() + "/.config/" + app + "/Settings.ini");
    }
}

// Starting the per-user file: the copy beside the executable is carried over with its other
// sections, and the missing folders are created for the owner alone.
TEST(SettingsLocation, PerUserFileStartsFromTheCopyBesideTheExecutable) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString beside = temp.filePath("game/Settings.ini");
    const QString user = temp.filePath("config/Platterdash/Settings.ini");
    ASSERT_TRUE(QDir().mkpath(temp.filePath("game")));
    WriteFile(beside, "[Other]\r\na=1\r\n\r\n[Settings]\r\nValues=250,-1,0,7,3,4,0\r\n\r\n");

    std::optional<TMemIniFile> ini = OpenSettingsForSaving({beside, user});
    ASSERT_TRUE(ini);
    EXPECT_EQ(ini->FileName(), user);
    EXPECT_EQ(ini->Text(), "[Other]\r\na=1\r\n\r\n[Settings]\r\nValues=250,-1,0,7,3,4,0\r\n\r\n");
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    for (const char* folder : {"config", "config/Platterdash"}) {
        SCOPED_TRACE(folder);
        EXPECT_TRUE(QFileInfo(temp.filePath(folder)).isDir());
        if (!Unsupported(sfOwnerOnlyFolders)) {
            EXPECT_EQ(QFile::permissions(temp.filePath(folder)) &
                          ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                      ownerOnly);
        }
    }
    EXPECT_TRUE(ini->Save());
    EXPECT_TRUE(QFileInfo(beside).isFile()) << "the copy beside the executable stays";

    // A copy that cannot be read (a folder in its place) gives an empty start, not a failure.
    const QString unreadable = temp.filePath("unreadable/Settings.ini");
    ASSERT_TRUE(QDir().mkpath(unreadable));
    ini = OpenSettingsForSaving({unreadable, temp.filePath("config2/Settings.ini")});
    ASSERT_TRUE(ini);
    EXPECT_EQ(ini->Text(), "");
}

// A per-user folder that cannot be created: a file stands where a folder above it should be,
// which stops root as well.
TEST(SettingsLocation, FolderThatCannotBeCreatedFails) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    WriteFile(temp.filePath("config"), "not a folder");
    EXPECT_FALSE(OpenSettingsForSaving(
        {temp.filePath("Settings.ini"), temp.filePath("config/Platterdash/Settings.ini")}));
}

} // namespace

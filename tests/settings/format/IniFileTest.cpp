// The in-memory ini file: reading rules, the written layout, lookups, changes and saving.
#include "settings/format/IniFile.h"

#include "TestSystem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Gives the text as the ini lays it out after parsing. Neither Load nor Save is called, so no file
// is needed.
std::string Parsed(const std::string& text) {
    TMemIniFile ini(QString{});
    ini.SetText(text);
    return ini.Text();
}

// The marker keeps a file that cannot be opened from comparing equal to an empty one.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// WriteOnly by itself truncates, so a shorter text leaves no tail of an earlier one. The helper
// returns void because ASSERT needs that; a failure ends this helper, not the calling test.
void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

} // namespace

TEST(IniFileTest, ParseThenWriteTable) {
    struct TCase {
        const char* Name;
        std::string Input;
        std::string Written;
    };
    // The expected texts share one layout: CRLF line ends, no blanks around names and values, and
    // an empty line after each section, the last one included. In the LF CR row, "[A]\n\rx=1"
    // splits into "[A]", an empty line and "x=1"; the empty line is dropped, so the result looks
    // as if there had been one break.
    const TCase cases[] = {
        {"empty file", "", ""},
        {"the program's own file", "[Settings]\r\nValues=100,0,-1,0,6,8,-1,120,80,\r\n\r\n",
         "[Settings]\r\nValues=100,0,-1,0,6,8,-1,120,80,\r\n\r\n"},
        {"LF endings", "[A]\nx=1\ny=2\n", "[A]\r\nx=1\r\ny=2\r\n\r\n"},
        {"CR endings", "[A]\rx=1\ry=2", "[A]\r\nx=1\r\ny=2\r\n\r\n"},
        {"mixed endings, no final break", "[A]\r\nx=1\ry=2\nz=3",
         "[A]\r\nx=1\r\ny=2\r\nz=3\r\n\r\n"},
        {"LF CR is two breaks", "[A]\n\rx=1\n\r", "[A]\r\nx=1\r\n\r\n"},
        {"blanks trimmed around lines, names and values",
         "  [ Sec ]  \r\n\t key  =  a value \r\n=v\r\nk=\r\n",
         "[Sec]\r\nkey=a value\r\n=v\r\nk=\r\n\r\n"},
        {"only the first '=' splits", "[A]\r\nk = a=b\r\n", "[A]\r\nk=a=b\r\n\r\n"},
        {"comments and empty lines dropped", "[A]\r\n; note\r\n\r\n  ;indented\r\nx=1\r\n\r\n\r\n",
         "[A]\r\nx=1\r\n\r\n"},
        {"a ';' later in the line is no comment", "[A]\r\nx=1;2\r\n", "[A]\r\nx=1;2\r\n\r\n"},
        {"non-entry lines kept in place", "[A]\r\nx=1\r\n  free text  \r\n[open\r\ny=2\r\n",
         "[A]\r\nx=1\r\nfree text\r\n[open\r\ny=2\r\n\r\n"},
        {"lines before the first section dropped", "x=1\r\nloose\r\n;c\r\n[A]\r\ny=2\r\n",
         "[A]\r\ny=2\r\n\r\n"},
        {"sections kept in order, empty ones too", "[B]\r\nb=2\r\n[A]\r\n[C]\r\nc=3\r\n",
         "[B]\r\nb=2\r\n\r\n[A]\r\n\r\n[C]\r\nc=3\r\n\r\n"},
        {"8-bit bytes pass through", "[\xE4]\r\n\xFC=\xDF\x80\r\n",
         "[\xE4]\r\n\xFC=\xDF\x80\r\n\r\n"},
        {"no lines at all in the file but blanks", " \r\n\t\n", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        std::string written = Parsed(c.Input);
        EXPECT_EQ(written, c.Written);
        // Parsing the output again must change nothing, or a file would drift a little with every
        // load and save.
        EXPECT_EQ(Parsed(written), written) << "the written layout must read back unchanged";
    }
}

TEST(IniFileTest, LookupIgnoresCaseAndSeesOnlyEntries) {
    TMemIniFile ini(QString{});
    // The section holds the key twice in different case, and a line without '=' that must not be
    // found as a key.
    ini.SetText("[Other]\r\nValues=other\r\n[settings]\r\nfree line\r\nVALUES= 1,2 \r\n"
                "values=second\r\n");
    // The first of the two entries wins, and its value comes back without the blanks around it.
    EXPECT_EQ(ini.ReadString("Settings", "Values", "d"), "1,2");
    EXPECT_EQ(ini.ReadString("SETTINGS", "values", "d"), "1,2");
    EXPECT_EQ(ini.ReadString("Other", "values", "d"), "other");
    EXPECT_EQ(ini.ReadString("Settings", "free line", "d"), "d");
    EXPECT_EQ(ini.ReadString("Settings", "Missing", "d"), "d");
    EXPECT_EQ(ini.ReadString("Missing", "Values", ""), "");
    EXPECT_EQ(ini.ReadString("Other", "Values", "d"), "other");
}

TEST(IniFileTest, WriteStringPlacesEntries) {
    struct TCase {
        const char* Name;
        std::string Input;
        std::string Written;
    };
    const std::string section = "Settings", key = "Values", value = "1,2,";
    // A replaced entry keeps the spelling the file had: writing "Values" over "values=old" gives
    // "values=1,2,", and [SETTINGS] stays in capitals. Only a new entry or section takes the
    // spelling passed in.
    const TCase cases[] = {
        {"empty ini gets the section", "", "[Settings]\r\nValues=1,2,\r\n\r\n"},
        {"existing entry replaced where it stands, whatever its case",
         "[A]\r\na=1\r\n[SETTINGS]\r\nx=1\r\nvalues=old\r\ny=2\r\n[B]\r\nb=2\r\n",
         "[A]\r\na=1\r\n\r\n[SETTINGS]\r\nx=1\r\nvalues=1,2,\r\ny=2\r\n\r\n[B]\r\nb=2\r\n\r\n"},
        {"missing key added at the end of its section, after kept lines",
         "[Settings]\r\nx=1\r\nfree\r\n[B]\r\nb=2\r\n",
         "[Settings]\r\nx=1\r\nfree\r\nValues=1,2,\r\n\r\n[B]\r\nb=2\r\n\r\n"},
        {"a kept line named like the key is no entry", "[Settings]\r\nValues\r\n",
         "[Settings]\r\nValues\r\nValues=1,2,\r\n\r\n"},
        {"missing section added at the end of the file", "[A]\r\na=1\r\n[B]\r\n",
         "[A]\r\na=1\r\n\r\n[B]\r\n\r\n[Settings]\r\nValues=1,2,\r\n\r\n"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TMemIniFile ini(QString{});
        ini.SetText(c.Input);
        ini.WriteString(section, key, value);
        EXPECT_EQ(ini.Text(), c.Written);
        // Looking the entry up again proves that the lookup finds the one just written, even below
        // a kept line that reads "Values".
        EXPECT_EQ(ini.ReadString(section, key, "d"), value);
    }
}

TEST(IniFileTest, LoadAndSaveThroughTheFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("Settings.ini");

    TMemIniFile ini(path);
    ASSERT_TRUE(ini.Load()) << "a missing file is an empty ini";
    EXPECT_EQ(ini.Text(), "");
    ini.WriteString("Settings", "Values", "100,0,-1,0,6,8,-1,120,80,");
    ASSERT_TRUE(ini.Save());
    EXPECT_EQ(ReadAll(path), "[Settings]\r\nValues=100,0,-1,0,6,8,-1,120,80,\r\n\r\n");

    // This text differs from the written layout on purpose. After the save the comment is gone,
    // the LF ends are CRLF, "k = v" has lost its blanks, and "note" still follows the replaced
    // entry.
    WriteAll(path, "; mine\n[Keep]\nk = v\n[Settings]\nValues=old\nnote\n");
    TMemIniFile again(path);
    ASSERT_TRUE(again.Load());
    EXPECT_EQ(again.ReadString("settings", "values", ""), "old");
    again.WriteString("Settings", "Values", "new");
    ASSERT_TRUE(again.Save());
    EXPECT_EQ(ReadAll(path), "[Keep]\r\nk=v\r\n\r\n[Settings]\r\nValues=new\r\nnote\r\n\r\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Settings.ini"})
        << "no temporary file left behind";

    // Load replaces what the ini held before.
    WriteAll(path, "[Only]\r\na=1\r\n");
    // The object still holds [Keep] and [Settings] from the save above, so a Load that merged
    // would show them here.
    ASSERT_TRUE(again.Load());
    EXPECT_EQ(again.Text(), "[Only]\r\na=1\r\n\r\n");
}

TEST(IniFileTest, UnreadableFileFailsToLoad) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A folder where the file should be exists but cannot be read as a file, even by root.
    ASSERT_TRUE(QDir(dir.path()).mkdir("Settings.ini"));
    TMemIniFile ini(dir.filePath("Settings.ini"));
    // Content is set first so that the empty text below shows that a failed Load discards it. A
    // missing file also leaves the ini empty, but there Load returns true.
    ini.SetText("[A]\r\na=1\r\n");
    EXPECT_FALSE(ini.Load());
    EXPECT_EQ(ini.Text(), "");
}

TEST(IniFileTest, FailedSaveLeavesNothingBehind) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The parent of the path is a regular file: no folder to write in, even for root.
    const QString parent = dir.filePath("plain");
    WriteAll(parent, "not a folder");
    TMemIniFile ini(parent + "/Settings.ini");
    ini.WriteString("Settings", "Values", "1");
    EXPECT_FALSE(ini.Save());
    // The file standing in the way must keep its bytes; the failed Save may not replace it with a
    // folder.
    EXPECT_EQ(ReadAll(parent), "not a folder");
}

TEST(IniFileTest, WriteProtectedFileOrFolderKeepsTheOldFile) {
    const QByteArray old = "[Settings]\r\nValues=old\r\n\r\n";
    // GTEST_SKIP returns from the test, so calling it inside the loop would drop the case still to
    // come. The reason is kept until both cases have had their turn.
    std::optional<std::string> skipped;
    for (bool protectFolder : {false, true}) {
        SCOPED_TRACE(protectFolder ? "read-only folder" : "read-only file");
        if (const auto why =
                Unsupported(protectFolder ? sfWriteProtectedFolder : sfWriteProtectedFile)) {
            skipped = why;
            continue;
        }
        // Declared before the temporary folder, so it is destroyed after it, and the folder is
        // removed while this object still exists. Each case gets its own.
        const THeldToFileModes modes;
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath("Settings.ini");
        WriteAll(path, old);
        const QString target = protectFolder ? dir.path() : path;
        // Kept for the end of the case, where the folder has to become writable again.
        const QFileDevice::Permissions before = QFile::permissions(target);
        // The execute bit matters for the folder: without it the file inside could not be reached,
        // and Load would fail before Save is tried.
        ASSERT_TRUE(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::ExeOwner));

        TMemIniFile ini(path);
        ASSERT_TRUE(ini.Load());
        ini.WriteString("Settings", "Values", "new");
        // On POSIX systems a rename over a read-only file needs write permission on the folder
        // only, so the read-only file case does not follow from the file's mode alone: Save itself
        // has to refuse.
        EXPECT_FALSE(ini.Save());
        EXPECT_EQ(ReadAll(path), old);

        // A read-only folder would keep QTemporaryDir from deleting the file in it. The two checks
        // above are EXPECT, so this line is reached even when they fail.
        QFile::setPermissions(target, before);
    }
    // Reached after the loop, so a case that could run has already been checked when the test is
    // reported as skipped.
    if (skipped) GTEST_SKIP() << "a case left out: " << *skipped;
}

// An ini file held in memory: read whole, looked up and changed in memory, written back whole.
#pragma once

#include <QString>
#include <string>
#include <string_view>
#include <vector>

// The file is 8-bit text and is handled as bytes. Reading accepts lines ending in CR LF, CR or
// LF; trims each line of blanks and control characters; drops empty lines, lines starting with
// ';' and lines before the first "[section]". Inside a section a line holding '=' is an entry
// (name and value trimmed); any other line is kept in place and written back, but is no entry.
// Section and key names match without regard to ASCII letter case; when a name occurs twice,
// the first one counts. Writing gives, for each section in order, "[name]", its lines ("name=value"
// or the kept line) and one empty line, every line ending in CR LF.
class TMemIniFile {
public:
    explicit TMemIniFile(const QString& fileName);

    const QString& FileName() const { return FFileName; }

    // Replaces the content with the file's. A missing file gives an empty ini and counts as
    // success; a file that exists but cannot be read returns false and leaves the ini empty.
    bool Load();
    // Writes Text() to the file through a temporary file in the same folder that is then renamed
    // over it, so a failed or interrupted save leaves the old file whole. A file that exists but
    // is write-protected is left alone too. Returns false on any failure.
    bool Save() const;

    // Replaces the content by parsing the text of a whole file.
    void SetText(std::string_view text);
    std::string Text() const;

    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;
    // An existing entry is replaced where it stands; a missing key is added at the end of its
    // section, a missing section at the end of the file.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);

private:
    // A line of a section: an entry, or (IsEntry false) a kept line whose text is in Name.
    struct TIniLine {
        bool IsEntry = false;
        std::string Name;
        std::string Value;
    };
    struct TIniSection {
        std::string Name;
        std::vector<TIniLine> Lines;
    };

    TIniSection* FindSection(std::string_view name);
    const TIniSection* FindSection(std::string_view name) const;

    QString FFileName;
    std::vector<TIniSection> FSections;
};

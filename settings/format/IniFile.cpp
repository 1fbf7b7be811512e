// An ini file held in memory: read whole, looked up and changed in memory, written back whole.
#include "settings/format/IniFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <utility>

namespace {

// Without the cast, bytes from 0x80 up (as in UTF-8 text) would be negative where char is signed,
// and would be trimmed as blanks.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads as many characters of b as a holds.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return LowerAscii(x) == LowerAscii(y);
           });
}

} // namespace

TMemIniFile::TMemIniFile(const QString& fileName) : FFileName(fileName) {}

bool TMemIniFile::Load() {
    FSections.clear();
    QFile file(FFileName);
    if (!file.exists()) return true;
    if (!file.open(QIODevice::ReadOnly)) return false;
    QByteArray bytes = file.readAll();
    // readAll returns whatever it got even when reading fails, so only error() tells a partial
    // read from a short file; the sections stay empty then.
    if (file.error() != QFileDevice::NoError) return false;
    SetText(std::string_view(bytes.constData(), size_t(bytes.size())));
    return true;
}

bool TMemIniFile::Save() const {
    QFileInfo info(FFileName);
    if (info.exists() && !info.isWritable()) return false;
    // QSaveFile writes a temporary file beside the target and renames it over the target only
    // on commit(); direct writing, its fallback for unwritable folders, stays off.
    QSaveFile file(FFileName);
    if (!file.open(QIODevice::WriteOnly)) return false;
    std::string text = Text();
    if (file.write(text.data(), qint64(text.size())) != qint64(text.size())) {
        file.cancelWriting();
        return false;
    }
    // Buffered data may reach the disk only here, so a full disk can still show up as a failed
    // commit after write reported success.
    return file.commit();
}

void TMemIniFile::SetText(std::string_view text) {
    FSections.clear();
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = Trim(text.substr(pos, end - pos));
        pos = end;
        if (pos < text.size()) {
            // CR LF counts as one line end: in "a\r\nb" the line ends at 1 and the next starts at
            // 3. At least one character is skipped, so the loop moves on.
            bool crlf = text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n';
            pos += crlf ? 2 : 1;
        }

        if (line.empty() || line.front() == ';') continue;
        // "[ Main ]" opens section "Main". "[Main] x" does not end in ']', so it goes on as an
        // ordinary line of the section before it. A repeated header adds a second section, which
        // is written back but not found by name.
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            FSections.push_back({std::string(Trim(line.substr(1, line.size() - 2))), {}});
            continue;
        }
        if (FSections.empty()) continue;
        TIniLine entry;
        // The first '=' splits, so "a=b=c" is the entry "a" with the value "b=c".
        size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            entry.Name = line;
        } else {
            entry.IsEntry = true;
            entry.Name = Trim(line.substr(0, equals));
            entry.Value = Trim(line.substr(equals + 1));
        }
        FSections.back().Lines.push_back(std::move(entry));
    }
}

std::string TMemIniFile::Text() const {
    std::string text;
    for (const TIniSection& section : FSections) {
        text += '[';
        text += section.Name;
        text += "]\r\n";
        for (const TIniLine& line : section.Lines) {
            text += line.Name;
            if (line.IsEntry) {
                text += '=';
                text += line.Value;
            }
            text += "\r\n";
        }
        text += "\r\n";
    }
    return text;
}

std::string TMemIniFile::ReadString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue) const {
    // Only the first section of that name is searched. An entry with nothing after '=' returns an
    // empty string, not the default.
    if (const TIniSection* found = FindSection(section))
        for (const TIniLine& line : found->Lines)
            if (line.IsEntry && SameName(line.Name, key)) return line.Value;
    return std::string(defaultValue);
}

void TMemIniFile::WriteString(std::string_view section, std::string_view key,
                              std::string_view value) {
    TIniSection* found = FindSection(section);
    if (!found) {
        FSections.push_back({std::string(section), {}});
        // Taken after push_back, which may move the sections in memory.
        found = &FSections.back();
    }
    for (TIniLine& line : found->Lines) {
        if (line.IsEntry && SameName(line.Name, key)) {
            // The name keeps the spelling it has in the file, whatever letter case key uses.
            line.Value = value;
            return;
        }
    }
    found->Lines.push_back({true, std::string(key), std::string(value)});
}

TMemIniFile::TIniSection* TMemIniFile::FindSection(std::string_view name) {
    // as_const selects the const overload; without it this function would call itself endlessly.
    return const_cast<TIniSection*>(std::as_const(*this).FindSection(name));
}

// The pointer holds only until FSections next changes.
const TMemIniFile::TIniSection* TMemIniFile::FindSection(std::string_view name) const {
    for (const TIniSection& section : FSections)
        if (SameName(section.Name, name)) return &section;
    return nullptr;
}

// The folders of a web page: files live in the page's memory and go with it, so the per-user
// folder is copied into the browser's storage (localStorage, one entry a file under
// "<application name>/<file name>", each byte one character) and back. The page's own folder,
// the program's, is read-only to the game: the settings always go to the per-user folder.
#include "platform/Folders.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

// In web/library.js, as every call into the browser.
extern "C" {
int platterdash_storage_count();
// The key at `index` into `out` (UTF-8, terminated); its length, or -1.
int platterdash_storage_key(int index, char* out, int capacity);
// The number of bytes the entry holds, or -1 when there is none.
int platterdash_storage_size(const char* key);
void platterdash_storage_read(const char* key, unsigned char* out, int size);
// 0 when the storage refused.
int platterdash_storage_write(const char* key, const unsigned char* data, int size);
}

namespace {

// The browser's storage may refuse (private browsing, storage turned off, full): every call
// then finds nothing, or keeps nothing, and the game goes on with its defaults.

// The entries of this program: "<application name>/".
QString KeyPrefix() { return QCoreApplication::applicationName() + u'/'; }

QString ConfigFolder() {
    return QDir::homePath() + QStringLiteral("/.config/") + QCoreApplication::applicationName();
}

bool IsLockFile(const QString& name) { return name.endsWith(QLatin1String(".lock")); }

// The folder's files whose last copy the storage refused (full, or turned off): the folder's is
// newer than the storage's, and filling the folder again must not put the older one over it,
// or what was saved since (a high score) would be lost once the storage takes writes again.
QSet<QString>& UnkeptFiles() {
    static QSet<QString> names;
    return names;
}

// Fills the folder with the storage's files as they are now: another tab of the game may have
// saved since.
void RestoreFolder(const QString& folder) {
    QDir().mkpath(folder);
    const QString prefix = KeyPrefix();
    const int count = platterdash_storage_count();
    for (int i = 0; i < count; ++i) {
        char key[256];
        if (platterdash_storage_key(i, key, sizeof key) < 0) continue;
        const QString name = QString::fromUtf8(key);
        if (!name.startsWith(prefix)) continue;
        const QString fileName = name.mid(prefix.size());
        if (fileName.isEmpty() || fileName.contains(u'/') || IsLockFile(fileName)) continue;
        if (UnkeptFiles().contains(fileName)) continue;
        const int size = platterdash_storage_size(key);
        if (size < 0) continue;
        QByteArray bytes(size, Qt::Uninitialized);
        platterdash_storage_read(key, reinterpret_cast<unsigned char*>(bytes.data()), size);
        QFile file(folder + u'/' + fileName);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
    }
}

} // namespace

QString UserConfigFolder() {
    static bool restored = false;
    const QString folder = ConfigFolder();
    if (!restored) {
        restored = true;
        RestoreFolder(folder);
    }
    return folder;
}

bool CanCreateFilesIn(const QString& folder) {
    const QString own = ConfigFolder();
    const QString asked = QDir::cleanPath(QDir(folder).absolutePath());
    return asked == own || asked.startsWith(own + u'/');
}

bool MakeUserFolder(const QString& folder) {
    if (QDir::cleanPath(folder) == ConfigFolder()) RestoreFolder(folder);
    return QDir().mkpath(folder);
}

bool KeepUserFolder() {
    bool kept = true;
    const QString folder = ConfigFolder();
    const QString prefix = KeyPrefix();
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    for (const QString& name : names) {
        if (IsLockFile(name)) continue;
        QFile file(folder + u'/' + name);
        if (!file.open(QIODevice::ReadOnly)) {
            kept = false;
            continue;
        }
        const QByteArray bytes = file.readAll();
        if (platterdash_storage_write((prefix + name).toUtf8().constData(),
                                      reinterpret_cast<const unsigned char*>(bytes.constData()),
                                      int(bytes.size()))) {
            UnkeptFiles().remove(name);
        } else {
            UnkeptFiles().insert(name);
            kept = false;
        }
    }
    return kept;
}

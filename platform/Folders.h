// The folders a program keeps its files in, as each system has them.
#pragma once

#include <QString>

// The per-user folder of this program's settings, without a trailing separator:
// $XDG_CONFIG_HOME/<application name> (else ~/.config/<application name>) on POSIX systems,
// %LOCALAPPDATA%\<application name> on Windows, ~/.config/<application name> in a web page's
// memory, filled from the browser's storage at the first call and whenever it is made.
QString UserConfigFolder();

// Whether this process can create files in `folder`. On POSIX systems the file modes tell; on
// Windows only trying tells, since an ACL can refuse what the attributes allow.
bool CanCreateFilesIn(const QString& folder);

// Creates `folder` and any missing folder above it, readable by the player alone where the
// system has such modes (POSIX: 0700, as the XDG base directory rules ask; on Windows the
// per-user folders are private already). True when the folder is there, also when another
// process created it meanwhile.
bool MakeUserFolder(const QString& folder);

// Keeps what the per-user folder holds now past the end of the program where the system would
// not: a web page's files live in memory, so there its files (but lock files) are copied into
// the browser's storage, from which the folder is filled again when the page is next opened.
// Other systems keep files themselves: nothing to do. Call it once a file there is complete.
// False when a file could not be kept (the browser's storage full or turned off).
bool KeepUserFolder();

// Shared fixtures of the tests.
#pragma once

#include <QString>

// The folder of the source tree and of the build tree, ending in '/'.
QString SourceDir();
QString BinaryDir();

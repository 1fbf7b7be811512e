// Shared fixtures of the tests.
#include "TestSupport.h"

QString SourceDir() { return QStringLiteral(PLATTERDASH_SOURCE_DIR "/"); }
QString BinaryDir() { return QStringLiteral(PLATTERDASH_BINARY_DIR "/"); }

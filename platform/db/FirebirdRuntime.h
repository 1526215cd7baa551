#pragma once
#include <QString>

namespace db {

// The process's private Firebird root: its own firebird.conf (UDF access
// limited to the root's UDF folder), a real copy of the character-set
// library, and the engine's lock files. Set up before the first attach.
class FirebirdRuntime {
public:
    // Creates the root when needed and points FIREBIRD and FIREBIRD_LOCK at it.
    // Safe to call more than once; only the first call does the work.
    static void ensure();
    // The root folder: $LUMORA_FBROOT, else "firebird" beside the executable.
    static QString rootPath();
    static QString udfPath();
};

} // namespace db

#pragma once
// Every test process runs with LUMORA_HOME at a temporary folder of its own,
// removed at exit, so that nothing lands in the build's program folder.
// A test that points LUMORA_HOME elsewhere puts it back with restoreHome().

namespace testdb {

void restoreHome();

} // namespace testdb

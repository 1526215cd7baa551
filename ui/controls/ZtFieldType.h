#pragma once
// How values are written into SQL: quoted text or a bare number.
enum TZtFFieldType { FtString, ftInteger };

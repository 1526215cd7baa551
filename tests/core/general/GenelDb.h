#pragma once
// A general component on a fresh year database through the connection class.
#include "core/general/ZtGenel.h"
#include "tests/support/AdDbTest.h"

class GenelDbTest : public testdb::AdDbTest {
protected:
    TZtGenelCmp g;
};

#include "tests/edocument/integrators/izibiz/IzibizFixture.h"

// The header and its current account, driven through the form.
#include "tests/documents/invoice/forms/FaturaFormFixture.h"

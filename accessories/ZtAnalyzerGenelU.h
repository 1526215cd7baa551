#pragma once
// The property names of the unique-fact kinds.
#include "shell/mainwindow/CevrimiciArayuz.h"

#include <QString>

QString UniqueTypeAdi(TUniqueType T);

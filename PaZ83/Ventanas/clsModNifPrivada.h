#pragma once
// The program's configuration of the NIF change (tables holding NIFs, the persons table, the
// working database, the dialog's messages and the acceptance rule of a new NIF) lives beside its
// dialog, F_NIF, which it owns and which calls back into it.
#include "F_NIF.h"

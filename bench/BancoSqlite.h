#pragma once
// A statement run on a bare sqlite3 connection, for the benchmarks that build their data with it.
#include <sqlite3.h>

#include <cstdio>

namespace Banco {

// False, after printing the engine's message, when the statement fails.
inline bool booEjecutar(sqlite3* db, const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &err) == SQLITE_OK) return true;
    std::fprintf(stderr, "%s: %s\n", sql, err ? err : "?");
    sqlite3_free(err);
    return false;
}

} // namespace Banco

#pragma once
// Shared by the test executables that open databases. Faults of the file system forced through
// SQLite's own file layer, so that they hold whoever runs the tests (root ignores a chmod):
// chosen database files open read-only, as SQLite opens a file the system write-protects, or
// every write to them (and to their journals) fails as on a full disk.
//
//   PruebaBD::FallosFichero fallos;           // installed as the default file layer
//   fallos.SoloLectura(strRutaBD);
//   fallos.DiscoLleno(strRutaBloqueos);
//   ... // uninstalled when it goes out of scope
#include <QFileInfo>
#include <QSet>
#include <QString>
#include <gtest/gtest.h>

#include <cstring>
#include <sqlite3.h>

namespace PruebaBD {

class FallosFichero {
public:
    FallosFichero() {
        Estado& e = estado();
        e.pReal = sqlite3_vfs_find(nullptr);
        EXPECT_NE(e.pReal, nullptr);
        if (!e.pReal) return;
        e.vfs = *e.pReal;
        e.vfs.zName = "zj_fallos";
        e.vfs.pNext = nullptr;
        e.vfs.szOsFile = static_cast<int>(sizeof(Fichero)) + e.pReal->szOsFile;
        e.vfs.xOpen = &Abrir;
        e.soloLectura.clear();
        e.discoLleno.clear();
        EXPECT_EQ(sqlite3_vfs_register(&e.vfs, 1), SQLITE_OK);
    }
    ~FallosFichero() {
        Estado& e = estado();
        sqlite3_vfs_unregister(&e.vfs);
        e.soloLectura.clear();
        e.discoLleno.clear();
    }
    FallosFichero(const FallosFichero&) = delete;
    FallosFichero& operator=(const FallosFichero&) = delete;

    // Opened read-only from now on, whatever the caller asks.
    void SoloLectura(const QString& strRuta) { estado().soloLectura.insert(strClave(strRuta)); }
    // Every write to the file and its journal fails from now on with "disk full".
    void DiscoLleno(const QString& strRuta) { estado().discoLleno.insert(strClave(strRuta)); }
    // No fault from now on, for the files opened from now on (a journal is opened for each
    // transaction).
    void Limpiar() {
        estado().soloLectura.clear();
        estado().discoLleno.clear();
    }

private:
    struct Fichero {
        sqlite3_file base;
        sqlite3_file* pReal;
        bool booLleno;
    };
    struct Estado {
        sqlite3_vfs* pReal = nullptr;
        sqlite3_vfs vfs{};
        sqlite3_io_methods metodos{};
        QSet<QString> soloLectura;
        QSet<QString> discoLleno;
    };
    static Estado& estado() {
        static Estado e;
        return e;
    }
    static QString strClave(const QString& strRuta) { return QFileInfo(strRuta).absoluteFilePath(); }
    static QString strBase(const char* zName) {
        QString s = QString::fromUtf8(zName ? zName : "");
        for (const char* sufijo : {"-journal", "-wal", "-shm"})
            if (s.endsWith(QLatin1String(sufijo))) s.chop(static_cast<int>(std::strlen(sufijo)));
        return strClave(s);
    }
    static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<Fichero*>(f)->pReal; }

    static int Abrir(sqlite3_vfs*, const char* zName, sqlite3_file* f, int flags, int* pOutFlags) {
        Estado& e = estado();
        auto* p = reinterpret_cast<Fichero*>(f);
        p->pReal = reinterpret_cast<sqlite3_file*>(p + 1);
        const QString strNombre = strBase(zName);
        p->booLleno = zName && e.discoLleno.contains(strNombre);
        if (zName && (flags & SQLITE_OPEN_MAIN_DB) && e.soloLectura.contains(strNombre))
            flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        const int rc = e.pReal->xOpen(e.pReal, zName, p->pReal, flags, pOutFlags);
        if (rc != SQLITE_OK || !p->pReal->pMethods) {
            f->pMethods = nullptr;
            return rc;
        }
        // The real file's methods, but for the writes.
        e.metodos = *p->pReal->pMethods;
        e.metodos.xClose = [](sqlite3_file* g) {
            const int r = Real(g)->pMethods->xClose(Real(g));
            g->pMethods = nullptr;
            return r;
        };
        e.metodos.xRead = [](sqlite3_file* g, void* b, int n, sqlite3_int64 o) {
            return Real(g)->pMethods->xRead(Real(g), b, n, o);
        };
        e.metodos.xWrite = [](sqlite3_file* g, const void* b, int n, sqlite3_int64 o) {
            if (reinterpret_cast<Fichero*>(g)->booLleno) return SQLITE_FULL;
            return Real(g)->pMethods->xWrite(Real(g), b, n, o);
        };
        e.metodos.xTruncate = [](sqlite3_file* g, sqlite3_int64 s) {
            return Real(g)->pMethods->xTruncate(Real(g), s);
        };
        e.metodos.xSync = [](sqlite3_file* g, int fl) { return Real(g)->pMethods->xSync(Real(g), fl); };
        e.metodos.xFileSize = [](sqlite3_file* g, sqlite3_int64* s) {
            return Real(g)->pMethods->xFileSize(Real(g), s);
        };
        e.metodos.xLock = [](sqlite3_file* g, int l) { return Real(g)->pMethods->xLock(Real(g), l); };
        e.metodos.xUnlock = [](sqlite3_file* g, int l) { return Real(g)->pMethods->xUnlock(Real(g), l); };
        e.metodos.xCheckReservedLock = [](sqlite3_file* g, int* r) {
            return Real(g)->pMethods->xCheckReservedLock(Real(g), r);
        };
        e.metodos.xFileControl = [](sqlite3_file* g, int op, void* a) {
            return Real(g)->pMethods->xFileControl(Real(g), op, a);
        };
        e.metodos.xSectorSize = [](sqlite3_file* g) { return Real(g)->pMethods->xSectorSize(Real(g)); };
        e.metodos.xDeviceCharacteristics = [](sqlite3_file* g) {
            return Real(g)->pMethods->xDeviceCharacteristics(Real(g));
        };
        // Shared memory (WAL) and memory maps are not used by the rollback journal.
        e.metodos.iVersion = 1;
        f->pMethods = &e.metodos;
        return SQLITE_OK;
    }
};

} // namespace PruebaBD

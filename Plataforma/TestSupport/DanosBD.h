#pragma once
// Shared by the test executables. Damage done to a database file for the tests, with the sqlite3
// tool and byte edits, of the kinds a program meets: indexes that disagree with their table (the
// engine's quick check does not see them, its full check does) and a page overwritten.
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace DanosBD {

// The sqlite3 tool's output on the database (its errors after it).
inline QString Herramienta(const QString& strBD, const QStringList& sentencias) {
    QProcess p;
    QStringList args{QStringLiteral("-batch"), strBD};
    args << sentencias;
    p.start(QStandardPaths::findExecutable(QStringLiteral("sqlite3")), args);
    EXPECT_TRUE(p.waitForFinished(60000));
    return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError()).trimmed();
}

// What the engine's check says of the file: "ok" or the problems.
inline QString Comprobacion(const QString& strBD, bool booCompleta) {
    return Herramienta(strBD, {booCompleta ? QStringLiteral("PRAGMA integrity_check;")
                                           : QStringLiteral("PRAGMA quick_check;")});
}

inline qint64 lngNumero(const QString& strBD, const QString& strSQL) {
    bool booNumero = false;
    const qint64 n = Herramienta(strBD, {strSQL}).toLongLong(&booNumero);
    EXPECT_TRUE(booNumero) << strSQL.toStdString();
    return booNumero ? n : -1;
}

// The two indexes (of one table) swap their pages: each then holds the other's entries, every
// page still well formed.
inline void IntercambiarIndices(const QString& strBD, const QString& strA, const QString& strB) {
    const qint64 a =
        lngNumero(strBD, QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = '%1';").arg(strA));
    const qint64 b =
        lngNumero(strBD, QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = '%1';").arg(strB));
    ASSERT_GT(a, 1);
    ASSERT_GT(b, 1);
    Herramienta(strBD,
                {QStringLiteral(".dbconfig defensive off"),
                 QStringLiteral("PRAGMA writable_schema=ON; UPDATE sqlite_master SET rootpage = CASE name "
                                "WHEN '%1' THEN %3 ELSE %4 END WHERE name IN ('%1', '%2');")
                     .arg(strA, strB)
                     .arg(b)
                     .arg(a)});
}

// The first page of the object: where it begins in the file, and its size.
inline std::pair<qint64, qint64> Pagina(const QString& strBD, const QString& strObjeto) {
    const qint64 lngPagina = lngNumero(
        strBD, QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = '%1';").arg(strObjeto));
    const qint64 lngTamaño = lngNumero(strBD, QStringLiteral("PRAGMA page_size;"));
    EXPECT_GT(lngPagina, 1) << strObjeto.toStdString();
    return {(lngPagina - 1) * lngTamaño, lngTamaño};
}

// The first page of the object, changed by fn and written back in place.
inline void CambiarPagina(const QString& strBD, const QString& strObjeto,
                          const std::function<void(QByteArray&)>& fn) {
    const auto [lngInicio, lngTamaño] = Pagina(strBD, strObjeto);
    QFile f(strBD);
    ASSERT_TRUE(lngInicio > 0 && f.open(QIODevice::ReadWrite) && f.seek(lngInicio));
    QByteArray pagina = f.read(lngTamaño);
    fn(pagina);
    ASSERT_TRUE(f.seek(lngInicio));
    ASSERT_EQ(f.write(pagina), lngTamaño);
}

// In the first page of the object (a table or an index small enough for one page), the bytes de
// become a, of the same length: a key or a value changed on one side only.
inline void CambiarBytes(const QString& strBD, const QString& strObjeto, const QByteArray& de,
                         const QByteArray& a) {
    ASSERT_EQ(de.size(), a.size());
    CambiarPagina(strBD, strObjeto, [&](QByteArray& pagina) {
        const qsizetype i = pagina.indexOf(de);
        ASSERT_GE(i, 0) << "not in the page: " << de.toStdString();
        pagina.replace(i, de.size(), a);
    });
}

// The first page of the object overwritten: the file still opens and its schema still reads.
inline void SobrescribirPagina(const QString& strBD, const QString& strObjeto) {
    CambiarPagina(strBD, strObjeto, [](QByteArray& pagina) { pagina.fill(char(0x7f)); });
}

// One kind of damage done to a file, and whether the quick check sees it.
struct Dano {
    const char* nombre;
    std::function<void(const QString&)> danar;
    bool booLoVeLaRapida;
};

// The damage of the start-up tests to a working database of the program's design, which holds
// recipient lines and the person "22222222J"; and, with the submitter's NIF given, a key changed in
// the submitter's index.
inline std::vector<Dano> DanosBaseTrabajo(const QByteArray& bytNifPresentador = QByteArray()) {
    std::vector<Dano> d = {
        {"índices intercambiados",
         [](const QString& bd) { IntercambiarIndices(bd, "PERCEPTOR_COD_PER", "PERCEPTOR_NIF"); }, false},
        {"una clave cambiada en un índice",
         [](const QString& bd) { CambiarBytes(bd, "sqlite_autoindex_PERSONAS_1", "22222222J", "22222222K"); },
         false},
        {"una página sobrescrita", [](const QString& bd) { SobrescribirPagina(bd, "PERCEPTOR"); }, true},
    };
    if (!bytNifPresentador.isEmpty()) {
        QByteArray bytOtro = bytNifPresentador;
        bytOtro[0] = bytOtro[0] == '9' ? '8' : '9';
        d.push_back({"una clave cambiada en el índice del presentador",
                     [bytNifPresentador, bytOtro](const QString& bd) {
                         CambiarBytes(bd, "PRESENTADOR_NIF", bytNifPresentador, bytOtro);
                     },
                     false});
    }
    return d;
}

} // namespace DanosBD

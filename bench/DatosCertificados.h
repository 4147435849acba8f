#pragma once
// The certificates' synthetic return, shared by the certificate benchmarks: one withholder of
// 10,000 recipients with two payment lines each (one of 2005, one of 2004 with contributions, so
// each recipient has two certificates), every line passing the run's checks; and the
// composition a certificate run makes of them (years, certificate, derivation, data-file lines),
// without the checks and the print module.
#include "Banco.h"
#include "BancoSqlite.h"
#include "ClsMK4R.h"
#include "Coleccion.h"
#include "PAZ83_MAIN.h"
#include "Programa.h"
#include "Variante.h"
#include "clsgestorObjetos.h"

#include <QByteArray>
#include <QString>

#include <sqlite3.h>

#include <memory>

namespace DatosCertificados {

using Plataforma::Coleccion;
using Plataforma::Variante;

constexpr int kPerceptores = 10000;

inline const QString& strRet() {
    return Programa::strNifRetenedor();
}

inline QString strNif(int i) {
    return Programa::strNif(i);
}

// The withholder, the recipients' persons and their lines, in one transaction.
inline bool booDatos(const QString& strBD) {
    sqlite3* db = nullptr;
    if (sqlite3_open(strBD.toUtf8().constData(), &db) != SQLITE_OK) return false;
    const QByteArray ret = strRet().toLatin1();
    const QByteArray sqlRet = "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('" + ret +
                              "', 'EMPRESA SA'); INSERT INTO RETENEDOR (NIF) VALUES ('" + ret + "')";
    bool ok = Banco::booEjecutar(db, "PRAGMA foreign_keys=ON") && Banco::booEjecutar(db, "BEGIN") &&
              Banco::booEjecutar(db, sqlRet.constData());
    sqlite3_stmt* per = nullptr;
    sqlite3_stmt* lin = nullptr;
    ok = ok &&
         sqlite3_prepare_v2(
             db, "INSERT INTO PERSONAS (NIF, NOMBRE, PRO_DES, PRO_COD) VALUES (?, ?, 'VIZCAYA', '48')", -1,
             &per, nullptr) == SQLITE_OK &&
         sqlite3_prepare_v2(
             db,
             "INSERT INTO PERCEPTOR (NIF_RET, NIF, COD_REP, COD_PER, CLAVE_PER, EJ_DEVENGO, "
             "IMP_PERC_INT, RETEN_PRACT, GAS_SEG_SOC, MARCAGASTOS) VALUES (?, ?, '0', ?, 'A', ?, ?, ?, ?, ?)",
             -1, &lin, nullptr) == SQLITE_OK;
    int lngCodPer = 0;
    for (int i = 0; ok && i < kPerceptores; ++i) {
        const QByteArray nif = strNif(i).toLatin1();
        const QByteArray nombre = QStringLiteral("PERCEPTOR NUMERO %1").arg(i).toLatin1();
        sqlite3_bind_text(per, 1, nif.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(per, 2, nombre.constData(), -1, SQLITE_TRANSIENT);
        ok = sqlite3_step(per) == SQLITE_DONE;
        sqlite3_reset(per);
        for (int a = 0; ok && a < 2; ++a) {
            sqlite3_bind_text(lin, 1, ret.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(lin, 2, nif.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(lin, 3, ++lngCodPer);
            sqlite3_bind_int(lin, 4, a == 0 ? 0 : 2004);
            sqlite3_bind_double(lin, 5, 1000.0 + i % 997 + (a ? 0.25 : 0.5));
            sqlite3_bind_double(lin, 6, 150.0 + i % 13);
            sqlite3_bind_double(lin, 7, a == 0 ? 0.0 : 40.0 + i % 7);
            // No contributions, and said so: the line passes the recipient check.
            sqlite3_bind_text(lin, 8, a == 0 ? "S" : "N", -1, SQLITE_STATIC);
            ok = sqlite3_step(lin) == SQLITE_DONE;
            sqlite3_reset(lin);
        }
    }
    sqlite3_finalize(per);
    sqlite3_finalize(lin);
    ok = ok && Banco::booEjecutar(db, "COMMIT");
    sqlite3_close(db);
    return ok;
}

inline std::shared_ptr<Coleccion> Otros() {
    auto o = std::make_shared<Coleccion>();
    const auto& g = *PAZ83::goGestorObjetos;
    g.booCrearObjeto(QStringLiteral("OTROS"), *o);
    g.AsignarValor(QStringLiteral("OTROS"), QStringLiteral("MODELO"), Variante(QStringLiteral("K4R")), *o);
    g.AsignarValor(QStringLiteral("OTROS"), QStringLiteral("IDIOMA"), Variante(QStringLiteral("C")), *o);
    g.AsignarValor(QStringLiteral("OTROS"), QStringLiteral("FIRMA_LOC"), Variante(QStringLiteral("BILBAO")),
                   *o);
    g.AsignarValor(QStringLiteral("OTROS"), QStringLiteral("FIRMA_DIA"), Variante(QStringLiteral("5")), *o);
    g.AsignarValor(QStringLiteral("OTROS"), QStringLiteral("FIRMA_MES"), Variante(QStringLiteral("MARZO")),
                   *o);
    g.AsignarValor(QStringLiteral("OTROS"), QStringLiteral("FIRMA_ANO"), Variante(QStringLiteral("2006")),
                   *o);
    return o;
}

// What a certificate run does for each recipient, but the checks and the print module: the
// number of certificates written, -1 on a failure.
inline int lngCertificados(const QString& strFichero) {
    PAZ83::ClsMK4R k4r;
    int lngHechos = 0;
    for (int i = 0; i < kPerceptores; ++i) {
        const QString nif = strNif(i);
        int32_t lngCodPer = 0;
        if (!k4r.booCodPer(strRet(), nif, QStringLiteral("0"), lngCodPer)) return -1;
        Coleccion ejercicios;
        if (!k4r.booObtenerEjerciciosII(strRet(), nif, QStringLiteral("0"), ejercicios)) return -1;
        for (const Variante& v : ejercicios) {
            Coleccion set;
            if (!k4r.booCalcularDeclaracionesK4R(strRet(), nif, QStringLiteral("0"), lngCodPer, v.lngValor(),
                                                 set))
                return -1;
            k4r.Calcular(set);
            set.booAgregar(Variante(Otros()), QStringLiteral("OTROS"));
            if (!k4r.booCrearFicheroDatosMK4R(set, strFichero)) return -1;
            ++lngHechos;
        }
    }
    return lngHechos;
}

} // namespace DatosCertificados

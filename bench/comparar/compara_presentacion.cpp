// Not a benchmark: the main program's submission run over a varied set of working databases,
// every output written to a folder so that two builds can be compared byte for byte:
//   compara_presentacion OUT
// Individual and collective runs, printed and Internet; a submitter, withholders, declarations
// never saved, withholders without recipients, failing recipients (with and without a
// representative), totals beyond their boxes, a tree filled past its maximum, a valid withholder
// before a failing one. For each case OUT/<case>/: RESULTADO.TXT (the run's result, the refresh
// flag, every box, the error window's tree as it was shown: each group with its children, its
// entries and its count, the tree's count and overflow flag, and the window's listing lines),
// the kept run files QVSDAT.TXT, QVSMAR.TXT and QVSPAR.TXT (temporary paths as <TMP>), and the
// withholders' stamps (their destination; the date and time are the clock's).
// The print module is a stand-in that ends well and writes nothing.
#include "../CarpetaPresentacion.h"
#include "../Programa.h"

#include "ClsPresentacion.h"
#include "F_ARBOL_ERRORES.h"
#include "clsArbolErrores.h"
#include "clsGesPresentacion.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <sqlite3.h>

#include <cstdio>
#include <vector>

using Plataforma::Coleccion;
using Plataforma::Variante;

namespace {

// One withholder of a case.
struct Retenedor {
    const char* nombre;
    int intPerceptores;
    int intFallo = 0; // every intFallo-th recipient with a key that does not exist, and some negative amounts
    const char* acceso = "S"; // "" : the declaration never saved in its window
    const char* telefono = "944000000";
    const char* tipo = "N";
    const char* importe = nullptr;  // every recipient's amount (none: small ones of their own)
    bool booRepresentantes = false; // every other recipient with a representative
};

struct Caso {
    const char* nombre;
    const char* tipo; // "P" printed, "I" Internet
    const char* telefonoPresentador;
    std::vector<Retenedor> retenedores;
};

bool booSql(sqlite3* db, const QString& sql) {
    char* err = nullptr;
    const bool ok = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &err) == SQLITE_OK;
    if (!ok) std::fprintf(stderr, "%s: %s\n", qPrintable(sql), err ? err : "");
    sqlite3_free(err);
    return ok;
}

QString q(const QString& s) {
    return u'\'' + QString(s).replace(u'\'', QStringLiteral("''")) + u'\'';
}

bool booDatos(const QString& strBD, const Caso& c) {
    sqlite3* db = nullptr;
    if (sqlite3_open(strBD.toUtf8().constData(), &db) != SQLITE_OK) return false;
    bool ok =
        booSql(db, QStringLiteral("BEGIN")) &&
        booSql(db, QStringLiteral("DELETE FROM PERCEPTOR; DELETE FROM RETENEDOR; DELETE FROM PRESENTADOR; "
                                  "DELETE FROM PERSONAS")) &&
        booSql(db, QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE, SIGLAS, VIA, NUMERO, PRO_DES, PRO_COD, "
                                  "MUNICIPIO, MUN_COD, CP) VALUES ('12345678Z', 'PEREZ PEREZ JUAN', 'CL', "
                                  "'GRAN VIA', 7, 'VIZCAYA', '48', 'BILBAO', 20, '48001')")) &&
        booSql(db,
               QStringLiteral("INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF, NOM_CONTACTO, TEL_CONTACTO, "
                              "TIPO_CONTACTO) VALUES ('PRESENTADOR', '12345678Z', 'RUIZ SANZ EVA', %1, 'O')")
                   .arg(q(QString::fromLatin1(c.telefonoPresentador))));
    int lngCodPer = 0;
    for (size_t r = 0; ok && r < c.retenedores.size(); ++r) {
        const Retenedor& ret = c.retenedores[r];
        const QString cif = Programa::strCif('B', 4800000 + static_cast<int>(r));
        ok = booSql(db, QStringLiteral(
                            "INSERT INTO PERSONAS (NIF, NOMBRE, SIGLAS, VIA, NUMERO, PRO_DES, PRO_COD, "
                            "MUNICIPIO, MUN_COD, CP) VALUES (%1, %2, 'CL', 'MAYOR', 1, 'VIZCAYA', '48', "
                            "'GETXO', 44, '48990')")
                            .arg(q(cif), q(QString::fromLatin1(ret.nombre)))) &&
             booSql(db, QStringLiteral(
                            "INSERT INTO RETENEDOR (NIF, TIPO, TIPO_CONTACTO, NOM_CONTACTO, TEL_CONTACTO, "
                            "EJERCICIO, DESTINO, ACCESO, ENERO, TOTAL, TIPO_RESUMEN) VALUES (%1, %2, 'O', "
                            "'GARCIA LOPEZ ANA', %3, 2005, '-', %4, 100, 100, 'S')")
                            .arg(q(cif), q(QString::fromLatin1(ret.tipo)),
                                 q(QString::fromLatin1(ret.telefono)), q(QString::fromLatin1(ret.acceso))));
        for (int p = 0; ok && p < ret.intPerceptores; ++p) {
            ++lngCodPer;
            const int n = 10000000 + lngCodPer * 7;
            const QString nif = QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0')) +
                                QLatin1Char("TRWAGMYFPDXBNJZSQVHLCKE"[n % 23]);
            QString nombre = QStringLiteral("GARCIA LOPEZ ");
            for (int i = 0, m = lngCodPer; i < 4; ++i, m /= 26)
                nombre += QChar(u'A' + m % 26);
            const bool booRep = ret.booRepresentantes && p % 2 == 1;
            const bool booFalla = ret.intFallo && (p + 1) % ret.intFallo == 0;
            const QString importe =
                ret.importe
                    ? QString::fromLatin1(ret.importe)
                    : QString::number(1000 + lngCodPer % 997 - (ret.intFallo && p % 5 == 3 ? 3000 : 0));
            ok =
                booSql(db,
                       QStringLiteral("INSERT OR IGNORE INTO PERSONAS (NIF, NOMBRE, PRO_DES, PRO_COD) VALUES "
                                      "(%1, %2, 'VIZCAYA', '48')")
                           .arg(q(nif), q(nombre))) &&
                booSql(db,
                       QStringLiteral("INSERT INTO PERCEPTOR (NIF_RET, NIF, COD_REP, COD_PER, CLAVE_PER, "
                                      "CEUTAMELILLA, EJ_DEVENGO, IMP_PERC_INT, RETEN_PRACT, MARCAGASTOS, "
                                      "NOMBRE_REP) VALUES (%1, %2, %3, %4, %5, 0, %6, %7, %8, 'S', %9)")
                           .arg(q(cif), q(nif), q(booRep ? QStringLiteral("1") : QStringLiteral("0")))
                           .arg(lngCodPer)
                           .arg(q(booFalla ? QStringLiteral("Z") : QStringLiteral("A")))
                           .arg(p % 3 == 0 ? 2005 : 2004)
                           .arg(importe, QString::number(100 + lngCodPer % 13),
                                booRep ? q(QStringLiteral("REPRESENTA ") + nombre) : QStringLiteral("NULL")));
        }
    }
    ok = ok && booSql(db, QStringLiteral("COMMIT"));
    sqlite3_close(db);
    return ok;
}

// The error window's tree as shown, and its listing.
QStringList Arbol(const ZJ05_GESPRE::clsArbolErrores& arbol, const ZJ05_GESPRE::F_ARBOL_ERRORES& frm) {
    QStringList r;
    const auto& grupos = *arbol.colErrores();
    for (const auto& e : grupos) {
        const ZJ05_GESPRE::clsGrupoErrores& g = e.valor;
        QStringList hijos;
        for (const auto& h : g.colHijos())
            hijos << h.valor;
        r << QStringLiteral("GRUPO %1|%2|%3|%4|%5|%6|%7|hijos %8|errores %9")
                 .arg(e.strClave, g.strClave(), g.strClavePadre(), g.strTipoGrupo(), g.strDescripcion())
                 .arg(g.booDesplegado())
                 .arg(g.intImagen())
                 .arg(hijos.join(u','))
                 .arg(g.lngNumeroErrores(grupos));
        for (const auto& x : g.colErrores())
            r << QStringLiteral("  ERROR %1|%2|%3").arg(x.strMensaje, x.strCampo, x.strValor);
    }
    r << QStringLiteral("lngNumErrores %1 booDemasiadosErrores %2")
             .arg(arbol.lngNumErrores())
             .arg(arbol.booDemasiadosErrores());
    for (const QString& l : frm.LineasListado())
        r << QStringLiteral("LISTADO ") + l;
    return r;
}

bool booCaso(const Caso& c, const QString& strSalida) {
    QTemporaryDir dir;
    Programa::CarpetaPresentacion carpeta;
    const bool ok = Programa::booCarpetaPresentacion(dir, carpeta);
    const Programa::LiberarAlSalir liberar;
    if (!ok || !booDatos(carpeta.strW, c) ||
        !Programa::booGestoresDelPrograma(carpeta.strLectura, carpeta.strW)) {
        std::fprintf(stderr, "%s: the program folder could not be prepared\n", c.nombre);
        return false;
    }

    Plataforma::GuionDialogosActivo guion;
    ZJ05_GESPRE::clsGesPresentacion gp;
    if (!Programa::booConfigurarGestor(gp, carpeta)) return false;

    QStringList salida;
    bool booArbol = false;
    const bool booImpreso = QString::fromLatin1(c.tipo) == u"P";
    QTimer ventanas;
    QObject::connect(&ventanas, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || d->property("comparaVisto").isValid()) return;
        d->setProperty("comparaVisto", true);
        if (d->objectName() == u"F_IMPRESORA") {
            QTimer::singleShot(0, d, [d, booImpreso] { Programa::AceptarOpciones(*d, booImpreso); });
        } else if (auto* frm = dynamic_cast<ZJ05_GESPRE::F_ARBOL_ERRORES*>(d)) {
            QTimer::singleShot(0, d, [&, frm] {
                booArbol = true;
                salida << Arbol(*gp.objArbolErrores(), *frm);
                frm->done(QDialog::Rejected);
            });
        } else {
            salida << QStringLiteral("VENTANA ") + d->objectName();
            QTimer::singleShot(0, d, [d] { d->done(QDialog::Rejected); });
        }
    });
    ventanas.start(5);

    Coleccion filas = Programa::FilasRetenedores(static_cast<int>(c.retenedores.size()));
    PAZ83::ClsPresentacion presentacion;
    QString strTipo = QString::fromLatin1(c.tipo);
    bool booRefresh = false;
    const bool booBien = presentacion.booRealizarPresentacion(filas, strTipo, booRefresh, gp);
    ventanas.stop();
    salida.prepend(QStringLiteral("resultado %1 refresh %2 ventana de errores %3")
                       .arg(booBien)
                       .arg(booRefresh)
                       .arg(booArbol));
    for (const auto& caja : guion->cajas)
        salida << QStringLiteral("CAJA %1: %2").arg(caja.strTitulo, caja.strTexto);
    {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(carpeta.strW.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) ==
            SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT NIF, COALESCE(DESTINO, '') FROM RETENEDOR ORDER BY NIF", -1,
                                   &st, nullptr) == SQLITE_OK)
                while (sqlite3_step(st) == SQLITE_ROW)
                    salida << QStringLiteral("SELLO %1|%2")
                                  .arg(QString::fromLatin1(
                                           reinterpret_cast<const char*>(sqlite3_column_text(st, 0))),
                                       QString::fromLatin1(
                                           reinterpret_cast<const char*>(sqlite3_column_text(st, 1))));
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
    }
    gp.Cerrar();

    const QString strCaso = strSalida + u'/' + QString::fromLatin1(c.nombre);
    if (!QDir().mkpath(strCaso)) return false;
    QFile res(strCaso + QStringLiteral("/RESULTADO.TXT"));
    if (!res.open(QIODevice::WriteOnly)) return false;
    res.write((salida.join(u'\n') + u'\n').toUtf8());
    for (const char* szFichero : {"QVSDAT.TXT", "QVSMAR.TXT", "QVSPAR.TXT"}) {
        QFile f(carpeta.strPrograma + u'/' + QString::fromLatin1(szFichero));
        QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no está)");
        if (QByteArray(szFichero) == "QVSPAR.TXT")
            bytes = QString::fromLatin1(bytes)
                        .replace(QRegularExpression(QRegularExpression::escape(dir.path()) +
                                                    QStringLiteral("/[^\\r\\n]*")),
                                 QStringLiteral("<TMP>"))
                        .toLatin1();
        QFile o(strCaso + u'/' + QString::fromLatin1(szFichero));
        if (!o.open(QIODevice::WriteOnly) || o.write(bytes) != bytes.size()) return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "compara_presentacion OUT\n");
        return 2;
    }
    const QString strSalida = QString::fromLocal8Bit(argv[1]);
    const char* bien = "944000000";
    const char* mal = "000000000";
    const char* grande = "6000000000000.5"; // beyond a recipient's box, and the totals beyond theirs
    const std::vector<Caso> casos = {
        {"individual_impresa_valida", "P", bien, {{"EMPRESA UNO S.A.", 3}}},
        {"individual_internet_valida", "I", bien, {{"EMPRESA UNO S.A.", 7, 0, "S", bien, "c"}}},
        {"colectiva_internet_valida",
         "I",
         bien,
         {{"EMPRESA UNO S.A.", 4}, {"EMPRESA DOS S.L.", 5, 0, "S", bien, "S"}, {"EMPRESA TRES", 1}}},
        {"colectiva_impresa_errores",
         "P",
         mal,
         {{"VALIDA PRIMERA S.A.", 3},
          {"TELEFONO MAL S.A.", 2, 0, "S", mal},
          {"SIN GRABAR S.L.", 2, 0, ""},
          {"SIN PERCEPTORES S.A.", 0},
          {"PERCEPTORES MAL S.A.", 5, 2},
          {"IMPORTES GRANDES S.A.", 2, 0, "S", bien, "N", grande},
          {"SOLO SUS TOTALES S.A.", 1100, 0, "S", bien, "N", "9999999999.99"},
          {"REPRESENTANTES S.L.", 6, 3, "S", bien, "N", nullptr, true},
          {"VALIDA ULTIMA S.A.", 2},
          {"TODO MAL S.A.", 4, 1, "", mal, "C", grande, true}}},
        {"colectiva_arbol_lleno",
         "I",
         bien,
         {{"MUCHOS MAL S.A.", 700, 1}, {"DESPUES DEL MAXIMO S.L.", 30, 2, "S", mal}, {"SIN PERCEPTORES", 0}}},
        {"individual_internet_errores", "I", bien, {{"UNICA S.A.", 10, 3, "S", mal, "N", grande}}},
        {"colectiva_primero_valido", "P", bien, {{"VALIDA S.A.", 3}, {"FALLA S.L.", 3, 3}}},
        {"colectiva_ultimo_mal_unico",
         "I",
         bien,
         {{"UNA S.A.", 50}, {"OTRA S.A.", 50}, {"TERCERA S.A.", 50, 50}}},
    };
    for (const Caso& c : casos)
        if (!booCaso(c, strSalida)) return 1;
    return 0;
}

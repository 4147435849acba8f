// Not a benchmark: recipients saved in one batch (clsPerceptor::booMEM_BAS inside one
// transaction, as an import saves them) over a varied set, every output written to a folder so
// that two builds can be compared byte for byte:
//   compara_grabacion OUT
// New recipients of every key, representatives joining and opening groups, a person saved twice,
// nulls and zeros, accented, apostrophed and over-long names and NIFs, wrong provinces and NIFs,
// negative amounts and amounts the column would not give back, rows refused by the database
// halfway (the person inserted before must go again), then changes of rows saved (and of a row
// that is not there) and a second batch undone. OUT/SALIDA.TXT: what each save returned, the
// codes the record holds afterwards and every box it showed; OUT/PAZ83W05.MDB: the working
// database after the batch, which bench/comparar/compara_grabacion.sh dumps with the sqlite3 tool.
#include "../Programa.h"
#include "TransaccionBD.h"
#include "clsPerceptor.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

#include <cstdio>

using namespace Programa;

namespace {

bool booSql(const QString& strBD, const char* sql) {
    sqlite3* db = nullptr;
    if (sqlite3_open(strBD.toUtf8().constData(), &db) != SQLITE_OK) return false;
    const bool ok = sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(db));
    sqlite3_close(db);
    return ok;
}

const char* const claves[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", ""};
const char* const nombres[] = {
    "PEREZ GARCIA JUAN",
    "ÑUÑEZ MÜLLER JOSÉ MARÍA",
    "O'NEILL ÇELIK ÁLVARO",
    "",
    "ETXEBERRIA GOIKOETXEA IÑAKI ANDONI XABIER MIKEL", // longer than its 40
    "  IBARRA   ZUBIA  ",
    "ŁUKASZ ŻÓŁW €URO", // outside the code page
    "abc minúsculas",
};

Coleccion Perceptor(int i) {
    Coleccion r = Entorno::Perceptor(i);
    const auto poner = [&r](const char* campo, const Variante& v) {
        PAZ83::goGestorObjetos->AsignarValor(QStringLiteral("PERCEPTOR"), QString::fromLatin1(campo), v, r);
    };
    poner("CLAVE_PER", Variante(QString::fromUtf8(claves[i % 14])));
    poner("SUBCLAVE", Variante(int32_t(i % 5 == 0 ? 0 : i % 13)));
    poner("EJ_DEVENGO", Variante(int32_t(i % 4 == 0 ? 0 : 2000 + i % 6)));
    poner("CEUTAMELILLA", Variante(int32_t(i % 2)));
    poner("DISCAPACIDAD", Variante(QString::number(i % 4)));
    poner("NOMBRE",
          Variante(QString::fromUtf8(nombres[i % 8]) + (i % 8 == 3 ? QString() : QString::number(i))));
    poner("PROVINCIA_COD", Variante(QString::fromLatin1(i % 9 == 0   ? "99"
                                                        : i % 9 == 1 ? ""
                                                        : i % 9 == 2 ? "01"
                                                                     : "48")));
    poner("PROVINCIA", Variante(QString::fromUtf8(i % 9 == 2 ? "ÁLAVA" : i % 9 == 1 ? "" : "VIZCAYA")));
    poner("SIGNO_PERC_INT", Variante(QString::fromLatin1(i % 6 == 0 ? "N" : "")));
    poner("SIGNO_PERC_ESP", Variante(QString::fromLatin1(i % 7 == 0 ? "N" : " ")));
    poner("MARCAGASTOS", Variante(QString::fromLatin1(i % 3 == 0 ? "X" : "")));
    poner("TOTAL_DESCEND", Variante(int32_t(i % 5)));
    // Amounts: zero, negative, cents and ten-thousandths, large, and ones the column would give
    // back as another number (refused).
    const char* importes[] = {
        "0", "-1234.56", "0.0001", "999999999999.99", "12345678901234.5", "99999999999999.99", "7", "-0.01"};
    Plataforma::Moneda m;
    Plataforma::Moneda::booDesdeTexto(QString::fromLatin1(importes[i % 8]), m);
    poner("VAL_PERC_ESP", Variante(m));
    if (i % 10 == 0) poner("ING_CUEN_EFEC", Variante(curImporte(i, 55)));
    if (i % 11 == 0) poner("CANT_NO_INTEG", Variante(curImporte(i, -300)));
    if (i % 12 == 0) poner("PENS_COMP_CONY", Variante(curImporte(i, 9)));
    // NIFs: wrong control letters, over-long, lower case, the same person again.
    QString strNifPer = strNif(i % 23 == 5 ? i - 1 : i);
    if (i % 17 == 0) strNifPer = strNifPer.left(8) + QLatin1Char('A');
    if (i % 29 == 0) strNifPer += QLatin1Char('X');
    if (i % 31 == 0) strNifPer = strNifPer.toLower();
    poner("NIF", Variante(strNifPer));
    // Representatives: groups opened and joined, by the same name written otherwise.
    if (i % 19 == 0 || i % 19 == 1) {
        poner("NIF", Variante(strNif(1000)));
        poner("COD_REP", Variante(QStringLiteral("1")));
        poner("NOMBRE_REP",
              Variante(i % 38 < 19 ? QStringLiteral("LOPEZ RUIZ, ANA") : QStringLiteral("lopez ruiz ana")));
        if (i % 57 == 1) poner("NOMBRE_REP", Variante(QStringLiteral("MENOR %1").arg(i)));
    }
    return r;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "compara_grabacion OUT\n");
        return 2;
    }
    const QString strOut = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(strOut);
    Entorno e;
    if (!e.booListo()) return 1;
    // Rows the database refuses halfway: after the person went in, and the person's update.
    if (!booSql(e.strEscritura, "CREATE TRIGGER no_per BEFORE INSERT ON PERCEPTOR WHEN NEW.NIF LIKE '%3_' "
                                "BEGIN SELECT RAISE(ABORT, 'refused'); END;"
                                "CREATE TRIGGER no_pers BEFORE UPDATE ON PERSONAS WHEN NEW.NOMBRE LIKE '%77' "
                                "BEGIN SELECT RAISE(ABORT, 'refused'); END;"
                                "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('B48000002', 'OTRA SA');"
                                "INSERT INTO RETENEDOR (NIF) VALUES ('B48000002');"))
        return 1;
    QFile f(strOut + QStringLiteral("/SALIDA.TXT"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
    QTextStream out(&f);
    Plataforma::GuionDialogosActivo guion;
    PAZ83::clsPerceptor per;
    auto ret = std::make_shared<Coleccion>(Entorno::Retenedor());
    auto otro = std::make_shared<Coleccion>(
        Entorno::Registro(QStringLiteral("RETENEDOR"), {{"NIF", Variante(QStringLiteral("B48000002"))}}));
    std::vector<std::shared_ptr<Coleccion>> guardados;
    size_t lngCajas = 0;
    const auto grabar = [&](const QString& strQue, std::shared_ptr<Coleccion> rec,
                            std::shared_ptr<Coleccion> r, bool booAlta) {
        Coleccion set;
        set.booAgregar(Variante(rec), QStringLiteral("PERCEPTOR"));
        set.booAgregar(Variante(r), QStringLiteral("RETENEDOR"));
        const bool ok =
            per.booMEM_BAS(set, booAlta, (guardados.size() % 2) ? QStringLiteral("E") : QStringLiteral("C"));
        QString strCodRep;
        int32_t lngCodPer = 0;
        PAZ83::goGestorObjetos->RecuperarValor(QStringLiteral("PERCEPTOR"), QStringLiteral("COD_REP"),
                                               strCodRep, *rec);
        PAZ83::goGestorObjetos->RecuperarValor(QStringLiteral("PERCEPTOR"), QStringLiteral("COD_PER"),
                                               lngCodPer, *rec);
        out << strQue << (ok ? " ok" : " NO") << " rep=" << strCodRep << " per=" << lngCodPer << '\n';
        for (; lngCajas < guion->cajas.size(); ++lngCajas)
            out << "  [" << guion->cajas[lngCajas].strTitulo << "] " << guion->cajas[lngCajas].strTexto
                << '\n';
        if (ok && booAlta) guardados.push_back(rec);
    };
    {
        ZJ05_GESBAS::ErrorBD error;
        ZJ05_GESBAS::TransaccionBD trans(*PAZ83::SentenciasRegistro::Dtb(), error);
        if (!trans.booActiva()) return 1;
        for (int i = 0; i < 600; ++i)
            grabar(QStringLiteral("alta %1").arg(i), std::make_shared<Coleccion>(Perceptor(i)),
                   i % 10 == 9 ? otro : ret, true);
        // Changes of rows saved: names, amounts, keys; a change the person refuses; a row not there.
        for (size_t k = 0; k < guardados.size(); k += 3) {
            auto rec = std::make_shared<Coleccion>(*guardados[k]);
            const auto poner = [&rec](const char* campo, const Variante& v) {
                PAZ83::goGestorObjetos->AsignarValor(QStringLiteral("PERCEPTOR"), QString::fromLatin1(campo),
                                                     v, *rec);
            };
            poner("NOMBRE", Variante(QStringLiteral("CAMBIADO %1").arg(k % 100 == 0 ? 77 : int(k))));
            poner("NOMBRE_REP", Variante(k % 2 ? QStringLiteral("REPRESENTADO ÁÉÍ %1").arg(k) : QString()));
            poner("IMP_PERC_INT", Variante(curImporte(int(k), k % 4 ? -5 : 0)));
            poner("CLAVE_PER", Variante(QString::fromLatin1(claves[k % 13])));
            if (k % 7 == 0)
                poner("RETEN_PRACT", Variante(Plataforma::Moneda::DesdeDiezmilesimas(999999999999999999LL)));
            if (k % 11 == 0) poner("MARCAGASTOS", Variante(QStringLiteral("XY")));
            grabar(QStringLiteral("cambio %1").arg(k), rec, ret, false);
        }
        auto nada = std::make_shared<Coleccion>(Perceptor(3));
        PAZ83::goGestorObjetos->AsignarValor(QStringLiteral("PERCEPTOR"), QStringLiteral("COD_PER"),
                                             Variante(int32_t{99999}), *nada);
        grabar(QStringLiteral("cambio sin fila"), nada, ret, false);
        if (!trans.booConfirmar(error)) return 1;
    }
    {
        // A batch undone: nothing of it stays.
        ZJ05_GESBAS::ErrorBD error;
        ZJ05_GESBAS::TransaccionBD trans(*PAZ83::SentenciasRegistro::Dtb(), error);
        for (int i = 600; i < 620; ++i)
            grabar(QStringLiteral("deshecho %1").arg(i), std::make_shared<Coleccion>(Perceptor(i)), ret,
                   true);
    }
    for (int i = 620; i < 640; ++i)
        grabar(QStringLiteral("suelto %1").arg(i), std::make_shared<Coleccion>(Perceptor(i)), ret, true);
    out.flush();
    f.close();
    PAZ83::SentenciasRegistro::LiberarSentencias();
    PAZ83::goInterfazAlmacEscritura->CerrarBD();
    QFile::remove(strOut + QStringLiteral("/PAZ83W05.MDB"));
    return QFile::copy(e.strEscritura, strOut + QStringLiteral("/PAZ83W05.MDB")) ? 0 : 1;
}

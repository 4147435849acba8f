// Not a benchmark: the loading of recipients over a varied working database, every output written
// to a folder so that two builds can be compared byte for byte (cmp -r):
//   compara_carga OUT
// Several withholders (one without recipients, one asked for in lower case); rows of every key and
// of none, representatives, persons missing, names accented, over-long, empty, null and tied;
// wrong provinces and NIFs; negative, over-precise and unreadable amounts; nulls everywhere. For
// each withholder: the rows read one at a time (clsDeclaracion::PerceptoresPorFilas) in their
// order, the list (booObtenerPerceptores), every recipient loaded by its keys (clsPerceptor::
// booBAS_MEM: every item of the record, its name, kind and value) and its validation's entries;
// then every box shown.
#include "Programa.h"
#include "TransaccionBD.h"
#include "clsDeclaracion.h"
#include "clsListaErrores.h"
#include "clsPerceptor.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

#include <array>
#include <cstdio>
#include <optional>

using namespace Programa;

namespace {

// Every item of a collection, nested ones indented: position, name, kind and value.
void Volcar(QTextStream& out, const Coleccion& c, int nivel = 0) {
    // Positions start again at 1 inside each nested collection; only the indentation, two spaces
    // per level, tells the levels apart.
    int i = 0;
    for (auto it = c.begin(); it != c.end(); ++it) {
        const Variante& v = *it;
        out << QString(nivel * 2, u' ') << ++i << u'|' << it.strClave() << u'|' << static_cast<int>(v.Tipo())
            << u'|';
        // Null and empty are asked for before the kind, so neither reaches a conversion to text.
        // Each has its own mark, and a value that changes from one to the other shows up in the
        // comparison.
        if (v.booEsNulo())
            out << "<NULO>";
        else if (v.booEsVacio())
            out << "<VACIO>";
        else if (v.Tipo() == Plataforma::TipoVariante::Coleccion) {
            // The mark ends its own line because the nested items follow it; the continue below
            // then skips the common line end, which would add a blank line after them.
            out << "<COLECCION>\n";
            if (const auto col = v.colValor()) Volcar(out, *col, nivel + 1);
            continue;
        } else if (v.Tipo() == Plataforma::TipoVariante::Moneda)
            out << v.curValor().strTexto();
        else
            out << v.strCStr(QStringLiteral("<?>"));
        out << u'\n';
    }
}

// Keeps a null pointer apart from "": the first becomes nullopt and is later bound as SQL NULL,
// the second an empty text.
std::optional<QString> Texto(const char* s) {
    return s ? std::optional<QString>(QString::fromUtf8(s)) : std::nullopt;
}

bool booEnlazar(sqlite3_stmt* st, int i, const std::optional<QString>& v) {
    if (!v) return sqlite3_bind_null(st, i) == SQLITE_OK;
    const QByteArray b = v->toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once. They belong to b, which is gone when
    // this returns, well before the caller steps the statement.
    return sqlite3_bind_text(st, i, b.constData(), b.size(), SQLITE_TRANSIENT) == SQLITE_OK;
}

template <size_t N> const char* De(const std::array<const char*, N>& a, int i) {
    // Goes round the list, so lists of different lengths can share one row number: with 12 names,
    // row 14 takes entry 2. The index must not be negative, as the cast would turn it into a huge
    // number.
    return a[static_cast<size_t>(i) % N];
}

// The varied rows, written straight into the working database (foreign keys off: a recipient
// whose person is missing is possible there).
bool booLlenarVariado(const QString& strBD, const QStringList& retenedores) {
    sqlite3* db = nullptr;
    if (sqlite3_open(strBD.toUtf8().constData(), &db) != SQLITE_OK) return false;
    // AAA stands at 8 and 10, so those two rows tie when sorted by name; entry 3 is empty and
    // entry 4 null.
    static const std::array<const char*, 12> nombres = {
        "PEREZ GARCIA JUAN", "ÑANDU IBARRA MIKEL", "ÁLVAREZ DE TOLEDO Y ÚBEDA MARÍA DEL PILAR ESPERANZA",
        "", nullptr, " ESPACIO DELANTE", "o'brien minúsculas", "ZURIÑE ETXEBERRIA", "AAA", "MÜLLER",
        "AAA", "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ"};
    static const std::array<const char*, 15> claves = {"A", "B", "C", "D", "E", "F", "G", "H",
                                                        "I", "J", "K", "L", "Z", nullptr, "a"};
    static const std::array<const char*, 9> subclaves = {nullptr, "0", "1", "2", "3", "4", "5", "12", "99"};
    static const std::array<const char*, 8> provincias = {"48", "01", "20", "99", "", nullptr, "4", "XX"};
    static const std::array<const char*, 5> pro_des = {"VIZCAYA", "ALAVA", "GUIPUZCOA", nullptr, "MADRID"};
    // Kept as text so that the forms survive up to SQLite: an exponent (1e3), more decimals than
    // cents (0.0001), negatives and a null.
    static const std::array<const char*, 10> importes = {nullptr, "0", "1200.5", "-35.25", "99999999999.99",
                                                         "0.0001", "1e3", "7", "-0.01", "250"};
    static const std::array<const char*, 4> signos = {nullptr, " ", "N", "X"};
    static const std::array<const char*, 6> discapacidad = {nullptr, "0", "1", "2", "3", "X"};
    static const std::array<const char*, 4> ceuta = {nullptr, "0", "1", "2"};
    static const std::array<const char*, 6> ejercicios = {nullptr, "0", "2004", "2005", "1999", "3000"};
    static const std::array<const char*, 4> descend = {nullptr, "0", "3", "-1"};
    static const std::array<const char*, 4> marcas = {nullptr, "", "X", "1"};
    static const std::array<const char*, 5> vias = {nullptr, "CALLE MAYOR", "", "AVENIDA DE LA LIBERTAD", "ZUBIETA"};
    sqlite3_stmt* per = nullptr;
    sqlite3_stmt* lin = nullptr;
    // One transaction holds all the rows, which spares a commit for each insert. The chain stops
    // at the first failure and leaves the later statements null.
    bool ok = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK &&
              sqlite3_prepare_v2(db,
                                 "INSERT OR IGNORE INTO PERSONAS (NIF, NOMBRE, PRO_DES, PRO_COD, VIA, NUMERO, "
                                 "CP, MUN_COD) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                                 -1, &per, nullptr) == SQLITE_OK &&
              sqlite3_prepare_v2(
                  db,
                  "INSERT INTO PERCEPTOR (NIF_RET, NIF, COD_REP, COD_PER, NOMBRE_REP, PRO_DES_REP, PRO_COD_REP, "
                  "CLAVE_PER, SUBCLAVE, DISCAPACIDAD, CEUTAMELILLA, EJ_DEVENGO, IMP_PERC_INT, SIGNO_PERC_INT, "
                  "VAL_PERC_ESP, SIGNO_PERC_ESP, ING_CUEN_EFEC, ING_CUEN_REP, TOTAL_DESCEND, CANT_NO_INTEG, "
                  "RETEN_PRACT, MARCAGASTOS, GAS_SEG_SOC, PENS_COMP_CONY) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                  "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                  -1, &lin, nullptr) == SQLITE_OK;
    for (const QString& strRet : retenedores) {
        // Two statements in one string need sqlite3_exec, since sqlite3_prepare_v2 compiles only
        // the first. OR IGNORE leaves a withholder that is already there as it was.
        const QByteArray sql = QStringLiteral("INSERT OR IGNORE INTO PERSONAS (NIF, NOMBRE) VALUES ('%1', 'OTRA SA');"
                                              "INSERT OR IGNORE INTO RETENEDOR (NIF) VALUES ('%1');")
                                   .arg(strRet)
                                   .toLatin1();
        ok = ok && sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    // Base of COD_PER, which is this less 3 per row plus 1000 times i % 5: rows 0, 1 and 5 get
    // 500000, 500997 and 499985. The order of insertion is therefore not the order of the codes.
    // No two rows share a code, since that would take rows 1000 apart.
    int lngCodPer = 500000;
    const int n = 700;
    // Needs at least two withholders in the list. Of the 700 rows the second gets 78 (4, 13, ...
    // 697) and the first the other 622.
    for (int i = 0; ok && i < n; ++i) {
        // Most to the first withholder, some to the second.
        const QString strRet = retenedores.at(i % 9 == 4 ? 1 : 0);
        // The cases below overlap and the last one that applies wins: row 91 meets both the wrong
        // letter and the X form, and ends as X1000091L.
        QString strNifPer = strNif(200000 + i);
        if (i % 11 == 3) strNifPer = QStringLiteral("%1A").arg(30000000 + i, 8, 10, QLatin1Char('0')); // wrong letter
        if (i % 17 == 6) strNifPer = QStringLiteral("X%1L").arg(1000000 + i, 7, 10, QLatin1Char('0'));
        // Row 20 takes the NIF of row 19, which gives one person two lines. The person is offered
        // again too, and OR IGNORE passes over an insert that would break a uniqueness constraint.
        if (i % 13 == 7) strNifPer = strNif(200000 + i - 1); // the person of the row before
        // Has to stay last and use the same test as the insert of the person below; a later case
        // could replace the NIF and give the line a person after all.
        if (i % 29 == 9) strNifPer = QStringLiteral("Z%1Z").arg(i, 7, 10, QLatin1Char('0')); // no person row
        const char* nombre = De(nombres, i);
        if (i % 29 != 9) {
            // A statement that has been stepped must be reset before it is bound again. The reset
            // keeps the old bindings, so all eight are bound each time, the nulls included.
            sqlite3_reset(per);
            // NUMERO is null on multiples of 4, CP on multiples of 5 and MUN_COD on multiples of
            // 6, so row 60 lacks all three. Row 7 gets CP 48007, the row number padded to three
            // digits.
            ok = booEnlazar(per, 1, strNifPer) && booEnlazar(per, 2, Texto(nombre)) &&
                 booEnlazar(per, 3, Texto(De(pro_des, i / 3))) && booEnlazar(per, 4, Texto(De(provincias, i / 2))) &&
                 booEnlazar(per, 5, Texto(De(vias, i))) &&
                 booEnlazar(per, 6, i % 4 ? std::optional<QString>(QString::number(i % 300)) : std::nullopt) &&
                 booEnlazar(per, 7, i % 5 ? std::optional<QString>(QStringLiteral("48%1").arg(i % 1000, 3, 10, QLatin1Char('0'))) : std::nullopt) &&
                 booEnlazar(per, 8, i % 6 ? std::optional<QString>(QString::number(i % 120)) : std::nullopt) &&
                 sqlite3_step(per) == SQLITE_DONE;
        }
        // Two rows in seven are representatives, odd rows with code 1 and even ones with 2: row 2
        // gets 2 and row 5 gets 1. The other rows get 0 and nulls in the three columns of the
        // representative.
        const bool booRep = i % 7 == 2 || i % 7 == 5;
        const char* rep = booRep ? (i % 2 ? "1" : "2") : "0";
        // An amount the program cannot read, in very few rows.
        const char* imp = i % 97 == 5 ? "abc" : i % 89 == 11 ? "12.34567" : De(importes, i);
        sqlite3_reset(lin);
        // Shifts and divisors keep the columns from moving in step. In row 0 the amounts read null
        // at i, -35.25 at i + 3 and 7 at i + 7; DISCAPACIDAD, at i / 3, holds each value for three
        // rows.
        ok = ok && booEnlazar(lin, 1, strRet) && booEnlazar(lin, 2, strNifPer) && booEnlazar(lin, 3, Texto(rep)) &&
             sqlite3_bind_int(lin, 4, lngCodPer - i * 3 + (i % 5) * 1000) == SQLITE_OK &&
             booEnlazar(lin, 5, booRep ? Texto(De(nombres, i + 5)) : std::nullopt) &&
             booEnlazar(lin, 6, booRep ? Texto(De(pro_des, i)) : std::nullopt) &&
             booEnlazar(lin, 7, booRep ? Texto(De(provincias, i + 1)) : std::nullopt) &&
             booEnlazar(lin, 8, Texto(De(claves, i))) && booEnlazar(lin, 9, Texto(De(subclaves, i / 2))) &&
             booEnlazar(lin, 10, Texto(De(discapacidad, i / 3))) && booEnlazar(lin, 11, Texto(De(ceuta, i / 4))) &&
             booEnlazar(lin, 12, Texto(De(ejercicios, i / 5))) && booEnlazar(lin, 13, Texto(imp)) &&
             booEnlazar(lin, 14, Texto(De(signos, i))) && booEnlazar(lin, 15, Texto(De(importes, i + 3))) &&
             booEnlazar(lin, 16, Texto(De(signos, i / 2))) && booEnlazar(lin, 17, Texto(De(importes, i / 3))) &&
             booEnlazar(lin, 18, Texto(De(importes, i / 4))) && booEnlazar(lin, 19, Texto(De(descend, i))) &&
             booEnlazar(lin, 20, Texto(De(importes, i / 5))) && booEnlazar(lin, 21, Texto(De(importes, i + 7))) &&
             booEnlazar(lin, 22, Texto(De(marcas, i))) && booEnlazar(lin, 23, Texto(De(importes, i / 7))) &&
             booEnlazar(lin, 24, Texto(De(importes, i / 11))) && sqlite3_step(lin) == SQLITE_DONE;
    }
    // Finalizing a null statement does nothing, so this also serves when one of them was never
    // prepared.
    sqlite3_finalize(per);
    sqlite3_finalize(lin);
    ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) std::fprintf(stderr, "filling: %s\n", sqlite3_errmsg(db));
    // After a failure the transaction is still open, and closing the connection rolls it back: the
    // working database gets all the rows or none.
    sqlite3_close(db);
    return ok;
}

// The outputs of one withholder asked for as strPedido.
bool booWithholder(const QString& strOut, const QString& strNombre, const QString& strPedido) {
    // False only when the transaction does not start. A failed load, list or row read is written
    // into the texts as a result to compare, and the function still returns true.
    QString strFilas, strLista, strRegistros, strValidacion;
    QTextStream filas(&strFilas), lista(&strLista), registros(&strRegistros), validacion(&strValidacion);
    ZJ05_GESBAS::ErrorBD error;
    // Lives to the end of the function, so the row reads, the loads, the validations and the list
    // all happen while it is open.
    ZJ05_GESBAS::TransaccionBD lectura(*PAZ83::SentenciasRegistro::Dtb(), error);
    if (!lectura.booActiva()) return false;
    const Coleccion ret = Entorno::Registro(QStringLiteral("RETENEDOR"), {{"NIF", Variante(strPedido)}});
    {
        // The inner block ends the row reader before the whole list is asked for below.
        PAZ83::clsDeclaracion::PerceptoresPorFilas porFilas(strPedido);
        Coleccion fila;
        // This object and the record r serve every row, so anything left over from the recipient
        // before would show in the dump.
        PAZ83::clsPerceptor per;
        Coleccion r;
        int n = 0;
        while (porFilas.booSiguiente(fila)) {
            filas << "fila " << ++n << u'\n';
            Volcar(filas, fila, 1);
            // The keys are taken by position, so the order of the first three columns of the row
            // matters. The third goes through toInt, which gives 0 for text that is not a number.
            const bool booBien =
                per.booBAS_MEM(r, ret, fila.Item(1).strCStr(), fila.Item(2).strCStr(), fila.Item(3).strCStr().toInt());
            registros << "perceptor " << n << " " << fila.Item(1).strCStr() << " " << fila.Item(3).strCStr()
                      << (booBien ? " cargado" : " NO CARGADO") << u'\n';
            // Dumped after a failed load as well: what is left in the record then is also
            // compared.
            Volcar(registros, r, 1);
            for (const char* idioma : {"C", "E"}) {
                // A new list for each language, so the entries of the first pass are not repeated
                // under the second. They are written whatever the verdict, valid or not.
                auto l = PAZ83::goGestorErrores->objCrearListaErrores();
                const bool booValido =
                    PAZ83::goValidaciones->booValidarPerceptor(r, ret, QString::fromLatin1(idioma), *l);
                validacion << "perceptor " << n << " " << idioma << (booValido ? " valido" : " no valido") << u'\n';
                for (const auto& e : l->colErrores())
                    validacion << "  " << e->lngCodigo << u'|' << e->strObjeto << u'|' << e->lngObjetoNdx << u'|'
                               << e->objCampo.strNombre << u'|' << e->objCampo.lngNdx << u'|' << e->objCampo.strValor
                               << u'|' << e->objCampoAdicional.strNombre << u'|' << e->objCampoAdicional.lngNdx
                               << u'|' << e->objCampoAdicional.strValor << u'|' << e->strTextoComplementario << u'\n';
            }
        }
        // The loop ends the same way at the last row and on a failure; booFallo tells them apart,
        // so a reading cut short does not pass for a complete one.
        filas << "fin " << n << (porFilas.booFallo() ? " fallo" : " bien") << u'\n';
    }
    Coleccion todas;
    const bool booLista = PAZ83::clsDeclaracion().booObtenerPerceptores(strPedido, todas);
    lista << (booLista ? "bien" : "fallo") << u'\n';
    Volcar(lista, todas);
    filas.flush();
    lista.flush();
    registros.flush();
    validacion.flush();
    // Four files per call, named after the case, such as r1_filas.txt. Six calls and cajas.txt
    // make 25 files in a complete run.
    const QString base = strOut + u'/' + strNombre;
    Banco::Escribir(base + QStringLiteral("_filas.txt"), strFilas.toUtf8());
    Banco::Escribir(base + QStringLiteral("_lista.txt"), strLista.toUtf8());
    Banco::Escribir(base + QStringLiteral("_registros.txt"), strRegistros.toUtf8());
    Banco::Escribir(base + QStringLiteral("_validacion.txt"), strValidacion.toUtf8());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A missing argument ends with 2, a failure of the work with 1.
    if (argc < 2) {
        std::fprintf(stderr, "compara_carga OUT\n");
        return 2;
    }
    const QString strOut = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(strOut);
    Entorno e;
    const QStringList retenedores = {strNifRetenedor(), strCif('B', 4800001), strCif('B', 4800002)};
    // The first two withholders get the varied rows, the third only those of booLlenar. The tests
    // stop at the first failure, so nothing is filled unless the environment is ready.
    if (!e.booListo() || !booLlenarVariado(e.strEscritura, retenedores.mid(0, 2)) ||
        !e.booLlenar(40, retenedores.at(2), 900000))
        return 1;
    Plataforma::GuionDialogosActivo guion;
    // Not in the list above, so no line is written for it here: its outputs show the empty case.
    const QString strSinFilas = strCif('B', 4800009);
    // Stops at the first false, and the cases after it leave no files. The lower-case case asks
    // for the second withholder again, to set beside r2; the last carries a quote, which would end
    // a literal early if it were pasted as it is into SQL text.
    bool ok = booWithholder(strOut, QStringLiteral("r1"), retenedores.at(0)) &&
              booWithholder(strOut, QStringLiteral("r2"), retenedores.at(1)) &&
              booWithholder(strOut, QStringLiteral("r3"), retenedores.at(2)) &&
              booWithholder(strOut, QStringLiteral("r2_minusculas"), retenedores.at(1).toLower()) &&
              booWithholder(strOut, QStringLiteral("sin_filas"), strSinFilas) &&
              booWithholder(strOut, QStringLiteral("comilla"), QStringLiteral("B'4800001"));
    // Boxes do not make the run fail: they are written in the order kept, with title, text and
    // icon number, and the exit code depends on ok alone.
    QString strCajas;
    for (const auto& c : guion->cajas)
        strCajas += c.strTitulo + u'|' + c.strTexto + u'|' + QString::number(static_cast<int>(c.icono)) + u'\n';
    Banco::Escribir(strOut + QStringLiteral("/cajas.txt"), strCajas.toUtf8());
    std::printf("%s: %zu boxes\n", ok ? "written" : "FAILED", guion->cajas.size());
    return ok ? 0 : 1;
}

// Not a benchmark: the data file's records written and read back over a varied set of records,
// every output written to a folder so that two builds can be compared byte for byte:
//   compara_escritura OUT
// Writes OUT/LINEAS.TXT (each record's lines, or its refusal, with the boxes it showed), the data
// files as booCOL_FTX writes them (QVSDAT.TXT, QVSDAT_SIN.TXT without the last line break, and the
// boxes of a file refused), and OUT/LEIDOS.TXT (every line taken apart again by booFTO_MAC, with
// its format found and given, and by booFTO_MAO). Compare two folders with `cmp`.
#include "../Programa.h"
#include "clsPerceptor.h"
#include "clsPresentador.h"
#include "clsRetenedor.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

#include <cstdio>
#include <functional>

using namespace Programa;

namespace {

using Campos = std::vector<std::pair<const char*, Variante>>;

// The pairs are assigned in order and the results ignored. A field named twice is assigned twice,
// which the recipients below use to put a bad value over a good one.
Coleccion Registro(const char* strObjeto, const Campos& c) {
    Coleccion r;
    PAZ83::goGestorObjetos->booCrearObjeto(QString::fromLatin1(strObjeto), r);
    for (const auto& [campo, valor] : c)
        PAZ83::goGestorObjetos->AsignarValor(QString::fromLatin1(strObjeto), QString::fromLatin1(campo), valor,
                                             r);
    return r;
}

// An amount from its text, which may carry more decimals than cents, as 12.345 below does. The
// parse result is not looked at, so the texts have to be ones it takes.
Variante M(const char* s) {
    Moneda m;
    Moneda::booDesdeTextoRedondeado(QString::fromLatin1(s), m);
    return Variante(m);
}
// The literals hold accents and are read as UTF-8; field names go through Latin-1 because they are
// plain ASCII.
Variante U(const char* s) {
    return Variante(QString::fromUtf8(s));
}

// An output file together with its text stream. The constructor cannot return a failure, so
// booBien tells whether the file opened.
class Salida {
public:
    explicit Salida(const QString& strFichero) : m_f(strFichero) {
        // WriteOnly alone makes QFile empty an existing file, so nothing of an earlier run is left
        // in it.
        m_ok = m_f.open(QIODevice::WriteOnly);
        m_t.setDevice(&m_f);
        m_t.setEncoding(QStringConverter::Utf8);
    }
    QTextStream& t() { return m_t; }
    bool booBien() const { return m_ok; }

private:
    // The file is declared before the stream, so the stream is destroyed first and flushes its
    // text while the file is still open.
    QFile m_f;
    QTextStream m_t;
    bool m_ok = false;
};

// Set once in main before the first call of Cajas, which reads it to take the folder out of the
// texts.
QString gstrOut;

// The boxes shown since the last call, one a line (the output folder named OUT).
void Cajas(QTextStream& t, Plataforma::DialogosGuion& g, size_t& lngVistas) {
    // lngVistas belongs to the caller and moves on with the loop. As main uses one counter for all
    // its files, a box is written once, in the file and below the operation after which it was
    // first seen.
    for (; lngVistas < g.cajas.size(); ++lngVistas)
        t << "  CAJA [" << g.cajas[lngVistas].strTitulo << "] "
          << QString(g.cajas[lngVistas].strTexto).replace(gstrOut, QStringLiteral("OUT")) << '\n';
}

// Writes position, key and value of each item, indented two blanks a level. It has no depth limit,
// so a collection that held itself would never end.
void Coleccionar(QTextStream& t, const Coleccion& c, int lngNivel = 1) {
    int i = 0;
    for (auto it = c.begin(); it != c.end(); ++it) {
        ++i;
        t << QString(lngNivel * 2, u' ') << i << ' ' << it.strClave() << '=';
        // The pointer is null for a value that is not a collection, and this is what selects
        // between the nested form and the plain text.
        if (const auto sub = it->colValor()) {
            t << "{\n";
            Coleccion copia = *sub;
            Coleccionar(t, copia, lngNivel + 1);
            t << QString(lngNivel * 2, u' ') << "}\n";
        } else {
            t << '[' << it->strCStr() << "]\n";
        }
    }
}

} // namespace

// The lines built in the first stage stay in lineas, which the second stage writes to files and
// the third reads back, so the stages cannot be swapped. Exit code 2 means no folder was given, 1
// that the environment or LINEAS.TXT failed. Refusals do not change the code; they are in the
// files to be compared.
int main(int argc, char** argv) {
    // Qt reads this when QApplication is built, so it has to come first; no display is needed
    // then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "compara_escritura OUT\n");
        return 2;
    }
    const QString strOut = QString::fromLocal8Bit(argv[1]);
    gstrOut = strOut;
    QDir().mkpath(strOut);
    Entorno e;
    if (!e.booListo()) return 1;
    Plataforma::GuionDialogosActivo guion;
    size_t lngVistas = 0;
    Salida lin(strOut + QStringLiteral("/LINEAS.TXT"));
    if (!lin.booBien()) return 1;
    QTextStream& t = lin.t();

    // Withholders: plain, accented and over-long, empty values, a second one; OTROS of a normal,
    // a complementary and a substitutive declaration.
    std::vector<Coleccion> rets = {
        Registro("RETENEDOR", {{"NIF", U("A48000001")}, {"NOMBRE", U("EMPRESA SA")}}),
        Registro("RETENEDOR", {{"NIF", U("B48000002")},
                               {"NOMBRE", U("IBAÑEZ Y CÍA, S.L. — ÑANDÚ ÜBER ÇEDILLA À LA CARTE MUY LARGA")},
                               {"SIGLAS", U("CL")},
                               {"VIA", U("GRAN VÍA DE DON DIEGO LÓPEZ DE HARO Y MÁS")},
                               {"NUMERO", Variante(int32_t{12345})},
                               {"PISO", U("2")},
                               {"MANO", U("IZ")},
                               {"MUNICIPIO", U("BILBAO")},
                               {"MUNICIPIO_COD", Variante(int32_t{20})},
                               {"PROVINCIA_COD", U("48")},
                               {"CP", U("48001")},
                               {"NOM_CONTACTO", U("RUIZ SANZ EVA")},
                               {"TEL_CONTACTO", U("944000001")},
                               {"NIFREPRESENTK4R", U("11111111H")},
                               {"NOMBREREPRESENTK4R", U("GOMEZ GIL LUIS")}}),
        Registro("RETENEDOR", {{"NIF", U("")}, {"NOMBRE", Variante()}, {"PROVINCIA_COD", U("99")}}),
    };
    std::vector<Coleccion> otros = {
        Registro("OTROS", {{"MODELO", U("Z83")}, {"EJERCICIO", Variante(int32_t{2005})}, {"IDIOMA", U("C")}}),
        Registro("OTROS", {{"MODELO", U("Z83")},
                           {"EJERCICIO", Variante(int32_t{2005})},
                           {"IDIOMA", U("E")},
                           {"COMPLEMENTARIA", U("X")},
                           {"REF_1", U("8300000000012")},
                           {"IMP_TOT_PER_IMPORTE", M("-1234567.89")},
                           {"IMP_TOT_RET_ING_CUENTA", M("99999999999.99")},
                           {"TOT_PER", Variante(int32_t{123456789})}}),
        Registro("OTROS", {{"MODELO", U("Z83")},
                           {"EJERCICIO", Variante(int32_t{2005})},
                           {"IDIOMA", U("C")},
                           {"SUSTITUTIVA", U("X")},
                           {"REF_1", U("8300000000029")},
                           {"FIRMA_LOC", U("DONOSTIA-SAN SEBASTIÁN")}}),
    };

    // Recipients: every key and subkey, representatives, wrong NIFs and provinces, negative, huge
    // and over-long amounts, accented, over-long and empty names, null values, control characters.
    const char* const claves[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "", "Z", "1"};
    // This table and that of the NIFs both have seven entries and are indexed by k % 7, so a given
    // name always comes with the same NIF. Changing the length of one of them changes the pairing
    // in most records.
    const char* const nombres[] = {"PEREZ GARCIA JUAN",
                                   "IBÁÑEZ MÚGICA ÑAKI ÜRGÜ",
                                   "NOMBRE MUY LARGO QUE PASA DE LOS CUARENTA CARACTERES DEL CAMPO",
                                   "",
                                   "  CON BLANCOS  ",
                                   "TAB\tY\nSALTO",
                                   "ARANA URIBE JON"};
    // Mostly amounts the file takes; now and then a negative or an over-long one, which it refuses.
    const char* const importes[] = {"0", "1234.56", "0.01", "99999999999.99", "12.345", "7", "0.5", "250000", "3.1"};
    // The two negative amounts come first, then the two over-long ones; k % 4 selects among them.
    const char* const malos[] = {"-10.5", "-0.01", "100000000000", "1234567890123.45"};
    const char* const nifs[] = {"22222222J", "12345678Z", "X1234567L", "00000000T", "ABC", "", "123456789012"};
    const char* const provincias[] = {"48", "01", "20", "99", "", "4"};
    std::vector<Coleccion> pers;
    int n = 0;
    for (const char* clave : claves)
        for (int sub = 0; sub < 14; sub += 1) {
            // k numbers the 15 * 14 = 210 combinations of key and subkey, and its remainders pick
            // the other fields. For key B and subkey 3, k is 17: the NIF is entry 3, COD_REP is 0
            // and IMP_PERC_INT is entry 8, 3.1. The amounts use different offsets into one table,
            // so a record does not repeat a single amount in all its fields.
            const int k = n++;
            Campos c = {{"NIF", U(nifs[k % 7])},
                        {"COD_REP", U(k % 5 == 3 ? "1" : "0")},
                        {"NOMBRE", U(nombres[k % 7])},
                        {"NOMBRE_REP", U(nombres[(k + 3) % 7])},
                        {"PROVINCIA_COD", U(provincias[k % 6])},
                        {"CP", U(k % 4 == 0 ? "48001" : "")},
                        {"CLAVE_PER", U(clave)},
                        {"SUBCLAVE", Variante(int32_t{sub})},
                        {"DISCAPACIDAD", U(k % 3 == 0 ? "1" : "0")},
                        {"CEUTAMELILLA", Variante(int32_t{k % 2})},
                        {"EJ_DEVENGO", Variante(int32_t{k % 3 == 0 ? 2004 : 0})},
                        {"IMP_PERC_INT", M(importes[k % 9])},
                        {"SIGNO_PERC_INT", U(k % 9 == 2 ? "N" : " ")},
                        {"VAL_PERC_ESP", M(importes[(k + 1) % 9])},
                        {"ING_CUEN_EFEC", M(importes[(k + 2) % 9])},
                        {"ING_CUEN_REP", M(importes[(k + 4) % 9])},
                        {"TOTAL_DESCEND", Variante(int32_t{k % 12})},
                        {"RETEN_PRACT", M(importes[(k + 5) % 9])},
                        {"MARCAGASTOS", U(k % 2 ? "X" : "")},
                        {"GAS_SEG_SOC", M(importes[(k + 7) % 9])},
                        {"PENS_COMP_CONY", M(importes[(k + 8) % 9])}};
            // The bad values are appended so that they are assigned after the ordinary ones. k =
            // 11, 34, 57 and 80 take entries 3, 2, 1 and 0 of malos, so all four are used.
            if (k % 23 == 11) c.push_back({"IMP_PERC_INT", M(malos[k % 4])});
            // k = 17 is the first here: its expenses become entry 18 % 4 = 2, the amount of
            // 100000000000.
            if (k % 31 == 17) c.push_back({"GAS_SEG_SOC", M(malos[(k + 1) % 4])});
            if (k % 11 == 5) c.push_back({"RETEN_PRACT", Variante()});
            if (k % 13 == 7) c.push_back({"NOMBRE", Variante()});
            // A text given to an amount field, written with a point for thousands and a comma for
            // decimals.
            if (k % 17 == 9) c.push_back({"IMP_PERC_INT", U("1.234,5")});
            pers.push_back(Registro("PERCEPTOR", c));
        }

    // Collects the lines of all the calls below, across withholders and declarations, and is what
    // the files are later made from.
    Coleccion lineas;
    int i = 0;
    // Notes one call: its result, the lines it added and the boxes it showed. The added lines are
    // those after lngAntes, so the count has to be taken before the call. A refused call that
    // still left lines behind shows them here.
    const auto Anotar = [&](const char* strQue, bool booBien, int32_t lngAntes) {
        t << strQue << ' ' << i << (booBien ? " bien" : " MAL") << '\n';
        for (int32_t j = lngAntes + 1; j <= lineas.Count(); ++j)
            t << "  [" << lineas.Item(j).strCStr() << "]\n";
        Cajas(t, guion.guion(), lngVistas);
        ++i;
    };
    for (size_t r = 0; r < rets.size(); ++r) {
        // A reference and not a copy, because the name is changed in place below. The change
        // lasts: p = 184 is the last to make it, so the second declaration starts with the
        // withholder already called CAMBIADO 184.
        Coleccion& ret = rets[r];
        for (size_t o = 0; o < otros.size(); ++o) {
            const Coleccion& otr = otros[o];
            Coleccion dec = Registro("DEC_Z83", {{"ENERO", M("1234.56")}, {"JUNIO", M("-10.5")}});
            // Taken in a statement of its own: the order in which a call's arguments are evaluated
            // is not fixed, so lineas.Count() written as an argument of Anotar might be read after
            // the lines were added.
            int32_t lngAntes = lineas.Count();
            Anotar("1+8", PAZ83::clsRetenedor().booObtenerRegistros(ret, dec, otr, lineas), lngAntes);
            Coleccion pre = Registro("PRESENTADOR", {{"NIF", U("12345678Z")}, {"NOMBRE", U("PEREZ PEREZ JUAN")}});
            lngAntes = lineas.Count();
            Anotar("0+6", PAZ83::clsPresentador().booObtenerRegistros(pre, otr, lineas), lngAntes);
            for (size_t p = 0; p < pers.size(); ++p) {
                // Now and then the withholder changes in place between two lines, or another
                // withholder's copy comes between them.
                if (p % 37 == 36)
                    PAZ83::goGestorObjetos->AsignarValor(QStringLiteral("RETENEDOR"), QStringLiteral("NOMBRE"),
                                                         Variante(QStringLiteral("CAMBIADO %1").arg(p)), ret);
                lngAntes = lineas.Count();
                // At p = 28, 57, 86 and so on the line is built from a fresh copy of the next
                // withholder, and the line after it goes back to ret. Each line also has a new
                // clsPerceptor, so only something remembered outside that object could carry one
                // withholder's data into another's line.
                if (p % 29 == 28) {
                    const Coleccion copia = rets[(r + 1) % rets.size()];
                    Anotar("2'", PAZ83::clsPerceptor().booObtenerRegistroPerceptor(copia, pers[p], otr, lineas),
                           lngAntes);
                } else {
                    Anotar("2", PAZ83::clsPerceptor().booObtenerRegistroPerceptor(ret, pers[p], otr, lineas),
                           lngAntes);
                }
            }
        }
    }
    // lin stays open until main returns, so its text is written out here, before the next stages
    // start.
    t.flush();

    // The files: whole, without the last line break, and one refused for a character its code page
    // cannot write.
    {
        // The block ends the life of caj, which flushes and closes the file before the lines are
        // read back.
        Salida caj(strOut + QStringLiteral("/FICHEROS.TXT"));
        caj.t() << "COL_FTX " << PAZ83::goFicherosZ83->booCOL_FTX(strOut + QStringLiteral("/QVSDAT.TXT"), lineas)
                << '\n';
        caj.t() << "COL_FTX sin salto "
                << PAZ83::goFicherosZ83->booCOL_FTX(strOut + QStringLiteral("/QVSDAT_SIN.TXT"), lineas, true)
                << '\n';
        // The bad line goes into a copy, because lineas is still needed as it is for the reading
        // stage.
        Coleccion malas = lineas;
        malas.booAgregar(Variante(QStringLiteral("2Z83 \u20AC \u4E2D")));
        // exists is evaluated after the write, as << goes from left to right, and shows whether a
        // refused file stays on disk. It sees any file of that name, so the output folder should
        // start empty.
        caj.t() << "COL_FTX malo "
                << PAZ83::goFicherosZ83->booCOL_FTX(strOut + QStringLiteral("/QVSDAT_MALO.TXT"), malas) << ' '
                << QFile::exists(strOut + QStringLiteral("/QVSDAT_MALO.TXT")) << '\n';
        // A collection whose only item is a number and not the text of a line.
        Coleccion tipos;
        tipos.booAgregar(Variante(int32_t{3}));
        caj.t() << "COL_FTX tipos "
                << PAZ83::goFicherosZ83->booCOL_FTX(strOut + QStringLiteral("/QVSDAT_TIPOS.TXT"), tipos) << '\n';
        // The boxes of the four writes come together at the end, in the order they were shown.
        Cajas(caj.t(), guion.guion(), lngVistas);
    }

    // Every line read back: its format found, its format given, and by object and property.
    {
        Salida lei(strOut + QStringLiteral("/LEIDOS.TXT"));
        QTextStream& l = lei.t();
        // One collection takes the fields of all the reads and is not emptied here, so items left
        // over from an earlier line would show in the lists and counts.
        Coleccion mac;
        int j = 0;
        for (const Variante& v : lineas) {
            const QString s = v.strCStr();
            ++j;
            // Empty on entry, which asks for the format to be found; the name that comes back is
            // printed and then used for the second read.
            QString strFormato;
            const bool ok = PAZ83::goFicherosZ83->booFTO_MAC(s, mac, strFormato);
            l << "MAC " << j << ' ' << ok << ' ' << strFormato << '\n';
            Coleccionar(l, mac);
            // A copy, so that the second read starts from the format just found while strFormato
            // keeps its own value.
            QString strDado = strFormato;
            const bool ok2 = PAZ83::goFicherosZ83->booFTO_MAC(s.left(s.size() - (j % 3)), mac, strDado);
            l << "MAC dado " << ok2 << ' ' << mac.Count() << '\n';
            // Only every fifth line is also read by object and property, which keeps the output
            // smaller.
            if (j % 5 == 0) {
                QString strMao;
                const bool ok3 = PAZ83::goFicherosZ83->booFTO_MAO(s, mac, strMao);
                l << "MAO " << ok3 << ' ' << strMao << '\n';
                Coleccionar(l, mac);
            }
            Cajas(l, guion.guion(), lngVistas);
        }
        // An empty line, an unknown start and lines that stop after their first characters. mac
        // still holds the items of the read before, so the count shows whether a line that is not
        // taken empties it.
        for (const char* raro : {"", "9", "2Z83", "X mal", "1Z83"}) {
            QString strFormato;
            l << "raro [" << raro << "] "
              << PAZ83::goFicherosZ83->booFTO_MAC(QString::fromLatin1(raro), mac, strFormato) << ' '
              << strFormato << ' ' << mac.Count() << '\n';
            Cajas(l, guion.guion(), lngVistas);
        }
    }
    // i counts the calls noted, not the distinct recipients: 3 withholders by 3 declarations by
    // 212 calls (210 recipients and the two header calls) make 1908.
    std::printf("%d records, %d lines\n", i, lineas.Count());
    return 0;
}

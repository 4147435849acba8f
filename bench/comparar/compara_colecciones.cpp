// Not a benchmark: every output of the paths that sit on the keyed collection, the value and the
// object manager, over a varied set of recipients (every key, accented, lower-case and over-long
// names, text the code page cannot hold, wrong provinces and NIFs, negative and huge amounts,
// empty and null values), written to a folder so that two builds can be compared with cmp:
//   compara_colecciones OUT
// OUT/colecciones.txt  the collection's own rules: keys in every case and script, positions,
//                      additions before and after, removals, copies, moves, iteration
// OUT/objetos.txt      records built, copied, read and written through the object manager
// OUT/validacion.txt   each recipient's check and every entry of its error list
// OUT/QVSDAT.TXT       the data file's lines of the recipients whose check passed, as the writer
//                      writes them (TODAS.TXT: every line, when the writer takes them)
// OUT/registros.txt    each line's result and every item of the lines' collection
// OUT/carga.txt        each recipient saved, the list of recipients and each record loaded back
// OUT/cajas.txt        every box shown
#include "../Programa.h"
#include "TransaccionBD.h"
#include "clsDeclaracion.h"
#include "clsListaErrores.h"
#include "clsPerceptor.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

#include <cstdio>
#include <functional>

using namespace Programa;

namespace {

// strColeccion and strValor call each other, so strValor is declared ahead of both. The default
// level is given here and cannot be repeated at the definition.
QString strValor(const Variante& v, int lngNivel = 0);

// Positions come from counting the iteration, not from lngPosicion, so a disagreement between the
// iterator's order and the index shows up when the outputs are compared. All four values go to a
// single arg() call as strings: Qt then replaces the markers in one pass, and a key or text that
// itself holds %1 is left as it is.
QString strColeccion(const Coleccion& c, int lngNivel) {
    QString s = QStringLiteral("{");
    int i = 0;
    for (auto it = c.begin(); it != c.end(); ++it) {
        s += QStringLiteral("%1%2[%3]=%4").arg(i ? QStringLiteral(", ") : QString(), it.strClave(),
                                               QString::number(i + 1), strValor(*it, lngNivel + 1));
        ++i;
    }
    return s + QStringLiteral("}");
}

// A collection at level 0 to 4 is written out in full, with its items one level deeper; from level
// 5 on only a fixed mark is written. This ends the recursion even if a collection were to hold
// itself.
QString strValor(const Variante& v, int lngNivel) {
    QString s;
    if (v.Tipo() == Plataforma::TipoVariante::Coleccion)
        return lngNivel > 4 ? QStringLiteral("Collection(...)") : strColeccion(*v.colValor(), lngNivel);
    // The type name stays in front of the mark, so two values that have no text but differ in type
    // still give different output.
    if (!v.booCStr(s)) s = QStringLiteral("<none>");
    return v.strTypeName() + QLatin1Char(':') + s;
}

// A recipient's fields, varied by i over every kind of value the checks and writers know: below
// 1000 one field a recipient (the rest valid, so that most lines are written), above it every
// field at once.
std::vector<std::pair<const char*, Variante>> CamposDe(int i) {
    // In these tables both the order and the length matter: sel takes its index modulo the length,
    // so an added entry changes which text many recipients get. Output folders can be compared
    // only between builds that use the same tables. Entry 0 is what the recipients below 1000 get
    // when another field is varied, so it has to stay a valid value.
    static const char* const nombres[] = {"PEREZ GARCIA JUAN", "Núñez Ibáñez María José", "ÑANDÚ ÇEDILLA ÜBER",
                                          "UNO", "DOS PALABRAS", "",
                                          "APELLIDO MUY LARGO QUE PASA DE CUARENTA LETRAS SIN DUDA ALGUNA",
                                          "straße groß weiß", "ŁÓDŹ POLSKA TEST", "  CON   BLANCOS  ",
                                          "euro € signo aqui", "ETXEBERRIA GOIKOETXEA IÑAKI"};
    static const char* const provincias[] = {"VIZCAYA", "BIZKAIA", "vizcaya", "ALAVA", "ARABA", "MADRIDX",
                                             "", "GIPUZKOA", "Álava", "  VIZCAYA  ", "BARCELONA"};
    static const char* const codigos[] = {"48", "01", "20", "99", "", "08", "4", "XX", "00"};
    static const char* const claves[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "Z", "", "a"};
    static const char* const discap[] = {"0", "1", "2", "3", "", "9", "X"};
    static const char* const signos[] = {"", "N", "X", "n", " "};
    const bool booTodo = i >= 1000;
    // Below 1000, i = 47 gives lngCampo 7 and j 2: only field 7, IMP_PERC_INT, leaves its default,
    // and it takes variant 2 % 4 = 2, the zero amount.
    const int lngCampo = i % 20, j = i / 20;
    // Field f's variant: every one in turn when it is the one varied, the first (valid) otherwise.
    const auto sel = [&](int f, int k, int n) { return booTodo ? (i / k) % n : lngCampo == f ? j % n : 0; };
    // The table is taken by reference, since as a pointer it would lose the length std::size
    // needs. With i = 42, field 2 is varied and j is 2, so the name is the third of the table.
    const auto pick = [&](auto& a, int f, int k) { return a[sel(f, k, static_cast<int>(std::size(a)))]; };
    // Eight digits, so the letter lands at index 8, which the wrong-letter case below relies on.
    // The letter is the standard NIF one, number modulo 23: for i = 0, 10000000 % 23 is 14, which
    // gives Z.
    const int n = 10000000 + i;
    QString nif = QString::number(n) + QLatin1Char("TRWAGMYFPDXBNJZSQVHLCKE"[n % 23]);
    // Below 1000 the NIF is varied when i % 20 is 0, and 3 + 2 * (j % 5) then yields just 3, 5, 7,
    // 9 or 11, the five altered cases; so recipient 0 already has a wrong letter. From 1000 on, i
    // % 13 also reaches the default, which keeps the valid NIF.
    switch (booTodo ? i % 13 : lngCampo == 0 ? 3 + 2 * (j % 5) : 0) {
    case 3: nif[8] = nif[8] == u'A' ? u'B' : u'A'; break; // a wrong letter
    case 5: nif = QString(); break;
    case 7: nif = strNifRetenedor(); break;
    case 9: nif = nif.toLower(); break;
    case 11: nif = QStringLiteral("X123"); break;
    default: break;
    }
    auto texto = [](const char* s) { return Variante(QString::fromUtf8(s)); };
    // Amounts are built as integers in ten-thousandths, so no floating point is involved. For i =
    // 7 and base 20000 the sum is 20007 * 10000 + 7 * 100, that is 20007.07. Variant 1 turns the
    // sign, 2 gives zero and 3 a thirteen-digit amount that still fits in 64 bits.
    auto importe = [&](int64_t base, int f, int k) {
        int64_t v = (base + i % 997) * 10000 + (i % 100) * 100;
        const int m = sel(f, k, 4);
        if (m == 1) v = -v;
        if (m == 2) v = 0;
        if (m == 3) v = 9999999999999LL * 10000;
        return Variante(Moneda::DesdeDiezmilesimas(v));
    };
    // Below 1000 this needs i % 20 == 1 and j % 6 == 4, so recipient 81 is the first with a
    // representative. COD_REP and NOMBRE_REP both depend on this one flag and so agree.
    const bool booRep = sel(1, 6, 6) == 4;
    // The order counts: Perceptor assigns the pairs from first to last, so a pair appended further
    // down meets a field that already has its value.
    std::vector<std::pair<const char*, Variante>> c = {
        {"NIF", Variante(nif)},
        {"COD_REP", texto(booRep ? "1" : "0")},
        {"NOMBRE", texto(pick(nombres, 2, 1))},
        {"PROVINCIA", texto(pick(provincias, 3, 2))},
        {"PROVINCIA_COD", texto(pick(codigos, 4, 3))},
        {"CLAVE_PER", texto(pick(claves, 5, 1))},
        {"DISCAPACIDAD", texto(pick(discap, 6, 5))},
        {"IMP_PERC_INT", importe(20000, 7, 1)},
        {"RETEN_PRACT", importe(3000, 8, 2)},
        {"GAS_SEG_SOC", importe(1200, 9, 3)},
        {"SUBCLAVE", Variante(int32_t{sel(10, 4, 5) == 2 ? 7 : 0})},
        {"CEUTAMELILLA", Variante(int32_t{sel(11, 3, 4)})},
        {"EJ_DEVENGO", Variante(int32_t{sel(12, 7, 5) == 1 ? 1990 + i % 20 : 0})},
        {"TOTAL_DESCEND", Variante(int32_t{sel(13, 2, 9) == 4 ? 55 : sel(13, 1, 4)})},
        {"SIGNO_PERC_INT", texto(pick(signos, 14, 4))},
        {"SIGNO_PERC_ESP", texto(pick(signos, 15, 6))},
    };
    if (booRep) c.push_back({"NOMBRE_REP", texto(pick(nombres, 1, 7))});
    // The three amounts share field 16, so below 1000 they take the same variant. Recipient 36 (j
    // = 1) is the first to get them, and with variant 1 all three are negative: VAL_PERC_ESP is
    // -536.36.
    if (sel(16, 5, 3) == 1) {
        c.push_back({"VAL_PERC_ESP", importe(500, 16, 5)});
        c.push_back({"ING_CUEN_EFEC", importe(50, 16, 6)});
        c.push_back({"ING_CUEN_REP", importe(40, 16, 8)});
    }
    if (sel(17, 9, 4) == 2) c.push_back({"CANT_NO_INTEG", importe(19000, 17, 9)});
    if (sel(18, 8, 5) == 3) c.push_back({"MARCAGASTOS", texto("X")});
    if (sel(19, 10, 6) == 1) c.push_back({"PENS_COMP_CONY", importe(100, 19, 10)});
    // These two repeat a field already in the list, so they have to come last. As 29 and 31 share
    // no factor with 20, they fall on recipients with different varied fields: 14, then 43 (field
    // 3), then 72 (field 12).
    if (i % 29 == 14) c.push_back({"NOMBRE", Variante::Nulo()}); // refused: the record keeps its text
    if (i % 31 == 15) c.push_back({"IMP_PERC_INT", Variante(int32_t{5})}); // refused: not an amount
    return c;
}

// The results of the assignments are not looked at: a refused value simply leaves its trace in the
// record. The same i gives the same fields each time, which lets the later stages build recipient
// i again instead of keeping 2000 records.
Coleccion Perceptor(int i) {
    Coleccion r;
    PAZ83::goGestorObjetos->booCrearObjeto(QStringLiteral("PERCEPTOR"), r);
    for (const auto& [campo, valor] : CamposDe(i))
        PAZ83::goGestorObjetos->AsignarValor(QStringLiteral("PERCEPTOR"), QString::fromLatin1(campo), valor, r);
    return r;
}

// The collection's own rules over keys in every case and script.
void Colecciones(QTextStream& o) {
    // Neighbouring entries are spellings that may or may not count as one key: other case, ß
    // against SS, digraphs, both sigmas, dotted I, ligatures, combining against composed accents.
    // The long ones test lengths: 300 ß become 600 letters in upper case, and after 255 letters
    // the surrogate pair lies across the 256th and 257th units. Nothing is asserted here; the
    // output records what the collection decides.
    const QStringList claves = {"clave", "CLAVE", "Clave", "Ñandú", "ñANDÚ", "straße", "STRASSE", "Straße",
                                "ǅemal", "ǆEMAL", "ΣΊΣΥΦΟΣ", "σίσυφος", "K_1", "k_1", "K_01", "İstanbul",
                                "istanbul", "ﬁn", "FIN", "𝐀𝐁", "a\u0301", "á", "Á", "", " ", "k_2 ",
                                QString(300, u'ß'), QString(600, u'S'), QString(257, u'x') + QStringLiteral("ÿ"),
                                QString(255, u'a') + QStringLiteral("\U0001F600b")};
    Coleccion c;
    int k = 0;
    for (const QString& s : claves) {
        // The value stored is the number of the attempt, refused ones included, so the finds below
        // show which spelling an item came in with. Long keys are cut to 20 characters, and the
        // size printed beside them tells them apart.
        const bool ok = c.booAgregar(Variante(int32_t{k}), s);
        o << "add " << k++ << " [" << s.left(20) << "/" << s.size() << "] " << ok << " count " << c.Count()
          << "\n";
    }
    // The lookups run over the same spellings, refused ones too, plus some that were not added.
    // The normalised key is asked for once with a QString and once with a QStringView.
    for (const QString& s : claves + QStringList{"CLAVE ", "clave\u0000", "ÑANDÚ", "SIGMA", "NADA"}) {
        o << "find [" << s.left(20) << "/" << s.size() << "] " << c.booExiste(s) << " pos " << c.lngPosicion(s)
          << " item " << strValor(c.Item(s)) << " norm " << Coleccion::strClaveNormalizada(s).left(30) << "/"
          << Coleccion::strClaveNormalizada(QStringView(s)).size() << "\n";
    }
    // The calls change c while the line is being written. Since C++17 the operands of << are
    // evaluated from left to right, so the additions happen in the order they are read. The last
    // three try an anchor that is not there, position 0 and a key already in use.
    o << c.booAgregarAntes(Variante(QStringLiteral("antes")), QStringLiteral("ANTES"), 1) << " "
      << c.booAgregarDespues(Variante(QStringLiteral("despues")), QStringLiteral("despues"), QStringLiteral("ñandú"))
      << " " << c.booAgregarAntes(Variante(QStringLiteral("medio")), QString(), 5) << " "
      << c.booAgregarDespues(Variante(QStringLiteral("x")), QStringLiteral("y"), QStringLiteral("no hay")) << " "
      << c.booAgregarAntes(Variante(QStringLiteral("x")), QStringLiteral("y"), 0) << " "
      << c.booAgregarDespues(Variante(QStringLiteral("x")), QStringLiteral("CLAVE"), 2) << "\n";
    o << strColeccion(c, 0).left(4000) << "\n";
    // Order matters here too: each position refers to what the earlier removals left, and Count()
    // is read just before its own call. Position 0, an absent key and position 999 are tried on
    // purpose.
    o << c.booQuitar(QStringLiteral("STRASSE")) << c.booQuitar(3) << c.booQuitar(1) << c.booQuitar(c.Count())
      << c.booQuitar(0) << c.booQuitar(QStringLiteral("no")) << c.booAsignar(QStringLiteral("k_1"), Variante(true))
      << c.booAsignar(2, Variante::Nulo()) << c.booAsignar(999, Variante(true)) << "\n";
    // Runs from 0 to one past the end, so that what strClave and Item give for a position outside
    // the collection is recorded as well.
    for (int p = 0; p <= c.Count() + 1; ++p)
        o << p << ":" << c.strClave(p).left(12) << "=" << strValor(c.Item(p)) << " ";
    o << "\n";
    // The key is added to the copy alone, and both are then asked for it, which shows whether a
    // copy has its own items and index.
    Coleccion copia(c), movida;
    copia.booAgregar(Variante(QStringLiteral("en copia")), QStringLiteral("COPIA"));
    o << c.booExiste(QStringLiteral("copia")) << copia.booExiste(QStringLiteral("copia")) << copia.Count() << "\n";
    // The count of the moved-from collection is printed as well, so a change in what a move leaves
    // behind is seen.
    movida = std::move(copia);
    o << movida.Count() << " " << copia.Count() << " " << movida.lngPosicion(QStringLiteral("Copia")) << "\n";
    copia = movida;
    // Asking for the key and then adding it again shows whether emptying clears the key index
    // along with the items.
    copia.Vaciar();
    o << copia.booExiste(QStringLiteral("COPIA")) << copia.booAgregar(Variante(int32_t{1}), QStringLiteral("COPIA"))
      << copia.Count() << "\n";
    // Many keys, removed in a varied order, then found again.
    Coleccion g;
    // Room for 10 against 3000 additions, so the collection has to grow well past what was
    // reserved.
    g.Reservar(10);
    for (int j = 0; j < 3000; ++j)
        g.booAgregar(Variante(int32_t{j}), j % 3 ? QStringLiteral("k_%1").arg(j) : QStringLiteral("Ñ_%1").arg(j));
    // The keys are asked for in the other case. Some of them are absent: j = 7 asks for K_7, which
    // was added as k_7, but j = 14 asks for ñ_14 although 14 was added as k_14.
    for (int j = 0; j < 3000; j += 7)
        g.booQuitar(j % 2 ? QStringLiteral("K_%1").arg(j) : QStringLiteral("ñ_%1").arg(j));
    // Insertions at 1, 38, 75 and so on up to 1444 shift the items behind them, so the stored
    // positions of many keys have to follow.
    for (int j = 0; j < 40; ++j)
        g.booAgregarAntes(Variante(int32_t{-j}), QStringLiteral("A%1").arg(j), 1 + j * 37);
    int64_t suma = 0;
    // Goes 100 past the last key added, and through the numbers of removed keys, so lookups that
    // find nothing are covered too.
    for (int j = 0; j < 3100; ++j) {
        const QString s = j % 3 ? QStringLiteral("K_%1").arg(j) : QStringLiteral("ñ_%1").arg(j);
        suma = suma * 31 + g.lngPosicion(s) + (g.booExiste(QStringLiteral("a%1").arg(j)) ? 7 : 0);
    }
    o << g.Count() << " " << suma << " " << g.strClave(1) << " " << g.strClave(g.Count()) << "\n";
    // Nested collections shared by copies.
    Coleccion n;
    auto hija = Coleccion::Nueva();
    hija->booAgregar(Variante(QStringLiteral("h")), QStringLiteral("H"));
    n.booAgregar(Variante(hija), QStringLiteral("HIJA"));
    Coleccion n2 = n;
    n2.Item(QStringLiteral("hija")).colValor()->booAgregar(Variante(int16_t{3}), QStringLiteral("I"));
    o << strColeccion(n, 0) << " " << strColeccion(n2, 0) << "\n";
}

// Takes each kind of record through the manager: creation, property list, the derived collections,
// a copy, and then one line per property with what the manager says of it and how it reads in each
// type.
void Objetos(QTextStream& o, const Coleccion& ret, const Coleccion& otros) {
    auto& g = *PAZ83::goGestorObjetos;
    for (const char* obj : {"PRESENTADOR", "RETENEDOR", "DEC_Z83", "PERCEPTOR", "OTROS", "REG_PERCEPTOR"}) {
        const QString s = QString::fromLatin1(obj);
        Coleccion r, lista, mac, imp, tabla, tablaT, copia;
        o << obj << " crear " << g.booCrearObjeto(s, r) << " " << strColeccion(r, 0) << "\n";
        g.ObtenerListaPropiedades(s, lista);
        o << " props " << strColeccion(lista, 0) << "\n";
        // One branch is a temporary, so the whole expression is a temporary copy, which the
        // reference keeps alive to the end of the loop body. Recipient 17 has its own field at
        // variant 0, so all its fields have their defaults. The other kinds use the record just
        // created.
        const Coleccion& fuente = s == u"RETENEDOR" ? ret : s == u"OTROS" ? otros : s == u"PERCEPTOR" ? Perceptor(17) : r;
        o << " mac " << g.booObtenerMAC_FIC(fuente, s, mac, false) << strColeccion(mac, 0) << "\n";
        // The same collection takes the second result, so it is emptied first to keep the items of
        // the two calls apart.
        mac.Vaciar();
        o << " macalt " << g.booObtenerMAC_FIC(fuente, s, mac, true) << strColeccion(mac, 0) << "\n";
        o << " imp " << g.booObtenerMAC_IMP(fuente, s, imp, false, QStringLiteral("E")) << strColeccion(imp, 0)
          << "\n";
        o << " partidas " << g.booObtenerTablaPartidas(fuente, s, tabla, false) << strColeccion(tabla, 0) << " "
          << g.booObtenerTablaPartidas(fuente, s, tablaT, true) << strColeccion(tablaT, 0) << "\n";
        o << " copia " << g.booCopiarObjeto(s, fuente, copia) << strColeccion(copia, 0) << "\n";
        Coleccion valores;
        g.ListaValores(s, fuente, valores, QStringLiteral("E"));
        o << " valores " << strColeccion(valores, 0) << "\n";
        for (const Variante& p : lista) {
            const QString prop = p.strCStr();
            QString strKey;
            o << "  " << prop << " " << g.strTipoMemoria(s, prop) << g.strTipoSalida(s, prop) << g.strModalidad(s, prop)
              << g.strTag(s, prop) << g.lngPartida(s, prop) << g.lngContador(s, prop) << g.booVacio(s, prop, fuente)
              << g.booErrorDatoObligatorio(s, prop, fuente) << g.booAdmiteNegativo(s, prop)
              << g.booContador(s, prop, fuente, strKey) << strKey << strValor(g.varValorDefecto(s, prop));
            // Starting values are set for each property, so a read that is refused and leaves its
            // argument alone prints a known value and not the previous property's.
            QString t;
            int32_t l = 0;
            Moneda m;
            bool b = false;
            Variante v = g.varValorDefecto(s, prop);
            // Each result is followed by the argument that call filled, which again relies on <<
            // evaluating from left to right. The last read gives the property name in lower case.
            o << " r" << g.RecuperarValor(s, prop, t, fuente) << t << g.RecuperarValor(s, prop, l, fuente) << l
              << g.RecuperarValor(s, prop, m, fuente) << m.strTexto() << g.RecuperarValor(s, prop, b, fuente) << b
              << g.RecuperarValor(s, prop.toLower(), v, fuente) << strValor(v) << "\n";
        }
    }
    Coleccion col;
    auto p1 = std::make_shared<Coleccion>(Perceptor(1));
    col.booAgregar(Variante(p1), QStringLiteral("P1"));
    Coleccion destino;
    o << "agregar " << g.booAgregarObjeto_Col(QStringLiteral("PERCEPTOR"), col, destino) << strColeccion(destino, 0)
      << "\n";
}

} // namespace

// Stages run in a fixed order, since registros.txt needs the verdicts of validacion.txt and
// cajas.txt collects the boxes of the earlier ones. Exit code 2 means no folder was given, 1 that
// the environment was not ready or a file could not be opened. A 0 says nothing about the results,
// which are judged by comparing folders.
int main(int argc, char** argv) {
    // Has to be set before QApplication is built, as that is when Qt picks its platform; offscreen
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "compara_colecciones OUT\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(dir.path());
    Entorno e;
    if (!e.booListo()) return 1;
    Plataforma::GuionDialogosActivo guion;
    // Returns false only if the file cannot be opened. The stream is declared after the file and
    // so destroyed before it, which flushes the text while the file is still open.
    auto abrir = [&](const char* n, const std::function<void(QTextStream&)>& f) {
        QFile q(dir.filePath(QString::fromLatin1(n)));
        if (!q.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
        QTextStream o(&q);
        f(o);
        return true;
    };
    const Coleccion ret = Entorno::Retenedor();
    const Coleccion otros = Entorno::Otros();
    constexpr int kPerceptores = 2000;
    // From here on && skips the remaining stages once a file fails to open.
    bool ok = abrir("colecciones.txt", Colecciones) && abrir("objetos.txt", [&](QTextStream& o) {
        Objetos(o, ret, otros);
    });
    // Filled in order of i by the validation stage and read by index in the next one. The && chain
    // keeps that read from running on an empty vector.
    std::vector<bool> validos;
    ok = ok && abrir("validacion.txt", [&](QTextStream& o) {
        for (int i = 0; i < kPerceptores; ++i) {
            const Coleccion r = Perceptor(i);
            // A new list for each recipient, so the errors printed are that recipient's own.
            auto l = PAZ83::goGestorErrores->objCrearListaErrores();
            const bool v = PAZ83::goValidaciones->booValidarPerceptor(r, ret, QString::fromLatin1(i % 2 ? "C" : "E"), *l);
            validos.push_back(v);
            o << i << " " << v << " " << strColeccion(r, 0) << "\n";
            for (const auto& reg : l->colErrores())
                o << "  " << reg->lngCodigo << "|" << reg->strObjeto << "|" << reg->lngObjetoNdx << "|"
                  << reg->objCampo.strNombre << "|" << reg->objCampo.lngNdx << "|" << reg->objCampo.strValor << "|"
                  << reg->objCampoAdicional.strNombre << "|" << reg->objCampoAdicional.lngNdx << "|"
                  << reg->objCampoAdicional.strValor << "|" << reg->strTextoComplementario << "\n";
        }
    });
    ok = ok && abrir("registros.txt", [&](QTextStream& o) {
        // One object serves all the recipients, so anything it carried over from one line to the
        // next would show in the output.
        PAZ83::clsPerceptor per;
        Coleccion registros, validas;
        for (int i = 0; i < kPerceptores; ++i) {
            o << i << " " << per.booObtenerRegistroPerceptor(ret, Perceptor(i), otros, registros) << " "
              << registros.Count() << "\n";
            // The recipient is built again and its line goes to a second collection, which holds
            // only those whose check passed.
            if (validos[static_cast<size_t>(i)]) per.booObtenerRegistroPerceptor(ret, Perceptor(i), otros, validas);
        }
        o << strColeccion(registros, 0) << "\n";
        // Every line, and the lines of the recipients whose check passed (a file the writer takes).
        o << "ftx " << PAZ83::goFicherosZ83->booCOL_FTX(dir.filePath(QStringLiteral("TODAS.TXT")), registros)
          << " " << PAZ83::goFicherosZ83->booCOL_FTX(dir.filePath(QStringLiteral("QVSDAT.TXT")), validas) << " "
          << validas.Count() << "\n";
    });
    ok = ok && abrir("carga.txt", [&](QTextStream& o) {
        PAZ83::clsPerceptor per;
        // One copy of the withholder is shared by all the sets, while each recipient gets a
        // collection of its own.
        auto pret = std::make_shared<Coleccion>(ret);
        for (int i = 0; i < kPerceptores; ++i) {
            Coleccion set;
            set.booAgregar(Variante(std::make_shared<Coleccion>(Perceptor(i))), QStringLiteral("PERCEPTOR"));
            set.booAgregar(Variante(pret), QStringLiteral("RETENEDOR"));
            // The record is printed after the save, so whatever saving changed in it is seen. Odd
            // recipients take C and even ones E, as in the validation.
            o << "save " << i << " " << per.booMEM_BAS(set, true, QString::fromLatin1(i % 2 ? "C" : "E")) << " "
              << strValor(set.Item(QStringLiteral("PERCEPTOR"))) << "\n";
        }
        // The list is asked for after the last save, so that it can cover all the recipients.
        Coleccion filas;
        o << "list " << PAZ83::clsDeclaracion().booObtenerPerceptores(strNifRetenedor(), filas) << " "
          << filas.Count() << "\n";
        Coleccion r;
        // The first three columns of a row are handed back as the key to load by; toInt gives 0 if
        // the third is not a number. r is reused without being emptied here, so leftovers of the
        // previous record would show.
        for (const Variante& v : filas) {
            const auto fila = v.colValor();
            o << strColeccion(*fila, 0) << "\n  "
              << per.booBAS_MEM(r, ret, fila->Item(1).strCStr(), fila->Item(2).strCStr(),
                                fila->Item(3).strCStr().toInt())
              << strColeccion(r, 0) << "\n";
        }
    });
    ok = ok && abrir("cajas.txt", [&](QTextStream& o) {
        // The folder's path is replaced by OUT, as two runs write to different folders and their
        // texts would otherwise differ.
        for (const auto& c : guion->cajas)
            o << c.strTitulo << "|" << QString(c.strTexto).replace(dir.path(), QStringLiteral("OUT")) << "|"
              << static_cast<int>(c.icono) << "\n";
    });
    return ok ? 0 : 1;
}

// Not a benchmark: the record checks of the validation library over a varied, repeatable set of
// records (every payment key and subkey, accented, over-long, blank and null texts, texts the data
// file cannot hold, wrong provinces, codes and NIFs, negative and huge amounts, withholders of
// every person type, both languages, code lists changed in the middle of the run and then put
// back), every entry of every error list written with all its fields, and every box shown, so
// that two builds can be compared byte for byte:
//   compara_validacion OUT [N]      (N recipients, 6000 unless told)
// then `cmp` OUT/VALIDACION.TXT of the two builds.
#include "Programa.h"
#include "clsListaErrores.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cstdint>
#include <cstdio>
#include <utility>

using namespace Programa;

namespace {

// A repeatable sequence, the same on every build.
struct Azar {
    uint64_t s = 0x2545F4914F6CDD1DULL;
    uint32_t n(uint32_t m) {
        s = s * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<uint32_t>(s >> 33) % m;
    }
    template <class T, size_t N> const T& de(const T (&a)[N]) { return a[n(N)]; }
};

QString U(const char* s) {
    return QString::fromUtf8(s);
}

// NIFs of every kind: natural persons, foreigners, minors, entities of each letter, wrong ones.
QString strNifVario(Azar& a, int i) {
    switch (a.n(16)) {
    case 0: return strCif('A', 4800000 + i);
    case 1: return strCif('B', 4810000 + i);
    case 2: return strCif('E', 4820000 + i);  // community of goods
    case 3: return strCif('G', 4830000 + i);  // association
    case 4: return strCif('H', 4840000 + i);  // community of owners
    case 5: return strCif('N', 4850000 + i);  // non-resident entity
    case 6: return strCif('P', 4860000 + i);  // public body
    case 7: return strCif('S', 4870000 + i);
    case 8: {
        static const char letras[] = "TRWAGMYFPDXBNJZSQVHLCKE";
        const int n = 1000000 + i;
        return QStringLiteral("X") + QStringLiteral("%1").arg(n, 7, 10, QLatin1Char('0')) +
               QLatin1Char(letras[n % 23]);
    }
    case 9: return QStringLiteral("12345678A");         // wrong control letter
    case 10: return QStringLiteral("K1234567L");
    case 11: return QString();                          // blank
    case 12: return QStringLiteral("  ") + strNif(i).toLower();
    case 13: return QStringLiteral("ZZZ");
    case 14: return strNifRetenedor();                  // the withholder's own
    default: return strNif(i);
    }
}

template <size_t N> Variante TextoDe(Azar& a, const char* const (&opciones)[N]) {
    const uint32_t k = a.n(static_cast<uint32_t>(N + 1));
    if (k == N) return a.n(6) == 0 ? Variante::Nulo() : Variante(QString());
    return Variante(U(opciones[k]));
}

Variante Importe(Azar& a, int i) {
    switch (a.n(12)) {
    case 0: return Variante(Moneda());
    case 1: return Variante(Moneda::DesdeDiezmilesimas(-static_cast<int64_t>(a.n(5000000)) * 100));
    case 2: return Variante(Moneda::DesdeDiezmilesimas(100000000000001));  // out of range
    case 3: return Variante(Moneda::DesdeDiezmilesimas(-100000000000001));
    case 4: return Variante(Moneda::DesdeDiezmilesimas(300506100 + a.n(3) - 1));
    case 5: return Variante(Moneda::DesdeDiezmilesimas(601012100 + a.n(3) - 1));
    default: return Variante(curImporte(i + static_cast<int>(a.n(1000)), a.n(30000)));
    }
}

struct Salida {
    QTextStream& s;
    Plataforma::DialogosGuion& guion;
    size_t lngCajas = 0;

    static QString c(const QString& t) { return QLatin1Char('[') + t + QLatin1Char(']'); }
    void Lista(const char* strQue, int i, bool booResultado, ZJ05_GESERR::clsListaErrores& l) {
        s << strQue << ' ' << i << ' ' << (booResultado ? "OK" : "FALLO") << ' ' << l.colErrores().Count()
          << '\n';
        for (const auto& e : l.colErrores())
            s << "  " << e->lngCodigo << ' ' << c(e->strObjeto) << ' ' << e->lngObjetoNdx << ' '
              << c(e->objCampo.strNombre) << ' ' << e->objCampo.lngNdx << ' ' << c(e->objCampo.strValor) << ' '
              << c(e->objCampoAdicional.strNombre) << ' ' << e->objCampoAdicional.lngNdx << ' '
              << c(e->objCampoAdicional.strValor) << ' ' << c(e->strTextoComplementario) << '\n';
        // The catalogue's first error and warning of the list, as the callers take them.
        if (!l.colErrores().booVacia()) {
            const auto g = l.objPrimerError();
            const auto w = l.objPrimerAviso();
            s << "  primero " << (g ? g->lngCodigo : -1) << ' ' << c(g ? g->objCampo.strNombre : QString())
              << " aviso " << (w ? w->lngCodigo : -1) << '\n';
        }
        Cajas();
    }
    // The list drained as its callers do: the first error shown and removed, until none is left.
    void Vaciar(ZJ05_GESERR::clsListaErrores& l) {
        s << "  orden";
        while (const auto g = l.objPrimerError()) {
            s << ' ' << g->lngCodigo << c(g->objCampo.strNombre);
            if (!l.colErrores().booQuitar(g)) break;
        }
        s << " quedan " << l.colErrores().Count() << '\n';
        Cajas();
    }
    void Valor(const char* strQue, int i, bool booResultado, bool booCorrecta, const QString& strExtra = {}) {
        s << strQue << ' ' << i << ' ' << booResultado << ' ' << booCorrecta << ' ' << c(strExtra) << '\n';
        Cajas();
    }
    void Cajas() {
        for (; lngCajas < guion.cajas.size(); ++lngCajas)
            s << "  caja " << c(guion.cajas[lngCajas].strTitulo) << ' ' << c(guion.cajas[lngCajas].strTexto)
              << '\n';
    }
};

const char* const nombres[] = {"PEREZ GARCIA JUAN", "GARCÍA LÓPEZ MAITE", "IBÁÑEZ", "EMPRESA SA", "A B",
                               "  UNO   DOS  TRES  ", "ÑUÑO ÇEDILLA ÜBER ÆØ",
                               "NOMBRE MUY LARGO QUE PASA DE LOS CUARENTA CARACTERES DEL CAMPO",
                               "CON\tTABULADOR Y MAS", "FUERA Ł DEL JUEGO", "EURO € SIGNO BIEN", "   "};
const char* const provincias[] = {"VIZCAYA", "BIZKAIA", "Álava", "araba", " GIPUZKOA ", "GUIPÚZCOA", "MADRID",
                                  "EXTRANJERO", "ATLANTIDA", "vizcaya", "NAVARRA", "A CORUÑA"};
const char* const codigosProvincia[] = {"48", "01", "20", "28", "98", "00", "0", "99", "53", "4", " 4",
                                        "X1", "-1", "1e1", "48 ", "31"};
const char* const claves[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                              "a", "l", " A", "Z", "AB", "1"};
const char* const discapacidades[] = {"0", "1", "2", "3", "4", " 1", "X", "00"};
const char* const signos[] = {"N", "n", " ", "S", "-", "+", "NN"};
const char* const marcas[] = {"S", "s", "N", " ", "X"};
const char* const codRep[] = {"0", " 0", "1", "00", "A"};
const int32_t subclaves[] = {0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 12, 13, 15, 99, -1};
const int32_t ejercicios[] = {0, 0, 0, 2005, 2004, 1995, 1994, 2006, 1, -2004};
const int32_t ceutas[] = {0, 0, 0, 1, 2, -1};
const int32_t descendientes[] = {0, 0, 0, 1, 4, 40, 41, -3};

// Two in five recipients are a valid one with a value changed now and then; the rest take every
// value from the palettes.
Coleccion PerceptorVario(Azar& a, int i) {
    Coleccion r;
    const QString o = QStringLiteral("PERCEPTOR");
    PAZ83::goGestorObjetos->booCrearObjeto(o, r);
    const bool booLimpio = a.n(5) < 2;
    auto Poner = [&](const char* campo, const Variante& valido, const Variante& vario) {
        const bool booVario = !booLimpio || a.n(14) == 0;
        if (booVario && a.n(10) == 0) return; // left at its default
        PAZ83::goGestorObjetos->AsignarValor(o, QString::fromLatin1(campo), booVario ? vario : valido, r);
    };
    auto S = [](const char* t) { return Variante(QString::fromLatin1(t)); };
    Poner("COD_PER", Variante(int32_t{i + 1}), Variante(int32_t{i + 1}));
    Poner("NIF", Variante(strNif(i)), Variante(strNifVario(a, i)));
    Poner("COD_REP", S("0"), TextoDe(a, codRep));
    Poner("NOMBRE", Variante(strNombre(i)), a.n(3) == 0 ? TextoDe(a, nombres) : Variante(strNombre(i)));
    Poner("NOMBRE_REP", S(""), TextoDe(a, nombres));
    Poner("PROVINCIA", S("VIZCAYA"), TextoDe(a, provincias));
    Poner("PROVINCIA_COD", S("48"), TextoDe(a, codigosProvincia));
    Poner("CP", S("48001"), Variante(QString::number(48000 + a.n(60000))));
    Poner("CLAVE_PER", S("A"), TextoDe(a, claves));
    Poner("SUBCLAVE", Variante(int32_t{0}), Variante(a.de(subclaves)));
    Poner("DISCAPACIDAD", S("0"), TextoDe(a, discapacidades));
    Poner("CEUTAMELILLA", Variante(int32_t{0}), Variante(a.de(ceutas)));
    Poner("EJ_DEVENGO", Variante(int32_t{0}), Variante(a.de(ejercicios)));
    Poner("IMP_PERC_INT", Variante(curImporte(i, 20000)), Importe(a, i));
    Poner("RETEN_PRACT", Variante(curImporte(i, 3000)), Importe(a, i));
    Poner("GAS_SEG_SOC", Variante(curImporte(i, 1200)), Importe(a, i));
    for (const char* c : {"VAL_PERC_ESP", "ING_CUEN_EFEC", "ING_CUEN_REP", "CANT_NO_INTEG", "PENS_COMP_CONY"})
        Poner(c, Variante(Moneda()), a.n(3) == 0 ? Importe(a, i) : Variante(Moneda()));
    Poner("SIGNO_PERC_INT", S(""), TextoDe(a, signos));
    Poner("SIGNO_PERC_ESP", S(""), TextoDe(a, signos));
    Poner("TOTAL_DESCEND", Variante(int32_t{0}), Variante(a.de(descendientes)));
    Poner("MARCAGASTOS", S(""), TextoDe(a, marcas));
    return r;
}

Coleccion RetenedorVario(Azar& a, int i) {
    const char* const siglas[] = {"CL", "AV", "PZ", "XX", "cl"};
    const char* const cps[] = {"48001", "4800", "98001", "28080", "ABCDE", "53000", "01010"};
    const char* const telefonos[] = {"944000000", "000000000", "12345", "94400000A"};
    const char* const tipos[] = {"P", "J", "F"};
    const QString o = QStringLiteral("RETENEDOR");
    Coleccion r;
    PAZ83::goGestorObjetos->booCrearObjeto(o, r);
    auto Poner = [&](const char* campo, const Variante& v) {
        PAZ83::goGestorObjetos->AsignarValor(o, QString::fromLatin1(campo), v, r);
    };
    Poner("NIF", Variante(i == 0 ? strNifRetenedor() : strNifVario(a, i)));
    Poner("NOMBRE", TextoDe(a, nombres));
    Poner("SIGLAS", TextoDe(a, siglas));
    Poner("VIA", TextoDe(a, nombres));
    Poner("NUMERO", Variante(int32_t(a.n(200))));
    Poner("PROVINCIA", TextoDe(a, provincias));
    Poner("PROVINCIA_COD", TextoDe(a, codigosProvincia));
    Poner("MUNICIPIO", TextoDe(a, nombres));
    Poner("CP", TextoDe(a, cps));
    Poner("TIPO_CONTACTO", TextoDe(a, tipos));
    Poner("NOM_CONTACTO", TextoDe(a, nombres));
    Poner("TEL_CONTACTO", TextoDe(a, telefonos));
    return r;
}

// The text of an entry of a code list, changed and later put back: through the entry itself, the
// lists read without writing (so that only the entry's stamp tells of it).
void Cambiar(const QString& strLista, const QString& strClave, const QString& strItem, const Variante& v) {
    const Variante* pLista = std::as_const(*PAZ83::gcolListas).pItem(strLista);
    const auto lista = pLista ? pLista->colValor() : nullptr;
    const Variante* pEntrada = lista ? std::as_const(*lista).pItem(strClave) : nullptr;
    const auto entrada = pEntrada ? pEntrada->colValor() : nullptr;
    if (entrada) entrada->booAsignar(strItem, v);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "compara_validacion OUT [N]\n");
        return 2;
    }
    const int n = argc > 2 ? std::atoi(argv[2]) : 6000;
    Entorno e;
    if (!e.booListo()) return 1;
    Plataforma::GuionDialogosActivo guion;
    QDir().mkpath(QString::fromLocal8Bit(argv[1]));
    QFile f(QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("VALIDACION.TXT")));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
    QTextStream ts(&f);
    Salida out{ts, guion.guion()};
    auto& val = *PAZ83::goValidaciones;
    auto Lista = [] { return PAZ83::goGestorErrores->objCrearListaErrores(); };

    Azar a;
    std::vector<Coleccion> retenedores;
    for (int i = 0; i < 12; ++i)
        retenedores.push_back(RetenedorVario(a, i));
    for (int i = 0; i < static_cast<int>(retenedores.size()); ++i) {
        for (const char* idioma : {"C", "E"}) {
            auto l = Lista();
            out.Lista("retenedor", i, val.booValidarRetenedor(retenedores[i], U(idioma), *l), *l);
            auto p = Lista();
            out.Lista("presentador", i, val.booValidarPresentador(retenedores[i], U(idioma), *p), *p);
        }
    }

    for (int i = 0; i < n; ++i) {
        // The lists change for a stretch of the run and are then put back: what a check keeps
        // between calls must follow them.
        struct Cambio {
            const char *lista, *clave, *item, *otro, *original;
        };
        static const Cambio cambios[] = {{"PROVINCIAS", "K_48", "DES_CAS", "BIZKAIA2", "VIZCAYA"},
                                         {"CLAVEPERCEPCION", "K_D", "CODIGO", "Q", "D"},
                                         {"DISCAPACIDAD", "K_3", "CODIGO", "7", "3"},
                                         {"SUBCLAVE_L", "K_12", "CODIGO", "14", "12"}};
        if (i == n / 3 || i == n / 2)
            for (const Cambio& c : cambios)
                Cambiar(U(c.lista), U(c.clave), U(c.item), Variante(U(i == n / 3 ? c.otro : c.original)));
        const Coleccion& ret = retenedores[a.n(static_cast<uint32_t>(retenedores.size()))];
        const QString idioma = a.n(2) == 0 ? QStringLiteral("C") : QStringLiteral("E");
        const Coleccion r = PerceptorVario(a, i);
        auto l = Lista();
        out.Lista("perceptor", i, val.booValidarPerceptor(r, ret, idioma, *l), *l);
        out.Vaciar(*l);
        // The public parts of the check, each on its own list.
        {
            auto p = Lista();
            out.Lista(" clave", i, val.booValidarClavePercepcion(r, *p), *p);
            auto q = Lista();
            out.Lista(" subclave", i, val.booValidarSubclave(r, *q), *q);
            auto d = Lista();
            out.Lista(" discapacidad", i, val.booValidarDiscapacidad(r, *d), *d);
            auto j = Lista();
            out.Lista(" ejercicio", i, val.booValidarEjDevengo(r, *j), *j);
            auto m = Lista();
            out.Lista(" importes", i, val.booValidarImportes(r, ret, *m), *m);
            auto x = Lista();
            out.Lista(" adicionales", i, val.booValidarDatosAdicionales(r, i % 2 == 0, i % 3 == 0, *x), *x);
        }
        out.Valor(" gastos", i, val.booEsRegistroGastos(r), false);
    }

    // The lookups callers make on their own.
    const auto lista = [](const char* s) { return PAZ83::gcolListas->Item(QString::fromLatin1(s)).colValor(); };
    int k = 0;
    for (const char* p : provincias) {
        for (const char* idioma : {"C", "E", "X"}) {
            QString strProv = U(p);
            bool booCorrecta = false;
            int32_t lngCod = 0;
            const bool b = val.booValidarProvincia(*lista("PROVINCIAS"), strProv, booCorrecta, U(idioma), lngCod);
            out.Valor("provincia", k++, b, booCorrecta, strProv + QLatin1Char(' ') + QString::number(lngCod));
        }
    }
    for (const char* c : codigosProvincia) {
        bool booCorrecta = false;
        int32_t lngCod = -7;
        const bool b = val.booValidarCodigoPostal(*lista("PROVINCIAS"), U(c) + QStringLiteral("001"), booCorrecta,
                                                  lngCod);
        out.Valor("cp", k++, b, booCorrecta, QString::number(lngCod));
        QString strProv;
        lngCod = U(c).trimmed().toInt();
        const bool b2 = val.booValidarProvincia(*lista("PROVINCIAS"), strProv, booCorrecta, U("E"), lngCod, true);
        out.Valor("provcod", k++, b2, booCorrecta, strProv);
    }
    for (const char* c : claves) {
        bool booCorrecta = false;
        out.Valor("codclave", k++, val.booValidarCodClavePercepcion(*lista("CLAVEPERCEPCION"), U(c), booCorrecta),
                  booCorrecta);
        out.Valor("coddisc", k++, val.booValidarCodDiscapacidad(*lista("DISCAPACIDAD"), U(c), booCorrecta),
                  booCorrecta);
        out.Valor("codsub", k++, val.booValidarCodSubclave(*lista("SUBCLAVE_L"), U(c), booCorrecta), booCorrecta);
    }
    ts.flush();
    return f.error() == QFile::NoError ? 0 : 1;
}

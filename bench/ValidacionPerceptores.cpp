// The recipient check of a withholder's recipients (booValidarPerceptor), each into a new error
// list as the recipient list and the runs make it: 10,000 and 100,000 recipients, each a natural
// person with a valid NIF, key A and province 48. Floor: the same rules over the same values read
// from plain structs, the codes looked up in hash tables, an entry vector per recipient.
#include "Programa.h"
#include "clsListaErrores.h"

#include <QApplication>
#include <QHash>
#include <QSet>

#include <string>
#include <vector>

using namespace Programa;

namespace {

// Amounts are whole ten-thousandths of a unit, as lngDiezmilesimas gives them, so 1.50 is held as
// 15000 and the rules compare integers. The zero defaults pass the rules for the fields PlanoDe
// leaves unset.
struct Plano {
    QString nif, codRep, nombre, nombreRep, provincia, provinciaCod, clave, discapacidad, signoInt, signoEsp,
        marcaGastos;
    int32_t subclave = 0, ceuta = 0, ejercicio = 0, descendientes = 0;
    int64_t imp = 0, esp = 0, efec = 0, rep = 0, cni = 0, ret = 0, gss = 0, pens = 0;
};

// campo points at a string literal, so an entry owns nothing and adding one copies no text.
struct Entrada {
    int32_t lngCodigo;
    const char* campo;
};

// Filled once before the timing and only read afterwards. Province names are stored in upper case
// because booValidarPlano upper-cases the name before it looks it up.
struct Tablas {
    QHash<int, QString> provinciasPorCodigo;
    QHash<QString, int> provinciasCas, provinciasEus;
    QSet<QString> claves, discapacidades;
};

// Reads the program's own lists, so it must run after Entorno reports it is ready; both sides then
// judge codes by the same data.
Tablas TablasDeListas() {
    Tablas t;
    auto lista = [](const char* n) { return PAZ83::gcolListas->Item(QString::fromLatin1(n)).colValor(); };
    for (const Variante& v : *lista("PROVINCIAS")) {
        const auto e = v.colValor();
        const int c = e->Item(QStringLiteral("CODIGO")).strValor().toInt();
        t.provinciasPorCodigo.insert(c, e->Item(QStringLiteral("DES_CAS")).strValor());
        t.provinciasCas.insert(e->Item(QStringLiteral("DES_CAS")).strValor().toUpper(), c);
        t.provinciasEus.insert(e->Item(QStringLiteral("DES_EUS")).strValor().toUpper(), c);
    }
    for (const Variante& v : *lista("CLAVEPERCEPCION"))
        t.claves.insert(v.colValor()->Item(QStringLiteral("CODIGO")).strValor());
    for (const Variante& v : *lista("DISCAPACIDAD"))
        t.discapacidades.insert(v.colValor()->Item(QStringLiteral("CODIGO")).strValor());
    return t;
}

Plano PlanoDe(int i) {
    Plano p;
    p.nif = strNif(i);
    p.codRep = QStringLiteral("0");
    p.nombre = strNombre(i);
    p.provincia = QStringLiteral("VIZCAYA");
    p.provinciaCod = QStringLiteral("48");
    p.clave = QStringLiteral("A");
    p.discapacidad = QStringLiteral("0");
    p.imp = curImporte(i, 20000).lngDiezmilesimas();
    p.ret = curImporte(i, 3000).lngDiezmilesimas();
    p.gss = curImporte(i, 1200).lngDiezmilesimas();
    return p;
}

// Accepts 0x20 to 0x7e and 0xa0 to 0xff, the printable part of Latin-1. An empty text passes, so
// mandatory fields need their own rule.
bool booTextoFichero(const QString& s) {
    for (QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() > 0xff || (c.unicode() >= 0x7f && c.unicode() <= 0x9f))
            return false;
    return true;
}

// Eight digits and a control letter picked by the number modulo 23: 12345678 leaves 14, and
// letras[14] is Z. The letter must be upper case, so the caller trims and upper-cases first. Eight
// digits always fit an int.
bool booNifValido(const QString& nif) {
    static const char letras[] = "TRWAGMYFPDXBNJZSQVHLCKE";
    if (nif.size() != 9) return false;
    int n = 0;
    for (int i = 0; i < 8; ++i) {
        if (!nif[i].isDigit()) return false;
        n = n * 10 + nif[i].digitValue();
    }
    return nif[8] == QLatin1Char(letras[n % 23]);
}

// Counts the steps from a space to another character, so repeated, leading or trailing spaces add
// nothing: "ANA  RUIZ GIL" gives 3.
int lngPalabras(const QString& s) {
    int n = 0;
    bool booEnPalabra = false;
    for (QChar c : s) {
        if (c == u' ')
            booEnPalabra = false;
        else if (!booEnPalabra)
            ++n, booEnPalabra = true;
    }
    return n;
}

// The floor's recipient check.
bool booValidarPlano(const Plano& p, const QString& strNifRet, const Tablas& t, std::vector<Entrada>& e) {
    // In ten-thousandths this is 10,000,000,000 units; the limit itself is accepted on either side
    // of zero.
    const int64_t rango = 100000000000000;
    for (const QString* s : {&p.nif, &p.clave})
        if (s->trimmed().isEmpty()) e.push_back({1, "OBLIGATORIO"});
    for (const QString* s : {&p.nif, &p.codRep, &p.nombre, &p.nombreRep, &p.provincia, &p.provinciaCod,
                             &p.clave, &p.discapacidad, &p.signoInt, &p.signoEsp, &p.marcaGastos})
        if (!booTextoFichero(*s)) e.push_back({108, "TEXTO"});
    const QString nif = p.nif.trimmed().toUpper();
    // The withholder's own NIF is tested first, so it yields error 89 alone and its control letter
    // is not checked.
    if (nif == strNifRet)
        e.push_back({89, "NIF"});
    else if (!booNifValido(nif))
        e.push_back({2, "NIF"});
    // Code 0 means the recipient's own name is judged; with another code it is the
    // representative's. Fewer than three words is an error.
    if (lngPalabras(p.codRep.trimmed() == u"0" ? p.nombre : p.nombreRep) < 3) e.push_back({4, "NOMBRE"});
    // toInt gives 0 for an empty or non-numeric code, and 0 skips both the code lookup and the
    // comparison with the name.
    const int cod = p.provinciaCod.toInt();
    if (cod != 0 && !t.provinciasPorCodigo.contains(cod)) e.push_back({91, "PROVINCIA_COD"});
    const QString prov = p.provincia.trimmed().toUpper();
    // The DES_EUS names are searched only when DES_CAS has no match. A name that is found must
    // also carry the given code, unless that code is 0.
    auto it = t.provinciasCas.constFind(prov);
    if (it == t.provinciasCas.constEnd()) it = t.provinciasEus.constFind(prov);
    if (!prov.isEmpty() && (it == t.provinciasEus.constEnd() || (cod != 0 && *it != cod)))
        e.push_back({64, "PROVINCIA"});
    const QString clave = p.clave.trimmed().toUpper();
    if (!t.claves.contains(clave)) e.push_back({64, "CLAVE_PER"});
    if (p.ceuta > 1) e.push_back({106, "CEUTAMELILLA"});
    if (p.subclave != 0) e.push_back({64, "SUBCLAVE"});
    if (!t.discapacidades.contains(p.discapacidad.isEmpty() ? QStringLiteral("0") : p.discapacidad))
        e.push_back({64, "DISCAPACIDAD"});
    if (p.ejercicio != 0 && (p.ejercicio < 1995 || p.ejercicio > 2005)) e.push_back({35, "EJ_DEVENGO"});
    for (int64_t m : {p.imp, p.esp, p.efec, p.rep, p.cni, p.ret, p.gss, p.pens})
        if (m > rango || m < -rango) e.push_back({99, "IMPORTE"});
    // The sum is tested, so 500 and -500 are reported just as two zeros are.
    if (p.imp + p.esp == 0) e.push_back({33, "IMP_PERC_INT"});
    // A negative amount is accepted only when a year is given in ejercicio.
    if (p.imp < 0 && p.ejercicio == 0) e.push_back({36, "IMP_PERC_INT"});
    if (p.ret > p.imp) e.push_back({30, "RETEN_PRACT"});
    if (p.efec > p.esp) e.push_back({29, "ING_CUEN_EFEC"});
    if (p.rep > p.efec) e.push_back({28, "ING_CUEN_REP"});
    // The three-quarters limit without division or rounding: for imp 1000000, cni may reach
    // 750000, where both sides are 3000000.
    if (p.cni * 4 > p.imp * 3) e.push_back({49, "CANT_NO_INTEG"});
    if (p.gss > p.imp) e.push_back({56, "GAS_SEG_SOC"});
    if (p.descendientes > 40) e.push_back({46, "TOTAL_DESCEND"});
    for (const QString* s : {&p.signoInt, &p.signoEsp}) {
        const QString v = s->trimmed().toUpper();
        if (!v.isEmpty() && v != u"N") e.push_back({107, "SIGNO"});
    }
    // No rule returns early, so a recipient with several errors collects an entry for each one.
    return e.empty();
}

// Validates n recipients, built in batches outside the clock; the seconds of the checks alone.
double dblValidar(int n, int& lngValidos) {
    const Coleccion ret = Entorno::Retenedor();
    std::vector<Coleccion> lote;
    double dblSeg = 0;
    lngValidos = 0;
    for (int i0 = 0; i0 < n; i0 += 10000) {
        lote.clear();
        for (int i = i0; i < std::min(n, i0 + 10000); ++i)
            lote.push_back(Entorno::Perceptor(i));
        dblSeg += Banco::dblSegundos([&] {
            for (const Coleccion& r : lote) {
                auto l = PAZ83::goGestorErrores->objCrearListaErrores();
                if (PAZ83::goValidaciones->booValidarPerceptor(r, ret, QStringLiteral("C"), *l)) ++lngValidos;
            }
        });
    }
    return dblSeg;
}

// Uses the same batches as dblValidar, with construction outside the clock, so the two times cover
// comparable work. For a valid recipient the vector e stays empty.
double dblSuelo(int n, const Tablas& t, int& lngValidos) {
    std::vector<Plano> lote;
    double dblSeg = 0;
    lngValidos = 0;
    for (int i0 = 0; i0 < n; i0 += 10000) {
        lote.clear();
        for (int i = i0; i < std::min(n, i0 + 10000); ++i)
            lote.push_back(PlanoDe(i));
        dblSeg += Banco::dblSegundos([&] {
            for (const Plano& p : lote) {
                std::vector<Entrada> e;
                if (booValidarPlano(p, strNifRetenedor(), t, e)) ++lngValidos;
            }
        });
    }
    return dblSeg;
}

} // namespace

int main(int argc, char** argv) {
    // Must be set before QApplication is constructed, which is when Qt picks its platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Three rows: one for each of the two sizes and one for the growth between them.
    Banco::Filas(3);
    Entorno e;
    if (!e.booListo()) return 1;
    Plataforma::GuionDialogosActivo guion;
    const Tablas t = TablasDeListas();
    double dblDiezMil = 0;
    for (int n : {10000, 100000}) {
        int lngValidos = 0, lngValidosSuelo = 0;
        double dblSeg = 1e300, dblPiso = 1e300;
        for (int k = 0; k < 3; ++k) {
            dblSeg = std::min(dblSeg, dblValidar(n, lngValidos));
            dblPiso = std::min(dblPiso, dblSuelo(n, t, lngValidosSuelo));
        }
        // A time counts only if both sides accepted all n recipients and no dialog box appeared;
        // otherwise the rows would measure error handling.
        if (lngValidos != n || lngValidosSuelo != n || !guion->cajas.empty()) {
            std::fprintf(stderr, "valid %d, floor %d of %d; boxes %zu\n", lngValidos, lngValidosSuelo, n,
                         guion->cajas.size());
            return 1;
        }
        Banco::Fila("validar perceptores (booValidarPerceptor)", std::to_string(n) + " perc.", dblSeg,
                    dblPiso, 5.0);
        // The smaller size must come first, since its time is the base of the growth row. Time
        // proportional to n gives a ratio near 10, against the 20 passed as the goal.
        if (n == 10000)
            dblDiezMil = dblSeg;
        else
            Banco::Fila("validar perceptores: crecimiento x10", "10000->100000", dblSeg, dblDiezMil, 20.0);
    }
    return 0;
}

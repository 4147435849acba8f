// Creation and initialisation, the code lookups, the message collection and the mandatory-field
// check.
#include "ApoyoGesVal.h"

#include <array>

using namespace ApoyoGesVal;
using ZJ05_GesVal::clsGesValZ83;

namespace {

// A code list of entries {key, CODIGO, DES_CAS, DES_EUS}.
std::shared_ptr<Coleccion> Lista(std::initializer_list<std::array<const char*, 4>> entradas) {
    // Entries keep the order in which they are written here, so a test can refer to them by
    // position (counted from 1) as well as by key. Each entry is a collection of its own, held by
    // shared pointer, which lets a test fetch it later and change its fields in place.
    auto lista = Coleccion::Nueva();
    for (const auto& e : entradas) {
        auto entrada = Coleccion::Nueva();
        entrada->booAgregar(Variante(U(e[1])), QStringLiteral("CODIGO"));
        entrada->booAgregar(Variante(U(e[2])), QStringLiteral("DES_CAS"));
        entrada->booAgregar(Variante(U(e[3])), QStringLiteral("DES_EUS"));
        lista->booAgregar(Variante(entrada), U(e[0]));
    }
    return lista;
}

} // namespace

// Adds nothing to the base fixture; the tests below use its validator `val`, its error list
// `lista` and `guion`, which records in `cajas` every message box shown. Expecting `cajas` to be
// empty therefore checks that a failure was reported through return values alone.
class Interfaz : public PruebaGesVal {};

TEST_F(Interfaz, UnaInstanciaNuevaTieneSuPropioGestorVacio) {
    clsGesValZ83 nueva;
    ASSERT_TRUE(nueva.goGestorObjetos());
    // A fresh instance must not pick up the system's object manager by itself; it gets that one
    // only through booInicializar.
    EXPECT_NE(nueva.goGestorObjetos(), Sis().objetos);
    EXPECT_FALSE(nueva.goGestorObjetos()->pDefinicion(QStringLiteral("PRESENTADOR")));
    ASSERT_TRUE(nueva.colListas());
    EXPECT_EQ(nueva.colListas()->Count(), 0);
    EXPECT_TRUE(nueva.strOBJ_PRESENTADOR().isEmpty());
    EXPECT_EQ(Acceso::NumeroMensajes(nueva), 0);
}

TEST_F(Interfaz, InicializarCompartePorReferenciaYGuardaLosNombresEnOrden) {
    clsGesValZ83 v;
    auto listas = Coleccion::Nueva();
    // The seven names are all different, so two of them stored in each other's place would show up
    // in the comparison below.
    ASSERT_TRUE(v.booInicializar(Sis().objetos, listas, "P", "R", "D", "PE", "K", "O", "T"));
    // These compare pointers, not contents: a copy with equal contents would fail.
    EXPECT_EQ(v.goGestorObjetos(), Sis().objetos);
    EXPECT_EQ(v.colListas(), listas);
    EXPECT_EQ(QStringList({v.strOBJ_PRESENTADOR(), v.strOBJ_RETENEDOR(), v.strOBJ_DECLARACION(),
                           v.strOBJ_PERCEPTOR(), v.strOBJ_MK4R(), v.strOBJ_OTROS(), v.strOBJ_TITULO()}),
              QStringList({"P", "R", "D", "PE", "K", "O", "T"}));
    // A list the caller adds afterwards is seen by the next check.
    auto siglas = Lista({{"K_CL", "CL", "CALLE", "KALEA"}});
    // The key is added as "SIGLAS" and looked up as "siglas", so this also relies on collection
    // keys ignoring case.
    listas->booAgregar(Variante(siglas), QStringLiteral("SIGLAS"));
    EXPECT_TRUE(v.colListas()->booExiste(QStringLiteral("siglas")));
    EXPECT_TRUE(guion->cajas.empty());
}

TEST_F(Interfaz, InicializarSinGestorOSinListasFallaConSuCajaYSigue) {
    clsGesValZ83 v;
    // Kept so that the end of the test can tell that a null manager leaves the one created with
    // the instance in place.
    const auto propio = v.goGestorObjetos();
    EXPECT_FALSE(v.booInicializar(nullptr, nullptr, "P", "R", "D", "PE", "K", "O", "T"));
    // Two arguments are null and two boxes appear: the first failure does not end the
    // initialisation, and the second one is reported as well.
    ASSERT_EQ(guion->cajas.size(), 2u);
    EXPECT_EQ(guion->cajas[0].strTitulo, QStringLiteral("Inicializar Gestor Validaciones"));
    EXPECT_EQ(guion->cajas[0].icono, Plataforma::IconoDialogo::Informacion);
    // The remaining steps ran, and the instance is still usable.
    EXPECT_EQ(v.strOBJ_TITULO(), QStringLiteral("T"));
    EXPECT_EQ(v.goGestorObjetos(), propio);
    ASSERT_TRUE(v.colListas());
}

TEST_F(Interfaz, ValidarSiglas) {
    const Coleccion& siglas = ListaDelSistema("SIGLAS");
    // The code is trimmed and matched without regard to case: " cl " finds "CL".
    EXPECT_TRUE(val->booValidarSiglas(siglas, QStringLiteral(" cl ")));
    EXPECT_TRUE(val->booValidarSiglas(siglas, QStringLiteral("AV")));
    EXPECT_FALSE(val->booValidarSiglas(siglas, QStringLiteral("ZZ")));
    EXPECT_FALSE(val->booValidarSiglas(siglas, QString()));
    // An entry without a Spanish description counts as absent.
    const auto propia = Lista({{"K_AB", "AB", "", "ABE"}, {"K_CD", "CD", "CD", ""}});
    EXPECT_FALSE(val->booValidarSiglas(*propia, QStringLiteral(" ab ")));
    // Only the Spanish description decides: "CD" has an empty Basque one and is still accepted.
    EXPECT_TRUE(val->booValidarSiglas(*propia, QStringLiteral("cd")));
    EXPECT_TRUE(guion->cajas.empty());
}

TEST_F(Interfaz, ValidarProvinciaPorDescripcionYPorCodigo) {
    const Coleccion& provincias = ListaDelSistema("PROVINCIAS");
    // The cases below depend on this size. With 53 entries the keys visited are K_1 to K_52 and
    // then K_98, which is why code 98 is found and code 53 is not, although the list has 53
    // entries.
    ASSERT_EQ(provincias.Count(), 53);
    // `codigoDado` is what goes in and `codigo` what must be there after the call, since the same
    // variable serves for both. In the failing cases the code and the text come back as they were
    // given: "NARNIA" with 0 stays "NARNIA" with 0, and "ALGO" with 53 stays "ALGO" with 53.
    struct Caso {
        const char* texto;
        const char* idioma;
        bool porCodigo;
        int32_t codigoDado;
        bool resultado;
        int32_t codigo;
        const char* textoFinal;
    } const casos[] = {
        {" vizcaya ", "C", false, 0, true, 48, "VIZCAYA"},
        {"Bizkaia", "E", false, 0, true, 48, "BIZKAIA"},
        // The other language's name is the same province, given back in the language.
        {"BIZKAIA", "C", false, 0, true, 48, "VIZCAYA"},
        {" vizcaya", "E", false, 0, true, 48, "BIZKAIA"},
        {"ATZERRIA", "C", false, 0, true, 98, "EXTRANJERO"},
        {"NARNIA", "E", false, 0, false, 0, "NARNIA"},
        {"VIZCAYA", "X", false, 0, false, 0, "VIZCAYA"}, // no column for the language
        {"VIZCAYA", "c", false, 0, false, 0, "VIZCAYA"}, // the language code is exact
        {"extranjero", "C", false, 0, true, 98, "EXTRANJERO"},
        {"", "C", true, 98, true, 98, "EXTRANJERO"}, // the last entry, only under K_98
        {"", "E", true, 1, true, 1, "ARABA"},
        {"", "X", true, 20, true, 20, "GIPUZKOA"}, // by code any language; not "C" gives Basque
        {"ALGO", "C", true, 53, false, 53, "ALGO"},
        {"ALGO", "C", true, 0, false, 0, "ALGO"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.texto) + "/" + c.idioma + "/" + std::to_string(c.codigoDado));
        // Text, flag and code are all written by the call, so each case needs its own fresh
        // variables.
        QString strProv = U(c.texto);
        // Starts as the opposite of the expected value, so a call that never writes the flag fails
        // the test.
        bool booCorrecta = !c.resultado;
        int32_t lngCod = c.codigoDado;
        EXPECT_EQ(
            val->booValidarProvincia(provincias, strProv, booCorrecta, U(c.idioma), lngCod, c.porCodigo),
            c.resultado);
        EXPECT_EQ(booCorrecta, c.resultado);
        EXPECT_EQ(lngCod, c.codigo);
        EXPECT_EQ(strProv, U(c.textoFinal));
    }
    EXPECT_TRUE(guion->cajas.empty()) << "lookups show no box";
}

TEST_F(Interfaz, ValidarProvinciaRecorreUnoANMenosUnoY98) {
    // Four entries, visited as K_1, K_2, K_3 and, in place of K_4, K_98.
    const auto buena = Lista({{"K_1", "1", "UNO", "BAT"},
                              {"K_2", "2", "DOS", "BI"},
                              {"K_98", "98", "FUERA", "KANPO"},
                              {"K_3", "3", "TRES", "HIRU"}});
    // "TRES" is the fourth entry by position but has the key K_3. Finding it shows that the walk
    // goes by key, not by position.
    QString strProv = QStringLiteral("TRES");
    bool booCorrecta = false;
    int32_t lngCod = 0;
    // The last argument is left at its default, which searches by description; the 0 in `lngCod`
    // is then only a place for the result.
    EXPECT_TRUE(val->booValidarProvincia(*buena, strProv, booCorrecta, QStringLiteral("C"), lngCod));
    EXPECT_EQ(lngCod, 3);
    // Three entries without K_98: the third visit finds no entry, and K_3 is never looked at.
    const auto sinNoventaYOcho =
        Lista({{"K_1", "1", "UNO", "BAT"}, {"K_2", "2", "DOS", "BI"}, {"K_3", "3", "TRES", "HIRU"}});
    // With three entries the keys tried are K_1, K_2 and K_98, so "TRES" is not reached although
    // it is in the list.
    strProv = QStringLiteral("TRES");
    lngCod = 0;
    EXPECT_FALSE(
        val->booValidarProvincia(*sinNoventaYOcho, strProv, booCorrecta, QStringLiteral("C"), lngCod));
    EXPECT_FALSE(booCorrecta);
    EXPECT_EQ(strProv, QStringLiteral("TRES"));
    // A malformed entry is a failed lookup, even when a later entry would match.
    const auto rota = Lista({{"K_1", "1", "UNO", "BAT"}, {"K_98", "98", "FUERA", "KANPO"}});
    // Puts a plain string where the first entry was. The walk would be K_1 and then K_98, so it
    // meets the string before it can reach "FUERA".
    rota->booAsignar(1, Variante(QStringLiteral("no es una entrada")));
    strProv = QStringLiteral("FUERA");
    EXPECT_FALSE(val->booValidarProvincia(*rota, strProv, booCorrecta, QStringLiteral("C"), lngCod));
    EXPECT_FALSE(booCorrecta);
    Coleccion vacia;
    // An empty list makes the province lookup return false, unlike the code lookups tested below,
    // which return true and only clear the flag.
    EXPECT_FALSE(val->booValidarProvincia(vacia, strProv, booCorrecta, QStringLiteral("C"), lngCod));
    EXPECT_TRUE(guion->cajas.empty());
}

TEST_F(Interfaz, CodigosEnLista) {
    // Subkeys compare by numeric value.
    const auto subclaves = Lista({{"K_01", "01", "UNO", "BAT"}, {"K_12", "12", "DOCE", "HAMABI"}});
    // Leading digits are enough: "1A" counts as 1 and matches "01", and " 012" counts as 12. "A"
    // has no leading digits and matches neither entry.
    for (const auto& [codigo, esperado] : std::initializer_list<std::pair<const char*, bool>>{{"01", true},
                                                                                              {"1", true},
                                                                                              {" 012", true},
                                                                                              {"1A", true},
                                                                                              {"12", true},
                                                                                              {"2", false},
                                                                                              {"A", false}}) {
        SCOPED_TRACE(codigo);
        bool booCorrecta = !esperado;
        // The two results mean different things: the return value says whether the search could be
        // carried out, and the flag whether the code was found.
        EXPECT_TRUE(val->booValidarCodSubclave(*subclaves, U(codigo), booCorrecta));
        EXPECT_EQ(booCorrecta, esperado);
    }
    // Payment keys are trimmed and upper-cased; disability codes only trimmed.
    const auto letras = Lista({{"K_A", "A", "A", "A"}, {"K_B", "b", "B", "B"}});
    // Only the code searched for is normalised, not the stored one. " a " becomes "A" as a payment
    // key and matches, but stays "a" as a disability code and does not. " b" is the reverse: as a
    // disability code it equals the stored "b", while as a payment key it becomes "B" and misses
    // it.
    struct Caso {
        const char* codigo;
        bool discapacidad, clave;
    } const casos[] = {
        {" a ", false, true}, {"A", true, true},   {" b", true, false},
        {"B", false, false},  {"Z", false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        bool booCorrecta = !c.discapacidad;
        EXPECT_TRUE(val->booValidarCodDiscapacidad(*letras, U(c.codigo), booCorrecta));
        EXPECT_EQ(booCorrecta, c.discapacidad);
        booCorrecta = !c.clave;
        EXPECT_TRUE(val->booValidarCodClavePercepcion(*letras, U(c.codigo), booCorrecta));
        EXPECT_EQ(booCorrecta, c.clave);
    }
    // The system's lists.
    bool booCorrecta = false;
    EXPECT_TRUE(val->booValidarCodClavePercepcion(ListaDelSistema("CLAVEPERCEPCION"), QStringLiteral(" l "),
                                                  booCorrecta));
    EXPECT_TRUE(booCorrecta);
    EXPECT_TRUE(
        val->booValidarCodDiscapacidad(ListaDelSistema("DISCAPACIDAD"), QStringLiteral("0"), booCorrecta));
    EXPECT_TRUE(booCorrecta);
    // An empty list: the search ran and found nothing.
    Coleccion vacia;
    // Set to true beforehand, so the check below proves that the lookup clears the flag even when
    // there is nothing to compare.
    booCorrecta = true;
    EXPECT_TRUE(val->booValidarCodSubclave(vacia, QStringLiteral("1"), booCorrecta));
    EXPECT_FALSE(booCorrecta);
    EXPECT_TRUE(guion->cajas.empty());
}

TEST_F(Interfaz, UnaListaMalFormadaNoDaElCodigoPorBueno) {
    // An entry without "CODIGO" stops the search: the lookup fails and nothing is found, even
    // though the code is further on.
    auto lista = Lista({{"K_A", "A", "A", "A"}, {"K_B", "B", "B", "B"}});
    // Item(1) hands out the shared entry itself, so removing the field here changes the list and
    // not a copy. This local `lista` hides the fixture's error list of the same name.
    lista->Item(1).colValor()->booQuitar(QStringLiteral("CODIGO"));
    auto sinEntrada = Lista({{"K_B", "B", "B", "B"}});
    // Inserted before position 1, so the number is met first and "B" lies behind it. This covers
    // an entry that is not a collection at all, where `lista` covers one that lacks a field.
    sinEntrada->booAgregarAntes(Variante(int32_t{5}), QStringLiteral("K_X"), 1);
    for (const auto& l : {lista, sinEntrada}) {
        bool booCorrecta = true;
        EXPECT_FALSE(val->booValidarCodClavePercepcion(*l, QStringLiteral("B"), booCorrecta));
        EXPECT_FALSE(booCorrecta);
        booCorrecta = true;
        EXPECT_FALSE(val->booValidarCodDiscapacidad(*l, QStringLiteral("B"), booCorrecta));
        EXPECT_FALSE(booCorrecta);
        booCorrecta = true;
        EXPECT_FALSE(val->booValidarCodSubclave(*l, QStringLiteral("0"), booCorrecta));
        EXPECT_FALSE(booCorrecta);
    }
    EXPECT_TRUE(guion->cajas.empty());
}

TEST_F(Interfaz, LasBusquedasSiguenALasListasCambiadasEntreLlamadas) {
    // What a lookup remembers of a list must follow every change made between two calls, also
    // one made through an entry held elsewhere (which leaves the list itself untouched).
    auto letras = Lista({{"K_A", "A", "ALFA", "ALFA"}, {"K_B", "B", "BETA", "BETA"}});
    // Shares the second entry with the list, so the edits made through `b` below change what the
    // list contains without any call on the list itself.
    const std::shared_ptr<Coleccion> b = letras->Item(2).colValor();
    // Folds the two results into one number: 1 for found, 0 for not found, -1 for a search that
    // failed. `letras` is captured by reference, so the list assigned to it later in the test is
    // the one searched from then on.
    auto Clave = [&](const char* c) {
        bool booCorrecta = false;
        const bool booBien = val->booValidarCodClavePercepcion(*letras, U(c), booCorrecta);
        return booBien ? (booCorrecta ? 1 : 0) : -1;
    };
    auto Subclave = [&](const char* c) {
        bool booCorrecta = false;
        const bool booBien = val->booValidarCodSubclave(*letras, U(c), booCorrecta);
        return booBien ? (booCorrecta ? 1 : 0) : -1;
    };
    // These first calls matter: they give the validator the chance to remember the list before it
    // changes. Without them the checks after the change would prove nothing about stale data.
    EXPECT_EQ(Clave("B"), 1);
    EXPECT_EQ(Subclave("7"), 0);
    // The second code goes from "B" to "7", so both answers must flip: "B" is no longer found as a
    // payment key, and "7" now is as a subkey.
    b->booAsignar(QStringLiteral("CODIGO"), Variante(QStringLiteral("7")));
    EXPECT_EQ(Clave("B"), 0);
    EXPECT_EQ(Subclave("7"), 1);
    // An entry broken, then mended: the search stops at it, then goes on past it.
    b->booQuitar(QStringLiteral("CODIGO"));
    // The new entry comes third, behind the broken second one, so "C" gives -1 and not 1. The
    // temporary list is gone after this line, but the shared pointer keeps its entry alive.
    letras->booAgregar(Variante(Lista({{"K_C", "C", "", ""}})->Item(1).colValor()), QStringLiteral("K_C"));
    EXPECT_EQ(Clave("C"), -1);
    // The field was removed above, so it is added again rather than assigned.
    b->booAgregar(Variante(QStringLiteral("B")), QStringLiteral("CODIGO"));
    EXPECT_EQ(Clave("C"), 1);
    EXPECT_EQ(Clave("B"), 1);
    // A list dropped and another made in its place.
    letras = Lista({{"K_Z", "Z", "ZETA", "ZETA"}});
    EXPECT_EQ(Clave("B"), 0);
    EXPECT_EQ(Clave("Z"), 1);

    // Provinces: a description or a code changed in an entry held elsewhere.
    const auto provincias = Lista({{"K_1", "1", "UNO", "BAT"}, {"K_98", "98", "FUERA", "KANPO"}});
    const std::shared_ptr<Coleccion> uno = provincias->Item(1).colValor();
    auto Provincia = [&](const char* p, const char* idioma) {
        QString strProv = U(p);
        bool booCorrecta = false;
        int32_t lngCod = 0;
        // The condition of the conditional operator is evaluated first, so the text built from
        // `strProv` and `lngCod` holds the values the lookup wrote back, for example "BAT 1" for
        // "uno" in Basque. A failed lookup gives a null string.
        return val->booValidarProvincia(*provincias, strProv, booCorrecta, U(idioma), lngCod)
                   ? strProv + QLatin1Char(' ') + QString::number(lngCod)
                   : QString();
    };
    EXPECT_EQ(Provincia("uno", "E"), U("BAT 1"));
    uno->booAsignar(QStringLiteral("DES_CAS"), Variante(QStringLiteral("PRIMERA")));
    uno->booAsignar(QStringLiteral("DES_EUS"), Variante(QStringLiteral("LEHENA")));
    EXPECT_EQ(Provincia("uno", "E"), QString());
    EXPECT_EQ(Provincia("primera", "E"), U("LEHENA 1"));
    // The description "PRIMERA" still matches, but a code that cannot be read as a number makes
    // the lookup fail rather than return a province without a valid code.
    uno->booAsignar(QStringLiteral("CODIGO"), Variante(QStringLiteral("no es un número")));
    EXPECT_EQ(Provincia("primera", "C"), QString());
    bool booCorrecta = false;
    int32_t lngCod = 0;
    // The first two digits of a Spanish postal code are the province, so "01001" needs the entry
    // with code 1. It fails while that code is unreadable and passes once it is restored below.
    EXPECT_FALSE(val->booValidarCodigoPostal(*provincias, QStringLiteral("01001"), booCorrecta, lngCod));
    uno->booAsignar(QStringLiteral("CODIGO"), Variante(QStringLiteral("1")));
    EXPECT_TRUE(val->booValidarCodigoPostal(*provincias, QStringLiteral("01001"), booCorrecta, lngCod));
    EXPECT_EQ(Provincia("primera", "C"), U("PRIMERA 1"));
}

TEST_F(Interfaz, MensajesPorClave) {
    val->AgregarMsg(QStringLiteral("uno"), QStringLiteral("K1"));
    // "k1" is the same key as "K1", so the message is refused with a box. The first text stays in
    // place and the count stays at 1.
    val->AgregarMsg(QStringLiteral("dos"), QStringLiteral("k1"));
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, QStringLiteral("Agregar mensaje al Gestor de Validaciones"));
    EXPECT_EQ(Acceso::NumeroMensajes(*val), 1);
    EXPECT_EQ(Acceso::Mensaje(*val, QStringLiteral("K1")), QStringLiteral("uno"));
    val->AgregarMsg(QStringLiteral("tres"), QStringLiteral("K3"));
    val->VaciarMsg();
    EXPECT_EQ(Acceso::NumeroMensajes(*val), 0);
    // Emptying an already empty collection is allowed: the box count below is still the one from
    // the duplicate key.
    val->VaciarMsg();
    EXPECT_EQ(guion->cajas.size(), 1u);
}

TEST_F(Interfaz, CamposObligatoriosUnErrorComoMucho) {
    const QString o = QStringLiteral("PRESENTADOR");
    // NIF and NOMBRE are both mandatory and empty: only the first in definition order is reported.
    Coleccion r = Registro(o, {});
    // Missing data is reported as an entry in the error list passed in, not as a box.
    EXPECT_FALSE(Acceso::CamposObligatorios(*val, o, r, *lista));
    EXPECT_EQ(Errores(), QStringList({"1 PRESENTADOR.NIF"}));
    // Errors pile up in the list between calls; without this the NIF error would still be there
    // when the next result is compared.
    lista->colErrores().Vaciar();
    // With NIF filled in, the check moves on to NOMBRE, where a value made only of spaces counts
    // as empty.
    r = Registro(
        o, {{"NIF", Variante(QStringLiteral("12345678Z"))}, {"NOMBRE", Variante(QStringLiteral("  "))}});
    EXPECT_FALSE(Acceso::CamposObligatorios(*val, o, r, *lista));
    EXPECT_EQ(Errores(), QStringList({"1 PRESENTADOR.NOMBRE"}));
    lista->colErrores().Vaciar();
    // "X" is no valid NIF, yet it passes: this check looks only at whether a value is present, not
    // at its form.
    r = Registro(o, {{"NIF", Variante(QStringLiteral("X"))}, {"NOMBRE", Variante(QStringLiteral("Y"))}});
    EXPECT_TRUE(Acceso::CamposObligatorios(*val, o, r, *lista));
    EXPECT_TRUE(Errores().isEmpty());
    EXPECT_TRUE(guion->cajas.empty());
    // An object the dictionary does not know must not pass for want of mandatory data.
    EXPECT_FALSE(Acceso::CamposObligatorios(*val, QStringLiteral("NO_EXISTE"), r, *lista));
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, QStringLiteral("Campos obligatorios"));
}

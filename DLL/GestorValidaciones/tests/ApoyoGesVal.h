/*
 * Gives the validator tests their databases, fixture and helpers. Once per suite, PruebaGesVal
 * builds two definition databases in a temporary folder, adds the test rows to the second and
 * loads both through Definiciones::Cargar. Before each test it creates a validator on the first
 * one and an error list from that one's catalogue, while the loaded definitions and lists stay
 * shared by the whole suite. A test then makes a record with Registro, runs a check on it, through
 * AccesoPruebasGesVal where the routine is private, and compares Errores and Cajas with the
 * expected texts.
 */
#pragma once
// The validation library as the main program sets it up: the system's definitions database
// built from its scripts, the object manager and the code lists loaded from it, the error
// catalogue, and one initialised clsGesValZ83. A second database adds test objects to the same
// definitions and lacks one field in the error catalogue.
#include "Impresion.h"
#include "BDPrueba.h"
#include "Coleccion.h"
#include "DefinicionesSistema.h"
#include "Dialogos.h"
#include "clsGesValZ83.h"
#include "clsGestorErrores.h"
#include "clsInterfazAlmacDAO36.h"
#include "clsListaErrores.h"
#include "clsOrigenDatosAlmac.h"
#include "clsgestorObjetos.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <ostream>
#include <utility>


namespace ZJ05_GesVal {

// The private routines, for the tests.
struct AccesoPruebasGesVal {
    using Lista = ZJ05_GESERR::clsListaErrores;
    // These forwarders add no logic of their own, so a test sees exactly the return value, the
    // flag and the list entries of the routine behind them.
    static bool CamposObligatorios(clsGesValZ83& v, const QString& o, const Plataforma::Coleccion& r,
                                   Lista& l) {
        return v.booValidarCamposObligatorios(o, r, l);
    }
    static bool Nif(clsGesValZ83& v, const QString& n) { return v.booValidarNif(n); }
    static bool ComunidadAsociacionEntidad(clsGesValZ83& v, const QString& n, bool& f) {
        return v.booValidarNifComunidadAsociacionEntidad(n, f);
    }
    static bool OrganismoEstatal(clsGesValZ83& v, const QString& n) {
        return v.booValidarNifOrganismoEstatal(n);
    }
    static bool NifPersonaFisica(clsGesValZ83& v, const QString& n, bool& f) {
        return v.booValidarNifPersonaFisica(n, f);
    }
    static bool PersonaFisica(clsGesValZ83& v, const QString& n, bool& f) { return v.booPersonaFisica(n, f); }
    static bool Extranjero(clsGesValZ83& v, const QString& n, bool& f) { return v.booNifExtranjero(n, f); }
    static bool MenorEdad(clsGesValZ83& v, const QString& n, bool& f) { return v.booNifMenorEdad(n, f); }
    static bool Nombre(clsGesValZ83& v, const QString& nif, const QString& nombre, const QString& o,
                       const QString& c, Lista& l) {
        return v.booValidarNombre(nif, nombre, o, c, l);
    }
    static bool NombreContacto(clsGesValZ83& v, const QString& n, const QString& o, Lista& l) {
        return v.booValidarNombreContacto(n, o, l);
    }
    static bool TipoContacto(clsGesValZ83& v, const Plataforma::Coleccion& r, const QString& c,
                             const QString& o) {
        return v.booValidarTipoContacto(r, c, o);
    }
    // The text goes in by non-const reference, so a test has to pass a variable and can look at it
    // again after the call.
    static bool Telefono(clsGesValZ83& v, QString& t) { return v.booValidarTelefono(t); }
    static bool ResumenRIC(clsGesValZ83& v, Plataforma::Moneda m, int32_t c, const QString& f, Lista& l) {
        return v.booValidarResumenRIC(m, c, f, l);
    }
    static bool Total(clsGesValZ83& v, Plataforma::Moneda m, const QString& f, Lista& l) {
        return v.booValidarTotal(m, f, l);
    }
    static bool Negativos(clsGesValZ83& v, const Plataforma::Coleccion& r, const QString& o, Lista& l) {
        return v.booValidarNegativos(r, o, l);
    }
    // Static in the validator as well, so it can be tried without an initialised one.
    static int32_t Palabras(const QString& s) { return clsGesValZ83::lngNumeroPalabras(s); }
    static int32_t NumeroMensajes(const clsGesValZ83& v) { return v.m_colMensajes.Count(); }
    static QString Mensaje(const clsGesValZ83& v, const QString& k) {
        return v.m_colMensajes.Item(k).strValor();
    }
};

} // namespace ZJ05_GesVal

namespace ApoyoGesVal {

using Plataforma::Coleccion;
using Plataforma::Moneda;
using Plataforma::Variante;
using Acceso = ZJ05_GesVal::AccesoPruebasGesVal;

// Literals are read as UTF-8, which the accented box titles and descriptions need to compare
// equal.
inline QString U(const char* s) {
    return QString::fromUtf8(s);
}

// Amounts are written as decimal text, such as "10.01", so that a test never goes through a
// floating-point literal.
inline Moneda M(const char* s) {
    Moneda m;
    // EXPECT and not ASSERT, because the ASSERT macros of gtest only compile in functions that
    // return void. A bad literal therefore fails the test but still returns a value.
    EXPECT_TRUE(Moneda::booDesdeTexto(QString::fromLatin1(s), m)) << s;
    return m;
}

// Check characters by the published rules, written here independently of the validator.
inline QString NifConLetra(const QString& strOcho) {
    // The position of a letter is the remainder it stands for, so the order of this string must
    // not change. 12345678 leaves 14 when divided by 23, which gives Z.
    static const QString letras = QStringLiteral("TRWAGMYFPDXBNJZSQVHLCKE");
    // A leading letter stays in the result but takes no part in the sum: K1234567 is computed on
    // 1234567, remainder 19, letter L. The text must not be empty, since its first character is
    // read without a check.
    const QString strDigitos = strOcho.front().isDigit() ? strOcho : strOcho.mid(1);
    return strOcho + letras.at(strDigitos.toInt() % 23);
}
// An entity's NIF with its right control: a digit, or the letter of the same value (J=0, A=1 ...).
inline QString CifCorrecto(QChar letra, const QString& strSiete, bool booLetra) {
    int suma = 0;
    // Reads exactly seven characters, which must all be digits. Index 0 is the first digit, so the
    // even indexes are the first, third, fifth and seventh places, the ones that are doubled.
    for (int i = 0; i < 7; ++i) {
        const int d = strSiete.at(i).digitValue();
        if (i % 2 == 0) {
            // A doubled digit adds its two figures, not its value: 7 becomes 14 and adds 1 + 4 =
            // 5.
            const int doble = d * 2;
            suma += doble / 10 + doble % 10;
        } else {
            suma += d;
        }
    }
    // The outer remainder turns 10 into 0 when the sum ends in 0. For 4800002 the sum is 8 + 8 + 4
    // = 20, so the control is 0; for 4800000 it is 16, so the control is 4.
    const int control = (10 - suma % 10) % 10;
    // The same value is written either way: 0 is the digit 0 or the letter J, and 4 is the digit 4
    // or the letter D.
    return QString(letra) + strSiete +
           (booLetra ? QString(QStringLiteral("JABCDEFGHI").at(control)) : QString::number(control));
}

// One database of definitions with its loaded object manager, code lists and catalogue.
struct Definiciones {
    // Has to name an already built database before Cargar runs.
    QString strRuta;
    // Held by shared pointer because the validator of each test is initialised with these same
    // objects instead of loading its own.
    std::shared_ptr<ZJ05_GESOBJ::clsgestorObjetos> objetos =
        std::make_shared<ZJ05_GESOBJ::clsgestorObjetos>();
    std::shared_ptr<Coleccion> listas = std::make_shared<Coleccion>();
    std::shared_ptr<ZJ05_GESERR::clsGestorErrores> errores = ZJ05_GESERR::clsGestorErrores::Nuevo();

    // The lists as the main program loads them: provinces by numeric code.
    void Cargar() {
        // Collects the message boxes of the loading itself. It needs its own script because Cargar
        // runs from SetUpTestSuite, when no fixture object, and so no guion member, exists yet.
        Plataforma::GuionDialogosActivo guion;
        ZJ05_GESBAS::clsInterfazAlmacDAO36 almac;
        // A failed ASSERT leaves only Cargar, not its caller, so SetUpTestSuite goes on to load
        // the other database and the failure is reported against the suite.
        ASSERT_TRUE(almac.booConectar(strRuta, false, true));
        ZJ05_GESOBJ::clsOrigenDatosAlmac origen(almac);
        ASSERT_TRUE(objetos->booCargarGestorObjetos(origen));
        // Each row gives the name of a list and whether its code is numeric. The lists are later
        // looked up in listas by this plain name, without the LISTA_ prefix, so a new list needs
        // just one more row here.
        struct {
            const char* nombre;
            bool numerico;
        } const tablas[] = {{"SIGLAS", false},       {"MESES", false},           {"PROVINCIAS", true},
                            {"DISCAPACIDAD", false}, {"CLAVEPERCEPCION", false}, {"SUBCLAVE_B", false},
                            {"SUBCLAVE_F", false},   {"SUBCLAVE_G", false},      {"SUBCLAVE_H", false},
                            {"SUBCLAVE_I", false},   {"SUBCLAVE_L", false}};
        for (const auto& t : tablas)
            ASSERT_TRUE(almac.booAgregarLista(U(t.nombre), QStringLiteral("CODIGO"), t.numerico,
                                              QStringLiteral("TXT_CAS"), QStringLiteral("TXT_EUS"),
                                              QStringLiteral("CODIGO"),
                                              QStringLiteral("LISTA_") + U(t.nombre), *listas))
                << t.nombre;
        // The definitions and lists are in memory by now. The connection is closed before the
        // catalogue is pointed at the same file by its path.
        almac.CerrarBD();
        // The table names and the path must be set before booInicializar, which reads the
        // catalogue with them.
        errores->strTablaErrores(QStringLiteral("LISTA_ERRORES"));
        errores->strTablaMaestroObjetos(QStringLiteral("MAESTRO_OBJETOS"));
        errores->strTablaObjetos(QStringLiteral("OBJETOS"));
        errores->strBDL(strRuta);
        ASSERT_TRUE(errores->booInicializar());
        // A load that returned true but showed a box still counts as failed. The text of the first
        // box is only evaluated when the assertion fails, so front() is not called on an empty
        // list.
        ASSERT_TRUE(guion->cajas.empty()) << guion->cajas.front().strTexto.toStdString();
    }
};

struct Entorno {
    // Declared first so that it is destroyed last: the temporary folder is removed only after both
    // sets of definitions, which were loaded from files inside it, are gone.
    QTemporaryDir dir;
    Definiciones sistema;  // the system's definitions as they ship
    Definiciones variante; // with test objects, and one field missing from the catalogue
};

// Objects whose shapes the shipped definitions do not have.
inline QStringList FilasDePrueba() {
    // The 22 columns are listed once and both INSERT statements into OBJETOS reuse them, so the
    // values of the lambda and of the text row below must keep this order.
    const QString cab = QStringLiteral(
        "INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, DES_CAS, DES_EUS, TIPO, OBLIGATORIO, VAL_DEF, NUM, TAG, "
        "CONTADOR, PARTIDA, SUBPARTIDA, TIPO_DATO, DECIMALES, TIPO_EXT, LON_EXT, TIPO_SAL, LON_SAL, "
        "ADMITE_NEG, "
        "CONTADOR_ALTERNATIVO, MODALIDAD) VALUES ");
    // Builds the values of one amount field. The field name also serves as both descriptions, and
    // num fills NUM, LON_EXT and LON_SAL alike, so a width of 12 is 12 in all three.
    auto importe = [](const char* obj, int orden, const char* campo, int num, const char* tipoDato,
                      const char* admiteNeg) {
        // Each arg call replaces the lowest marker still present, wherever it is repeated, so the
        // calls must follow the order %1 to %6.
        return QStringLiteral(
                   "('%1', %2, '%3', '%3', '%3', 'CUR', '', '0', %4, '', 0, NULL, '', '%5', 2, '', %4, "
                   "'', %4, '%6', 0, '')")
            .arg(U(obj))
            .arg(orden)
            .arg(U(campo))
            .arg(num)
            .arg(U(tipoDato), U(admiteNeg));
    };
    // PRUEBA_OTROS varies only the width of its amounts: 12, 2, 16 and 17. PRUEBA_NEG varies the
    // type, once with blanks around it, and the ADMITE_NEG mark, and its first place is kept for
    // the text field that the second statement inserts.
    return {
        cab + QStringList{importe("PRUEBA_OTROS", 1, "IMP_DOCE", 12, "IMPORTE", ""),
                          importe("PRUEBA_OTROS", 2, "IMP_DOS", 2, "IMPORTE", ""),
                          importe("PRUEBA_OTROS", 3, "IMP_DIECISEIS", 16, "IMPORTE", ""),
                          importe("PRUEBA_OTROS", 4, "IMP_DIECISIETE", 17, "IMPORTE", ""),
                          importe("PRUEBA_NEG", 2, "B_POSITIVO1", 13, "IMPORTE+", ""),
                          importe("PRUEBA_NEG", 3, "C_IMPORTE", 13, "IMPORTE", ""),
                          importe("PRUEBA_NEG", 4, "D_ADMITE", 13, "IMPORTE+", "S"),
                          importe("PRUEBA_NEG", 5, "E_POSITIVO2", 13, " IMPORTE+ ", ""),
                          importe("PRUEBA_NEG", 6, "F_POSITIVO3", 13, "IMPORTE+", "")}
                  .join(QStringLiteral(", ")),
        cab + QStringLiteral(
                  "('PRUEBA_NEG', 1, 'A_TEXTO', 'A', 'A', 'STR', '', '', 5, '', 0, NULL, '', 'TEXTO', "
                  "NULL, '', 5, '', 5, '', 0, '')"),
        QStringLiteral("INSERT INTO MAESTRO_OBJETOS (OBJETO, DES_CAS, DES_EUS, ORDEN) VALUES "
                       "('PRUEBA_OTROS', 'Prueba', 'Proba', 90), ('PRUEBA_NEG', 'Prueba', 'Proba', 91)"),
        // A catalogue that does not know this field of the submitter.
        QStringLiteral("DELETE FROM OBJETOS WHERE OBJETO = 'PRESENTADOR' AND CAMPO = 'TEL_CONTACTO'"),
    };
}

// The base of every test: one environment per suite, a fresh validator on the shipped
// definitions and the scripted message boxes.
class PruebaGesVal : public ::testing::Test {
public:
    // gtest calls this once for each test suite that derives from this class, so every suite
    // builds and loads its own pair of databases.
    static void SetUpTestSuite() {
        s_entorno = std::make_unique<Entorno>();
        Entorno& e = *s_entorno;
        e.sistema.strRuta = e.dir.filePath(QStringLiteral("PAZ83R05.MDB"));
        e.variante.strRuta = e.dir.filePath(QStringLiteral("VARIANTE.MDB"));
        PruebaDefiniciones::Construir(e.sistema.strRuta);
        PruebaDefiniciones::Construir(e.variante.strRuta);
        // The extra rows have to be in the file before Cargar reads it. Only the variant gets
        // them; the system database stays as its scripts leave it.
        PruebaBD::Ejecutar(e.variante.strRuta, FilasDePrueba());
        e.sistema.Cargar();
        e.variante.Cargar();
    }
    // Frees the definitions and deletes the temporary folder before the next suite builds its own.
    static void TearDownTestSuite() { s_entorno.reset(); }

protected:
    void SetUp() override {
        // Without an environment the accessors below would dereference null. A fatal failure in
        // SetUp makes gtest skip the test body.
        ASSERT_TRUE(s_entorno);
        // A new validator for each test, so nothing one test leaves in it reaches the next. The
        // definitions and lists it is given are shared, so a test that needs other lists must work
        // on a copy, as PruebaPerceptor does.
        val = std::make_unique<ZJ05_GesVal::clsGesValZ83>();
        ASSERT_TRUE(val->booInicializar(Sis().objetos, Sis().listas, QStringLiteral("PRESENTADOR"),
                                        QStringLiteral("RETENEDOR"), QStringLiteral("DEC_Z83"),
                                        QStringLiteral("PERCEPTOR"), QStringLiteral("DEC_K4R"),
                                        QStringLiteral("OTROS"), QStringLiteral("Titulo")));
        lista = Sis().errores->objCrearListaErrores();
    }

    // Both return references into s_entorno, valid only between SetUpTestSuite and
    // TearDownTestSuite.
    static Definiciones& Sis() { return s_entorno->sistema; }
    static Definiciones& Var() { return s_entorno->variante; }
    static const Coleccion& ListaDelSistema(const char* nombre) {
        // Static because the function returns a reference: an unknown name, or an entry that is
        // not a collection, yields this empty list, which outlives the call. Callers should check
        // the count, or a missing list looks like one without entries.
        static const Coleccion vacia;
        const Variante* v = Sis().listas->pItem(U(nombre));
        return v && v->colValor() ? *v->colValor() : vacia;
    }

    // A new value record of the object, at its defaults, with the given values.
    static Coleccion Registro(const QString& strObjeto,
                              std::initializer_list<std::pair<const char*, Variante>> valores,
                              const Definiciones& d = Sis()) {
        Coleccion r;
        // Sets every field of the object to its default first, so a test names only the values it
        // cares about. EXPECT again, since the function returns a value.
        EXPECT_TRUE(d.objetos->booCrearObjeto(strObjeto, r)) << strObjeto.toStdString();
        for (const auto& [campo, valor] : valores)
            EXPECT_TRUE(d.objetos->AsignarValor(strObjeto, U(campo), valor, r)) << campo;
        return r;
    }
    // Changes one field of a record that already exists. It goes by the system definitions, so it
    // does not suit records of the objects that only the variant has.
    static void Poner(const QString& strObjeto, Coleccion& r, const char* campo, const Variante& valor) {
        EXPECT_TRUE(Sis().objetos->AsignarValor(strObjeto, U(campo), valor, r)) << campo;
    }

    // The entries of a list as "code OBJECT.FIELD", in order.
    static QStringList Errores(const ZJ05_GESERR::clsListaErrores& l) {
        // Tests compare the whole result, so an extra entry or a different order fails as surely
        // as a missing one. An entry reads, for example, "87 PRESENTADOR.CP".
        QStringList s;
        for (const auto& reg : l.colErrores())
            s << QString::number(reg->lngCodigo) + u' ' + reg->strObjeto + u'.' + reg->objCampo.strNombre;
        return s;
    }
    QStringList Errores() const { return Errores(*lista); }
    // The same, of one object, as "code FIELD".
    QStringList ErroresDe(const QString& strObjeto) const {
        // Leaves out the entries filed under other objects, so a test that expects an empty result
        // here has not shown that the list itself is empty.
        QStringList s;
        for (const auto& reg : lista->colErrores())
            if (reg->strObjeto == strObjeto)
                s << QString::number(reg->lngCodigo) + u' ' + reg->objCampo.strNombre;
        return s;
    }
    // Gives each box as "title: text" in the order shown, which lets a test check the title with
    // startsWith.
    QStringList Cajas() {
        QStringList s;
        for (const auto& c : guion->cajas)
            s << c.strTitulo + QStringLiteral(": ") + c.strTexto;
        return s;
    }

    // One static shared by all derived fixtures, which works because gtest runs the suites one
    // after another.
    inline static std::unique_ptr<Entorno> s_entorno;
    std::unique_ptr<ZJ05_GesVal::clsGesValZ83> val;
    std::shared_ptr<ZJ05_GESERR::clsListaErrores> lista;
    // Active from the construction of the fixture, so boxes shown during SetUp are collected too.
    // A test that checks boxes in stages has to clear cajas in between.
    Plataforma::GuionDialogosActivo guion;
};

} // namespace ApoyoGesVal

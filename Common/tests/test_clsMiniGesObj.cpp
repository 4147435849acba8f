/*
 * Exercises clsMiniGesObj, which keeps definitions of objects with typed properties, fills a
 * Coleccion with their defaults as an instance, and reads or writes that instance through one
 * accessor per type. The fixture defines PERSONA with four properties, one for each type, and
 * clears the captured boxes. An object has to exist before its properties, and the properties
 * before an instance is created. Failures show boxes and return an empty, zero or false value, so
 * the tests check the result together with the number and order of the boxes.
 */
#include "clsMiniGesObj.h"

#include "Dialogos.h"
#include "Impresion.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using Plataforma::Coleccion;
using Plataforma::IconoDialogo;
using Plataforma::Moneda;
using Plataforma::TipoVariante;
using Plataforma::Variante;

namespace {

class MiniGesObj : public ::testing::Test {
protected:
    void SetUp() override {
        // Blanks are trimmed and the name is raised to upper case, so the object is stored as
        // PERSONA and later calls may write "Persona".
        ASSERT_TRUE(g.booAgregarObjeto(u" persona "_qs, u"Una persona"_qs, u"PERSONAS"_qs));
        // The default of two blanks is kept as it is; unlike names, the default of a text property
        // is not trimmed.
        Propiedad(u"strNombre"_qs, u"str"_qs, u"  "_qs);
        Propiedad(u"lngEdad"_qs, u"LNG"_qs, u""_qs);
        Propiedad(u"curSaldo"_qs, u"CUR"_qs, u"12.5"_qs);
        Propiedad(u"booActivo"_qs, u"BOO"_qs, u""_qs);
        dialogos->cajas.clear();
    }
    // Both output strings are emptied first so that the call has to fill them in. They are
    // members, so after SetUp they hold what the last property, booActivo, received.
    bool Propiedad(const QString& nombre, const QString& tipo, const QString& defecto) {
        campo.clear();
        separador.clear();
        return g.booAgregarPropiedad(u"Persona"_qs, nombre, u" descripción "_qs, tipo, true, defecto, campo,
                                     separador);
    }
    // The keys of an instance in order.
    static QStringList Claves(const Coleccion& col) {
        QStringList l;
        for (auto it = col.begin(); it != col.end(); ++it)
            l << it.strClave();
        return l;
    }
    Plataforma::GuionDialogosActivo dialogos;
    clsMiniGesObj g;
    QString campo, separador;
};

} // namespace

TEST_F(MiniGesObj, DefinicionesYDescriptores) {
    // A second object that differs only in case and blanks is refused, the first kept.
    EXPECT_FALSE(g.booAgregarObjeto(u"PERSONA"_qs, u"Otra"_qs, u"OTRA"_qs));
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_EQ(dialogos->cajas[0].strTitulo, u"Agregar Objeto"_qs);
    EXPECT_EQ(dialogos->cajas[0].icono, IconoDialogo::Informacion);
    EXPECT_EQ(g.strObjetoTabla(u"persona"_qs), u"PERSONAS"_qs);
    EXPECT_EQ(g.colObjetos()->Count(), 1);

    // The definition's entries, in the documented order and kinds.
    const auto def = g.colObjetos()->Item(u"PERSONA"_qs).colValor();
    ASSERT_TRUE(def);
    // Positions in a Coleccion start at 1, not 0.
    EXPECT_EQ(def->strClave(1), u"OBJ_NOMBRE"_qs);
    EXPECT_EQ(def->Item(1).strValor(), u"PERSONA"_qs);
    EXPECT_EQ(def->strClave(4), u"OBJ_PROPIEDADES"_qs);
    const auto props = def->Item(u"OBJ_PROPIEDADES"_qs).colValor();
    ASSERT_TRUE(props);
    const auto edad = props->Item(u"LNGEDAD"_qs).colValor();
    ASSERT_TRUE(edad);
    const QStringList esperadas{u"PR_NOMBRE"_qs,       u"PR_DESCRIPCION"_qs,     u"PR_TIPO"_qs,
                                u"PR_VDEF"_qs,         u"PR_OBLIGATORIO"_qs,     u"PR_CAMPO_BD"_qs,
                                u"PR_SEPARADOR_BD"_qs, u"PR_VALORES_POSIBLES"_qs};
    EXPECT_EQ(Claves(*edad), esperadas);
    // An empty default becomes the zero of its type: 0 for LNG here, false for BOO below.
    EXPECT_EQ(edad->Item(u"PR_VDEF"_qs), Variante(int32_t(0)));
    EXPECT_EQ(props->Item(u"STRNOMBRE"_qs).colValor()->Item(u"PR_VDEF"_qs), Variante(u"  "_qs));
    EXPECT_EQ(props->Item(u"STRNOMBRE"_qs).colValor()->Item(u"PR_TIPO"_qs), Variante(u"STR"_qs));
    // Moneda counts in ten-thousandths, so "12.5" is 12.5 x 10000 = 125000.
    EXPECT_EQ(props->Item(u"CURSALDO"_qs).colValor()->Item(u"PR_VDEF"_qs),
              Variante(Moneda::DesdeDiezmilesimas(125000)));
    EXPECT_EQ(props->Item(u"BOOACTIVO"_qs).colValor()->Item(u"PR_VDEF"_qs), Variante(false));

    // Empty field and separator become the name and "'", in the caller's variables too.
    EXPECT_EQ(campo, u"BOOACTIVO"_qs);
    EXPECT_EQ(separador, u"'"_qs);
    EXPECT_EQ(g.strPropiedadCampoBD(u"Persona"_qs, u"lngedad"_qs), u"LNGEDAD"_qs);
    EXPECT_EQ(g.strPropiedadSeparadorBD(u"Persona"_qs, u"lngedad"_qs), u"'"_qs);
    EXPECT_EQ(g.strPropiedadDescripcion(u"Persona"_qs, u"lngedad"_qs), u"descripción"_qs);
    EXPECT_EQ(g.strPropiedadTipo(u"Persona"_qs, u"lngedad"_qs), u"LNG"_qs);
    EXPECT_TRUE(g.booPropiedadObligatorio(u"Persona"_qs, u"lngedad"_qs));
    const auto nombres = g.colPropiedades(u"persona"_qs);
    ASSERT_EQ(nombres->Count(), 4);
    EXPECT_EQ(nombres->Item(1).strValor(), u"STRNOMBRE"_qs);
    EXPECT_EQ(nombres->Item(4).strValor(), u"BOOACTIVO"_qs);
    // Still only the box of the refused duplicate, so none of the lookups above failed.
    EXPECT_TRUE(dialogos->cajas.size() == 1u);

    // The getters do not trim names.
    EXPECT_EQ(g.strPropiedadTipo(u" Persona "_qs, u"lngEdad"_qs), QString());
    EXPECT_EQ(dialogos->cajas.back().strTitulo, u"Tipo de Propiedad"_qs);
    // An unknown object gives an empty collection and not a null pointer, so the caller can count
    // it without a check.
    EXPECT_EQ(g.colPropiedades(u"Nadie"_qs)->Count(), 0);
    EXPECT_EQ(dialogos->cajas.back().strTitulo, u"Obtener colPropiedades"_qs);
    EXPECT_EQ(g.strObjetoTabla(u"Nadie"_qs), QString());
    EXPECT_EQ(dialogos->cajas.back().strTitulo, u"Tabla del objeto"_qs);
}

TEST_F(MiniGesObj, PropiedadesRechazadas) {
    // One rejected definition and the boxes it should cause. The titled failure box comes first
    // and the untitled message second; an empty field means that box is not expected.
    struct Caso {
        QString objeto, nombre, tipo, defecto;
        QString titulo; // the failure box, or empty when only the own message is shown
        QString mensaje;
    };
    // Messages quote names in upper case, hence 'X' for "x". 99999999999 is numeric but beyond the
    // 32-bit limit of 2147483647, and " LNGEDAD " is a duplicate once trimmed.
    const Caso casos[] = {
        {u"Nadie"_qs, u"x"_qs, u"STR"_qs, u""_qs, u"Agregar Propiedad"_qs,
         u"Antes de agregar la propiedad 'X', debe crear el objeto 'NADIE'."_qs},
        {u"Persona"_qs, u"x"_qs, u"DBL"_qs, u""_qs, u""_qs,
         u"La propiedad 'X' tiene un tipo desconocido: 'DBL'."_qs},
        {u"Persona"_qs, u"x"_qs, u"LNG"_qs, u"doce"_qs, u"Agregar Propiedad"_qs, u""_qs},
        {u"Persona"_qs, u"x"_qs, u"LNG"_qs, u"99999999999"_qs, u"Agregar Propiedad"_qs, u""_qs},
        {u"Persona"_qs, u"x"_qs, u"BOO"_qs, u"quizá"_qs, u"Agregar Propiedad"_qs, u""_qs},
        {u"Persona"_qs, u" LNGEDAD "_qs, u"LNG"_qs, u"1"_qs, u"Agregar Propiedad"_qs,
         u""_qs}, // already defined
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre.toStdString() + " " + c.tipo.toStdString() + " " + c.defecto.toStdString());
        dialogos->cajas.clear();
        QString f, s;
        EXPECT_FALSE(g.booAgregarPropiedad(c.objeto, c.nombre, u""_qs, c.tipo, false, c.defecto, f, s));
        // Counts the boxes accounted for, so that the final comparison also catches unexpected
        // extra ones.
        std::size_t i = 0;
        if (!c.titulo.isEmpty()) {
            ASSERT_GT(dialogos->cajas.size(), i);
            EXPECT_EQ(dialogos->cajas[i].strTitulo, c.titulo);
            ++i;
        }
        if (!c.mensaje.isEmpty()) {
            ASSERT_GT(dialogos->cajas.size(), i);
            EXPECT_EQ(dialogos->cajas[i].strTitulo, QString());
            EXPECT_EQ(dialogos->cajas[i].icono, IconoDialogo::Informacion);
            EXPECT_EQ(dialogos->cajas[i].strTexto, c.mensaje);
            ++i;
        }
        EXPECT_EQ(dialogos->cajas.size(), i);
    }
    // None of the refused calls left a half-made property behind.
    EXPECT_EQ(g.colPropiedades(u"PERSONA"_qs)->Count(), 4);
}

TEST_F(MiniGesObj, InstanciasYAccesosTipados) {
    Coleccion col;
    // An entry left in the collection beforehand, which creating the instance has to remove.
    col.booAgregar(Variante(u"resto"_qs), u"VIEJO"_qs);
    ASSERT_TRUE(g.booCrearObjeto(u" persona"_qs, col));
    EXPECT_EQ(Claves(col), (QStringList{u"STRNOMBRE"_qs, u"LNGEDAD"_qs, u"CURSALDO"_qs, u"BOOACTIVO"_qs}));
    EXPECT_EQ(g.strValor(col, u"PERSONA"_qs, u"strNombre"_qs), u"  "_qs);
    EXPECT_EQ(g.lngValor(col, u"PERSONA"_qs, u"lngEdad"_qs), 0);
    EXPECT_FALSE(g.booValor(col, u"PERSONA"_qs, u"booActivo"_qs));

    // Each write moves the entry to the end; names in any case and with blanks.
    g.lngValor(col, u"persona"_qs, u"LNGEDAD"_qs, 40);
    g.strValor(col, u"persona"_qs, u"strNombre"_qs, u"Ane"_qs);
    g.lngValor(col, u"persona"_qs, u"lngEdad"_qs, 41);
    g.curValor(col, u"persona"_qs, u"curSaldo"_qs, Moneda::DesdeDiezmilesimas(-12345));
    g.booValor(col, u"persona"_qs, u"booActivo"_qs, true);
    // The order looks untouched only because each property has been written. Starting from name,
    // age, balance, active, the writes to age, name, age, balance and active end in that same
    // order. The single write that follows makes the move visible.
    EXPECT_EQ(Claves(col), (QStringList{u"STRNOMBRE"_qs, u"LNGEDAD"_qs, u"CURSALDO"_qs, u"BOOACTIVO"_qs}));
    g.lngValor(col, u"persona"_qs, u"lngEdad"_qs, 42);
    EXPECT_EQ(Claves(col), (QStringList{u"STRNOMBRE"_qs, u"CURSALDO"_qs, u"BOOACTIVO"_qs, u"LNGEDAD"_qs}));
    EXPECT_EQ(g.lngValor(col, u"PERSONA"_qs, u" lngedad "_qs), 42);
    EXPECT_EQ(g.strValor(col, u"PERSONA"_qs, u"STRNOMBRE"_qs), u"Ane"_qs);
    EXPECT_EQ(g.curValor(col, u"PERSONA"_qs, u"curSaldo"_qs), Moneda::DesdeDiezmilesimas(-12345));
    EXPECT_TRUE(g.booValor(col, u"PERSONA"_qs, u"booActivo"_qs));
    EXPECT_TRUE(dialogos->cajas.empty());

    // A mistyped read: the type message, the empty text, the instance untouched.
    const Coleccion antes = col;
    EXPECT_EQ(g.strValor(col, u"Persona"_qs, u"booActivo"_qs), QString());
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_EQ(
        dialogos->cajas[0].strTexto,
        u"El tipo de la propiedad 'BOOACTIVO' del objeto 'PERSONA' es 'BOO' pretende utilizarla como 'STR'"_qs);
    EXPECT_EQ(dialogos->cajas[0].strTitulo, QString());
    EXPECT_EQ(dialogos->cajas[0].icono, IconoDialogo::Ninguno);
    // A write with the wrong type is dropped whole: the key keeps its place, although a successful
    // write would move it, and the value stays 42.
    g.strValor(col, u"Persona"_qs, u"lngEdad"_qs, u"x"_qs);
    EXPECT_EQ(Claves(col), Claves(antes));
    EXPECT_EQ(g.lngValor(col, u"PERSONA"_qs, u"lngEdad"_qs), 42);

    // Unknown object and property.
    dialogos->cajas.clear();
    EXPECT_EQ(g.lngValor(col, u"Nadie"_qs, u"lngEdad"_qs), 0);
    // Two boxes again: the failure with its title, then the message that explains it. The read
    // itself returns 0.
    ASSERT_EQ(dialogos->cajas.size(), 2u);
    EXPECT_EQ(dialogos->cajas[0].strTitulo, u"Tipo Correcto"_qs);
    EXPECT_EQ(dialogos->cajas[1].strTexto, u"El objeto 'NADIE' no se encuentra definido."_qs);
    dialogos->cajas.clear();
    g.lngValor(col, u"Persona"_qs, u"lngPeso"_qs, 3);
    ASSERT_EQ(dialogos->cajas.size(), 2u);
    EXPECT_EQ(dialogos->cajas[1].strTexto,
              u"La propiedad 'LNGPESO' del objeto 'PERSONA' no se encuentra definida."_qs);
    // Writing an undefined property does not add it to the instance.
    EXPECT_EQ(col.Count(), 4);
}

TEST_F(MiniGesObj, InstanciaHechaAMano) {
    // The object defines lngEdad, the instance lacks it.
    Coleccion col;
    // Filled directly, without booCrearObjeto. The type check passes because the definition knows
    // lngEdad, and the failure comes only when the entry is looked up in the instance.
    col.booAgregar(Variante(u"Ane"_qs), u"STRNOMBRE"_qs);
    g.lngValor(col, u"Persona"_qs, u"lngEdad"_qs, 7);
    ASSERT_EQ(dialogos->cajas.size(), 2u);
    EXPECT_EQ(dialogos->cajas[0].strTitulo, u"Property Let lngValor"_qs);
    EXPECT_EQ(dialogos->cajas[0].icono, IconoDialogo::Informacion);
    EXPECT_TRUE(dialogos->cajas[1].strTexto.startsWith(u"No se encuentra la propiedad '"_qs));
    EXPECT_EQ(dialogos->cajas[1].strTexto,
              u"No se encuentra la propiedad 'LNGEDAD' del objeto 'PERSONA'."_qs);
    // A write replaces an existing entry and does not create a missing one, so the instance still
    // holds only the name.
    EXPECT_EQ(col.Count(), 1);

    dialogos->cajas.clear();
    // The read fails in the same way, with two boxes, and returns false, which the caller cannot
    // tell from a stored false.
    EXPECT_FALSE(g.booValor(col, u"Persona"_qs, u"booActivo"_qs));
    ASSERT_EQ(dialogos->cajas.size(), 2u);
    EXPECT_EQ(dialogos->cajas[0].strTitulo, u"Property get booValor"_qs);
}

TEST_F(MiniGesObj, CrearObjetoSinDefinicionOSinPropiedades) {
    Coleccion col;
    col.booAgregar(Variante(int32_t(1)), u"A"_qs);
    // Added without a key, so emptying has to cover entries with and without one.
    col.booAgregar(Variante(int32_t(2)));
    EXPECT_FALSE(g.booCrearObjeto(u"Nadie"_qs, col));
    EXPECT_EQ(col.Count(), 0); // emptied first, also when the object is unknown
    ASSERT_EQ(dialogos->cajas.size(), 2u);
    EXPECT_EQ(dialogos->cajas[0].strTitulo, u"Crear Objeto"_qs);
    EXPECT_EQ(dialogos->cajas[1].strTexto, u"No se encuentra la definición del objeto 'NADIE'"_qs);

    ASSERT_TRUE(g.booAgregarObjeto(u"Vacio"_qs, u""_qs, u""_qs));
    col.booAgregar(Variante(int32_t(1)));
    // An object without properties is valid: creation succeeds and the instance is simply empty,
    // unlike the unknown object above.
    EXPECT_TRUE(g.booCrearObjeto(u"VACIO"_qs, col));
    EXPECT_EQ(col.Count(), 0);
    EXPECT_EQ(g.strTipoString(), u"STR"_qs);
    EXPECT_EQ(g.strTipoCurrency(), u"CUR"_qs);
    EXPECT_EQ(g.strTipoLong(), u"LNG"_qs);
    EXPECT_EQ(g.strTipoBoolean(), u"BOO"_qs);
}

// What a save may store: a text no longer than its property allows and an amount that reads back
// exactly from its column, and what the column's rule takes (the rule a restore checks: texts of
// the code page without control characters); anything else is refused, naming the field, and
// nothing is written. A stored amount that cannot be read fails the load.
#include "ApoyoRegistros.h"
#include "clsDeclaracion.h"
#include "clsRetenedor.h"
#include "ResultadoBD.h"
#include "ValoresGrabables.h"
#include "clsInterfazAlmacDAO36.h"

#include <algorithm>

using namespace ApoyoRegistros;
using PAZ83::clsDeclaracion;
using PAZ83::clsRetenedor;

namespace {

class ValoresGrabables : public PruebaRegistros {
protected:
    bool Grabar(const Coleccion& r, bool booAlta, const char* idioma = "C") {
        Coleccion set = Conjunto({{"RETENEDOR", Compartido(r)}});
        return ret.booMEM_BAS(set, booAlta, U(idioma));
    }
    static QString Descripcion(const char* objeto, const char* campo, const char* idioma) {
        return PAZ83::goGestorObjetos->strDescripcion(U(objeto), U(campo), U(idioma));
    }
    clsRetenedor ret;
    clsDeclaracion dec;
};

TEST_F(ValoresGrabables, UnTextoMasLargoQueSuPropiedadNoSeCorta) {
    const QStringList antes = Contenido(*bd);
    // A NIF of ten characters, a name longer than the 40 its property allows.
    for (const auto& [campo, valor] : {std::pair{"NIF", "123456700Z"}, std::pair{"NOMBRE", ""}}) {
        SCOPED_TRACE(campo);
        for (const char* idioma : {"C", "E"}) {
            Coleccion r = RetenedorCompleto("12345678Z", "EMPRESA SA");
            Poner(r, "RETENEDOR", campo, Variante(*valor ? U(valor) : QString(41, u'N')));
            EXPECT_FALSE(Grabar(r, true, idioma));
            const QStringList cajas = Cajas();
            ASSERT_EQ(cajas.size(), 1);
            EXPECT_TRUE(cajas[0].contains(Descripcion("RETENEDOR", campo, idioma))) << cajas[0].toStdString();
            EXPECT_EQ(Contenido(*bd), antes);
        }
    }
    // The longest value that fits is stored whole.
    Coleccion r = RetenedorCompleto("12345678Z", "EMPRESA SA");
    Poner(r, "RETENEDOR", "NOMBRE", Variante(QString(40, u'N')));
    ASSERT_TRUE(Grabar(r, true));
    EXPECT_EQ(bd->Valor(U("SELECT NOMBRE FROM PERSONAS WHERE NIF='12345678Z'")), QString(40, u'N'));
    EXPECT_TRUE(Cajas().isEmpty());
}

// What every other caller than a window may hand a record: a NUL, a control character, a character
// the code page does not have. Refused, in the user's language, the field named; and a text of the
// code page's own letters is stored as it is.
TEST_F(ValoresGrabables, UnTextoQueLaColumnaNoGuardaNoSeGraba) {
    const QStringList antes = Contenido(*bd);
    const QString casos[] = {QStringLiteral("AB") + QChar(0) + QStringLiteral("CD"), U("EMPRESA\tSA"),
                             U("EMPRESA\u0085SA"), U("EMPRESA 中"), U("EMPRESA\x01")};
    for (const QString& strNombre : casos) {
        for (const char* idioma : {"C", "E"}) {
            SCOPED_TRACE(strNombre.toStdString() + " " + idioma);
            Coleccion r = RetenedorCompleto("12345678Z", "EMPRESA SA");
            Poner(r, "RETENEDOR", "NOMBRE", Variante(strNombre));
            EXPECT_FALSE(Grabar(r, true, idioma));
            const QStringList cajas = Cajas();
            ASSERT_EQ(cajas.size(), 1);
            EXPECT_TRUE(cajas[0].contains(PAZ83::ObtenerMensaje(U("CLS"), 24, U(idioma))))
                << cajas[0].toStdString();
            EXPECT_TRUE(cajas[0].contains(Descripcion("RETENEDOR", "NOMBRE", idioma)))
                << cajas[0].toStdString();
            EXPECT_EQ(Contenido(*bd), antes);
        }
    }
    EXPECT_NE(PAZ83::ObtenerMensaje(U("CLS"), 24, U("C")), PAZ83::ObtenerMensaje(U("CLS"), 24, U("E")));
    Coleccion r = RetenedorCompleto("12345678Z", "EMPRESA SA");
    Poner(r, "RETENEDOR", "NOMBRE", Variante(U("ÑANDÚ € ŒUVRE ÀÉÎÕÜ")));
    ASSERT_TRUE(Grabar(r, true));
    EXPECT_EQ(bd->Valor(U("SELECT NOMBRE FROM PERSONAS WHERE NIF='12345678Z'")), U("ÑANDÚ € ŒUVRE ÀÉÎÕÜ"));
    EXPECT_TRUE(Cajas().isEmpty());
}

// A whole number holds no more digits than its field declares (the municipality code three, as the
// withholder window fills it, the street number five), whatever caller hands it: refused, naming
// the field, nothing written; the largest that fits is stored.
TEST_F(ValoresGrabables, UnNumeroConMasCifrasQueSuCampoNoSeGraba) {
    struct Caso {
        const char* campo;
        Variante valor;
        const char* guardado; // null: refused
    };
    const Caso casos[] = {
        {"MUNICIPIO_COD", Variante(48020), nullptr}, {"MUNICIPIO_COD", Variante(-1000), nullptr},
        {"MUNICIPIO_COD", Variante(1000), nullptr},  {"NUMERO", Variante(100000), nullptr},
        {"MUNICIPIO_COD", Variante(999), "999"},     {"NUMERO", Variante(99999), "99999"},
    };
    for (const Caso& c : casos) {
        for (const char* idioma : {"C", "E"}) {
            SCOPED_TRACE(std::string(c.campo) + " " + c.valor.strCStr().toStdString() + " " + idioma);
            ASSERT_TRUE(bd->booEjecutar(U("DELETE FROM RETENEDOR")));
            ASSERT_TRUE(bd->booEjecutar(U("DELETE FROM PERSONAS")));
            const QStringList antes = Contenido(*bd);
            Coleccion r = RetenedorCompleto("12345678Z", "EMPRESA SA");
            Poner(r, "RETENEDOR", c.campo, c.valor);
            EXPECT_EQ(Grabar(r, true, idioma), c.guardado != nullptr);
            const QStringList cajas = Cajas();
            if (!c.guardado) {
                ASSERT_EQ(cajas.size(), 1);
                EXPECT_TRUE(cajas[0].contains(PAZ83::ObtenerMensaje(U("CLS"), 22, U(idioma))))
                    << cajas[0].toStdString();
                EXPECT_TRUE(cajas[0].contains(Descripcion("RETENEDOR", c.campo, idioma)))
                    << cajas[0].toStdString();
                EXPECT_EQ(Contenido(*bd), antes);
            } else {
                EXPECT_TRUE(cajas.isEmpty()) << cajas.join(u'\n').toStdString();
                EXPECT_EQ(bd->Valor(U("SELECT %1 FROM PERSONAS WHERE NIF='12345678Z'")
                                        .arg(U(c.campo) == U("NUMERO") ? U("NUMERO") : U("MUN_COD"))),
                          U(c.guardado));
            }
        }
    }
}

// Every whole-number column of the working database that a field fills takes its digits from the
// definitions, as the object manager (and so the windows and the import) reads them: none is left
// to any number of 32 bits but the design's version.
TEST_F(ValoresGrabables, CadaColumnaEnteraTieneLasCifrasDeSuCampo) {
    ZJ05_GESBAS::ErrorBD error;
    ZJ05_GESBAS::CifrasColumnas cifras;
    ASSERT_TRUE(cifras.booLeer(*PAZ83::goInterfazAlmacLectura->Dtb(), error))
        << error.strDescripcion.toStdString();
    const auto columnas =
        bd->Filas(U("SELECT m.name, p.name FROM sqlite_master m, pragma_table_info(m.name) p "
                    "WHERE m.type = 'table' AND upper(p.type) = 'INTEGER' ORDER BY 1, 2"));
    ASSERT_GE(columnas.size(), 11);
    for (const QStringList& c : columnas) {
        SCOPED_TRACE((c[0] + u'.' + c[1]).toStdString());
        const int32_t lngCifras = cifras.lngCifras(c[0], c[1]);
        if (c[0] == U("T_VERSION")) {
            EXPECT_EQ(lngCifras, 0);
            continue;
        }
        EXPECT_GT(lngCifras, 0);
        auto r = PAZ83::goInterfazAlmacLectura->Dtb()->AbrirResultado(
            U("SELECT OBJETO, PROPIEDAD FROM INTERFACES_BAS WHERE TABLA = ? AND CAMPO = ?"),
            {Variante(c[0]), Variante(c[1])}, error);
        ASSERT_TRUE(r);
        int32_t lngMayor = 0;
        while (!r->booEOF()) {
            lngMayor = std::max(lngMayor, PAZ83::goGestorObjetos->lngNumero(r->strTexto(0), r->strTexto(1)));
            ASSERT_TRUE(r->booMoverSiguiente(error));
        }
        EXPECT_EQ(lngCifras, lngMayor);
    }
    EXPECT_EQ(cifras.lngCifras(U("PERSONAS"), U("MUN_COD")), 3);
}

TEST_F(ValoresGrabables, UnImporteQueNoSeLeeIgualNoSeGraba) {
    std::shared_ptr<Coleccion> retenedor;
    ASSERT_TRUE(booRetenedorGrabado(retenedor, "A48000001", "EMPRESA SA"));
    struct Caso {
        const char* importe;
        bool booGrabable;
    };
    const Caso casos[] = {
        {"0.01", true},
        {"-1234.5678", true},
        {"999999999999.99", true},       // far beyond the form's limits, still exact
        {"12345678901234.5", true},      // fifteen digits
        {"99999999999999.99", false},    // sixteen: reads back as 100000000000000
        {"922337203685477.5807", false}, // the largest amount: reads back as another number
        {"-922337203685477.5808", false},
        {"123456789012.3456", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.importe);
        Coleccion d;
        ASSERT_TRUE(dec.booBAS_MEM(d, *retenedor));
        const QStringList antes = Contenido(*bd);
        auto nueva = Compartido(d);
        Poner(*nueva, "DEC_Z83", "MARZO", Variante(M(c.importe)));
        Coleccion set = Conjunto({{"DEC_Z83", nueva}, {"RETENEDOR", retenedor}});
        EXPECT_EQ(dec.booMEM_BAS(set, false, U("C")), c.booGrabable);
        const QStringList cajas = Cajas();
        if (c.booGrabable) {
            EXPECT_TRUE(cajas.isEmpty()) << cajas.join(u'\n').toStdString();
            Coleccion cargada;
            ASSERT_TRUE(dec.booBAS_MEM(cargada, *retenedor));
            EXPECT_EQ(Importe(cargada, "DEC_Z83", "MARZO"), M(c.importe));
        } else {
            ASSERT_EQ(cajas.size(), 1);
            EXPECT_TRUE(cajas[0].contains(Descripcion("DEC_Z83", "MARZO", "C"))) << cajas[0].toStdString();
            EXPECT_EQ(Contenido(*bd), antes);
        }
    }
}

TEST_F(ValoresGrabables, UnImporteGrabadoQueNoSePuedeLeerFallaLaCarga) {
    std::shared_ptr<Coleccion> retenedor;
    ASSERT_TRUE(booRetenedorGrabado(retenedor, "A48000001", "EMPRESA SA"));
    for (const char* valor : {"1e300", "'922337203685477.5808'", "'abc'"}) {
        SCOPED_TRACE(valor);
        ASSERT_TRUE(bd->booEjecutar(U("UPDATE RETENEDOR SET ABRIL = %1").arg(U(valor))));
        Coleccion d;
        EXPECT_FALSE(dec.booBAS_MEM(d, *retenedor));
        const QStringList cajas = Cajas();
        ASSERT_FALSE(cajas.isEmpty());
        EXPECT_TRUE(cajas.join(u'\n').contains(U("ABRIL"))) << cajas.join(u'\n').toStdString();
    }
    ASSERT_TRUE(bd->booEjecutar(U("UPDATE RETENEDOR SET ABRIL = 12.5")));
    Coleccion d;
    EXPECT_TRUE(dec.booBAS_MEM(d, *retenedor));
    EXPECT_EQ(Importe(d, "DEC_Z83", "ABRIL"), M("12.5"));
    EXPECT_TRUE(Cajas().isEmpty());
}

} // namespace

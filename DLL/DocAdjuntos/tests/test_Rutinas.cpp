// The run's small routines: print lines of a long text, person collections, models, periods,
// persons by NIF and the error box.
#include "EntornoDA.h"
#include "PRINCIPAL.h"

using namespace DAZJ05;
using Plataforma::Coleccion;
using Plataforma::Variante;

namespace {

// Turns the collection into a list of texts, so that a failed comparison shows all the lines at
// once.
QStringList Lineas(const Coleccion& col) {
    QStringList l;
    for (const Variante& v : col)
        l << v.strCStr();
    return l;
}

class Rutinas : public EntornoDA {
protected:
    // The base set-up has to come first: the run is started on the environment that it prepares.
    void SetUp() override {
        EntornoDA::SetUp();
        ASSERT_TRUE(PRINCIPAL::booInicializar(false, "C", run));
    }
    std::unique_ptr<clsEjecucion> run;
};

} // namespace

// The numbers passed are the most lines the collection may hold and the width of a line. What does
// not fit comes back in the last argument, ready for a further page, and it is empty when
// everything fitted.
TEST(TextoAColeccion, CasosDeCorte) {
    const QString CRLF = QStringLiteral("\r\n");
    QStringList parrafos;
    for (int i = 1; i <= 20; ++i)
        parrafos << QStringLiteral("Parrafo %1").arg(i);
    const QString strVeinte = parrafos.join(CRLF);
    const QString str200 = QString(200, u'a');
    {
        Coleccion col;
        QString strResto;
        PRINCIPAL::TextoAColeccion(col, strVeinte, 16, 95, strResto);
        EXPECT_EQ(Lineas(col), parrafos.mid(0, 16));
        // The first 16 paragraphs fill the collection and the rest holds 17 to 20. A CR is added
        // to the text before cutting, and it is still at the end of what is returned.
        EXPECT_EQ(strResto, parrafos.mid(16).join(CRLF) + QChar(13))
            << "the rest keeps its CR LF and the added CR";
    }
    {
        Coleccion col;
        QString strResto;
        PRINCIPAL::TextoAColeccion(col, str200, 16, 95, strResto);
        ASSERT_EQ(col.Count(), 3);
        // 200 letters without a blank are cut at the width: 95 + 95 + 10.
        EXPECT_EQ(Lineas(col), (QStringList{QString(95, u'a'), QString(95, u'a'), QString(10, u'a')}));
        EXPECT_EQ(strResto, "");
    }
    {
        // A blank ends a line and stays with it; a CR LF at the end gives one empty last line.
        Coleccion col;
        QString strResto;
        PRINCIPAL::TextoAColeccion(col, QStringLiteral("uno dos tres") + CRLF, 16, 8, strResto);
        // The first line is exactly 8 characters with its blank. The CR LF ends the second, and
        // the CR added after it ends one more line, which is empty.
        EXPECT_EQ(Lineas(col), (QStringList{"uno dos ", "tres", ""}));
        EXPECT_EQ(strResto, "");
    }
}

// The limit counts the lines already in the collection, not those added by the call. With one line
// present and a limit of 1 nothing is added, and the whole text comes back as the rest.
TEST(TextoAColeccion, UnaColeccionLlenaDevuelveTodoElTexto) {
    Coleccion col;
    col.booAgregar(Variante("a"));
    QString strResto;
    PRINCIPAL::TextoAColeccion(col, QStringLiteral("  uno\r\ndos  "), 1, 95, strResto);
    EXPECT_EQ(col.Count(), 1);
    EXPECT_EQ(strResto, QStringLiteral("uno\r\ndos  ") + QChar(13))
        << "only the leading blanks go: the CR ends it";
}

TEST(CompletarPersona, AnadeLasDiezQueFaltanSinTocarLasDadas) {
    Coleccion col;
    col.booAgregar(Variante("12345678Z"), "NIF");
    col.booAgregar(Variante("Nombre"), "NOM");
    PRINCIPAL::CompletarPersona(col);
    ASSERT_EQ(col.Count(), 12);
    EXPECT_EQ(col.Item("NIF").strCStr(), "12345678Z");
    EXPECT_EQ(col.Item("NOM").strCStr(), "Nombre");
    // NIF and NOM are the first two keys of the list, so skipping two leaves the ten that were
    // added, all with empty texts.
    for (const QString& k : PRINCIPAL::lstCLAVES_PERSONA.mid(2))
        EXPECT_EQ(col.Item(k).strCStr(), "") << k.toStdString();
    // Positions count from 1, and the missing keys are added after the given ones, so PTA comes
    // last.
    EXPECT_EQ(col.strClave(12), "PTA");
    PRINCIPAL::CompletarPersona(col);
    EXPECT_EQ(col.Count(), 12) << "a second call adds nothing";
}

// All the digits are joined in order, wherever they stand: Z83 and 2005 give 832005. The argument
// is also changed, losing its outer blanks, so a caller that needs the original text must keep a
// copy.
TEST(strObtenerModelo, DigitosEnOrdenYTextoRecortado) {
    struct Caso {
        const char* entrada;
        const char* modelo;
        const char* recortado;
    } casos[] = {{"  Modelo 12 de retenciones  ", "12", "Modelo 12 de retenciones"},
                 {"Z83 - Resumen 2005", "832005", "Z83 - Resumen 2005"},
                 {"Sin cifras", "", "Sin cifras"},
                 {"", "", ""}};
    for (const auto& c : casos) {
        QString s = QString::fromUtf8(c.entrada);
        EXPECT_EQ(PRINCIPAL::strObtenerModelo(s), QString::fromUtf8(c.modelo)) << c.entrada;
        EXPECT_EQ(s, QString::fromUtf8(c.recortado));
    }
}

// Code 0 is the whole year, 3 the third quarter, and months start at 5, so a month is its code
// less 4: 12 is August and 16 December. Only the leading number counts, as in 12abc, and a text
// without one is taken as 0. An unknown code such as 99 gives an empty text and no message. Both E
// and EUS select Basque.
TEST_F(Rutinas, DescripcionDePeriodos) {
    struct Caso {
        const char* orden;
        const char* idioma;
        const char* texto;
    } casos[] = {{"0", "C", "Anual"},
                 {"3", "C", "Tercer trimestre"},
                 {"3", "E", "Hirugarren hiruhilekoa"},
                 {"5", "E", "Urtarrila"},
                 {" 16 ", "C", "Diciembre"},
                 {"12abc", "C", "Agosto"},
                 {"x", "C", "Anual"},
                 {"99", "C", ""},
                 {"", "EUS", "Urtekoa"}};
    for (const auto& c : casos)
        EXPECT_EQ(PRINCIPAL::strDescripcionPeriodo(*run, c.orden, c.idioma), QString::fromUtf8(c.texto))
            << c.orden << " " << c.idioma;
    EXPECT_TRUE(guion->cajas.empty());
}

// The NIF must be compared as a plain value. The long text is looked up again once the table has a
// row, because only then would a condition that is true for every row find somebody.
TEST_F(Rutinas, PersonaPorNifConApostrofo) {
    EXPECT_FALSE(PRINCIPAL::booExistePersona(*run, "O'1' OR '1'='1"));
    Sqlite("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('O''1', 'D''Arcy');");
    EXPECT_TRUE(PRINCIPAL::booExistePersona(*run, "O'1"));
    EXPECT_FALSE(PRINCIPAL::booExistePersona(*run, "O'1' OR '1'='1"));
    EXPECT_TRUE(guion->cajas.empty());
}

TEST_F(Rutinas, MostrarErrorConYSinPropiedad) {
    // Builds one error with the keys that MostrarError reads; CMP1 names the property at fault,
    // and empty means that the error belongs to no single property.
    auto Error = [](int32_t cod, const char* tip, const char* cmp1) {
        auto e = Coleccion::Nueva();
        e->booAgregar(Variante(cod), "COD");
        e->booAgregar(Variante("CONTESTACION"), "OBJ");
        e->booAgregar(Variante(cmp1), "CMP1");
        e->booAgregar(Variante(""), "CMP2");
        e->booAgregar(Variante(tip), "TIP");
        return Variante(e);
    };
    Coleccion errores;
    errores.booAgregar(Error(1, "AVI", ""));
    errores.booAgregar(Error(2, "GRV", "CONT_CON_NIF"));
    // Starts with a value so that the test can see it cleared: the first error names no property.
    QString strCampo = "x";
    bool booRespuesta = false;
    PRINCIPAL::MostrarError(*run, errores, "CONTESTACION", "C", "Titulo", strCampo, false, booRespuesta);
    ASSERT_EQ(guion->cajas.size(), 1u) << "only the first error is shown";
    EXPECT_EQ(
        guion->cajas[0].strTexto,
        QString::fromUtf8("No ha rellenado las alegaciones ni la documentación aportada. ¿Desea continuar?"));
    EXPECT_EQ(guion->cajas[0].strTitulo, "Titulo");
    EXPECT_EQ(guion->cajas[0].icono, Plataforma::IconoDialogo::Informacion);
    EXPECT_EQ(strCampo, "");

    Coleccion grave;
    grave.booAgregar(Error(2, "GRV", "CONT_CON_NIF"));
    // The answer has to be queued before the call, since the box takes it as soon as it is shown.
    guion->EncolarRespuesta(Plataforma::RespuestaDialogo::Si);
    PRINCIPAL::MostrarError(*run, grave, "CONTESTACION", "E", "T", strCampo, true, booRespuesta);
    ASSERT_EQ(guion->cajas.size(), 2u);
    // When the error names a property, its description follows the message on a second line, in
    // the language of the call.
    EXPECT_EQ(guion->cajas[1].strTexto, QString::fromUtf8("IFZa ez da zuzena:\nIFZ (zergaduna)"));
    EXPECT_EQ(guion->cajas[1].botones, Plataforma::BotonesDialogo::SiNo);
    EXPECT_EQ(guion->cajas[1].icono, Plataforma::IconoDialogo::Pregunta);
    // The caller gets back the property at fault, by its name and not by the description shown in
    // the box.
    EXPECT_EQ(strCampo, "CONT_CON_NIF");
    EXPECT_TRUE(booRespuesta);
    // The Yes of the previous call has to be cleared first: No does not write the answer, so an
    // old true would remain.
    booRespuesta = false;
    guion->EncolarRespuesta(Plataforma::RespuestaDialogo::No);
    PRINCIPAL::MostrarError(*run, grave, "CONTESTACION", "C", "T", strCampo, true, booRespuesta);
    EXPECT_FALSE(booRespuesta) << "No leaves the caller's answer";
}

// The library's message table over a real SQLite database: codes in any case, languages switched
// without a reload, null texts, a repeated code, names refused before they reach SQL, and the
// captions of a window; and the table the build ships, in both languages.
#include "ApoyoPresentaciones.h"
#include "DefinicionesSistema.h"
#include "ErroresBD.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>

using namespace ZJ05_GESPRE;
using ApoyoPre::Textos;

namespace {

// Each test works on a database file of its own in a temporary folder, and guion records the boxes
// that the message table raises.
class GesMSG : public ::testing::Test {
protected:
    void SetUp() override {
        ruta = dir.filePath(QStringLiteral("R.MDB"));
        // Each table serves a case: MENSAJES has a text with blanks, a null text and a code in
        // small letters; in REPETIDOS the third code equals the first but for case; OTRA has other
        // column names; INTACTA is there to be found unharmed after the refused names.
        PruebaBD::Ejecutar(ruta, {
                                     "CREATE TABLE MENSAJES (CODIGO TEXT, DES_CAS TEXT, DES_EUS TEXT)",
                                     "INSERT INTO MENSAJES VALUES ('M_ESPERE', ' Espere ', 'Itxaron'), "
                                     "('M_SALIR', 'Salir', NULL), ('m_cancelar', 'Cancelar', 'Utzi')",
                                     "CREATE TABLE REPETIDOS (CODIGO TEXT, DES_CAS TEXT, DES_EUS TEXT)",
                                     "INSERT INTO REPETIDOS VALUES ('A', 'a', 'a'), ('B', 'b', 'b'), "
                                     "('a', 'otra', 'otra'), ('C', 'c', 'c')",
                                     "CREATE TABLE OTRA (COD TEXT, CAS TEXT, EUS TEXT)",
                                     "INSERT INTO OTRA VALUES ('X', 'equis', 'ixa')",
                                     "CREATE TABLE INTACTA (N INTEGER)",
                                 });
        dtb = ApoyoPre::AbrirBD(ruta);
        // A failed ASSERT in SetUp keeps the test body from running, so the tests can use dtb
        // without checking it.
        ASSERT_TRUE(dtb);
    }
    // Members are destroyed in reverse order: dtb lets go of the database before dir deletes the
    // folder that holds the file.
    QTemporaryDir dir;
    QString ruta;
    std::shared_ptr<ZJ05_GESBAS::BaseDatos> dtb;
    Plataforma::GuionDialogosActivo guion;
};

} // namespace

TEST_F(GesMSG, CodigosSinMayusculasIdiomaAlVueloYTextosTalCual) {
    clsGesMSG msg;
    EXPECT_EQ(msg.strIdioma(), "C");
    EXPECT_EQ(msg.strTabla(), "MENSAJES");
    EXPECT_EQ(msg.strCampoCodigo(), "CODIGO");
    ASSERT_TRUE(msg.booCargar(*dtb));
    EXPECT_EQ(msg.colMensajes()->Count(), 3);

    struct Caso {
        const char* idioma;
        const char* codigo;
        const char* texto;
    };
    // Codes and language letters are matched without case, and a text keeps its blanks. The null
    // text of M_SALIR comes back empty and without a box, since its code does exist; the check
    // after the loop depends on that.
    const Caso casos[] = {
        {"C", "M_ESPERE", " Espere "}, {"C", "m_espere", " Espere "}, {"C", "M_CANCELAR", "Cancelar"},
        {"E", "M_ESPERE", "Itxaron"},  {"e", "M_Espere", "Itxaron"},  {"E", "M_SALIR", ""}, // a null text
        {"C", "M_SALIR", "Salir"},
    };
    for (const Caso& c : casos) {
        // Both languages are held after one booCargar, so a change of language takes effect at the
        // next strMensaje.
        msg.strIdioma(c.idioma); // no reload in between
        EXPECT_EQ(msg.strMensaje(c.codigo), QString::fromUtf8(c.texto)) << c.idioma << " " << c.codigo;
    }
    EXPECT_TRUE(guion->cajas.empty()) << Textos(guion.guion()).join('|').toStdString();
}

TEST_F(GesMSG, CodigoOIdiomaQueNoEstanDanUnAvisoYTextoVacio) {
    clsGesMSG msg;
    ASSERT_TRUE(msg.booCargar(*dtb));
    EXPECT_EQ(msg.strMensaje("M_NINGUNO"), "");
    // Setting an unknown language raises nothing by itself; it shows at the next lookup, where a
    // code that exists fails as a missing one does.
    msg.strIdioma("X");
    EXPECT_EQ(msg.strMensaje("M_ESPERE"), "");
    ASSERT_EQ(guion->cajas.size(), 2u);
    EXPECT_EQ(guion->cajas[0].strTexto, "No se pudo encontrar el mensaje 'M_NINGUNO' en el idioma 'C'.");
    EXPECT_EQ(guion->cajas[1].strTexto, "No se pudo encontrar el mensaje 'M_ESPERE' en el idioma 'X'.");
    EXPECT_EQ(guion->cajas[1].strTitulo, "");
    EXPECT_EQ(guion->cajas[1].icono, Plataforma::IconoDialogo::Informacion);
}

TEST_F(GesMSG, CodigoRepetidoParaLaCargaYGuardaLosAnteriores) {
    clsGesMSG msg;
    msg.strTabla("REPETIDOS");
    // The rows A and B are read, then 'a' clashes with A because case is ignored. The load stops
    // there with false, so C is never reached, but A and B can still be used.
    EXPECT_FALSE(msg.booCargar(*dtb));
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_TRUE(guion->cajas[0].strTexto.startsWith(ZJ05_GESBAS::ErroresBD::strTextoClaveRepetida()));
    EXPECT_TRUE(guion->cajas[0].strTexto.contains("'a'"));
    EXPECT_EQ(msg.strMensaje("A"), "a");
    EXPECT_EQ(msg.strMensaje("B"), "b");
    // Still the box of the load: the two lookups that succeed add none, whereas C below brings a
    // second one.
    EXPECT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(msg.strMensaje("C"), ""); // after the stop
    EXPECT_EQ(guion->cajas.size(), 2u);
}

TEST_F(GesMSG, OtraTablaYColumnasYUnaSegundaCargaLoReemplazaTodo) {
    clsGesMSG msg;
    ASSERT_TRUE(msg.booCargar(*dtb));
    msg.strTabla("OTRA");
    msg.strCampoCodigo("COD");
    msg.strCampoCas("CAS");
    msg.strCampoEus("EUS");
    ASSERT_TRUE(msg.booCargar(*dtb));
    // One message and not four: a new load starts from an empty collection instead of adding to
    // the earlier one.
    EXPECT_EQ(msg.colMensajes()->Count(), 1);
    msg.strIdioma("E");
    EXPECT_EQ(msg.strMensaje("x"), "ixa");
    EXPECT_TRUE(guion->cajas.empty());
}

TEST_F(GesMSG, NombresQueNoSonNombresNoLleganAlSQL) {
    struct Caso {
        const char* tabla;
        const char* campo;
    };
    // Names become part of the SQL text, where they cannot be passed as bound values, so the load
    // accepts plain names only. Blanks, brackets, quotes, punctuation and empty names are refused,
    // whether in the table or in the code column.
    const Caso casos[] = {
        {"INTACTA; DROP TABLE INTACTA", "CODIGO"},
        {"MENSAJES", "CODIGO FROM INTACTA --"},
        {"MENSAJES", "DES_CAS,(SELECT 1)"},
        {"[MENSAJES]", "CODIGO"},
        {"MENSAJES", ""},
        {"", "CODIGO"},
        {"MEN SAJES", "CODIGO"},
        {"MENSAJES'", "CODIGO"},
    };
    for (const Caso& c : casos) {
        clsGesMSG msg;
        // A good load comes first so that the later count of 0 means something: the refusal has to
        // empty a table that was full.
        ASSERT_TRUE(msg.booCargar(*dtb)); // the defaults load
        guion->cajas.clear();
        msg.strTabla(c.tabla);
        msg.strCampoCodigo(c.campo);
        EXPECT_FALSE(msg.booCargar(*dtb)) << c.tabla << " / " << c.campo;
        ASSERT_EQ(guion->cajas.size(), 1u) << c.tabla << " / " << c.campo;
        EXPECT_TRUE(guion->cajas[0].strTexto.contains("no es válido"))
            << guion->cajas[0].strTexto.toStdString();
        EXPECT_EQ(msg.colMensajes()->Count(), 0) << "nothing of an earlier load is kept";
    }
    // Letters, underscores and digits are accepted, so the check does not turn down ordinary table
    // and column names.
    EXPECT_TRUE(clsGesMSG::booNombreSQLValido("PRESENTACION_MENSAJES"));
    EXPECT_TRUE(clsGesMSG::booNombreSQLValido("DES_EUS2"));
    // The table that a pasted statement would have dropped is still there.
    ZJ05_GESBAS::ErrorBD error;
    auto tipo = ZJ05_GESBAS::BaseDatos::TipoObjeto::Ninguno;
    ASSERT_TRUE(dtb->booBuscarObjeto("INTACTA", tipo, error));
    EXPECT_EQ(tipo, ZJ05_GESBAS::BaseDatos::TipoObjeto::Tabla);
}

TEST_F(GesMSG, UnaSentenciaQueNoSeLeeLaDiceElCargador) {
    clsGesMSG msg;
    ASSERT_TRUE(msg.booCargar(*dtb));
    // A well-formed name passes the name check, so here it is the reading that fails. The box
    // carries the loader's title, and the messages of the earlier load are gone, as with a refused
    // name.
    msg.strTabla("NO_EXISTE");
    EXPECT_FALSE(msg.booCargar(*dtb));
    EXPECT_EQ(msg.colMensajes()->Count(), 0);
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, "booBAS_CargarColeccion");
}

TEST_F(GesMSG, CargarMensajesDaElTituloYLosControlesConEtiqueta) {
    clsGesMSG msg;
    ASSERT_TRUE(msg.booCargar(*dtb));
    QWidget ventana;
    ventana.setWindowTitle("antes");
    auto* lbl = new QLabel("lbl", &ventana);
    lbl->setObjectName("lblSalir");
    // The code of a control's caption travels in its "Tag" property; a control without one, like
    // the frame below, keeps its caption.
    lbl->setProperty("Tag", "M_SALIR");
    auto* fra = new QGroupBox("marco", &ventana);
    fra->setObjectName("fraSin");
    // Its parent is the frame and not the window, so it gets its text only if the search goes
    // below the window's direct children.
    auto* cmd = new QPushButton("cmd", fra); // inside a frame
    cmd->setObjectName("cmdCancelar");
    cmd->setProperty("Tag", "m_cancelar");
    auto* txt = new QLineEdit("txt", &ventana); // no caption: passed over
    txt->setObjectName("txtCaja");
    txt->setProperty("Tag", "M_ESPERE");
    auto* chk = new QCheckBox("chk", &ventana);
    chk->setObjectName("chkDesconocido");
    chk->setProperty("Tag", "M_NO_ESTA");

    // With an empty code for the title, the window keeps the title it had.
    msg.CargarMensajes(ventana, QString());
    EXPECT_EQ(ventana.windowTitle(), "antes");
    EXPECT_EQ(lbl->text(), "Salir");
    EXPECT_EQ(fra->title(), "marco");
    EXPECT_EQ(cmd->text(), "Cancelar");
    EXPECT_EQ(txt->text(), "txt");
    // A code that is not found empties the caption instead of leaving the old one, because
    // strMensaje returns an empty text along with its box.
    EXPECT_EQ(chk->text(), "");
    EXPECT_EQ(Textos(guion.guion()),
              QStringList{"No se pudo encontrar el mensaje 'M_NO_ESTA' en el idioma 'C'."});

    msg.strIdioma("E");
    // The tags stay on the controls, so a second call after a change of language is enough to
    // translate an open window.
    msg.CargarMensajes(ventana, "M_ESPERE");
    EXPECT_EQ(ventana.windowTitle(), "Itxaron");
    EXPECT_EQ(cmd->text(), "Utzi");
}

TEST(GesMSGDatos, LaTablaDelPresentadorTieneCadaCodigoEnLosDosIdiomas) {
    ApoyoPre::MensajesEntregados entregados;
    ASSERT_TRUE(entregados.booCargado());
    // Recording starts after the table has been loaded, so the last check concerns the boxes
    // raised by the lookups.
    Plataforma::GuionDialogosActivo guion;
    clsGesMSG& msg = entregados.msg();
    for (const char* codigo :
         {"M_CANCELAR", "M_ESPERE", "M_GENERANDO_INFORME", "M_LISTA_ERRORES", "M_CARGA_ERRORES", "M_SALIR",
          "M_DARIZIDOM_PREGUNTA", "M_DARIZIDOM_CHECK", "M_DARIZIDOM_AVISO", "M_COPIAS_NO_VALIDAS"}) {
        // Has to be set on each turn, since the previous one leaves the language at "E".
        msg.strIdioma("C");
        const QString strCas = msg.strMensaje(codigo);
        msg.strIdioma("E");
        const QString strEus = msg.strMensaje(codigo);
        EXPECT_FALSE(strCas.trimmed().isEmpty()) << codigo;
        EXPECT_FALSE(strEus.trimmed().isEmpty()) << codigo;
        // Equal texts would mean that one language had been filled with a copy of the other, which
        // the two checks for empty texts cannot notice.
        EXPECT_NE(strCas, strEus) << codigo;
    }
    EXPECT_TRUE(guion->cajas.empty()) << Textos(guion.guion()).join('|').toStdString();
}

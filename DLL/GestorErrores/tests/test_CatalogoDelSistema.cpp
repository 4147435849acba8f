// The error catalogue loads the system's definitions database as the main program sets it up.
#include "DefinicionesSistema.h"
#include "Dialogos.h"
#include "clsGestorErrores.h"
#include "clsListaErrores.h"

#include <gtest/gtest.h>

using namespace ZJ05_GESERR;

// The catalogue is configured by hand here, with the four settings made before booInicializar,
// because the load reads the tables and the path they name. The checks then go from the loaded
// definitions to an entry and its message text.
TEST(CatalogoDelSistema, SeCargaSinFallos) {
    QTemporaryDir dir;
    const QString strRuta = dir.filePath(QStringLiteral("PAZ83R05.MDB"));
    PruebaDefiniciones::Construir(strRuta);
    // A fatal assertion inside a helper returns from that helper alone, so the test has to stop
    // itself before it uses a half-built database.
    if (HasFatalFailure()) return;

    Plataforma::GuionDialogosActivo guion;
    auto objGestor = clsGestorErrores::Nuevo();
    objGestor->strTablaErrores(QStringLiteral("LISTA_ERRORES"));
    objGestor->strTablaMaestroObjetos(QStringLiteral("MAESTRO_OBJETOS"));
    objGestor->strTablaObjetos(QStringLiteral("OBJETOS"));
    objGestor->strBDL(strRuta);
    ASSERT_TRUE(objGestor->booInicializar());
    EXPECT_TRUE(guion->cajas.empty());
    // A floor rather than an exact count, so that the catalogue can grow. It also keeps the loop
    // over the texts below from passing on an empty collection.
    EXPECT_GT(objGestor->colErrores().Count(), 50);

    // The objects under which the validations file their errors.
    for (const char* sz : {"PRESENTADOR", "RETENEDOR", "DEC_Z83", "PERCEPTOR", "DEC_K4R", "OTROS"}) {
        // objDefObjeto writes the normalised name back into its argument, so it needs a named
        // variable.
        QString strObjeto = QString::fromLatin1(sz);
        EXPECT_TRUE(objGestor->objDefObjeto(strObjeto)) << sz;
    }
    // Every error has both texts.
    for (const Plataforma::Variante& v : objGestor->colErrores()) {
        const auto def = v.objComo<clsDefError>();
        ASSERT_TRUE(def);
        EXPECT_FALSE(def->strDesCas().trimmed().isEmpty()) << def->lngCodigo();
        EXPECT_FALSE(def->strDesEus().trimmed().isEmpty()) << def->lngCodigo();
    }

    auto objLista = objGestor->objCrearListaErrores();
    // "$GENERAL" gives a message without a field line. No complementary text is passed, so the
    // final full stop in both expected messages belongs to the catalogue's own text.
    ASSERT_TRUE(objLista->booAgregarError(2, QStringLiteral("RETENEDOR"), 0, QStringLiteral("$GENERAL")));
    const auto reg = objLista->objPrimerError();
    ASSERT_TRUE(reg);
    QString strCampo;
    EXPECT_EQ(reg->strMsgBox(*objGestor, QStringLiteral("C"), strCampo),
              QStringLiteral("Error: NIF incorrecto."));
    EXPECT_EQ(reg->strMsgBox(*objGestor, QStringLiteral("E"), strCampo),
              QStringLiteral("Akatsa: IFZ okerra."));
    EXPECT_TRUE(guion->cajas.empty());
}

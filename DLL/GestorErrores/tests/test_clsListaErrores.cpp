// Error lists: adding entries against the catalogue, their ordering, the first error and the
// first warning, the message texts, and lists far larger than a validation makes.
#include "Catalogo.h"
#include "Dialogos.h"
#include "clsIdentificacion.h"
#include "clsListaErrores.h"
#include "UtilErrores.h"

#include "TestSupport.h"

#include <QElapsedTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <tuple>
#include <vector>

using namespace ZJ05_GESERR;
using Plataforma::GuionDialogosActivo;

namespace {

class ListaErrores : public ::testing::Test {
protected:
    void SetUp() override {
        Plataforma::GuionDialogosActivo guion;
        ASSERT_TRUE(cat.objGestor->booInicializar());
        objLista = cat.objGestor->objCrearListaErrores();
        ASSERT_TRUE(objLista);
    }
    // Adds an entry that must be accepted.
    std::shared_ptr<clsRegError> Agregar(int32_t lngCodigo, const QString& strObjeto,
                                         const QString& strCampo) {
        EXPECT_TRUE(objLista->booAgregarError(lngCodigo, strObjeto, 0, strCampo))
            << lngCodigo << " " << strObjeto.toStdString() << " " << strCampo.toStdString();
        return objLista->colErrores().Item(objLista->colErrores().Count());
    }

    PruebaErrores::Catalogo cat;
    std::shared_ptr<clsListaErrores> objLista;
};

const QString strNINGUN_GRAVE = QStringLiteral("No existe ningún error Grave en la lista de errores");

} // namespace

TEST_F(ListaErrores, AgregarNormalizaLosTextosYGuardaLaEntrada) {
    GuionDialogosActivo guion;
    QString strObjeto = QStringLiteral(" retenedor "), strCampo = QStringLiteral("nif "),
            strAdicional = QStringLiteral(" nombre"), strValor = QStringLiteral("  aaa  "),
            strValorAdicional = QStringLiteral("bb b "), strTexto = QStringLiteral(" ver anexo ");
    ASSERT_TRUE(objLista->booAgregarError(2, strObjeto, 7, strCampo, strAdicional, 3, 4, strValor,
                                          strValorAdicional, strTexto));
    EXPECT_TRUE(guion->cajas.empty());
    EXPECT_EQ(strObjeto, QStringLiteral("RETENEDOR"));
    EXPECT_EQ(strCampo, QStringLiteral("NIF"));
    EXPECT_EQ(strAdicional, QStringLiteral("NOMBRE"));
    EXPECT_EQ(strValor, QStringLiteral("AAA"));
    EXPECT_EQ(strValorAdicional, QStringLiteral("BB B"));
    EXPECT_EQ(strTexto, QStringLiteral("VER ANEXO"));

    ASSERT_EQ(objLista->colErrores().Count(), 1);
    const auto reg = objLista->colErrores().Item(1);
    ASSERT_TRUE(reg);
    EXPECT_EQ(reg->lngCodigo, 2);
    EXPECT_EQ(reg->strObjeto, QStringLiteral("RETENEDOR"));
    EXPECT_EQ(reg->lngObjetoNdx, 7);
    EXPECT_EQ(reg->strTextoComplementario, QStringLiteral("VER ANEXO"));
    EXPECT_EQ(reg->objCampo.strNombre, QStringLiteral("NIF"));
    EXPECT_EQ(reg->objCampo.lngNdx, 3);
    EXPECT_EQ(reg->objCampo.strValor, QStringLiteral("AAA"));
    EXPECT_EQ(reg->objCampoAdicional.strNombre, QStringLiteral("NOMBRE"));
    EXPECT_EQ(reg->objCampoAdicional.lngNdx, 4);
    EXPECT_EQ(reg->objCampoAdicional.strValor, QStringLiteral("BB B"));

    // A blank extra field is not checked and gives no extra field; blanks come back empty.
    QString strObj2 = QStringLiteral("perceptor"), strCampo2 = QStringLiteral(" $general "),
            strBlanco = QStringLiteral("   "), strV = QStringLiteral("   "), strVA = QStringLiteral("x"),
            strT = QStringLiteral("  ");
    ASSERT_TRUE(objLista->booAgregarError(1, strObj2, 0, strCampo2, strBlanco, 0, 5, strV, strVA, strT));
    EXPECT_EQ(strCampo2, QStringLiteral("$GENERAL"));
    EXPECT_EQ(strBlanco, QString());
    EXPECT_EQ(strV, QString());
    EXPECT_EQ(strT, QString());
    const auto reg2 = objLista->colErrores().Item(2);
    EXPECT_EQ(reg2->objCampoAdicional.strNombre, QString());
    EXPECT_EQ(reg2->objCampoAdicional.lngNdx, 0);
    EXPECT_EQ(reg2->objCampoAdicional.strValor, QString());
    EXPECT_TRUE(guion->cajas.empty());
}

TEST_F(ListaErrores, AgregarRechazaLoQueElCatalogoNoConoce) {
    const struct {
        int32_t lngCodigo;
        const char* szObjeto;
        const char* szCampo;
        const char* szAdicional;
        const char* szMensaje;
        const char* szTitulo;
    } casos[] = {
        {999, "NADIE", "NADA", "", "No existe el error con código 999 en la tabla de errores LISTA_ERRORES",
         "Propiedad Obtener Error"},
        {1, "NADIE", "NIF", "", "No existe el objeto NADIE en la tabla de objetos OBJETOS",
         "Propiedad Obtener Objeto"},
        {1, "retenedor", "clave", "", "No existe el campo CLAVE en el objeto RETENEDOR",
         "Propiedad Obtener Campo"},
        // The pseudo-fields are not accepted as an extra field; an extra field is checked even
        // with a pseudo-field.
        {1, "RETENEDOR", "NIF", "$AVISO", "No existe el campo $AVISO en el objeto RETENEDOR",
         "Propiedad Obtener Campo"},
        {1, "RETENEDOR", "$aviso", "nada", "No existe el campo NADA en el objeto RETENEDOR",
         "Propiedad Obtener Campo"},
    };
    for (const auto& c : casos) {
        GuionDialogosActivo guion;
        QString strObjeto = QString::fromUtf8(c.szObjeto), strCampo = QString::fromUtf8(c.szCampo),
                strAdicional = QString::fromUtf8(c.szAdicional), strValor = QStringLiteral(" v "), strVA,
                strTexto = QStringLiteral(" t");
        EXPECT_FALSE(objLista->booAgregarError(c.lngCodigo, strObjeto, 0, strCampo, strAdicional, 0, 0,
                                               strValor, strVA, strTexto));
        ASSERT_EQ(guion->cajas.size(), 1u) << c.szMensaje; // only the first failing check
        EXPECT_EQ(guion->cajas[0].strTexto, QString::fromUtf8(c.szMensaje));
        EXPECT_EQ(guion->cajas[0].strTitulo, QString::fromUtf8(c.szTitulo));
        // The object and field come back normalised in every case, the others when not blank.
        EXPECT_EQ(strObjeto, QString::fromUtf8(c.szObjeto).trimmed().toUpper());
        EXPECT_EQ(strValor, QStringLiteral("V"));
    }
    EXPECT_EQ(objLista->colErrores().Count(), 0);
}

TEST_F(ListaErrores, PrimerErrorSigueElOrdenDelCatalogo) {
    GuionDialogosActivo guion;
    // RETENEDOR has master order 2, PERCEPTOR 1: the perceptor's entries come first even
    // though they were added later.
    const auto retNif = Agregar(2, QStringLiteral("RETENEDOR"), QStringLiteral("NIF"));
    const auto perClave = Agregar(2, QStringLiteral("PERCEPTOR"), QStringLiteral("CLAVE"));
    const auto perNif20 = Agregar(2, QStringLiteral("PERCEPTOR"), QStringLiteral("NIF"));
    const auto perNif10 = Agregar(1, QStringLiteral("PERCEPTOR"), QStringLiteral("NIF"));
    const auto perNif10b = Agregar(1, QStringLiteral("PERCEPTOR"), QStringLiteral("NIF"));
    EXPECT_EQ(objLista->objPrimerError(), perNif10);
    EXPECT_EQ(objLista->objPrimerAviso(), nullptr);

    // Draining in the order of the catalogue; equal orders keep the order of addition.
    std::vector<std::shared_ptr<clsRegError>> orden;
    while (auto reg = objLista->objPrimerError()) {
        orden.push_back(reg);
        ASSERT_TRUE(objLista->colErrores().booQuitar(reg));
    }
    const std::vector<std::shared_ptr<clsRegError>> esperado = {perNif10, perNif10b, perNif20, perClave,
                                                                retNif};
    EXPECT_EQ(orden, esperado);
    // The empty list says so once, as the drain's last call.
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTexto, strNINGUN_GRAVE);
    EXPECT_EQ(guion->cajas[0].strTitulo, QString());
    EXPECT_EQ(guion->cajas[0].icono, Plataforma::IconoDialogo::Ninguno);
    EXPECT_EQ(guion->cajas[0].botones, Plataforma::BotonesDialogo::Aceptar);
}

TEST_F(ListaErrores, LosPseudoCamposVanEntreLosCamposDeOrdenMenorYMayorQue9999) {
    GuionDialogosActivo guion;
    const auto alto = Agregar(1, QStringLiteral("RETENEDOR"), QStringLiteral("ALTO")); // order 10000
    const auto general = Agregar(1, QStringLiteral("RETENEDOR"), QStringLiteral("$GENERAL"));
    const auto nombre = Agregar(1, QStringLiteral("RETENEDOR"), QStringLiteral("NOMBRE")); // order 2
    const auto aviso = Agregar(1, QStringLiteral("RETENEDOR"), QStringLiteral(" $Aviso"));
    std::vector<std::shared_ptr<clsRegError>> orden;
    while (auto reg = objLista->objPrimerError()) {
        orden.push_back(reg);
        objLista->colErrores().booQuitar(reg);
    }
    // "$GENERAL" and "$AVISO" share 9999 and keep the order in which they were added.
    const std::vector<std::shared_ptr<clsRegError>> esperado = {nombre, general, aviso, alto};
    EXPECT_EQ(orden, esperado);
}

TEST_F(ListaErrores, PrimerErrorEsElGraveDelPrimerGrupoQueTieneUno) {
    GuionDialogosActivo guion;
    {
        // A warning of error order 3 and serious errors of orders 20 and 5 in the first group:
        // the first error is the serious one of lowest order, the first warning the warning.
        Agregar(2, QStringLiteral("PERCEPTOR"), QStringLiteral("NIF"));
        const auto grave5 = Agregar(5, QStringLiteral("PERCEPTOR"), QStringLiteral("NIF"));
        const auto aviso = Agregar(3, QStringLiteral("PERCEPTOR"), QStringLiteral("NIF"));
        EXPECT_EQ(objLista->objPrimerError(), grave5);
        EXPECT_EQ(objLista->objPrimerAviso(), aviso);
        EXPECT_TRUE(guion->cajas.empty());
        objLista->colErrores().Vaciar();
    }
    {
        // Only warnings in the first object (order 1): the serious error of the later object
        // is found, without any box; the warnings stay the first warning.
        const auto aviso8 = Agregar(8, QStringLiteral("PERCEPTOR"), QStringLiteral("NIF"));
        const auto aviso3 = Agregar(3, QStringLiteral("PERCEPTOR"), QStringLiteral("NIF"));
        const auto graveRetenedor = Agregar(2, QStringLiteral("RETENEDOR"), QStringLiteral("NIF"));
        EXPECT_EQ(objLista->objPrimerError(), graveRetenedor);
        EXPECT_TRUE(guion->cajas.empty());
        // The warning of lowest error order; aviso8's type is stored in lower case.
        EXPECT_EQ(objLista->objPrimerAviso(), aviso3);
        objLista->colErrores().booQuitar(aviso3);
        EXPECT_EQ(objLista->objPrimerAviso(), aviso8);
        // Once the serious error is gone, nothing serious is left: the box, and nothing.
        objLista->colErrores().booQuitar(graveRetenedor);
        EXPECT_EQ(objLista->objPrimerError(), nullptr);
        ASSERT_EQ(guion->cajas.size(), 1u);
        EXPECT_EQ(guion->cajas[0].strTexto, strNINGUN_GRAVE);
        objLista->colErrores().Vaciar();
    }
    {
        // Within one object, a first field holding only a warning gives way to the next field
        // that holds a serious error, not to a serious error of a later object.
        guion->cajas.clear();
        Agregar(2, QStringLiteral("RETENEDOR"), QStringLiteral("NIF"));
        Agregar(3, QStringLiteral("PERCEPTOR"), QStringLiteral("NIF"));
        Agregar(1, QStringLiteral("PERCEPTOR"), QStringLiteral("IMPORTE"));
        const auto graveClave = Agregar(2, QStringLiteral("PERCEPTOR"), QStringLiteral("CLAVE"));
        EXPECT_EQ(objLista->objPrimerError(), graveClave);
        EXPECT_TRUE(guion->cajas.empty());
        objLista->colErrores().Vaciar();
    }
    {
        // A severity stored in lower case counts as what it says.
        const auto grave = Agregar(6, QStringLiteral("PERCEPTOR"), QStringLiteral("CLAVE"));
        guion->cajas.clear();
        EXPECT_EQ(objLista->objPrimerError(), grave);
        EXPECT_TRUE(guion->cajas.empty());
        // A message is neither: a list of messages has no first error nor first warning.
        objLista->colErrores().Vaciar();
        Agregar(7, QStringLiteral("PERCEPTOR"), QStringLiteral("CLAVE"));
        EXPECT_EQ(objLista->objPrimerError(), nullptr);
        EXPECT_EQ(objLista->objPrimerAviso(), nullptr);
        EXPECT_EQ(guion->cajas.size(), 1u);
        objLista->colErrores().Vaciar();
    }
    {
        guion->cajas.clear();
        EXPECT_EQ(objLista->objPrimerAviso(), nullptr);
        EXPECT_TRUE(guion->cajas.empty());
        EXPECT_EQ(objLista->objPrimerError(), nullptr);
        EXPECT_EQ(guion->cajas.size(), 1u);
    }
}

TEST_F(ListaErrores, TextoDelMensajeEnLosDosIdiomas) {
    GuionDialogosActivo guion;
    QString strObjeto = QStringLiteral("PERCEPTOR"), strCampo = QStringLiteral("NIF"), strA, strV, strVA,
            strTexto = QStringLiteral("fila 3");
    ASSERT_TRUE(objLista->booAgregarError(2, strObjeto, 0, strCampo, strA, 0, 0, strV, strVA, strTexto));
    const auto conCampo = objLista->colErrores().Item(1);
    const auto general = Agregar(1, QStringLiteral("RETENEDOR"), QStringLiteral("$GENERAL"));
    const auto avisoGrave = Agregar(2, QStringLiteral("RETENEDOR"), QStringLiteral("$AVISO"));
    const auto campoAviso = Agregar(3, QStringLiteral("RETENEDOR"), QStringLiteral("NOMBRE"));

    const struct {
        std::shared_ptr<clsRegError> reg;
        const char* szIdioma;
        const char* szTexto;
        const char* szCampo;
    } casos[] = {
        {conCampo, "C", "Campo: NIF del perceptor\rError: NIF incorrecto. FILA 3", "NIF"},
        {conCampo, "E", "Eremua: Hartzailearen IFZa\rAkatsa: IFZ okerra. FILA 3", "NIF"},
        // Only "E" exactly is Basque.
        {conCampo, "e", "Campo: NIF del perceptor\rError: NIF incorrecto. FILA 3", "NIF"},
        {general, "E", "Akatsa: Derrigorrezko datua", "(igual)"},
        {general, "C", "Error: Dato obligatorio", "(igual)"},
        // The label follows the field, not the error's type.
        {avisoGrave, "C", "Aviso: NIF incorrecto", "(igual)"},
        {avisoGrave, "E", "Oharra: IFZ okerra", "(igual)"},
        {campoAviso, "C", "Campo: Nombre\rError: Aviso tres", "NOMBRE"},
    };
    for (const auto& c : casos) {
        QString strCampoSalida = QStringLiteral("(igual)");
        EXPECT_EQ(c.reg->strMsgBox(*cat.objGestor, QString::fromUtf8(c.szIdioma), strCampoSalida),
                  QString::fromUtf8(c.szTexto));
        EXPECT_EQ(strCampoSalida, QString::fromUtf8(c.szCampo));
    }
    EXPECT_TRUE(guion->cajas.empty());

    // An entry whose definitions are gone gives the empty text.
    auto objOtro = clsGestorErrores::Nuevo();
    QString strCampoSalida;
    EXPECT_EQ(conCampo->strMsgBox(*objOtro, QStringLiteral("C"), strCampoSalida), QString());
    ASSERT_EQ(guion->cajas.size(), 2u);
    EXPECT_EQ(guion->cajas[1].strTitulo, QStringLiteral("strMsgBox"));
}

TEST_F(ListaErrores, UnaListaSinCatalogoNoAdmiteNada) {
    GuionDialogosActivo guion;
    clsListaErrores lista;
    EXPECT_FALSE(lista.booAgregarError(1, QStringLiteral("RETENEDOR"), 0, QStringLiteral("NIF")));
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, QStringLiteral("Propiedad Obtener Error"));
    // Bound to the catalogue, it works.
    lista.objGestorErrores(cat.objGestor);
    EXPECT_TRUE(lista.booAgregarError(1, QStringLiteral("RETENEDOR"), 0, QStringLiteral("NIF")));
    // A catalogue made without a shared owner makes no list.
    clsGestorErrores suelto;
    EXPECT_EQ(suelto.objCrearListaErrores(), nullptr);
    EXPECT_EQ(guion->cajas.back().strTitulo, QStringLiteral("Crear Lista Errores"));
}

TEST_F(ListaErrores, OtroCatalogoReordenaLasEntradas) {
    GuionDialogosActivo guion;
    const auto ret = Agregar(2, QStringLiteral("RETENEDOR"), QStringLiteral("NIF"));
    const auto per = Agregar(2, QStringLiteral("PERCEPTOR"), QStringLiteral("NIF"));
    EXPECT_EQ(objLista->objPrimerError(), per);

    // The same objects with the master orders swapped.
    QStringList s = PruebaErrores::CatalogoBase();
    s << QStringLiteral(
        "UPDATE MAESTRO_OBJETOS SET ORDEN = 5 - ORDEN WHERE OBJETO IN ('RETENEDOR', 'PERCEPTOR')");
    PruebaErrores::Catalogo otro(s);
    ASSERT_TRUE(otro.objGestor->booInicializar());
    objLista->objGestorErrores(otro.objGestor);
    EXPECT_EQ(objLista->objPrimerError(), ret);

    // A catalogue without those definitions: the search stops at the first missing one.
    PruebaErrores::Catalogo vacio(PruebaErrores::EsquemaLibre());
    ASSERT_TRUE(vacio.objGestor->booInicializar());
    objLista->objGestorErrores(vacio.objGestor);
    EXPECT_EQ(objLista->objPrimerAviso(), nullptr);
    ASSERT_EQ(guion->cajas.size(), 2u);
    EXPECT_EQ(guion->cajas[0].strTitulo, QStringLiteral("Propiedad Obtener Objeto"));
    EXPECT_EQ(guion->cajas[1].strTitulo, QStringLiteral("Primer Objeto Erróneo"));
    // Back on its own catalogue the entries are found again.
    objLista->objGestorErrores(cat.objGestor);
    EXPECT_EQ(objLista->objPrimerError(), per);
}

TEST_F(ListaErrores, ColErroresReemplazadaSeOrdenaDeNuevo) {
    GuionDialogosActivo guion;
    Agregar(2, QStringLiteral("RETENEDOR"), QStringLiteral("NIF"));
    const auto per = Agregar(1, QStringLiteral("PERCEPTOR"), QStringLiteral("NIF"));
    auto objOtra = cat.objGestor->objCrearListaErrores();
    objOtra->colErrores(objLista->colErrores());
    EXPECT_EQ(objOtra->colErrores().Count(), 2);
    EXPECT_EQ(objOtra->objPrimerError(), per);
    // The copy shares the entries, not the container.
    objOtra->colErrores().booQuitar(per);
    EXPECT_EQ(objLista->colErrores().Count(), 2);
    EXPECT_EQ(objLista->objPrimerError(), per);
}

TEST(clsIdentificacion, ClavesUnicasSinDistinguirMayusculasNiBlancos) {
    GuionDialogosActivo guion;
    clsIdentificacion id;
    QString strCampo = QStringLiteral(" nif "), strValor = QStringLiteral(" 12345678z ");
    EXPECT_TRUE(id.booAgregarClave(strCampo, strValor));
    EXPECT_EQ(strCampo, QStringLiteral("NIF"));
    EXPECT_EQ(strValor, QStringLiteral("12345678Z"));
    QString strOtro = QStringLiteral("Nif  "), strV2 = QStringLiteral("x");
    EXPECT_FALSE(id.booAgregarClave(strOtro, strV2));
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTexto, QStringLiteral("La clave NIF ya existe en la lista de claves"));
    EXPECT_EQ(guion->cajas[0].strTitulo, QStringLiteral("Agregar Clave"));
    for (const char* sz : {"NIF", " nif", "nIf "}) {
        QString k = QString::fromUtf8(sz);
        EXPECT_EQ(id.strValorClave(k), QStringLiteral("12345678Z"));
        EXPECT_EQ(k, QStringLiteral("NIF"));
    }
    QString strFalta = QStringLiteral("ejercicio");
    EXPECT_EQ(id.strValorClave(strFalta), QString());
    ASSERT_EQ(guion->cajas.size(), 2u);
    EXPECT_EQ(guion->cajas[1].strTexto, QStringLiteral("La clave EJERCICIO no existe en la lista de claves"));
    EXPECT_EQ(guion->cajas[1].strTitulo, QStringLiteral("Valor Clave"));
}

// ---- large lists

namespace {

struct Muestra {
    int32_t lngCodigo;
    const char* szObjeto;
    const char* szCampo;
};
// Entries over both objects, every field, the pseudo-fields and errors of every severity.
const Muestra muestras[] = {
    {1, "RETENEDOR", "NIF"},     {2, "RETENEDOR", "NOMBRE"},    {3, "RETENEDOR", "$AVISO"},
    {5, "RETENEDOR", "ALTO"},    {6, "RETENEDOR", "$GENERAL"},  {8, "RETENEDOR", "NIF"},
    {2, "PERCEPTOR", "NIF"},     {1, "PERCEPTOR", "CLAVE"},     {5, "PERCEPTOR", "IMPORTE"},
    {3, "PERCEPTOR", "IMPORTE"}, {-5, "PERCEPTOR", "$GENERAL"}, {7, "PERCEPTOR", "CLAVE"},
    {1, "O'BRIEN", "CAMPO"},     {2, "O'BRIEN", "$GENERAL"},    {6, "PERCEPTOR", "NIF"},
};

// The first error and the first warning as the catalogue's three scans find them, written out
// independently: the first object by (object order, position), its first field by (field order,
// position), then the group's entry of lowest error order. A warning counts only when the first
// group holds one; the first error is taken the same way among the serious entries alone.
std::shared_ptr<clsRegError> PrimeroIngenuo(const clsListaErrores& lista, const clsGestorErrores& g,
                                            const QString& strTipo) {
    auto booDelTipo = [&](const clsRegError& r) {
        return g.objDefError(r.lngCodigo)->strTipo().toUpper() == strTipo;
    };
    const bool booSoloDelTipo = strTipo == QLatin1String("GRAVE");
    auto ordenObjeto = [&](const clsRegError& r) {
        QString o = r.strObjeto;
        return g.objDefObjeto(o)->lngOrden;
    };
    auto ordenCampo = [&](const clsRegError& r) {
        if (r.objCampo.strNombre == QLatin1String("$GENERAL") ||
            r.objCampo.strNombre == QLatin1String("$AVISO"))
            return 9999;
        QString o = r.strObjeto, c = r.objCampo.strNombre;
        return g.objDefCampo(o, c)->lngOrden;
    };
    std::vector<std::shared_ptr<clsRegError>> col;
    for (const auto& r : lista.colErrores())
        if (!booSoloDelTipo || booDelTipo(*r)) col.push_back(r);
    const clsRegError* pObj = nullptr;
    for (const auto& r : col)
        if (!pObj || ordenObjeto(*r) < ordenObjeto(*pObj)) pObj = r.get();
    if (!pObj) return nullptr;
    const clsRegError* pCampo = nullptr;
    for (const auto& r : col)
        if (r->strObjeto == pObj->strObjeto && (!pCampo || ordenCampo(*r) < ordenCampo(*pCampo)))
            pCampo = r.get();
    std::shared_ptr<clsRegError> elegido;
    bool booHay = false;
    for (const auto& r : col) {
        if (r->strObjeto != pObj->strObjeto || r->objCampo.strNombre != pCampo->objCampo.strNombre) continue;
        const auto def = g.objDefError(r->lngCodigo);
        if (!elegido || def->lngOrden() < g.objDefError(elegido->lngCodigo)->lngOrden()) elegido = r;
        if (booDelTipo(*r)) booHay = true;
    }
    return booHay ? elegido : nullptr;
}

} // namespace

TEST_F(ListaErrores, CoincideConLaBusquedaIngenuaAlVaciarseEnDesorden) {
    GuionDialogosActivo guion;
    std::mt19937 azar(20051231);
    std::uniform_int_distribution<size_t> cual(0, std::size(muestras) - 1);
    for (int i = 0; i < 700; ++i) {
        const Muestra& m = muestras[cual(azar)];
        ASSERT_TRUE(objLista->booAgregarError(m.lngCodigo, QString::fromUtf8(m.szObjeto), i,
                                              QString::fromUtf8(m.szCampo)));
    }
    // Entries leave by the first error, by the first warning, and from random positions.
    int lngPasos = 0;
    while (!objLista->colErrores().booVacia()) {
        const auto esperadoError = PrimeroIngenuo(*objLista, *cat.objGestor, QStringLiteral("GRAVE"));
        const auto esperadoAviso = PrimeroIngenuo(*objLista, *cat.objGestor, QStringLiteral("AVISO"));
        ASSERT_EQ(objLista->objPrimerAviso(), esperadoAviso) << lngPasos;
        const auto error = objLista->objPrimerError();
        ASSERT_EQ(error, esperadoError) << lngPasos;
        switch (lngPasos++ % 3) {
        case 0:
            if (error) {
                ASSERT_TRUE(objLista->colErrores().booQuitar(error));
            } else {
                ASSERT_TRUE(objLista->colErrores().booQuitar(1));
            }
            break;
        case 1:
            if (esperadoAviso) {
                ASSERT_TRUE(objLista->colErrores().booQuitar(esperadoAviso));
            }
            break;
        default: {
            std::uniform_int_distribution<int32_t> pos(1, objLista->colErrores().Count());
            ASSERT_TRUE(objLista->colErrores().booQuitar(pos(azar)));
        }
        }
    }
    EXPECT_GT(lngPasos, 350);
}

TEST_F(ListaErrores, CincuentaMilEntradasSeAgreganYVacianSinCosteCuadratico) {
    GuionDialogosActivo guion;
    // Only serious errors, so that every search gives an entry.
    const Muestra graves[] = {
        {1, "RETENEDOR", "NIF"},      {2, "RETENEDOR", "NOMBRE"},    {5, "RETENEDOR", "ALTO"},
        {6, "RETENEDOR", "$GENERAL"}, {2, "PERCEPTOR", "NIF"},       {1, "PERCEPTOR", "CLAVE"},
        {5, "PERCEPTOR", "IMPORTE"},  {-5, "PERCEPTOR", "$GENERAL"}, {1, "O'BRIEN", "CAMPO"}};
    std::mt19937 azar(83);
    std::uniform_int_distribution<size_t> cual(0, std::size(graves) - 1);
    std::vector<std::shared_ptr<clsRegError>> vaciadas;
    // 5,000 entries, then 50,000: beyond what a 16-bit counter could count.
    EXPECT_TRUE(ZJTest::CreceLinealmente(5000, [&](int lngN) {
        for (int i = 0; i < lngN; ++i) {
            const Muestra& m = graves[cual(azar)];
            ASSERT_TRUE(objLista->booAgregarError(m.lngCodigo, QString::fromUtf8(m.szObjeto), i,
                                                  QString::fromUtf8(m.szCampo)));
        }
        ASSERT_EQ(objLista->colErrores().Count(), lngN);
        // Drained as the main program hands a list to the error tree: the first error, again and
        // again, each removed once shown.
        vaciadas.clear();
        vaciadas.reserve(lngN);
        while (auto reg = objLista->objPrimerError()) {
            ASSERT_TRUE(objLista->colErrores().booQuitar(reg));
            vaciadas.push_back(std::move(reg));
        }
        EXPECT_EQ(vaciadas.size(), size_t(lngN));
        EXPECT_TRUE(objLista->colErrores().booVacia());
    }));

    // Object orders never go down; within an object, field orders never go down; within a
    // field, error orders never go down, and equal orders leave in the order they came in (no two
    // fields of an object share an order here).
    auto OrdenCampo = [&](const clsRegError& r) {
        if (Util::booPseudoCampo(r.objCampo.strNombre)) return 9999;
        QString o = r.strObjeto, c = r.objCampo.strNombre;
        return cat.objGestor->objDefCampo(o, c)->lngOrden;
    };
    auto Clave = [&](const clsRegError& r) {
        QString o = r.strObjeto;
        return std::tuple(cat.objGestor->objDefObjeto(o)->lngOrden, OrdenCampo(r),
                          cat.objGestor->objDefError(r.lngCodigo)->lngOrden(), r.lngObjetoNdx);
    };
    for (size_t i = 1; i < vaciadas.size(); ++i)
        ASSERT_LT(Clave(*vaciadas[i - 1]), Clave(*vaciadas[i])) << i;
    // Only the final empty search of each run said anything.
    EXPECT_EQ(guion->cajas.size(), 2u);
}

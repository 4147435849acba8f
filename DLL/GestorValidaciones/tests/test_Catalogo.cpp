// Every error the checks raise reaches the error list: each (code, object, field) is in the
// shipped catalogue with its texts, and a field the catalogue does not know still files the
// error under the object.
#include "ApoyoGesVal.h"
#include "clsRegError.h"

using namespace ApoyoGesVal;

namespace {

// One combination the catalogue must know: an error code on a field of an object.
struct Esperado {
    int32_t codigo;
    QString objeto;
    QString campo;
};

} // namespace

// Lists the errors by hand instead of provoking them, so a rule that gains a new code or field
// needs a new line in ErroresPosibles to be covered.
class Catalogo : public PruebaGesVal {
protected:
    // What the rules of the submitter, withholder, declaration, recipient, certificate and run
    // totals raise.
    std::vector<Esperado> ErroresPosibles() {
        std::vector<Esperado> e;
        // Adds every code for every field given: {64, 86} on SIGLAS makes two entries, and {86} on
        // three fields makes three.
        auto Agregar = [&](const char* objeto, std::initializer_list<int32_t> codigos,
                           std::initializer_list<const char*> campos) {
            for (const char* campo : campos)
                for (int32_t codigo : codigos)
                    e.push_back({codigo, U(objeto), U(campo)});
        };
        // Error 1 on every property the definition marks mandatory.
        for (const char* objeto : {"PRESENTADOR", "RETENEDOR"}) {
            Coleccion propiedades;
            Sis().objetos->ObtenerListaPropiedades(U(objeto), propiedades);
            // A missing definition is reported but does not end the function, which is why the
            // loop tests def again before using it.
            const auto* def = Sis().objetos->pDefinicion(U(objeto));
            EXPECT_TRUE(def);
            int lngObligatorias = 0;
            for (const Variante& p : propiedades)
                if (def && def->booObligatorio(p.strValor())) {
                    e.push_back({1, U(objeto), p.strValor()});
                    ++lngObligatorias;
                }
            // Without a lower bound, a definition that had lost its mandatory marks would add
            // nothing here and the test would still pass.
            EXPECT_GE(lngObligatorias, 2) << objeto;
            Agregar(objeto, {2}, {"NIF"});
            Agregar(objeto, {3, 4, 5}, {"NOMBRE"});
            Agregar(objeto, {64, 86}, {"SIGLAS"});
            Agregar(objeto, {86}, {"VIA"});
            Agregar(objeto, {64}, {"PROVINCIA"});
            Agregar(objeto, {91}, {"PROVINCIA_COD"});
            Agregar(objeto, {87, 88}, {"CP"});
            Agregar(objeto, {6}, {"NOM_CONTACTO"});
            Agregar(objeto, {62, 64}, {"TEL_CONTACTO"});
        }
        Agregar("PRESENTADOR", {7}, {"NOM_CONTACTO"});
        Agregar("RETENEDOR", {8}, {"NOM_CONTACTO"});
        Agregar("RETENEDOR", {86}, {"PROVINCIA", "MUNICIPIO", "CP"});
        Agregar("RETENEDOR", {86, 2, 96, 92}, {"NIFREPRESENTK4R"});
        Agregar("RETENEDOR", {3, 4, 5}, {"NOMBREREPRESENTK4R"});
        // The month amounts are named by the month list, as the declaration check reads them.
        const Coleccion& meses = ListaDelSistema("MESES");
        // Twelve months are expected exactly; ListaDelSistema returns an empty list when the name
        // is unknown, and this is where that shows.
        EXPECT_EQ(meses.Count(), 12);
        for (int i = 1; i <= 12; ++i) {
            // The keys have two digits, so month 3 is looked up as K_03.
            const auto entrada =
                meses.Item(QStringLiteral("K_") + QString::number(i).rightJustified(2, u'0')).colValor();
            EXPECT_TRUE(entrada) << i;
            if (entrada)
                e.push_back({66, U("DEC_Z83"),
                             entrada->Item(QStringLiteral("DES_CAS")).strValor().trimmed().toUpper()});
        }
        Agregar("DEC_Z83", {67}, {"TOTAL"});
        Agregar("OTROS", {68}, {"IMP_TOT_PER_IMPORTE", "IMP_TOT_RET_ING_CUENTA"});
        // The declaration's summary type, and the recipient and certificate rules.
        Agregar("DEC_Z83", {102}, {"$GENERAL"});
        Agregar("DEC_Z83", {103, 104}, {"TIPO_RESUMEN"});
        {
            // The mandatory fields of the recipient come from its definition as well, so a field
            // newly marked there is covered without a change here.
            Coleccion propiedades;
            Sis().objetos->ObtenerListaPropiedades(U("PERCEPTOR"), propiedades);
            const auto* def = Sis().objetos->pDefinicion(U("PERCEPTOR"));
            EXPECT_TRUE(def);
            for (const Variante& p : propiedades)
                if (def && def->booObligatorio(p.strValor())) e.push_back({1, U("PERCEPTOR"), p.strValor()});
        }
        // Code 1 on these names may repeat an entry from the loop above. That does no harm, as the
        // test tries each entry on a list of its own.
        Agregar("PERCEPTOR", {1, 3, 4, 5}, {"NOMBRE", "NOMBRE_REP"});
        Agregar("PERCEPTOR", {2, 70, 89}, {"NIF"});
        Agregar("PERCEPTOR", {91}, {"PROVINCIA_COD"});
        Agregar("PERCEPTOR", {64}, {"PROVINCIA", "SUBCLAVE"});
        Agregar("PERCEPTOR", {64, 93, 60, 61}, {"CLAVE_PER"});
        Agregar("PERCEPTOR", {106}, {"CEUTAMELILLA"});
        Agregar("PERCEPTOR", {64, 98}, {"DISCAPACIDAD"});
        Agregar("PERCEPTOR", {35}, {"EJ_DEVENGO"});
        Agregar("PERCEPTOR", {99, 37, 38, 42, 36, 33}, {"IMP_PERC_INT"});
        Agregar("PERCEPTOR", {99, 34, 43, 39, 40, 41}, {"VAL_PERC_ESP"});
        Agregar("PERCEPTOR", {99, 32, 30}, {"RETEN_PRACT"});
        Agregar("PERCEPTOR", {99, 31, 98, 48, 49, 50, 51, 101}, {"CANT_NO_INTEG"});
        Agregar("PERCEPTOR", {29, 44}, {"ING_CUEN_EFEC"});
        Agregar("PERCEPTOR", {28, 45}, {"ING_CUEN_REP"});
        Agregar("PERCEPTOR", {46, 98}, {"TOTAL_DESCEND"});
        Agregar("PERCEPTOR", {53, 54, 55}, {"MARCAGASTOS"});
        Agregar("PERCEPTOR", {99, 56, 57, 98}, {"GAS_SEG_SOC"});
        Agregar("PERCEPTOR", {99, 98}, {"PENS_COMP_CONY"});
        Agregar("PERCEPTOR", {107}, {"SIGNO_PERC_ESP", "SIGNO_PERC_INT"});
        // The certificate: every amount may be the negative one, and each line's rule field.
        {
            Coleccion propiedades;
            Sis().objetos->ObtenerListaPropiedades(U("DEC_K4R"), propiedades);
            // Guards the loop below: with few or no properties it would find hardly any amounts
            // and check almost nothing.
            EXPECT_GE(propiedades.Count(), 40);
            // Only fields of type IMPORTE+ can raise error 100. The type is trimmed before the
            // comparison, so blanks around it in the definition do not drop a field.
            for (const Variante& p : propiedades)
                if (Sis().objetos->strTipoDato(U("DEC_K4R"), p.strValor()).trimmed() == U("IMPORTE+"))
                    e.push_back({100, U("DEC_K4R"), p.strValor()});
        }
        // The numbered lines differ by section: three of monetary pay, four of pay in kind and two
        // of arrears. The bounds of these loops must match the fields in the definition, or the
        // catalogue is asked for one that does not exist.
        for (int n = 1; n <= 3; ++n) {
            e.push_back({27, U("DEC_K4R"), QStringLiteral("MK4R_CNI_%1").arg(n)});
            e.push_back({26, U("DEC_K4R"), QStringLiteral("MK4R_RET_%1").arg(n)});
        }
        for (int n = 1; n <= 4; ++n)
            e.push_back({25, U("DEC_K4R"), QStringLiteral("MK4R_IACR_%1").arg(n)});
        for (int n = 1; n <= 2; ++n) {
            e.push_back({24, U("DEC_K4R"), QStringLiteral("MK4R_AAD_%1").arg(n)});
            e.push_back({23, U("DEC_K4R"), QStringLiteral("MK4R_ARET_%1").arg(n)});
        }
        // Activities and prizes have no numbered lines; the five withholding fields share error
        // 21.
        Agregar("DEC_K4R", {21}, {"MK4R_PROF_RET", "MK4R_AGRIC_RET", "MK4R_OTRAS_RET", "MK4R_PR_DIN_RET",
                                  "MK4R_PR_ESP_RET"});
        return e;
    }
};

TEST_F(Catalogo, CadaErrorQueLaLibreriaLevantaEstaEnElCatalogo) {
    auto& gestor = *Sis().errores;
    const auto posibles = ErroresPosibles();
    // A floor against a list that came out nearly empty, with which the loop below would prove
    // nothing.
    EXPECT_GT(posibles.size(), 50u);
    for (const Esperado& e : posibles) {
        // Names the combination in every failure message, since all of them run through the same
        // assertions.
        SCOPED_TRACE(QString::number(e.codigo).toStdString() + " " + e.objeto.toStdString() + "." +
                     e.campo.toStdString());
        // A new list for each combination, so the entry at position 1 is the one just added.
        auto l = gestor.objCrearListaErrores();
        ASSERT_TRUE(l->booAgregarError(e.codigo, e.objeto, 0, e.campo));
        // This is the real check of the field. A field the catalogue lacks is still filed, under
        // the object, and the call alone would not tell; the box it shows does. ASSERT stops at
        // the first one, because the box would stay in the script and fail every later combination
        // as well.
        ASSERT_TRUE(guion->cajas.empty()) << Cajas().join(u'\n').toStdString();
        const auto reg = l->colErrores().Item(1);
        ASSERT_TRUE(reg);
        QString strCampo;
        // The message is composed in both languages from the same entry. Texts that came out equal
        // would mean that one language is missing or copied from the other.
        const QString strCas = reg->strMsgBox(gestor, QStringLiteral("C"), strCampo);
        const QString strEus = reg->strMsgBox(gestor, QStringLiteral("E"), strCampo);
        EXPECT_TRUE(strCas.contains(QStringLiteral("Error: "))) << strCas.toStdString();
        EXPECT_NE(strCas, strEus);
        // Every rule refuses the record.
        const auto def = gestor.objDefError(e.codigo);
        ASSERT_TRUE(def);
        EXPECT_EQ(def->strTipo(), QStringLiteral("GRAVE"));
        EXPECT_FALSE(def->strDesCas().trimmed().isEmpty());
        EXPECT_FALSE(def->strDesEus().trimmed().isEmpty());
    }
    EXPECT_TRUE(guion->cajas.empty());
}

TEST_F(Catalogo, UnCampoQueElCatalogoNoConoceLlevaElErrorAlObjeto) {
    // The variant catalogue does not know the submitter's telephone.
    lista = Var().errores->objCrearListaErrores();
    // The record comes from the system definitions, which do have the telephone, while the error
    // list belongs to the variant. The telephone 123 is the only wrong value, so exactly one error
    // is expected.
    Coleccion r =
        Registro(QStringLiteral("PRESENTADOR"), {{"NIF", Variante(NifConLetra(QStringLiteral("12345678")))},
                                                 {"NOMBRE", Variante(QStringLiteral("GARCIA LOPEZ JUAN"))},
                                                 {"NOM_CONTACTO", Variante(QStringLiteral("GARCIA JUAN"))},
                                                 {"TEL_CONTACTO", Variante(QStringLiteral("123"))}});
    // The check must still refuse the record: the gap in the catalogue changes where the error is
    // filed, not the result.
    EXPECT_FALSE(val->booValidarPresentador(r, QStringLiteral("C"), *lista));
    // $GENERAL stands in place of the field when the error belongs to the object as a whole. The
    // code stays 64, the one the rule raised.
    EXPECT_EQ(Errores(), QStringList({"64 PRESENTADOR.$GENERAL"}));
    // The catalogue has said which field it lacks; the entry reads as the rule's error.
    ASSERT_EQ(guion->cajas.size(), 1u);
    // A single box that names the field, so whoever reads it knows which row the catalogue lacks.
    EXPECT_TRUE(guion->cajas[0].strTexto.contains(QStringLiteral("TEL_CONTACTO")));
    QString strCampo;
    EXPECT_EQ(lista->colErrores().Item(1)->strMsgBox(*Var().errores, QStringLiteral("C"), strCampo),
              QStringLiteral("Error: Valor incorrecto o no incluido en la lista de valores admitidos."));
    // A known field is filed as usual.
    lista->colErrores().Vaciar();
    // The list and the boxes are both emptied, so the second half counts only what the next call
    // produces.
    guion->cajas.clear();
    // The telephone now passes and the postal code is wrong instead, a field that the variant
    // catalogue does know. The same list must file it under CP and show no box.
    Poner(QStringLiteral("PRESENTADOR"), r, "TEL_CONTACTO", Variante(QStringLiteral("944000000")));
    Poner(QStringLiteral("PRESENTADOR"), r, "CP", Variante(QStringLiteral("99001")));
    EXPECT_FALSE(val->booValidarPresentador(r, QStringLiteral("C"), *lista));
    EXPECT_EQ(Errores(), QStringList({"87 PRESENTADOR.CP"}));
    EXPECT_TRUE(guion->cajas.empty());
}

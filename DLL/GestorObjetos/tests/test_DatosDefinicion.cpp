// The object definitions shipped in the definitions database, and the speed of value records.
#include "ApoyoObjetos.h"
#include "clsInterfazAlmacDAO36.h"
#include "clsOrigenDatosAlmac.h"

#include "TestSupport.h"

#include <QElapsedTimer>

#include <iostream>

using namespace ApoyoObjetos;
using Plataforma::GuionDialogosActivo;
using Plataforma::Moneda;
using ZJ05_GESOBJ::clsgestorObjetos;

// Builds the definitions database from the PAZ83R05 scripts, connects the storage object to it and
// loads a manager through that. The first half runs the record and file-text methods over three
// objects and expects no message box. The second half compares default records, mandatory fields
// and file numbers with what the rest of the system names.
TEST(DatosDefinicion, LosObjetosDelSistemaSeCarganYSeRepresentanSinMensajes) {
    GuionDialogosActivo g;
    QTemporaryDir dir;
    // The helper reports a failed build with EXPECT and still returns the path, so it is the
    // asserted connection below that stops the test.
    const QString bd = ConstruirBD(dir, CarpetaDatos() + "/PAZ83R05", "PAZ83R05.MDB");
    ZJ05_GESBAS::clsInterfazAlmacDAO36 almac;
    ASSERT_TRUE(almac.booConectar(bd, false, true));
    ZJ05_GESOBJ::clsOrigenDatosAlmac origen(almac);
    clsgestorObjetos o;
    ASSERT_TRUE(o.booCargarGestorObjetos(origen));

    // SCOPED_TRACE adds the object's name to a failure inside the loop, since the checks
    // themselves print at most the property.
    for (const char* objeto : {"PRESENTADOR", "RETENEDOR", "PERSONA"}) {
        SCOPED_TRACE(objeto);
        Coleccion rec, nombres, mac, imp, alt, tabla, tablaTexto;
        ASSERT_TRUE(o.booCrearObjeto(objeto, rec));
        o.ObtenerListaPropiedades(objeto, nombres);
        EXPECT_EQ(rec.Count(), nombres.Count()); // every property of the four memory types
        EXPECT_TRUE(o.booObtenerMAC_FIC(rec, objeto, mac, false));
        EXPECT_TRUE(o.booObtenerMAC_FIC(rec, objeto, alt, true));
        EXPECT_TRUE(o.booObtenerMAC_IMP(rec, objeto, imp, false, "E"));
        EXPECT_TRUE(o.booObtenerTablaPartidas(rec, objeto, tabla, false));
        EXPECT_TRUE(o.booObtenerTablaPartidas(rec, objeto, tablaTexto, true));
        for (const Variante& n : nombres) {
            const QString p = n.strValor();
            EXPECT_FALSE(o.strDescripcion(objeto, p, "C").isEmpty()) << p.toStdString();
            EXPECT_FALSE(o.strDescripcion(objeto, p, "E").isEmpty()) << p.toStdString();
            EXPECT_GT(o.lngNumero(objeto, p), 0) << p.toStdString();
        }
        // Checked inside the loop so that a box is tied to the object that raised it. The list is
        // not cleared between rounds, so a box from PRESENTADOR would fail the later rounds too.
        EXPECT_TRUE(g->cajas.empty()) << Cajas(g.guion()).join("\n").toStdString();
    }

    // The fields the record classes and checks name, and their defaults.
    Coleccion pre, ret;
    // These two records keep their default values to the end of the test; the mandatory-field,
    // person and file-number checks all read them.
    o.booCrearObjeto("PRESENTADOR", pre);
    o.booCrearObjeto("RETENEDOR", ret);
    EXPECT_EQ(pre.Item("COD_PRESENTADOR"), Variante("PRESENTADOR"));
    EXPECT_EQ(pre.Item("TIPO_CONTACTO"), Variante("P"));
    EXPECT_EQ(ret.Item("TIPO"), Variante("N"));
    EXPECT_EQ(ret.Item("NUMERO"), Variante(int32_t{0}));
    EXPECT_EQ(ret.Item("MUNICIPIO_COD"), Variante(int32_t{0}));
    for (const char* p : {"NIF", "NOMBRE", "SIGLAS", "VIA", "LETRA", "ESCALERA", "PISO", "MANO", "PROVINCIA",
                          "MUNICIPIO", "PROVINCIA_COD", "CP", "NOM_CONTACTO", "TEL_CONTACTO", "TIPO_CONTACTO",
                          "NIFREPRESENTK4R", "NOMBREREPRESENTK4R", "TITULOREPRESENTK4R"})
        EXPECT_EQ(ret.Item(p).Tipo(), Plataforma::TipoVariante::Texto) << p;
    // True means that the mandatory datum is missing. The test has assigned nothing to NIF or
    // NOMBRE, so both are reported, while VIA may stay unfilled.
    EXPECT_TRUE(o.booErrorDatoObligatorio("RETENEDOR", "NIF", ret));
    EXPECT_TRUE(o.booErrorDatoObligatorio("PRESENTADOR", "NOMBRE", pre));
    EXPECT_FALSE(o.booErrorDatoObligatorio("RETENEDOR", "VIA", ret));

    // The person part: every property of "PERSONA" is one of "PRESENTADOR" and of "RETENEDOR",
    // of the same memory type, and a text or a whole number.
    Coleccion persona;
    o.ObtenerListaPropiedades("PERSONA", persona);
    for (const Variante& n : persona) {
        const QString p = n.strValor();
        for (const char* destino : {"PRESENTADOR", "RETENEDOR"}) {
            EXPECT_TRUE(pre.booExiste(p) && ret.booExiste(p)) << p.toStdString();
            EXPECT_EQ(o.strTipoMemoria(destino, p), o.strTipoMemoria("PERSONA", p)) << p.toStdString();
        }
        const QString tipoDato = o.strTipoDato("PERSONA", p);
        EXPECT_TRUE(tipoDato == "TEXTO" || tipoDato == "ENTERO") << p.toStdString();
    }

    // The data file's field numbers: the submitter's 101-115, the withholder's 201-217.
    Coleccion macPre, macRet;
    // The keys are "K_" plus the property's CONTADOR. The counts (115 - 101 + 1 = 15 and 217 - 201
    // + 1 = 17) together with the key loops prove that exactly these numbers come out, with none
    // besides.
    o.booObtenerMAC_FIC(pre, "PRESENTADOR", macPre, false);
    o.booObtenerMAC_FIC(ret, "RETENEDOR", macRet, false);
    EXPECT_EQ(macPre.Count(), 15);
    EXPECT_EQ(macRet.Count(), 17);
    for (int i = 101; i <= 115; ++i)
        EXPECT_TRUE(macPre.booExiste("K_" + QString::number(i))) << i;
    for (int i = 201; i <= 217; ++i)
        EXPECT_TRUE(macRet.booExiste("K_" + QString::number(i))) << i;
    EXPECT_EQ(macRet.Item("K_205").strValor(), "0"); // NUMERO, a whole number
    EXPECT_TRUE(g->cajas.empty()) << Cajas(g.guion()).join("\n").toStdString();
    // Closed while the temporary folder that holds the file still exists.
    almac.CerrarBD();
}

// Times the whole life of a record (create, assign, read back, turn into file texts) over one
// dictionary that is loaded once, outside the measured function, so that only the work per record
// counts.
TEST(DatosDefinicion, CienMilRegistrosSeCreanRellenanYRepresentanSinCosteCuadratico) {
    GuionDialogosActivo g;
    QList<QStringList> filas;
    // Both arrays are indexed by i % 4 and must stay in step: P4 and P8 are STR, P1 is LNG, P2 and
    // P6 are CUR and P3 is BOO. The assignments below rely on that.
    const char* tipos[] = {"STR", "LNG", "CUR", "BOO"};
    const char* datos[] = {"TEXTO", "ENTERO", "IMPORTE", "LOGICO"};
    for (int i = 1; i <= 24; ++i) {
        // The byte arrays own the characters that constData() points to, so they need to live
        // until Fila has copied them into strings.
        const QByteArray campo = "P" + QByteArray::number(i), orden = QByteArray::number(i),
                         contador = QByteArray::number(100 + i);
        filas << Fila({{"OBJETO", "PERCEPTOR"},
                       {"ORDEN", orden.constData()},
                       {"CAMPO", campo.constData()},
                       {"TIPO", tipos[i % 4]},
                       {"TIPO_DATO", datos[i % 4]},
                       {"NUM", "12"},
                       {"CONTADOR", contador.constData()}});
    }
    clsgestorObjetos o;
    Cargar(o, filas);
    // 10,000 records, then 100,000.
    EXPECT_TRUE(ZJTest::CreceLinealmente(10000, [&](int lngRegistros) {
        int64_t lngCaracteres = 0;
        for (int n = 0; n < lngRegistros; ++n) {
            Coleccion rec;
            o.booCrearObjeto("PERCEPTOR", rec);
            o.AsignarValor("PERCEPTOR", "P4", Variante(QStringLiteral("NOMBRE APELLIDO")), rec);
            o.AsignarValor("PERCEPTOR", "P1", Variante(int32_t{n}), rec);
            // The amount is given in ten-thousandths: with n = 0 it is 1234.5678.
            o.AsignarValor("PERCEPTOR", "P2", Variante(Moneda::DesdeDiezmilesimas(12345678 + n)), rec);
            o.AsignarValor("PERCEPTOR", "P6", Variante(Moneda::DesdeDiezmilesimas(-n)), rec);
            o.AsignarValor("PERCEPTOR", "P3", Variante(true), rec);
            o.AsignarValor("PERCEPTOR", "P8", Variante(QStringLiteral("12345678Z")), rec);
            QString s;
            // The value read is not checked; the call is here for its share of the time.
            o.RecuperarValor("PERCEPTOR", "P8", s, rec);
            Coleccion mac;
            o.booObtenerMAC_FIC(rec, "PERCEPTOR", mac, false);
            // K_102 is P2, whose CONTADOR is 100 + 2. Adding up the lengths uses the result of
            // every round, and the check after the loop proves that texts were really produced.
            lngCaracteres += mac.Item("K_102").strValor().size();
        }
        EXPECT_GT(lngCaracteres, 0);
    }));
    EXPECT_TRUE(g->cajas.empty());
}

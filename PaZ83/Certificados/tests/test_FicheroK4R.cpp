// The certificate's lines of a run's data file, built with the staged record formats: a golden
// certificate with every kind of box (read back at the places the definition file gives), box by
// box, a certificate without boxes, two certificates on one file, a certificate that cannot be
// built or written; and the recipient's line code and the assembled certificate of a run.
#include "ApoyoCertificados.h"
#include "clsInterfazAlmacDAO36.h"
#include "clsOrigenDatosAlmac.h"
#include "clsRetenedor.h"
#include "clsgestorObjetos.h"

#include <QFile>
#include <QFileInfo>

using namespace ApoyoCertificados;
using PAZ83::ClsMK4R;

namespace {

// The definition file that Disposicion reads, so the tests take field positions from it instead of
// writing them out as numbers.
const QString strFORMATOS = QStringLiteral(ZJ_STAGE_DIR "/MK4R/_PRN/F_ENT_K4R.TXT");

// Fixture for tests that write a certificate and read its bytes back. SetUp alters a copy of the
// definitions, loads it into the global object manager and stores the withholder; the helpers then
// assemble a certificate and read strFichero back, whole or as lines.
class FicheroK4R : public PruebaCertificados {
protected:
    // The order of the steps matters: the definitions are changed first, then loaded, and only
    // then is the withholder built and stored, so that its box 90 is known when certificates are
    // written.
    void SetUp() override {
        PruebaCertificados::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so it has to be asked for
        // here before going on with a half-made fixture.
        if (HasFatalFailure()) return;
        // The system gives the withholder no box; this test's definitions give it a text box, and
        // a whole number shown as an edited number, which is not written.
        const QString strDef = dir.filePath(U("DEFINICIONES.MDB"));
        // The changes go into a copy, so the definitions that RutaDefiniciones names stay as they
        // are.
        ASSERT_TRUE(QFile::copy(RutaDefiniciones(), strDef));
        // QFile::copy carries the permissions over as well; a read-only original would give a copy
        // that the updates below could not change.
        QFile::setPermissions(strDef, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        {
            // The block ends this connection's life before the store opens the same file.
            ConexionPrueba def(strDef);
            // Box 90 is what later appears as the line "P00TX090APODERADO", ahead of the
            // certificate's own boxes.
            ASSERT_TRUE(def.booEjecutar(U("UPDATE OBJETOS SET PARTIDA = 90, TIPO_DATO = 'TEXTO' "
                                          "WHERE OBJETO = 'RETENEDOR' AND CAMPO = 'TITULOREPRESENTK4R'")));
            // The type is what keeps box 91 out of the file: CasillaACasilla gives NUMERO the
            // value 12 and still expects no line for it.
            ASSERT_TRUE(def.booEjecutar(U("UPDATE OBJETOS SET PARTIDA = 91, TIPO_DATO = 'ENTERO_EDIT' "
                                          "WHERE OBJETO = 'RETENEDOR' AND CAMPO = 'NUMERO'")));
        }
        ZJ05_GESBAS::clsInterfazAlmacDAO36 almac;
        ASSERT_TRUE(almac.booConectar(strDef, false, true));
        // Replaces the global manager, which the code under test shares, with one that loads the
        // altered definitions.
        PAZ83::goGestorObjetos = std::make_shared<ZJ05_GESOBJ::clsgestorObjetos>();
        ZJ05_GESOBJ::clsOrigenDatosAlmac origen(almac);
        ASSERT_TRUE(PAZ83::goGestorObjetos->booCargarGestorObjetos(origen));
        almac.CerrarBD();

        // The withholder with its representative for certificates.
        Coleccion r = RetenedorCompleto(strRET, "IBAÑEZ Y CÍA, S.L.");
        Poner(r, "RETENEDOR", "NIFREPRESENTK4R", Variante(U("22222222J")));
        Poner(r, "RETENEDOR", "NOMBREREPRESENTK4R", Variante(U("GOMEZ GIL LUIS")));
        Poner(r, "RETENEDOR", "TITULOREPRESENTK4R", Variante(U("APODERADO")));
        Coleccion set = Conjunto({{"RETENEDOR", Compartido(r)}});
        // The withholder has to be stored, not just built: booCalcularDeclaracionesK4R looks it up
        // by strRET and puts it in the set.
        ASSERT_TRUE(PAZ83::clsRetenedor().booMEM_BAS(set, false, U("C")));
        strFichero = dir.filePath(U("QVSDAT.TXT"));
        // Tests go on to compare the messages shown, so none may be left over from the
        // preparation.
        ASSERT_TRUE(Cajas().isEmpty());
    }

    // The run's own values, as a new record on each call. The day is given as "5" on purpose: the
    // R04 line must show it as "05".
    static std::shared_ptr<Coleccion> Otros() {
        return Compartido(Registro("OTROS", {{"MODELO", Variante(U("K4R"))},
                                             {"EJERCICIO", Variante(int32_t{2005})},
                                             {"IDIOMA", Variante(U("C"))},
                                             {"FIRMA_LOC", Variante(U("BILBAO"))},
                                             {"FIRMA_DIA", Variante(U("5"))},
                                             {"FIRMA_MES", Variante(U("MARZO"))},
                                             {"FIRMA_ANO", Variante(U("2006"))},
                                             {"PIE_PAG", Variante(QString())}}));
    }
    // The certificate of a run for the recipient: assembled from the database, derived, with the
    // run's values.
    Coleccion Certificado(ClsMK4R& k4r, const char* nif) {
        // The line code found here selects which of the recipient's records the certificate is
        // assembled from.
        int32_t lngCodPer = 0;
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(k4r.booCodPer(U(strRET), U(nif), U("0"), lngCodPer));
        Coleccion set;
        k4r.booCalcularDeclaracionesK4R(U(strRET), U(nif), U("0"), lngCodPer, 2005, set);
        k4r.Calcular(set);
        // Added last because booCalcularDeclaracionesK4R empties the set it is given and fills it
        // with three records, none of them OTROS; the writer refuses a set without it.
        set.booAgregar(Variante(Otros()), U("OTROS"));
        return set;
    }
    // A file that cannot be opened gives a marker text, so it is not mistaken for an empty one.
    QByteArray Leer() const {
        QFile f(strFichero);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sin fichero>");
    }
    // Latin-1 gives one character per byte, so the "Ñ" and "Í" of the withholder's name do not
    // shift the columns after them. The CRLF that ends the last line leaves an empty piece after
    // the split, which is dropped so that the size is the number of lines.
    QStringList Lineas() const {
        QStringList l = QString::fromLatin1(Leer()).split(U("\r\n"));
        if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
        return l;
    }

    // Only the path is set in SetUp; the file itself comes into being with the first certificate
    // written, and later ones are appended to it.
    QString strFichero;
};

// Checks the same output twice: byte for byte against the golden file, then field by field, so
// that a difference can be traced to a field and a regenerated golden is still tested for its
// content.
TEST_F(FicheroK4R, UnCertificadoConTodaClaseDeCasillas) {
    // The two payments feed different boxes: 1234.56 and 100 come out as +123456 in box 001 and
    // +10000 in box 004, while the 2003 payment of 50 gives the year in box 028 and +5000 in box
    // 029.
    Grabar(U("11111111H"), {.imp = "1234.56", .ret = "100"});
    Grabar(U("11111111H"), {.devengo = 2003, .imp = "50"});
    // The recipient's province, as its window stores it: the postal code R01 carries.
    ASSERT_TRUE(bd->booEjecutar(
        U("UPDATE PERSONAS SET PRO_DES = 'VIZCAYA', PRO_COD = '48' WHERE NIF = '11111111H'")));
    ClsMK4R k4r;
    Coleccion set = Certificado(k4r, "11111111H");
    auto dec = set.Item(U("DEC_K4R")).colValor();
    // These three values are set after Calcular, straight into the record. 12.345 falls on half a
    // cent and is written as 1235, -12.34 brings a negative sign, and the third brings a text box.
    Poner(*dec, "DEC_K4R", "MK4R_DIET", Variante(M("12.345")));
    Poner(*dec, "DEC_K4R", "MK4R_RESTO", Variante(M("-12.34")));
    Poner(*dec, "DEC_K4R", "MK4R_DES_1", Variante(U("COCHE DE EMPRESA")));
    ASSERT_TRUE(k4r.booCrearFicheroDatosMK4R(set, strFichero)) << Cajas().join(u'\n').toStdString();
    EXPECT_TRUE(Cajas().isEmpty());

    const QString strGolden = QStringLiteral(ZJ_TEST_DATA "/certificado_K4R.golden");
    // With this variable set the golden is rewritten from the present output, so the comparison
    // below then always holds and only the field checks still judge the result.
    if (qEnvironmentVariableIsSet("ZJ_ACTUALIZAR_GOLDEN")) {
        QFile g(strGolden);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        g.write(Leer());
    }
    QFile g(strGolden);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly)) << strGolden.toStdString();
    EXPECT_EQ(Leer(), g.readAll());

    // The same lines read at the places the definition file gives.
    const auto d = Disposicion(strFORMATOS);
    const QStringList lineas = Lineas();
    // Cuts a field out of line i by its type and name. A field that the definition lacks gives
    // "<sin campo>", which matches none of the expected values, and a line number out of range
    // gives an empty text.
    auto campo = [&](int i, const char* tipo, const char* nombre) {
        const auto [ini, l] = d[U(tipo)].value(U(nombre), {-1, 0});
        return ini < 0 ? U("<sin campo>") : lineas.value(i).mid(ini, l);
    };
    // Three head lines and nine boxes. It is fatal because the loops below index the lines
    // directly.
    ASSERT_EQ(lineas.size(), 12);
    EXPECT_EQ(campo(0, "R01", "TIPO_REG"), U("R01"));
    EXPECT_EQ(campo(0, "R01", "MODELO"), U("K4R"));
    EXPECT_EQ(campo(0, "R01", "EJERCICIO"), U("2005"));
    EXPECT_EQ(campo(0, "R01", "NIF"), U("11111111H"));
    EXPECT_EQ(campo(0, "R01", "NOMBRE").trimmed(), U("NOMBRE DE 11111111H"));
    EXPECT_EQ(campo(0, "R01", "RET_NIF"), U("A48000001"));
    EXPECT_EQ(campo(0, "R01", "RET_NOM").trimmed(), U("IBAÑEZ Y CÍA, S.L."));
    EXPECT_EQ(campo(0, "R01", "REP_NIF"), U("22222222J"));
    EXPECT_EQ(campo(0, "R01", "REP_NOM").trimmed(), U("GOMEZ GIL LUIS"));
    EXPECT_EQ(campo(0, "R01", "CP"), U("48000"));
    EXPECT_EQ(campo(1, "R04", "REFERENCIA").trimmed(), U("11111111H")) << "every error record carries it";
    EXPECT_EQ(campo(1, "R04", "LOCALIDAD").trimmed(), U("BILBAO"));
    EXPECT_EQ(campo(1, "R04", "DIA") + u'/' + campo(1, "R04", "MES").trimmed() + u'/' +
                  campo(1, "R04", "ANYO"),
              U("05/MARZO/2006"));
    EXPECT_EQ(campo(2, "R05", "IDIOMA"), U("C"));
    // Each line as wide as its format; R01 keeps the width it had before it carried the postal code.
    const char* const tipos[] = {"R01", "R04", "R05"};
    // A format is as wide as the end of its furthest field, start plus length, whatever order the
    // map hands the fields over in. For R01 this has to agree with the fixed 200 checked after the
    // loop.
    for (int i = 0; i < 3; ++i) {
        int lon = 0;
        for (const auto& [ini, l] : d[U(tipos[i])])
            lon = std::max(lon, ini + l);
        EXPECT_EQ(lineas[i].size(), lon) << tipos[i];
    }
    EXPECT_EQ(lineas[0].size(), 200);
    // Box lines: the withholder's first, then the certificate's in the order of its definition.
    QStringList cajas;
    // Rewrites each box line as type, box and value, so the whole list can be compared at once.
    for (int i = 3; i < lineas.size(); ++i) {
        // The first five characters tell which layout applies. Going through a number drops the
        // leading zeros: sign "+" and 0000000123456 become "+123456", and the year 000002003
        // becomes "2003"; texts only lose their padding.
        const QString t = lineas[i].left(5);
        QString v = t == u"P00IM" ? campo(i, "P00IM", "SIGNO") +
                                        QString::number(campo(i, "P00IM", "IMPORTE").toLongLong())
                    : t == u"P00FE" ? QString::number(campo(i, "P00FE", "VALOR").toLongLong())
                                    : campo(i, "P00TX", "VALOR").trimmed();
        cajas << t + u' ' + campo(i, qPrintable(t), "PARTIDA") + u' ' + v;
    }
    // Box 046 standing before 025 shows that the order is the definition's and not that of the box
    // numbers.
    EXPECT_EQ(cajas,
              (QStringList{U("P00TX 090 APODERADO"), U("P00IM 001 +123456"), U("P00IM 003 +123456"),
                           U("P00IM 004 +10000"), U("P00TX 046 COCHE DE EMPRESA"), U("P00IM 025 +1235"),
                           U("P00IM 027 -1234"), U("P00FE 028 2003"), U("P00IM 029 +5000")}));
    const auto permisos = QFileInfo(strFichero).permissions();
    EXPECT_TRUE(permisos.testFlag(QFileDevice::ReadOwner) && permisos.testFlag(QFileDevice::WriteOwner));
    // Tests the four bits together: one of them set is enough to fail.
    EXPECT_FALSE(permisos & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                             QFileDevice::WriteOther))
        << "personal data, for the user alone";
}

// R01's postal code: the records keep no more of the recipient's address than its province (of
// the minor for a recipient under a representative), so the code is the province's and "000".
TEST_F(FicheroK4R, ElCodigoPostalEsElDeLaProvinciaDelPerceptor) {
    // The place of CP comes from the definition file; a missing field would give -1 and stop the
    // test at the assertion.
    const auto d = Disposicion(strFORMATOS);
    const auto [intInicio, intLongitud] = d[U("R01")].value(U("CP"), {-1, 0});
    ASSERT_GT(intInicio, 0);
    // The codes cover a full one, "1" that is padded to "01" and gives 01000, and none at all,
    // which leaves five blanks and not "000". In the last case the person has 48 and the minor 01,
    // and the result must be 01000.
    struct Caso {
        const char* nif;
        const char* proCod;    // the person's province code
        const char* codRep;    // "1": a minor, whose province is its group's
        const char* proCodRep; // the minor's province code
        const char* cp;
    } const casos[] = {
        {"11111111H", "20", "0", "", "20000"},
        {"22222222J", "1", "0", "", "01000"},
        {"33333333P", "", "0", "", "     "},
        {"44444444A", "48", "1", "01", "01000"},
    };
    ClsMK4R k4r;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nif);
        const int32_t lngCodPer = Grabar(U(c.nif), {.imp = "100"}, U(c.codRep), U(strRET),
                                         *c.codRep == '1' ? U("MENOR GIL ANA") : QString());
        // An empty text in the table of cases stands for NULL in the database, here and in the
        // next update.
        ASSERT_TRUE(bd->booEjecutar(U("UPDATE PERSONAS SET PRO_COD = %1 WHERE NIF = '%2'")
                                        .arg(*c.proCod ? Lit(U(c.proCod)) : U("NULL"), U(c.nif))));
        ASSERT_TRUE(bd->booEjecutar(U("UPDATE PERCEPTOR SET PRO_COD_REP = %1 WHERE COD_PER = %2")
                                        .arg(*c.proCodRep ? Lit(U(c.proCodRep)) : U("NULL"))
                                        .arg(lngCodPer)));
        Coleccion set;
        k4r.booCalcularDeclaracionesK4R(U(strRET), U(c.nif), U(c.codRep), lngCodPer, 2005, set);
        set.booAgregar(Variante(Otros()), U("OTROS"));
        // Writing appends, so without this the first line read below would still be the first
        // case's.
        QFile::remove(strFichero);
        ASSERT_TRUE(k4r.booCrearFicheroDatosMK4R(set, strFichero)) << Cajas().join(u'\n').toStdString();
        EXPECT_EQ(Lineas().value(0).mid(intInicio, intLongitud), U(c.cp));
        // The postal code is worked out for the file alone; it must not turn up in the PERCEPTOR
        // record of the set passed in.
        EXPECT_EQ(Texto(*set.Item(U("PERCEPTOR")).colValor(), "PERCEPTOR", "CP"), QString())
            << "the caller's record stays as it was";
    }
    EXPECT_TRUE(Cajas().isEmpty()) << Cajas().join(u'\n').toStdString();
}

// Each case puts one value into an otherwise new certificate, built by hand without the database,
// and expects exactly its box line or none after the three head lines.
TEST_F(FicheroK4R, CasillaACasilla) {
    // Amounts are a sign and thirteen digits of cents, with halves rounded away from zero: 12.345
    // gives 1235, -12.345 gives -1235 and 12.3449 gives 1234. 99999999999.99 fills all thirteen
    // digits. Zero amounts, years of zero or less and empty texts give no line, and a text is
    // padded to sixty characters.
    struct Caso {
        const char* propiedad;
        Variante valor;
        QStringList esperado;
    } const casos[] = {
        {"MK4R_RI_1", Variante(M("-12.34")), {U("P00IM001-0000000001234")}},
        {"MK4R_RI_1", Variante(M("12.34")), {U("P00IM001+0000000001234")}},
        {"MK4R_RI_1", Variante(M("0")), {}},
        {"MK4R_RI_2", Variante(M("12.345")), {U("P00IM005+0000000001235")}},
        {"MK4R_RI_2", Variante(M("-12.345")), {U("P00IM005-0000000001235")}},
        {"MK4R_RI_2", Variante(M("12.3449")), {U("P00IM005+0000000001234")}},
        {"MK4R_PR_ESP_RET", Variante(M("99999999999.99")), {U("P00IM045+9999999999999")}},
        {"MK4R_AAD_1", Variante(int32_t{0}), {}},
        {"MK4R_AAD_1", Variante(int32_t{-5}), {}},
        {"MK4R_AAD_2", Variante(int32_t{1}), {U("P00FE031000000001")}},
        {"MK4R_ADES_2", Variante(QString()), {}},
        {"MK4R_ADES_2", Variante(U("X")), {U("P00TX049X") + QString(59, u' ')}},
    };
    ClsMK4R k4r;
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.propiedad) + " " + c.esperado.join(u',').toStdString());
        // Each case needs a file of its own, since the writer adds to what is there.
        QFile::remove(strFichero);
        Coleccion dec;
        ASSERT_TRUE(k4r.booNUEVO(dec));
        Poner(dec, "DEC_K4R", "EJERCICIO", Variante(int32_t{2005})); // a whole number without a box
        Poner(dec, "DEC_K4R", c.propiedad, c.valor);
        // No TITULOREPRESENTK4R here, so box 90 stays empty and adds no line; NUMERO has a value
        // and box 91 but must add none either.
        Coleccion ret = Registro("RETENEDOR", {{"NIF", Variante(U(strRET))},
                                               {"NOMBRE", Variante(U("EMPRESA SA"))},
                                               {"NUMERO", Variante(int32_t{12})}});
        Coleccion per =
            Registro("PERCEPTOR", {{"NIF", Variante(U("11111111H"))}, {"NOMBRE", Variante(U("X"))}});
        const Coleccion set = Conjunto({{"DEC_K4R", Compartido(dec)},
                                        {"RETENEDOR", Compartido(ret)},
                                        {"PERCEPTOR", Compartido(per)},
                                        {"OTROS", Otros()}});
        ASSERT_TRUE(k4r.booCrearFicheroDatosMK4R(set, strFichero)) << Cajas().join(u'\n').toStdString();
        QStringList lineas = Lineas();
        // Fatal, because the next check indexes the first three lines.
        ASSERT_GE(lineas.size(), 3);
        EXPECT_EQ(QStringList({lineas[0].left(3), lineas[1].left(3), lineas[2].left(3)}),
                  QStringList({U("R01"), U("R04"), U("R05")}));
        EXPECT_EQ(lineas.mid(3), c.esperado);
    }
    EXPECT_TRUE(Cajas().isEmpty());
}

// One writer object serves both certificates, so nothing of the first may be carried into the
// second.
TEST_F(FicheroK4R, DosCertificadosSeAnadenUnoTrasOtro) {
    Grabar(U("11111111H"), {.imp = "100"});
    Grabar(U("33333333P"), {.clave = "K", .imp = "5"});
    ClsMK4R k4r;
    const Coleccion a = Certificado(k4r, "11111111H");
    const Coleccion b = Certificado(k4r, "33333333P");
    ASSERT_TRUE(k4r.booCrearFicheroDatosMK4R(a, strFichero));
    const QByteArray primero = Leer();
    ASSERT_TRUE(k4r.booCrearFicheroDatosMK4R(b, strFichero));
    const QByteArray dos = Leer();
    // The first certificate's bytes must stand unchanged at the start; everything after them is
    // then taken as the second one.
    ASSERT_TRUE(dos.startsWith(primero));
    const QStringList segundo = QString::fromLatin1(dos.mid(primero.size())).split(U("\r\n"));
    // The NIF follows the record type, the model and the year, of 3, 3 and 4 characters, so it
    // starts at position 10.
    EXPECT_EQ(segundo.value(0).mid(3 + 3 + 4, 9), U("33333333P"));
    EXPECT_EQ(segundo.mid(3, 2),
              (QStringList{U("P00TX090APODERADO") + QString(51, u' '), U("P00IM042+0000000000500")}))
        << "its own withholder's box and its own prize";
    // The same certificate twice is written twice: nothing is ever truncated.
    ASSERT_TRUE(k4r.booCrearFicheroDatosMK4R(b, strFichero));
    // The file must now be the two certificates followed by the second one's bytes once more.
    EXPECT_EQ(Leer(), dos + dos.mid(primero.size()));
    EXPECT_TRUE(Cajas().isEmpty());
}

// Three ways to fail: a value too long for its box, a record missing from the set and a path that
// cannot be opened. In the first two the file must keep the bytes it had.
TEST_F(FicheroK4R, UnCertificadoQueNoSePuedeEscribirDejaElFicheroComoEstaba) {
    Grabar(U("11111111H"), {.imp = "100"});
    ClsMK4R k4r;
    Coleccion set = Certificado(k4r, "11111111H");
    ASSERT_TRUE(k4r.booCrearFicheroDatosMK4R(set, strFichero));
    const QByteArray antes = Leer();
    // Cents of thirteen digits are the box's most: one more digit cannot be written.
    Poner(*set.Item(U("DEC_K4R")).colValor(), "DEC_K4R", "MK4R_COTIZ", Variante(M("100000000000")));
    // 100000000000 is 10000000000000 in cents, fourteen digits, one over the box's thirteen. The
    // head lines and other boxes are valid, so this also shows that nothing is written before the
    // whole certificate has been built.
    EXPECT_FALSE(k4r.booCrearFicheroDatosMK4R(set, strFichero));
    EXPECT_FALSE(Cajas().isEmpty()) << "the record engine says which field";
    EXPECT_EQ(Leer(), antes) << "no half certificate";
    // Without a record of the set, nothing is written either.
    Poner(*set.Item(U("DEC_K4R")).colValor(), "DEC_K4R", "MK4R_COTIZ", Variante(M("1")));
    // OTROS is taken out of a copy, because the folder case below needs the complete set. The
    // amount was put back in range just before, so that the missing record is the only reason to
    // fail.
    Coleccion sinOtros = set;
    sinOtros.booQuitar(U("OTROS"));
    EXPECT_FALSE(k4r.booCrearFicheroDatosMK4R(sinOtros, strFichero));
    // An exact comparison, which relies on Cajas() giving only the messages shown since it was
    // last called.
    EXPECT_EQ(Cajas(), QStringList{U("Cargar MAC: No hay registro del objeto 'OTROS' entre los valores.")});
    EXPECT_EQ(Leer(), antes);
    // A file that cannot be opened is said, and nothing else is created.
    const QString strCarpeta = dir.filePath(U("carpeta"));
    // A folder already holding the name is a path that exists but cannot be opened for writing.
    ASSERT_TRUE(QDir().mkpath(strCarpeta));
    EXPECT_FALSE(k4r.booCrearFicheroDatosMK4R(set, strCarpeta));
    const QStringList cajas = Cajas();
    // Fatal, because front() needs a message to be there.
    ASSERT_EQ(cajas.size(), 1);
    EXPECT_TRUE(
        cajas.front().startsWith(U("Guardar Registros MK4R: No se puede abrir el fichero '") + strCarpeta));
    EXPECT_TRUE(QFileInfo(strCarpeta).isDir());
}

// A blank withholder or representative code answers true with code 0, without a search result; a
// full key that matches no line answers false, also with 0. The last case shows that blanks around
// the keys and a lower-case letter in the NIF do not matter.
TEST_F(FicheroK4R, CodigoDeLineaDelPerceptor) {
    Grabar(U("44444444A"), {.imp = "1"});
    // This recipient gets two lines, and the code of the one saved first is the one expected.
    const int32_t lngPrimera = Grabar(U("11111111H"), {.imp = "1"});
    Grabar(U("11111111H"), {.devengo = 2004, .imp = "1"});
    struct Caso {
        const char* ret;
        const char* nif;
        const char* codRep;
        bool bien;
        int32_t codPer;
    } const casos[] = {
        {strRET, "11111111H", "", true, 0},
        {" ", "11111111H", "0", true, 0},
        {strRET, "11111111H", "1", false, 0},
        {strRET, "99999999R", "0", false, 0},
        {" A48000001 ", " 11111111h", "0 ", true, lngPrimera},
    };
    ClsMK4R k4r;
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.ret) + "|" + c.nif + "|" + c.codRep);
        // Starts at a value that no case expects, so a 0 afterwards proves that the method set it
        // and did not just leave it alone.
        int32_t lngCodPer = 77;
        EXPECT_EQ(k4r.booCodPer(U(c.ret), U(c.nif), U(c.codRep), lngCodPer), c.bien);
        EXPECT_EQ(lngCodPer, c.codPer);
    }
    EXPECT_TRUE(Cajas().isEmpty()) << "a recipient without lines fails silently";
}

// Goes from stored lines to the set of records, without Calcular and without writing a file.
TEST_F(FicheroK4R, CertificadoMontadoDeLaBaseDeDatos) {
    const int32_t lngSolo = Grabar(U("11111111H"), {.imp = "100"});
    // The same NIF has two lines told apart by the representative code, with amounts of 30 and 40,
    // so picking the wrong line would show in the result.
    const int32_t lngMenor = Grabar(U("22222222J"), {.imp = "30"}, U("1"), U(strRET), U("MENOR GIL ANA"));
    const int32_t lngSinNombre = Grabar(U("22222222J"), {.imp = "40"}, U("2"), U(strRET), QString());
    ClsMK4R k4r;
    Coleccion set;
    // Something already in the set, to prove that the method empties it even when it then fails.
    set.booAgregar(Variante(U("antes")));
    EXPECT_FALSE(k4r.booCalcularDeclaracionesK4R(U("B99999999"), U("11111111H"), U("0"), lngSolo, 2005, set));
    EXPECT_EQ(set.Count(), 0) << "emptied, and nothing more without its withholder";

    // The name depends on the line: code "0" gives the person's own, "1" the minor's, and "2",
    // saved without a name, stays empty and does not fall back on the person's.
    struct Caso {
        const char* nif;
        const char* codRep;
        int32_t codPer;
        const char* nombre;
        const char* importe;
    } const casos[] = {
        {"11111111H", "0", lngSolo, "NOMBRE DE 11111111H", "100"},
        {"22222222J", "1", lngMenor, "MENOR GIL ANA", "30"},
        {"22222222J", "2", lngSinNombre, "", "40"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codRep);
        EXPECT_TRUE(k4r.booCalcularDeclaracionesK4R(U(strRET), U(c.nif), U(c.codRep), c.codPer, 2005, set));
        // The same set is used for every case, so a count of three also shows that the previous
        // case's records were replaced and not added to.
        ASSERT_EQ(set.Count(), 3);
        // Positions in the collection count from 1.
        EXPECT_EQ(QStringList({set.strClave(1), set.strClave(2), set.strClave(3)}),
                  QStringList({U("DEC_K4R"), U("RETENEDOR"), U("PERCEPTOR")}));
        EXPECT_EQ(Texto(*set.Item(U("RETENEDOR")).colValor(), "RETENEDOR", "NOMBRE"),
                  U("IBAÑEZ Y CÍA, S.L."));
        EXPECT_EQ(Texto(*set.Item(U("PERCEPTOR")).colValor(), "PERCEPTOR", "NOMBRE"), U(c.nombre));
        EXPECT_EQ(Importe(*set.Item(U("DEC_K4R")).colValor(), "DEC_K4R", "MK4R_RI_1"), M(c.importe));
    }
    // A payment line that is not stored: the set is still made, and the answer is false.
    EXPECT_FALSE(k4r.booCalcularDeclaracionesK4R(U(strRET), U("11111111H"), U("0"), 999, 2005, set));
    EXPECT_EQ(set.Count(), 3);
    // The failed calls above, for an unknown withholder and for an unknown line, are told by the
    // return value alone.
    EXPECT_TRUE(Cajas().isEmpty());
}

} // namespace

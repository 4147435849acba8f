// One certificate in-process, on the shipped definitions: the record checks, the loading of the
// lines into the value records and the last records of the certificate.
#include "ApoyoK4R.h"

#include "ClsGestorErrores.h"
#include "ClsProcesadorImpresion.h"
#include "Dialogos.h"
#include "clsDeclaracion.h"
#include "clsGestorMensajes.h"
#include "clsGestorParametros.h"
#include "clsGestorProgreso.h"
#include "clsInterfazAlmac.h"
#include "clsMIK4R.h"
#include "clsgestorObjetos.h"

using namespace ZJTestK4R;
using Plataforma::Coleccion;
using Plataforma::Moneda;
using Plataforma::Variante;

namespace ZJMK4R05 {

// Takes the tests straight to booCargarDeclaracion, past the record checks and the closing 098 or
// 099 record of booProcesarDeclaracion. The fixed reference is checked by no test that comes this
// way.
class ClsMIK4RPrueba {
public:
    static bool booCargar(clsMIK4R& p_cert, Coleccion& p_Lineas, Coleccion& p_Valores, Coleccion& p_Errores) {
        return p_cert.booCargarDeclaracion(p_Lineas, p_Valores, p_Errores, "REF0000001");
    }
};

} // namespace ZJMK4R05

namespace {

using ZJMK4R05::clsMIK4R;

QString strPrn() {
    return kEtapa + "/_PRN";
}

// The run's services loaded from the shipped definitions (or the given data-file formats).
struct Servicios {
    QTemporaryDir dir;
    Plataforma::GuionDialogosActivo guion;
    ZJM05_GESMI::clsGestorParametros par;
    ZJ05_VOZIDO::clsProcesadorFicheros formatos;
    ZJ05_VOZIDO::clsProcesadorFicheros formatosPDF;
    ZJM05_GESIMP::ClsProcesadorImpresion impresion;
    ZJM05_GESMI::clsInterfazAlmac almac;
    ZJ05_GESOBJ::clsgestorObjetos objetos;
    ZJM05_GESMI::ClsGestorErrores errores;
    ZJM05_GESMI::clsGestorMensajes mensajes;
    ZJM05_GESPROG::clsGestorProgreso progreso{false};

    // The checks here are EXPECT and not ASSERT because a constructor cannot hold GoogleTest's
    // fatal assertions. A definition that fails to load is reported and the test then runs on.
    explicit Servicios(const QByteArray& p_bytFormatos = Leer(strPrn() + "/F_ENT_K4R.TXT")) {
        EXPECT_TRUE(par.booCargar_FicConfiguracion(strPrn() + "/PAR_ENTRADA_K4R.TXT"));
        Escribir(dir.filePath("PAR.INI"),
                 "[Parametros]\r\nFICHERODATOS=x\r\nFICHEROERRORES=y\r\nIDIOMA=C\r\nCOPIASADMINISTRACION=0\r\n");
        bool booAceptado = false;
        EXPECT_TRUE(par.booCargar_FicParametros(dir.filePath("PAR.INI"), booAceptado, false));
        Escribir(dir.filePath("F_ENT_K4R.TXT"), p_bytFormatos);
        EXPECT_TRUE(formatos.booFormatos_Cargar(dir.filePath("F_ENT_K4R.TXT")));
        // A passing certificate goes on to its barcode and to no copies.
        EXPECT_TRUE(formatosPDF.booFormatos_Cargar(strPrn() + "/F_PDF_K4R.TXT"));
        EXPECT_TRUE(impresion.booCargar(strPrn() + "/DEF_IMP_K4R.TXT"));
        // Both names must be set before booCargarGestorObjetos reads through almac, just as the
        // message file's name must be before booCargarTabla.
        almac.strFicheroObjetos(strPrn() + "/OBJ_OBJ_K4R.TXT");
        almac.strFicheroPropiedades(strPrn() + "/OBJ_PRO_K4R.TXT");
        EXPECT_TRUE(objetos.booCargarGestorObjetos(almac));
        EXPECT_TRUE(errores.booInicializar(strPrn() + "/F_LOG_K4R.TXT"));
        mensajes.strFicheroMensajes(strPrn() + "/MENSAJES_K4R.TXT");
        EXPECT_TRUE(mensajes.booCargarTabla());
    }
    // The certificate holds pointers to this object's members, so it must not outlive the
    // Servicios that made it. A test may redirect one of them afterwards, as the one with an empty
    // object manager does.
    clsMIK4R Certificado(int32_t p_lngNumero = 1) {
        clsMIK4R c;
        c.clsProcesadorFicheros = &formatos;
        c.clsProcesadorPDF = &formatosPDF;
        c.ClsProcesadorImpresion = &impresion;
        c.strCarpetaModulo = dir.path();
        c.clsGestorObjetos = &objetos;
        c.clsGestorParametros = &par;
        c.clsGestorErrores = &errores;
        c.clsGestorMensajes = &mensajes;
        c.clsGestorProgreso = &progreso;
        c.intNumeroDeclaracionProceso(p_lngNumero);
        return c;
    }
    QString strTexto(const char* p_szCodigo) { return mensajes.strMensaje(p_szCodigo, "GRV", "C"); }
    // The fault texts the format engine gives the line on its own.
    QStringList Faltas(const QString& p_strLinea) {
        // The call's own result is dropped: the texts it puts in col are the answer, so the
        // expected records follow the engine's wording.
        Coleccion col;
        formatos.booVerificarRegistro(p_strLinea, col);
        QStringList l;
        for (const Variante& v : col)
            l << v.strCStr();
        return l;
    }
};

Coleccion Lineas(const QStringList& p_Lineas) {
    Coleccion c;
    for (const QString& s : p_Lineas)
        c.booAgregar(Variante(s));
    return c;
}

// "code type: description" of each record.
QStringList Registros(const Coleccion& p_Errores) {
    // A record is itself a collection read by key. Flattened to one line, such as "050 GRV: ...",
    // a whole list compares at once, order included. CORRELATIVO is left out and is checked apart.
    QStringList l;
    for (const Variante& v : p_Errores) {
        const auto r = v.colValor();
        l << r->Item("CODIGO").strCStr() + " " + r->Item("TIPO").strCStr() + ": " +
                 r->Item("DESCRIPCION").strCStr();
    }
    return l;
}

// The formats of the shipped file, but for 14 digits of cents: room for one cent past the limit.
QByteArray bytFormatosAnchos() {
    QByteArray b = Leer(strPrn() + "/F_ENT_K4R.TXT");
    // The row is matched with its exact spacing, and 13 and 14 are both two characters, so the
    // table's columns stay where they were. The EXPECT catches a row that has changed, where
    // replace alone would silently do nothing.
    const QByteArray bytCampo = "| IMPORTE                         | NUM   |    13 |";
    EXPECT_TRUE(b.contains(bytCampo));
    b.replace(bytCampo, "| IMPORTE                         | NUM   |    14 |");
    return b;
}

// Pads the box to 3 digits and the cents to 14, so box 1 with "000000012345" gives
// P00IM001+00000000012345. A longer text is not cut, as rightJustified only pads here.
QString P00IM14(int p_intCasilla, const QString& p_strCentimos, QChar p_chSigno = u'+') {
    return "P00IM" + QString("%1").arg(p_intCasilla, 3, 10, QChar(u'0')) + p_chSigno +
           p_strCentimos.rightJustified(14, u'0');
}

} // namespace

TEST(ClsMIK4R, CadaFaltaDeUnCertificadoYSusUltimosRegistros) {
    Servicios s;
    const QString str148 = s.strTexto("148");
    const QString str098 = "098 MEN: " + s.mensajes.strMensaje("098", "MEN", "C");
    const QString str099 = "099 MEN: " + s.mensajes.strMensaje("099", "MEN", "C");
    const QString strR01Malo = QString(R01()).replace(6, 4, "20X5");
    const QString strImporteMalo = P00IM(1, "12A45");
    struct Caso {
        const char* szNombre;
        QStringList lineas;
        QStringList esperados;
        bool booDevuelve;
    };
    // The expected records are built from what the engine says of each line alone, in line order:
    // the certificate must report both bad lines and not stop at the first.
    QStringList faltasMalas;
    for (const QString& f : s.Faltas(strR01Malo) + s.Faltas(strImporteMalo))
        faltasMalas << "050 GRV: " + f;
    QStringList faltaDesconocida;
    for (const QString& f : s.Faltas("XYZ LINEA DE OTRO FICHERO"))
        faltaDesconocida << "050 GRV: " + f;
    // Without these two checks an engine that found nothing would empty the expected lists, and
    // the cases would no longer prove that a fault is told.
    ASSERT_EQ(faltaDesconocida.size(), 1);
    ASSERT_GE(faltasMalas.size(), 2);
    // A fault in the order or number of the R lines is text 148 followed by a detail: 051 when R04
    // comes before R01, 147 when R05 is absent or doubled, and both can stand together. Of two
    // boxes with the wrong type, 1 and 28, only the first is named. The cases that return true end
    // in 098, the others in 099.
    const std::vector<Caso> casos = {
        {"correcto", Certificado(), {str098}, true},
        {"linea desconocida", Certificado() << "XYZ LINEA DE OTRO FICHERO",
         faltaDesconocida + QStringList{str099}, false},
        {"dos lineas con faltas",
         {strR01Malo, R04(), R05(), strImporteMalo},
         faltasMalas + QStringList{str099},
         false},
        {"R04 primero",
         {R04(), R01(), R05()},
         {"148 GRV: " + str148 + " " + s.strTexto("051"), str099},
         false},
        {"sin R05", {R01(), R04()}, {"148 GRV: " + str148 + " " + s.strTexto("147"), str099}, false},
        {"dos R05",
         {R01(), R04(), R05(), R05()},
         {"148 GRV: " + str148 + " " + s.strTexto("147"), str099},
         false},
        {"R04 primero y sin R05",
         {R04(), R01()},
         {"148 GRV: " + str148 + " " + s.strTexto("051"), "148 GRV: " + str148 + " " + s.strTexto("147"),
          str099},
         false},
        {"casilla sin propiedad",
         {R01(), R04(), R05(), P00IM(50, "100"), P00IM(4, "100")},
         {"158 GRV: " + str148 + " " + s.strTexto("158") + " 50", str099},
         false},
        {"casilla de otro tipo",
         {R01(), R04(), R05(), P00FE(1, 2004), P00TX(28, "2004")},
         {"148 GRV: " + str148 + " " + s.strTexto("173") + " 01 P00FE", str099},
         false},
        {"casilla de tipo texto y de año",
         {R01(), R04(), R05(), P00TX(46, "COCHE"), P00FE(28, 2004)},
         {str098},
         true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szNombre);
        Coleccion lineas = Lineas(c.lineas), errores;
        // The number 7 given here must come back as CORRELATIVO in each record, the closing one
        // included.
        clsMIK4R cert = s.Certificado(7);
        EXPECT_EQ(cert.booProcesarDeclaracion(lineas, errores, "REF0000007"), c.booDevuelve);
        EXPECT_EQ(Registros(errores), c.esperados);
        for (const Variante& v : errores)
            EXPECT_EQ(v.colValor()->Item("CORRELATIVO").lngValor(), 7);
    }
    EXPECT_TRUE(s.guion->cajas.empty()) << "a fault in the data is a record, not a box";
}

TEST(ClsMIK4R, TopesDeLosImportes) {
    Servicios s(bytFormatosAnchos());
    const QString strTope = "9999999999999";
    const QString str157 = "148 GRV: " + s.strTexto("148") + " " + s.strTexto("157");
    struct Caso {
        QString strLinea;
        bool booPasa;
        Moneda curValor;
    };
    // Moneda counts ten-thousandths and a line counts cents, a factor of 100: the limit of
    // 9999999999999 cents, or 99999999999.99, is 999999999999900 here. One cent more gives
    // 1000000000000000.
    const Moneda curTope = Moneda::DesdeDiezmilesimas(999999999999900);
    const std::vector<Caso> casos = {
        {P00IM14(1, strTope), true, curTope},
        {P00IM14(1, strTope, u'-'), true, Moneda::DesdeDiezmilesimas(-999999999999900)},
        {P00IM14(1, "10000000000000"), false, Moneda::DesdeDiezmilesimas(1000000000000000)},
        {P00IM14(1, "10000000000000", u'-'), false, Moneda::DesdeDiezmilesimas(-1000000000000000)},
        {P00IM14(1, "000000012345"), true, Moneda::DesdeDiezmilesimas(1234500)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.strLinea.toStdString());
        clsMIK4R cert = s.Certificado();
        Coleccion valores, errores;
        ZJMK4R05::clsDeclaracion dec;
        dec.clsGestorObjetos = &s.objetos;
        // booNuevo must put the value records into valores before the loading, which writes into
        // them, and it needs the object manager set just above.
        ASSERT_TRUE(dec.booNuevo(valores));
        // A later line still loads after an amount past the limit.
        Coleccion lineas = Lineas({R01(), c.strLinea, P00IM14(4, "500")});
        EXPECT_EQ(ZJMK4R05::ClsMIK4RPrueba::booCargar(cert, lineas, valores, errores), c.booPasa);
        EXPECT_EQ(lineas.Count(), 0);
        EXPECT_EQ(Registros(errores), c.booPasa ? QStringList{} : QStringList{str157 + " 01"});
        const auto dec4r = valores.Item("DECK4R").colValor();
        Moneda cur, curRet;
        ASSERT_TRUE(s.objetos.RecuperarValor("DECK4R", "MK4R_RI_1", cur, *dec4r));
        ASSERT_TRUE(s.objetos.RecuperarValor("DECK4R", "MK4R_RET_1", curRet, *dec4r));
        // An amount past the limit is stored as well as told: the failing case of 10000000000000
        // cents finds its 1000000000000000 ten-thousandths here. The 500 cents of box 4 are the 5
        // checked next.
        EXPECT_EQ(cur, c.curValor);
        EXPECT_EQ(curRet, Moneda::DesdeEntero(5));
    }
}

TEST(ClsMIK4R, CargaDeLosValoresDeLasLineas) {
    Servicios s;
    clsMIK4R cert = s.Certificado();
    Coleccion valores, errores;
    ZJMK4R05::clsDeclaracion dec;
    dec.clsGestorObjetos = &s.objetos;
    ASSERT_TRUE(dec.booNuevo(valores));
    EXPECT_EQ(valores.Count(), 3);
    Coleccion lineas = Lineas({R01("12345678Z", "PEREZ LOPEZ JUAN"), R04("REF-A"),
                               "XX LINEA QUE NO ES R NI P", R05("E"), P00IM(1, "000000012345"),
                               P00IM(1, "200", u'-'), P00FE(28, 2004), P00TX(46, "  COCHE DE EMPRESA  ")});
    ASSERT_TRUE(ZJMK4R05::ClsMIK4RPrueba::booCargar(cert, lineas, valores, errores));
    EXPECT_TRUE(errores.booVacia());
    EXPECT_EQ(lineas.Count(), 0) << "the lines are consumed";
    const auto decl = valores.Item("DECLARANTE").colValor();
    const auto dec4r = valores.Item("DECK4R").colValor();
    QString str;
    int32_t lng = 0;
    Moneda cur;
    EXPECT_TRUE(s.objetos.RecuperarValor("DECLARANTE", "NOMBRE", str, *decl));
    EXPECT_EQ(str, "PEREZ LOPEZ JUAN");
    EXPECT_TRUE(s.objetos.RecuperarValor("DECLARANTE", "CP", lng, *decl));
    EXPECT_EQ(lng, 48001);
    EXPECT_TRUE(s.objetos.RecuperarValor("DECK4R", "EJERCICIO", lng, *dec4r));
    EXPECT_EQ(lng, 2005);
    EXPECT_TRUE(s.objetos.RecuperarValor("DECK4R", "IMP_REFERENCIA", str, *dec4r));
    EXPECT_EQ(str, "REF-A");
    EXPECT_TRUE(s.objetos.RecuperarValor("DECK4R", "IDIOMA", str, *dec4r));
    EXPECT_EQ(str, "E");
    // The later of two lines of one box wins.
    EXPECT_TRUE(s.objetos.RecuperarValor("DECK4R", "MK4R_RI_1", cur, *dec4r));
    // 200 cents with a minus sign are -2.00, or -20000 ten-thousandths; nothing of the first
    // line's 123.45 is added in.
    EXPECT_EQ(cur, Moneda::DesdeDiezmilesimas(-20000));
    EXPECT_TRUE(s.objetos.RecuperarValor("DECK4R", "MK4R_AAD_1", lng, *dec4r));
    EXPECT_EQ(lng, 2004);
    EXPECT_TRUE(s.objetos.RecuperarValor("DECK4R", "MK4R_DES_1", str, *dec4r));
    EXPECT_EQ(str, "COCHE DE EMPRESA");

    // A box of no property stops the loading there; the lines after it stay.
    Coleccion otras = Lineas({R01(), P00IM(99, "1"), P00IM(2, "1"), R05()}), errores2;
    EXPECT_FALSE(ZJMK4R05::ClsMIK4RPrueba::booCargar(cert, otras, valores, errores2));
    // R01 and the line of box 99 have been taken out. The failing line is removed too, so the two
    // left are box 2 and R05.
    EXPECT_EQ(otras.Count(), 2);
    EXPECT_EQ(Registros(errores2),
              QStringList{"158 GRV: " + s.strTexto("148") + " " + s.strTexto("158") + " 99"});
}

TEST(ClsMIK4R, ConversionDelValorDeUnaCasilla) {
    // P00IM gets a decimal point before its last two characters, so 000000012345 becomes
    // 0000000123.45, while P00FE and P00TX pass unchanged. The type is matched without regard to
    // case or outer blanks, a sign is kept, and a value of one character, too short for two
    // decimals, comes back as it is.
    const std::vector<std::tuple<QString, QString, QString>> casos = {
        {"P00IM", "000000012345", "0000000123.45"},
        {" p00im ", "+0000000000005", "+00000000000.05"},
        {"P00FE", "000002004", "000002004"},
        {"P00TX", "TEXTO", "TEXTO"},
        {"P00IM", "5", "5"},
    };
    for (const auto& [tipo, valor, esperado] : casos)
        EXPECT_EQ(clsMIK4R::strConvertirValorFIC(tipo, valor), esperado) << tipo.toStdString();
}

TEST(ClsMIK4R, TextosDeLosValoresParaElCodigoYLaPagina) {
    Servicios s;
    ZJMK4R05::clsDeclaracion dec;
    dec.clsGestorObjetos = &s.objetos;
    Coleccion valores;
    ASSERT_TRUE(dec.booNuevo(valores));
    const auto dec4r = valores.Item("DECK4R").colValor();
    ASSERT_TRUE(s.objetos.AsignarValor("DECK4R", "MK4R_RI_1", Variante(Moneda::DesdeDiezmilesimas(12345000)),
                                       *dec4r));
    ASSERT_TRUE(s.objetos.AsignarValor("DECK4R", "MK4R_DES_1", Variante(QString("COCHE")), *dec4r));
    ASSERT_TRUE(s.objetos.AsignarValor("DECK4R", "IDIOMA", Variante(QString("E")), *dec4r));
    Coleccion mac;
    mac.booAgregar(Variante(QString("resto de otra llamada")), "K_9999");
    ASSERT_TRUE(dec.booObtenerMAC_FIC(valores, mac));
    EXPECT_FALSE(mac.booExiste("K_9999")) << "emptied first";
    ASSERT_TRUE(mac.booExiste("TABLA_PARTIDAS"));
    const auto tabla = mac.Item("TABLA_PARTIDAS").colValor();
    ASSERT_TRUE(tabla->booExiste("K_1"));
    EXPECT_EQ(tabla->Item("K_1").colValor()->Item("PARTIDA").strCStr().trimmed(), "1");
    EXPECT_FALSE(tabla->booExiste("K_46")) << "no text boxes";
    Coleccion imp;
    ASSERT_TRUE(dec.booObtenerMAC_IMP(valores, imp));
    // The page's keys are the box number plus 100, so boxes 1 and 46 are K_101 and K_146. The page
    // takes the text box that the code leaves out.
    EXPECT_TRUE(imp.booExiste("K_101"));
    EXPECT_TRUE(imp.booExiste("K_146"));
}

TEST(ClsMIK4R, UnPasoQueFallaSinRegistroGraveDejaUno) {
    // The object manager refuses the value records (it knows no object): a failure of the
    // program, not of the data, that must still read as a failed certificate.
    Servicios s;
    ZJ05_GESOBJ::clsgestorObjetos vacio;
    clsMIK4R cert = s.Certificado(2);
    // Replaces the loaded manager set by Certificado. The lines are those of a correct
    // certificate, so the failure cannot come from the data.
    cert.clsGestorObjetos = &vacio;
    Coleccion lineas = Lineas(Certificado()), errores;
    EXPECT_FALSE(cert.booProcesarDeclaracion(lineas, errores, "REF0000002"));
    // 993 is the serious record left when a step fails without one of its own. It goes in before
    // the closing 099, so the failure is not told by the closing record alone.
    EXPECT_EQ(Registros(errores), (QStringList{"993 GRV: " + s.strTexto("993"),
                                               "099 MEN: " + s.mensajes.strMensaje("099", "MEN", "C")}));
    EXPECT_FALSE(s.guion->cajas.empty()) << "the refusal itself was told";
}

// 123456 does not fit in 16 bits: cut to them it would read 57920, or -7616 with a sign. The
// number is followed from the certificate into its records and through the written error file.
TEST(ClsMIK4R, ElNumeroDelCertificadoNoSeQuedaEnDieciseisBits) {
    Servicios s;
    clsMIK4R cert = s.Certificado(123456);
    // R04 is left out so that there is a fault record to carry the number.
    Coleccion lineas = Lineas({R01(), R05()}), errores;
    cert.booProcesarDeclaracion(lineas, errores, "REF0123456");
    ASSERT_FALSE(errores.booVacia());
    s.errores.strFicheroErrores = s.dir.filePath("ERRORES.TXT");
    ASSERT_TRUE(s.errores.booGrabarListaErrores(errores));
    // The qualified name picks the support reader that takes a file's path, not the Registros
    // above that flattens a collection.
    const auto v = ZJTestK4R::Registros(s.errores.strFicheroErrores);
    ASSERT_EQ(v.size(), static_cast<size_t>(errores.Count()));
    for (const auto& r : v)
        EXPECT_EQ(r.lngNumero, 123456);
}

// The submission run: the selection check, the data file of a collective and of an individual
// run, the parameter and marks files handed to the print module, and the Internet folder.
#include "ApoyoPresentacion.h"
#include "F_IMPRESORA.h"
#include "clsGesMSG.h"
#include "SentenciasRegistro.h"

#include <QApplication>
#include <QTest>

using namespace ApoyoPresentacion;

namespace {

const QString strRET1 = QStringLiteral("A48000004");
const QString strRET2 = QStringLiteral("B12345674");

class Presentacion : public PruebaPresentacion {
protected:
    // Two withholders of one recipient each, and the submitter.
    void DosDeclarantes() {
        GrabarPresentador();
        GrabarDeclarante(strRET1, U("ARRIBA S.A."));
        GrabarDeclarante(strRET2, U("BEHEAN S.L."));
        GrabarLinea(strRET1, Nif(22222222), U("ARANA URIBE JON"));
        GrabarLinea(strRET2, Nif(33333333), U("BILBAO GOIKOA ANE"));
    }
    void FijarReloj() {
        presentacion.Reloj = [] { return QDateTime(QDate(2006, 3, 5), QTime(9, 7, 3)); };
    }
};

TEST_F(Presentacion, LaSeleccionSeComprueba) {
    struct Caso {
        int intFilas;
        const char* tipo;
        const char* idioma;
        std::vector<int> mensajes; // ("VAL", n) expected, in order
    };
    const std::vector<Caso> casos = {
        {0, "P", "C", {7}},  {0, "I", "C", {7}},   {100, "I", "C", {}}, {101, "I", "C", {8}},
        {101, "P", "C", {}}, {0, "I", "E", {7}},   {101, "I", "E", {8}}, {1, "I", "X", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.intFilas) + c.tipo + c.idioma);
        QStringList nifs;
        for (int i = 0; i < c.intFilas; ++i)
            nifs << Nif(i + 1);
        Coleccion filas = Filas(nifs);
        Coleccion errores;
        errores.booAgregar(Variante(U("anterior")));
        QString strTipo = U(c.tipo);
        presentacion.strIdioma = U(c.idioma);
        EXPECT_EQ(presentacion.booValidarSeleccion(filas, strTipo, errores), c.mensajes.empty());
        QStringList esperados = {U("anterior")};
        for (const int n : c.mensajes)
            esperados << PAZ83::ObtenerMensaje(U("VAL"), n, U(c.idioma));
        QStringList vistos;
        for (const Variante& v : errores)
            vistos << v.strCStr();
        EXPECT_EQ(vistos, esperados);
    }
    // Both languages hold their own texts.
    for (const int n : {7, 8}) {
        EXPECT_FALSE(PAZ83::ObtenerMensaje("VAL", n, "E").isEmpty());
        EXPECT_NE(PAZ83::ObtenerMensaje("VAL", n, "E"), PAZ83::ObtenerMensaje("VAL", n, "C"));
    }
    EXPECT_EQ(PAZ83::ObtenerMensaje("VAL", 7, "X"), PAZ83::ObtenerMensaje("VAL", 7, "C"));
    EXPECT_TRUE(Cajas().isEmpty());
}

TEST_F(Presentacion, ColectivaDeDosDeclarantesImpresa) {
    DosDeclarantes();
    FijarReloj();
    Gestor();
    ResponderImpresion("BILBAO", "05/03/2006", "2", "3");
    bool booRefresh = false;
    EXPECT_TRUE(Ejecutar("P", Filas({strRET1, strRET2}), &booRefresh)) << Cajas().join(u'\n').toStdString();
    EXPECT_TRUE(booRefresh);
    EXPECT_TRUE(Cajas().isEmpty());

    // The data file the module was handed is the one kept.
    const VistoPorModulo v = Visto();
    ASSERT_TRUE(v.booEjecutado);
    const QByteArray datos = Guardado("QVSDAT.TXT");
    EXPECT_EQ(v.bytDatos, datos);
    QList<QByteArray> lineas;
    ASSERT_TRUE(booLineas(datos, lineas));
    EXPECT_EQ(Tipos(lineas), "06182182");
    qsizetype lngLargo = 0;
    for (const QByteArray& l : lineas) {
        const int intAncho = ent.Ancho(QString(QChar(l.at(0))));
        EXPECT_GT(intAncho, 0);
        EXPECT_EQ(l.size(), intAncho) << l.left(1).toStdString();
        lngLargo += intAncho + 2;
    }
    EXPECT_EQ(datos.size(), lngLargo);
    // The submitter's lines, rewritten at the end, carry the run's totals.
    ASSERT_EQ(lineas.size(), 8);
    EXPECT_EQ(ent.Campo(lineas[1], "TOT_RETENEDORES").toInt(), 2);
    EXPECT_EQ(ent.Campo(lineas[1], "TOT_PERCEPTORES").toInt(), 2);
    EXPECT_EQ(ent.Campo(lineas[1], "REF_6").trimmed(), U("12345678Z"));
    // Each withholder's "8" its own count and NIF; the signature of the print options.
    for (const int i : {3, 6}) {
        EXPECT_EQ(ent.Campo(lineas[i], "TOT_PER").toInt(), 1);
        EXPECT_EQ(ent.Campo(lineas[i], "FIRMA_DIA_8").toInt(), 5);
        EXPECT_EQ(ent.Campo(lineas[i], "FIRMA_ANO_8"), U("2006"));
        EXPECT_EQ(ent.Campo(lineas[i], "FIRMA_LOC_8").trimmed(), U("BILBAO"));
    }
    EXPECT_EQ(ent.Campo(lineas[3], "NIF_RET_8"), strRET1);
    EXPECT_EQ(ent.Campo(lineas[6], "NIF_RET_8"), strRET2);
    const auto meses = PAZ83::ApoyoRegistro::Lista(U("MESES"));
    ASSERT_TRUE(meses);
    EXPECT_EQ(ent.Campo(lineas[3], "FIRMA_MES_8").trimmed(),
              meses->Item(3).colValor()->Item(U("DES_CAS")).strCStr().trimmed().left(10).trimmed());
    EXPECT_EQ(ent.Campo(lineas[2], "SOPORTE"), U("D"));

    // Every record valid: the error tree keeps no group (their numbering: RecorridoPresentacion).
    EXPECT_TRUE(Grupos().isEmpty()) << Grupos().join(u'\n').toStdString();

    // Stamped by the run's clock; the run files for the user alone, none left behind.
    EXPECT_EQ(Sello(strRET1), U("05/03/2006|09:07:03|P"));
    EXPECT_EQ(Sello(strRET2), U("05/03/2006|09:07:03|P"));
    for (const char* f : {"QVSDAT.TXT", "QVSERR.TXT", "QVSPAR.TXT", "QVSMAR.TXT"})
        EXPECT_TRUE(booSoloUsuario(strPrograma + "/" + f)) << f;
    EXPECT_TRUE(Temporales().isEmpty()) << Temporales().join(u',').toStdString();

    // The parameter file as written, and as the module read it through the shipped mapping.
    EXPECT_EQ(ParametrosGuardados(), U("[Parametros]\r\nFICHERODATOS=<TMP>\r\nFICHEROERRORES=<TMP>\r\n"
                                       "COPIASINTERESADO=2\r\nCOPIASADMINISTRACION=3\r\nIMPRESORA=PDF\r\nQVS=S\r\n"
                                       "IDIOMA=C\r\nTIPO_ORIGEN=I\r\n[QVS]\r\nFicheroMarcasImportacion=<TMP>\r\n"));
    EXPECT_EQ(v.argumentos.value(0), U("1"));
    EXPECT_TRUE(v.argumentos.value(1).startsWith(strTemporal + "/QVS")) << v.argumentos.value(1).toStdString();
    EXPECT_EQ(v.valores.at(U("F_INTERNET")), QString());
    EXPECT_EQ(v.valores.at(U("COP_INT")), U("2"));
    EXPECT_EQ(v.valores.at(U("COP_ADM")), U("3"));
    EXPECT_EQ(v.valores.at(U("IMPRESORA")), U("PDF"));
    EXPECT_EQ(v.valores.at(U("IDIOMA")), U("C"));
    EXPECT_EQ(v.valores.at(U("TIPO_ORIGEN")), U("I"));
    EXPECT_EQ(v.valores.at(U("QVS")), U("S"));
    EXPECT_TRUE(v.valores.at(U("F_DATOS")).startsWith(strTemporal + "/QVS"));
    // An empty table of marks: an empty marks file, and its key all the same.
    EXPECT_FALSE(v.valores.at(U("MARCAS")).isEmpty());
    EXPECT_TRUE(v.bytMarcas.isEmpty());
    EXPECT_TRUE(Guardado("QVSMAR.TXT").isEmpty());
}

TEST_F(Presentacion, IndividualDeTresPerceptoresPorInternet) {
    GrabarPresentador();
    GrabarDeclarante(strRET1, U("ARRIBA S.A."));
    GrabarLinea(strRET1, Nif(44444444), U("URIBE ZABALA MIREN"));
    GrabarLinea(strRET1, Nif(22222222), U("ARANA URIBE JON"));
    GrabarLinea(strRET1, Nif(33333333), U("BILBAO GOIKOA ANE"));
    for (const char* id : {" abc ", "Xyz", "", "  "})
        ASSERT_TRUE(bd->booEjecutar(U("INSERT INTO MARCAS_IMPORTACION (IDENTIFICADOR) VALUES ('%1')").arg(U(id))));
    ASSERT_TRUE(bd->booEjecutar(U("INSERT INTO MARCAS_IMPORTACION (IDENTIFICADOR) VALUES (NULL)")));
    ASSERT_TRUE(ZJTest::EscribirBytes(strPrograma + "/Instal.ini", "[Opciones]\r\nTIPO_ORIGEN=X\r\n"));
    ASSERT_FALSE(QDir(strPrograma + "/Internet").exists());
    Gestor("E");
    presentacion.strIdioma = U("E");
    ResponderInternet();
    EXPECT_TRUE(Ejecutar("I", Filas({strRET1}))) << Cajas().join(u'\n').toStdString();
    EXPECT_TRUE(Cajas().isEmpty());

    // The Internet folder is made; the proposal carries the withholder's NIF.
    EXPECT_TRUE(QDir(strPrograma + "/Internet").exists());
    EXPECT_TRUE(strFicheroPropuesto.startsWith(strPrograma + "/Internet/")) << strFicheroPropuesto.toStdString();
    EXPECT_TRUE(strFicheroPropuesto.contains(U("A4800000"))) << strFicheroPropuesto.toStdString();

    QList<QByteArray> lineas;
    ASSERT_TRUE(booLineas(Guardado("QVSDAT.TXT"), lineas));
    EXPECT_EQ(Tipos(lineas), "18222");
    ASSERT_EQ(lineas.size(), 5);
    // Recipients by name; no signature on an Internet file, the medium still "D".
    QStringList nombres;
    for (int i = 2; i < 5; ++i)
        nombres << ent.Campo(lineas[i], "NOM_PER_2").trimmed();
    EXPECT_EQ(nombres, QStringList({"ARANA URIBE JON", "BILBAO GOIKOA ANE", "URIBE ZABALA MIREN"}));
    EXPECT_EQ(ent.Campo(lineas[1], "TOT_PER").toInt(), 3);
    EXPECT_EQ(ent.Campo(lineas[1], "FIRMA_LOC_8").trimmed(), QString());
    EXPECT_EQ(ent.Campo(lineas[1], "FIRMA_MES_8").trimmed(), QString());
    EXPECT_EQ(ent.Campo(lineas[0], "SOPORTE"), U("D"));
    EXPECT_TRUE(Grupos().isEmpty()) << Grupos().join(u'\n').toStdString();

    EXPECT_EQ(ParametrosGuardados(), "[Parametros]\r\nFICHERODATOS=<TMP>\r\nFICHEROERRORES=<TMP>\r\nFICHEROINTERNET=" +
                                         strFicheroPropuesto +
                                         "\r\nCOPIASINTERESADO=0\r\nCOPIASADMINISTRACION=0\r\nIMPRESORA=PDF\r\nQVS=S\r\n"
                                         "IDIOMA=E\r\nTIPO_ORIGEN=X\r\n[QVS]\r\nFicheroMarcasImportacion=<TMP>\r\n");
    const VistoPorModulo v = Visto();
    EXPECT_EQ(v.valores.at(U("F_INTERNET")), strFicheroPropuesto);
    EXPECT_EQ(v.valores.at(U("COP_INT")), U("0"));
    EXPECT_EQ(v.valores.at(U("IDIOMA")), U("E"));
    // The marks: trimmed, upper-cased, the empty ones left out, in their order.
    EXPECT_EQ(v.bytMarcas, "ABC\r\nXYZ\r\n");
    EXPECT_EQ(Guardado("QVSMAR.TXT"), "ABC\r\nXYZ\r\n");
    EXPECT_EQ(Sello(strRET1).section(u'|', 2), U("I"));
}

TEST_F(Presentacion, UnSaltoDeLineaEnUnValorNoLlegaAlModulo) {
    GrabarPresentador();
    GrabarDeclarante(strRET1, U("ARRIBA S.A."));
    GrabarLinea(strRET1, Nif(22222222), U("ARANA URIBE JON"));
    Gestor();
    ventanas.Agregar("F_IMPRESORA", [this](QDialog& d) {
        d.findChild<QLineEdit*>("txtFichero")->setText(strPrograma + "/Internet/a.txt\nIMPRESORA=otra");
        ElegirPDF(d);
        ZJTest::Control<QPushButton>(&d, "Cmd", 0)->click();
    });
    EXPECT_FALSE(Ejecutar("I", Filas({strRET1})));
    EXPECT_EQ(Cajas(), QStringList({PAZ83::gstrTITULO + ": " + PAZ83::ObtenerMensaje("PRESENTAR", 2, "C")}));
    EXPECT_FALSE(Visto().booEjecutado);
    EXPECT_FALSE(Guardado("QVSPAR.TXT").contains("IMPRESORA=otra"));
    EXPECT_EQ(Sello(strRET1), SinSello());
}

} // namespace

namespace {

// The print options answered from the keyboard alone: the place, the counts typed over what the
// boxes hold, then Enter.
void TeclearOpciones(QDialog& d, const char* szInteresado, const char* szAdministracion) {
    auto Teclear = [&](int i, const char* szTexto) {
        QLineEdit* txt = ZJTest::Control<QLineEdit>(&d, "Txt", i);
        txt->setFocus(Qt::TabFocusReason);
        txt->selectAll();
        QTest::keyClick(txt, Qt::Key_Delete);
        QTest::keyClicks(txt, QString::fromUtf8(szTexto));
    };
    Teclear(0, "Bilbao");
    Teclear(1, szInteresado);
    if (szAdministracion) Teclear(2, szAdministracion);
    auto* cbo = d.findChild<QComboBox*>("cboImpresoras");
    cbo->setCurrentIndex(cbo->findText(QStringLiteral("PDF")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

} // namespace

// ".5" typed into the interested party's copies: the box takes the digit alone, so what the window
// shows is what the module is asked for; nothing becomes 0 copies on the way.
TEST_F(Presentacion, LasCopiasTecleadasSonLasQueSePiden) {
    GrabarPresentador();
    GrabarDeclarante(strRET1, U("ARRIBA S.A."));
    GrabarLinea(strRET1, Nif(22222222), U("ARANA URIBE JON"));
    Gestor();
    QString strVisto;
    ventanas.Agregar("F_IMPRESORA", [&](QDialog& d) {
        TeclearOpciones(d, ".5", "0");
        strVisto = ZJTest::Control<QLineEdit>(&d, "Txt", 1)->text();
    });
    EXPECT_TRUE(Ejecutar("P", Filas({strRET1}))) << Cajas().join(u'\n').toStdString();
    EXPECT_EQ(strVisto, U("5"));
    const VistoPorModulo v = Visto();
    ASSERT_TRUE(v.booEjecutado);
    EXPECT_EQ(v.valores.at(U("COP_INT")), U("5"));
    EXPECT_EQ(v.valores.at(U("COP_ADM")), U("0"));
}

// Whatever hands the run a count of copies that is not a whole number (the window refuses one),
// the run refuses it too, with the window's message, and asks the module for nothing: ".5" never
// becomes 0 copies on the way.
TEST_F(Presentacion, UnaCopiaQueNoEsEnteraNoLlegaAlModulo) {
    GrabarPresentador();
    GrabarDeclarante(strRET1, U("ARRIBA S.A."));
    GrabarLinea(strRET1, Nif(22222222), U("ARANA URIBE JON"));
    for (const char* szCopias : {".5", "-1", "1.0"}) {
        SCOPED_TRACE(szCopias);
        Gestor();
        ventanas.Agregar("F_IMPRESORA", [&](QDialog& d) {
            TeclearOpciones(d, "1", "1");
            static_cast<ZJ05_GESPRE::F_IMPRESORA&>(d).strValorParametro(U("INT"), U(szCopias));
        });
        EXPECT_FALSE(Ejecutar("P", Filas({strRET1})));
        EXPECT_FALSE(Visto().booEjecutado);
        EXPECT_EQ(Cajas(), QStringList{U("Realizar Presentacion: ") +
                                       gp->objGestorMensajes()->strMensaje(U("M_COPIAS_NO_VALIDAS"))});
        EXPECT_EQ(Sello(strRET1), SinSello());
    }
}

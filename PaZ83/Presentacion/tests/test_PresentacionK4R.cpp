// The certificate run: the several-recipients road with its log, the single road, the parameter
// file, the print module's result and the run files kept in the program folder.
#include "ApoyoPresentacionK4R.h"
#include "../../../DLL/GestorImpresion/tests/ApoyoPdf.h"
#include "F_IMPRESORA.h"
#include "F_PROCESOK4R.h"
#include "PAZ83_MAIN.h"
#include "clsProcesadorFicheros.h"

#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include <limits>

using namespace ApoyoPresentacion;

namespace {

// What the log showed when it closed; its exit button pressed as soon as it is enabled.
class ObservadorRegistro : public QObject {
public:
    QStringList lineas;
    bool booVisto = false;
    bool booSalidaPulsada = false;
    bool booEnArea = false;
    QString strSalida;
    ObservadorRegistro() {
        qApp->installEventFilter(this);
        m_temporizador.setInterval(10);
        QObject::connect(&m_temporizador, &QTimer::timeout, [this] { Revisar(); });
        m_temporizador.start();
    }
    ~ObservadorRegistro() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        if ((e->type() == QEvent::Close || e->type() == QEvent::Hide) && o->objectName() == u"F_PROCESOK4R")
            Leer(static_cast<PAZ83::F_PROCESOK4R*>(o));
        return false;
    }

private:
    void Leer(PAZ83::F_PROCESOK4R* f) {
        booVisto = true;
        lineas.clear();
        for (int i = 0; i < f->lstK4R()->count(); ++i)
            lineas << f->lstK4R()->item(i)->text();
        strSalida = f->cmdSalir()->text();
        booEnArea = qobject_cast<QMdiSubWindow*>(f->parentWidget()) != nullptr;
    }
    void Revisar() {
        for (QWidget* w : QApplication::allWidgets()) {
            auto* f = qobject_cast<PAZ83::F_PROCESOK4R*>(w);
            if (!f || !f->booActivo || !f->cmdSalir()->isEnabled()) continue;
            Leer(f);
            booSalidaPulsada = true;
            f->cmdSalir()->click();
        }
    }
    QTimer m_temporizador;
};

class PresentacionK4R : public PruebaPresentacionK4R {
protected:
    bool Ejecutar(const char* tipo, Coleccion datos, const char* idioma = "C") {
        presentacion.strIdioma = U(idioma);
        bool booRefresh = true;
        const bool boo = presentacion.booRealizarPresentacionMK4R(datos, U(tipo), booRefresh);
        EXPECT_FALSE(booRefresh);
        QCoreApplication::processEvents();
        return boo;
    }
    QString Linea(int n, const QString& nombre, int intTexto) const {
        return QStringLiteral("%1.").arg(n, 4, 10, QLatin1Char('0')) + nombre.leftJustified(40) + U(" ... ") +
               PAZ83::ObtenerMensaje(U("VAL"), intTexto, presentacion.strIdioma);
    }
    // One line of the certificate module's errors file, built by its own record format.
    QByteArray LineaErrorK4R(const char* tipo) const {
        ZJ05_VOZIDO::clsProcesadorFicheros formato;
        EXPECT_TRUE(formato.booFormatos_Cargar(strModulo + "/_PRN/F_LOG_K4R.TXT"));
        Coleccion valores;
        for (const QString& s : {U("1"), U(""), U("REF"), U(""), U("094"), U(""), U(tipo), U(""), U("Mensaje")})
            valores.booAgregar(Variante(s));
        return Plataforma::bytAAnsi(formato.strCOL_FTO(U("ERROR"), valores)) + "\r\n";
    }
    // The several-recipients run of one sound recipient, printed; p_booMostrado: the errors file
    // was shown (its window closed as it opens).
    bool EjecutarUnCertificado(bool& p_booMostrado) {
        Perceptor(11111111, U("ARANA URIBE JON"));
        ResponderImpresion();
        CerrarFicheroMostrado filtro;
        qApp->installEventFilter(&filtro);
        const bool booBien = Ejecutar("C", Elegidos({{11111111, U("ARANA URIBE JON")}}));
        qApp->removeEventFilter(&filtro);
        p_booMostrado = filtro.booVisto;
        return booBien;
    }
    // "CODE TYPE" of each line of the kept errors file, read by the module's own record format.
    QStringList EntradasK4R() const {
        ZJ05_VOZIDO::clsProcesadorFicheros formato;
        EXPECT_TRUE(formato.booFormatos_Cargar(strModulo + "/_PRN/F_LOG_K4R.TXT"));
        QStringList r;
        for (const QString& l :
             Plataforma::strDesdeAnsi(Guardado("QVSERR.TXT")).split(U("\r\n"), Qt::SkipEmptyParts))
            r << formato.strFTO_ExtraerCampo(l, U("CODIGO"), QString(), 0).trimmed() + u' ' +
                     formato.strFTO_ExtraerCampo(l, U("TIPO_ERROR"), QString(), 0).trimmed();
        return r;
    }
};

TEST_F(PresentacionK4R, VariosPerceptoresCadaCertificadoConSuEjercicio) {
    Perceptor(11111111, U("ARANA URIBE JON"), true);
    Perceptor(22222222, U("BILBAO GOIKOA ANE"));
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        OlvidarVisto();
        ResponderImpresion("BILBAO", "05/03/2006", "2");
        ObservadorRegistro registro;
        EXPECT_TRUE(Ejecutar(
            "c", Elegidos({{11111111, U("ARANA URIBE JON")}, {22222222, U("BILBAO GOIKOA ANE")}}), idioma))
            << Cajas().join(u'\n').toStdString();
        EXPECT_TRUE(Cajas().isEmpty()) << Cajas().join(u'\n').toStdString();
        // Each recipient in the order chosen, its years in order, each with its own year.
        EXPECT_EQ(Certificados(), QStringList({Nif(11111111) + U("|2005"), Nif(11111111) + U("|2004"),
                                               Nif(22222222) + U("|2005")}));
        // The place and date of the signature on every certificate, the month in the run's language.
        const auto meses = PAZ83::ApoyoRegistro::Lista(U("MESES"));
        ASSERT_TRUE(meses);
        const QString strMes =
            meses->Item(3).colValor()->Item(U(*idioma == 'E' ? "DES_EUS" : "DES_CAS")).strCStr();
        QList<QByteArray> lineas;
        ASSERT_TRUE(booLineas(Visto().bytDatos, lineas));
        int intR04 = 0;
        for (const QByteArray& l : lineas) {
            if (!l.startsWith("R04")) continue;
            ++intR04;
            const QString s = Plataforma::strDesdeAnsi(l);
            EXPECT_EQ(s.mid(16, 30).trimmed(), U("BILBAO"));
            EXPECT_EQ(s.mid(46, 2).trimmed().toInt(), 5);
            EXPECT_EQ(s.mid(48, 10).trimmed(), strMes.trimmed().left(10));
            EXPECT_EQ(s.mid(58, 4), U("2006"));
        }
        EXPECT_EQ(intR04, 3);
        EXPECT_EQ(Visto().valores.at(U("IDIOMA")), U(idioma));
        // Everyone passed: the run closed the log itself.
        EXPECT_TRUE(registro.booVisto);
        EXPECT_TRUE(registro.booEnArea);
        EXPECT_FALSE(registro.booSalidaPulsada);
        EXPECT_EQ(registro.lineas,
                  QStringList({Linea(1, U("ARANA URIBE JON"), 9), Linea(2, U("BILBAO GOIKOA ANE"), 9)}));
    }
    // Seven keys, one number of copies for both counts, no origin mark.
    EXPECT_EQ(ParametrosGuardados(),
              U("[Parametros]\r\nFICHERODATOS=<TMP>\r\nFICHEROERRORES=<TMP>\r\n"
                "COPIASINTERESADO=2\r\nCOPIASADMINISTRACION=2\r\nIMPRESORA=PDF\r\nQVS=S\r\n"
                "IDIOMA=E\r\n"));
    EXPECT_EQ(Visto().argumentos.value(0), U("1"));
    EXPECT_EQ(Guardado("QVSDAT.TXT"), Visto().bytDatos);
    EXPECT_TRUE(booSoloUsuario(strPrograma + "/QVSDAT.TXT"));
    EXPECT_TRUE(Temporales().isEmpty()) << Temporales().join(u' ').toStdString();
}

TEST_F(PresentacionK4R, UnPerceptorRechazadoNoSeEscribeYElRegistroEsperaAlUsuario) {
    Perceptor(11111111, U("ARANA URIBE JON"));
    Perceptor(22222222, U("BILBAO GOIKOA ANE"), true);
    Perceptor(33333333, U("CORTA ZUBI MIREN"));
    struct Error {
        const char* prefijo; // the certificate's year, for the certificate's own check
        const char* objeto;
        const char* campo;
        int codigo;
    };
    struct Caso {
        const char* nombre;
        const char* sql; // what makes the second recipient fail
        std::vector<Error> errores;
    };
    const Caso casos[] = {
        // The first year's line fails the recipient check (a negative pay): neither year is written.
        {"certificado del primer ejercicio",
         "UPDATE PERCEPTOR SET IMP_PERC_INT = -1000 WHERE NIF = '%1' AND EJ_DEVENGO = 2005",
         {{"", "PERCEPTOR", "IMP_PERC_INT", 36}, {"", "PERCEPTOR", "RETEN_PRACT", 30}}},
        // The last year's certificate fails: none of the recipient's certificates is written.
        {"certificado del último ejercicio",
         "UPDATE PERCEPTOR SET IMP_PERC_INT = -1000 WHERE NIF = '%1' AND EJ_DEVENGO = 2004",
         {{"2004: ", "DEC_K4R", "MK4R_RI_1", 100}}},
        // The recipient itself fails its check.
        {"perceptor", "UPDATE PERSONAS SET NOMBRE = '' WHERE NIF = '%1'", {{"", "PERCEPTOR", "NOMBRE", 1}}},
    };
    for (const char* idioma : {"E", "C"}) {
        // The reasons as the catalogue words them in the run's language: "field: error".
        const QString strDes = U(*idioma == 'E' ? "DES_EUS" : "DES_CAS");
        const QString strTxt = U(*idioma == 'E' ? "TXT_EUS" : "TXT_CAS");
        ConexionPrueba definiciones(RutaDefiniciones());
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(idioma) + " " + c.nombre);
            ASSERT_TRUE(bd->booEjecutar(U("DELETE FROM PERCEPTOR WHERE NIF = '%1'").arg(Nif(22222222))));
            Perceptor(22222222, U("BILBAO GOIKOA ANE"), true);
            ASSERT_TRUE(bd->booEjecutar(U(c.sql).arg(Nif(22222222))));
            OlvidarVisto();
            ResponderImpresion();
            ObservadorRegistro registro;
            EXPECT_TRUE(Ejecutar("C",
                                 Elegidos({{11111111, U("ARANA URIBE JON")},
                                           {22222222, U("BILBAO GOIKOA ANE")},
                                           {33333333, U("CORTA ZUBI MIREN")}}),
                                 idioma))
                << Cajas().join(u'\n').toStdString();
            EXPECT_EQ(Certificados(), QStringList({Nif(11111111) + U("|2005"), Nif(33333333) + U("|2005")}));
            EXPECT_TRUE(registro.booSalidaPulsada);
            EXPECT_EQ(registro.strSalida, U(*idioma == 'E' ? "&Irten" : "&Salir"));
            QStringList esperado{Linea(1, U("ARANA URIBE JON"), 9), Linea(2, U("BILBAO GOIKOA ANE"), 10)};
            for (const Error& err : c.errores)
                esperado << U("     ") + U(err.prefijo) +
                                definiciones.Valor(U("SELECT %1 FROM OBJETOS WHERE OBJETO = '%2' AND CAMPO = '%3'")
                                                       .arg(strDes, U(err.objeto), U(err.campo))) +
                                U(": ") +
                                definiciones.Valor(
                                    U("SELECT %1 FROM LISTA_ERRORES WHERE CODIGO = %2").arg(strTxt).arg(err.codigo));
            esperado << Linea(3, U("CORTA ZUBI MIREN"), 9);
            EXPECT_EQ(Reunidas(registro.lineas), esperado);
            for (const QString& l : registro.lineas)
                EXPECT_LE(l.size(), 70) << l.toStdString() << ": in sight without scrolling";
        }
    }
}

TEST_F(PresentacionK4R, TodosRechazadosNoLlamaAlModuloYLoDice) {
    Perceptor(11111111, U("ARANA URIBE JON"));
    ASSERT_TRUE(bd->booEjecutar(U("UPDATE PERCEPTOR SET IMP_PERC_INT = -1000")));
    ResponderImpresion();
    ObservadorRegistro registro;
    EXPECT_FALSE(Ejecutar("C", Elegidos({{11111111, U("ARANA URIBE JON")}})));
    EXPECT_FALSE(Visto().booEjecutado);
    EXPECT_EQ(Cajas(),
              QStringList({PAZ83::gstrTITULO + U(": ") + PAZ83::ObtenerMensaje(U("PRESENTAR"), 11, U("C"))}));
    EXPECT_TRUE(registro.booSalidaPulsada);
    EXPECT_EQ(Guardado("QVSDAT.TXT"), QByteArray());
}

TEST_F(PresentacionK4R, UnCertificadoDeLaVentanaSeEscribeTalCualConSuEjercicio) {
    Perceptor(11111111, U("ARANA URIBE JON"), true);
    PAZ83::ClsMK4R k4r;
    int32_t lngCodPer = 0;
    ASSERT_TRUE(k4r.booCodPer(strRET, Nif(11111111), U("0"), lngCodPer));
    Coleccion set;
    ASSERT_TRUE(k4r.booCalcularDeclaracionesK4R(strRET, Nif(11111111), U("0"), lngCodPer, 2004, set));
    k4r.Calcular(set);
    // What the window would write, made here with the certificate's own writer and year.
    Coleccion esperado = set;
    {
        Coleccion otros;
        ASSERT_TRUE(PAZ83::goGestorObjetos->booCrearObjeto(U("OTROS"), otros));
        for (const auto& [p, v] :
             {std::pair{"MODELO", "K4R"}, std::pair{"IDIOMA", "C"}, std::pair{"FIRMA_LOC", "BILBAO"},
              std::pair{"FIRMA_DIA", "5"}, std::pair{"FIRMA_ANO", "2006"}})
            PAZ83::goGestorObjetos->AsignarValor(U("OTROS"), U(p), Variante(U(v)), otros);
        const auto meses = PAZ83::ApoyoRegistro::Lista(U("MESES"));
        PAZ83::goGestorObjetos->AsignarValor(U("OTROS"), U("FIRMA_MES"),
                                             meses->Item(3).colValor()->Item(U("DES_CAS")), otros);
        PAZ83::goGestorObjetos->AsignarValor(U("OTROS"), U("EJERCICIO"), Variante(int32_t{2004}), otros);
        esperado.booAgregar(Variante(Compartido(std::move(otros))), U("OTROS"));
        ASSERT_TRUE(k4r.booCrearFicheroDatosMK4R(esperado, strTemporal + "/esperado.txt"));
    }
    const QByteArray bytEsperado = ZJTest::LeerBytes(strTemporal + "/esperado.txt");
    QFile::remove(strTemporal + "/esperado.txt");
    ResponderImpresion();
    ObservadorRegistro registro;
    EXPECT_TRUE(Ejecutar("I", set)) << Cajas().join(u'\n').toStdString();
    EXPECT_EQ(Visto().bytDatos, bytEsperado);
    EXPECT_EQ(Certificados(), QStringList({Nif(11111111) + U("|2004")}));
    // No log on this road.
    EXPECT_FALSE(registro.booVisto);
}

TEST_F(PresentacionK4R, CancelarDejaTresFicherosVacios) {
    Perceptor(11111111, U("ARANA URIBE JON"));
    for (const char* f : {"QVSDAT.TXT", "QVSERR.TXT", "QVSPAR.TXT"})
        ASSERT_TRUE(ZJTest::EscribirBytes(strPrograma + "/" + f, "anterior"));
    CancelarOpciones();
    ObservadorRegistro registro;
    EXPECT_FALSE(Ejecutar("C", Elegidos({{11111111, U("ARANA URIBE JON")}})));
    EXPECT_FALSE(Visto().booEjecutado);
    EXPECT_FALSE(registro.booVisto);
    EXPECT_TRUE(Cajas().isEmpty()) << Cajas().join(u'\n').toStdString();
    for (const char* f : {"QVSDAT.TXT", "QVSERR.TXT", "QVSPAR.TXT"}) {
        EXPECT_TRUE(QFile::exists(strPrograma + "/" + f)) << f;
        EXPECT_EQ(Guardado(f), QByteArray()) << f;
    }
    EXPECT_FALSE(QFile::exists(strPrograma + "/QVSMAR.TXT"));
}

TEST_F(PresentacionK4R, ElFicheroDeErroresDelModuloDecide) {
    Perceptor(11111111, U("ARANA URIBE JON"));
    struct Caso {
        const char* nombre;
        QByteArray errores;
        int intSalida;
        bool booBien;
        bool booMostrado;
    };
    const Caso casos[] = {
        {"sin errores", {}, 0, true, false},
        {"avisos", LineaErrorK4R("AVI") + LineaErrorK4R("MEN"), 0, true, false},
        {"GRV", LineaErrorK4R("MEN") + LineaErrorK4R("GRV"), 0, false, true},
        {"GRV y estado 1", LineaErrorK4R("GRV"), 1, false, true},
        {"estado 1 sin GRV", LineaErrorK4R("AVI"), 1, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        GuionModulo(c.errores, c.intSalida);
        booFicheroMostrado = false;
        ResponderImpresion();
        if (c.booMostrado) ResponderFichero();
        EXPECT_EQ(Ejecutar("C", Elegidos({{11111111, U("ARANA URIBE JON")}})), c.booBien);
        EXPECT_EQ(booFicheroMostrado, c.booMostrado);
        EXPECT_TRUE(Visto().booEjecutado);
        // The errors file explains a serious end by itself; a failure it leaves unexplained is told
        // by the run, once, and never by the launcher's technical box.
        const QStringList cajas = Cajas();
        EXPECT_EQ(cajas.size(), c.booBien || c.booMostrado ? 0 : 1) << cajas.join(u'\n').toStdString();
        for (const QString& caja : cajas)
            EXPECT_FALSE(caja.startsWith(U("booLanzarProceso: "))) << caja.toStdString();
        // Told as a certificate print, not as a submission that stamped nothing.
        const QString strCajas = cajas.join(u'\n');
        EXPECT_EQ(strCajas.contains(PAZ83::ObtenerMensaje(U("PRESENTAR"), 12, U("C"))),
                  c.intSalida != 0 && !c.booMostrado);
        EXPECT_FALSE(strCajas.contains(PAZ83::ObtenerMensaje(U("PRESENTAR"), 3, U("C"))));
        EXPECT_EQ(Guardado("QVSERR.TXT"), c.errores);
    }
}

// A Basque session hears a failed print module in Basque: the run's own message, with the status.
TEST_F(PresentacionK4R, UnModuloQueFallaSeCuentaEnEuskera) {
    Perceptor(11111111, U("ARANA URIBE JON"));
    GuionModulo(LineaErrorK4R("AVI"), 1);
    ResponderImpresion();
    EXPECT_FALSE(Ejecutar("C", Elegidos({{11111111, U("ARANA URIBE JON")}}), "E"));
    EXPECT_TRUE(Visto().booEjecutado);
    const QStringList cajas = Cajas();
    ASSERT_EQ(cajas.size(), 1) << cajas.join(u'\n').toStdString();
    EXPECT_TRUE(cajas[0].contains(PAZ83::ObtenerMensaje(U("PRESENTAR"), 12, U("E")) + U(" (1)")))
        << cajas[0].toStdString();
    EXPECT_FALSE(cajas[0].contains(U("El programa"))) << cajas[0].toStdString();
}

// The certificate print module as the build stages it (or ZJ_MODULO_K4R), on a recipient whose
// certificate is sound: the module prints it and says so, and the run ends well without a word.
TEST_F(PresentacionK4R, ConElModuloDeCertificadosInstalado) {
    InstalarModuloCertificados();
    bool booMostrado = false;
    EXPECT_TRUE(EjecutarUnCertificado(booMostrado));
    EXPECT_EQ(Cajas(), QStringList());
    EXPECT_FALSE(booMostrado);
    const QStringList entradas = EntradasK4R();
    EXPECT_TRUE(entradas.contains(U("098 MEN"))) << entradas.join(u',').toStdString();
    for (const QString& e : entradas)
        EXPECT_FALSE(e.endsWith(U(" GRV"))) << e.toStdString();
    // Printed: its copy is a PDF whose text names the recipient.
    const QStringList pdfs = QDir(strPdf).entryList({"*.pdf"}, QDir::Files, QDir::Name);
    ASSERT_EQ(pdfs.size(), 1) << pdfs.join(u',').toStdString();
    EXPECT_TRUE(ApoyoPdf::strTextoEnOrden(strPdf + "/" + pdfs[0]).contains(Nif(11111111)));
}

// The "PDF" printer's folder cannot be made: the certificate is not printed, so the module fails
// the run, which shows its errors file and ends badly; no entry calls the certificate correct.
TEST_F(PresentacionK4R, SinCarpetaParaLosPDFElCertificadoNoSeDaPorImpreso) {
    InstalarModuloCertificados();
    ASSERT_TRUE(ZJTest::EscribirBytes(dir.filePath("fichero"), "x"));
    pdf.reset(); // the folder of the copies given back before it is named anew
    pdf = std::make_unique<ZJTest::Entorno>("ZJ_CARPETA_PDF", dir.filePath("fichero/pdf").toUtf8());
    bool booMostrado = false;
    EXPECT_FALSE(EjecutarUnCertificado(booMostrado));
    EXPECT_TRUE(booMostrado) << "the errors file shown";
    EXPECT_EQ(Cajas(), QStringList()) << "the errors file alone says why";
    const QStringList entradas = EntradasK4R();
    EXPECT_FALSE(entradas.contains(U("098 MEN"))) << entradas.join(u',').toStdString();
    bool booGrave = false;
    for (const QString& e : entradas)
        booGrave = booGrave || e.endsWith(U(" GRV"));
    EXPECT_TRUE(booGrave) << entradas.join(u',').toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("fichero/pdf")));
}

// The certificate's one count of copies remembered as "-1" or ".5" (the print options are shared
// with the other windows that print): Enter is refused in the window with its message, in the
// run's language, and the focus on the count; given up with Escape, nothing is computed or printed.
TEST_F(PresentacionK4R, UnNumeroDeCopiasQueNoEsEnteroSeRechazaEnLaVentana) {
    Perceptor(11111111, U("ARANA URIBE JON"));
    for (const auto& [szCopias, szIdioma] : {std::pair{"-1", "C"}, std::pair{".5", "E"}}) {
        SCOPED_TRACE(szCopias);
        OlvidarVisto();
        ASSERT_TRUE(Plataforma::booEscribirIni(ZJ05_GESPRE::F_IMPRESORA::strFicheroOpciones(),
                                               U("OPCIONES IMPRESION"), U("Interesado"), U(szCopias)));
        QStringList cajas;
        QWidget* foco = nullptr;
        QWidget* copias = nullptr;
        ventanas.Agregar("F_IMPRESORA", [&](QDialog& d) {
            QLineEdit* loc = ZJTest::Control<QLineEdit>(&d, "Txt", 0);
            loc->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(loc, U("Bilbao"));
            QTest::keyClick(loc, Qt::Key_Return);
            cajas = Cajas();
            foco = d.focusWidget();
            copias = ZJTest::Control<QLineEdit>(&d, "Txt", 1);
            QTest::keyClick(d.focusWidget(), Qt::Key_Escape);
        });
        EXPECT_FALSE(Ejecutar("C", Elegidos({{11111111, U("ARANA URIBE JON")}}), szIdioma));
        EXPECT_FALSE(Visto().booEjecutado);
        ASSERT_EQ(cajas.size(), 1) << cajas.join(u'\n').toStdString();
        // The text as the shipped definitions hold it, read by sqlite3.
        QProcess sql;
        sql.start(QStandardPaths::findExecutable(U("sqlite3")),
                  {U("-batch"), strPrograma + "/PAZ83R05.MDB",
                   U("SELECT %1 FROM PRESENTACION_MENSAJES WHERE CODIGO = 'M_COPIAS_NO_VALIDAS';")
                       .arg(*szIdioma == 'E' ? U("DES_EUS") : U("DES_CAS"))});
        ASSERT_TRUE(sql.waitForFinished(30000));
        const QString strTexto = QString::fromUtf8(sql.readAllStandardOutput()).trimmed();
        ASSERT_FALSE(strTexto.isEmpty());
        EXPECT_TRUE(cajas[0].endsWith(U(": ") + strTexto)) << cajas[0].toStdString();
        EXPECT_EQ(foco, copias);
        EXPECT_EQ(Cajas(), QStringList());
    }
}

} // namespace

// The end of a submission run: what the print module's errors file and exit status decide, the
// stamp of the submitted withholders (one transaction, read back by sqlite3), and the run files
// kept in the program folder.
#include "ApoyoPresentacion.h"

#include <csignal>

using namespace ApoyoPresentacion;

namespace {

const QString strRET1 = QStringLiteral("A48000004");
const QString strRET2 = QStringLiteral("B12345674");

class ResultadoPresentacion : public PruebaPresentacion {
protected:
    void SetUp() override {
        PruebaPresentacion::SetUp();
        if (HasFatalFailure()) return;
        GrabarPresentador();
        GrabarDeclarante(strRET1, U("ARRIBA S.A."));
        GrabarLinea(strRET1, Nif(22222222), U("ARANA URIBE JON"));
        presentacion.Reloj = [] { return QDateTime(QDate(2006, 3, 5), QTime(9, 7, 3)); };
        ASSERT_TRUE(Cajas().isEmpty());
    }
    void SinSellos() {
        ASSERT_TRUE(bd->booEjecutar(U("UPDATE RETENEDOR SET FECHA = NULL, HORA = NULL, DESTINO = '-'")));
    }
    QString Mensaje(int n) const { return PAZ83::gstrTITULO + ": " + PAZ83::ObtenerMensaje("PRESENTAR", n, "C"); }
};

TEST_F(ResultadoPresentacion, ElFicheroDeErroresYElEstadoDelModuloDecidenElSello) {
    struct Caso {
        const char* nombre;
        QByteArray errores;
        int intSalida;
        bool booBien;      // the run's result (and the list refreshed)
        bool booMostrado;  // the errors file shown
        bool booMensaje;   // the message of a module that failed without a serious entry
        bool booTecnico = false; // the launcher's box first: a module that died explaining nothing
    };
    const std::vector<Caso> casos = {
        {"GRV en la última línea", LineaError("AVI") + LineaError("MEN") + LineaError("GRV"), 0, false, true,
         false},
        {"GRV con blancos", LineaError(" GRV "), 0, false, true, false},
        {"grv en minúsculas", LineaError("grv"), 0, true, false, false},
        {"solo avisos y notas", LineaError("AVI") + LineaError("MEN"), 0, true, false, false},
        {"líneas en blanco", "\r\n     \r\n\r\n", 0, true, false, false},
        {"vacío", "", 0, true, false, false},
        {"GRV y estado 1", LineaError("MEN") + LineaError("GRV"), 1, false, true, false},
        {"MEN y estado 1", LineaError("MEN"), 1, false, false, true},
        {"GRV y muerto", LineaError("GRV"), -SIGKILL, false, true, false},
        {"muerto sin GRV", LineaError("MEN"), -SIGKILL, false, false, true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        SinSellos();
        OlvidarVisto();
        booFicheroMostrado = false;
        GuionModulo(c.errores, c.intSalida);
        Gestor();
        ResponderInternet();
        if (c.booMostrado) ResponderFichero();
        bool booRefresh = false;
        EXPECT_EQ(Ejecutar("I", Filas({strRET1}), &booRefresh), c.booBien);
        EXPECT_EQ(booRefresh, c.booBien);
        EXPECT_TRUE(Visto().booEjecutado);
        EXPECT_EQ(booFicheroMostrado, c.booMostrado);
        // The errors file or the run's message, never the launcher's technical box before them.
        QStringList cajas = Cajas();
        if (c.booTecnico) {
            ASSERT_FALSE(cajas.isEmpty());
            EXPECT_TRUE(cajas.takeFirst().startsWith(U("booLanzarProceso: ")));
        }
        if (c.booMensaje) {
            ASSERT_EQ(cajas.size(), 1) << cajas.join(u'\n').toStdString();
            EXPECT_EQ(cajas[0], c.intSalida > 0 ? Mensaje(3) + U(" (1)") : Mensaje(3));
        } else {
            EXPECT_TRUE(cajas.isEmpty()) << cajas.join(u'\n').toStdString();
        }
        EXPECT_EQ(Sello(strRET1), c.booBien ? U("05/03/2006|09:07:03|I") : SinSello());
        // The errors file is kept as the module wrote it.
        EXPECT_EQ(Guardado("QVSERR.TXT"), c.errores);
    }
}

// A declaration too large for its barcodes: the run says so in the user's language with the
// withholder the module's entry names, then shows the errors file; nothing is stamped.
TEST_F(ResultadoPresentacion, DemasiadoGrandeParaSusCodigosDeBarrasNombraAlRetenedor) {
    GrabarDeclarante(strRET2, U("BEHEAN S.L."));
    GrabarLinea(strRET2, Nif(33333333), U("BILBAO GOIKOA ANE"));
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        SinSellos();
        booFicheroMostrado = false;
        presentacion.strIdioma = U(idioma);
        GuionModulo(LineaError("MEN", "094") + LineaError("GRV", "993", "Demasiado grande", strRET2) +
                        LineaError("GRV", "992", "Sin salida") + LineaError("MEN", "103"),
                    1);
        Gestor(idioma);
        ResponderImpresion();
        ResponderFichero();
        EXPECT_FALSE(Ejecutar("P", Filas({strRET1, strRET2})));
        EXPECT_TRUE(booFicheroMostrado);
        const QStringList cajas = Cajas();
        EXPECT_EQ(
            cajas,
            QStringList{PAZ83::gstrTITULO + U(": ") +
                        PAZ83::ObtenerMensaje("PRESENTAR", 14, U(idioma)).arg(strRET2, U("BEHEAN S.L."))});
        EXPECT_TRUE(cajas.value(0).contains(U("Internet"))) << "what to do instead";
        EXPECT_TRUE(cajas.value(0).contains(strRET2 + U(" BEHEAN S.L."))) << cajas.value(0).toStdString();
        EXPECT_EQ(Sello(strRET1), SinSello());
        EXPECT_EQ(Sello(strRET2), SinSello());
    }
}

// Several declarations too large for their barcodes: one box for the run, naming each withholder
// once (an entry repeated for one is one line), saying once that none was stamped; a long list
// stops at fifteen and says how many more the errors file names.
TEST_F(ResultadoPresentacion, VariasDemasiadoGrandesUnaSolaCaja) {
    const QStringList nombres = {U("JON"),   U("ANE"),    U("MIKEL"), U("MIREN"), U("IKER"),  U("NEREA"),
                                 U("UNAI"),  U("AINHOA"), U("GORKA"), U("LEIRE"), U("ASIER"), U("MAIALEN"),
                                 U("ENEKO"), U("IRATI"),  U("ANDER"), U("UXUE"),  U("XABIER")};
    QStringList nifs;
    for (int i = 1; i <= 17; ++i) {
        nifs << Nif(40000000 + i);
        GrabarDeclarante(nifs.back(), U("ARANA URIBE ") + nombres[i - 1]);
        GrabarLinea(nifs.back(), Nif(50000000 + i), U("BILBAO GOIKOA ANE"));
    }
    auto Linea = [&](int i) { return nifs[i - 1] + U(" ARANA URIBE ") + nombres[i - 1]; };
    struct Caso {
        const char* szCaso;
        const char* szIdioma;
        int intGrandes;   // the first n withholders are named by a 993
        bool booRepetida; // the first one's entry twice
        QString strFinal; // the line after the last withholder listed
        int intListados;
    } casos[] = {
        {"two, one told twice", "C", 2, true, QString(), 2},
        {"two, in Basque", "E", 2, false, QString(), 2},
        {"seventeen", "C", 17, false, U("… y 2 más."), 15},
        {"seventeen, in Basque", "E", 17, false, U("… eta beste 2."), 15},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szCaso);
        SinSellos();
        booFicheroMostrado = false;
        presentacion.strIdioma = U(c.szIdioma);
        QByteArray errores = LineaError("MEN", "094");
        for (int i = 1; i <= c.intGrandes; ++i)
            errores += LineaError("GRV", "993", "Demasiado grande", nifs[i - 1].toLower());
        if (c.booRepetida) errores += LineaError("GRV", "993", "Demasiado grande", nifs[0]);
        GuionModulo(errores + LineaError("MEN", "103"), 1);
        Gestor(c.szIdioma);
        ResponderImpresion();
        ResponderFichero();
        EXPECT_FALSE(Ejecutar("P", Filas(nifs)));
        EXPECT_TRUE(booFicheroMostrado);
        QString strLista;
        for (int i = 1; i <= c.intListados; ++i)
            strLista += U("\r\n") + Linea(i);
        if (!c.strFinal.isEmpty()) strLista += U("\r\n") + c.strFinal;
        EXPECT_EQ(Cajas(), QStringList{PAZ83::gstrTITULO + U(": ") +
                                       PAZ83::ObtenerMensaje("PRESENTAR", 15, U(c.szIdioma))
                                           .arg(U("\r\n") + strLista + U("\r\n\r\n"))});
        for (const QString& nif : nifs)
            EXPECT_EQ(Sello(nif), SinSello());
    }
}

TEST_F(ResultadoPresentacion, SinDefinicionDelFicheroDeErroresNadaSeSella) {
    ASSERT_TRUE(QFile::remove(strModulo + "/_PRN/F_LOG.TXT"));
    GuionModulo(LineaError("GRV"));
    Gestor();
    ResponderInternet();
    EXPECT_FALSE(Ejecutar("I", Filas({strRET1})));
    const QStringList cajas = Cajas();
    // The record format engine's own message, then that the result is unknown.
    ASSERT_FALSE(cajas.isEmpty());
    EXPECT_EQ(cajas.back(), Mensaje(4));
    EXPECT_EQ(Sello(strRET1), SinSello());
}

TEST_F(ResultadoPresentacion, UnSelloRechazadoNoDejaNingunoYFallaLaEjecucion) {
    GrabarDeclarante(strRET2, U("BEHEAN S.L."));
    GrabarLinea(strRET2, Nif(33333333), U("BILBAO GOIKOA ANE"));
    ASSERT_TRUE(bd->booEjecutar(U("CREATE TRIGGER rechazo BEFORE UPDATE OF FECHA ON RETENEDOR WHEN NEW.NIF = '") +
                                strRET2 + U("' BEGIN SELECT RAISE(ABORT, 'rechazado'); END")));
    Gestor();
    ResponderImpresion();
    bool booRefresh = false;
    EXPECT_FALSE(Ejecutar("P", Filas({strRET1, strRET2}), &booRefresh));
    EXPECT_EQ(Cajas(), QStringList({Mensaje(5)}));
    EXPECT_EQ(Sello(strRET1), SinSello());
    EXPECT_EQ(Sello(strRET2), SinSello());
}

TEST_F(ResultadoPresentacion, ElSelloDeUnNifConComillaSoloTocaSuFila) {
    for (const char* nif : {"X'1", "X", "'1", "X'1' OR '1'='1"})
        ASSERT_TRUE(bd->booEjecutar(U("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('%1', 'N')").arg(QString(U(nif)).replace(u'\'', U("''")))) &&
                    bd->booEjecutar(U("INSERT INTO RETENEDOR (NIF, EJERCICIO) VALUES ('%1', 2005)").arg(QString(U(nif)).replace(u'\'', U("''")))));
    const QDateTime momento(QDate(2006, 3, 5), QTime(9, 7, 3));
    Coleccion filas = Filas({U("X'1")});
    EXPECT_TRUE(presentacion.booActualizarTabla(*filas.Item(1).colValor(), U("P"), momento));
    EXPECT_EQ(Sello(U("X'1")), U("05/03/2006|09:07:03|P"));
    for (const char* otro : {"X", "'1", "X'1' OR '1'='1"})
        EXPECT_EQ(Sello(U(otro)), SinSello()) << otro;
    // Another year is another declaration: no row, and that is not a stamp.
    Coleccion otroEjercicio = Filas({U("X")}, U("2004"));
    EXPECT_FALSE(presentacion.booActualizarTabla(*otroEjercicio.Item(1).colValor(), U("P"), momento));
    EXPECT_EQ(Sello(U("X")), SinSello());
    EXPECT_TRUE(Cajas().isEmpty());
}

TEST_F(ResultadoPresentacion, UnFicheroQueNoSePuedeGuardarSigueEnLaCarpetaTemporal) {
    // A folder where the kept data file should go: the copy cannot be made.
    ASSERT_TRUE(QDir().mkpath(strPrograma + "/QVSDAT.TXT"));
    ASSERT_TRUE(ZJTest::EscribirBytes(strPrograma + "/QVSERR.TXT", "anterior"));
    Gestor();
    CancelarOpciones();
    EXPECT_FALSE(Ejecutar("I", Filas({strRET1})));
    const QStringList cajas = Cajas();
    ASSERT_EQ(cajas.size(), 1) << cajas.join(u'\n').toStdString();
    EXPECT_TRUE(cajas[0].startsWith(Mensaje(6))) << cajas[0].toStdString();
    EXPECT_TRUE(cajas[0].contains(U("QVSDAT.TXT")));
    // The data file stays in the temporary folder; the others are kept, replacing the old ones.
    EXPECT_EQ(Temporales().size(), 1) << Temporales().join(u',').toStdString();
    EXPECT_EQ(Guardado("QVSERR.TXT"), QByteArray());
    EXPECT_TRUE(booSoloUsuario(strPrograma + "/QVSERR.TXT"));

    // Moved directly: a missing source leaves the target as it was.
    ASSERT_TRUE(ZJTest::EscribirBytes(strPrograma + "/otro.txt", "anterior"));
    EXPECT_FALSE(presentacion.MoverFichero(strTemporal + "/no_existe", strPrograma + "/otro.txt"));
    EXPECT_EQ(Guardado("otro.txt"), "anterior");
    ASSERT_TRUE(ZJTest::EscribirBytes(strTemporal + "/nuevo", "nuevo"));
    EXPECT_TRUE(presentacion.MoverFichero(strTemporal + "/nuevo", strPrograma + "/otro.txt"));
    EXPECT_EQ(Guardado("otro.txt"), "nuevo");
    EXPECT_FALSE(QFile::exists(strTemporal + "/nuevo"));
}

TEST_F(ResultadoPresentacion, UnFicheroDeErroresIlegibleNoEsUnResultado) {
    bool booLeido = true;
    EXPECT_FALSE(presentacion.booHayErrorGrave(strTemporal + "/no_existe", strModulo + "/_PRN/F_LOG.TXT", booLeido));
    EXPECT_FALSE(booLeido);
    const QStringList cajas = Cajas();
    ASSERT_EQ(cajas.size(), 1);
    EXPECT_TRUE(cajas[0].startsWith(U(" Hay Error Grave: ") + PAZ83::ObtenerMensaje("PRESENTAR", 7, "C")))
        << cajas[0].toStdString();
}

} // namespace

// The main window's backup and restore commands: the program's own connections to the working
// database closed around the library's run and open again afterwards, the messages of the
// program, and what a restore gives the restored database.
#include "ApoyoComandos.h"
#include "BaseDatos.h"
#include "DanosBD.h"
#include "clsRetenedor.h"

#include <QTemporaryDir>

#include <functional>

using namespace ApoyoComandos;

namespace {

using ComandosCopia = PruebaComandos;

TEST_F(ComandosCopia, HacerCopiaGuardaLaBaseDeDatosYLaVuelveAAbrir) {
    GrabarRetenedor("11111111H", "ARRIBA S.A.");
    // In each language, a file name typed by the user, and the message in that language.
    for (const auto& [szIdioma, szNombre] : {std::pair{"C", "copia"}, std::pair{"E", "kopia"}}) {
        SCOPED_TRACE(szIdioma);
        mdi->strIdioma(szIdioma);
        guion->cajas.clear();
        ResponderGuardar(szNombre);
        Disparar("MnuHacerCopia");
        const QString strCopia = strTrabajo + "/" + szNombre + ".QVS";
        // The file on a line of its own, so that the box never breaks its path.
        EXPECT_EQ(Textos(), QStringList{PAZ83::ObtenerMensaje("PAN", 15, szIdioma) + "\n" + strCopia});
        ASSERT_FALSE(guion->cajas.empty());
        EXPECT_EQ(guion->cajas.front().strTitulo, mdi->windowTitle());
        // The body, decoded by another program, is the working database.
        const QString strSalida = dir.filePath(QStringLiteral("salida_%1.MDB").arg(szIdioma));
        QProcess p;
        p.start(QStandardPaths::findExecutable("dynamite"), {strCopia, strSalida, "185"});
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0);
        EXPECT_EQ(ZJTest::LeerBytes(strSalida), ZJTest::LeerBytes(strRutaW));
        EXPECT_EQ(Leer("SELECT NIF FROM RETENEDOR"), QStringList{"11111111H"});
        ExpectAbiertaYCompartida();
    }
    EXPECT_NE(PAZ83::ObtenerMensaje("PAN", 15, "C"), PAZ83::ObtenerMensaje("PAN", 15, "E"));
}

TEST_F(ComandosCopia, CancelarLaCopiaNoMuestraNada) {
    ventanas.Agregar("F_GUARDAR", [](QDialog& d) { Control<QPushButton>(&d, "cmd", 1)->click(); });
    Disparar("MnuHacerCopia");
    EXPECT_TRUE(guion->cajas.empty()) << Textos().join(" | ").toStdString();
    ExpectAbiertaYCompartida();
}

TEST_F(ComandosCopia, RecuperarDevuelveLosDatosComoLosDaElArranque) {
    GrabarRetenedor("11111111H", "ARRIBA S.A.");
    // A backup of a database that lacks what start-up gives an older one.
    ASSERT_TRUE(bd->booEjecutar("DROP TABLE MARCAS_IMPORTACION"));
    ASSERT_TRUE(bd->booEjecutar("DROP VIEW LST01"));
    ResponderGuardar("copia");
    Disparar("MnuHacerCopia");
    ASSERT_EQ(Textos(), QStringList{Pan(15) + "\n" + strTrabajo + "/copia.QVS"});
    // The next start gives the working database what it lacks; work goes on, through the record classes.
    PAZ83::ComprobarMarcasImportacion();
    GrabarRetenedor("22222222J", "ZUBIA");
    bd.reset();

    guion->cajas.clear();
    ResponderElegir("copia.QVS");
    GuionInforme informe([this](ZJ05_GESCS::F_INFORME_CS& f) {
        guion->EncolarRespuesta(RespuestaDialogo::Si);
        Control<QPushButton>(&f, "Cmd", 0)->click();
    });
    Disparar("MnuRecuperarCopia");
    ASSERT_EQ(guion->cajas.size(), 2u) << Textos().join(" | ").toStdString();
    EXPECT_EQ(guion->cajas[1].strTexto, Pan(16));
    EXPECT_EQ(guion->cajas[1].strTitulo, mdi->windowTitle());

    // The program's own connection reads the restored data.
    EXPECT_EQ(Leer("SELECT NIF FROM RETENEDOR"), QStringList{"11111111H"});
    EXPECT_EQ(
        Leer("SELECT name FROM sqlite_master WHERE name IN ('MARCAS_IMPORTACION', 'LST01') ORDER BY name"),
        QStringList({"LST01", "MARCAS_IMPORTACION"}));
    // The record classes' statements work on it.
    GrabarRetenedor("33333333P", "ALAVA");
    EXPECT_EQ(Leer("SELECT NIF FROM RETENEDOR ORDER BY NIF"), QStringList({"11111111H", "33333333P"}));
    // The replaced database is kept.
    EXPECT_EQ(
        ApoyoCopias::Sqlite3(strTrabajo + "/_bak/PAZ83W051.BAK", "SELECT NIF FROM RETENEDOR ORDER BY NIF;"),
        "11111111H\n22222222J\n");
    EXPECT_FALSE(QFileInfo::exists(strTrabajo + "/_TmpCs"));
    ExpectAbiertaYCompartida();
}

// What the damaged file's message asks for works: a large working database whose indexes disagree
// with their tables refuses every save; the restore of a backup from the menu puts a sound one in
// its place, and the next save goes through.
TEST_F(ComandosCopia, UnaBaseDanadaSeRecuperaDeUnaCopia) {
    Plataforma::EstablecerIdiomaDialogos(U("C"));
    GrabarRetenedor("11111111H", "ARRIBA S.A.");
    GrabarRetenedor("22222222J", "ZUBIA");
    GrabarPerceptor("11111111H", "33333333P", "GOMEZ SANZ LUIS", 1);
    GrabarPerceptor("11111111H", "44444444A", "LOPEZ MAS EVA", 2);
    ResponderGuardar("copia");
    Disparar("MnuHacerCopia");
    ASSERT_EQ(Textos(), QStringList{Pan(15) + "\n" + strTrabajo + "/copia.QVS"});
    const QByteArray bytSana = ZJTest::LeerBytes(strRutaW);
    const qint64 lngLimite = ZJ05_GESBAS::BaseDatos::lngTamañoComprobacionCompleta();
    ZJ05_GESBAS::BaseDatos::EstablecerTamañoComprobacionCompleta(0);
    for (const DanosBD::Dano& d : DanosBD::DanosBaseTrabajo()) {
        if (d.booLoVeLaRapida) continue;
        SCOPED_TRACE(d.nombre);
        mdi.reset();
        ReabrirTrabajo([&](const QString& strBD) {
            ASSERT_TRUE(ZJTest::EscribirBytes(strBD, bytSana));
            d.danar(strBD);
        });
        if (HasFatalFailure()) break;
        mdi = std::make_unique<PAZ83::Mdi>();
        guion->cajas.clear();
        const auto Grabar = [](const char* nif) {
            Coleccion set = Conjunto({{"RETENEDOR", Compartido(RetenedorCompleto(nif, "NUEVO"))}});
            return PAZ83::clsRetenedor().booMEM_BAS(set, true, U("C"));
        };
        EXPECT_FALSE(Grabar("55555555K"));
        EXPECT_TRUE(Textos().join(u'\n').contains(U("Recuperar Copia de Seguridad")))
            << Textos().join(u'\n').toStdString();
        EXPECT_NE(DanosBD::Comprobacion(strRutaW, true), U("ok"));

        guion->cajas.clear();
        ResponderElegir("copia.QVS");
        GuionInforme informe([this](ZJ05_GESCS::F_INFORME_CS& f) {
            guion->EncolarRespuesta(RespuestaDialogo::Si);
            Control<QPushButton>(&f, "Cmd", 0)->click();
        });
        Disparar("MnuRecuperarCopia");
        ASSERT_EQ(guion->cajas.size(), 2u) << Textos().join(" | ").toStdString();
        EXPECT_EQ(guion->cajas[1].strTexto, Pan(16));
        EXPECT_EQ(DanosBD::Comprobacion(strRutaW, true), U("ok"));
        guion->cajas.clear();
        EXPECT_TRUE(Grabar("55555555K")) << Textos().join(u'\n').toStdString();
        EXPECT_EQ(Leer("SELECT NIF FROM RETENEDOR ORDER BY NIF"),
                  QStringList({"11111111H", "22222222J", "55555555K"}));
        ExpectAbiertaYCompartida();
        QDir(strTrabajo + "/_bak").removeRecursively();
    }
    ZJ05_GESBAS::BaseDatos::EstablecerTamañoComprobacionCompleta(lngLimite);
}

TEST_F(ComandosCopia, UnaCopiaDeOtraClaveSeRehusaConPan18) {
    // A backup of another program's year.
    ZJ05_GESCS::clsGestorCopiaSeguridad cs;
    cs.strClave = "COP_Z83_2004";
    cs.strCarpetaTrabajo = strTrabajo;
    cs.strCarpetaSeleccionArchivos = strTrabajo;
    cs.booAgregarFichero("", "PAZ83W05.MDB");
    ResponderGuardar("otra");
    QString strFichero;
    bool booCancelado = false;
    ASSERT_TRUE(cs.booSalvar(strFichero, booCancelado));
    GrabarRetenedor("11111111H", "ARRIBA S.A.");
    // A refused restore checks no import-marks table: the one dropped here stays absent.
    ASSERT_TRUE(bd->booEjecutar("DROP TABLE MARCAS_IMPORTACION"));
    const QByteArray bytAntes = ApoyoCopias::Huella(strRutaW);

    ResponderElegir("otra.QVS");
    Disparar("MnuRecuperarCopia");
    EXPECT_EQ(
        Textos(),
        QStringList({U("La clave no coincide con la de ésta copia de seguridad (COP_Z83_2005)"), Pan(18)}));
    EXPECT_EQ(ApoyoCopias::Huella(strRutaW), bytAntes);
    EXPECT_EQ(Leer("SELECT NIF FROM RETENEDOR"), QStringList{"11111111H"});
    ExpectAbiertaYCompartida();
}

// A backup that is no backup, one whose database is damaged, one of another year's key: the restore
// refuses each in the user's language, its boxes titled in it, the working database untouched.
TEST_F(ComandosCopia, UnaCopiaRehusadaSeDiceEnElIdiomaDelUsuario) {
    GrabarRetenedor("11111111H", "ARRIBA S.A.");
    // Backups made by the library from a work folder of their own.
    const auto Salvar = [this](const QString& strClave, const QString& strNombre,
                               const std::function<void(const QString&)>& fnDañar) {
        QTemporaryDir otra;
        ASSERT_TRUE(otra.isValid());
        const QString strBD = otra.filePath("PAZ83W05.MDB");
        ASSERT_TRUE(QFile::copy(strRutaW, strBD));
        QFile::setPermissions(strBD, QFile::permissions(strBD) | QFile::WriteOwner);
        fnDañar(strBD);
        ZJ05_GESCS::clsGestorCopiaSeguridad cs;
        cs.strClave = strClave;
        cs.strCarpetaTrabajo = otra.path();
        cs.strCarpetaSeleccionArchivos = strTrabajo;
        cs.booAgregarFichero("", "PAZ83W05.MDB");
        ResponderGuardar(strNombre);
        QString strFichero;
        bool booCancelado = false;
        ASSERT_TRUE(cs.booSalvar(strFichero, booCancelado));
        ASSERT_EQ(strFichero, strTrabajo + "/" + strNombre + ".QVS");
    };
    Salvar("COP_Z83_2005", "danada", [](const QString& strBD) { DanosBD::SobrescribirPagina(strBD, "PERSONAS"); });
    Salvar("COP_Z83_2004", "otra", [](const QString&) {});
    ASSERT_TRUE(ZJTest::EscribirBytes(strTrabajo + "/nada.QVS", "no es una copia\r\n"));
    const QString strTituloEus = U("Segurtasun-kopia berreskuratu");
    struct Caso {
        const char* idioma;
        const char* fichero;
        QString strTexto;
        QString strTitulo;
    };
    const auto NoValida = [&](const char* f, bool booEus) {
        const QString strRuta = strTrabajo + "/" + U(f);
        return booEus ? U("'%1' fitxategia ez da baliozko segurtasun kopia, edo hondatuta dago: ez da "
                          "berreskuratuko.").arg(strRuta)
                      : U("El fichero '%1' no es una copia de seguridad válida o está dañado: no se "
                          "recuperará.").arg(strRuta);
    };
    const std::vector<Caso> casos = {
        {"C", "nada.QVS", NoValida("nada.QVS", false), U("Restaurar copia de seguridad")},
        {"E", "nada.QVS", NoValida("nada.QVS", true), strTituloEus},
        {"C", "danada.QVS", NoValida("danada.QVS", false), U("Restaurar copia de seguridad")},
        {"E", "danada.QVS", NoValida("danada.QVS", true), strTituloEus},
        {"C", "otra.QVS", U("La clave no coincide con la de ésta copia de seguridad (COP_Z83_2005)"),
         U("Restaurar copia de seguridad")},
        {"E", "otra.QVS", U("Gakoa ez dator bat segurtasun-kopia honetakoarekin (COP_Z83_2005)"), strTituloEus},
    };
    const QByteArray bytAntes = ApoyoCopias::Huella(strRutaW);
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.idioma) + " " + c.fichero);
        mdi->strIdioma(c.idioma);
        guion->cajas.clear();
        ResponderElegir(U(c.fichero));
        Disparar("MnuRecuperarCopia");
        EXPECT_EQ(Textos(), QStringList({c.strTexto, PAZ83::ObtenerMensaje("PAN", 18, c.idioma)}));
        ASSERT_EQ(guion->cajas.size(), 2u);
        EXPECT_EQ(guion->cajas[0].strTitulo, c.strTitulo);
        EXPECT_EQ(ApoyoCopias::Huella(strRutaW), bytAntes);
        ExpectAbiertaYCompartida();
    }
    EXPECT_EQ(Leer("SELECT NIF FROM RETENEDOR"), QStringList{"11111111H"});
}

} // namespace

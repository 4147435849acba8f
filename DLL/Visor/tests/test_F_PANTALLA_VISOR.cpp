// The viewer window over files written here: diskette files and Internet files zipped by libzip
// give exact trees (nesting, collective or individual parents, texts, and positions checked
// against iconv's bytes), Show reads the line of the node, the progress counts bytes, Cancel keeps
// what was read, the window will not close while it loads, and hostile archives are refused or
// opened safely without writing outside the viewer's private folder, which goes when it closes.
#include "ApoyoVisor.h"
#include "BFG_FIC.h"
#include "BFG_FINI.h"
#include "../../GestorPresentaciones/BFG_FOR.h"
#include "F_AVANCE.h"
#include "F_DatoFormat.h"
#include "GuionVentanas.h"

#include <QDirIterator>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <sys/stat.h>

using namespace ZJ05_VISOR;
using ApoyoVisor::Nodo;

namespace {

class Ventana : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        m_tmpAnterior = qgetenv("TMPDIR");
        // The viewer's private folders go here, where the test can see all of them.
        qputenv("TMPDIR", tmp.path().toUtf8());
        c.Configurar(visor);
        ASSERT_TRUE(visor.booInicializar());
    }
    void TearDown() override {
        if (m_tmpAnterior.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", m_tmpAnterior);
    }
    std::unique_ptr<F_PANTALLA_VISOR> Abrir() {
        auto frm = std::make_unique<F_PANTALLA_VISOR>();
        frm->objVisor(&visor);
        frm->show();
        QCoreApplication::processEvents(); // its first activation
        return frm;
    }
    // The window over a viewer of its own (another language than the fixture's), shown and active
    // so that the keys reach it.
    static void MostrarActiva(F_PANTALLA_VISOR& frm, clsVisor& v) {
        frm.objVisor(&v);
        frm.show();
        QApplication::setActiveWindow(&frm);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frm));
    }
    void Cargar(F_PANTALLA_VISOR& frm, const QString& strRuta) {
        guion->EncolarFichero(strRuta);
        frm.cmd_Click(0);
    }
    // Everything left under the temporary folder.
    QStringList EnTemporal() const {
        QStringList l;
        QDirIterator it(tmp.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            l << QDir(tmp.path()).relativeFilePath(it.next());
        return l;
    }
    // The start of every line of the bytes, from 1.
    static std::vector<qint64> Posiciones(const QByteArray& bytes) {
        std::vector<qint64> v{1};
        for (qsizetype i = 0; i < bytes.size(); ++i)
            if (bytes[i] == '\n' && i + 1 < bytes.size()) v.push_back(i + 2);
        return v;
    }

    Plataforma::GuionDialogosActivo guion;
    QTemporaryDir tmp;
    ApoyoVisor::Carpeta c;
    clsVisor visor;

private:
    QByteArray m_tmpAnterior;
};

} // namespace

TEST_F(Ventana, FicheroColectivoDeDisqueteDaSuArbolExacto) {
    using namespace ApoyoVisor;
    const QStringList lineas = {
        R0(visor, "ASESORÍA PEÑA Y ÇA €"), R6(visor, "MARÍA IBÁÑEZ"),
        "ESTA LINEA NO ES UN REGISTRO",    "",
        R1(visor, "ACEROS DEL NORTE SA"),  R8(visor, "ACEROS DEL NORTE SA", "8300000000001"),
        R2(visor, "PÉREZ GARCÍA, JUAN"),   R2(visor, "MUÑOZ, ÇÉSAR €"),
        R1(visor, "BIDASOA COOP"),         R8(visor, "BIDASOA COOP", "8300000000002"),
        R2(visor, "ZUBIRI, ANE")};
    const QStringList finales = {"\r\n", "\n"};
    for (const QString& fin : finales) {
        SCOPED_TRACE(fin == "\n" ? "LF" : "CR LF");
        QString texto;
        for (const QString& l : lineas)
            texto += l + fin;
        const QByteArray bytes = Cp1252PorIconv(texto);
        const QString ruta = c.Ruta("DISCO.DAT");
        ASSERT_TRUE(ZJTest::EscribirBytes(ruta, bytes));
        const std::vector<qint64> p = Posiciones(bytes);
        ASSERT_EQ(p.size(), 11u);

        auto frm = Abrir();
        Cargar(*frm, ruta);
        bool booDesplegado = false;
        const std::vector<Nodo> esperado = {
            {0, "Presentador: ASESORÍA PEÑA Y ÇA €", p[0]},
            {1, "Contacto del presentador: MARÍA IBÁÑEZ", p[1]},
            {1, "Retenedor: ACEROS DEL NORTE SA", p[4]},
            {2, "Declaración: 8300000000001", p[5]},
            {2, "Perceptor: PÉREZ GARCÍA, JUAN", p[6]},
            {2, "Perceptor: MUÑOZ, ÇÉSAR €", p[7]},
            {1, "Retenedor: BIDASOA COOP", p[8]},
            {2, "Declaración: 8300000000002", p[9]},
            {2, "Perceptor: ZUBIRI, ANE", p[10]},
        };
        EXPECT_EQ(ApoyoVisor::Arbol(*frm, &booDesplegado), esperado);
        EXPECT_TRUE(booDesplegado);
        EXPECT_TRUE(visor.objGesTipos().booFicheroColectivo());
        EXPECT_EQ(frm->lblFichero().text(), ruta);
        EXPECT_FALSE(frm->booFicheroInternet());
        EXPECT_TRUE(frm->cmd(0).isEnabled());
        EXPECT_TRUE(frm->Arbol().isEnabled());
        // Remembered in the settings file.
        EXPECT_EQ(BFG_FINI::strLeerFicheroINI(c.Ruta("Visor.ini"), "Visor", "Fichero", ""), ruta);
        EXPECT_TRUE(guion->cajas.empty());
        frm->close();
    }
}

TEST_F(Ventana, ElPrimerRegistroDecideYCadaHijoVaConElUltimoPadre) {
    using namespace ApoyoVisor;
    struct Caso {
        const char* nombre;
        QStringList lineas;
        std::vector<std::pair<int, QString>> arbol;
        bool colectivo;
    };
    const std::vector<Caso> casos = {
        {"individual: two parents, then a child",
         {R1(visor, "ALFA"), R8(visor, "ALFA", "R1"), R2(visor, "P1"), R1(visor, "BETA"), R2(visor, "P2")},
         {{0, "Retenedor: ALFA"},
          {1, "Declaración: R1"},
          {1, "Perceptor: P1"},
          {0, "Retenedor: BETA"},
          {1, "Perceptor: P2"}},
         false},
        {"a submitter later does not make it collective",
         {"BASURA", R1(visor, "ALFA"), R0(visor, "PRESENTA"), R6(visor, "CONTACTO"), R1(visor, "BETA"),
          R2(visor, "P1")},
         {{0, "Retenedor: ALFA"},
          {0, "Presentador: PRESENTA"},
          {1, "Contacto del presentador: CONTACTO"},
          {0, "Retenedor: BETA"},
          {1, "Perceptor: P1"}},
         false},
        {"a child before any parent stands at the top",
         {R2(visor, "HUERFANO"), R1(visor, "ALFA"), R2(visor, "P1")},
         {{0, "Perceptor: HUERFANO"}, {0, "Retenedor: ALFA"}, {1, "Perceptor: P1"}},
         false},
        {"the text of a record may hold '<'",
         {R0(visor, "A<B>C"), R1(visor, "X</SUB")},
         {{0, "Presentador: A<B>C"}, {1, "Retenedor: X</SUB"}},
         true},
    };
    auto frm = Abrir();
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        Cargar(*frm, c.Fichero("F.DAT", k.lineas));
        std::vector<std::pair<int, QString>> visto;
        for (const Nodo& n : ApoyoVisor::Arbol(*frm))
            visto.emplace_back(n.nivel, n.texto);
        EXPECT_EQ(visto, k.arbol);
        EXPECT_EQ(visor.objGesTipos().booFicheroColectivo(), k.colectivo);
    }
    // The latest withholder of an earlier load names no node of this one: a node of another type
    // at its number is no parent.
    Cargar(*frm, c.Fichero("F.DAT", {R0(visor, "P"), R6(visor, "C1"), R6(visor, "C2"), R2(visor, "SUELTO")}));
    std::vector<std::pair<int, QString>> visto;
    for (const Nodo& n : ApoyoVisor::Arbol(*frm))
        visto.emplace_back(n.nivel, n.texto);
    EXPECT_EQ(visto, (std::vector<std::pair<int, QString>>{{0, "Presentador: P"},
                                                           {1, "Contacto del presentador: C1"},
                                                           {1, "Contacto del presentador: C2"},
                                                           {0, "Perceptor: SUELTO"}}));
    EXPECT_TRUE(guion->cajas.empty());
}

TEST_F(Ventana, FicheroDeInternetSoloSusRegistrosYMostrarLeeEsaLinea) {
    using namespace ApoyoVisor;
    const QStringList registros = {R1(visor, "EÑE ÇEDILLA € SL"),
                                   R8(visor, "EÑE ÇEDILLA € SL", "8300000000003"),
                                   R2(visor, "ÁLVAREZ, IÑAKI")};
    QStringList lineas = LineasInternet(registros);
    lineas.insert(2, "  <SUBREG ORDEN='9'>" + registros[2] + "</SUBREG>"); // blanks before it: no record
    lineas.insert(3, "<subreg orden='8'>" + registros[2] + "</subreg>");   // small letters: a record
    const QByteArray bytes = Cp1252PorIconv(Texto(lineas));
    const QString zip = c.Ruta("ENVIO.z83");
    ASSERT_TRUE(booEscribirZip(zip, {{"QVSNET.TXT", bytes}, {"../FUERA.TXT", "no"}}));
    const std::vector<qint64> p = Posiciones(bytes);

    auto frm = Abrir();
    Cargar(*frm, zip);
    EXPECT_EQ(ApoyoVisor::Arbol(*frm), (std::vector<Nodo>{{0, "Perceptor: ÁLVAREZ, IÑAKI", p[3]},
                                                          {0, "Retenedor: EÑE ÇEDILLA € SL", p[8]},
                                                          {1, "Declaración: 8300000000003", p[9]},
                                                          {1, "Perceptor: ÁLVAREZ, IÑAKI", p[10]}}));
    EXPECT_TRUE(frm->booFicheroInternet());
    // Only the first entry, in a folder of the user's own under the temporary folder.
    const QString carpeta = frm->strCarpetaZip();
    ASSERT_FALSE(carpeta.isEmpty());
    EXPECT_TRUE(carpeta.startsWith(tmp.path()));
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(carpeta).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(ZJTest::LeerBytes(frm->strFicheroDescomprimido()), bytes);
    EXPECT_EQ(QDir(carpeta).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"QVSNET.TXT"});
    EXPECT_FALSE(QFile::exists(tmp.filePath("FUERA.TXT")));
    // The archive is what is remembered.
    EXPECT_EQ(BFG_FINI::strLeerFicheroINI(c.Ruta("Visor.ini"), "Visor", "Fichero", ""), zip);

    // Show: nothing selected, then the withholder's record, its tags stripped again.
    frm->cmd_Click(1);
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTexto, visor.objGesMsg().strMensaje("M_ERR_TREE"));
    EXPECT_EQ(guion->cajas[0].strTitulo, frm->windowTitle());
    EXPECT_EQ(guion->cajas[0].icono, Plataforma::IconoDialogo::Informacion);
    const QModelIndex retenedor = frm->Arbol().model()->index(1, 0);
    frm->Arbol().selectionModel()->setCurrentIndex(retenedor, QItemSelectionModel::ClearAndSelect);
    QString strVisto, strNombre;
    ZJTest::GuionVentanas ventanas;
    ventanas.Agregar("F_DatoFormat", [&](QDialog& d) {
        auto& dato = static_cast<F_DatoFormat&>(d);
        strVisto = dato.strRegistro();
        strNombre = dato.strNombre();
        d.close();
    });
    frm->cmd_Click(1);
    EXPECT_EQ(strVisto, registros[0]);
    EXPECT_EQ(strNombre, "Retenedor: EÑE ÇEDILLA € SL");

    // Closing removes the unpacked file and its folder.
    EXPECT_TRUE(frm->close());
    EXPECT_FALSE(frm->booActivo);
    EXPECT_FALSE(QFile::exists(carpeta));
    EXPECT_TRUE(EnTemporal().isEmpty()) << EnTemporal().join(',').toStdString();
    EXPECT_EQ(guion->cajas.size(), 1u);
}

TEST_F(Ventana, ProgresoPorBytesCancelarConservaLoLeidoYNoSeCierraMientrasCarga) {
    using namespace ApoyoVisor;
    // Short records of the tests' own formats, enough of them that the load runs through several
    // time slices of events whatever the machine.
    QString bd, formatos;
    FormatosPrueba(c.Ruta(""), bd, formatos);
    Carpeta propia(bd, formatos);
    clsVisor visorPropio;
    propia.Configurar(visorPropio);
    ASSERT_TRUE(visorPropio.booInicializar());
    QFile::remove(bd);
    QFile::remove(formatos);
    const QByteArray linea = "<SUBREG ORDEN='2'>2000000000100HOLA </SUBREG>\r\n";
    const int n = 400000;
    QByteArray bytes = "<ENVIO>\r\n<SUBREG ORDEN='1'>11230012001200000000abcJUAN        </SUBREG>\r\n";
    bytes.reserve(bytes.size() + linea.size() * n);
    for (int i = 0; i < n; ++i)
        bytes += linea;
    const QString zip = propia.Ruta("GRANDE.Z83");
    ASSERT_TRUE(booEscribirZip(zip, {{"QVSNET.TXT", bytes}}));
    auto frm = std::make_unique<F_PANTALLA_VISOR>();
    frm->objVisor(&visorPropio);
    frm->show();
    QCoreApplication::processEvents();

    QStringList mensajes;
    bool booCerrada = true;
    bool booActivo = false;
    QString carpetaDurante;
    const auto avance = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == "F_AVANCE")
                return static_cast<ZJ05_GESPRE::F_AVANCE*>(w);
        return static_cast<ZJ05_GESPRE::F_AVANCE*>(nullptr);
    };
    QTimer muestras;
    muestras.setInterval(1);
    QObject::connect(&muestras, &QTimer::timeout, [&] {
        if (auto* a = avance()) {
            const QString m = a->lblMensaje().text();
            if (!m.isEmpty() && (mensajes.isEmpty() || mensajes.last() != m)) mensajes << m;
        }
    });
    muestras.start();
    ApoyoVisor::DuranteCarga durante([&] { return frm->Modelo().lngNodos() > 1000; },
                                     [&] {
                                         booCerrada = frm->close();
                                         booActivo = frm->booActivo && frm->isVisible() && frm->booCargando();
                                         carpetaDurante = frm->strCarpetaZip();
                                         EXPECT_FALSE(frm->cmd(0).isEnabled());
                                         EXPECT_FALSE(frm->Arbol().isEnabled());
                                         avance()->cmdCancelar().click();
                                     });
    Cargar(*frm, zip);
    muestras.stop();
    ASSERT_TRUE(durante.booHecho());
    EXPECT_FALSE(booCerrada);
    EXPECT_TRUE(booActivo);
    // The nodes read before Cancel stay, shown.
    const auto lngNodos = frm->Modelo().lngNodos();
    EXPECT_GT(lngNodos, 1000);
    EXPECT_LT(lngNodos, n + 1);
    EXPECT_EQ(frm->Arbol().model()->rowCount(), 1);
    EXPECT_EQ(frm->Arbol().model()->rowCount(frm->Arbol().model()->index(0, 0)), lngNodos - 1);
    EXPECT_FALSE(frm->booCargando());
    EXPECT_TRUE(frm->cmd(0).isEnabled());
    EXPECT_TRUE(frm->Arbol().isEnabled());

    // "read / total Bytes.", grouped by thousands; never past the total.
    const QString total =
        ZJ05_GESPRE::BFG_FOR::strIncorporarSeparadoresDeMiles(QString::number(bytes.size()), ".");
    ASSERT_FALSE(mensajes.isEmpty());
    const QRegularExpression re("^(\\d{1,3}(\\.\\d{3})*) / " + QRegularExpression::escape(total) +
                                " Bytes\\.$");
    qint64 anterior = 0;
    for (const QString& m : mensajes) {
        const auto r = re.match(m);
        ASSERT_TRUE(r.hasMatch()) << m.toStdString();
        const qint64 leidos = r.captured(1).remove('.').toLongLong();
        EXPECT_GT(leidos, anterior);
        EXPECT_LE(leidos, bytes.size());
        anterior = leidos;
    }

    // Once the load is over the window closes, and its private folder goes with it.
    EXPECT_EQ(carpetaDurante, frm->strCarpetaZip());
    EXPECT_TRUE(QFile::exists(carpetaDurante));
    EXPECT_TRUE(frm->close());
    EXPECT_FALSE(QFile::exists(carpetaDurante));
    const QString strPropia = QDir(tmp.path()).relativeFilePath(propia.Ruta(""));
    for (const QString& q : EnTemporal())
        EXPECT_TRUE(q.startsWith(strPropia)) << q.toStdString();
    EXPECT_TRUE(guion->cajas.empty());
}

TEST_F(Ventana, ElFicheroCompletoLlegaAlTotalYUnaLineaEnormeSeSalta) {
    using namespace ApoyoVisor;
    // A last line without its end, and a line of 70,000 characters between two records.
    const QString r1 = R1(visor, "ALFA");
    const QString r2 = R2(visor, "P1");
    QByteArray bytes = Plataforma::bytAAnsi(r1 + "\r\n" + QString(70000, u'X') + "\r\n" + r2);
    const QString ruta = c.Ruta("LARGO.TXT");
    ASSERT_TRUE(ZJTest::EscribirBytes(ruta, bytes));
    auto frm = Abrir();
    Cargar(*frm, ruta);
    EXPECT_EQ(
        ApoyoVisor::Arbol(*frm),
        (std::vector<Nodo>{{0, "Retenedor: ALFA", 1}, {1, "Perceptor: P1", r1.size() + 2 + 70000 + 2 + 1}}));
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_TRUE(guion->cajas[0].strTexto.contains("más de 64 KB (1)"))
        << guion->cajas[0].strTexto.toStdString();
}

TEST_F(Ventana, ArchivosHostilesSeRechazanOSeAbrenSinSalirDeSuCarpeta) {
    using namespace ApoyoVisor;
    const QByteArray registro = Plataforma::bytAAnsi(Texto(LineasInternet({R1(visor, "ALFA")})));
    // Encrypted entries open with the password of the settings file, the built-in one when it names none.
    const QByteArray defecto = F_PANTALLA_VISOR::strCLAVE_ZIP_DEFECTO.toLatin1();
    struct Caso {
        const char* nombre;
        std::vector<EntradaZip> entradas;
        const char* claveIni; // key "ClaveZip", when set
        int nodos;            // nodes of the tree
        const char* aviso;    // a piece of the only box; empty: none
    };
    const std::vector<Caso> casos = {
        {"a name out of the folder", {{"../x", registro}}, nullptr, 0, "no permitido"},
        {"an absolute name", {{"/tmp/zj_visor_fuera", registro}}, nullptr, 0, "no permitido"},
        {"a link in place of the file",
         {{"QVSNET.TXT", "../../../etc/passwd", nullptr, true}},
         nullptr,
         0,
         "enlace simbólico"},
        {"1 GB of zeros", {{"QVSNET.TXT", {}, nullptr, false, qint64{1} << 30}}, nullptr, 0, "512 MB"},
        {"another password", {{"QVSNET.TXT", registro, "otra clave"}}, nullptr, 0, "contraseña distinta"},
        {"the built-in password", {{"QVSNET.TXT", registro, defecto.constData()}}, nullptr, 1, ""},
        {"the settings' password", {{"QVSNET.TXT", registro, "Propia 2005"}}, "Propia 2005", 1, ""},
        {"no archive at all", {}, nullptr, 0, "no es un fichero de Internet"},
        {"an empty archive", {}, nullptr, 0, "no contiene"},
    };
    auto frm = Abrir();
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        guion->cajas.clear();
        const QString zip = c.Ruta("H.z83");
        if (QString(k.nombre) == "no archive at all")
            ASSERT_TRUE(ZJTest::EscribirBytes(zip, registro));
        else if (QString(k.nombre) == "an empty archive")
            ASSERT_TRUE(ZJTest::EscribirBytes(zip, QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0')));
        else
            ASSERT_TRUE(booEscribirZip(zip, k.entradas));
        if (k.claveIni)
            BFG_FINI::EscribirFicheroINI(c.Ruta("Visor.ini"), "Visor", "ClaveZip", k.claveIni);
        else
            BFG_FINI::BorrarClaveFicheroINI(c.Ruta("Visor.ini"), "Visor", "ClaveZip");
        Cargar(*frm, zip);
        EXPECT_EQ(frm->Modelo().lngNodos(), k.nodos);
        const QString aviso = QString::fromUtf8(k.aviso);
        if (aviso.isEmpty()) {
            EXPECT_TRUE(guion->cajas.empty()) << guion->cajas[0].strTexto.toStdString();
        } else {
            ASSERT_EQ(guion->cajas.size(), 1u);
            EXPECT_TRUE(guion->cajas[0].strTexto.contains(aviso)) << guion->cajas[0].strTexto.toStdString();
        }
        // The password is never shown.
        for (const auto& caja : guion->cajas) {
            EXPECT_FALSE(caja.strTexto.contains(F_PANTALLA_VISOR::strCLAVE_ZIP_DEFECTO));
            EXPECT_FALSE(caja.strTexto.contains("Propia 2005"));
        }
        // Nothing but the private folder and what the first entry became, as a plain file.
        const QStringList quedan = EnTemporal();
        if (k.nodos > 0) {
            ASSERT_EQ(quedan.size(), 2) << quedan.join(',').toStdString();
            EXPECT_TRUE(QFileInfo(frm->strFicheroDescomprimido()).isFile());
            EXPECT_FALSE(QFileInfo(frm->strFicheroDescomprimido()).isSymLink());
        } else {
            EXPECT_TRUE(quedan.isEmpty()) << quedan.join(',').toStdString();
        }
        EXPECT_FALSE(QFile::exists("/tmp/zj_visor_fuera"));
    }
    frm->close();
    EXPECT_TRUE(EnTemporal().isEmpty());
}

TEST_F(Ventana, FicheroRecordadoBuscarCanceladoYFicherosQueNoSonFicheros) {
    using namespace ApoyoVisor;
    const QString ruta = c.Fichero("RECORDADO.TXT", {R1(visor, "ALFA")});
    BFG_FINI::EscribirFicheroINI(c.Ruta("Visor.ini"), "Visor", "Fichero", ruta);
    {
        // Remembered and there: shown and loaded when the window opens.
        auto frm = Abrir();
        EXPECT_EQ(frm->lblFichero().text(), ruta);
        EXPECT_EQ(frm->Modelo().lngNodos(), 1);
        EXPECT_EQ(frm->windowTitle(), visor.objGesMsg().strMensaje("M_FRM_ARCHIVOS"));
        EXPECT_EQ(frm->Lbl(2).text(), visor.objGesMsg().strMensaje("M_LBLSALIR"));
        // Browse cancelled: nothing changes. The dialog offers both kinds, the diskette's first.
        frm->cmd_Click(0);
        ASSERT_EQ(guion->peticiones.size(), 1u);
        EXPECT_EQ(guion->peticiones[0].strFiltro,
                  visor.objGesMsg().strMensaje("M_TIPO_INT") + " (*.Z83)|*.Z83|" +
                      visor.objGesMsg().strMensaje("M_TIPO_DIS") + " (*.*)|*.*");
        EXPECT_EQ(guion->peticiones[0].intIndiceFiltro, 2);
        EXPECT_EQ(guion->peticiones[0].strCarpetaInicial, BFG_FIC::strExtraerRuta(ruta));
        EXPECT_EQ(frm->lblFichero().text(), ruta);
        EXPECT_EQ(frm->Modelo().lngNodos(), 1);
        // Print with an empty tree prints nothing: nothing to check but that no box came.
        frm->close();
    }
    ASSERT_TRUE(QFile::remove(ruta));
    {
        // Remembered but gone: "..." and an empty tree; the setting keeps the old path.
        auto frm = Abrir();
        EXPECT_EQ(frm->lblFichero().text(), "...");
        EXPECT_EQ(frm->Modelo().lngNodos(), 0);
        EXPECT_EQ(BFG_FINI::strLeerFicheroINI(c.Ruta("Visor.ini"), "Visor", "Fichero", ""), ruta);
        // A pipe is no file: nothing waits on it, nothing is read.
        const QString fifo = c.Ruta("TUBERIA");
        ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        Cargar(*frm, fifo);
        EXPECT_EQ(frm->Modelo().lngNodos(), 0);
        frm->close();
    }
    EXPECT_TRUE(guion->cajas.empty());
}

TEST_F(Ventana, MostrarVuelveCuandoSeCierraLaVentana) {
    QTimer cerrar;
    cerrar.setInterval(5);
    QObject::connect(&cerrar, &QTimer::timeout, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == "F_PANTALLA_VISOR") w->close();
    });
    cerrar.start();
    visor.Mostrar();
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_NE(w->objectName(), "F_PANTALLA_VISOR");
}

TEST_F(Ventana, TextoDelRegistroDeUnaLineaSubreg) {
    const struct {
        const char* linea;
        const char* texto;
        bool valido;
    } casos[] = {
        {"<SUBREG ORDEN='1'>ABC</SUBREG>", "ABC", true},
        {"<subreg orden='1'>ABC</subreg>", "ABC", true},
        {"  <SUBREG ORDEN='2'>A<B>C </SUBREG>  ", "A<B>C ", true}, // the writer does not escape
        {"<SUBREG ORDEN='3'></SUBREG>", "", true},
        {"<SUBREG ORDEN='4'>ABC", "", false},
        {"<SUBREG ORDEN='5'", "", false},
        {"", "", false},
    };
    for (const auto& c : casos) {
        bool booValido = !c.valido;
        EXPECT_EQ(F_PANTALLA_VISOR::strRegistroXML(c.linea, booValido), c.texto) << c.linea;
        EXPECT_EQ(booValido, c.valido) << c.linea;
    }
    // A record line cut before its closing tag ends the load, told once; what came before stays.
    using namespace ApoyoVisor;
    QStringList lineas = LineasInternet({R1(visor, "ALFA"), R2(visor, "P1"), R2(visor, "P2")});
    lineas[8].chop(QString("</SUBREG>").size());
    const QString zip = c.Ruta("CORTADO.Z83");
    ASSERT_TRUE(booEscribirZip(zip, {{"QVSNET.TXT", Plataforma::bytAAnsi(Texto(lineas))}}));
    auto frm = Abrir();
    Cargar(*frm, zip);
    EXPECT_EQ(frm->Modelo().lngNodos(), 2);
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, "Registro XML");
    EXPECT_TRUE(guion->cajas[0].strTexto.contains("se muestran los registros anteriores"));
}

// By keyboard alone, in each language: the picture buttons carry the captions of their labels,
// a file loaded from Browse leaves the focus on its records, and Space on a record and on Show
// opens its fields, after which the records have the focus again.
TEST_F(Ventana, ConElTecladoSolo) {
    using namespace ApoyoVisor;
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        clsVisor v;
        c.Configurar(v, idioma);
        ASSERT_TRUE(v.booInicializar());
        const QString ruta = c.Fichero("DISCO.DAT", {R1(v, "ACEROS DEL NORTE SA"), R2(v, "ZUBIRI, ANE")});
        F_PANTALLA_VISOR frm;
        ASSERT_NO_FATAL_FAILURE(MostrarActiva(frm, v));
        for (const auto& [intBoton, szEtiqueta] :
             {std::pair{0, "M_LBLBUSCAR"}, std::pair{1, "M_LBLMOSTRAR"}, std::pair{2, "M_LBLIMPRIMIR"},
              std::pair{3, "M_LBLSALIR"}}) {
            // The caption as it reads, without the "&" of its access letter.
            const QString strTexto = v.objGesMsg().strMensaje(szEtiqueta).remove(u'&');
            EXPECT_FALSE(strTexto.isEmpty());
            EXPECT_EQ(frm.cmd(intBoton).toolTip(), strTexto);
            EXPECT_EQ(frm.cmd(intBoton).accessibleName(), strTexto);
        }
        // Each caption of the shipped messages is seen whole beside its button.
        for (int i = 0; i < 4; ++i)
            EXPECT_LE(frm.Lbl(i).x() + frm.Lbl(i).sizeHint().width(), frm.Lbl(i).parentWidget()->width())
                << frm.Lbl(i).text().toStdString();
        // The first time Browse has the focus; the second the remembered file is loaded at once,
        // and its records have it.
        if (QLatin1StringView(idioma) == QLatin1StringView("C")) {
            ASSERT_EQ(QApplication::focusWidget(), &frm.cmd(0));
        } else {
            ASSERT_EQ(frm.Arbol().model()->rowCount(), 1);
            ASSERT_EQ(QApplication::focusWidget(), &frm.Arbol());
            QTest::keyClick(&frm.Arbol(), Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), &frm.cmd(0));
        }
        guion->EncolarFichero(ruta);
        QTest::keyClick(&frm.cmd(0), Qt::Key_Space);
        ASSERT_EQ(frm.Arbol().model()->rowCount(), 1);
        EXPECT_EQ(frm.focusWidget(), &frm.Arbol());

        QString strNombre;
        ZJTest::GuionVentanas ventanas;
        ventanas.Agregar("F_DatoFormat", [&](QDialog& d) {
            strNombre = static_cast<F_DatoFormat&>(d).strNombre();
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        // The first record is under the cursor, not yet chosen.
        EXPECT_EQ(frm.Arbol().currentIndex(), frm.Arbol().model()->index(0, 0));
        EXPECT_TRUE(frm.Arbol().selectionModel()->selectedIndexes().isEmpty());
        QTest::keyClick(&frm.Arbol(), Qt::Key_Space);
        // Show is the button before Exit and Print, Browse and the records.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(frm.focusWidget(), Qt::Key_Backtab);
        ASSERT_EQ(frm.focusWidget(), &frm.cmd(1));
        QTest::keyClick(&frm.cmd(1), Qt::Key_Space);
        EXPECT_EQ(strNombre, v.strObtenerDescripcion("1") + ": ACEROS DEL NORTE SA");
        EXPECT_EQ(frm.focusWidget(), &frm.Arbol());
        frm.close();
    }
}

// Enter on a focused button presses it, in each language: Browse loads the file chosen, Show opens
// the fields of the record under the cursor, Exit closes the viewer.
TEST_F(Ventana, IntroPulsaElBotonQueTieneElFoco) {
    using namespace ApoyoVisor;
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        clsVisor v;
        c.Configurar(v, idioma);
        ASSERT_TRUE(v.booInicializar());
        const QString ruta = c.Fichero("INTRO.DAT", {R1(v, "ACEROS DEL NORTE SA"), R2(v, "ZUBIRI, ANE")});
        F_PANTALLA_VISOR frm;
        ASSERT_NO_FATAL_FAILURE(MostrarActiva(frm, v));
        frm.cmd(0).setFocus();
        guion->EncolarFichero(ruta);
        QTest::keyClick(&frm.cmd(0), Qt::Key_Return);
        ASSERT_EQ(frm.Arbol().model()->rowCount(), 1);

        int intAbiertas = 0;
        ZJTest::GuionVentanas ventanas;
        ventanas.Agregar("F_DatoFormat", [&](QDialog& d) {
            ++intAbiertas;
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        frm.Arbol().setCurrentIndex(frm.Arbol().model()->index(0, 0));
        frm.cmd(1).setFocus();
        QTest::keyClick(&frm.cmd(1), Qt::Key_Enter);
        EXPECT_EQ(intAbiertas, 1);

        frm.cmd(3).setFocus();
        QTest::keyClick(&frm.cmd(3), Qt::Key_Return);
        EXPECT_FALSE(frm.isVisible());
    }
}

// An Internet file from which no tree can come says why: an entry that is a link, another archive,
// an empty entry, or an archive of very many entries; the tree stays empty and nothing of the
// entry is kept.
TEST_F(Ventana, UnFicheroDeInternetSinArbolDiceElMotivo) {
    using namespace ApoyoVisor;
    const QByteArray registro = Plataforma::bytAAnsi(Texto(LineasInternet({R1(visor, "ALFA")})));
    const QString interior = c.Ruta("INTERIOR.zip");
    ASSERT_TRUE(booEscribirZip(interior, {{"QVSNET.TXT", registro}}));
    std::vector<EntradaZip> muchas;
    for (int i = 0; i < 20000; ++i)
        muchas.push_back({QByteArray("F") + QByteArray::number(i) + ".TXT", "x"});
    struct Caso {
        const char* nombre;
        std::vector<EntradaZip> entradas;
        const char* szCas;
        const char* szEus;
    };
    const std::vector<Caso> casos = {
        {"links",
         {{"QVSNET.TXT", "/etc/passwd", nullptr, true}, {"OTRO.TXT", "QVSNET.TXT", nullptr, true}},
         "enlace simbólico",
         "esteka sinbolikoa"},
        {"a nested zip",
         {{"QVSNET.ZIP", ZJTest::LeerBytes(interior)}},
         "otro fichero comprimido",
         "beste fitxategi konprimitu"},
        {"an empty entry", {{"QVSNET.TXT", QByteArray()}}, "está vacío", "hutsik dago"},
        {"20000 entries", muchas, "20000", "20000"},
    };
    for (const char* idioma : {"C", "E"}) {
        clsVisor v;
        c.Configurar(v, idioma);
        ASSERT_TRUE(v.booInicializar());
        auto frm = std::make_unique<F_PANTALLA_VISOR>();
        frm->objVisor(&v);
        frm->show();
        QCoreApplication::processEvents();
        for (const Caso& k : casos) {
            SCOPED_TRACE(std::string(idioma) + " " + k.nombre);
            guion->cajas.clear();
            const QString zip = c.Ruta("H.z83");
            ASSERT_TRUE(booEscribirZip(zip, k.entradas));
            Cargar(*frm, zip);
            EXPECT_EQ(frm->Modelo().lngNodos(), 0);
            ASSERT_EQ(guion->cajas.size(), 1u);
            const QString strTexto = guion->cajas[0].strTexto;
            EXPECT_TRUE(strTexto.contains(QString::fromUtf8(*idioma == 'E' ? k.szEus : k.szCas)))
                << strTexto.toStdString();
            EXPECT_TRUE(strTexto.contains(zip)) << strTexto.toStdString();
            EXPECT_TRUE(EnTemporal().isEmpty()) << EnTemporal().join(',').toStdString();
        }
        frm->close();
    }
}

// Each picture button is pressed by the access letter of the caption beside it, in either
// language (Browse asks for a file, Show without a record says so, Print with nothing loaded does
// nothing, Exit closes); and the button that has the focus shows it: its caption is painted in
// the selection's colours, and only its own.
TEST_F(Ventana, LetrasDeAccesoYFocoVisibleDeLosBotones) {
    struct Caso {
        const char* idioma;
        Qt::Key letras[4]; // by button index: Browse, Show, Print, Exit
    };
    for (const Caso& caso : {Caso{"C", {Qt::Key_B, Qt::Key_M, Qt::Key_I, Qt::Key_S}},
                             Caso{"E", {Qt::Key_B, Qt::Key_E, Qt::Key_I, Qt::Key_R}}}) {
        SCOPED_TRACE(caso.idioma);
        clsVisor v;
        c.Configurar(v, caso.idioma);
        ASSERT_TRUE(v.booInicializar());
        F_PANTALLA_VISOR frm;
        ASSERT_NO_FATAL_FAILURE(MostrarActiva(frm, v));
        // The captions whole (the buttons are pictures without a caption of their own).
        const QStringList cortados =
            ZJTest::TextosCortados(frm).filter(QRegularExpression(QStringLiteral("^Lbl ")));
        EXPECT_TRUE(cortados.isEmpty()) << cortados.join(u'\n').toStdString();

        // The caption of button i: the label whose buddy it is.
        auto Etiqueta = [&](int i) -> QLabel* {
            for (int l = 0; l < 4; ++l)
                if (frm.Lbl(l).buddy() == &frm.cmd(i)) return &frm.Lbl(l);
            return nullptr;
        };
        // Pixels of the selection's colour in a caption as the window paints it.
        auto Resaltada = [&](int i) {
            QLabel* l = Etiqueta(i);
            const QImage img = frm.grab(QRect(l->mapTo(&frm, QPoint(0, 0)), l->size())).toImage();
            const QColor resalte = frm.palette().color(QPalette::Active, QPalette::Highlight);
            int n = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    if (img.pixelColor(x, y) == resalte) ++n;
            return n > img.width() * img.height() / 4;
        };
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(Etiqueta(i)) << i;
            frm.cmd(i).setFocus(Qt::TabFocusReason);
            QCoreApplication::processEvents();
            for (int j = 0; j < 4; ++j)
                EXPECT_EQ(Resaltada(j), i == j) << "focus on " << i << ", caption of " << j;
        }
        frm.Arbol().setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        for (int j = 0; j < 4; ++j)
            EXPECT_FALSE(Resaltada(j)) << j;

        int pulsados[4] = {0, 0, 0, 0};
        for (int i = 0; i < 4; ++i)
            QObject::connect(&frm.cmd(i), &QPushButton::clicked, [&pulsados, i] { ++pulsados[i]; });
        guion->cajas.clear();
        guion->peticiones.clear();
        for (int i : {0, 1, 2, 3}) {
            SCOPED_TRACE(i);
            QTest::keyClick(QApplication::focusWidget(), caso.letras[i], Qt::AltModifier);
            ASSERT_TRUE(QTest::qWaitFor([&] { return pulsados[i] == 1; }, 2000));
            for (int j = 0; j < 4; ++j)
                EXPECT_EQ(pulsados[j], j <= i ? 1 : 0) << j;
            if (i == 0) {
                EXPECT_EQ(guion->peticiones.size(), 1u) << "Browse asks for a file";
            }
            if (i == 1) {
                ASSERT_EQ(guion->cajas.size(), 1u) << "Show without a record says so";
                EXPECT_EQ(guion->cajas[0].strTexto, v.objGesMsg().strMensaje("M_ERR_TREE"));
            }
        }
        EXPECT_FALSE(frm.isVisible()) << "Exit closed the viewer";
    }
}

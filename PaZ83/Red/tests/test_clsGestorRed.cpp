// The network manager between workstations on one work folder. Several managers in this
// process exclude each other as workstations do (the locks belong to each open of a file); the
// tests with real processes start this test binary again as another workstation
// (DISABLED_PuestoRemoto.Ejecutar, driven through its standard input and output).
#include "ApoyoListaRetenedores.h"
#include "Carpetas.h"
#include "Dialogos.h"
#include "ErroresBD.h"
#include "TestSupport.h"
#include "VfsPrueba.h"
#include "clsGestorRed.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <fcntl.h>
#include <iostream>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using PAZ83::clsGestorRed;
using Plataforma::GuionDialogosActivo;

namespace {

QString U(const char* s) {
    return QString::fromUtf8(s);
}

QString strStage() {
    const QString s = ZJTest::CarpetaStage();
    return s.isEmpty() ? QStringLiteral(ZJ_STAGE_DIR) : s;
}

// Rows of BLOQUEOS as "OBJETO|VALOR|USUARIO", sorted, read by the sqlite3 tool.
QStringList Bloqueos(const QString& strBD) {
    QProcess p;
    p.start(QStandardPaths::findExecutable(QStringLiteral("sqlite3")),
            {QStringLiteral("-batch"), strBD,
             QStringLiteral("SELECT OBJETO || '|' || VALOR || '|' || USUARIO FROM BLOQUEOS ORDER BY 1;")});
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

void EjecutarSQL(const QString& strBD, const QString& strSQL) {
    QProcess p;
    p.start(QStandardPaths::findExecutable(QStringLiteral("sqlite3")),
            {QStringLiteral("-batch"), strBD, strSQL});
    ASSERT_TRUE(p.waitForFinished(30000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

// True when some process holds a lock on the file (tested with a lock of our own).
bool booFicheroBloqueado(const QString& strRuta) {
    const int fd = ::open(QFile::encodeName(strRuta).constData(), O_RDWR);
    if (fd < 0) return false;
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    const bool booBloqueado = ::fcntl(fd, F_OFD_SETLK, &fl) == -1;
    ::close(fd);
    return booBloqueado;
}

// A program folder with its settings file and a work folder with the lock database.
class Red : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        strPrograma = dir.filePath(QStringLiteral("programa"));
        strTrabajo = dir.filePath(QStringLiteral("red compartida"));
        ASSERT_TRUE(QDir().mkpath(strPrograma));
        ASSERT_TRUE(QDir().mkpath(strTrabajo));
        strBD = strTrabajo + QStringLiteral("/PAZ83N05.MDB");
        ASSERT_TRUE(QFile::copy(strStage() + QStringLiteral("/PAZ83N05.MDB"), strBD));
        strUsuarios = strTrabajo + QStringLiteral("/_Usuarios");
        EscribirIni(QStringLiteral("[Configuracion Red]\r\nHabilitado=SI\r\n"));
        Plataforma::FijarCarpetaPrograma(strPrograma);
    }
    void TearDown() override { Plataforma::FijarCarpetaPrograma(QString()); }

    void EscribirIni(const QString& strTexto, const QString& strNombre = QStringLiteral("PAZ83_2005.INI")) {
        ASSERT_TRUE(ZJTest::EscribirBytes(strPrograma + u'/' + strNombre, strTexto.toLatin1()));
    }

    // A workstation of this process, connected shared.
    std::unique_ptr<clsGestorRed> Puesto() {
        auto red = std::make_unique<clsGestorRed>();
        EXPECT_TRUE(red->booInicializar(strUsuarios));
        red->strBD_RED = strBD;
        EXPECT_TRUE(red->booConectarAccesoCompartido());
        return red;
    }

    QString Slot(int n) const {
        return strUsuarios + QStringLiteral("/Usuario_%1.TXT").arg(n, 4, 10, QLatin1Char('0'));
    }

    QTemporaryDir dir;
    QString strPrograma, strTrabajo, strBD, strUsuarios;
    GuionDialogosActivo dialogos;
};

// ---------------------------------------------------------------------------------------------
// Workstations of this process.

TEST_F(Red, PuestosSeTomanEnOrdenYSeReutilizan) {
    auto a = Puesto();
    auto b = Puesto();
    EXPECT_EQ(a->strUsuario(), QStringLiteral("Usuario_0001.TXT"));
    EXPECT_EQ(b->strUsuario(), QStringLiteral("Usuario_0002.TXT"));
    EXPECT_TRUE(a->booActivo() && a->booConectado());
    EXPECT_TRUE(booFicheroBloqueado(Slot(1)));
    EXPECT_TRUE(booFicheroBloqueado(Slot(2)));

    a.reset();
    EXPECT_FALSE(QFileInfo::exists(Slot(1))) << "the slot file goes with its program";
    auto c = Puesto();
    EXPECT_EQ(c->strUsuario(), QStringLiteral("Usuario_0001.TXT"));
    EXPECT_TRUE(dialogos->cajas.empty());
}

// A slot file holds nothing, but it is the user's alone, or the group's too where the users folder
// is its group's (a network installation's shared folder), whatever the umask.
TEST_F(Red, PuestosSonDelUsuarioODeSuGrupo) {
    struct Caso {
        mode_t carpeta, fichero;
    };
    const Caso casos[] = {{0755, 0600}, {0700, 0600}, {0775, 0660}, {02770, 0660}};
    const mode_t umaskAnterior = ::umask(022);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.carpeta);
        ASSERT_TRUE(QDir(strUsuarios).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(strUsuarios));
        ASSERT_EQ(::chmod(QFile::encodeName(strUsuarios).constData(), c.carpeta), 0);
        auto a = Puesto();
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(Slot(1)).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.fichero);
    }
    ::umask(umaskAnterior);
}

// The users folder that the program makes in a shared folder of its group is the group's too
// (group-write, setgid as the shared folder is), whatever the umask, so that another user of the
// group can create a slot in it; in a folder of the user's alone it is the user's alone.
TEST_F(Red, CarpetaDePuestosCreadaEsDelGrupoDeLaCarpetaCompartida) {
    struct Caso {
        mode_t compartida, usuarios, fichero;
    };
    const Caso casos[] = {{02770, 02770, 0660}, {0770, 0770, 0660}, {0755, 0700, 0600}, {0700, 0700, 0600}};
    const mode_t umaskAnterior = ::umask(022);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.compartida);
        ASSERT_TRUE(QDir(strUsuarios).removeRecursively());
        ASSERT_EQ(::chmod(QFile::encodeName(strTrabajo).constData(), c.compartida), 0);
        {
            auto a = Puesto();
            struct stat st {};
            ASSERT_EQ(::stat(QFile::encodeName(strUsuarios).constData(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, c.usuarios);
            ASSERT_EQ(::stat(QFile::encodeName(Slot(1)).constData(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, c.fichero);
        }
        ASSERT_EQ(::chmod(QFile::encodeName(strTrabajo).constData(), 0700), 0);
    }
    ::umask(umaskAnterior);
}

TEST_F(Red, SinPuestoLibreFallaSinMensaje) {
    // A users folder that is a file: no slot can be created.
    ASSERT_TRUE(ZJTest::EscribirBytes(strUsuarios, "x"));
    clsGestorRed red;
    EXPECT_FALSE(red.booInicializar(strUsuarios));
    EXPECT_FALSE(red.booActivo());
    EXPECT_TRUE(dialogos->cajas.empty());
}

TEST_F(Red, BloqueoDeOtroPuestoVivoSeRehusaYNoLeQuitaElPuesto) {
    auto a = Puesto();
    auto b = Puesto();
    ASSERT_TRUE(a->booBloquear(QStringLiteral("RETENEDOR"), QStringLiteral("12345678Z")));
    EXPECT_FALSE(b->booBloquear(QStringLiteral("retenedor "), QStringLiteral(" 12345678z")));
    EXPECT_EQ(b->strUsuarioenLinea, QStringLiteral("Usuario_0001.TXT"));
    // The holder test left the live slot where it was: a newcomer does not get slot 1.
    EXPECT_TRUE(QFileInfo::exists(Slot(1)));
    EXPECT_TRUE(booFicheroBloqueado(Slot(1)));
    auto c = Puesto();
    EXPECT_EQ(c->strUsuario(), QStringLiteral("Usuario_0003.TXT"));
    EXPECT_EQ(Bloqueos(strBD), QStringList{QStringLiteral("RETENEDOR|12345678Z|Usuario_0001.TXT")});

    // Released at shut-down: then the other one gets it.
    a.reset();
    EXPECT_TRUE(Bloqueos(strBD).isEmpty());
    EXPECT_TRUE(b->booBloquear(QStringLiteral("RETENEDOR"), QStringLiteral("12345678Z")));
    EXPECT_EQ(Bloqueos(strBD), QStringList{QStringLiteral("RETENEDOR|12345678Z|Usuario_0002.TXT")});
}

TEST_F(Red, MismoBloqueoDosVecesYNormalizacion) {
    auto a = Puesto();
    EXPECT_TRUE(a->booBloquear(QStringLiteral("retenedor "), QStringLiteral("b12345678")));
    EXPECT_TRUE(a->booBloquear(QStringLiteral("RETENEDOR"), QStringLiteral("B12345678")));
    EXPECT_TRUE(a->booBloquear(QStringLiteral("Presentador"), QString()));
    EXPECT_TRUE(a->booBloquear(QStringLiteral("PRESENTADOR"), QStringLiteral("  ")));
    EXPECT_TRUE(a->booBloquear(U("retenedor"), U("ñ-1")));
    EXPECT_EQ(Bloqueos(strBD), (QStringList{QStringLiteral("PRESENTADOR|-|Usuario_0001.TXT"),
                                            QStringLiteral("RETENEDOR|B12345678|Usuario_0001.TXT"),
                                            U("RETENEDOR|Ñ-1|Usuario_0001.TXT")}));
    EXPECT_TRUE(dialogos->cajas.empty());

    EXPECT_FALSE(a->booBloquear(QStringLiteral("  "), QStringLiteral("X")));
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_EQ(dialogos->cajas[0].strTitulo, QStringLiteral("Red"));
    EXPECT_EQ(dialogos->cajas[0].strTexto, QStringLiteral("Debe especificar el Objeto que desea bloquear."));
    EXPECT_EQ(dialogos->cajas[0].icono, Plataforma::IconoDialogo::Exclamacion);
    EXPECT_EQ(Bloqueos(strBD).size(), 3);
}

TEST_F(Red, DosPuestosNoCreanDosPresentadores) {
    // The submitter's lock has no NIF before the submitter exists: both ask for ("PRESENTADOR", "-").
    auto a = Puesto();
    auto b = Puesto();
    EXPECT_TRUE(a->booBloquear(QStringLiteral("PRESENTADOR"), QString()));
    EXPECT_FALSE(b->booBloquear(QStringLiteral("PRESENTADOR"), QStringLiteral("-")));
    EXPECT_EQ(b->strUsuarioenLinea, a->strUsuario());
}

TEST_F(Red, DesbloquearSoloQuitaLoDeEstePuesto) {
    auto a = Puesto();
    auto b = Puesto();
    ASSERT_TRUE(a->booBloquear(QStringLiteral("RETENEDOR"), QStringLiteral("A1")));
    ASSERT_TRUE(a->booBloquear(QStringLiteral("RETENEDOR"), QString()));
    ASSERT_TRUE(a->booBloquear(QStringLiteral("PRESENTADOR"), QStringLiteral("P1")));
    ASSERT_TRUE(b->booBloquear(QStringLiteral("RETENEDOR"), QStringLiteral("B1")));

    // Another workstation's lock is never released from here.
    a->Desbloquear(QStringLiteral("RETENEDOR"), QStringLiteral("B1"));
    // A value without an object names no lock.
    a->Desbloquear(QString(), QStringLiteral("A1"));
    EXPECT_EQ(Bloqueos(strBD).size(), 4);

    // An object without a value: every value of this workstation, "-" included.
    a->Desbloquear(QStringLiteral(" retenedor"), QString());
    EXPECT_EQ(Bloqueos(strBD), (QStringList{QStringLiteral("PRESENTADOR|P1|Usuario_0001.TXT"),
                                            QStringLiteral("RETENEDOR|B1|Usuario_0002.TXT")}));
    a->Desbloquear(QStringLiteral("presentador"), QStringLiteral("p1"));
    EXPECT_EQ(Bloqueos(strBD), QStringList{QStringLiteral("RETENEDOR|B1|Usuario_0002.TXT")});
    b->Desbloquear(QString(), QString());
    EXPECT_TRUE(Bloqueos(strBD).isEmpty());
}

TEST_F(Red, ExclusivoSeRehusaMientrasOtroEstaConectado) {
    auto a = Puesto();
    auto b = Puesto();
    ASSERT_TRUE(a->booBloquear(QStringLiteral("RETENEDOR"), QStringLiteral("A1")));
    ASSERT_TRUE(b->booBloquear(QStringLiteral("RETENEDOR"), QStringLiteral("B1")));
    EXPECT_FALSE(a->booConectarAccesoExclusivo());
    // Still connected shared, its own locks kept, as the other's.
    EXPECT_TRUE(a->booConectado());
    EXPECT_EQ(Bloqueos(strBD), (QStringList{QStringLiteral("RETENEDOR|A1|Usuario_0001.TXT"),
                                            QStringLiteral("RETENEDOR|B1|Usuario_0002.TXT")}));
    EXPECT_FALSE(b->booBloquear(QStringLiteral("RETENEDOR"), QStringLiteral("A1")));
    EXPECT_TRUE(a->booBloquear(QStringLiteral("RETENEDOR"), QStringLiteral("A2")));

    b.reset();
    // Rows that a crashed workstation left: cleared by the exclusive connection; this one's stay.
    EjecutarSQL(strBD, QStringLiteral("INSERT INTO BLOQUEOS VALUES ('RETENEDOR','Z9','Usuario_0007.TXT');"));
    EXPECT_TRUE(a->booConectarAccesoExclusivo());
    EXPECT_EQ(Bloqueos(strBD), (QStringList{QStringLiteral("RETENEDOR|A1|Usuario_0001.TXT"),
                                            QStringLiteral("RETENEDOR|A2|Usuario_0001.TXT")}));
    // While exclusive, nobody else can connect.
    clsGestorRed c;
    ASSERT_TRUE(c.booInicializar(strUsuarios));
    c.strBD_RED = strBD;
    EXPECT_FALSE(c.booConectarAccesoCompartido());
    EXPECT_FALSE(c.booConectado());
    EXPECT_TRUE(dialogos->cajas.empty()) << "a refused open shows nothing";

    EXPECT_TRUE(a->booConectarAccesoCompartido());
    EXPECT_TRUE(c.booConectarAccesoCompartido());
}

TEST_F(Red, PuestoAbandonadoSeRetomaYSusBloqueosSeBorran) {
    // A program that ended without releasing: its slot file and rows remain.
    ASSERT_TRUE(QDir().mkpath(strUsuarios));
    ASSERT_TRUE(ZJTest::EscribirBytes(Slot(1), QByteArray()));
    EjecutarSQL(strBD, QStringLiteral("INSERT INTO BLOQUEOS VALUES ('RETENEDOR','X1','Usuario_0001.TXT');"
                                      "INSERT INTO BLOQUEOS VALUES ('RETENEDOR','X2','Usuario_0002.TXT');"));
    auto a = Puesto();
    EXPECT_EQ(a->strUsuario(), QStringLiteral("Usuario_0001.TXT"));
    EXPECT_EQ(Bloqueos(strBD), QStringList{QStringLiteral("RETENEDOR|X2|Usuario_0002.TXT")});

    // A lock whose holder is gone (its file unlocked, or missing) is taken over, with every
    // row of that holder.
    EjecutarSQL(strBD, QStringLiteral("INSERT INTO BLOQUEOS VALUES ('PRESENTADOR','-','Usuario_0002.TXT');"));
    ASSERT_TRUE(ZJTest::EscribirBytes(Slot(2), QByteArray()));
    EXPECT_TRUE(a->booBloquear(QStringLiteral("RETENEDOR"), QStringLiteral("X2")));
    EXPECT_TRUE(a->strUsuarioenLinea.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(Slot(2)));
    EXPECT_EQ(Bloqueos(strBD), QStringList{QStringLiteral("RETENEDOR|X2|Usuario_0001.TXT")});

    EjecutarSQL(strBD, QStringLiteral("INSERT INTO BLOQUEOS VALUES ('RETENEDOR','X3','Usuario_0042.TXT');"));
    EXPECT_TRUE(a->booBloquear(QStringLiteral("RETENEDOR"), QStringLiteral("X3")));
    EXPECT_FALSE(QFileInfo::exists(Slot(42)));
}

TEST_F(Red, TitularQueNoEsUnPuestoNoTocaNingunFichero) {
    // A row naming a path outside the users folder: no file is opened, locked or removed.
    const QString strAjeno = dir.filePath(QStringLiteral("ajeno.TXT"));
    ASSERT_TRUE(ZJTest::EscribirBytes(strAjeno, "datos"));
    EjecutarSQL(strBD, QStringLiteral("INSERT INTO BLOQUEOS VALUES ('RETENEDOR','X1','../../ajeno.TXT');"));
    auto a = Puesto();
    EXPECT_FALSE(a->booBloquear(QStringLiteral("RETENEDOR"), QStringLiteral("X1")));
    EXPECT_EQ(a->strUsuarioenLinea, QStringLiteral("../../ajeno.TXT"));
    EXPECT_EQ(ZJTest::LeerBytes(strAjeno), QByteArray("datos"));
    EXPECT_FALSE(booFicheroBloqueado(strAjeno));
}

TEST_F(Red, MensajesDeConexion) {
    {
        clsGestorRed red;
        EXPECT_FALSE(red.booActivo());
        EXPECT_FALSE(red.booConectarAccesoCompartido());
        ASSERT_EQ(dialogos->cajas.size(), 1u);
        EXPECT_EQ(dialogos->cajas[0].strTexto, U("No se puede conectar si el usuario no está dado de alta."));
        EXPECT_EQ(dialogos->cajas[0].icono, Plataforma::IconoDialogo::Informacion);
        EXPECT_FALSE(red.booBloquear(QStringLiteral("RETENEDOR"), QStringLiteral("X")));
    }
    dialogos->cajas.clear();
    {
        clsGestorRed red;
        ASSERT_TRUE(red.booInicializar(strUsuarios));
        EXPECT_FALSE(red.booConectarAccesoCompartido());
        ASSERT_EQ(dialogos->cajas.size(), 1u);
        EXPECT_EQ(dialogos->cajas[0].strTexto,
                  U("Debe establecer la propiedad strBD_RED antes de utilizar la función booConectar"));
        EXPECT_EQ(dialogos->cajas[0].icono, Plataforma::IconoDialogo::Ninguno);

        dialogos->cajas.clear();
        red.strBD_RED = strTrabajo + QStringLiteral("/NOEXISTE.MDB");
        EXPECT_FALSE(red.booConectarAccesoCompartido());
        EXPECT_FALSE(red.booConectado());
        EXPECT_TRUE(dialogos->cajas.empty());
        EXPECT_FALSE(QFileInfo::exists(red.strBD_RED)) << "a missing database is never created";
    }
}

TEST_F(Red, GestionDesactivadaSoloPorElFicheroDelPrograma) {
    // Another INI file of the program folder does not decide.
    EscribirIni(QStringLiteral("[Configuracion Red]\r\nHabilitado=NO\r\n"), QStringLiteral("AAA.INI"));
    EscribirIni(QStringLiteral("[Configuracion Red]\r\nHabilitado=quizas\r\n"));
    {
        auto a = Puesto();
        EXPECT_EQ(a->strUsuario(), QStringLiteral("Usuario_0001.TXT"));
        EXPECT_TRUE(dialogos->cajas.empty());
    }

    const QString strUsuariosIni = dir.filePath(QStringLiteral("otros usuarios"));
    EscribirIni(QStringLiteral("[Configuracion Red]\r\nHabilitado= no \r\nCarpeta Usuarios=") +
                strUsuariosIni + QStringLiteral("\r\n"));
    clsGestorRed red;
    EXPECT_TRUE(red.booActivo());
    EXPECT_TRUE(red.booConectado());
    EXPECT_TRUE(red.booInicializar(QStringLiteral("  ")));
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_EQ(dialogos->cajas[0].strTitulo, QStringLiteral("Darizido Tavru Pernosta"));
    EXPECT_EQ(dialogos->cajas[0].icono, Plataforma::IconoDialogo::Exclamacion);
    EXPECT_EQ(dialogos->cajas[0].strTexto, U("La Aplicación se ejecutará sin gestión de usuarios en Red.\n\n"
                                             "Comprobar configuración en: '") +
                                               strPrograma + QStringLiteral("/PAZ83_2005.INI'."));
    // Everything succeeds and nothing but the users folder is made.
    EXPECT_TRUE(QFileInfo(strUsuariosIni).isDir());
    EXPECT_TRUE(QDir(strUsuariosIni).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(red.booConectarAccesoCompartido());
    EXPECT_TRUE(red.booConectarAccesoExclusivo());
    EXPECT_TRUE(red.booBloquear(QStringLiteral("RETENEDOR"), QStringLiteral("X")));
    EXPECT_TRUE(red.booBloquear(QString(), QString()));
    red.Desbloquear(QString(), QString());
    EXPECT_TRUE(Bloqueos(strBD).isEmpty());
    EXPECT_FALSE(booFicheroBloqueado(strBD)) << "the lock database is not opened";
}

// ---------------------------------------------------------------------------------------------
// Workstations in other processes.

// Another workstation: this test binary again, running DISABLED_PuestoRemoto.Ejecutar. It answers
// each order on its standard input with one line "@@ ..." on its standard output.
class PuestoRemoto {
public:
    ~PuestoRemoto() {
        if (m_p.state() != QProcess::NotRunning) {
            m_p.kill();
            m_p.waitForFinished(10000);
        }
    }

    // Starts it; its first line ("LISTO <slot> <connected>") in strRespuesta.
    bool booIniciar(const QString& strPrograma, const QString& strTrabajo, QString& strRespuesta) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ZJ_PUESTO_PROGRAMA"), strPrograma);
        env.insert(QStringLiteral("ZJ_PUESTO_TRABAJO"), strTrabajo);
        m_p.setProcessEnvironment(env);
        m_p.setProcessChannelMode(QProcess::SeparateChannels);
        m_p.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--gtest_also_run_disabled_tests"),
                   QStringLiteral("--gtest_filter=DISABLED_PuestoRemoto.Ejecutar")});
        if (!m_p.waitForStarted(20000)) return false;
        strRespuesta = strLeerRespuesta();
        return strRespuesta.startsWith(QStringLiteral("LISTO"));
    }

    QString strOrden(const QString& strOrden) {
        m_p.write(strOrden.toUtf8() + '\n');
        m_p.waitForBytesWritten(10000);
        return strLeerRespuesta();
    }

    // Ends it as the program ends (its manager released); true when it ended well.
    bool booTerminar() {
        const QString r = strOrden(QStringLiteral("FIN"));
        m_p.closeWriteChannel();
        return r == QStringLiteral("FIN") && m_p.waitForFinished(30000) && m_p.exitCode() == 0;
    }

    // Ends it as a crash or a power cut would: nothing of it runs any more.
    void Matar() {
        m_p.kill(); // SIGKILL
        m_p.waitForFinished(30000);
    }

private:
    QString strLeerRespuesta() { return ApoyoListaRetenedores::strLeerRespuesta(m_p, m_buffer); }

    QProcess m_p;
    QByteArray m_buffer;
};

// Another workstation started first (slot 1), holding the lock ("RETENEDOR", "A1").
void IniciarConA1(PuestoRemoto& otro, const QString& strPrograma, const QString& strTrabajo) {
    QString r;
    ASSERT_TRUE(otro.booIniciar(strPrograma, strTrabajo, r)) << r.toStdString();
    ASSERT_EQ(r, QStringLiteral("LISTO Usuario_0001.TXT 1"));
    ASSERT_EQ(otro.strOrden(QStringLiteral("BLOQUEAR RETENEDOR A1")), QStringLiteral("BLOQUEAR 1"));
}

TEST_F(Red, DosProcesosTomanPuestos1y2YElExclusivoEsperaAlOtro) {
    PuestoRemoto otro;
    QString r;
    ASSERT_TRUE(otro.booIniciar(strPrograma, strTrabajo, r)) << r.toStdString();
    EXPECT_EQ(r, QStringLiteral("LISTO Usuario_0001.TXT 1"));
    auto yo = Puesto();
    EXPECT_EQ(yo->strUsuario(), QStringLiteral("Usuario_0002.TXT"));

    EXPECT_FALSE(yo->booConectarAccesoExclusivo());
    EXPECT_TRUE(yo->booConectado());
    EXPECT_EQ(otro.strOrden(QStringLiteral("EXCLUSIVO")), QStringLiteral("EXCLUSIVO 0"));
    // The other one stays connected shared and can lock.
    EXPECT_EQ(otro.strOrden(QStringLiteral("BLOQUEAR RETENEDOR A1")), QStringLiteral("BLOQUEAR 1"));

    ASSERT_TRUE(otro.booTerminar());
    EXPECT_FALSE(QFileInfo::exists(Slot(1)));
    EXPECT_TRUE(Bloqueos(strBD).isEmpty()) << "released at shut-down";
    EXPECT_TRUE(yo->booConectarAccesoExclusivo());
    // While this one is exclusive, a workstation that starts cannot connect.
    {
        PuestoRemoto tarde;
        ASSERT_TRUE(tarde.booIniciar(strPrograma, strTrabajo, r)) << r.toStdString();
        EXPECT_EQ(r, QStringLiteral("LISTO Usuario_0001.TXT 0"));
        EXPECT_TRUE(tarde.booTerminar());
    }
    EXPECT_TRUE(yo->booConectarAccesoCompartido());
}

TEST_F(Red, BloqueoDeOtroProcesoSeRehusaHastaQueTermina) {
    PuestoRemoto otro;
    QString r;
    ASSERT_TRUE(otro.booIniciar(strPrograma, strTrabajo, r)) << r.toStdString();
    EXPECT_EQ(otro.strOrden(QStringLiteral("BLOQUEAR RETENEDOR 12345678Z")), QStringLiteral("BLOQUEAR 1"));
    auto yo = Puesto();
    EXPECT_FALSE(yo->booBloquear(QStringLiteral("RETENEDOR"), QStringLiteral("12345678Z")));
    EXPECT_EQ(yo->strUsuarioenLinea, QStringLiteral("Usuario_0001.TXT"));
    EXPECT_TRUE(QFileInfo::exists(Slot(1)));
    ASSERT_TRUE(yo->booBloquear(QStringLiteral("RETENEDOR"), QStringLiteral("B2")));
    EXPECT_EQ(otro.strOrden(QStringLiteral("BLOQUEAR RETENEDOR B2")),
              QStringLiteral("BLOQUEAR 0 Usuario_0002.TXT"));

    ASSERT_TRUE(otro.booTerminar());
    EXPECT_TRUE(yo->booBloquear(QStringLiteral("RETENEDOR"), QStringLiteral("12345678Z")));
    EXPECT_EQ(Bloqueos(strBD), (QStringList{QStringLiteral("RETENEDOR|12345678Z|Usuario_0002.TXT"),
                                            QStringLiteral("RETENEDOR|B2|Usuario_0002.TXT")}));
}

TEST_F(Red, ProcesoMatadoDejaPuestoYBloqueosQueSeRetoman) {
    QString r;
    auto yo = Puesto(); // slot 1
    {
        PuestoRemoto caido;
        ASSERT_TRUE(caido.booIniciar(strPrograma, strTrabajo, r)) << r.toStdString();
        EXPECT_EQ(r, QStringLiteral("LISTO Usuario_0002.TXT 1"));
        EXPECT_EQ(caido.strOrden(QStringLiteral("BLOQUEAR RETENEDOR X1")), QStringLiteral("BLOQUEAR 1"));
        EXPECT_EQ(caido.strOrden(QStringLiteral("BLOQUEAR PRESENTADOR -")), QStringLiteral("BLOQUEAR 1"));
        EXPECT_FALSE(yo->booBloquear(QStringLiteral("RETENEDOR"), QStringLiteral("X1")));
        caido.Matar();
    }
    // Its slot file and rows remain.
    EXPECT_TRUE(QFileInfo::exists(Slot(2)));
    EXPECT_EQ(Bloqueos(strBD).size(), 2);
    // The next lock on its records takes over all of them.
    EXPECT_TRUE(yo->booBloquear(QStringLiteral("RETENEDOR"), QStringLiteral("X1")));
    EXPECT_FALSE(QFileInfo::exists(Slot(2)));
    EXPECT_EQ(Bloqueos(strBD), QStringList{QStringLiteral("RETENEDOR|X1|Usuario_0001.TXT")});

    // A workstation killed while the others are away: the next one to start takes its slot, and
    // its shared connection clears what the killed one left.
    yo.reset();
    {
        PuestoRemoto caido;
        ASSERT_TRUE(caido.booIniciar(strPrograma, strTrabajo, r)) << r.toStdString();
        EXPECT_EQ(r, QStringLiteral("LISTO Usuario_0001.TXT 1"));
        EXPECT_EQ(caido.strOrden(QStringLiteral("BLOQUEAR RETENEDOR X9")), QStringLiteral("BLOQUEAR 1"));
        caido.Matar();
    }
    EXPECT_TRUE(QFileInfo::exists(Slot(1)));
    EXPECT_EQ(Bloqueos(strBD), QStringList{QStringLiteral("RETENEDOR|X9|Usuario_0001.TXT")});
    PuestoRemoto siguiente;
    ASSERT_TRUE(siguiente.booIniciar(strPrograma, strTrabajo, r)) << r.toStdString();
    EXPECT_EQ(r, QStringLiteral("LISTO Usuario_0001.TXT 1"));
    EXPECT_TRUE(Bloqueos(strBD).isEmpty());
    EXPECT_EQ(siguiente.strOrden(QStringLiteral("EXCLUSIVO")), QStringLiteral("EXCLUSIVO 1"));
    EXPECT_TRUE(siguiente.booTerminar());
}

// A workstation's slot file removed by hand while it runs: a newcomer neither takes that slot
// nor clears its locks, and a holder test does not take it for ended.
TEST_F(Red, PuestoBorradoAManoSigueSiendoDeSuPrograma) {
    PuestoRemoto otro;
    ASSERT_NO_FATAL_FAILURE(IniciarConA1(otro, strPrograma, strTrabajo));
    auto antes = Puesto(); // slot 2, started before the removal
    ASSERT_EQ(antes->strUsuario(), QStringLiteral("Usuario_0002.TXT"));

    ASSERT_TRUE(QFile::remove(Slot(1)));
    EXPECT_FALSE(antes->booBloquear(QStringLiteral("RETENEDOR"), QStringLiteral("A1")));
    EXPECT_EQ(antes->strUsuarioenLinea, QStringLiteral("Usuario_0001.TXT"));
    auto nuevo = Puesto();
    EXPECT_NE(nuevo->strUsuario(), QStringLiteral("Usuario_0001.TXT"));
    EXPECT_NE(nuevo->strUsuario(), antes->strUsuario());
    EXPECT_EQ(Bloqueos(strBD), QStringList{QStringLiteral("RETENEDOR|A1|Usuario_0001.TXT")});
    EXPECT_FALSE(nuevo->booBloquear(QStringLiteral("RETENEDOR"), QStringLiteral("A1")));
    EXPECT_EQ(nuevo->strUsuarioenLinea, QStringLiteral("Usuario_0001.TXT"));
    // The first one still holds its lock and can take more.
    EXPECT_EQ(otro.strOrden(QStringLiteral("BLOQUEAR RETENEDOR A2")), QStringLiteral("BLOQUEAR 1"));
    EXPECT_EQ(otro.strOrden(QStringLiteral("BLOQUEAR RETENEDOR A1")), QStringLiteral("BLOQUEAR 1"));

    // Once it has ended, its locks are taken over.
    ASSERT_TRUE(otro.booTerminar());
    EXPECT_TRUE(nuevo->booBloquear(QStringLiteral("RETENEDOR"), QStringLiteral("A1")));
}

// The lock database's own files removed by hand, or a new sidecar put in place, while another
// workstation is connected: an exclusive connection is still refused.
TEST_F(Red, ExclusivoRehusadoAunqueSeBorrenLosFicherosDeBloqueo) {
    PuestoRemoto otro;
    QString r;
    ASSERT_TRUE(otro.booIniciar(strPrograma, strTrabajo, r)) << r.toStdString();
    ASSERT_EQ(r, QStringLiteral("LISTO Usuario_0001.TXT 1"));
    auto yo = Puesto();
    for (const QString& f : QDir(strTrabajo).entryList({QStringLiteral("*.lck")}, QDir::Files))
        ASSERT_TRUE(QFile::remove(strTrabajo + u'/' + f));
    EXPECT_FALSE(yo->booConectarAccesoExclusivo());
    ASSERT_TRUE(ZJTest::EscribirBytes(strBD + QStringLiteral(".lck"), QByteArray()));
    EXPECT_FALSE(yo->booConectarAccesoExclusivo());
    EXPECT_EQ(otro.strOrden(QStringLiteral("EXCLUSIVO")), QStringLiteral("EXCLUSIVO 0"));
    EXPECT_TRUE(yo->booConectado());
    ASSERT_TRUE(otro.booTerminar());
    EXPECT_TRUE(yo->booConectarAccesoExclusivo());
}

// The lock database replaced by a fresh copy while workstations run on it: nobody gets exclusive
// access or another one's lock through the new file. The running ones stay connected to the file
// they locked (which the engine no longer writes) and are refused with the cause; a workstation
// that starts meanwhile is refused too, in its user's language. Once every program of the old
// file has ended, the new one serves.
TEST_F(Red, BaseDeBloqueosSustituidaNoDaAccesoNiBloqueosAjenos) {
    PuestoRemoto otro;
    ASSERT_NO_FATAL_FAILURE(IniciarConA1(otro, strPrograma, strTrabajo));
    auto antes = Puesto(); // slot 2, connected before the replacement
    ASSERT_EQ(antes->strUsuario(), QStringLiteral("Usuario_0002.TXT"));

    const QString strCopia = strTrabajo + QStringLiteral("/copia.tmp");
    ASSERT_TRUE(QFile::copy(strStage() + QStringLiteral("/PAZ83N05.MDB"), strCopia));
    ASSERT_EQ(::rename(QFile::encodeName(strCopia).constData(), QFile::encodeName(strBD).constData()), 0);

    // A workstation that starts now, in another process and in this one in either language.
    {
        PuestoRemoto tarde;
        QString r;
        ASSERT_TRUE(tarde.booIniciar(strPrograma, strTrabajo, r)) << r.toStdString();
        EXPECT_EQ(r, QStringLiteral("LISTO Usuario_0003.TXT 0"));
        const QString strMotivo = tarde.strOrden(QStringLiteral("MOTIVO"));
        EXPECT_TRUE(strMotivo.contains(QStringLiteral("sustituida"))) << strMotivo.toStdString();
        EXPECT_EQ(tarde.strOrden(QStringLiteral("EXCLUSIVO")), QStringLiteral("EXCLUSIVO 0"));
        EXPECT_EQ(tarde.strOrden(QStringLiteral("BLOQUEAR RETENEDOR A1")), QStringLiteral("BLOQUEAR 0"));
        EXPECT_TRUE(tarde.booTerminar());
    }
    const struct {
        const char* idioma;
        const char* texto;
    } idiomas[] = {{"C", "ha sido sustituida"}, {"E", "ordezkatu"}};
    for (const auto& i : idiomas) {
        SCOPED_TRACE(i.idioma);
        Plataforma::EstablecerIdiomaDialogos(QString::fromLatin1(i.idioma));
        clsGestorRed nuevo;
        ASSERT_TRUE(nuevo.booInicializar(strUsuarios));
        nuevo.strBD_RED = strBD;
        EXPECT_FALSE(nuevo.booConectarAccesoCompartido());
        EXPECT_FALSE(nuevo.booConectado());
        const QString& strMotivo = nuevo.errorUltimo().strDescripcion;
        EXPECT_TRUE(strMotivo.contains(QString::fromUtf8(i.texto))) << strMotivo.toStdString();
        EXPECT_TRUE(strMotivo.contains(strBD)) << strMotivo.toStdString();
        EXPECT_NE(nuevo.errorUltimo().lngNumero, ZJ05_GESBAS::ErroresBD::lngFICHERO_EN_USO);
        EXPECT_FALSE(nuevo.booConectarAccesoExclusivo());
        EXPECT_FALSE(nuevo.booBloquear(QStringLiteral("RETENEDOR"), QStringLiteral("A1")));
    }
    Plataforma::EstablecerIdiomaDialogos(QStringLiteral("C"));

    // The ones connected before: no exclusive access and no new lock, each refusal with the cause;
    // still connected, still running.
    auto booSustituida = [](const QString& s) { return s.contains(QStringLiteral("sustituida")); };
    EXPECT_FALSE(antes->booConectarAccesoExclusivo());
    EXPECT_TRUE(booSustituida(antes->errorUltimo().strDescripcion))
        << antes->errorUltimo().strDescripcion.toStdString();
    EXPECT_TRUE(antes->booConectado());
    EXPECT_FALSE(antes->booBloquear(QStringLiteral("RETENEDOR"), QStringLiteral("A1")));
    EXPECT_TRUE(booSustituida(antes->strMotivoRechazo(QStringLiteral("ocupado"))));
    EXPECT_FALSE(antes->booConectarAccesoCompartido());
    EXPECT_TRUE(antes->booConectado());
    for (const char* orden : {"BLOQUEAR RETENEDOR A2", "EXCLUSIVO", "COMPARTIDO"}) {
        SCOPED_TRACE(orden);
        EXPECT_TRUE(otro.strOrden(QString::fromLatin1(orden)).endsWith(QStringLiteral(" 0")));
        const QString strMotivo = otro.strOrden(QStringLiteral("MOTIVO"));
        EXPECT_TRUE(booSustituida(strMotivo)) << strMotivo.toStdString();
    }
    EXPECT_TRUE(Bloqueos(strBD).isEmpty()) << "nothing written into the new file";
    EXPECT_TRUE(dialogos->cajas.empty()) << "the callers say it";

    // Once the programs of the old file have ended, the new file serves.
    ASSERT_TRUE(otro.booTerminar());
    antes.reset();
    auto despues = Puesto();
    EXPECT_TRUE(despues->booConectarAccesoExclusivo());
    EXPECT_TRUE(despues->booConectarAccesoCompartido());
    EXPECT_TRUE(despues->booBloquear(QStringLiteral("RETENEDOR"), QStringLiteral("A1")));
}

// The files of the shared folder removed, replaced or both, in every combination, while
// workstations run there in processes of their own: a third one that starts then gets neither
// exclusive access nor a lock that a running one holds, nor a slot of theirs, and the running ones
// get no exclusive access either. Once they have ended, the folder serves again.
TEST_F(Red, NingunaSustitucionDeFicherosDaExclusivoConOtrosEnMarcha) {
    using Cambio = std::function<void(const QString&)>;
    auto puestos = [](const QString& t) {
        QStringList lst;
        for (const QString& f :
             QDir(t + QStringLiteral("/_Usuarios")).entryList({QStringLiteral("Usuario_*.TXT")}, QDir::Files))
            lst.append(t + QStringLiteral("/_Usuarios/") + f);
        return lst;
    };
    auto sustituir = [](const QString& strFichero, const QByteArray& byt) {
        const QString strNuevo = strFichero + QStringLiteral(".nuevo");
        ASSERT_TRUE(ZJTest::EscribirBytes(strNuevo, byt));
        ASSERT_EQ(
            ::rename(QFile::encodeName(strNuevo).constData(), QFile::encodeName(strFichero).constData()), 0);
    };
    const QByteArray bytBase = ZJTest::LeerBytes(strStage() + QStringLiteral("/PAZ83N05.MDB"));
    const Cambio borrarPuestos = [&](const QString& t) {
        for (const QString& f : puestos(t))
            ASSERT_TRUE(QFile::remove(f));
    };
    const Cambio sustituirPuestos = [&](const QString& t) {
        for (const QString& f : puestos(t))
            ASSERT_NO_FATAL_FAILURE(sustituir(f, QByteArray()));
    };
    const Cambio borrarUsuarios = [](const QString& t) {
        ASSERT_TRUE(QDir(t + QStringLiteral("/_Usuarios")).removeRecursively());
    };
    const Cambio sustituirBase = [&](const QString& t) {
        ASSERT_NO_FATAL_FAILURE(sustituir(t + QStringLiteral("/PAZ83N05.MDB"), bytBase));
    };
    const Cambio borrarYCopiarBase = [&](const QString& t) {
        ASSERT_TRUE(QFile::remove(t + QStringLiteral("/PAZ83N05.MDB")));
        ASSERT_TRUE(ZJTest::EscribirBytes(t + QStringLiteral("/PAZ83N05.MDB"), bytBase));
    };
    const Cambio borrarLaterales = [](const QString& t) {
        for (const QString& f : QDir(t).entryList({QStringLiteral("*.lck")}, QDir::Files))
            ASSERT_TRUE(QFile::remove(t + u'/' + f));
    };
    struct Caso {
        const char* nombre;
        std::vector<Cambio> cambios;
        bool booPrimeroExclusivo; // the first one alone, holding exclusive access
    };
    const Caso casos[] = {
        {"puestos borrados", {borrarPuestos}, false},
        {"puestos sustituidos", {sustituirPuestos}, false},
        {"carpeta de usuarios borrada", {borrarUsuarios}, false},
        {"base sustituida", {sustituirBase}, false},
        {"base sustituida y puestos borrados", {sustituirBase, borrarPuestos}, false},
        {"puestos borrados y base sustituida", {borrarPuestos, sustituirBase}, false},
        {"base sustituida y puestos sustituidos", {sustituirBase, sustituirPuestos}, false},
        {"base borrada y copiada, carpeta de usuarios borrada", {borrarYCopiarBase, borrarUsuarios}, false},
        {"todo", {borrarLaterales, sustituirBase, borrarUsuarios}, false},
        {"exclusivo: puestos borrados", {borrarPuestos}, true},
        {"exclusivo: base sustituida y puestos borrados", {sustituirBase, borrarPuestos}, true},
    };
    int intCaso = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const QString strCaso = dir.filePath(QStringLiteral("caso %1").arg(++intCaso));
        ASSERT_TRUE(QDir().mkpath(strCaso));
        ASSERT_TRUE(ZJTest::EscribirBytes(strCaso + QStringLiteral("/PAZ83N05.MDB"), bytBase));
        QString r;
        PuestoRemoto primero, segundo;
        ASSERT_NO_FATAL_FAILURE(IniciarConA1(primero, strPrograma, strCaso));
        if (c.booPrimeroExclusivo) {
            ASSERT_EQ(primero.strOrden(QStringLiteral("EXCLUSIVO")), QStringLiteral("EXCLUSIVO 1"));
        } else {
            ASSERT_TRUE(segundo.booIniciar(strPrograma, strCaso, r)) << r.toStdString();
            ASSERT_EQ(r, QStringLiteral("LISTO Usuario_0002.TXT 1"));
        }
        for (const Cambio& f : c.cambios)
            ASSERT_NO_FATAL_FAILURE(f(strCaso));

        {
            PuestoRemoto nuevo;
            ASSERT_TRUE(nuevo.booIniciar(strPrograma, strCaso, r)) << r.toStdString();
            if (r.endsWith(QStringLiteral(" 1"))) {
                EXPECT_FALSE(r.contains(QStringLiteral("Usuario_0001.TXT"))) << r.toStdString();
                EXPECT_FALSE(r.contains(QStringLiteral("Usuario_0002.TXT"))) << r.toStdString();
            } else {
                EXPECT_NE(nuevo.strOrden(QStringLiteral("MOTIVO")).trimmed(), QStringLiteral("MOTIVO"))
                    << "said why";
            }
            EXPECT_EQ(nuevo.strOrden(QStringLiteral("EXCLUSIVO")), QStringLiteral("EXCLUSIVO 0"));
            EXPECT_TRUE(nuevo.strOrden(QStringLiteral("BLOQUEAR RETENEDOR A1"))
                            .startsWith(QStringLiteral("BLOQUEAR 0")));
            EXPECT_TRUE(nuevo.booTerminar());
        }
        if (!c.booPrimeroExclusivo) {
            EXPECT_EQ(primero.strOrden(QStringLiteral("EXCLUSIVO")), QStringLiteral("EXCLUSIVO 0"));
            EXPECT_EQ(segundo.strOrden(QStringLiteral("EXCLUSIVO")), QStringLiteral("EXCLUSIVO 0"));
            ASSERT_TRUE(segundo.booTerminar());
        }
        ASSERT_TRUE(primero.booTerminar());

        PuestoRemoto despues;
        ASSERT_TRUE(despues.booIniciar(strPrograma, strCaso, r)) << r.toStdString();
        EXPECT_EQ(r, QStringLiteral("LISTO Usuario_0001.TXT 1"));
        EXPECT_EQ(despues.strOrden(QStringLiteral("EXCLUSIVO")), QStringLiteral("EXCLUSIVO 1"));
        EXPECT_EQ(despues.strOrden(QStringLiteral("BLOQUEAR RETENEDOR A1")), QStringLiteral("BLOQUEAR 1"));
        EXPECT_TRUE(despues.booTerminar());
    }
}

// A switch to exclusive access and back, or a refused one, keeps the locks the workstation holds:
// another workstation cannot take them meanwhile.
TEST_F(Red, BloqueosSeConservanAlCambiarDeAcceso) {
    auto yo = Puesto();
    ASSERT_TRUE(yo->booBloquear(QStringLiteral("RETENEDOR"), QStringLiteral("12345678Z")));
    ASSERT_TRUE(yo->booConectarAccesoExclusivo());
    ASSERT_TRUE(yo->booConectarAccesoCompartido());
    EXPECT_EQ(Bloqueos(strBD), QStringList{QStringLiteral("RETENEDOR|12345678Z|Usuario_0001.TXT")});
    PuestoRemoto otro;
    QString r;
    ASSERT_TRUE(otro.booIniciar(strPrograma, strTrabajo, r)) << r.toStdString();
    EXPECT_EQ(otro.strOrden(QStringLiteral("BLOQUEAR RETENEDOR 12345678Z")),
              QStringLiteral("BLOQUEAR 0 Usuario_0001.TXT"));
    // Refused while the other runs: still held.
    EXPECT_FALSE(yo->booConectarAccesoExclusivo());
    EXPECT_EQ(otro.strOrden(QStringLiteral("BLOQUEAR RETENEDOR 12345678Z")),
              QStringLiteral("BLOQUEAR 0 Usuario_0001.TXT"));
    EXPECT_TRUE(yo->booBloquear(QStringLiteral("RETENEDOR"), QStringLiteral("12345678Z")));
    ASSERT_TRUE(otro.booTerminar());
    // Released at shut-down as before.
    yo.reset();
    EXPECT_TRUE(Bloqueos(strBD).isEmpty());
}

// A lock database that is missing, empty, foreign or damaged is not "another user": the refusal
// says what is wrong, naming the file; so does a full disk when a lock is written.
TEST_F(Red, FallosDeLaBaseDeBloqueosDicenSuCausa) {
    struct Caso {
        const char* nombre;
        std::function<void(const QString&)> preparar;
        const char* texto; // a part of the cause
    };
    const Caso casos[] = {
        {"falta", [](const QString& f) { ASSERT_TRUE(QFile::remove(f)); }, "No se encuentra el archivo"},
        {"vacia", [](const QString& f) { ASSERT_TRUE(ZJTest::EscribirBytes(f, QByteArray())); },
         "PAZ83N05.MDB"},
        {"ajena",
         [](const QString& f) {
             ASSERT_TRUE(QFile::remove(f));
             EjecutarSQL(f, QStringLiteral("CREATE TABLE OTRA (A TEXT);"));
         },
         "BLOQUEOS"},
        {"texto", [](const QString& f) { ASSERT_TRUE(ZJTest::EscribirBytes(f, QByteArray(4096, 'x'))); },
         "PAZ83N05.MDB"},
    };
    const QByteArray bytOriginal = ZJTest::LeerBytes(strBD);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ASSERT_TRUE(ZJTest::EscribirBytes(strBD, bytOriginal));
        c.preparar(strBD);
        const QByteArray bytAntes = ZJTest::LeerBytes(strBD);
        clsGestorRed red;
        ASSERT_TRUE(red.booInicializar(strUsuarios));
        red.strBD_RED = strBD;
        EXPECT_FALSE(red.booConectarAccesoCompartido());
        EXPECT_FALSE(red.booConectado());
        EXPECT_NE(red.errorUltimo().lngNumero, ZJ05_GESBAS::ErroresBD::lngFICHERO_EN_USO);
        EXPECT_TRUE(red.errorUltimo().strDescripcion.contains(QString::fromUtf8(c.texto)))
            << red.errorUltimo().strDescripcion.toStdString();
        EXPECT_EQ(ZJTest::LeerBytes(strBD), bytAntes) << "a refused file is left as it was";
    }

    // Another workstation holding it exclusively is the one case of "in use".
    ASSERT_TRUE(ZJTest::EscribirBytes(strBD, bytOriginal));
    auto exclusivo = Puesto();
    ASSERT_TRUE(exclusivo->booConectarAccesoExclusivo());
    clsGestorRed red;
    ASSERT_TRUE(red.booInicializar(strUsuarios));
    red.strBD_RED = strBD;
    EXPECT_FALSE(red.booConectarAccesoCompartido());
    EXPECT_EQ(red.errorUltimo().lngNumero, ZJ05_GESBAS::ErroresBD::lngFICHERO_EN_USO);
    exclusivo.reset();

    // A full disk when a lock is written: refused with that cause, nobody named as its holder.
    PruebaBD::FallosFichero fallos;
    auto yo = Puesto();
    fallos.DiscoLleno(strBD);
    EXPECT_FALSE(yo->booBloquear(QStringLiteral("RETENEDOR"), QStringLiteral("A1")));
    EXPECT_TRUE(yo->strUsuarioenLinea.isEmpty());
    EXPECT_EQ(yo->errorUltimo().lngNumero, ZJ05_GESBAS::ErroresBD::lngDISCO_LLENO);
    EXPECT_EQ(yo->strMotivoRechazo(QStringLiteral("ocupado")), yo->errorUltimo().strDescripcion);
    EXPECT_TRUE(dialogos->cajas.empty()) << "the callers say it";
    // Refused because another workstation holds it: the callers' own message.
    fallos.Limpiar();
    auto otro = Puesto();
    ASSERT_TRUE(otro->booBloquear(QStringLiteral("RETENEDOR"), QStringLiteral("B1")));
    EXPECT_FALSE(yo->booBloquear(QStringLiteral("RETENEDOR"), QStringLiteral("B1")));
    EXPECT_FALSE(yo->errorUltimo().booHay());
    EXPECT_EQ(yo->strMotivoRechazo(QStringLiteral("ocupado")), QStringLiteral("ocupado"));
}

// The other workstation's side. Runs only when started by PuestoRemoto.
TEST(DISABLED_PuestoRemoto, Ejecutar) {
    const QString strPrograma = qEnvironmentVariable("ZJ_PUESTO_PROGRAMA");
    const QString strTrabajo = qEnvironmentVariable("ZJ_PUESTO_TRABAJO");
    if (strPrograma.isEmpty() || strTrabajo.isEmpty()) GTEST_SKIP() << "started by the network tests only";
    GuionDialogosActivo dialogos;
    Plataforma::FijarCarpetaPrograma(strPrograma);
    auto responder = [](const QString& s) { std::cout << "\n@@ " << s.toStdString() << std::endl; };
    {
        clsGestorRed red;
        const bool booActivo = red.booInicializar(strTrabajo + QStringLiteral("/_Usuarios"));
        red.strBD_RED = strTrabajo + QStringLiteral("/PAZ83N05.MDB");
        const bool booConectado = booActivo && red.booConectarAccesoCompartido();
        responder(QStringLiteral("LISTO %1 %2").arg(red.strUsuario()).arg(booConectado ? 1 : 0));
        std::string linea;
        while (std::getline(std::cin, linea)) {
            const QStringList orden = QString::fromStdString(linea).split(u' ', Qt::SkipEmptyParts);
            if (orden.isEmpty()) continue;
            if (orden[0] == QLatin1StringView("FIN")) break;
            if (orden[0] == QLatin1StringView("EXCLUSIVO")) {
                responder(QStringLiteral("EXCLUSIVO %1").arg(red.booConectarAccesoExclusivo() ? 1 : 0));
            } else if (orden[0] == QLatin1StringView("MOTIVO")) {
                responder(QStringLiteral("MOTIVO ") + red.errorUltimo().strDescripcion);
            } else if (orden[0] == QLatin1StringView("COMPARTIDO")) {
                responder(QStringLiteral("COMPARTIDO %1").arg(red.booConectarAccesoCompartido() ? 1 : 0));
            } else if (orden[0] == QLatin1StringView("BLOQUEAR") && orden.size() == 3) {
                const bool booBloqueado = red.booBloquear(orden[1], orden[2]);
                responder(
                    (QStringLiteral("BLOQUEAR %1 %2").arg(booBloqueado ? 1 : 0).arg(red.strUsuarioenLinea))
                        .trimmed());
            } else {
                responder(QStringLiteral("?"));
            }
        }
    }
    responder(QStringLiteral("FIN"));
}

} // namespace

// The backup and restore runs on a real working database: the bytes of the backup file (read back
// by an independent decoder of the compressed format), round trips compared by the sqlite3 tool's
// dump and by cmp, backups crafted to attack or damaged, and a failure forced at every step.
#include "ApoyoGestorCopias.h"
#include "clsCompresorPkware.h"

#include <QProcess>
#include <QStandardPaths>

using namespace ApoyoGestorCopias;

namespace {

// The decoder of the compressed format that Debian ships, on the file from a byte offset.
bool booDynamite(const QString& strEntrada, const QString& strSalida, qint64 lngDesde) {
    const QString strPrograma = QStandardPaths::findExecutable("dynamite");
    if (strPrograma.isEmpty()) {
        ADD_FAILURE() << "dynamite is not installed (scripts/install-deps)";
        return false;
    }
    QProcess p;
    p.start(strPrograma, {strEntrada, strSalida, QString::number(lngDesde)});
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool booCmp(const QString& a, const QString& b) {
    QProcess p;
    p.start(QStandardPaths::findExecutable("cmp"), {a, b});
    return p.waitForFinished(60000) && p.exitCode() == 0;
}

QString Dump(const QString& strBD) {
    return Sqlite3(strBD, ".dump\n");
}

using Copias = PruebaCopias;

TEST_F(Copias, UnFicheroDaUnaCabeceraDe185BytesYSuCuerpoLoDescomprimeDynamite) {
    const QString strCopia = Salvar();
    ASSERT_EQ(strCopia, strCopias + "/copia.QVS");
    const QByteArray b = ZJTest::LeerBytes(strCopia);
    ASSERT_GT(b.size(), 185);
    const QByteArray bytTam = QByteArray::number(QFileInfo(strBD).size());
    const QByteArray bytComp = QByteArray::number(b.size() - 185);
    // The header as the format lays it out, field by field.
    const QByteArray esperada =
        "185       " + QByteArray("COP_Z83_2005").leftJustified(40) +
        QByteArray("07/03/2005").leftJustified(12) + QByteArray("09:05:03").leftJustified(10) +
        QByteArray("Comentario").leftJustified(40) + QByteArray("1").leftJustified(6) + "\r\n" +
        QByteArray().leftJustified(30) + QByteArray("PAZ83W05.MDB").leftJustified(15) +
        bytComp.leftJustified(9) + bytTam.leftJustified(9) + "\r\n";
    EXPECT_EQ(b.left(185), esperada);
    // Binary mode (0), dictionary of 4096 bytes (6).
    EXPECT_EQ(b.mid(185, 2).toHex(), QByteArray("0006"));
    // The body, from byte 186 to the end, is the database itself.
    const QString strSalida = dir.filePath("dynamite.out");
    ASSERT_TRUE(booDynamite(strCopia, strSalida, 185));
    EXPECT_TRUE(booCmp(strSalida, strBD));
    // Nothing is left behind: no temporary files, here or in the temporary folder.
    EXPECT_EQ(Arbol(strCopias), QStringList{"copia.QVS"});
    EXPECT_TRUE(Arbol(strTemporal).isEmpty()) << Arbol(strTemporal).join(' ').toStdString();
    EXPECT_EQ(Arbol(strTrabajo), QStringList{"PAZ83W05.MDB"});
    EXPECT_TRUE(guion->cajas.empty()) << Textos().join(" | ").toStdString();
}

TEST_F(Copias, SinFicherosLaCabeceraEsDe120BytesYNoHayCuerpos) {
    auto cs = std::make_unique<clsGestorCopiaSeguridad>();
    cs->strClave = "COP_Z83_2005";
    cs->strCarpetaTrabajo = strTrabajo;
    cs->strCarpetaSeleccionArchivos = strCopias;
    cs->fnAhora = [] { return QDateTime(QDate(2005, 12, 31), QTime(23, 59, 59)); };
    ResponderGuardar("vacia.bak");
    QString strFichero;
    bool booCancelado = true;
    ASSERT_TRUE(cs->booSalvar(strFichero, booCancelado));
    EXPECT_FALSE(booCancelado);
    EXPECT_EQ(strFichero, strCopias + "/vacia.QVS");
    const QByteArray b = ZJTest::LeerBytes(strFichero);
    EXPECT_EQ(b, "120       " + QByteArray("COP_Z83_2005").leftJustified(40) +
                     QByteArray("31/12/2005").leftJustified(12) + QByteArray("23:59:59").leftJustified(10) +
                     QByteArray("Comentario").leftJustified(40) + QByteArray("0").leftJustified(6) + "\r\n");
}

TEST_F(Copias, IdaYVueltaDejaLaMismaBaseDeDatos) {
    const QString strDumpAntes = Dump(strBD);
    const QString strCopia = Salvar();
    // The data change after the backup; the restore brings the saved ones back, carried into the
    // working database's own design (the same version, too: never the file itself).
    Sqlite3(strBD, "DELETE FROM PERCEPTOR; DELETE FROM MK4R; UPDATE PERSONAS SET NOMBRE = 'OTRO';");
    bool booCancelado = true;
    ASSERT_TRUE(Restaurar(strCopia, booCancelado)) << Textos().join(" | ").toStdString();
    EXPECT_FALSE(booCancelado);
    EXPECT_EQ(Dump(strBD), strDumpAntes);
    ApoyoBD::ComprobarIntegridad(strBD);
    // The old one is kept under "_bak"; the unpacking folder is gone.
    EXPECT_EQ(Sqlite3(strTrabajo + "/_bak/PAZ83W051.BAK", "SELECT DISTINCT NOMBRE FROM PERSONAS;").trimmed(),
              "OTRO");
    EXPECT_FALSE(QFileInfo::exists(strTrabajo + "/_TmpCs"));
    EXPECT_TRUE(Arbol(strTemporal).isEmpty());
    // Only the report's own confirmation was asked.
    EXPECT_EQ(guion->cajas.size(), 1u) << Textos().join(" | ").toStdString();
}

} // namespace

namespace {

// A working database of a later design: PERSONAS rebuilt with its columns in another order and
// some of them gone; another version number and one more destination.
const char* const DISEÑO_POSTERIOR = R"sql(
PRAGMA foreign_keys=OFF;
DROP TABLE PERSONAS;
CREATE TABLE PERSONAS (
  CP        TEXT(5),
  NOMBRE    TEXT(40),
  NIF       TEXT(9)  NOT NULL COLLATE NOCASE PRIMARY KEY,
  MUNICIPIO TEXT(30)
);
INSERT INTO T_VERSION (NUMERO) VALUES (2);
INSERT INTO T_DESTINOS (DESTINO, TXT_CAS, TXT_EUS) VALUES ('X', 'Otro', 'Beste');
INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('99999999R', 'Solo en el actual');
)sql";

TEST_F(Copias, OtraVersionTraeLasTablasRegistradasPorNombreDeColumna) {
    const QString strCopia = Salvar();
    const QString strOrigen = dir.filePath("origen.MDB");
    ASSERT_TRUE(QFile::copy(strBD, strOrigen));
    // The program now runs on the later design, with other data.
    NuevaBD(strBD, U(DISEÑO_POSTERIOR));
    const QString strDestinos = Sqlite3(strBD, "SELECT * FROM T_DESTINOS ORDER BY 1;");
    bool booCancelado = true;
    ASSERT_TRUE(Restaurar(strCopia, booCancelado)) << Textos().join(" | ").toStdString();
    EXPECT_FALSE(booCancelado);

    // Each column where the design has it, by name.
    EXPECT_EQ(Sqlite3(strBD, "SELECT NIF, NOMBRE, CP FROM PERSONAS ORDER BY NIF;"),
              Sqlite3(strOrigen, "SELECT NIF, NOMBRE, CP FROM PERSONAS ORDER BY NIF;"));
    EXPECT_EQ(Sqlite3(strBD, "SELECT name FROM pragma_table_info('PERSONAS') ORDER BY cid;")
                  .split('\n', Qt::SkipEmptyParts),
              QStringList({"CP", "NOMBRE", "NIF", "MUNICIPIO"}));
    MismasFilas(strBD, strOrigen, {"PRESENTADOR", "RETENEDOR", "PERCEPTOR", "MK4R", "MARCAS_IMPORTACION"});
    // The tables without data carried over are the current database's.
    EXPECT_EQ(Sqlite3(strBD, "SELECT * FROM T_DESTINOS ORDER BY 1;"), strDestinos);
    EXPECT_EQ(Sqlite3(strBD, "SELECT MAX(NUMERO) FROM T_VERSION;").trimmed(), "2");
    ApoyoBD::ComprobarIntegridad(strBD);
    EXPECT_EQ(Sqlite3(strTrabajo + "/_bak/PAZ83W051.BAK", "SELECT NOMBRE FROM PERSONAS;").trimmed(),
              U("Solo en el actual"));
}

// A backup taken apart and put together again with one thing changed; the good one first.
struct Manipulacion {
    const char* nombre;
    std::function<void(Partes&)> cambiar;
    bool booSeRecupera;
};

TEST_F(Copias, CopiasManipuladasSeRechazanSinTocarNadaFueraDeTmpCs) {
    const QString strBuena = Salvar("buena");
    const QByteArray bytBuena = ZJTest::LeerBytes(strBuena);
    const Partes buena = Partes::De(bytBuena);
    const qint64 lngTamOrig = QFileInfo(strBD).size();
    // A body that expands to something that is no database.
    const QString strTexto = dir.filePath("texto.txt");
    ASSERT_TRUE(ZJTest::EscribirBytes(strTexto, QByteArray(20000, 'x')));
    ASSERT_TRUE(clsCompresorPkware().bPKWCompress(strTexto, dir.filePath("texto.pk"), 0));
    const QByteArray bytTexto = ZJTest::LeerBytes(dir.filePath("texto.pk"));
    QFile::remove(strTexto);
    QFile::remove(dir.filePath("texto.pk"));

    const std::vector<Manipulacion> casos = {
        {"ruta relativa", [](Partes& p) { Partes::Campo(p.entradas[0], 30, 15, "../x"); }, false},
        {"ruta absoluta", [](Partes& p) { Partes::Campo(p.entradas[0], 30, 15, "/tmp/x"); }, false},
        {"subcarpeta", [](Partes& p) { Partes::Campo(p.entradas[0], 0, 30, ".."); }, false},
        {"otro fichero", [](Partes& p) { Partes::Campo(p.entradas[0], 30, 15, "PAZ83N05.MDB"); }, false},
        {"dos entradas",
         [](Partes& p) {
             p.entradas << p.entradas[0];
             p.cuerpos += p.cuerpos;
             p.Recontar();
         },
         false},
        {"ninguna entrada",
         [](Partes& p) {
             p.entradas.clear();
             p.cuerpos.clear();
             p.Recontar();
         },
         false},
        {"truncada", [](Partes& p) { p.cuerpos.chop(1); }, false},
        {"bytes de más", [](Partes& p) { p.cuerpos += "x"; }, false},
        {"TAMORIG menor",
         [=](Partes& p) { Partes::Campo(p.entradas[0], 54, 9, QByteArray::number(lngTamOrig - 1)); }, false},
        {"TAMORIG mayor",
         [=](Partes& p) { Partes::Campo(p.entradas[0], 54, 9, QByteArray::number(lngTamOrig + 1)); }, false},
        {"TAMORIG no numérico", [](Partes& p) { Partes::Campo(p.entradas[0], 54, 9, "12a"); }, false},
        {"cuerpo cortado con su tamaño",
         [](Partes& p) {
             p.cuerpos.chop(7);
             Partes::Campo(p.entradas[0], 45, 9, QByteArray::number(p.cuerpos.size()));
         },
         false},
        {"cuerpo dañado",
         [](Partes& p) {
             for (int i = 40; i < 60; ++i)
                 p.cuerpos[i] = static_cast<char>(p.cuerpos[i] ^ 0x5a);
         },
         false},
        {"no es una base de datos",
         [&](Partes& p) {
             p.cuerpos = bytTexto;
             Partes::Campo(p.entradas[0], 45, 9, QByteArray::number(bytTexto.size()));
             Partes::Campo(p.entradas[0], 54, 9, "20000");
         },
         false},
        {"longitud de cabecera", [](Partes& p) { Partes::Campo(p.linea1, 0, 10, "186"); }, false},
        {"sin fin de línea", [](Partes& p) { p.linea1[119] = ' '; }, false},
        {"otra clave", [](Partes& p) { Partes::Campo(p.linea1, 10, 40, "COP_Z83_2004"); }, false},
        {"clave en minúsculas", [](Partes& p) { Partes::Campo(p.linea1, 10, 40, "cop_z83_2005"); }, true},
        {"nombre en minúsculas", [](Partes& p) { Partes::Campo(p.entradas[0], 30, 15, "paz83w05.mdb"); },
         true},
    };
    QFile::remove(strBuena);
    // The data to be replaced: other than the backup's.
    Sqlite3(strBD, "DELETE FROM MK4R; DELETE FROM PERCEPTOR;");
    for (const Manipulacion& c : casos) {
        SCOPED_TRACE(c.nombre);
        Partes p = buena;
        c.cambiar(p);
        const QString strFichero = strCopias + "/manipulada.QVS";
        ASSERT_TRUE(ZJTest::EscribirBytes(strFichero, p.Juntar()));
        const QByteArray bytAntes = Sha256(strBD);
        const QStringList arbolAntes = ArbolSinCandados();
        guion->cajas.clear();
        bool booCancelado = true;
        const bool booBien =
            Restaurar(strFichero, booCancelado, c.booSeRecupera ? Informe::Aceptar : Informe::NoSeMuestra);
        EXPECT_FALSE(booCancelado);
        EXPECT_EQ(booBien, c.booSeRecupera);
        if (c.booSeRecupera) {
            EXPECT_EQ(Sqlite3(strBD, "SELECT COUNT(*) FROM PERCEPTOR;").trimmed(), "3");
            // Back to the data to be replaced for the next case.
            Sqlite3(strBD, "DELETE FROM MK4R; DELETE FROM PERCEPTOR;");
            QDir(strTrabajo + "/_bak").removeRecursively();
        } else {
            EXPECT_EQ(Sha256(strBD), bytAntes);
            EXPECT_EQ(ArbolSinCandados(), arbolAntes);
            // The user is told why.
            EXPECT_FALSE(guion->cajas.empty());
        }
        QFile::remove(strFichero);
    }
}

} // namespace

namespace {

using ZJ05_GESCS::PasosCopia::lstRESTAURAR;
using ZJ05_GESCS::PasosCopia::lstSALVAR;

TEST_F(Copias, UnFalloEnCualquierPasoDeLaCopiaDejaLaCopiaAnteriorYNadaMas) {
    const QString strAnterior = Salvar();
    const QByteArray bytAnterior = ZJTest::LeerBytes(strAnterior);
    Sqlite3(strBD, "UPDATE PERSONAS SET NOMBRE = 'CAMBIADO';");
    const QByteArray bytBD = Sha256(strBD);
    const QStringList arbol = Arbol(dir.path());
    for (const QString& strPaso : lstSALVAR) {
        SCOPED_TRACE(strPaso.toStdString());
        auto cs = Gestor();
        int intVeces = 0;
        cs->fnFallo = [&](const QString& p) { return p == strPaso && ++intVeces == 1; };
        ResponderGuardar("copia");
        guion->cajas.clear();
        guion->EncolarRespuesta(RespuestaDialogo::Si); // replace the old one
        QString strFichero;
        bool booCancelado = true;
        EXPECT_FALSE(cs->booSalvar(strFichero, booCancelado));
        EXPECT_FALSE(booCancelado);
        EXPECT_EQ(intVeces, 1) << "the step was not reached";
        EXPECT_TRUE(ZJTest::LeerBytes(strAnterior) == bytAnterior);
        EXPECT_EQ(Sha256(strBD), bytBD);
        EXPECT_EQ(Arbol(dir.path()), arbol);
        // The question, then what went wrong.
        EXPECT_GE(guion->cajas.size(), 1u);
    }
    // Without a fault the old backup is replaced.
    auto cs = Gestor();
    ResponderGuardar("copia");
    guion->EncolarRespuesta(RespuestaDialogo::Si);
    QString strFichero;
    bool booCancelado = true;
    ASSERT_TRUE(cs->booSalvar(strFichero, booCancelado));
    EXPECT_FALSE(ZJTest::LeerBytes(strAnterior) == bytAnterior);
    EXPECT_EQ(Arbol(dir.path()), arbol);
}

TEST_F(Copias, UnFalloEnCualquierPasoDeLaRecuperacionDejaLaBaseDeDatosYNadaMas) {
    const QString strCopia = Salvar();
    for (const bool booOtraVersion : {false, true}) {
        Sqlite3(strBD, booOtraVersion ? "INSERT INTO T_VERSION (NUMERO) VALUES (7); DELETE FROM MK4R;"
                                      : "DELETE FROM MK4R;");
        const QByteArray bytBD = Sha256(strBD);
        const QStringList arbol = ArbolSinCandados();
        for (const QString& strPaso : lstRESTAURAR) {
            // The rows are carried over only between versions.
            if (strPaso == ZJ05_GESCS::PasosCopia::TRANSFERIR && !booOtraVersion) continue;
            SCOPED_TRACE(strPaso.toStdString() + (booOtraVersion ? " (otra versión)" : ""));
            auto cs = Gestor();
            int intVeces = 0;
            cs->fnFallo = [&](const QString& p) { return p == strPaso && ++intVeces == 1; };
            guion->cajas.clear();
            bool booCancelado = true;
            const bool booInforme =
                lstRESTAURAR.indexOf(strPaso) > lstRESTAURAR.indexOf(ZJ05_GESCS::PasosCopia::INTEGRIDAD);
            EXPECT_FALSE(Restaurar(strCopia, booCancelado,
                                   booInforme ? Informe::Aceptar : Informe::NoSeMuestra, true, cs.get()));
            EXPECT_FALSE(booCancelado);
            EXPECT_EQ(intVeces, 1) << "the step was not reached";
            EXPECT_EQ(Sha256(strBD), bytBD);
            EXPECT_EQ(ArbolSinCandados(), arbol);
            EXPECT_FALSE(guion->cajas.empty());
        }
    }
}

TEST_F(Copias, UnaCarpetaDeSoloLecturaNoPierdeNada) {
    const QString strAnterior = Salvar();
    const QByteArray bytAnterior = ZJTest::LeerBytes(strAnterior);
    const QByteArray bytBD = Sha256(strBD);
    const QStringList arbol = ArbolSinCandados();
    QFile::setPermissions(strCopias, QFile::ReadOwner | QFile::ExeOwner);
    {
        ZJTest::PermisosComoUsuario permisos;
        auto cs = Gestor();
        ResponderGuardar("copia");
        guion->EncolarRespuesta(RespuestaDialogo::Si);
        QString strFichero;
        bool booCancelado = true;
        EXPECT_FALSE(cs->booSalvar(strFichero, booCancelado));
        // The backup file could not be written at all.
        EXPECT_TRUE(strFichero.isEmpty());
        EXPECT_TRUE(Titulos().contains("Crear fichero"));
    }
    QFile::setPermissions(strCopias, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(ZJTest::LeerBytes(strAnterior) == bytAnterior);
    EXPECT_EQ(ArbolSinCandados(), arbol);

    // A work folder that cannot take the new database: the restore changes nothing.
    Sqlite3(strBD, "DELETE FROM MK4R;");
    const QByteArray bytCambiada = Sha256(strBD);
    QFile::setPermissions(strTrabajo, QFile::ReadOwner | QFile::ExeOwner);
    {
        ZJTest::PermisosComoUsuario permisos;
        bool booCancelado = true;
        guion->cajas.clear();
        auto cs = Gestor();
        EXPECT_FALSE(cs->booRestaurar(booCancelado, true));
        EXPECT_EQ(Textos(), QStringList{"No se pudo crear '" + strTrabajo + "/_TmpCs'."});
    }
    QFile::setPermissions(strTrabajo, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(Sha256(strBD), bytCambiada);
    (void)bytBD;
}

TEST_F(Copias, CancelarONoSobrescribirNoEscribeNada) {
    const QString strAnterior = Salvar();
    const QByteArray bytAnterior = ZJTest::LeerBytes(strAnterior);
    struct Caso {
        const char* nombre;
        bool booDialogo;
        const char* idioma;
        const char* pregunta;
    };
    for (const Caso& c :
         {Caso{"diálogo", false, "C", nullptr},
          Caso{"no sobrescribir", true, "C", "El Fichero ya existe ¿Desea sobreescribirlo?"},
          Caso{"no sobrescribir, euskera", true, " e ", "Fitxategi hau badago. Gainean idatzi nahi duzu?"}}) {
        SCOPED_TRACE(c.nombre);
        auto cs = Gestor();
        cs->strIdioma = U(c.idioma);
        ResponderGuardar("copia.old.qvs", c.booDialogo);
        guion->cajas.clear();
        guion->EncolarRespuesta(RespuestaDialogo::No);
        QString strFichero = "sin tocar";
        bool booCancelado = false;
        EXPECT_TRUE(cs->booSalvar(strFichero, booCancelado));
        EXPECT_TRUE(booCancelado);
        if (c.pregunta) {
            EXPECT_EQ(strFichero, strAnterior);
            ASSERT_EQ(guion->cajas.size(), 1u);
            EXPECT_EQ(guion->cajas[0].strTexto, U(c.pregunta));
            EXPECT_EQ(guion->cajas[0].strTitulo, "Darizido Tavru Pernosta");
            EXPECT_EQ(guion->cajas[0].botones, Plataforma::BotonesDialogo::SiNo);
            EXPECT_EQ(guion->cajas[0].icono, Plataforma::IconoDialogo::Pregunta);
        } else {
            EXPECT_EQ(strFichero, "sin tocar");
            EXPECT_TRUE(guion->cajas.empty());
            guion->EncolarRespuesta(RespuestaDialogo::No);
        }
        EXPECT_TRUE(ZJTest::LeerBytes(strAnterior) == bytAnterior);
        EXPECT_EQ(Arbol(strCopias), QStringList{"copia.QVS"});
    }
}

TEST_F(Copias, LaCarpetaDeTrabajoVaciaORelativaSeRechaza) {
    for (const char* carpeta : {"", "  ", "trabajo", "./trabajo", "/no/existe"}) {
        SCOPED_TRACE(carpeta);
        const QString strActual = QDir::currentPath();
        // Run from the test's folder: a relative work folder would name a real folder there.
        QDir::setCurrent(dir.path());
        auto cs = Gestor();
        cs->strCarpetaTrabajo = U(carpeta);
        guion->cajas.clear();
        bool booCancelado = false;
        EXPECT_FALSE(cs->booRestaurar(booCancelado, true));
        QString strFichero;
        EXPECT_FALSE(cs->booSalvar(strFichero, booCancelado));
        QDir::setCurrent(strActual);
        ASSERT_EQ(guion->cajas.size(), 2u);
        EXPECT_TRUE(
            guion->cajas[0].strTexto.startsWith("La carpeta de trabajo '" + U(carpeta) + "' no es válida"));
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("trabajo/_TmpCs")));
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("_TmpCs")));
    }
}

// The unpacking folder is deleted exactly, and no link in it or of its name is followed.
TEST_F(Copias, TmpCsSeBorraSinSeguirEnlaces) {
    const QString strCopia = Salvar();
    const QString strFuera = dir.filePath("fuera");
    ASSERT_TRUE(QDir().mkpath(strFuera));
    ASSERT_TRUE(ZJTest::EscribirBytes(strFuera + "/importante.txt", "keep"));
    for (const bool booEnlaceCarpeta : {true, false}) {
        SCOPED_TRACE(booEnlaceCarpeta ? "_TmpCs is a link" : "links inside _TmpCs");
        const QString strTmp = strTrabajo + "/_TmpCs";
        QDir(strTmp).removeRecursively();
        QFile::remove(strTmp);
        if (booEnlaceCarpeta) {
            ASSERT_TRUE(QFile::link(strFuera, strTmp));
        } else {
            ASSERT_TRUE(QDir().mkpath(strTmp + "/sub"));
            ASSERT_TRUE(QFile::link(strFuera, strTmp + "/sub/enlace"));
            ASSERT_TRUE(QFile::link(strFuera + "/importante.txt", strTmp + "/PAZ83W05.MDB"));
            ASSERT_TRUE(ZJTest::EscribirBytes(strTmp + "/resto.tmp", "old"));
        }
        bool booCancelado = true;
        EXPECT_TRUE(Restaurar(strCopia, booCancelado)) << Textos().join(" | ").toStdString();
        EXPECT_EQ(Arbol(strFuera), QStringList{"importante.txt"});
        EXPECT_EQ(ZJTest::LeerBytes(strFuera + "/importante.txt"), QByteArray("keep"));
        EXPECT_FALSE(QFileInfo::exists(strTmp));
        EXPECT_FALSE(QFileInfo(strTmp).isSymLink());
        QDir(strTrabajo + "/_bak").removeRecursively();
    }
}

TEST_F(Copias, AceptacionDelContenido) {
    const QString strCopia = Salvar();
    Sqlite3(strBD, "DELETE FROM MK4R;");
    const QByteArray bytBD = Sha256(strBD);
    // The report cancelled: cancelled, nothing changed.
    bool booCancelado = false;
    EXPECT_TRUE(Restaurar(strCopia, booCancelado, Informe::Cancelar));
    EXPECT_TRUE(booCancelado);
    EXPECT_EQ(Sha256(strBD), bytBD);
    EXPECT_FALSE(QFileInfo::exists(strTrabajo + "/_TmpCs"));

    // The open dialog cancelled.
    {
        auto cs = Gestor();
        ventanas.Agregar("F_ELEGIR", [](QDialog& d) { Control<QPushButton>(&d, "cmd", 1)->click(); });
        booCancelado = false;
        EXPECT_TRUE(cs->booRestaurar(booCancelado, true));
        EXPECT_TRUE(booCancelado);
        EXPECT_FALSE(QFileInfo::exists(strTrabajo + "/_TmpCs"));
    }

    // A backup of a database without the declarants' summary is of another year.
    const QString strAntigua = [&] {
        Sqlite3(strBD, "DROP VIEW RESUMEN_DECLARANTES;");
        const QString s = Salvar("antigua");
        NuevaBD(strBD, U(DATOS));
        Sqlite3(strBD, "DELETE FROM MK4R;");
        return s;
    }();
    const QByteArray bytOtra = Sha256(strBD);
    for (const char* idioma : {"C", "E"}) {
        guion->cajas.clear();
        auto cs = Gestor();
        cs->strIdioma = U(idioma);
        booCancelado = false;
        EXPECT_TRUE(Restaurar(strAntigua, booCancelado, Informe::NoSeMuestra, true, cs.get()));
        EXPECT_TRUE(booCancelado);
        ASSERT_EQ(guion->cajas.size(), 1u);
        EXPECT_EQ(guion->cajas[0].strTitulo, "QVS");
        EXPECT_EQ(
            guion->cajas[0].strTexto,
            U(idioma) == "C"
                ? U("No se recuperarán los datos por no ser una copia de seguridad de este ejercicio")
                : U("Ez dira berreskuratuko datuak ez izateagaitik oraingo ekitaldikoak segurtasun-kopia"));
        EXPECT_EQ(Sha256(strBD), bytOtra);
    }
    // Without queries to show, the content is accepted without a report.
    auto cs = Gestor();
    cs->colConsultas->Vaciar();
    guion->cajas.clear();
    booCancelado = true;
    EXPECT_TRUE(Restaurar(strAntigua, booCancelado, Informe::NoSeMuestra, true, cs.get()));
    EXPECT_FALSE(booCancelado);
    // The data came in; the working database keeps its own stored queries.
    EXPECT_EQ(
        Sqlite3(strBD, "SELECT COUNT(*) FROM sqlite_master WHERE name = 'RESUMEN_DECLARANTES';").trimmed(),
        "1");
    EXPECT_EQ(Sqlite3(strBD, "SELECT COUNT(*) FROM PERCEPTOR;").trimmed(), "3");
    EXPECT_TRUE(guion->cajas.empty());
}

// Without the conversion the restored file replaces the working one whole, through the same
// checked copy beside it.
TEST_F(Copias, SinConversorSeReponeUnaCopiaComprobada) {
    const QString strCopia = Salvar();
    const QByteArray bytGuardada = ZJTest::LeerBytes(strBD);
    Sqlite3(strBD, "INSERT INTO T_VERSION (NUMERO) VALUES (3); DELETE FROM MK4R;");
    auto cs = Gestor();
    bool booCancelado = true;
    ASSERT_TRUE(Restaurar(strCopia, booCancelado, Informe::Aceptar, false, cs.get()));
    EXPECT_TRUE(ZJTest::LeerBytes(strBD) == bytGuardada);
    EXPECT_EQ(cs->strFicheroBAK, strTrabajo + "/_bak/PAZ83W051.BAK");
    EXPECT_EQ(Sqlite3(cs->strFicheroBAK, "SELECT MAX(NUMERO) FROM T_VERSION;").trimmed(), "3");
}

TEST_F(Copias, LosPermisosDeLaBaseDeDatosSeConservan) {
    // Other workstations of a shared folder open the file as they opened the old one.
    QFile::setPermissions(strBD, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
    const auto permisos = QFile::permissions(strBD);
    const QString strCopia = Salvar();
    bool booCancelado = true;
    ASSERT_TRUE(Restaurar(strCopia, booCancelado));
    EXPECT_EQ(QFile::permissions(strBD), permisos);
    EXPECT_TRUE(QFile::permissions(strBD) & QFile::WriteGroup);
}

} // namespace

namespace {

// A program that ended in the middle of a transaction left a journal beside the working database.
// The replaced database is kept as it was before that transaction, and the journal, which belongs
// to the old file, is not played into the restored one.
TEST_F(Copias, UnDiarioQueDejoUnaCaidaNoPasaALaBaseRecuperada) {
    Sqlite3(strBD, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                   "INSERT INTO PERSONAS (NIF, NOMBRE) SELECT printf('%08dX', i), 'ORIGINAL' FROM n;");
    const QString strCopia = Salvar();
    const QString strDump = Dump(strBD);
    const QString strNombres =
        Sqlite3(strBD, "SELECT NOMBRE, COUNT(*) FROM PERSONAS GROUP BY NOMBRE ORDER BY 1;");
    // A writer killed while its changes had already reached the file.
    QProcess escritor;
    escritor.start(ApoyoBD::strSqlite3(), {"-batch", strBD});
    ASSERT_TRUE(escritor.waitForStarted());
    escritor.write("PRAGMA cache_size=2;\nBEGIN;\nUPDATE PERSONAS SET NOMBRE = hex(randomblob(20));\n"
                   "SELECT 'hecho';\n");
    ASSERT_TRUE(escritor.waitForReadyRead(30000));
    const QString strDiario = strBD + "-journal";
    ASSERT_TRUE(QFileInfo(strDiario).size() > 0);
    escritor.kill();
    escritor.waitForFinished();
    ASSERT_TRUE(QFileInfo::exists(strDiario));

    bool booCancelado = true;
    ASSERT_TRUE(Restaurar(strCopia, booCancelado)) << Textos().join(" | ").toStdString();
    EXPECT_FALSE(QFileInfo::exists(strDiario));
    EXPECT_EQ(Dump(strBD), strDump);
    const QString strBAK = strTrabajo + "/_bak/PAZ83W051.BAK";
    EXPECT_EQ(Sqlite3(strBAK, "SELECT NOMBRE, COUNT(*) FROM PERSONAS GROUP BY NOMBRE ORDER BY 1;"),
              strNombres);
    ApoyoBD::ComprobarIntegridad(strBAK);
}

} // namespace

namespace {

// The refusals speak the user's language: Spanish only for exactly "C".
TEST_F(Copias, LasNegativasEnElIdiomaDelUsuario) {
    const QString strBuena = Salvar();
    Partes dos = Partes::De(ZJTest::LeerBytes(strBuena));
    dos.entradas << dos.entradas[0];
    dos.cuerpos += dos.cuerpos;
    dos.Recontar();
    const QString strDos = strCopias + "/dos.QVS";
    ASSERT_TRUE(ZJTest::EscribirBytes(strDos, dos.Juntar()));
    const QString strCortada = strCopias + "/cortada.QVS";
    ASSERT_TRUE(ZJTest::EscribirBytes(strCortada, ZJTest::LeerBytes(strBuena).chopped(1)));
    struct Caso {
        const char* idioma;
        const char* fichero;
        const char* texto;
    };
    const Caso casos[] = {
        {"C", "dos.QVS",
         "La copia de seguridad '%1' no contiene solo la base de datos del programa: no se recuperará."},
        {"E", "dos.QVS",
         "'%1' segurtasun kopiak ez dauka programaren datu-basea bakarrik: ez da berreskuratuko."},
        {"C", "cortada.QVS",
         "El fichero '%1' no es una copia de seguridad válida o está dañado: no se recuperará."},
        {"E", "cortada.QVS",
         "'%1' fitxategia ez da baliozko segurtasun kopia, edo hondatuta dago: ez da berreskuratuko."},
        {"c", "cortada.QVS",
         "'%1' fitxategia ez da baliozko segurtasun kopia, edo hondatuta dago: ez da berreskuratuko."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.idioma) + " " + c.fichero);
        auto cs = Gestor();
        cs->strIdioma = U(c.idioma);
        guion->cajas.clear();
        bool booCancelado = false;
        EXPECT_FALSE(
            Restaurar(strCopias + "/" + U(c.fichero), booCancelado, Informe::NoSeMuestra, true, cs.get()));
        ASSERT_EQ(guion->cajas.size(), 1u);
        EXPECT_EQ(guion->cajas[0].strTexto, U(c.texto).arg(strCopias + "/" + U(c.fichero)));
        EXPECT_EQ(guion->cajas[0].strTitulo, "Restaurar copia de seguridad");
    }
}

} // namespace

namespace {

// A backup made by the program of a working database into which something was put, restored over
// a working database with other data: the data are carried over, never the file, and a backup of
// another design or holding a value the program does not store is refused whole, the working
// database byte for byte as it was.
struct Hostil {
    const char* nombre;
    const char* guion;  // applied to the working database before the backup
    QStringList textos; // what the refusal names; empty: the restore goes through
};

TEST_F(Copias, CopiasDeOtroDisenoOConValoresQueNoSeGrabanSeRechazan) {
    const QString strRecursiva = "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) ";
    const std::vector<Hostil> casos = {
        {"disparador plantado",
         "CREATE TRIGGER zz_t AFTER INSERT ON PERSONAS BEGIN DELETE FROM PERCEPTOR; END;",
         {"zz_t"}},
        {"disparador del programa cambiado",
         "DROP TRIGGER MK4R_NIF_PERCEPTOR; CREATE TRIGGER MK4R_NIF_PERCEPTOR AFTER UPDATE OF NIF ON "
         "PERCEPTOR "
         "BEGIN DELETE FROM MK4R; END;",
         {"MK4R_NIF_PERCEPTOR"}},
        {"consulta de más", "CREATE VIEW ZZ_V AS SELECT * FROM PERSONAS;", {"ZZ_V"}},
        {"tabla de más que apunta a una del programa",
         "CREATE TABLE ZZ_T (A TEXT REFERENCES PERSONAS (NIF)); INSERT INTO ZZ_T VALUES ('11111111H');",
         {"ZZ_T"}},
        {"índice único de más", "CREATE UNIQUE INDEX ZZ_I ON PERSONAS (NIF, NOMBRE);", {"ZZ_I"}},
        {"índice de más sobre una expresión", "CREATE INDEX ZZ_I ON PERSONAS (lower(NOMBRE));", {"ZZ_I"}},
        {"una consulta en lugar de una tabla",
         U("PRAGMA foreign_keys=OFF; ALTER TABLE PERSONAS RENAME TO P0; CREATE VIEW PERSONAS AS %1"
           "SELECT * FROM P0, c;")
             .arg(strRecursiva)
             .toUtf8()
             .constData(),
         {"PERSONAS", "P0"}},
        {"falta una columna", "ALTER TABLE PERSONAS DROP COLUMN CP;", {"PERSONAS", "CP"}},
        {"un nombre de 2 MB",
         "UPDATE PERSONAS SET NOMBRE = printf('%.*c', 2000000, 'A') WHERE NIF = '55555555K';",
         {"PERSONAS", "55555555K", "NOMBRE"}},
        {"un NUL dentro de un nombre",
         "UPDATE PERSONAS SET NOMBRE = 'AB' || char(0) || 'CD' WHERE NIF = '66666666Q';",
         {"PERSONAS", "66666666Q", "NOMBRE"}},
        {"un tabulador",
         "UPDATE PERSONAS SET VIA = 'A' || char(9) || 'B' WHERE NIF = '11111111H';",
         {"PERSONAS", "11111111H", "VIA"}},
        {"un carácter fuera de la página de códigos",
         "UPDATE PERSONAS SET NOMBRE = 'Zubia ' || char(20013) WHERE NIF = '22222222J';",
         {"PERSONAS", "22222222J", "NOMBRE"}},
        {"un NIF de 13 caracteres",
         "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('1234567890123', 'Largo');",
         {"PERSONAS", "1234567890123"}},
        {"texto en COD_PER",
         "UPDATE PERCEPTOR SET COD_PER = 'x' WHERE COD_PER = 2;",
         {"PERCEPTOR", "66666666Q", "COD_PER"}},
        {"un importe que es texto",
         "UPDATE PERCEPTOR SET IMP_PERC_INT = 'lots' WHERE COD_PER = 1;",
         {"PERCEPTOR", "55555555K", "IMP_PERC_INT"}},
        {"un importe de 1e300",
         "UPDATE PERCEPTOR SET RETEN_PRACT = 1e300 WHERE COD_PER = 2;",
         {"PERCEPTOR", "66666666Q", "RETEN_PRACT"}},
        {"un importe con cinco decimales",
         "UPDATE MK4R SET MK4R_RI_1 = 0.12345;",
         {"MK4R", "11111111H", "MK4R_RI_1"}},
        {"un importe binario",
         "UPDATE PERCEPTOR SET VAL_PERC_ESP = x'00ff' WHERE COD_PER = 3;",
         {"PERCEPTOR", "55555555K", "VAL_PERC_ESP"}},
        // What the program would put right or never use goes through: the data come in.
        {"una consulta del informe que no termina",
         U("DROP VIEW RESUMEN_DECLARANTES; CREATE VIEW RESUMEN_DECLARANTES AS %1"
           "SELECT x AS NIF, x AS NOMBRE, x AS A, x AS B, x AS C FROM c;")
             .arg(strRecursiva)
             .toUtf8()
             .constData(),
         {}},
        {"sin un índice del programa", "DROP INDEX RETENEDOR_DESTINO;", {}},
        // What a later build may add harmlessly: not carried over.
        {"tabla de más", "CREATE TABLE ZZ_T (A TEXT); INSERT INTO ZZ_T VALUES ('x');", {}},
        {"índice de más", "CREATE INDEX ZZ_I ON PERSONAS (NOMBRE);", {}},
        // The table stays empty, of the program's design: the next start finds it as it expects.
        {"falta una tabla", "DROP TABLE MK4R;", {}},
    };
    // The working database the restores would replace: other data.
    const QString strOtros = U(DATOS) + "DELETE FROM MK4R; DELETE FROM PERCEPTOR WHERE COD_PER = 3;";
    std::vector<QByteArray> guiones;
    for (const Hostil& c : casos)
        guiones.push_back(QByteArray(c.guion));
    for (size_t i = 0; i < casos.size(); ++i) {
        const Hostil& c = casos[i];
        for (const bool booOtraVersion : {false, true}) {
            SCOPED_TRACE(std::string(c.nombre) + (booOtraVersion ? " (otra versión)" : ""));
            NuevaBD(strBD, U(DATOS));
            Sqlite3(strBD, QString::fromUtf8(guiones[i]));
            const QString strCopia = Salvar("hostil");
            NuevaBD(strBD, strOtros);
            if (booOtraVersion) Sqlite3(strBD, "INSERT INTO T_VERSION (NUMERO) VALUES (7);");
            const QString strEsquema =
                Sqlite3(strBD, "SELECT type, name, sql FROM sqlite_master ORDER BY name;");
            const QByteArray bytAntes = Sha256(strBD);
            const QStringList arbol = ArbolSinCandados();
            guion->cajas.clear();
            bool booCancelado = true;
            const bool booRechazo = !c.textos.isEmpty();
            const bool booBien =
                Restaurar(strCopia, booCancelado, booRechazo ? Informe::NoSeMuestra : Informe::Aceptar);
            EXPECT_FALSE(booCancelado);
            if (booRechazo) {
                EXPECT_FALSE(booBien);
                EXPECT_EQ(Sha256(strBD), bytAntes);
                EXPECT_EQ(ArbolSinCandados(), arbol);
                ASSERT_FALSE(guion->cajas.empty());
                const auto& caja = guion->cajas.front();
                EXPECT_EQ(caja.strTitulo, "Restaurar copia de seguridad");
                for (const QString& t : c.textos)
                    EXPECT_TRUE(caja.strTexto.contains(t))
                        << t.toStdString() << " in " << caja.strTexto.toStdString();
                EXPECT_TRUE(caja.strTexto.contains(U("No se recuperará"))) << caja.strTexto.toStdString();
            } else {
                EXPECT_TRUE(booBien) << Textos().join(" | ").toStdString();
                // The saved data, in the working database's own design.
                EXPECT_EQ(Sqlite3(strBD, "SELECT COUNT(*) FROM PERCEPTOR;").trimmed(), "3");
                EXPECT_EQ(Sqlite3(strBD, "SELECT type, name, sql FROM sqlite_master ORDER BY name;"),
                          strEsquema);
                ApoyoBD::ComprobarIntegridad(strBD);
            }
            QFile::remove(strCopia);
            QDir(strTrabajo + "/_bak").removeRecursively();
        }
    }
}

// The refusals of a backup speak the user's language.
TEST_F(Copias, LasNegativasDeUnaCopiaAjenaEnElIdiomaDelUsuario) {
    struct Caso {
        const char* idioma;
        const char* guion;
        const char* texto;
    };
    const Caso casos[] = {
        {"C", "CREATE TRIGGER zz_t AFTER INSERT ON PERSONAS BEGIN DELETE FROM PERCEPTOR; END;",
         "La copia de seguridad no tiene el diseño de la base de datos del programa: el disparador 'zz_t' no "
         "es "
         "del programa. No se recuperará."},
        {"E", "CREATE TRIGGER zz_t AFTER INSERT ON PERSONAS BEGIN DELETE FROM PERCEPTOR; END;",
         "Segurtasun-kopiak ez du programaren datu-basearen diseinua: 'zz_t' abiarazlea ez da programarena. "
         "Ez da "
         "berreskuratuko."},
        {"C", "UPDATE PERCEPTOR SET COD_PER = 'x' WHERE COD_PER = 2;",
         "La copia de seguridad tiene en la tabla PERCEPTOR, en la fila del NIF 66666666Q, un dato que el "
         "programa "
         "no graba: la columna COD_PER no tiene un dato de su tipo (x). No se recuperará."},
        {"E", "UPDATE PERSONAS SET NIF = '1234567890123' WHERE NIF = '33333333P';",
         "Segurtasun-kopiak programak grabatzen ez duen datu bat dauka PERSONAS taulan, 1234567890123 "
         "IFZaren "
         "errenkadan: NIF zutabeak 9 karaktere baino gehiagoko testu bat dauka (1234567890123). Ez da "
         "berreskuratuko."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.idioma) + " " + c.guion);
        NuevaBD(strBD, U(DATOS));
        Sqlite3(strBD, U("PRAGMA foreign_keys=OFF;") + U(c.guion));
        const QString strCopia = Salvar("ajena");
        NuevaBD(strBD, U(DATOS));
        auto cs = Gestor();
        cs->strIdioma = U(c.idioma);
        guion->cajas.clear();
        bool booCancelado = false;
        EXPECT_FALSE(Restaurar(strCopia, booCancelado, Informe::NoSeMuestra, true, cs.get()));
        ASSERT_EQ(guion->cajas.size(), 1u) << Textos().join(" | ").toStdString();
        EXPECT_EQ(guion->cajas[0].strTexto, U(c.texto));
        QFile::remove(strCopia);
    }
}

// Without the conversion the file replaces the working one only when it has its very design.
TEST_F(Copias, SinConversorSoloSeReponeUnFicheroDelMismoDiseno) {
    Sqlite3(strBD,
            "DROP VIEW RESUMEN_PRESENTADOR; CREATE VIEW RESUMEN_PRESENTADOR AS SELECT NIF, NOMBRE FROM "
            "PERSONAS;");
    const QString strCopia = Salvar();
    NuevaBD(strBD, U(DATOS));
    Sqlite3(strBD, "DELETE FROM MK4R;");
    const QByteArray bytAntes = Sha256(strBD);
    guion->cajas.clear();
    bool booCancelado = true;
    EXPECT_FALSE(Restaurar(strCopia, booCancelado, Informe::NoSeMuestra, false));
    EXPECT_EQ(Sha256(strBD), bytAntes);
    ASSERT_FALSE(guion->cajas.empty());
    EXPECT_TRUE(guion->cajas[0].strTexto.contains("RESUMEN_PRESENTADOR"))
        << Textos().join(" | ").toStdString();
}

// A backup of a database written in WAL mode: restored, and no "-wal" or "-shm" file is made on
// the way, in the unpacking folder or anywhere in the work folder.
TEST_F(Copias, UnaCopiaEnModoWALNoDejaFicherosWalNiShm) {
    ASSERT_EQ(Sqlite3(strBD, "PRAGMA journal_mode=WAL;").trimmed(), "wal");
    ASSERT_EQ(ZJTest::LeerBytes(strBD).mid(18, 2), QByteArray("\x02\x02", 2));
    const QString strCopia = Salvar();
    NuevaBD(strBD, U(DATOS));
    Sqlite3(strBD, "DELETE FROM MK4R; DELETE FROM PERCEPTOR;");
    auto SinWal = [&] {
        for (const QString& s : Arbol(dir.path()))
            EXPECT_FALSE(s.endsWith("-wal") || s.endsWith("-shm")) << s.toStdString();
    };
    ResponderElegir("copia.QVS");
    bool booVisto = false;
    GuionInforme g([&](ZJ05_GESCS::F_INFORME_CS& f) {
        booVisto = true;
        // While the report is open the unpacked backup has been opened three times over.
        EXPECT_TRUE(QFileInfo::exists(strTrabajo + "/_TmpCs/PAZ83W05.MDB"));
        SinWal();
        guion->EncolarRespuesta(RespuestaDialogo::Si);
        Control<QPushButton>(&f, "Cmd", 0)->click();
    });
    auto cs = Gestor();
    bool booCancelado = false;
    ASSERT_TRUE(cs->booRestaurar(booCancelado, true)) << Textos().join(" | ").toStdString();
    EXPECT_TRUE(booVisto);
    SinWal();
    EXPECT_EQ(Sqlite3(strBD, "SELECT COUNT(*) FROM PERCEPTOR;").trimmed(), "3");
    EXPECT_EQ(Sqlite3(strBD, "PRAGMA journal_mode;").trimmed(), "delete");
}

// Bits flipped across the compressed body: every result is either refused, the working database
// as it was, or a sound database of the program's design with the program's values (a flip inside a
// text or a number that keeps all of that is restored as it came: the format holds no digest).
TEST_F(Copias, UnBitCambiadoEnElCuerpoNoDejaUnaBaseInservible) {
    const QString strBuena = Salvar("buena");
    const Partes buena = Partes::De(ZJTest::LeerBytes(strBuena));
    QFile::remove(strBuena);
    const QString strEsquema = Sqlite3(strBD, "SELECT type, name, sql FROM sqlite_master ORDER BY name;");
    const int lngCuerpo = static_cast<int>(buena.cuerpos.size());
    int lngRechazadas = 0, lngRecuperadas = 0;
    for (int k = 0; k < 60; ++k) {
        const int lngPosicion = 2 + (lngCuerpo - 3) * k / 59;
        SCOPED_TRACE(lngPosicion);
        Partes p = buena;
        p.cuerpos[lngPosicion] = static_cast<char>(p.cuerpos[lngPosicion] ^ (1 << (k % 8)));
        const QString strFichero = strCopias + "/mutada.QVS";
        ASSERT_TRUE(ZJTest::EscribirBytes(strFichero, p.Juntar()));
        Sqlite3(strBD, "DELETE FROM MK4R;");
        const QByteArray bytAntes = Sha256(strBD);
        auto cs = Gestor();
        cs->colConsultas->Vaciar(); // no report: the restore goes straight on when it accepts
        guion->cajas.clear();
        bool booCancelado = false;
        if (Restaurar(strFichero, booCancelado, Informe::NoSeMuestra, true, cs.get())) {
            ++lngRecuperadas;
            EXPECT_EQ(Sqlite3(strBD, "SELECT type, name, sql FROM sqlite_master ORDER BY name;"), strEsquema);
            ApoyoBD::ComprobarIntegridad(strBD);
        } else {
            ++lngRechazadas;
            EXPECT_EQ(Sha256(strBD), bytAntes);
            EXPECT_FALSE(guion->cajas.empty());
        }
        QDir(strTrabajo + "/_bak").removeRecursively();
    }
    // Most flips make a body that does not decompress to a sound database of the program's design.
    EXPECT_GT(lngRechazadas, lngRecuperadas);
}

} // namespace

namespace {

// The working database's design as the program holds it: the template's.
ZJ05_GESBAS::PlantillaBD DiseñoPrograma(const QString& strPlantilla) {
    ZJ05_GESBAS::ErrorBD error;
    ZJ05_GESBAS::PlantillaBD diseño;
    const auto dtb = ZJ05_GESBAS::MotorBD().AbrirBaseDatos(strPlantilla, false, true, error);
    EXPECT_TRUE(dtb && dtb->booLeerDiseño(diseño, error)) << error.strDescripcion.toStdString();
    if (dtb) dtb->Cerrar();
    return diseño;
}

// A backup that checks what it saves refuses exactly what the restore of an unchecked backup of the
// same working database refuses, naming the same things; and nothing of it is written.
TEST_F(Copias, LaCopiaRehusaLoQueLaRecuperacionRehusaria) {
    const ZJ05_GESBAS::PlantillaBD diseño = DiseñoPrograma(Plantilla());
    const std::vector<Hostil> casos = {
        {"disparador plantado",
         "CREATE TRIGGER zz_t AFTER INSERT ON PERSONAS BEGIN DELETE FROM PERCEPTOR; END;",
         {"zz_t"}},
        {"consulta de más", "CREATE VIEW ZZ_V AS SELECT * FROM PERSONAS;", {"ZZ_V"}},
        {"falta una columna", "ALTER TABLE PERSONAS DROP COLUMN CP;", {"PERSONAS", "CP"}},
        {"un nombre de 46 caracteres",
         "UPDATE PERSONAS SET NOMBRE = printf('%.*c', 46, 'N') WHERE NIF = '55555555K';",
         {"PERSONAS", "55555555K", "NOMBRE", "40"}},
        {"un NUL dentro de un nombre",
         "UPDATE PERSONAS SET NOMBRE = 'AB' || char(0) || 'CD' WHERE NIF = '66666666Q';",
         {"PERSONAS", "66666666Q", "NOMBRE"}},
        {"un carácter fuera de la página de códigos",
         "UPDATE PERSONAS SET VIA = 'Kale ' || char(20013) WHERE NIF = '11111111H';",
         {"PERSONAS", "11111111H", "VIA"}},
        {"texto en COD_PER",
         "UPDATE PERCEPTOR SET COD_PER = 'x' WHERE COD_PER = 2;",
         {"PERCEPTOR", "66666666Q", "COD_PER"}},
        {"un importe con cinco decimales",
         "UPDATE MK4R SET MK4R_RI_1 = 0.12345;",
         {"MK4R", "11111111H", "MK4R_RI_1"}},
        {"una marca de importación de 51 caracteres",
         "UPDATE MARCAS_IMPORTACION SET IDENTIFICADOR = printf('%.*c', 51, 'M');",
         {"MARCAS_IMPORTACION", "IDENTIFICADOR"}},
        // Whole numbers within the digits of the program's field of the column.
        {"un código de municipio de cinco cifras",
         "UPDATE PERSONAS SET MUN_COD = 48020 WHERE NIF = '22222222J';",
         {"PERSONAS", "22222222J", "MUN_COD", U("tiene un número de más de 3 cifras (48020)")}},
        {"un ejercicio de devengo de cinco cifras",
         "UPDATE PERCEPTOR SET EJ_DEVENGO = 20040 WHERE COD_PER = 2;",
         {"PERCEPTOR", "66666666Q", "EJ_DEVENGO", "4"}},
        // What the restore takes goes.
        {"sin cambios", "", {}},
        {"sin un índice del programa", "DROP INDEX RETENEDOR_DESTINO;", {}},
        {"falta una tabla", "DROP TABLE MK4R;", {}},
        {"un texto de la página de códigos",
         "UPDATE PERSONAS SET NOMBRE = 'Ñandú € Œ' WHERE NIF = '22222222J';",
         {}},
        {"números dentro de sus cifras",
         "UPDATE PERSONAS SET MUN_COD = 999, NUMERO = 99999; UPDATE PERCEPTOR SET EJ_DEVENGO = 2004, "
         "SUBCLAVE = 99, TOTAL_DESCEND = 99, CEUTAMELILLA = 1;",
         {}},
    };
    for (const Hostil& c : casos) {
        SCOPED_TRACE(c.nombre);
        const bool booRechazo = !c.textos.isEmpty();
        // The restore's verdict on a backup made without the check.
        NuevaBD(strBD, U(DATOS));
        Sqlite3(strBD, U("PRAGMA foreign_keys=OFF;") + U(c.guion));
        const QString strSinComprobar = Salvar("sin_comprobar");
        NuevaBD(strBD, U(DATOS));
        guion->cajas.clear();
        bool booCancelado = false;
        const bool booRecuperada =
            Restaurar(strSinComprobar, booCancelado, booRechazo ? Informe::NoSeMuestra : Informe::Aceptar);
        EXPECT_EQ(booRecuperada, !booRechazo) << Textos().join(" | ").toStdString();
        const QString strNegativaRecuperar =
            booRecuperada || guion->cajas.empty() ? QString() : Textos().front();
        QFile::remove(strSinComprobar);
        QDir(strTrabajo + "/_bak").removeRecursively();

        // The checked backup of the same database.
        NuevaBD(strBD, U(DATOS));
        Sqlite3(strBD, U("PRAGMA foreign_keys=OFF;") + U(c.guion));
        const QByteArray bytAntes = Sha256(strBD);
        const QStringList arbol = ArbolSinCandados();
        auto cs = Gestor();
        cs->pDiseñoTrabajo = &diseño;
        ResponderGuardar("comprobada");
        guion->cajas.clear();
        QString strFichero;
        booCancelado = true;
        const bool booSalvada = cs->booSalvar(strFichero, booCancelado);
        EXPECT_FALSE(booCancelado);
        EXPECT_EQ(booSalvada, booRecuperada) << Textos().join(" | ").toStdString();
        EXPECT_EQ(Sha256(strBD), bytAntes);
        if (booRechazo) {
            EXPECT_TRUE(strFichero.isEmpty());
            EXPECT_EQ(ArbolSinCandados(), arbol) << "nothing written";
            ASSERT_EQ(guion->cajas.size(), 1u) << Textos().join(" | ").toStdString();
            EXPECT_EQ(guion->cajas[0].strTitulo, U("Hacer copia de seguridad"));
            const QString strNegativa = guion->cajas[0].strTexto;
            EXPECT_TRUE(strNegativa.contains(U("No se hace la copia de seguridad")))
                << strNegativa.toStdString();
            for (const QString& t : c.textos) {
                EXPECT_TRUE(strNegativa.contains(t))
                    << t.toStdString() << " in " << strNegativa.toStdString();
                EXPECT_TRUE(strNegativaRecuperar.contains(t))
                    << t.toStdString() << " in " << strNegativaRecuperar.toStdString();
            }
        } else {
            EXPECT_EQ(strFichero, strCopias + "/comprobada.QVS");
            EXPECT_TRUE(guion->cajas.empty()) << Textos().join(" | ").toStdString();
            QFile::remove(strFichero);
        }
    }
}

// A table of the working database's own whose name is a program table's with a blank, or in other
// letter case with a blank, is another table to the engine: the start lets it be as a harmless
// addition, and the restore does not count it among the program's tables; it stays as it was.
TEST_F(Copias, UnaTablaPropiaConUnBlancoEnElNombreNoImpideRecuperar) {
    const char* const casos[] = {"PERSONAS ", " t_version"};
    for (const char* szTabla : casos) {
        SCOPED_TRACE(szTabla);
        NuevaBD(strBD, U(DATOS));
        const QString strCopia = Salvar("blanco");
        Sqlite3(strBD,
                U("DELETE FROM MK4R; CREATE TABLE \"%1\" (A TEXT); INSERT INTO \"%1\" VALUES ('propia');")
                    .arg(U(szTabla)));
        guion->cajas.clear();
        bool booCancelado = true;
        EXPECT_TRUE(Restaurar(strCopia, booCancelado, Informe::Aceptar))
            << Textos().join(" | ").toStdString();
        EXPECT_FALSE(booCancelado);
        EXPECT_EQ(Sqlite3(strBD, "SELECT COUNT(*) FROM MK4R;").trimmed(), "1");
        EXPECT_EQ(Sqlite3(strBD, U("SELECT A FROM \"%1\";").arg(U(szTabla))).trimmed(), "propia");
        ApoyoBD::ComprobarIntegridad(strBD);
        QFile::remove(strCopia);
        QDir(strTrabajo + "/_bak").removeRecursively();
    }
}

// The refusal of a backup in the user's language, worded as the restore's.
TEST_F(Copias, LaNegativaDeLaCopiaEnElIdiomaDelUsuario) {
    const ZJ05_GESBAS::PlantillaBD diseño = DiseñoPrograma(Plantilla());
    struct Caso {
        const char* idioma;
        const char* guion;
        const char* texto;
        const char* titulo;
    };
    const Caso casos[] = {
        {"C", "UPDATE PERSONAS SET NOMBRE = printf('%.*c', 46, 'N') WHERE NIF = '55555555K';",
         "La base de datos de trabajo tiene en la tabla PERSONAS, en la fila del NIF 55555555K, un dato que "
         "el "
         "programa no graba: la columna NOMBRE tiene un texto de más de 40 caracteres "
         "(NNNNNNNNNNNNNNNNNNNNNNNNNNNNNN…). No se hace la copia de seguridad, porque no se podría "
         "recuperar.",
         "Hacer copia de seguridad"},
        {"E", "CREATE TRIGGER zz_t AFTER INSERT ON PERSONAS BEGIN DELETE FROM PERCEPTOR; END;",
         "Lan-datu-baseak ez du programaren diseinua: 'zz_t' abiarazlea ez da programarena. Ez da "
         "segurtasun-kopia egiten, ezin izango litzatekeelako berreskuratu.",
         "Segurtasun-kopia egin"},
        {"E", "UPDATE PERSONAS SET MUN_COD = 48020 WHERE NIF = '55555555K';",
         "Lan-datu-baseak programak grabatzen ez duen datu bat dauka PERSONAS taulan, 55555555K IFZaren "
         "errenkadan: MUN_COD zutabeak 3 zifra baino gehiagoko zenbaki bat dauka (48020). Ez da "
         "segurtasun-kopia egiten, ezin izango litzatekeelako berreskuratu.",
         "Segurtasun-kopia egin"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.idioma);
        NuevaBD(strBD, U(DATOS));
        Sqlite3(strBD, U(c.guion));
        Plataforma::EstablecerIdiomaDialogos(U(c.idioma));
        auto cs = Gestor();
        cs->strIdioma = U(c.idioma);
        cs->pDiseñoTrabajo = &diseño;
        ResponderGuardar("copia");
        guion->cajas.clear();
        QString strFichero;
        bool booCancelado = false;
        EXPECT_FALSE(cs->booSalvar(strFichero, booCancelado));
        Plataforma::EstablecerIdiomaDialogos(U("C"));
        ASSERT_EQ(guion->cajas.size(), 1u) << Textos().join(" | ").toStdString();
        EXPECT_EQ(guion->cajas[0].strTexto, U(c.texto));
        EXPECT_EQ(guion->cajas[0].strTitulo, U(c.titulo));
    }
}

// The restored database is a new file of the working database's own design and settings: its page
// size, its version numbers and the rows of the tables not carried over stay as they were.
TEST_F(Copias, LaBaseRecuperadaGuardaElDisenoYLosAjustesDelActual) {
    const QString strCopia = Salvar();
    Sqlite3(strBD, "PRAGMA page_size=8192; VACUUM; PRAGMA user_version=7; PRAGMA application_id=42; "
                   "INSERT INTO T_DESTINOS (DESTINO, TXT_CAS, TXT_EUS) VALUES ('X', 'Otro', 'Beste'); "
                   "DELETE FROM PERCEPTOR;");
    const QString strEsquema =
        Sqlite3(strBD, "SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY name;");
    const QString strDestinos = Sqlite3(strBD, "SELECT * FROM T_DESTINOS ORDER BY 1;");
    bool booCancelado = true;
    ASSERT_TRUE(Restaurar(strCopia, booCancelado)) << Textos().join(" | ").toStdString();
    EXPECT_EQ(Sqlite3(strBD, "PRAGMA page_size; PRAGMA user_version; PRAGMA application_id;"),
              "8192\n7\n42\n");
    EXPECT_EQ(Sqlite3(strBD, "SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY name;"),
              strEsquema);
    EXPECT_EQ(Sqlite3(strBD, "SELECT * FROM T_DESTINOS ORDER BY 1;"), strDestinos);
    EXPECT_EQ(Sqlite3(strBD, "SELECT COUNT(*) FROM PERCEPTOR;").trimmed(), "3");
    ApoyoBD::ComprobarIntegridad(strBD);
}

} // namespace

// The file and error helpers of the print run.
#include "ClsGestorErrores.h"
#include "CodePage.h"
#include "Dialogos.h"
#include "Principal.h"
#include "Sistema.h"
#include "TestSupport.h"
#include "clsGestorMensajes.h"
#include "clsGestorParametros.h"
#include "clsMain.h"
#include "clsPresentacion.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <unistd.h>

using namespace ZJMZ8305;
using Plataforma::Coleccion;

namespace {
// The permission checks below compare against this whole set, so a single extra bit for the group
// or others makes them fail.
const QFileDevice::Permissions kSoloUsuario = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// On Unix, Qt reports the current user's own access as extra ReadUser and WriteUser flags beside
// the owner's. They are masked out so that a file of mode 0600 compares equal to kSoloUsuario.
QFileDevice::Permissions Permisos(const QString& f) {
    return QFile(f).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser);
}
} // namespace

TEST(ZJMZ8305Principal, AgregarRegistroCreaParaElUsuarioYAnade) {
    QTemporaryDir dir;
    const QString f = dir.filePath("LOG.TXT");
    // The file does not exist yet, so this call has to create it; the next one has to add to it
    // without losing the first line.
    EXPECT_TRUE(Principal::booAgregarRegistro(f, QStringLiteral("Año 1")));
    EXPECT_TRUE(Principal::booAgregarRegistro(f, QString()));
    // The text goes out in the ANSI code page: ñ is the single byte F1, not the two bytes of
    // UTF-8. A null string still writes its line end, which gives the second bare CR LF.
    EXPECT_EQ(ZJTest::LeerBytes(f), QByteArray("A\xF1o 1\r\n\r\n"));
    EXPECT_EQ(Permisos(f), kSoloUsuario);
    // Not through a link.
    const QString strAjeno = dir.filePath("AJENO.TXT");
    ZJTest::EscribirBytes(strAjeno, "x");
    QFile::link(strAjeno, dir.filePath("ENLACE.TXT"));
    // Set up only now, after the calls that succeed, so the one box counted below belongs to the
    // refused link.
    Plataforma::GuionDialogosActivo guion;
    EXPECT_FALSE(Principal::booAgregarRegistro(dir.filePath("ENLACE.TXT"), "y"));
    EXPECT_EQ(ZJTest::LeerBytes(strAjeno), "x");
    ASSERT_EQ(guion->cajas.size(), 1u);
    // The title ends in a space, and the comparison is exact.
    EXPECT_EQ(guion->cajas.front().strTitulo, "Agregar Registro ");
}

TEST(ZJMZ8305Principal, AgregarFicheroLineaALinea) {
    struct Caso {
        QByteArray bytOrigen, bytEsperado;
    };
    // Whatever ends a line in the source, the target gets CR LF. With "a\nb", the lone LF becomes
    // CR LF and the unfinished "b" is closed too, giving "a\r\nb\r\n". Blank lines are kept, and
    // the byte F1 passes through unchanged.
    const std::vector<Caso> casos = {
        {"", "previo\r\n"},
        {"a\r\nb\r\n", "previo\r\na\r\nb\r\n"},
        {"a\nb", "previo\r\na\r\nb\r\n"},
        {"\xF1\r\n\r\n", "previo\r\n\xF1\r\n\r\n"},
    };
    for (const Caso& c : casos) {
        // Each case has its own folder, so "D" starts again from "previo\r\n" and nothing appended
        // by an earlier case counts.
        QTemporaryDir dir;
        ZJTest::EscribirBytes(dir.filePath("O"), c.bytOrigen);
        ZJTest::EscribirBytes(dir.filePath("D"), "previo\r\n");
        EXPECT_TRUE(Principal::booAgregarFichero(dir.filePath("O"), dir.filePath("D")));
        EXPECT_EQ(ZJTest::LeerBytes(dir.filePath("D")), c.bytEsperado);
    }
    QTemporaryDir dir;
    // An empty source appends nothing: not even an empty target is left behind.
    ZJTest::EscribirBytes(dir.filePath("VACIO"), "");
    EXPECT_TRUE(Principal::booAgregarFichero(dir.filePath("VACIO"), dir.filePath("D")));
    EXPECT_FALSE(QFile::exists(dir.filePath("D")));
    Plataforma::GuionDialogosActivo guion;
    // With a missing source the call must fail before it creates the target, hence the check that
    // "D" still does not exist.
    EXPECT_FALSE(Principal::booAgregarFichero(dir.filePath("NO"), dir.filePath("D")));
    EXPECT_FALSE(QFile::exists(dir.filePath("D")));
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas.front().strTitulo, "Agregar Fichero");
}

// Line by line or gathered in blocks, the file ends the same; a full disk is told either way,
// gathered at the latest by the close.
TEST(ZJMZ8305Principal, AnexadorAgrupadoOLineaALinea) {
    for (const bool booAgrupado : {false, true}) {
        SCOPED_TRACE(booAgrupado);
        QTemporaryDir dir;
        const QString f = dir.filePath("D");
        ZJTest::EscribirBytes(f, "previo\r\n");
        QByteArray bytEsperado = "previo\r\n";
        {
            // The inner scope ends the appender's life before the file is read back, so the
            // comparison sees what really reached the file.
            Principal::Anexador a(f, booAgrupado);
            ASSERT_TRUE(a.booAbierto());
            // Past several blocks, lines of every length up to one longer than a block.
            for (int i = 0; i < 3000; ++i) {
                const QByteArray l = i == 2999 ? QByteArray(70000, 'z') : QByteArray(i % 301, char('a' + i % 26));
                ASSERT_TRUE(a.booEscribirLinea(l));
                bytEsperado += l + "\r\n";
            }
            EXPECT_TRUE(a.booCerrar());
            // A closed appender refuses lines. The comparison after the block also proves that
            // "tarde" did not reach the file.
            EXPECT_FALSE(a.booEscribirLinea("tarde"));
        }
        EXPECT_EQ(ZJTest::LeerBytes(f), bytEsperado);
        {
            // Left to its destructor, nothing gathered is lost.
            Principal::Anexador a(f, booAgrupado);
            // A second appender on the same file must add after the existing content. There is no
            // explicit close here, so writing the gathered line is left to the destructor.
            ASSERT_TRUE(a.booEscribirLinea("final"));
        }
        EXPECT_EQ(ZJTest::LeerBytes(f), bytEsperado + "final\r\n");

        // On Linux this device opens normally but fails each write with ENOSPC, which stands for a
        // full disk. Where it does not exist, only this last part of the loop is skipped.
        if (!QFile::exists("/dev/full")) continue;
        Principal::Anexador lleno(QStringLiteral("/dev/full"), booAgrupado);
        ASSERT_TRUE(lleno.booAbierto());
        bool booTodas = true;
        // The loop stops at the first refusal. Gathered lines may be accepted for a while before a
        // block is written, so the test does not fix which line fails.
        for (int i = 0; i < 1000 && booTodas; ++i) booTodas = lleno.booEscribirLinea(QByteArray(250, 'x'));
        // The close is tried only if all the lines were accepted, and then it must report the
        // failure. If a line was already refused, the condition is false without calling it.
        EXPECT_FALSE(booTodas && lleno.booCerrar());
        EXPECT_FALSE(lleno.booEscribirLinea("x"));
        // Why: the file and the system's error, the first one, kept through what followed.
        EXPECT_EQ(lleno.Fallo().strFichero, "/dev/full");
        EXPECT_EQ(lleno.Fallo().intErrno, ENOSPC);
        EXPECT_FALSE(lleno.Fallo().booLectura);
    }
}

// The appends that say why they failed, without a box: the file and the system's error of the
// step that failed (a source that cannot be read, a target that cannot be opened or written).
TEST(ZJMZ8305Principal, AgregarDiceQueFicheroFalloYPorQue) {
    QTemporaryDir dir;
    ZJTest::EscribirBytes(dir.filePath("O"), "a\r\nb\r\n");
    // An existing file that its owner may only read: opening it to append should give EACCES, not
    // ENOENT.
    const QString strSinPermiso = dir.filePath("SOLO_LECTURA");
    ZJTest::EscribirBytes(strSinPermiso, "");
    QFile(strSinPermiso).setPermissions(QFileDevice::ReadOwner);
    // Root ignores the permission bits, so under that user the write would succeed and the "sin
    // permiso" case has to be left out.
    const bool booRoot = ::geteuid() == 0;
    struct Caso {
        const char* szCaso;
        bool booRegistro;
        QString strOrigen, strDestino, strFallido;
        int intErrno;
        bool booLectura;
    };
    // strFallido names the file at fault, which is not always the target: a missing source reports
    // itself with booLectura true. With "NO/D" the source is fine, and ENOENT comes from the
    // target's missing folder.
    std::vector<Caso> casos = {
        {"origen que no existe", false, dir.filePath("NO"), dir.filePath("D"), dir.filePath("NO"), ENOENT,
         true},
        {"destino en una carpeta que no existe", true, QString(), dir.filePath("NO/D"), dir.filePath("NO/D"),
         ENOENT, false},
        {"destino en una carpeta que no existe", false, dir.filePath("O"), dir.filePath("NO/D"),
         dir.filePath("NO/D"), ENOENT, false},
    };
    if (QFile::exists("/dev/full")) {
        casos.push_back({"disco lleno", true, QString(), "/dev/full", "/dev/full", ENOSPC, false});
        casos.push_back({"disco lleno", false, dir.filePath("O"), "/dev/full", "/dev/full", ENOSPC, false});
    }
    // The owner alone may not write it; root may.
    if (!booRoot)
        casos.push_back({"sin permiso", true, QString(), strSinPermiso, strSinPermiso, EACCES, false});
    // It lives through the whole loop, so the final check covers the boxes of all the cases
    // together.
    Plataforma::GuionDialogosActivo guion;
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.szCaso) + (c.booRegistro ? " (registro)" : " (fichero)"));
        // A new value for each case, so that an error left by the previous one cannot satisfy the
        // checks.
        Principal::FalloFichero fallo;
        const bool booBien = c.booRegistro ? Principal::booAgregarRegistro(c.strDestino, "linea", fallo)
                                           : Principal::booAgregarFichero(c.strOrigen, c.strDestino, fallo);
        EXPECT_FALSE(booBien);
        EXPECT_EQ(fallo.strFichero, c.strFallido);
        EXPECT_EQ(fallo.intErrno, c.intErrno) << std::strerror(fallo.intErrno);
        EXPECT_EQ(fallo.booLectura, c.booLectura);
    }
    EXPECT_TRUE(guion->cajas.empty()) << "the caller tells it";
}

// The reason of a failed file step in the run's language: a full disk in the words of the message
// "305" with the file, anything else as a file that cannot be read or written, each with the
// system's own words.
TEST(ZJMZ8305Principal, ElMotivoDeUnFalloDeFichero) {
    QTemporaryDir dir;
    // Each message line holds code, type, Spanish text and Basque text. The accented letter has to
    // be stored in the ANSI code page, hence the conversion.
    ZJTest::EscribirBytes(
        dir.filePath("MENSAJES.TXT"),
        Plataforma::bytAAnsi(QStringLiteral("305|MEN|El disco está lleno|Diskoa beteta dago\r\n")));
    ZJTest::EscribirBytes(dir.filePath("PAR.TXT"), "N|TXT|Parametros|IDIOMA|IDIOMA|1||C|TXT\r\n");
    ZJM05_GESMI::clsGestorMensajes msg;
    msg.strFicheroMensajes(dir.filePath("MENSAJES.TXT"));
    ASSERT_TRUE(msg.booCargarTabla());
    // The system's words depend on the platform and its locale, so the expected texts are built
    // from strerror instead of being written out.
    const QString strSinEspacio = QString::fromLocal8Bit(std::strerror(ENOSPC));
    const QString strSinPermiso = QString::fromLocal8Bit(std::strerror(EACCES));
    struct Caso {
        const char* szIdioma;
        Principal::FalloFichero fallo;
        QString strEsperado;
    };
    // The choice depends on both the error and the direction. ENOSPC and EDQUOT (quota used up)
    // count as a full disk only when writing; ENOSPC on a read gives the "leer" text. An error
    // number of 0 leaves out the parenthesis with the system's words.
    const std::vector<Caso> casos = {
        {"C", {"/tmp/a.QVD", ENOSPC, false}, "El disco está lleno: /tmp/a.QVD (" + strSinEspacio + ")"},
        {"E", {"/tmp/a.QVD", ENOSPC, false}, "Diskoa beteta dago: /tmp/a.QVD (" + strSinEspacio + ")"},
        {"C",
         {"/tmp/a.QVD", EDQUOT, false},
         "El disco está lleno: /tmp/a.QVD (" + QString::fromLocal8Bit(std::strerror(EDQUOT)) + ")"},
        {"C",
         {"/tmp/a.QVD", EACCES, false},
         "No se puede escribir el fichero '/tmp/a.QVD' (" + strSinPermiso + ")"},
        {"E",
         {"/tmp/a.QVD", EACCES, false},
         "Ezin da '/tmp/a.QVD' fitxategia idatzi (" + strSinPermiso + ")"},
        {"C",
         {"/tmp/a.QVD", ENOSPC, true},
         "No se puede leer el fichero '/tmp/a.QVD' (" + strSinEspacio + ")"},
        {"C", {"/tmp/a.QVD", 0, false}, "No se puede escribir el fichero '/tmp/a.QVD'"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.strEsperado.toStdString());
        // The language reaches strMotivoFallo through the loaded parameters, so the file is
        // rewritten and a new parameter manager loaded for each case.
        ZJTest::EscribirBytes(dir.filePath("P.INI"),
                              QByteArray("[Parametros]\r\nIDIOMA=") + c.szIdioma + "\r\n");
        ZJM05_GESMI::clsGestorParametros par;
        bool booAceptado = false;
        ASSERT_TRUE(par.booCargar_FicConfiguracion(dir.filePath("PAR.TXT")));
        ASSERT_TRUE(par.booCargar_FicParametros(dir.filePath("P.INI"), booAceptado, false));
        clsPresentacion pres;
        // The presentation holds plain pointers. The managers are declared before it and so
        // outlive it.
        pres.clsGestorMensajes = &msg;
        pres.clsGestorParametros = &par;
        EXPECT_EQ(Principal::strMotivoFallo(pres, c.fallo), c.strEsperado);
    }
}

TEST(ZJMZ8305Principal, CopiarYRealizarCopia) {
    QTemporaryDir dir;
    const QString o = dir.filePath("O.TXT");
    ZJTest::EscribirBytes(o, "datos");
    EXPECT_TRUE(Principal::booCopiar(o, dir.filePath("C.TXT")));
    EXPECT_EQ(ZJTest::LeerBytes(dir.filePath("C.TXT")), "datos");
    EXPECT_EQ(Permisos(dir.filePath("C.TXT")), kSoloUsuario);
    Plataforma::GuionDialogosActivo guion;
    // Unlike booAgregarFichero, booCopiar reports a missing source by its result alone, without a
    // box.
    EXPECT_FALSE(Principal::booCopiar(dir.filePath("NO.TXT"), dir.filePath("C2.TXT")));
    EXPECT_TRUE(guion->cajas.empty());
    // The same text is left alone; a name differing in case is another file here.
    EXPECT_TRUE(Principal::booRealizarCopia(o, o));
    EXPECT_EQ(ZJTest::LeerBytes(o), "datos");
    // This needs a file system that tells "O.TXT" from "o.txt"; elsewhere both names would be the
    // same file.
    EXPECT_TRUE(Principal::booRealizarCopia(o, dir.filePath("o.txt")));
    EXPECT_EQ(ZJTest::LeerBytes(dir.filePath("o.txt")), "datos");
}

TEST(ZJMZ8305Principal, ColeccionarErrorGrave) {
    QTemporaryDir dir;
    ZJTest::EscribirBytes(dir.filePath("MENSAJES.TXT"), "050|GRV|Formato incorrecto  |Formatu okerra\r\n");
    ZJTest::EscribirBytes(dir.filePath("PAR.TXT"), "N|TXT|Parametros|IDIOMA|IDIOMA|1||C|TXT\r\n");
    // Language E selects the fourth field of the message, so the Spanish text must not appear in
    // the entry.
    ZJTest::EscribirBytes(dir.filePath("P.INI"), "[Parametros]\r\nIDIOMA=E\r\n");
    ZJM05_GESMI::clsGestorMensajes msg;
    msg.strFicheroMensajes(dir.filePath("MENSAJES.TXT"));
    ASSERT_TRUE(msg.booCargarTabla());
    ZJM05_GESMI::clsGestorParametros par;
    bool booAceptado = false;
    ASSERT_TRUE(par.booCargar_FicConfiguracion(dir.filePath("PAR.TXT")));
    ASSERT_TRUE(par.booCargar_FicParametros(dir.filePath("P.INI"), booAceptado, false));
    ZJM05_GESMI::ClsGestorErrores err;
    clsPresentacion pres;
    pres.clsGestorMensajes = &msg;
    pres.clsGestorParametros = &par;
    pres.clsGestorErrores = &err;
    // Two declarations are loaded so that the CORRELATIVO expected below is 2, a value that a
    // fixed 1 could not match.
    pres.colDeclaraciones.booAgregar(Plataforma::Variante(QStringLiteral("d1")));
    pres.colDeclaraciones.booAgregar(Plataforma::Variante(QStringLiteral("d2")));
    struct Caso {
        QString strDetalle, strTexto;
    };
    // A detail that is empty or only spaces adds nothing. Any other is appended untrimmed after a
    // colon and a space, so " NIF " gives two spaces after the colon and keeps its trailing one.
    const std::vector<Caso> casos = {
        {"", "Formatu okerra"}, {"   ", "Formatu okerra"}, {" NIF ", "Formatu okerra:  NIF "}};
    for (const Caso& c : casos) {
        Coleccion col;
        Principal::ColeccionarErrorGrave(pres, "050", "REF", col, c.strDetalle);
        ASSERT_EQ(col.Count(), 1);
        // Collections count from 1, and the entry is itself a collection read by field name.
        const auto e = col.Item(1).colValor();
        ASSERT_TRUE(e);
        EXPECT_EQ(e->Item("DESCRIPCION").strValor(), c.strTexto);
        EXPECT_EQ(e->Item("TIPO").strValor(), "GRV");
        EXPECT_EQ(e->Item("CODIGO").strValor(), "050");
        EXPECT_EQ(e->Item("REFERENCIA").strValor(), "REF");
        EXPECT_EQ(e->Item("CORRELATIVO").intValor(), 2);
    }
}

TEST(ZJMZ8305Principal, TituloDeLaAplicacionSegunLaVersion) {
    // The version is shared by the whole process, so it is saved here and put back at the end. The
    // checks between are EXPECT and not ASSERT, so a mismatch does not skip the restoring.
    const Plataforma::VersionPrograma antes = Plataforma::Version();
    // A third number of 0 is left out of the title: {1, 1, 0} shows as "V.1.1", while {1, 1, 3}
    // shows as "V.1.1.3".
    Plataforma::EstablecerVersion({1, 1, 0});
    EXPECT_EQ(clsMain::strTituloAplicacion(), "Darizido Tavru Pernosta Z83 -2005 (Test V.1.1)");
    Plataforma::EstablecerVersion({1, 1, 3});
    EXPECT_EQ(clsMain::strTituloAplicacion(), "Darizido Tavru Pernosta Z83 -2005 (Test V.1.1.3)");
    Plataforma::EstablecerVersion(antes);
}

TEST(ZJMZ8305Principal, VaciarFicheroEsEseFichero) {
    QTemporaryDir dir;
    const QString f = dir.filePath("E.TXT");
    EXPECT_TRUE(clsMain::booVaciarFichero(f));
    EXPECT_TRUE(QFile::exists(f));
    EXPECT_EQ(Permisos(f), kSoloUsuario);
    ZJTest::EscribirBytes(f, "viejo");
    // Others are given read access on purpose: emptying an existing file must also bring its
    // permissions back to the owner alone.
    QFile(f).setPermissions(kSoloUsuario | QFileDevice::ReadOther);
    EXPECT_TRUE(clsMain::booVaciarFichero(f));
    EXPECT_EQ(ZJTest::LeerBytes(f), "");
    EXPECT_EQ(Permisos(f), kSoloUsuario);
    QFile::link(f, dir.filePath("L.TXT"));
    // The file is filled again before the call through the link; still empty from the previous
    // step, it could not show whether the link had been followed.
    ZJTest::EscribirBytes(f, "viejo");
    EXPECT_FALSE(clsMain::booVaciarFichero(dir.filePath("L.TXT")));
    EXPECT_EQ(ZJTest::LeerBytes(f), "viejo");
}

TEST(ZJMZ8305Principal, CarpetaDeLosPDFEsLaDelProgramaPrincipal) {
    // The module lives in "MODIMP" of the main program's folder; its PDF files go beside the main
    // program's, whatever the spelling of the module's folder.
    struct Caso {
        const char *szModulo, *szEsperada;
    };
    // The three spellings name the same folder, so its parent must come out the same. Cutting at
    // the last slash would fail on "/opt/qvs/MODIMP/", giving "/opt/qvs/MODIMP/PDF".
    for (const Caso& c : std::vector<Caso>{{"/opt/qvs/MODIMP", "/opt/qvs/PDF"},
                                           {"/opt/qvs/MODIMP/", "/opt/qvs/PDF"},
                                           {"/opt/qvs/./MODIMP", "/opt/qvs/PDF"}}) {
        const clsMain driver(QString::fromLatin1(c.szModulo), QString());
        EXPECT_EQ(driver.strCarpetaPDFDefecto(), c.szEsperada) << c.szModulo;
    }
}

/*
 * Runs the INI readers, writers and key removers of BFG_FINI and B_Utilidades_Comun over the same
 * files and compares the results, often byte for byte. The fixture supplies a temporary folder, a
 * file name inside it and a dialog script that records message boxes instead of leaving them to a
 * user. Tests that need a Windows folder redirect QVS_WINDIR through a guard object. Since boxes
 * pile up in the script in call order, each check by index depends on the calls before it.
 */
#include "BFG_FINI.h"
#include "B_Utilidades_Comun.h"

#include "Carpetas.h"
#include "Dialogos.h"
#include "Impresion.h"
#include "Ini.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using Plataforma::BotonesDialogo;
using Plataforma::IconoDialogo;

namespace {

// ZJ_TEST_DATA is a string literal set by the build; it joins with "/INI/" at compile time, so it
// cannot be replaced by a variable.
QString Datos(const char* szNombre) {
    return QStringLiteral(ZJ_TEST_DATA "/INI/") + QString::fromUtf8(szNombre);
}

// The Windows folder of a test: its own "QVS.INI", restored afterwards.
class CarpetaWindowsPropia {
public:
    // The old value is read in the initializer list, before the body overwrites the variable;
    // reading it later would save the new folder instead.
    explicit CarpetaWindowsPropia(const QString& strCarpeta)
        : m_strAnterior(qEnvironmentVariable("QVS_WINDIR")) {
        qputenv("QVS_WINDIR", strCarpeta.toUtf8());
    }
    // Being a destructor, it also runs when a failed ASSERT leaves the test early.
    ~CarpetaWindowsPropia() { qputenv("QVS_WINDIR", m_strAnterior.toUtf8()); }

private:
    QString m_strAnterior;
};

// Gives each test a folder with a blank in its name and the path of an INI file that does not
// exist until the test calls CopiarEntrada or writes it. The dialog script lives as long as the
// fixture, so its list of boxes spans the whole test.
class FicherosIni : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        carpeta = tmp.path() + QStringLiteral("/Mis Ajustes");
        ASSERT_TRUE(QDir().mkpath(carpeta));
        fichero = carpeta + QStringLiteral("/AJUSTES.INI");
    }
    // Tests work on a copy, so the reference file keeps its bytes. The copy is made byte for byte,
    // since later checks depend on exact line ends and encoding.
    void CopiarEntrada() {
        const QByteArray byt = ZJTest::LeerBytes(Datos("fini_entrada.ini"));
        ASSERT_FALSE(byt.isEmpty());
        ASSERT_TRUE(ZJTest::EscribirBytes(fichero, byt));
    }
    // Hidden entries are listed too, so a temporary file left beside the INI file by a writer
    // would show up.
    QStringList Entradas() const {
        return QDir(carpeta).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    QTemporaryDir tmp;
    QString carpeta;
    QString fichero;
    Plataforma::GuionDialogosActivo dialogos;
};

} // namespace

TEST_F(FicherosIni, LosDosLectoresDeUnFicheroDeReferencia) {
    CopiarEntrada();
    // 300 characters in two different halves, so that a cut or a misplaced piece changes the
    // comparison.
    const QString largo = QString(150, u'A') + QString(150, u'B');
    struct Caso {
        const char* seccion;
        const char* clave;
        const char* defecto;
        QString fichero; // strLeerFicheroINI: trimmed
        QString carpeta; // strLeerINI: as stored
    };
    // Each row feeds the same section, key and default to both readers. Section and key names
    // match in any case. The default loses its trailing blanks in both, "C  " giving "C", but its
    // leading blanks in strLeerFicheroINI alone: "  d" comes back as "d" there and as "  d" from
    // strLeerINI.
    const Caso casos[] = {
        {"Opciones", "Idioma", "C", u""_qs, u""_qs}, // present and empty: not the default
        {"OPCIONES", "idioma", "C", u""_qs, u""_qs},
        {"Opciones", "NoHay", "C", u"C"_qs, u"C"_qs},
        {"NoHay", "Idioma", "C  ", u"C"_qs, u"C"_qs},
        {"Opciones", "NoHay", "  d", u"d"_qs, u"  d"_qs},
        {"Opciones", "Largo", "", largo, largo},
        {"Opciones", "Comillas", "", u"a"_qs, u" a "_qs},
        {"Opciones", "Nombre", "", QStringLiteral("Peña"), QStringLiteral("Peña")},
        {"instalacion", "TIPOINSTALACION", "", u"red"_qs, u"red"_qs},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.seccion) + "/" + c.clave);
        const QString s = QString::fromUtf8(c.seccion), k = QString::fromUtf8(c.clave),
                      d = QString::fromUtf8(c.defecto);
        EXPECT_EQ(BFG_FINI::strLeerFicheroINI(fichero, s, k, d), c.fichero);
        EXPECT_EQ(B_Utilidades_Comun::strLeerINI(carpeta, QStringLiteral("AJUSTES.INI"), s, k, d), c.carpeta);
    }
    // A missing file gives the defaults.
    EXPECT_EQ(BFG_FINI::strLeerFicheroINI(carpeta + QStringLiteral("/NO.INI"), u"A"_qs, u"B"_qs, u"x"_qs),
              u"x"_qs);
    EXPECT_EQ(B_Utilidades_Comun::strLeerINI(carpeta, u"NO.INI"_qs, u"A"_qs, u"B"_qs, u"x "_qs), u"x"_qs);
    // No length cuts a value: a long path comes back whole from both readers.
    const QString strMuyLargo = u"/srv/"_qs + QString(1100, u'z') + u"/PAZ83W05.MDB"_qs;
    // The value has 1118 characters: 5 of "/srv/", 1100 of "z" and 13 of the file name. It is
    // written through Plataforma, so that the two readers are what is tested.
    ASSERT_TRUE(Plataforma::booEscribirIni(fichero, u"Opciones"_qs, u"MuyLargo"_qs, strMuyLargo));
    EXPECT_EQ(B_Utilidades_Comun::strLeerINI(carpeta, u"AJUSTES.INI"_qs, u"Opciones"_qs, u"MuyLargo"_qs, {}),
              strMuyLargo);
    EXPECT_EQ(BFG_FINI::strLeerFicheroINI(fichero, u"Opciones"_qs, u"MuyLargo"_qs, {}), strMuyLargo);
    // Missing keys and a missing file are normal for the readers and open no box.
    EXPECT_TRUE(dialogos->cajas.empty());
}

TEST_F(FicherosIni, LasEscriturasDejanLosBytesEsperados) {
    CopiarEntrada();
    EXPECT_TRUE(BFG_FINI::EscribirFicheroINI(fichero, u"Instalacion"_qs, u"PrimeraVez"_qs, u"N"_qs));
    EXPECT_TRUE(B_Utilidades_Comun::EscribirINIFichero(fichero, u"opciones"_qs, u"Ruta"_qs,
                                                       QStringLiteral("/srv/Año 2005/ZJ €")));
    // By folder and name, the name in another case than on disk.
    EXPECT_TRUE(
        B_Utilidades_Comun::EscribirINI(carpeta, u"  ajustes.ini "_qs, u"Nueva"_qs, u"Clave"_qs, u""_qs));
    // The three writes build on one another and are compared once, as a whole, so a change in any
    // of them or in their order can alter the expected bytes.
    EXPECT_EQ(ZJTest::LeerBytes(fichero), ZJTest::LeerBytes(Datos("fini_escrito.ini")));
    // A single entry proves that "  ajustes.ini " was trimmed and led to the existing AJUSTES.INI
    // instead of creating a second file.
    EXPECT_EQ(Entradas(), QStringList{u"AJUSTES.INI"_qs});
    EXPECT_TRUE(dialogos->cajas.empty());

    // A new file in a folder given as "($WINDIR)".
    QTemporaryDir windows;
    // Declared after the temporary folder, so it is destroyed first and the variable is back
    // before the folder disappears.
    CarpetaWindowsPropia w(windows.path());
    EXPECT_TRUE(B_Utilidades_Comun::EscribirINI(u" ($windir) "_qs, u"QVS.INI"_qs, u"Impresion"_qs,
                                                u"Copias"_qs, u"2"_qs));
    // A new file begins directly with its section, without a blank line before it, and each line
    // ends in CR LF.
    EXPECT_EQ(ZJTest::LeerBytes(windows.path() + u"/QVS.INI"_qs), QByteArray("[Impresion]\r\nCopias=2\r\n"));
}

TEST_F(FicherosIni, UnaEscrituraImposibleSeDiceYNoTocaElFichero) {
    // A missing folder: the full-path writer's box has no title and no icon.
    const QString enFalta = carpeta + QStringLiteral("/No existe/X.INI");
    EXPECT_FALSE(BFG_FINI::EscribirFicheroINI(enFalta, u"S"_qs, u"K"_qs, u"V"_qs));
    // ASSERT rather than EXPECT, because the lines below index the list and would read past its
    // end if no box had been recorded.
    ASSERT_EQ(dialogos->cajas.size(), 1u);
    EXPECT_EQ(dialogos->cajas[0].strTitulo, QString());
    EXPECT_EQ(dialogos->cajas[0].icono, IconoDialogo::Ninguno);
    EXPECT_EQ(dialogos->cajas[0].botones, BotonesDialogo::Aceptar);
    EXPECT_TRUE(dialogos->cajas[0].strTexto.contains(u"No existe la carpeta"_qs))
        << dialogos->cajas[0].strTexto.toStdString();
    // The missing folder is not created on the way: a failed write leaves nothing behind.
    EXPECT_FALSE(QFile::exists(enFalta));

    // A read-only file stays as it was; the folder writers' box is "Leer INI".
    CopiarEntrada();
    const QByteArray antes = ZJTest::LeerBytes(fichero);
    ASSERT_TRUE(QFile::setPermissions(fichero, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    EXPECT_FALSE(B_Utilidades_Comun::EscribirINIFichero(fichero, u"Opciones"_qs, u"Idioma"_qs, u"E"_qs));
    ASSERT_EQ(dialogos->cajas.size(), 2u);
    EXPECT_EQ(dialogos->cajas[1].strTitulo, u"Leer INI"_qs);
    EXPECT_EQ(dialogos->cajas[1].icono, IconoDialogo::Informacion);
    EXPECT_TRUE(dialogos->cajas[1].strTexto.contains(u"solo lectura"_qs))
        << dialogos->cajas[1].strTexto.toStdString();
    EXPECT_EQ(ZJTest::LeerBytes(fichero), antes);
    // Writing is allowed again here so that the next refusal can come from the value alone.
    ASSERT_TRUE(QFile::setPermissions(fichero, QFileDevice::ReadOwner | QFileDevice::WriteOwner));

    // A value that would add lines to the file.
    EXPECT_FALSE(B_Utilidades_Comun::EscribirINI(carpeta, u"AJUSTES.INI"_qs, u"Opciones"_qs, u"Idioma"_qs,
                                                 u"E\r\n[Otra]"_qs));
    // Stored as given, "E\r\n[Otra]" would end the line of Idioma and open a section "[Otra]". The
    // writer refuses the whole value instead of cutting it, and this adds the third box.
    ASSERT_EQ(dialogos->cajas.size(), 3u);
    EXPECT_EQ(dialogos->cajas[2].strTitulo, u"Leer INI"_qs);
    EXPECT_TRUE(dialogos->cajas[2].strTexto.contains(u"saltos de línea"_qs))
        << dialogos->cajas[2].strTexto.toStdString();
    EXPECT_EQ(ZJTest::LeerBytes(fichero), antes);
    // The listing also shows that the first failed write did not create the folder "No existe".
    EXPECT_EQ(Entradas(), QStringList{u"AJUSTES.INI"_qs});
}

TEST_F(FicherosIni, UnValorNuncaDadoQuitaLaClave) {
    CopiarEntrada();
    const QByteArray original = ZJTest::LeerBytes(fichero);
    // A key present with an empty value reads as empty; once removed, as the default.
    EXPECT_TRUE(BFG_FINI::BorrarClaveFicheroINI(fichero, u"opciones"_qs, u"IDIOMA"_qs));
    // Idioma was present and empty in the copy, which reads as an empty text. Getting the default
    // "C" therefore proves that the key is gone, not just blank.
    EXPECT_EQ(BFG_FINI::strLeerFicheroINI(fichero, u"Opciones"_qs, u"Idioma"_qs, u"C"_qs), u"C"_qs);
    EXPECT_EQ(
        B_Utilidades_Comun::strLeerINI(carpeta, u"AJUSTES.INI"_qs, u"Opciones"_qs, u"Idioma"_qs, u"C"_qs),
        u"C"_qs);
    // The expected bytes are the original without exactly "Idioma=" and its line end. A remover
    // that left a blank line or rewrote other lines would fail here.
    QByteArray esperado = original;
    esperado.replace("Idioma=\r\n", "");
    EXPECT_EQ(ZJTest::LeerBytes(fichero), esperado);
    // The folder module's writer: a key written and then never given again leaves the file as before.
    EXPECT_TRUE(
        B_Utilidades_Comun::EscribirINIFichero(fichero, u"Instalacion"_qs, u"CarpetaRed"_qs, u"/srv"_qs));
    EXPECT_TRUE(B_Utilidades_Comun::BorrarClaveINIFichero(fichero, u"INSTALACION"_qs, u"carpetared"_qs));
    // Writing CarpetaRed and removing it under another case must cancel out to the byte, with no
    // trace of the added line.
    EXPECT_EQ(ZJTest::LeerBytes(fichero), esperado);
    // Nothing to remove is no failure, and creates nothing.
    EXPECT_TRUE(BFG_FINI::BorrarClaveFicheroINI(fichero, u"Opciones"_qs, u"NoHay"_qs));
    // Here the file itself is missing, which also counts as success; the listing below shows that
    // it was not created.
    EXPECT_TRUE(B_Utilidades_Comun::BorrarClaveINIFichero(carpeta + u"/NO.INI"_qs, u"A"_qs, u"B"_qs));
    EXPECT_EQ(Entradas(), QStringList{u"AJUSTES.INI"_qs});
    EXPECT_TRUE(dialogos->cajas.empty());

    // A read-only file keeps its key, and each module says so in its own box.
    ASSERT_TRUE(QFile::setPermissions(fichero, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    EXPECT_FALSE(BFG_FINI::BorrarClaveFicheroINI(fichero, u"Opciones"_qs, u"Largo"_qs));
    EXPECT_FALSE(B_Utilidades_Comun::BorrarClaveINIFichero(fichero, u"Opciones"_qs, u"Largo"_qs));
    ASSERT_TRUE(QFile::setPermissions(fichero, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    // One box for each refused removal, in call order: index 0 comes from BFG_FINI, without title
    // or icon, and index 1 from B_Utilidades_Comun, titled "Leer INI".
    ASSERT_EQ(dialogos->cajas.size(), 2u);
    EXPECT_EQ(dialogos->cajas[0].strTitulo, QString());
    EXPECT_EQ(dialogos->cajas[0].icono, IconoDialogo::Ninguno);
    EXPECT_EQ(dialogos->cajas[1].strTitulo, u"Leer INI"_qs);
    EXPECT_EQ(dialogos->cajas[1].icono, IconoDialogo::Informacion);
    for (const auto& caja : dialogos->cajas)
        EXPECT_TRUE(caja.strTexto.contains(u"solo lectura"_qs)) << caja.strTexto.toStdString();
    EXPECT_EQ(ZJTest::LeerBytes(fichero), esperado);
}

TEST(B_Utilidades_Comun, RutaFichero) {
    QTemporaryDir windows;
    CarpetaWindowsPropia w(windows.path());
    // Expected paths are built from what Plataforma returns, not from windows.path(), so a
    // difference in how the folder is spelt cannot fail the test.
    const QString win = Plataforma::strCarpetaWindows();
    struct Caso {
        QString carpeta;
        QString nombre;
        QString esperado;
    };
    // Folder and name are both trimmed, and a "/" is put between them just when the folder lacks
    // it: "/opt/Mi Programa" and "/opt/Mi Programa/" give the same path. The mark "($windir)" is
    // recognised in any case. An empty folder means the current one.
    const Caso casos[] = {
        {u"($windir)"_qs, u"QVS.INI"_qs, win + u"/QVS.INI"_qs},
        {u"  ($WinDir)  "_qs, u"  QVS.INI "_qs, win + u"/QVS.INI"_qs},
        {u""_qs, u"X.INI"_qs, QDir::currentPath() + u"/X.INI"_qs},
        {u"/opt/Mi Programa/"_qs, u"A.INI"_qs, u"/opt/Mi Programa/A.INI"_qs},
        {u"/opt/Mi Programa"_qs, u" A.INI  "_qs, u"/opt/Mi Programa/A.INI"_qs},
        {u"C:\\ZJ\\"_qs, u"A.INI"_qs, u"C:/ZJ/A.INI"_qs},
        {u" /opt/zj "_qs, u"A.INI"_qs, u"/opt/zj/A.INI"_qs},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.carpeta.toStdString());
        EXPECT_EQ(B_Utilidades_Comun::strRutaFichero(c.carpeta, c.nombre), c.esperado);
    }
    EXPECT_EQ(B_Utilidades_Comun::strCarpetaWindows(), win);
}

TEST(B_Utilidades_Comun, IzquierdaBuffer) {
    EXPECT_EQ(B_Utilidades_Comun::strIzquierdaBuffer(u"abcdef"_qs, 3), u"abc"_qs);
    EXPECT_EQ(B_Utilidades_Comun::strIzquierdaBuffer(u"abc"_qs, 10), u"abc"_qs);
    EXPECT_EQ(B_Utilidades_Comun::strIzquierdaBuffer(u"abc"_qs, 0), u""_qs);
    // A negative count gives an empty text. QString::left would return the whole string for -4, so
    // the function cannot simply hand the count on.
    EXPECT_EQ(B_Utilidades_Comun::strIzquierdaBuffer(u"abc"_qs, -4), u""_qs);
}

TEST(BFG_FINI, CarpetaDeOtroProgramaLocalYEnRed) {
    QTemporaryDir tmp;
    QTemporaryDir windows;
    CarpetaWindowsPropia w(windows.path());
    // Ends in "/" because the local result does too. The entry in QVS.INI is this folder plus
    // "PAZ83_2004", and the lookup returns it without that last part.
    const QString local = tmp.path() + u"/Programa 2004/"_qs;
    const QString periodica = tmp.path() + u"/Periódica 2004/"_qs;
    ASSERT_TRUE(QDir().mkpath(local));
    ASSERT_TRUE(QDir().mkpath(periodica));
    const QString qvs = windows.path() + u"/QVS.INI"_qs;
    ASSERT_TRUE(
        Plataforma::booEscribirIni(qvs, u"PROGRAMAS DE AYUDA"_qs, u"ZJ04"_qs, local + u"PAZ83_2004"_qs));
    ASSERT_TRUE(
        Plataforma::booEscribirIni(qvs, u"PROGRAMAS DE AYUDA"_qs, u"QX04"_qs, periodica + u"PAV26_2004"_qs));
    // An entry made of blanks is treated like a missing one: ZZ04 and the unknown XX99 both give
    // an empty text below.
    ASSERT_TRUE(Plataforma::booEscribirIni(qvs, u"PROGRAMAS DE AYUDA"_qs, u"ZZ04"_qs, u"   "_qs));
    // The local program's INI file is spelt in another case on disk.
    ASSERT_TRUE(Plataforma::booEscribirIni(local + u"paz83_2004.ini"_qs, u"Instalacion"_qs,
                                           u"TipoInstalacion"_qs, u"LOCAL"_qs));
    // A network folder in a LOCAL installation must be ignored; this value would come back if the
    // lookup read CarpetaRed without looking at TipoInstalacion first.
    ASSERT_TRUE(Plataforma::booEscribirIni(local + u"paz83_2004.ini"_qs, u"Instalacion"_qs, u"CarpetaRed"_qs,
                                           u"/no/se/usa"_qs));
    ASSERT_TRUE(Plataforma::booEscribirIni(periodica + u"PAV26_2004.INI"_qs, u"Instalacion"_qs,
                                           u"TipoInstalacion"_qs, u" red "_qs));
    ASSERT_TRUE(Plataforma::booEscribirIni(periodica + u"PAV26_2004.INI"_qs, u"Instalacion"_qs,
                                           u"CarpetaRed"_qs, QStringLiteral("  /srv/Red Común/QX04  ")));

    // Created after the files are set up, so the boxes counted at the end belong to the lookups.
    Plataforma::GuionDialogosActivo dialogos;
    EXPECT_EQ(BFG_FINI::strCarpetaProgramaAnterior(u"ZJ04"_qs, u"PAZ83_2004.INI"_qs), local);
    // The code matches in any case, and " red " makes it a network installation. The result is
    // then CarpetaRed itself, trimmed and without a final "/", not the folder named in QVS.INI.
    EXPECT_EQ(BFG_FINI::strCarpetaProgramaAnterior(u"qx04"_qs, u"PAV26_2004.INI"_qs),
              QStringLiteral("/srv/Red Común/QX04"));
    EXPECT_EQ(BFG_FINI::strCarpetaProgramaAnterior(u"XX99"_qs, u"PAZ83_2004.INI"_qs), QString());
    EXPECT_EQ(BFG_FINI::strCarpetaProgramaAnterior(u"ZZ04"_qs, u"PAZ83_2004.INI"_qs), QString());
    // The other program's INI file is missing: a local installation.
    EXPECT_EQ(BFG_FINI::strCarpetaProgramaAnterior(u"ZJ04"_qs, u"OTRO.INI"_qs), local);
    EXPECT_TRUE(dialogos->cajas.empty());
}

TEST(BFG_FINI, MarcaDeOrigenEnElFicheroDeParametros) {
    QTemporaryDir programa;
    QTemporaryDir datos;
    Plataforma::FijarCarpetaPrograma(programa.path());
    // The program folder is a setting of the whole process. This local guard clears it on any exit
    // from the test, and does so before the temporary folders declared above it are removed.
    struct Restaurar {
        ~Restaurar() { Plataforma::FijarCarpetaPrograma(QString()); }
    } restaurar;
    Plataforma::GuionDialogosActivo dialogos;
    const QString parametros = datos.path() + u"/PARAM Z83.INI"_qs;
    ASSERT_TRUE(ZJTest::EscribirBytes(parametros, "[Parametros]\r\nFICHERO=/tmp/x\r\n"));

    // No "Instal.ini": the mark is "I".
    EXPECT_TRUE(BFG_FINI::GrabarMarcaOrigenPrograma(parametros));
    EXPECT_EQ(ZJTest::LeerBytes(parametros),
              QByteArray("[Parametros]\r\nFICHERO=/tmp/x\r\nTIPO_ORIGEN=I\r\n"));

    ASSERT_TRUE(
        ZJTest::EscribirBytes(programa.path() + u"/INSTAL.INI"_qs, "[Opciones]\r\nTIPO_ORIGEN= R \r\n"));
    EXPECT_TRUE(BFG_FINI::GrabarMarcaOrigenPrograma(parametros));
    // The second call replaces the mark: "I" becomes "R" on the same line instead of adding
    // another TIPO_ORIGEN. The blanks of " R " are dropped.
    EXPECT_EQ(ZJTest::LeerBytes(parametros),
              QByteArray("[Parametros]\r\nFICHERO=/tmp/x\r\nTIPO_ORIGEN=R\r\n"));
    EXPECT_TRUE(dialogos->cajas.empty());

    // With its folder missing, the parameter file cannot be written. The function returns false
    // and opens one box, the first of this test.
    EXPECT_FALSE(BFG_FINI::GrabarMarcaOrigenPrograma(datos.path() + u"/no hay/P.INI"_qs));
    EXPECT_EQ(dialogos->cajas.size(), 1u);
}

#include "Ini.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QCoreApplication>

#include <climits>
#include <functional>
#include <vector>
#include <sys/stat.h>

using namespace Plataforma;
using namespace Qt::Literals::StringLiterals;

namespace {

QString Datos(const char* szNombre) {
    return QStringLiteral(ZJ_TEST_DATA "/") + QString::fromUtf8(szNombre);
}

mode_t ModoDe(const QString& strRuta) {
    struct stat st {};
    if (::stat(QFile::encodeName(strRuta).constData(), &st) != 0) return 0;
    return st.st_mode & 07777;
}

class IniTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        strFichero = dir.filePath(QStringLiteral("PRUEBA.INI"));
    }
    // Copies the golden input into the temp folder.
    void CopiarEntrada() {
        const QByteArray byt = ZJTest::LeerBytes(Datos("ini_entrada.ini"));
        ASSERT_FALSE(byt.isEmpty());
        ASSERT_TRUE(ZJTest::EscribirBytes(strFichero, byt));
    }
    // Only the file itself in the folder: no temporary file left behind.
    void SoloElFichero(const QStringList& lstEsperados = {QStringLiteral("PRUEBA.INI")}) {
        QDir d(dir.path());
        EXPECT_EQ(d.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), lstEsperados);
    }
    QTemporaryDir dir;
    QString strFichero;
};

TEST_F(IniTest, LecturasDelFicheroDeEntrada) {
    CopiarEntrada();
    struct Caso {
        const char16_t* szSeccion;
        const char16_t* szClave;
        const char16_t* szDefecto;
        const char16_t* szEsperado;
        bool booExiste;
    };
    const Caso casos[] = {
        {u"OPCIONES", u"idioma", u"d", u"C", true},                   // names without regard to case
        {u" Opciones ", u" Ruta ", u"", u"C:\\DATOS\\", true},        // blanks around names and value
        {u"Opciones", u"Comillas", u"", u"  con blancos  ", true},    // double quotes stripped, inside kept
        {u"Opciones", u"Simples", u"", u"x", true},                   // single quotes stripped
        {u"Opciones", u"Vacia", u"def", u"", true},                   // empty value is not the default
        {u"Opciones", u"NoExiste", u"def  ", u"def", false},          // default without trailing blanks
        {u"Opciones", u"NoExiste", u"  def", u"  def", false},        // ... leading blanks kept
        {u"NoSeccion", u"Idioma", u"def", u"def", false},             // missing section
        {u"Opciones", u"SinIgual", u"def", u"def", false},            // a line without '=' is no key
        {u"Opciones", u"Suelta", u"def", u"def", false},              // a key before any section
        {u"Opciones", u"PrimeraVez", u"def", u"def", false},          // a key of another section
        {u"Instalacion", u"; fin de Instalacion", u"d", u"d", false}, // comments are no keys
        {u"otra", u"CLAVE", u"", u"1", true},                         // last line without line end
    };
    for (const Caso& c : casos) {
        const QString strSeccion = QString::fromUtf16(c.szSeccion);
        const QString strClave = QString::fromUtf16(c.szClave);
        SCOPED_TRACE(strSeccion.toStdString() + "/" + strClave.toStdString());
        EXPECT_EQ(strLeerIni(strFichero, strSeccion, strClave, QString::fromUtf16(c.szDefecto)),
                  QString::fromUtf16(c.szEsperado));
        QString strValor = QStringLiteral("basura");
        EXPECT_EQ(booLeerIni(strFichero, strSeccion, strClave, strValor), c.booExiste);
        EXPECT_EQ(booExisteClave(strFichero, strSeccion, strClave), c.booExiste);
        if (c.booExiste) {
            EXPECT_EQ(strValor, QString::fromUtf16(c.szEsperado));
        }
    }
    EXPECT_EQ(lstClavesIni(strFichero, QStringLiteral("opciones")),
              (QStringList{"Idioma", "Ruta", "Comillas", "Simples", "Vacia"}));
    EXPECT_EQ(lstSeccionesIni(strFichero), (QStringList{"Opciones", "Instalacion", "Otra"}));
    EXPECT_TRUE(booExisteSeccion(strFichero, QStringLiteral("INSTALACION")));
    EXPECT_FALSE(booExisteSeccion(strFichero, QStringLiteral("Instal")));
    EXPECT_TRUE(lstClavesIni(strFichero, QStringLiteral("NoSeccion")).isEmpty());
    // Reading never changes the file.
    EXPECT_EQ(ZJTest::LeerBytes(strFichero), ZJTest::LeerBytes(Datos("ini_entrada.ini")));
}

TEST_F(IniTest, FicheroQueNoExisteDaElDefecto) {
    const QString strNo = dir.filePath(QStringLiteral("NOEXISTE.INI"));
    EXPECT_EQ(strLeerIni(strNo, QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("I")),
              QStringLiteral("I"));
    EXPECT_EQ(strLeerIni(strNo, QStringLiteral("S"), QStringLiteral("K")), QString());
    EXPECT_FALSE(booExisteClave(strNo, QStringLiteral("S"), QStringLiteral("K")));
    EXPECT_TRUE(lstClavesIni(strNo, QStringLiteral("S")).isEmpty());
    EXPECT_TRUE(lstSeccionesIni(strNo).isEmpty());
    EXPECT_EQ(intLeerIni(strNo, QStringLiteral("S"), QStringLiteral("K"), 7), 7);
    // Deleting in a missing file succeeds and creates nothing.
    EXPECT_TRUE(booBorrarClaveIni(strNo, QStringLiteral("S"), QStringLiteral("K")));
    EXPECT_TRUE(booBorrarSeccionIni(strNo, QStringLiteral("S")));
    EXPECT_FALSE(QFileInfo::exists(strNo));
}

TEST_F(IniTest, SecuenciaDeEscriturasComoElFicheroDeReferencia) {
    CopiarEntrada();
    EXPECT_TRUE(booEscribirIni(strFichero, "opciones", "IDIOMA", "E"));               // in place
    EXPECT_TRUE(booEscribirIni(strFichero, "OPCIONES", " ruta ", "D:\\OTRA"));        // indentation kept
    EXPECT_TRUE(booEscribirIni(strFichero, "Instalacion", "TipoInstalacion", "RED")); // after last key
    EXPECT_TRUE(booEscribirIni(strFichero, u"Nueva Sección"_s, u"Año"_s, "2005"));    // new section at end
    EXPECT_TRUE(booBorrarClaveIni(strFichero, "opciones", "simples"));
    EXPECT_TRUE(booBorrarSeccionIni(strFichero, "OTRA"));
    EXPECT_TRUE(booEscribirIni(strFichero, "Instalacion", "Vacia2", ""));
    EXPECT_TRUE(booEscribirIni(strFichero, "opciones", "Nueva", "valor con blancos"));
    EXPECT_TRUE(booEscribirIni(strFichero, "Opciones", "Comillas", "\"nuevo\""));
    EXPECT_EQ(ZJTest::LeerBytes(strFichero), ZJTest::LeerBytes(Datos("ini_esperado.ini")));
    SoloElFichero();

    // What was written reads back.
    EXPECT_EQ(strLeerIni(strFichero, "OPCIONES", "comillas"), QStringLiteral("nuevo"));
    EXPECT_EQ(strLeerIni(strFichero, u"nueva sección"_s, u"AÑO"_s), QStringLiteral("2005"));
    EXPECT_EQ(strLeerIni(strFichero, "Instalacion", "Vacia2", "x"), QString());
    EXPECT_FALSE(booExisteSeccion(strFichero, "Otra"));
    EXPECT_FALSE(booExisteClave(strFichero, "Opciones", "Simples"));
}

TEST_F(IniTest, FicheroNuevoComoElFicheroDeReferencia) {
    const mode_t modoUmask = ::umask(0);
    ::umask(modoUmask);
    EXPECT_TRUE(booEscribirIni(strFichero, "Parametros", "TIPO_ORIGEN", "I"));
    EXPECT_TRUE(booEscribirIni(strFichero, "Parametros", "Importe", u"€ 12,50"_s));
    EXPECT_TRUE(booEscribirIni(strFichero, "Segunda", "K", "v"));
    EXPECT_EQ(ZJTest::LeerBytes(strFichero), ZJTest::LeerBytes(Datos("ini_nuevo_esperado.ini")));
    EXPECT_EQ(ModoDe(strFichero), mode_t(0666 & ~modoUmask));
    SoloElFichero();
}

TEST_F(IniTest, ValorSinCambiosNoReescribe) {
    CopiarEntrada();
    ASSERT_EQ(::chmod(QFile::encodeName(strFichero).constData(), 0444), 0);
    // Same value: nothing to write, so even a read-only file answers true.
    EXPECT_TRUE(booEscribirIni(strFichero, "Opciones", "Idioma", "C"));
    // A different value cannot be written.
    EXPECT_FALSE(booEscribirIni(strFichero, "Opciones", "Idioma", "E"));
    EXPECT_FALSE(booEscribirIni(strFichero, "Nueva", "K", "v"));
    EXPECT_FALSE(booBorrarClaveIni(strFichero, "Opciones", "Idioma"));
    EXPECT_FALSE(booBorrarSeccionIni(strFichero, "Opciones"));
    EXPECT_EQ(ZJTest::LeerBytes(strFichero), ZJTest::LeerBytes(Datos("ini_entrada.ini")));
    EXPECT_EQ(ModoDe(strFichero), mode_t(0444));
    SoloElFichero();
}

TEST_F(IniTest, ModoDelFicheroSeConserva) {
    CopiarEntrada();
    ASSERT_EQ(::chmod(QFile::encodeName(strFichero).constData(), 0640), 0);
    EXPECT_TRUE(booEscribirIni(strFichero, "Opciones", "Idioma", "E"));
    EXPECT_EQ(ModoDe(strFichero), mode_t(0640));
    ASSERT_EQ(::chmod(QFile::encodeName(strFichero).constData(), 0600), 0);
    EXPECT_TRUE(booBorrarSeccionIni(strFichero, "Otra"));
    EXPECT_EQ(ModoDe(strFichero), mode_t(0600));
}

TEST_F(IniTest, EscriturasRechazadasNoCambianNada) {
    CopiarEntrada();
    const QByteArray bytAntes = ZJTest::LeerBytes(strFichero);
    struct Caso {
        const char16_t* szSeccion;
        const char16_t* szClave;
        const char16_t* szValor;
    };
    const Caso casos[] = {
        {u"Opciones", u"Idioma", u"E\r\nRuta=X"}, // a value that would add a key
        {u"Opciones", u"Idioma", u"E\nRuta=X"},
        {u"Opciones", u"Idioma", u"E\rX"},
        {u"Opciones", u"Nueva", u"a\n[Otra]"}, // ... or a section
        {u"Opciones", u"a=b", u"v"},
        {u"Opciones", u"", u"v"},
        {u"Opciones", u"   ", u"v"},
        {u"Opciones", u"[x", u"v"},
        {u"Opciones", u";x", u"v"},
        {u"Opciones", u"a\nb", u"v"},
        {u"", u"K", u"v"},
        {u"a]b", u"K", u"v"},
        {u"a\r\nb", u"K", u"v"},
        {u"Opciones", u"Idioma", u"Ā"}, // not in CP1252: would come back as '?'
        {u"Opciones", u"日", u"v"},
        {u"日", u"K", u"v"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QString::fromUtf16(c.szClave).toStdString());
        EXPECT_FALSE(booEscribirIni(strFichero, QString::fromUtf16(c.szSeccion),
                                    QString::fromUtf16(c.szClave), QString::fromUtf16(c.szValor)));
    }
    EXPECT_EQ(ZJTest::LeerBytes(strFichero), bytAntes);
    SoloElFichero();
    // A refused write does not create a file either.
    EXPECT_FALSE(booEscribirIni(dir.filePath("OTRO.INI"), "S", "K", "a\nb"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("OTRO.INI")));
}

TEST_F(IniTest, CarpetaQueNoExisteFalla) {
    const QString strRuta = dir.filePath(QStringLiteral("no/existe.ini"));
    EXPECT_FALSE(booEscribirIni(strRuta, "S", "K", "v"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("no"))));
    EXPECT_FALSE(booEscribirIni(dir.path(), "S", "K", "v")); // a folder is not an INI file
}

TEST_F(IniTest, ValorNuloEscribeVacioYNoBorra) {
    EXPECT_TRUE(booEscribirIni(strFichero, "S", "K", "v"));
    EXPECT_TRUE(booEscribirIni(strFichero, "S", "K", QString()));
    EXPECT_TRUE(booExisteClave(strFichero, "S", "K"));
    EXPECT_EQ(ZJTest::LeerBytes(strFichero), QByteArray("[S]\r\nK=\r\n"));
}

TEST_F(IniTest, FicheroSoloConLF) {
    ASSERT_TRUE(ZJTest::EscribirBytes(strFichero, "[A]\nx = 1 \n[B]\ny=2\n"));
    EXPECT_EQ(strLeerIni(strFichero, "a", "X"), QStringLiteral("1"));
    EXPECT_EQ(strLeerIni(strFichero, "b", "y"), QStringLiteral("2"));
    EXPECT_TRUE(booEscribirIni(strFichero, "A", "z", "3"));
    EXPECT_TRUE(booEscribirIni(strFichero, "B", "y", "4"));
    EXPECT_EQ(ZJTest::LeerBytes(strFichero), QByteArray("[A]\nx = 1 \nz=3\r\n[B]\ny=4\n"));
}

TEST_F(IniTest, UltimaLineaSinFinDeLinea) {
    ASSERT_TRUE(ZJTest::EscribirBytes(strFichero, "[A]\r\nx=1"));
    EXPECT_TRUE(booEscribirIni(strFichero, "A", "y", "2"));
    EXPECT_EQ(ZJTest::LeerBytes(strFichero), QByteArray("[A]\r\nx=1\r\ny=2\r\n"));
    ASSERT_TRUE(ZJTest::EscribirBytes(strFichero, "[A]"));
    EXPECT_TRUE(booEscribirIni(strFichero, "A", "y", "2"));
    EXPECT_EQ(ZJTest::LeerBytes(strFichero), QByteArray("[A]\r\ny=2\r\n"));
    ASSERT_TRUE(ZJTest::EscribirBytes(strFichero, "[A]\r\nx=1\r"));
    EXPECT_TRUE(booEscribirIni(strFichero, "B", "y", "2"));
    EXPECT_EQ(ZJTest::LeerBytes(strFichero), QByteArray("[A]\r\nx=1\r\r\n[B]\r\ny=2\r\n"));
    EXPECT_EQ(strLeerIni(strFichero, "A", "x"), QStringLiteral("1"));
}

TEST(Ini, Comillas) {
    struct Caso {
        const char* szLinea;
        const char* szValor;
    };
    const Caso casos[] = {
        {"a=\"x\"", "x"}, {"a='x'", "x"},         {"a=\"x'", "\"x'"},     {"a=\"", "\""},
        {"a=\"\"", ""},   {"a= \" y \" ", " y "}, {"a=\"p\"q\"", "p\"q"}, {"a=x=y", "x=y"},
        {"a =  ", ""},    {"a='", "'"},           {"a=x\"", "x\""},       {"a=\t v \t", "v"},
    };
    for (const Caso& c : casos) {
        DocumentoIni doc;
        doc.CargarBytes(QByteArray("[s]\r\n") + c.szLinea + "\r\n");
        QString strValor;
        EXPECT_TRUE(doc.booLeer("S", "A", strValor)) << c.szLinea;
        EXPECT_EQ(strValor, QString::fromLatin1(c.szValor)) << c.szLinea;
    }
}

TEST(Ini, BytesCP1252) {
    DocumentoIni doc;
    doc.CargarBytes("[A\xd1O]\r\nCl\xe1ve=\x80 y \xf1\r\n");
    EXPECT_EQ(doc.strLeer(u"año"_s, u"CLÁVE"_s), u"€ y ñ"_s);
    EXPECT_TRUE(doc.booEscribir(u"AÑO"_s, u"clÁve"_s, u"Ñú"_s));
    EXPECT_EQ(doc.bytContenido(), QByteArray("[A\xd1O]\r\nCl\xe1ve=\xd1\xfa\r\n"));
}

TEST(Ini, SeccionesRepetidas) {
    DocumentoIni doc;
    doc.CargarBytes("[A]\r\nx=1\r\n[B]\r\nx=9\r\n[a]\r\ny=2\r\nX=3\r\n");
    EXPECT_EQ(doc.strLeer("A", "y"), QStringLiteral("2"));
    EXPECT_EQ(doc.strLeer("A", "x"), QStringLiteral("1")); // the first one wins
    EXPECT_EQ(doc.lstClaves("a"), (QStringList{"x", "y"}));
    EXPECT_EQ(doc.lstSecciones(), (QStringList{"A", "B"}));
    EXPECT_TRUE(doc.booEscribir("A", "z", "5"));
    EXPECT_EQ(doc.bytContenido(), QByteArray("[A]\r\nx=1\r\nz=5\r\n[B]\r\nx=9\r\n[a]\r\ny=2\r\nX=3\r\n"));
    EXPECT_TRUE(doc.booBorrarClave("A", "X")); // every line of the key
    EXPECT_EQ(doc.bytContenido(), QByteArray("[A]\r\nz=5\r\n[B]\r\nx=9\r\n[a]\r\ny=2\r\n"));
    EXPECT_TRUE(doc.booBorrarSeccion("a"));
    EXPECT_EQ(doc.bytContenido(), QByteArray("[B]\r\nx=9\r\n"));
}

TEST_F(IniTest, EnteroComoGetPrivateProfileInt) {
    ASSERT_TRUE(ZJTest::EscribirBytes(strFichero,
                                      "[N]\r\na=12\r\nb= -7x\r\nc=+3\r\nd=abc\r\ne=\r\n"
                                      "f=99999999999\r\ng=0x10\r\nh=\"42\"\r\ni=-99999999999\r\nj=- 5\r\n"));
    struct Caso {
        const char* szClave;
        int intEsperado;
    };
    const Caso casos[] = {{"a", 12}, {"b", -7}, {"c", 3},       {"d", -1}, {"e", -1}, {"f", INT_MAX},
                          {"g", 0},  {"h", 42}, {"i", INT_MIN}, {"j", -1}, {"zz", -1}};
    for (const Caso& c : casos)
        EXPECT_EQ(intLeerIni(strFichero, "n", c.szClave, -1), c.intEsperado) << c.szClave;
}

TEST_F(IniTest, NombreDeFicheroSinDistinguirMayusculas) {
    ASSERT_TRUE(ZJTest::EscribirBytes(strFichero, "[S]\r\nK=1\r\n"));
    const QString strOtraGrafia = dir.filePath(QStringLiteral("prueba.ini"));
    EXPECT_EQ(strLeerIni(strOtraGrafia, "S", "K"), QStringLiteral("1"));
    EXPECT_TRUE(booEscribirIni(strOtraGrafia, "S", "K", "2"));
    EXPECT_EQ(ZJTest::LeerBytes(strFichero), QByteArray("[S]\r\nK=2\r\n"));
    SoloElFichero();
}

TEST_F(IniTest, EscrituraATravesDeEnlace) {
    ASSERT_TRUE(ZJTest::EscribirBytes(strFichero, "[S]\r\nK=1\r\n"));
    const QString strEnlace = dir.filePath(QStringLiteral("enlace.ini"));
    ASSERT_TRUE(QFile::link(strFichero, strEnlace));
    EXPECT_TRUE(booEscribirIni(strEnlace, "S", "K", "2"));
    EXPECT_TRUE(QFileInfo(strEnlace).isSymLink());
    EXPECT_EQ(ZJTest::LeerBytes(strFichero), QByteArray("[S]\r\nK=2\r\n"));
}

// A link in a folder that others may write could be anyone's: no change goes through it, not
// even the lock that would create the file it names. In a folder of the user's alone it is
// followed as above.
TEST_F(IniTest, EnlaceEnCarpetaCompartidaNoSeSigue) {
    struct Operacion {
        const char* nombre;
        std::function<bool(const QString&)> cambiar;
    };
    const Operacion operaciones[] = {
        {"escribir", [](const QString& f) { return booEscribirIni(f, "S", "K", "2"); }},
        {"borrar clave", [](const QString& f) { return booBorrarClaveIni(f, "S", "K"); }},
        {"borrar seccion", [](const QString& f) { return booBorrarSeccionIni(f, "S"); }},
        {"guardar documento",
         [](const QString& f) {
             DocumentoIni doc;
             return doc.booCargar(f) && doc.booEscribir("S", "K", "2") && doc.booGuardar(f);
         }},
    };
    struct Carpeta {
        mode_t modo;
        bool booSigue;
    };
    const Carpeta carpetas[] = {{0700, true},  {0750, true},  {0770, false}, {0730, false},
                                {0707, false}, {0777, false}, {01777, false}};
    const QByteArray bytVictima = "; datos del usuario\r\n[S]\r\nK=1\r\n";
    const QString strVictima = dir.filePath(QStringLiteral("victima.txt"));
    const QString strNoHay = dir.filePath(QStringLiteral("no hay.txt"));
    int i = 0;
    for (const Carpeta& c : carpetas) {
        for (const Operacion& o : operaciones) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.modo, 0, 8).arg(o.nombre).toStdString());
            ASSERT_TRUE(ZJTest::EscribirBytes(strVictima, bytVictima));
            QFile::remove(strNoHay);
            const QString strCarpeta = dir.filePath(QStringLiteral("compartida%1").arg(++i));
            ASSERT_TRUE(QDir().mkdir(strCarpeta));
            const QString strEnlace = strCarpeta + QStringLiteral("/PAZ83_2005.INI");
            const QString strColgante = strCarpeta + QStringLiteral("/OTRO.INI");
            ASSERT_TRUE(QFile::link(strVictima, strEnlace));
            ASSERT_TRUE(QFile::link(strNoHay, strColgante));
            ASSERT_EQ(::chmod(QFile::encodeName(strCarpeta).constData(), c.modo), 0);

            EXPECT_EQ(booEnlaceAjeno(strEnlace), !c.booSigue);
            EXPECT_EQ(o.cambiar(strEnlace), c.booSigue);
            EXPECT_TRUE(QFileInfo(strEnlace).isSymLink());
            if (c.booSigue) {
                EXPECT_NE(ZJTest::LeerBytes(strVictima), bytVictima);
            } else {
                EXPECT_EQ(ZJTest::LeerBytes(strVictima), bytVictima);
            }
            // A link to a file that is not there: nothing made through it.
            if (!c.booSigue) {
                EXPECT_FALSE(o.cambiar(strColgante));
                EXPECT_FALSE(QFileInfo::exists(strNoHay));
                EXPECT_TRUE(QFileInfo(strColgante).isSymLink());
            }
            EXPECT_EQ(QDir(strCarpeta)
                          .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                      (QStringList{QStringLiteral("OTRO.INI"), QStringLiteral("PAZ83_2005.INI")}))
                << "no temporary file left";
            // A plain file in the same folder is written as ever.
            const QString strPropio = strCarpeta + QStringLiteral("/PROPIO.INI");
            EXPECT_TRUE(booEscribirIni(strPropio, "S", "K", "1"));
            EXPECT_EQ(ZJTest::LeerBytes(strPropio), QByteArray("[S]\r\nK=1\r\n"));
        }
    }
}

// Text in another encoding (UTF-16, with or without its mark, or any bytes with NUL) is not INI
// text: it reads as empty, and no write turns it into a file of two encodings.
TEST_F(IniTest, FicheroEnUtf16NiSeLeeNiSeEscribe) {
    const QString strTexto = QStringLiteral("[Instalacion]\r\nPrimeraVez=N\r\n");
    auto utf16 = [&](bool booBigEndian, bool booMarca) {
        QByteArray byt;
        if (booMarca) byt = booBigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
        for (const QChar c : strTexto) {
            const char alto = char(c.unicode() >> 8), bajo = char(c.unicode() & 0xFF);
            byt.append(booBigEndian ? alto : bajo);
            byt.append(booBigEndian ? bajo : alto);
        }
        return byt;
    };
    const struct {
        const char* nombre;
        QByteArray bytes;
    } casos[] = {
        {"UTF-16LE con marca", utf16(false, true)},
        {"UTF-16BE con marca", utf16(true, true)},
        {"UTF-16LE sin marca", utf16(false, false)},
        {"nulo en medio", QByteArray("[Instalacion]\r\nPrimeraVez=N\r\n") + QByteArray(1, '\0') + "x=1\r\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        ASSERT_TRUE(ZJTest::EscribirBytes(strFichero, c.bytes));
        EXPECT_TRUE(booIniIlegible(strFichero));
        EXPECT_EQ(strLeerIni(strFichero, "Instalacion", "PrimeraVez", "S"), QStringLiteral("S"));
        DocumentoIni doc;
        EXPECT_FALSE(doc.booCargar(strFichero));
        EXPECT_FALSE(booEscribirIni(strFichero, "Instalacion", "TipoInstalacion", "LOCAL"));
        EXPECT_FALSE(booBorrarClaveIni(strFichero, "Instalacion", "PrimeraVez"));
        EXPECT_FALSE(booBorrarSeccionIni(strFichero, "Instalacion"));
        EXPECT_EQ(ZJTest::LeerBytes(strFichero), c.bytes) << "left as it was";
        SoloElFichero();
    }
    // CP1252 text, also with bytes past ASCII, is INI text.
    ASSERT_TRUE(
        ZJTest::EscribirBytes(strFichero, "[Instalacion]\r\nPrimeraVez=N\r\nNombre=Ib\xE1\xF1\xE9z\r\n"));
    EXPECT_FALSE(booIniIlegible(strFichero));
    EXPECT_EQ(strLeerIni(strFichero, "Instalacion", "PrimeraVez", "S"), QStringLiteral("N"));
    EXPECT_FALSE(booIniIlegible(dir.filePath(QStringLiteral("NO HAY.INI"))));
}

TEST_F(IniTest, ListaDeClavesEnOrdenDelFichero) {
    ASSERT_TRUE(
        ZJTest::EscribirBytes(strFichero, "[S]\r\nB=1\r\n; c\r\nA=2\r\nb=3\r\n\r\nC=\r\n[T]\r\nD=1\r\n"));
    EXPECT_EQ(lstClavesIni(strFichero, "s"), (QStringList{"B", "A", "C"}));
}

// Sections "Sec0".. with keys "Clave0".. valued "v<section>_<key>", written through one document.
bool booEscribirIniGrande(const QString& strFichero, int intSecciones, int intClaves) {
    DocumentoIni doc;
    for (int i = 0; i < intSecciones; ++i)
        for (int j = 0; j < intClaves; ++j)
            if (!doc.booEscribir(QStringLiteral("Sec%1").arg(i), QStringLiteral("Clave%1").arg(j),
                                 QStringLiteral("v%1_%2").arg(i).arg(j)))
                return false;
    return doc.booGuardar(strFichero);
}

// Many keys in a file of a few hundred lines: every key found, the file written once.
TEST_F(IniTest, MuchasClavesEnUnFicheroGrande) {
    ASSERT_TRUE(booEscribirIniGrande(strFichero, 50, 10));
    for (int i = 0; i < 50; i += 7)
        for (int j = 0; j < 10; j += 3)
            EXPECT_EQ(
                strLeerIni(strFichero, QStringLiteral("SEC%1").arg(i), QStringLiteral("clave%1").arg(j)),
                QStringLiteral("v%1_%2").arg(i).arg(j));
    EXPECT_EQ(lstSeccionesIni(strFichero).size(), 50);
    EXPECT_EQ(ZJTest::LeerBytes(strFichero).count("\r\n"), 550);
}

// Each call reads the file once and finds its key without work that grows with the
// square of the file: 2,000 reads of a 1,000-line file, and the 900 writes that build it,
// take a small fraction of the generous bound.
TEST_F(IniTest, LecturasRepetidasSinCosteCuadratico) {
    // Each read parses the file again: ten times the file costs about ten times the time.
    EXPECT_TRUE(ZJTest::CreceLinealmente(20, [&](int intSecciones) {
        ASSERT_TRUE(booEscribirIniGrande(strFichero, intSecciones, 9));
        ASSERT_EQ(ZJTest::LeerBytes(strFichero).count("\r\n"), 10 * intSecciones);
        int intAciertos = 0;
        for (int n = 0; n < 300; ++n) {
            // Spread over the file, the last section included; every tenth key is missing.
            const int i = (n * 37) % intSecciones, j = n % 10;
            const QString strValor = strLeerIni(strFichero, QStringLiteral("sec%1").arg(i),
                                                QStringLiteral("CLAVE%1").arg(j), QStringLiteral("no"));
            if (strValor == (j < 9 ? QStringLiteral("v%1_%2").arg(i).arg(j) : QStringLiteral("no")))
                ++intAciertos;
        }
        EXPECT_EQ(intAciertos, 300);
    }));
}

} // namespace

// A format file of 400 and of 4,000 field sections (two keys each) read key by key, every value rewritten, a
// key added to every tenth section and saved: the whole round is linear in the file's size, and
// the bytes written are those of the file built by hand.
TEST_F(IniTest, FicheroDeFormatosGrandeLeidoYReescrito) {
    const auto ronda = [&](int kCampos) {
        auto texto = [kCampos](bool booReescrito) {
            QByteArray byt = "; formatos\r\n[General]\r\nNUM_CAMPOS=" + QByteArray::number(kCampos) + "\r\n";
            for (int i = 1; i <= kCampos; ++i) {
                const QByteArray n = QByteArray::number(i);
                byt += "[Formato_Campo" + n + "]\r\n";
                byt += "NOMBRE=" + (booReescrito ? "Nuevo" + n : "Campo" + n) + "\r\n";
                // A rewritten line keeps the name as spelled but not the blanks before its '='.
                byt += (booReescrito ? "LONGITUD=" + QByteArray::number(i % 97 + 1)
                                     : "LONGITUD = " + QByteArray::number(i % 50)) +
                       "\r\n";
                if (booReescrito && i % 10 == 0) byt += "TAG=t" + n + "\r\n";
                byt += "\r\n";
            }
            return byt;
        };
        ASSERT_TRUE(ZJTest::EscribirBytes(strFichero, texto(false)));

        DocumentoIni doc;
        ASSERT_TRUE(doc.booCargar(strFichero));
        EXPECT_EQ(doc.lstSecciones().size(), kCampos + 1);
        int intAciertos = 0;
        for (int i = 1; i <= kCampos; ++i) {
            const QString strSeccion = QStringLiteral("formato_campo%1").arg(i);
            intAciertos +=
                doc.strLeer(strSeccion, QStringLiteral("nombre")) == QStringLiteral("Campo%1").arg(i);
            intAciertos += doc.strLeer(strSeccion, QStringLiteral("LONGITUD")) == QString::number(i % 50);
            intAciertos += !doc.booExisteClave(strSeccion, QStringLiteral("TAG"));
        }
        EXPECT_EQ(intAciertos, 3 * kCampos);
        bool booBien = true;
        for (int i = 1; i <= kCampos; ++i) {
            const QString strSeccion = QStringLiteral("Formato_Campo%1").arg(i);
            booBien =
                doc.booEscribir(strSeccion, QStringLiteral("NOMBRE"), QStringLiteral("Nuevo%1").arg(i)) &&
                booBien;
            booBien = doc.booEscribir(strSeccion, QStringLiteral("LONGITUD"), QString::number(i % 97 + 1)) &&
                      booBien;
            if (i % 10 == 0)
                booBien = doc.booEscribir(strSeccion, QStringLiteral("TAG"), QStringLiteral("t%1").arg(i)) &&
                          booBien;
        }
        EXPECT_TRUE(booBien);
        ASSERT_TRUE(doc.booGuardar(strFichero));

        EXPECT_TRUE(ZJTest::LeerBytes(strFichero) == texto(true));
        // What the edited document answers is what a fresh reading of the file answers.
        DocumentoIni docLeido;
        ASSERT_TRUE(docLeido.booCargar(strFichero));
        for (int i = 7; i <= kCampos; i += 331) {
            const QString strSeccion = QStringLiteral("FORMATO_CAMPO%1").arg(i);
            EXPECT_EQ(docLeido.lstClaves(strSeccion), doc.lstClaves(strSeccion));
            EXPECT_EQ(docLeido.strLeer(strSeccion, QStringLiteral("longitud")), QString::number(i % 97 + 1));
        }
    };
    EXPECT_TRUE(ZJTest::CreceLinealmente(400, ronda));
    SoloElFichero();
}

namespace {

// Another program writing the same file: this test binary again, running
// DISABLED_EscritorIni.Escribir, which writes its own keys one call at a time.
QProcess* IniciarEscritor(const QString& strFichero, int intEscritor, int intClaves, QObject* padre) {
    auto* p = new QProcess(padre);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZJ_INI_FICHERO"), strFichero);
    env.insert(QStringLiteral("ZJ_INI_ESCRITOR"), QString::number(intEscritor));
    env.insert(QStringLiteral("ZJ_INI_CLAVES"), QString::number(intClaves));
    p->setProcessEnvironment(env);
    p->start(QCoreApplication::applicationFilePath(),
             {QStringLiteral("--gtest_also_run_disabled_tests"),
              QStringLiteral("--gtest_filter=DISABLED_EscritorIni.Escribir")});
    return p;
}

} // namespace

// Three programs write their own keys into one file at the same time, each write a whole read,
// change and replace of the file: no write is lost, and so no key of another is either.
TEST_F(IniTest, TresProcesosEscribiendoAlaVezNoPierdenClaves) {
    constexpr int kEscritores = 3;
    constexpr int kClaves = 120;
    ASSERT_TRUE(
        booEscribirIni(strFichero, QStringLiteral("Comun"), QStringLiteral("Inicio"), QStringLiteral("S")));
    QObject padre;
    std::vector<QProcess*> escritores;
    for (int i = 1; i <= kEscritores; ++i)
        escritores.push_back(IniciarEscritor(strFichero, i, kClaves, &padre));
    for (QProcess* p : escritores) {
        ASSERT_TRUE(p->waitForFinished(300000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardOutput().toStdString();
    }
    DocumentoIni doc;
    ASSERT_TRUE(doc.booCargar(strFichero));
    int intPresentes = 0;
    for (int i = 1; i <= kEscritores; ++i)
        for (int j = 0; j < kClaves; ++j)
            intPresentes += doc.strLeer(QStringLiteral("Puestos"), QStringLiteral("P%1_%2").arg(i).arg(j)) ==
                            QStringLiteral("v%1").arg(j);
    EXPECT_EQ(intPresentes, kEscritores * kClaves);
    EXPECT_EQ(doc.strLeer(QStringLiteral("Comun"), QStringLiteral("Inicio")), QStringLiteral("S"));
    SoloElFichero();
}

// The writer's side; runs only when started by the test above.
TEST(DISABLED_EscritorIni, Escribir) {
    const QString strFichero = qEnvironmentVariable("ZJ_INI_FICHERO");
    if (strFichero.isEmpty()) GTEST_SKIP() << "started by the concurrent-write test only";
    const int intEscritor = qEnvironmentVariableIntValue("ZJ_INI_ESCRITOR");
    const int intClaves = qEnvironmentVariableIntValue("ZJ_INI_CLAVES");
    for (int j = 0; j < intClaves; ++j) {
        ASSERT_TRUE(booEscribirIni(strFichero, QStringLiteral("Puestos"),
                                   QStringLiteral("P%1_%2").arg(intEscritor).arg(j),
                                   QStringLiteral("v%1").arg(j)));
        // A key of all of them, written by each in turn.
        ASSERT_TRUE(booEscribirIni(strFichero, QStringLiteral("Comun"), QStringLiteral("Ultimo"),
                                   QString::number(intEscritor)));
    }
}

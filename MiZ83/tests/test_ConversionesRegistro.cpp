// The texts of the records and forms: path shortening, extensions, version texts, HOST forms.
#include "CodePage.h"
#include "ConversionesRegistro.h"
#include "Sistema.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace ZJMZ8305::ConversionesRegistro;

// The cut keeps the root, three dots and the end of the path. At width 25 the root and the dots
// take 6, leaving the last 19 characters. The Windows path is 32 long and stays whole at 33, while
// at 32 the cut form is expected. At 17 the name just fits after the dots; below that it stands
// alone, and when even its 11 characters do not fit, the width is filled with #.
TEST(ZJMZ8305Conversiones, AcortarRuta) {
    struct Caso {
        const char* szRuta;
        int intAncho;
        const char* szEsperado;
    };
    const char* szWin = "C:\\DATOS\\ENVIOS\\2005\\FICHERO.Z83";
    const std::vector<Caso> casos = {
        {szWin, 40, szWin},
        {szWin, 33, szWin},
        {szWin, 32, "C:\\...OS\\ENVIOS\\2005\\FICHERO.Z83"},
        {szWin, 25, "C:\\...OS\\2005\\FICHERO.Z83"},
        {szWin, 17, "C:\\...FICHERO.Z83"},
        {szWin, 16, "FICHERO.Z83"},
        {szWin, 11, "FICHERO.Z83"},
        {szWin, 8, "########"},
        {szWin, -3, ""},
        {"/home/ana/envios/FICHERO.Z83", 20, "/...vios/FICHERO.Z83"},
        {"FICHERO.Z83", 11, "FICHERO.Z83"},
    };
    for (const Caso& c : casos) {
        const QString r = strAcortarRuta(QString::fromLatin1(c.szRuta), c.intAncho);
        EXPECT_EQ(r, QString::fromLatin1(c.szEsperado)) << c.szRuta << " " << c.intAncho;
        // A result of another length has to fit the width; max turns the negative width into a
        // limit of 0.
        if (r.size() != QString::fromLatin1(c.szRuta).size()) {
            EXPECT_LE(r.size(), std::max(0, c.intAncho)) << c.szRuta << " " << c.intAncho;
        }
    }
}

// A name without a dot comes back whole, a final dot gives an empty text, and dots in folder names
// do not count. Trailing blanks go, and the case of the letters is kept.
TEST(ZJMZ8305Conversiones, ExtensionDelNombreDeFichero) {
    const std::vector<std::pair<const char*, const char*>> casos = {
        {"C:\\ENVIOS\\FICHERO.Z83", "Z83"}, {"C:\\ENVIOS\\FICHERO", "FICHERO"},
        {"C:\\ENVIOS\\FICHERO.", ""},       {"C:\\ENV.IOS\\FICHERO", "FICHERO"},
        {"/tmp/env.ios/FICHERO.z83 ", "z83"},
    };
    for (const auto& [ruta, ext] : casos) EXPECT_EQ(strExtraerExtension(ruta), ext) << ruta;
}

TEST(ZJMZ8305Conversiones, TextoDeVersion) {
    struct Parametros : ZJM05_GESMI::iParametrosQvs {
        bool booQvs = true;
        bool BooQvs() override { return booQvs; }
    } par;
    // The version is shared by the whole process, so it is put back at the end for the other
    // tests. The third number shows up when it is not zero; the digit after the blank is 1 with
    // booQvs and 2 without.
    const Plataforma::VersionPrograma antes = Plataforma::Version();
    Plataforma::EstablecerVersion({1, 1, 0});
    EXPECT_EQ(strVersionImpreso(par, strSUFIJO_VERSION), "V1.1 1-2003");
    par.booQvs = false;
    EXPECT_EQ(strVersionImpreso(par, strSUFIJO_VERSION), "V1.1 2-2003");
    EXPECT_EQ(strVersionImpreso(par, "  "), "V1.1 2");
    Plataforma::EstablecerVersion({1, 1, 2});
    par.booQvs = true;
    EXPECT_EQ(strVersionImpreso(par, strSUFIJO_VERSION), "V1.1.2 1-2003");
    Plataforma::EstablecerVersion(antes);
}

TEST(ZJMZ8305Conversiones, HostYFormaOem) {
    struct Caso {
        const char* szTexto;
        bool booOpciones;
        const char* szEsperado;
    };
    const std::vector<Caso> casos = {
        {"Peña, Ibáñez & Cía.", true, "PEÑA, IBAÑEZ & CIA."},
        {"d'Ors «Müller» Ltd", true, "D ORS  MULLER  LTD"},
        {"<A*B>", false, "<A*B>"},
        {"<A*B>", true, " A B "},
        {"a\tb\nc", true, "A B C"},
    };
    for (const Caso& c : casos) {
        QString s = QString::fromUtf8(c.szTexto);
        // The conversion goes character by character: accents are dropped, Ñ stays, signs outside
        // the set become blanks, and the length must not change, as fixed-width fields depend on
        // it.
        const qsizetype n = s.size();
        EXPECT_TRUE(c.booOpciones ? booConvertirHOSTCompleto(s) : booConvertirHOSTBasico(s));
        EXPECT_EQ(s, QString::fromUtf8(c.szEsperado)) << c.szTexto;
        EXPECT_EQ(s.size(), n);
    }
    QString s = QStringLiteral("Año");
    // Ñ is A5 in the OEM code page, against D1 in ANSI, so the ANSI bytes of the result show that
    // the text already carries the OEM code.
    EXPECT_EQ(Plataforma::bytAAnsi(strCadenaHOST_OEM(s)), QByteArray("\x41\xA5\x4F"));
}

TEST(ZJMZ8305Conversiones, BorrarFicheroAunqueSeaDeSoloLectura) {
    QTemporaryDir dir;
    const QString f = dir.filePath("F.TXT");
    ZJTest::EscribirBytes(f, "x");
    QFile(f).setPermissions(QFileDevice::ReadOwner);
    EXPECT_TRUE(booBorrarFichero(f));
    EXPECT_FALSE(QFile::exists(f));
    // The second call finds nothing to delete and has to say so.
    EXPECT_FALSE(booBorrarFichero(f));
}

// Formats kept in INI files: layout of the file, loading, saving, one field saved or replaced.
#include "AyudasVozido.h"
#include "CodePage.h"
#include "Ini.h"
#include "TestSupport.h"
#include "clsFPFichero.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ZJ05_VOZIDO;
using namespace ZJTestVozido;
using Plataforma::Coleccion;
using Plataforma::GuionDialogosActivo;
using Plataforma::Variante;

namespace {

// An INI text with "\n" line ends written as the CP1252 bytes of a file with CR LF.
bool EscribirIni(const QString& strRuta, const QString& strTexto) {
    // The text must come in with bare "\n" ends; one that already had CR LF would end up with a
    // doubled CR.
    QString s = strTexto;
    s.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return ZJTest::EscribirBytes(strRuta, Plataforma::bytAAnsi(s));
}

// Sets just the name, type, start and length. What is left alone keeps its default, and the tag
// stays never given, which on saving is not the same as an empty one.
std::shared_ptr<clsFPCampo> NuevoCampo(const QString& strNombre, const QString& strTipo, int32_t lngInicio,
                                       int32_t lngLongitud) {
    auto c = std::make_shared<clsFPCampo>();
    c->strNombre(strNombre);
    c->strTipo(strTipo);
    c->lngPosicionInicial(lngInicio);
    c->lnglongitud(lngLongitud);
    return c;
}

// ASSERT_TRUE returns from the function it stands in, hence the void result; a failed addition is
// recorded but does not stop the test that called. The field is filed under its name, which Campo
// relies on to find it.
void Agregar(clsFPFormato& f, const std::shared_ptr<clsFPCampo>& c) {
    ASSERT_TRUE(f.colCampos().booAgregar(Variante(c), c->strNombre()));
}

// The number is not set here, because saving the whole file numbers the formats by their position.
std::shared_ptr<clsFPFormato> NuevoFormato(const QString& strNombre) {
    auto f = std::make_shared<clsFPFormato>();
    f->strNombre(strNombre);
    return f;
}

// Null when the name is not there. The pointer is borrowed from the object held in the collection,
// so it must not be deleted or kept after the format has been replaced.
clsFPFormato* Formato(clsFPFichero& fic, const QString& strNombre) {
    const Variante* p = fic.colFormatos().pItem(strNombre);
    return p ? p->objComo<clsFPFormato>().get() : nullptr;
}

// Looks up by key, with the same null result and borrowed pointer as Formato.
clsFPCampo* Campo(clsFPFormato& f, const QString& strNombre) {
    const Variante* p = f.colCampos().pItem(strNombre);
    return p ? p->objComo<clsFPCampo>().get() : nullptr;
}

// Looks up by position, counted from 1.
clsFPCampo* CampoEn(clsFPFormato& f, int32_t i) {
    const Variante* p = f.colCampos().pItem(i);
    return p ? p->objComo<clsFPCampo>().get() : nullptr;
}

// The objects that the golden file describes.
void FormatosPatron(clsFPFichero& fic) {
    // Whatever is set here must agree byte for byte with FORMATOS_INI.golden; a change on one side
    // needs the same change on the other.
    fic.strDescripcionCAS(QStringLiteral("Formatos de prueba"));
    fic.strDescripcionEUS(QStringLiteral("Proba formatuak"));

    auto cab = NuevoFormato(QStringLiteral("CABECERA"));
    cab->strDescripcionCAS(QStringLiteral("Cabecera del envío"));
    cab->strDescripcionEUS(QStringLiteral("Bidalketaren goiburua"));
    // TIPO occupies position 1 and is the key field: its default value "1" is what tells a
    // CABECERA record from a DETALLE one, which has "2".
    auto tipo = NuevoCampo(QStringLiteral("TIPO"), QStringLiteral("NUM"), 1, 1);
    tipo->booObligatorio(true);
    tipo->booClave(true);
    tipo->strDescripcionCAS(QStringLiteral("Tipo de registro"));
    tipo->strValorDefecto(QStringLiteral("1"));
    tipo->booModificable(false);
    Agregar(*cab, tipo); // no tag given: no "TAG" key
    auto nif = NuevoCampo(QStringLiteral("NIF"), QStringLiteral("TXT"), 2, 9);
    nif->booObligatorio(true);
    nif->strDescripcionCAS(QStringLiteral("NIF del declarante"));
    nif->strDescripcionEUS(QStringLiteral("Aitorpena egiten duenaren IFZ"));
    nif->lngLongitudMaxima(9);
    nif->booImportable(true);
    nif->strTag(QStringLiteral("nif"));
    nif->lngContador(1);
    Agregar(*cab, nif);
    fic.colFormatos().booAgregar(Variante(cab), cab->strNombre());

    auto det = NuevoFormato(QStringLiteral("DETALLE")); // descriptions never given
    auto tipo2 = NuevoCampo(QStringLiteral("TIPO"), QStringLiteral("NUM"), 1, 1);
    tipo2->booClave(true);
    tipo2->strValorDefecto(QStringLiteral("2"));
    tipo2->booModificable(false);
    // An empty tag is a tag that was given, so its key is written with no value; TIPO of CABECERA,
    // never given one, has no such key.
    tipo2->strTag(QString());
    Agregar(*det, tipo2);
    // Starts at 11 after a field that ends at 1, leaving positions 2 to 10 uncovered. The loading
    // test uses this gap to check the record length.
    auto imp = NuevoCampo(QStringLiteral("IMPORTE"), QStringLiteral("NUM"), 11, 5);
    imp->strDescripcionCAS(QStringLiteral("Importe en céntimos"));
    imp->strDescripcionEUS(QStringLiteral("Zenbatekoa"));
    imp->booImportable(true);
    imp->strTag(QString());
    imp->lngContador(2);
    Agregar(*det, imp);
    fic.colFormatos().booAgregar(Variante(det), det->strNombre());
}

// One format "F" with one field whose section holds the given keys (after NOMBRE); a field of
// one text character at position 1 where they say nothing else (a key's first line is the one read).
QString IniUnCampo(const QString& strClavesCampo, const QString& strClavesFormato = QString()) {
    // The pieces are joined as they come, so both arguments must end in a line break if they are
    // not empty. strClavesFormato lands in the format's section, before the header of the field's
    // section.
    return QStringLiteral("[General]\nNUM_FORMATOS=1\n[Formato01]\nNOMBRE=F\nNUM_CAMPOS=1\n") +
           strClavesFormato + QStringLiteral("[Formato01_Campo01]\nNOMBRE=A\n") + strClavesCampo +
           QStringLiteral("TIPO=TXT\nP_INICIAL=1\nLONGITUD=1\n");
}

// Each test writes in a temporary folder of its own, and Ruta gives the full path of a name inside
// it.
class FormatosINI : public ::testing::Test {
protected:
    QString Ruta(const QString& s) const { return dir.filePath(s); }
    QTemporaryDir dir;
};

} // namespace

TEST_F(FormatosINI, GuardarEscribeLosBytesDelFicheroPatron) {
    GuionDialogosActivo g;
    clsFPFichero fic;
    FormatosPatron(fic);
    ASSERT_TRUE(fic.booGuardar(Ruta(QStringLiteral("F.INI"))));
    EXPECT_EQ(ZJTest::LeerBytes(Ruta(QStringLiteral("F.INI"))),
              ZJTest::LeerBytes(FicheroPrueba(QStringLiteral("FORMATOS_INI.golden"))));
    EXPECT_TRUE(g->cajas.empty());
    // The remembered path belongs to loading alone; after a mere save booGuardarCampo would still
    // refuse to work.
    EXPECT_TRUE(fic.strFichero().isEmpty()) << "saving does not load";
    // Saving numbers the formats by position.
    EXPECT_EQ(Formato(fic, QStringLiteral("DETALLE"))->lngNumero(), 2);
}

TEST_F(FormatosINI, CargarElFicheroPatron) {
    GuionDialogosActivo g;
    const QString strRuta = Ruta(QStringLiteral("FORMATOS.INI"));
    // A copy under a name in capitals, so that the load below can ask for it in small letters.
    ASSERT_TRUE(QFile::copy(FicheroPrueba(QStringLiteral("FORMATOS_INI.golden")), strRuta));
    clsFPFichero fic;
    // Found without regard to the case of its name, as the INI functions find files.
    ASSERT_TRUE(fic.booCargar(Ruta(QStringLiteral("formatos.ini"))));
    EXPECT_TRUE(g->cajas.empty());
    // The path is remembered as the caller wrote it, not as the file is named on disk.
    EXPECT_EQ(fic.strFichero(), Ruta(QStringLiteral("formatos.ini")));
    EXPECT_EQ(fic.strDescripcionCAS(), QStringLiteral("Formatos de prueba"));
    EXPECT_EQ(fic.strDescripcionEUS(), QStringLiteral("Proba formatuak"));
    ASSERT_EQ(fic.colFormatos().Count(), 2);

    // Asked for in small letters: lookup ignores case, while strNombre keeps the spelling of the
    // file.
    clsFPFormato* cab = Formato(fic, QStringLiteral("cabecera"));
    ASSERT_NE(cab, nullptr);
    EXPECT_EQ(cab->strNombre(), QStringLiteral("CABECERA"));
    EXPECT_EQ(cab->strDescripcionCAS(), QStringLiteral("Cabecera del envío"));
    EXPECT_EQ(cab->lngNumero(), 1);
    EXPECT_EQ(cab->strClaveFormatoINI(), QStringLiteral("Formato01"));
    // NIF starts at 2 with 9 characters and ends at 10, which is the length of the record.
    EXPECT_EQ(cab->lnglongitud(), 10);
    clsFPCampo* tipo = CampoEn(*cab, 1);
    EXPECT_EQ(tipo->strNombre(), QStringLiteral("TIPO"));
    EXPECT_TRUE(tipo->booObligatorio());
    EXPECT_TRUE(tipo->booClave());
    EXPECT_FALSE(tipo->booImportable());
    EXPECT_FALSE(tipo->booModificable());
    EXPECT_EQ(tipo->strTipo(), QStringLiteral("NUM"));
    EXPECT_EQ(tipo->lngLongitudMaxima(), -1);
    // The file has no TAG key for this field, and the absence reads as an empty text.
    EXPECT_EQ(tipo->strTag(), QString());
    EXPECT_EQ(tipo->lngNumero(), 1);
    clsFPCampo* nif = CampoEn(*cab, 2);
    EXPECT_EQ(nif->strNombre(), QStringLiteral("NIF"));
    EXPECT_EQ(nif->strDescripcionEUS(), QStringLiteral("Aitorpena egiten duenaren IFZ"));
    EXPECT_EQ(nif->lngPosicionInicial(), 2);
    EXPECT_EQ(nif->lnglongitud(), 9);
    // The end counts the first character: 2 + 9 - 1 = 10.
    EXPECT_EQ(nif->lngPosicionFinal(), 10);
    EXPECT_EQ(nif->lngLongitudMaxima(), 9);
    EXPECT_EQ(nif->strTag(), QStringLiteral("nif"));
    EXPECT_EQ(nif->lngContador(), 1);
    EXPECT_EQ(nif->lngNumero(), 2);

    clsFPFormato* det = Formato(fic, QStringLiteral("DETALLE"));
    ASSERT_NE(det, nullptr);
    // A format section without description keys reads "" and "@".
    EXPECT_EQ(det->strDescripcionCAS(), QString());
    EXPECT_EQ(det->strDescripcionEUS(), QStringLiteral("@"));
    EXPECT_EQ(det->lngNumero(), 2);
    // The gap before the last field counts in the record length.
    EXPECT_EQ(det->lnglongitud(), 15);
    EXPECT_EQ(Campo(*det, QStringLiteral("IMPORTE"))->strDescripcionCAS(),
              QStringLiteral("Importe en céntimos"));
    // The key fields identify the records.
    EXPECT_TRUE(cab->booIdentificarRegistro(QStringLiteral("1B12345678")));
    EXPECT_FALSE(det->booIdentificarRegistro(QStringLiteral("1B12345678")));
    EXPECT_TRUE(det->booIdentificarRegistro(QStringLiteral("2         00042")));
}

// The same text is stored under LMAX and CONTADOR to set the two ways of reading a number side by
// side.
TEST_F(FormatosINI, NumerosEstrictosYFlexibles) {
    // booBien says whether the strict reading accepts the text; where it is false, lngEstricto is
    // not compared. Halves go to the even neighbour, 12.5 to 12 and 13.5 to 14. The lenient
    // reading stops at the comma of "1,5", skips the blank inside " 1 2" to give 12, and gives 0
    // for a number too big for 32 bits.
    struct Caso {
        const char* texto;
        bool booBien;
        int32_t lngEstricto;
        int32_t lngFlexible;
    };
    // The strict reading (LMAX) needs a number; the lenient one (CONTADOR) takes what the text
    // begins with.
    const Caso casos[] = {
        {"12", true, 12, 12},   {" 7 ", true, 7, 7},          {"-3", true, -3, -3},
        {"12.5", true, 12, 12}, {"13.5", true, 14, 14},       {"abc", false, 0, 0},
        {"", false, 0, 0},      {"1,5", false, 0, 1},         {"7x", false, 0, 7},
        {" 1 2", false, 0, 12}, {"99999999999", false, 0, 0}, {"0", true, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        const QString v = QString::fromLatin1(c.texto);
        const QString strRuta = Ruta(QStringLiteral("N.INI"));
        // arg(v) fills both places, since each of them is marked %1.
        ASSERT_TRUE(EscribirIni(strRuta, IniUnCampo(QStringLiteral("LMAX=%1\nCONTADOR=%1\n").arg(v))));
        GuionDialogosActivo g;
        clsFPFichero fic;
        EXPECT_EQ(fic.booCargar(strRuta), c.booBien);
        if (c.booBien) {
            clsFPCampo* a = CampoEn(*Formato(fic, QStringLiteral("F")), 1);
            EXPECT_EQ(a->lngLongitudMaxima(), c.lngEstricto);
            EXPECT_EQ(a->lngContador(), c.lngFlexible);
            EXPECT_TRUE(g->cajas.empty());
        } else {
            // The field, its format and the file fail; only the strict key is reported.
            EXPECT_EQ(fic.colFormatos().Count(), 0);
            // A single box even for "abc", which neither reading can turn into a number: the
            // lenient one gives 0 in silence.
            ASSERT_EQ(g->cajas.size(), 1u);
            EXPECT_EQ(g->cajas[0].strTitulo, QStringLiteral("Cargar campo de formato personalizado"));
            EXPECT_TRUE(g->cajas[0].strTexto.contains(QStringLiteral("LMAX")));
            // A number too large is reported as an overflow, the other refused texts as a type
            // mismatch.
            EXPECT_TRUE(g->cajas[0].strTexto.startsWith(c.texto == QByteArray("99999999999")
                                                            ? QStringLiteral("Desbordamiento")
                                                            : QStringLiteral("No coinciden los tipos")));
        }
    }
    // The lenient key alone never fails.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        const QString strRuta = Ruta(QStringLiteral("C.INI"));
        ASSERT_TRUE(EscribirIni(
            strRuta, IniUnCampo(QStringLiteral("CONTADOR=%1\n").arg(QString::fromLatin1(c.texto)))));
        GuionDialogosActivo g;
        clsFPFichero fic;
        ASSERT_TRUE(fic.booCargar(strRuta));
        // Here LMAX is missing from the file and the load succeeds, whereas LMAX present but empty
        // failed in the first loop.
        EXPECT_EQ(CampoEn(*Formato(fic, QStringLiteral("F")), 1)->lngContador(), c.lngFlexible);
        EXPECT_TRUE(g->cajas.empty());
    }
}

TEST_F(FormatosINI, FicheroSinNumeroDeFormatosOInexistente) {
    const QString strSin = Ruta(QStringLiteral("SIN.INI"));
    // The file has a format section but no NUM_FORMATOS, and without that count loading cannot
    // start.
    ASSERT_TRUE(EscribirIni(strSin, QStringLiteral("[General]\nDES_CAS=x\n[Formato01]\nNOMBRE=F\n")));
    // A file that does not exist ends in the same way as one without the key: the count reads as
    // an empty text, which is no number.
    for (const QString& strRuta : {strSin, Ruta(QStringLiteral("NO_EXISTE.INI"))}) {
        GuionDialogosActivo g;
        clsFPFichero fic;
        EXPECT_FALSE(fic.booCargar(strRuta));
        EXPECT_EQ(fic.colFormatos().Count(), 0);
        ASSERT_EQ(g->cajas.size(), 1u);
        EXPECT_EQ(g->cajas[0].strTitulo, QStringLiteral("Cargar Formato"));
        EXPECT_TRUE(g->cajas[0].strTexto.startsWith(QStringLiteral("No coinciden los tipos")));
        EXPECT_TRUE(fic.strFichero().isEmpty());
    }
    EXPECT_FALSE(QFile::exists(Ruta(QStringLiteral("NO_EXISTE.INI")))) << "reading creates nothing";
}

TEST_F(FormatosINI, UnCampoMalDejaFueraSuFormatoYLosDemasSeLeen) {
    const QString strRuta = Ruta(QStringLiteral("M.INI"));
    // Three formats, of which B is the faulty one: its second field has letters for a start
    // position. C has no fields, which is allowed.
    ASSERT_TRUE(EscribirIni(strRuta, QStringLiteral("[General]\nNUM_FORMATOS=3\n"
                                                    "[Formato01]\nNOMBRE=A\nNUM_CAMPOS=1\n"
                                                    "[Formato01_Campo01]\nNOMBRE=X\nP_INICIAL=1\nLONGITUD=2\n"
                                                    "[Formato02]\nNOMBRE=B\nNUM_CAMPOS=2\n"
                                                    "[Formato02_Campo01]\nNOMBRE=X\nP_INICIAL=1\nLONGITUD=2\n"
                                                    "[Formato02_Campo02]\nNOMBRE=Y\nP_INICIAL=abc\n"
                                                    "[Formato03]\nNOMBRE=C\nNUM_CAMPOS=0\n")));
    GuionDialogosActivo g;
    clsFPFichero fic;
    // False means that something was left out, not that nothing was read: A and C are in the
    // collection and can be used.
    EXPECT_FALSE(fic.booCargar(strRuta));
    EXPECT_EQ(fic.colFormatos().Count(), 2);
    EXPECT_NE(Formato(fic, QStringLiteral("A")), nullptr);
    EXPECT_EQ(Formato(fic, QStringLiteral("B")), nullptr);
    EXPECT_NE(Formato(fic, QStringLiteral("C")), nullptr);
    // The field that failed raises the one box; B is then dropped without another message.
    EXPECT_EQ(TitulosCajas(g.guion()), QStringList{"Cargar campo de formato personalizado"});
}

TEST_F(FormatosINI, BanderasYDescripcionesPorDefecto) {
    const QString strRuta = Ruta(QStringLiteral("B.INI"));
    ASSERT_TRUE(
        EscribirIni(strRuta, QStringLiteral("[General]\nNUM_FORMATOS=1\n[Formato01]\nNOMBRE=F\nNUM_CAMPOS=2\n"
                                            "[Formato01_Campo01]\nNOMBRE=A\nOBLIGATORIO=s\nCLAVE=Si\n"
                                            "P_INICIAL=1\nLONGITUD=1\n"
                                            "[Formato01_Campo02]\nNOMBRE=B\nOBLIGATORIO=S\nCLAVE=S\n"
                                            "IMPORTABLE=N\nMODIFICABLE=x\nP_INICIAL=2\nLONGITUD=1\n")));
    GuionDialogosActivo g;
    clsFPFichero fic;
    ASSERT_TRUE(fic.booCargar(strRuta));
    // At the level of the file a missing description in Basque reads as empty, while in formats
    // and fields it reads as "@".
    EXPECT_EQ(fic.strDescripcionEUS(), QString());
    clsFPFormato* f = Formato(fic, QStringLiteral("F"));
    EXPECT_EQ(f->strDescripcionEUS(), QStringLiteral("@"));
    clsFPCampo* a = CampoEn(*f, 1);
    // "s" and "Si" do not count as yes: the flag must be exactly a capital S.
    EXPECT_FALSE(a->booObligatorio());
    EXPECT_FALSE(a->booClave());
    // A flag missing from the file reads as true for IMPORTABLE and MODIFICABLE. A field made in
    // memory differs: its IMPORTABLE is false until set.
    EXPECT_TRUE(a->booImportable());
    EXPECT_TRUE(a->booModificable());
    EXPECT_EQ(a->strDescripcionCAS(), QString());
    EXPECT_EQ(a->strDescripcionEUS(), QStringLiteral("@"));
    // Without its key the type is TXT and the maximum length 0; the -1 of a field made in memory
    // appears in a file because saving writes it.
    EXPECT_EQ(a->strTipo(), QStringLiteral("TXT"));
    EXPECT_EQ(a->lngLongitudMaxima(), 0);
    clsFPCampo* b = CampoEn(*f, 2);
    EXPECT_TRUE(b->booObligatorio());
    EXPECT_TRUE(b->booClave());
    EXPECT_FALSE(b->booImportable());
    // The x is not S, so it reads as no, although leaving the key out would have meant yes.
    EXPECT_FALSE(b->booModificable());
}

// Default values are brought on loading to the form in which record values are compared, so that
// key fields can be matched directly.
TEST_F(FormatosINI, ElValorDefectoSeGuardaEnSuFormaComparable) {
    const QString strRuta = Ruta(QStringLiteral("V.INI"));
    ASSERT_TRUE(
        EscribirIni(strRuta, QStringLiteral("[General]\nNUM_FORMATOS=1\n[Formato01]\nNOMBRE=F\nNUM_CAMPOS=2\n"
                                            "[Formato01_Campo01]\nNOMBRE=A\nTIPO=NUM\nCLAVE=S\nVDEF=0012\n"
                                            "P_INICIAL=1\nLONGITUD=4\n"
                                            "[Formato01_Campo02]\nNOMBRE=B\nTIPO=TXT\nVDEF= abc \n"
                                            "P_INICIAL=5\nLONGITUD=3\n")));
    GuionDialogosActivo g;
    clsFPFichero fic;
    ASSERT_TRUE(fic.booCargar(strRuta));
    clsFPFormato* f = Formato(fic, QStringLiteral("F"));
    // For a number the leading zeros go: 0012 becomes 12. For a text the blanks around it go and
    // the letters become capitals.
    EXPECT_EQ(CampoEn(*f, 1)->strValorDefecto(), QStringLiteral("12"));
    EXPECT_EQ(CampoEn(*f, 2)->strValorDefecto(), QStringLiteral("ABC"));
    // A type that is neither has no comparable form (a file holding one is refused on loading).
    clsFPCampo otro;
    otro.strTipo(QStringLiteral("FEC"));
    EXPECT_EQ(otro.strValorClave(QStringLiteral("X")), QString());
    // Saving writes the comparable form, so the zeros of the original 0012 are not restored in the
    // file.
    ASSERT_TRUE(fic.booGuardar(strRuta));
    EXPECT_EQ(Plataforma::strLeerIni(strRuta, QStringLiteral("Formato01_Campo01"), QStringLiteral("VDEF")),
              QStringLiteral("12"));
}

TEST_F(FormatosINI, NombresDeSecciones) {
    clsFPFormato f;
    // At least two digits, with more when the number needs them. The sign is not one of the
    // digits, so -5 gives -05.
    const std::pair<int32_t, const char*> casos[] = {
        {0, "Formato00"}, {7, "Formato07"}, {12, "Formato12"}, {100, "Formato100"}, {-5, "Formato-05"}};
    for (const auto& [n, s] : casos) {
        f.lngNumero(n);
        EXPECT_EQ(f.strClaveFormatoINI(), QString::fromLatin1(s));
    }
    // Field 100 of format 7, and format 100.
    const QString strRuta = Ruta(QStringLiteral("S.INI"));
    // One character per field at positions 1 to 100, so the record length read back below must be
    // 100.
    for (int i = 1; i <= 100; ++i)
        Agregar(f, NuevoCampo(QStringLiteral("C%1").arg(i), QStringLiteral("TXT"), i, 1));
    f.strNombre(QStringLiteral("F"));
    // The number passed in takes the place of the -5 that the loop above left in the format.
    ASSERT_TRUE(f.booGuardar(strRuta, 7));
    EXPECT_EQ(f.lngNumero(), 7);
    EXPECT_TRUE(Plataforma::booExisteSeccion(strRuta, QStringLiteral("Formato07_Campo100")));
    EXPECT_EQ(Plataforma::strLeerIni(strRuta, QStringLiteral("Formato07_Campo100"), QStringLiteral("NOMBRE")),
              QStringLiteral("C100"));
    EXPECT_EQ(Plataforma::strLeerIni(strRuta, QStringLiteral("Formato07"), QStringLiteral("NUM_CAMPOS")),
              QStringLiteral("100"));
    clsFPFormato leido;
    ASSERT_TRUE(leido.booCargar(strRuta, 7));
    EXPECT_EQ(leido.colCampos().Count(), 100);
    // The last field starts at 100 and is one character long; had the three-digit section not been
    // found, the load would not give this length.
    EXPECT_EQ(leido.lnglongitud(), 100);

    clsFPFichero fic;
    // Formats without fields are enough here, as what matters is the name of section 100.
    for (int i = 1; i <= 100; ++i)
        fic.colFormatos().booAgregar(Variante(NuevoFormato(QStringLiteral("F%1").arg(i))),
                                     QStringLiteral("F%1").arg(i));
    const QString strCien = Ruta(QStringLiteral("CIEN.INI"));
    ASSERT_TRUE(fic.booGuardar(strCien));
    EXPECT_EQ(Plataforma::strLeerIni(strCien, QStringLiteral("Formato100"), QStringLiteral("NOMBRE")),
              QStringLiteral("F100"));
    clsFPFichero releido;
    ASSERT_TRUE(releido.booCargar(strCien));
    EXPECT_EQ(releido.colFormatos().Count(), 100);
    EXPECT_EQ(Formato(releido, QStringLiteral("F100"))->lngNumero(), 100);
}

// Follows the TAG key of one section through three saves: never given, given as empty, and never
// given again.
TEST_F(FormatosINI, UnTextoNuncaDadoNoEscribeSuClave) {
    const QString strRuta = Ruta(QStringLiteral("T.INI"));
    clsFPCampo c;
    c.strNombre(QStringLiteral("A"));
    ASSERT_TRUE(c.booGuardar(strRuta, QStringLiteral("Formato01"), 1));
    EXPECT_FALSE(
        Plataforma::booExisteClave(strRuta, QStringLiteral("Formato01_Campo01"), QStringLiteral("TAG")));
    EXPECT_EQ(Plataforma::strLeerIni(strRuta, QStringLiteral("Formato01_Campo01"), QStringLiteral("LMAX")),
              QStringLiteral("-1"));
    // The whole list in the order of writing: thirteen keys with their defaults, and no TAG among
    // them.
    EXPECT_EQ(Plataforma::lstClavesIni(strRuta, QStringLiteral("Formato01_Campo01")),
              QStringList({"NOMBRE", "OBLIGATORIO", "CLAVE", "DES_CAS", "DES_EUS", "TIPO", "P_INICIAL",
                           "LONGITUD", "LMAX", "VDEF", "IMPORTABLE", "MODIFICABLE", "CONTADOR"}));
    // An empty tag is a value; a tag written before is removed when the field has none.
    c.strTag(QString());
    ASSERT_TRUE(c.booGuardar(strRuta, QStringLiteral("Formato01"), 1));
    // Starts with a text that is not in the file, so the empty result below must come from the
    // read itself.
    QString v = QStringLiteral("x");
    EXPECT_TRUE(
        Plataforma::booLeerIni(strRuta, QStringLiteral("Formato01_Campo01"), QStringLiteral("TAG"), v));
    EXPECT_EQ(v, QString());
    clsFPCampo sinTag;
    sinTag.strNombre(QStringLiteral("A"));
    // Saved over the section that has just received an empty TAG: the key has to be deleted, since
    // merely not writing it would leave the old one behind.
    ASSERT_TRUE(sinTag.booGuardar(strRuta, QStringLiteral("Formato01"), 1));
    EXPECT_FALSE(
        Plataforma::booExisteClave(strRuta, QStringLiteral("Formato01_Campo01"), QStringLiteral("TAG")));
    // A field read back holds what was stored.
    clsFPCampo leido;
    // The defaults went out to the file and came back: the -1 is read as the number it is, and
    // IMPORTABLE, written as no, stays false.
    ASSERT_TRUE(leido.booCargar(strRuta, QStringLiteral("Formato01"), 1));
    EXPECT_EQ(leido.strNombre(), QStringLiteral("A"));
    EXPECT_EQ(leido.lngLongitudMaxima(), -1);
    EXPECT_TRUE(leido.booModificable());
    EXPECT_FALSE(leido.booImportable());
}

TEST_F(FormatosINI, GuardarMenosFormatosDejaLasSeccionesSobrantes) {
    const QString strRuta = Ruta(QStringLiteral("G.INI"));
    // Five formats with a single field each, A, whose length is the number of the format.
    clsFPFichero cinco;
    for (int i = 1; i <= 5; ++i) {
        auto f = NuevoFormato(QStringLiteral("F%1").arg(i));
        Agregar(*f, NuevoCampo(QStringLiteral("A"), QStringLiteral("TXT"), 1, i));
        cinco.colFormatos().booAgregar(Variante(f), f->strNombre());
    }
    ASSERT_TRUE(cinco.booGuardar(strRuta));
    clsFPFichero tres;
    for (int i = 1; i <= 3; ++i)
        tres.colFormatos().booAgregar(Variante(NuevoFormato(QStringLiteral("N%1").arg(i))),
                                      QStringLiteral("N%1").arg(i));
    // Written over the file with five formats. The count in General becomes 3, which is what keeps
    // the leftover sections 4 and 5 from being read again.
    ASSERT_TRUE(tres.booGuardar(strRuta));
    EXPECT_TRUE(Plataforma::booExisteSeccion(strRuta, QStringLiteral("Formato04")));
    EXPECT_TRUE(Plataforma::booExisteSeccion(strRuta, QStringLiteral("Formato05_Campo01")));
    // The sections that were rewritten keep their place in the file.
    EXPECT_EQ(Plataforma::lstSeccionesIni(strRuta).mid(0, 3),
              QStringList({"General", "Formato01", "Formato01_Campo01"}));
    clsFPFichero leido;
    ASSERT_TRUE(leido.booCargar(strRuta));
    ASSERT_EQ(leido.colFormatos().Count(), 3);
    // The section of N1's old field is still in the file, but the format now counts 0 fields and
    // does not look at it.
    EXPECT_EQ(Formato(leido, QStringLiteral("N1"))->colCampos().Count(), 0);
    EXPECT_EQ(Formato(leido, QStringLiteral("N3"))->lngNumero(), 3);
}

// Replaces a field in the loaded object and writes its section to the loaded file in the same
// call.
TEST_F(FormatosINI, ModificarCampoEnSuSitio) {
    const QString strRuta = Ruta(QStringLiteral("MOD.INI"));
    {
        // The object that writes the file ends with this block; the rest of the test works on one
        // loaded from disk.
        clsFPFichero fic;
        auto f = NuevoFormato(QStringLiteral("F"));
        for (int i = 1; i <= 5; ++i)
            Agregar(*f, NuevoCampo(QStringLiteral("C%1").arg(i), QStringLiteral("TXT"), i, 1));
        fic.colFormatos().booAgregar(Variante(f), f->strNombre());
        ASSERT_TRUE(fic.booGuardar(strRuta));
    }
    clsFPFichero fic;
    ASSERT_TRUE(fic.booCargar(strRuta));
    clsFPFormato* f = Formato(fic, QStringLiteral("F"));
    // The name in small letters finds C3, and the greater length makes the field run past the ones
    // behind it.
    auto nuevo = NuevoCampo(QStringLiteral("c3"), QStringLiteral("NUM"), 3, 4);
    GuionDialogosActivo g;
    ASSERT_TRUE(fic.booModificarCampo(QStringLiteral("f"), nuevo));
    EXPECT_TRUE(g->cajas.empty());
    ASSERT_EQ(f->colCampos().Count(), 5);
    EXPECT_EQ(CampoEn(*f, 3), nuevo.get()) << "the object itself, third";
    EXPECT_EQ(Campo(*f, QStringLiteral("C3")), nuevo.get());
    EXPECT_EQ(nuevo->lngNumero(), 3);
    // The new field covers 3 to 6 while C5, the last one, ends at 5: the record length is the
    // furthest end, not the end of the last field.
    EXPECT_EQ(f->lnglongitud(), 6);
    // Saved into its own section of the loaded file.
    EXPECT_EQ(
        Plataforma::strLeerIni(strRuta, QStringLiteral("Formato01_Campo03"), QStringLiteral("LONGITUD")),
        QStringLiteral("4"));
    EXPECT_EQ(Plataforma::strLeerIni(strRuta, QStringLiteral("Formato01_Campo03"), QStringLiteral("TIPO")),
              QStringLiteral("NUM"));

    // A name the format lacks, or a format the file lacks, changes nothing.
    const QByteArray bytAntes = ZJTest::LeerBytes(strRuta);
    EXPECT_FALSE(fic.booModificarCampo(QStringLiteral("F"),
                                       NuevoCampo(QStringLiteral("Z"), QStringLiteral("TXT"), 1, 1)));
    EXPECT_FALSE(fic.booModificarCampo(QStringLiteral("G"),
                                       NuevoCampo(QStringLiteral("C1"), QStringLiteral("TXT"), 1, 1)));
    // Two boxes for each refused call: the error with its title, then a plain message saying what
    // was not found.
    ASSERT_EQ(g->cajas.size(), 4u);
    EXPECT_EQ(g->cajas[0].strTitulo, QStringLiteral("Modificar Campo"));
    EXPECT_EQ(g->cajas[1].strTexto, QStringLiteral("No se pudo encontrar el campo 'Z' del formato 'F'."));
    EXPECT_EQ(g->cajas[1].strTitulo, QString());
    EXPECT_EQ(g->cajas[3].strTexto, QStringLiteral("No se pudo hallar el formato 'G'."));
    EXPECT_EQ(f->colCampos().Count(), 5);
    EXPECT_EQ(ZJTest::LeerBytes(strRuta), bytAntes);

    // Without a loaded file the field is replaced in memory only.
    clsFPFichero suelto;
    auto fs = NuevoFormato(QStringLiteral("F"));
    Agregar(*fs, NuevoCampo(QStringLiteral("A"), QStringLiteral("TXT"), 1, 1));
    suelto.colFormatos().booAgregar(Variante(fs), QStringLiteral("F"));
    // Without a path there is nothing to write, yet the call succeeds because the replacement in
    // memory was done.
    EXPECT_TRUE(suelto.booModificarCampo(QStringLiteral("F"),
                                         NuevoCampo(QStringLiteral("A"), QStringLiteral("TXT"), 1, 8)));
    EXPECT_EQ(fs->lnglongitud(), 8);
}

// Saves one field into its section of the loaded file, leaving the rest of the file as it is.
TEST_F(FormatosINI, GuardarCampo) {
    GuionDialogosActivo g;
    clsFPFichero nunca;
    FormatosPatron(nunca);
    const QString strRuta = Ruta(QStringLiteral("NUNCA.INI"));
    // The format and the field exist in memory; what is lacking is a loaded file to write them to.
    EXPECT_FALSE(nunca.booGuardarCampo(QStringLiteral("CABECERA"), QStringLiteral("NIF")));
    ASSERT_EQ(g->cajas.size(), 1u);
    EXPECT_EQ(g->cajas[0].strTitulo, QStringLiteral("Guadar Campo: 'NIF' del Formato 'CABECERA'."));
    EXPECT_EQ(g->cajas[0].strTexto,
              QStringLiteral("No se puede guardar un campo sin haber cargado antes el fichero."));
    EXPECT_FALSE(QFile::exists(strRuta));

    ASSERT_TRUE(QFile::copy(FicheroPrueba(QStringLiteral("FORMATOS_INI.golden")), strRuta));
    // The copy takes over the permissions of the original, which may not allow writing.
    QFile::setPermissions(strRuta, QFile::ReadOwner | QFile::WriteOwner);
    clsFPFichero fic;
    ASSERT_TRUE(fic.booCargar(strRuta));
    clsFPFormato* det = Formato(fic, QStringLiteral("DETALLE"));
    // A change made straight in memory; the file learns of it through the booGuardarCampo call
    // below.
    CampoEn(*det, 2)->lnglongitud(7);
    // A field added directly is written in its section, but the stored count keeps it unread.
    Agregar(*det, NuevoCampo(QStringLiteral("NUEVO"), QStringLiteral("TXT"), 16, 3));
    ASSERT_TRUE(fic.booGuardarCampo(QStringLiteral("DETALLE"), QStringLiteral("IMPORTE")));
    ASSERT_TRUE(fic.booGuardarCampo(QStringLiteral("DETALLE"), QStringLiteral("NUEVO")));
    EXPECT_EQ(
        Plataforma::strLeerIni(strRuta, QStringLiteral("Formato02_Campo02"), QStringLiteral("LONGITUD")),
        QStringLiteral("7"));
    EXPECT_EQ(Plataforma::strLeerIni(strRuta, QStringLiteral("Formato02_Campo03"), QStringLiteral("NOMBRE")),
              QStringLiteral("NUEVO"));
    // Saving a field does not touch the section of its format, so the count still says 2 although
    // a third section exists.
    EXPECT_EQ(Plataforma::strLeerIni(strRuta, QStringLiteral("Formato02"), QStringLiteral("NUM_CAMPOS")),
              QStringLiteral("2"));
    clsFPFichero leido;
    ASSERT_TRUE(leido.booCargar(strRuta));
    EXPECT_EQ(Formato(leido, QStringLiteral("DETALLE"))->colCampos().Count(), 2);
    // IMPORTE now covers 11 to 17. NUEVO, from 16 with 3 characters, would have made it 18 if it
    // had been read.
    EXPECT_EQ(Formato(leido, QStringLiteral("DETALLE"))->lnglongitud(), 17);

    g->cajas.clear();
    EXPECT_FALSE(fic.booGuardarCampo(QStringLiteral("DETALLE"), QStringLiteral("OTRO")));
    EXPECT_FALSE(fic.booGuardarCampo(QStringLiteral("OTRO"), QStringLiteral("TIPO")));
    // The title carries both names, so a missing field and a missing format can be told apart by
    // it.
    EXPECT_EQ(TitulosCajas(g.guion()), QStringList({"Guadar Campo: 'OTRO' del Formato 'DETALLE'.",
                                                    "Guadar Campo: 'TIPO' del Formato 'OTRO'."}));
}

TEST_F(FormatosINI, NombresQueSoloDifierenEnMayusculas) {
    const QString strRuta = Ruta(QStringLiteral("D.INI"));
    ASSERT_TRUE(
        EscribirIni(strRuta, QStringLiteral("[General]\nNUM_FORMATOS=2\n"
                                            "[Formato01]\nNOMBRE=F\nNUM_CAMPOS=2\n"
                                            "[Formato01_Campo01]\nNOMBRE=Nif\nP_INICIAL=1\nLONGITUD=9\n"
                                            "[Formato01_Campo02]\nNOMBRE=NIF\nP_INICIAL=1\nLONGITUD=9\n"
                                            "[Formato02]\nNOMBRE=f\nNUM_CAMPOS=0\n")));
    GuionDialogosActivo g;
    clsFPFichero fic;
    EXPECT_FALSE(fic.booCargar(strRuta));
    // The format with the repeated field is dropped; the second "f" is then the only one.
    EXPECT_EQ(fic.colFormatos().Count(), 1);
    EXPECT_EQ(Formato(fic, QStringLiteral("F"))->strNombre(), QStringLiteral("f"));
    ASSERT_EQ(g->cajas.size(), 1u);
    EXPECT_EQ(g->cajas[0].strTitulo, QStringLiteral("Cargar Formato Personalizado"));
    EXPECT_TRUE(g->cajas[0].strTexto.contains(QStringLiteral("NIF")));

    clsFPFormato f;
    EXPECT_FALSE(f.booCargar(strRuta, 1));
    // Loading a format directly leaves what was read before the clash, the field Nif, in the
    // object, so a caller must look at the result before using it.
    EXPECT_EQ(f.colCampos().Count(), 1);
}

// A failed load leaves the object unloaded: fields of the half-read file are never written into
// the file loaded before.
TEST_F(FormatosINI, UnaCargaFallidaNoEscribeEnElFicheroAnterior) {
    const QString strA = Ruta(QStringLiteral("A.INI"));
    ASSERT_TRUE(QFile::copy(FicheroPrueba(QStringLiteral("FORMATOS_INI.golden")), strA));
    QFile::setPermissions(strA, QFile::ReadOwner | QFile::WriteOwner);
    const QString strB = Ruta(QStringLiteral("B.INI"));
    // The first format is whole and bears a name that A.INI has too; the second fails at its field
    // count. A save that still aimed at A.INI would find DETALLE and TIPO there and overwrite
    // them.
    ASSERT_TRUE(EscribirIni(strB, QStringLiteral("[General]\nNUM_FORMATOS=2\n"
                                                 "[Formato01]\nNOMBRE=DETALLE\nNUM_CAMPOS=1\n"
                                                 "[Formato01_Campo01]\nNOMBRE=TIPO\nP_INICIAL=1\nLONGITUD=9\n"
                                                 "[Formato02]\nNOMBRE=X\nNUM_CAMPOS=abc\n")));
    const QByteArray bytA = ZJTest::LeerBytes(strA);
    clsFPFichero fic;
    ASSERT_TRUE(fic.booCargar(strA));
    GuionDialogosActivo g;
    EXPECT_FALSE(fic.booCargar(strB));
    // The path of A.INI is forgotten although the load of B.INI failed, and this is what blocks
    // the writes below.
    EXPECT_TRUE(fic.strFichero().isEmpty());
    EXPECT_EQ(fic.colFormatos().Count(), 1) << "what was read stays";
    EXPECT_FALSE(fic.booGuardarCampo(QStringLiteral("DETALLE"), QStringLiteral("TIPO")));
    // Succeeds in memory, as for an object without a file, and A.INI keeps its bytes.
    EXPECT_TRUE(fic.booModificarCampo(QStringLiteral("DETALLE"),
                                      NuevoCampo(QStringLiteral("TIPO"), QStringLiteral("NUM"), 1, 3)));
    EXPECT_EQ(ZJTest::LeerBytes(strA), bytA);
    EXPECT_EQ(g->cajas.back().strTexto,
              QStringLiteral("No se puede guardar un campo sin haber cargado antes el fichero."));
}

// A save that cannot be done whole leaves the file as it was and says why.
TEST_F(FormatosINI, UnGuardadoRechazadoNoTocaElFichero) {
    const QString strRuta = Ruta(QStringLiteral("R.INI"));
    ASSERT_TRUE(QFile::copy(FicheroPrueba(QStringLiteral("FORMATOS_INI.golden")), strRuta));
    QFile::setPermissions(strRuta, QFile::ReadOwner | QFile::WriteOwner);
    const QByteArray bytAntes = ZJTest::LeerBytes(strRuta);
    clsFPFichero fic;
    ASSERT_TRUE(fic.booCargar(strRuta));
    // This sound change waits in memory during the failed saves. If a refused save wrote part of
    // its work, the new name would show up in the file.
    Formato(fic, QStringLiteral("DETALLE"))->strNombre(QStringLiteral("OTRO"));
    // An INI value ends with its line, so a description with a line break in it cannot be stored.
    CampoEn(*Formato(fic, QStringLiteral("CABECERA")), 2)->strDescripcionCAS(QStringLiteral("dos\nlíneas"));
    {
        GuionDialogosActivo g;
        EXPECT_FALSE(fic.booGuardar(strRuta));
        ASSERT_EQ(g->cajas.size(), 1u);
        EXPECT_EQ(g->cajas[0].strTitulo, QString());
        EXPECT_TRUE(g->cajas[0].strTexto.contains(QStringLiteral("saltos de línea")));
        EXPECT_EQ(ZJTest::LeerBytes(strRuta), bytAntes);
    }
    // Cyrillic letters have no place in CP1252, the encoding of these files.
    CampoEn(*Formato(fic, QStringLiteral("CABECERA")), 2)->strDescripcionCAS(QStringLiteral("Жук"));
    {
        GuionDialogosActivo g;
        EXPECT_FALSE(fic.booGuardar(strRuta));
        EXPECT_EQ(g->cajas.size(), 1u);
        EXPECT_EQ(ZJTest::LeerBytes(strRuta), bytAntes);
    }
    CampoEn(*Formato(fic, QStringLiteral("CABECERA")), 2)->strDescripcionCAS(QStringLiteral("bien"));
    // The contents are now acceptable and it is the file that refuses, so the message has to speak
    // of the read-only mark.
    QFile::setPermissions(strRuta, QFile::ReadOwner);
    {
        GuionDialogosActivo g;
        EXPECT_FALSE(fic.booGuardar(strRuta));
        ASSERT_EQ(g->cajas.size(), 1u);
        EXPECT_TRUE(g->cajas[0].strTexto.contains(QStringLiteral("solo lectura")));
        EXPECT_EQ(ZJTest::LeerBytes(strRuta), bytAntes);
        // Another reason, checked with the same object: the folder of the target does not exist.
        EXPECT_FALSE(fic.booGuardar(Ruta(QStringLiteral("NO/EXISTE/F.INI"))));
        EXPECT_TRUE(g->cajas.back().strTexto.contains(QStringLiteral("No existe la carpeta")));
    }
    QFile::setPermissions(strRuta, QFile::ReadOwner | QFile::WriteOwner);
    GuionDialogosActivo g;
    // With the obstacles gone the same object saves, and the name that had been waiting reaches
    // the file.
    ASSERT_TRUE(fic.booGuardar(strRuta));
    EXPECT_EQ(Plataforma::strLeerIni(strRuta, QStringLiteral("Formato02"), QStringLiteral("NOMBRE")),
              QStringLiteral("OTRO"));
}

// A count far beyond the sections of the file is one failure, not millions of reads.
TEST_F(FormatosINI, UnNumeroDeFormatosDesmedido) {
    const QString strRuta = Ruta(QStringLiteral("X.INI"));
    // Two thousand million still fits in 32 bits, so the number itself is read without an error
    // and the limit must come from the sections that are really there.
    ASSERT_TRUE(EscribirIni(strRuta, QStringLiteral("[General]\nNUM_FORMATOS=2000000000\n"
                                                    "[Formato01]\nNOMBRE=F\nNUM_CAMPOS=2000000000\n")));
    GuionDialogosActivo g;
    QElapsedTimer t;
    t.start();
    clsFPFichero fic;
    EXPECT_FALSE(fic.booCargar(strRuta));
    EXPECT_LT(t.elapsed(), 5000);
    // A handful of boxes at most, instead of one for each format that the count announces.
    EXPECT_LE(g->cajas.size(), 6u);
}

// Values that describe no record are refused, with the format and the field named: a field must
// start at position 1 or later, be 1 to 32767 characters long and end within 32767, and be of
// type TXT or NUM; counts of fields and formats must not be negative, and a file that holds
// formats must count them.
TEST_F(FormatosINI, ValoresQueNoDescribenUnRegistroSeRechazan) {
    // The keys of a sound field, for the cases where the count alone should be the reason for the
    // refusal.
    const QString strBien = QStringLiteral("TIPO=TXT\nP_INICIAL=1\nLONGITUD=2\n");
    // menciones lists the texts that must appear together in one box, so that a message names the
    // field, the format and, where listed, the bad value.
    struct Caso {
        const char* nombre;
        QString strTexto;
        QStringList menciones;
    };
    // IniUnCampo adds sound keys after the given ones, but the first line of a repeated key is the
    // one read, so the bad values prevail. For the end of the field, 32767 + 2 - 1 = 32768 is one
    // too many.
    const std::vector<Caso> casos = {
        {"negative length",
         IniUnCampo(QStringLiteral("TIPO=TXT\nP_INICIAL=1\nLONGITUD=-9\n")),
         {"'A'", "'F'", "-9"}},
        {"zero length",
         IniUnCampo(QStringLiteral("TIPO=TXT\nP_INICIAL=1\nLONGITUD=0\n")),
         {"'A'", "'F'", "LONGITUD"}},
        {"huge length",
         IniUnCampo(QStringLiteral("TIPO=TXT\nP_INICIAL=1\nLONGITUD=99999\n")),
         {"'A'", "'F'", "99999"}},
        {"negative start",
         IniUnCampo(QStringLiteral("TIPO=TXT\nP_INICIAL=-100\nLONGITUD=2\n")),
         {"'A'", "'F'", "-100"}},
        {"end past 32767",
         IniUnCampo(QStringLiteral("TIPO=TXT\nP_INICIAL=32767\nLONGITUD=2\n")),
         {"'A'", "'F'"}},
        {"unknown type",
         IniUnCampo(QStringLiteral("TIPO=ZZZ\nP_INICIAL=1\nLONGITUD=2\n")),
         {"'A'", "'F'", "ZZZ"}},
        {"negative field count",
         QStringLiteral("[General]\nNUM_FORMATOS=1\n[Formato01]\nNOMBRE=F\nNUM_CAMPOS=-5\n"),
         {"'F'", "-5"}},
        {"no format counted",
         QStringLiteral("[General]\nNUM_FORMATOS=0\n[Formato01]\nNOMBRE=F\nNUM_CAMPOS=1\n[Formato01_Campo01]"
                        "\nNOMBRE=A\n") +
             strBien,
         {"NUM_FORMATOS"}},
        {"negative format count",
         QStringLiteral("[General]\nNUM_FORMATOS=-32768\n[Formato01]\nNOMBRE=F\nNUM_CAMPOS=1\n[Formato01_"
                        "Campo01]\nNOMBRE=A\n") +
             strBien,
         {"NUM_FORMATOS", "-32768"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const QString strRuta = Ruta(QStringLiteral("R.INI"));
        ASSERT_TRUE(EscribirIni(strRuta, c.strTexto));
        GuionDialogosActivo g;
        clsFPFichero fic;
        EXPECT_FALSE(fic.booCargar(strRuta));
        EXPECT_TRUE(fic.strFichero().isEmpty());
        ASSERT_FALSE(g->cajas.empty());
        // True once a single box holds all the mentions; texts spread over several boxes do not
        // count.
        bool booNombrado = false;
        for (const auto& caja : g->cajas) {
            bool booTodas = true;
            for (const QString& m : c.menciones)
                booTodas = booTodas && caja.strTexto.contains(m);
            booNombrado |= booTodas;
        }
        EXPECT_TRUE(booNombrado) << TextosCajas(g.guion()).join(u'|').toStdString();
    }
    // The sound ones load: a NUM field, one ending at 32767, a file of no formats at all.
    for (const QString& strTexto : {IniUnCampo(QStringLiteral("TIPO=NUM\nP_INICIAL=1\nLONGITUD=2\n")),
                                    IniUnCampo(QStringLiteral("TIPO=TXT\nP_INICIAL=32766\nLONGITUD=2\n")),
                                    QStringLiteral("[General]\nNUM_FORMATOS=0\n")}) {
        // The second text sits right at the limit, 32766 + 2 - 1 = 32767. In the third a count of
        // 0 is accepted because the file has no format sections, unlike the refused one above.
        const QString strRuta = Ruta(QStringLiteral("B.INI"));
        ASSERT_TRUE(EscribirIni(strRuta, strTexto));
        GuionDialogosActivo g;
        clsFPFichero fic;
        EXPECT_TRUE(fic.booCargar(strRuta)) << TextosCajas(g.guion()).join(u'|').toStdString();
    }
}

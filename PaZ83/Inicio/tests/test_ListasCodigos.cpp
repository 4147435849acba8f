// The twelve code lists of the shipped definitions database, loaded as the start-up loads them:
// every code that the recipient checks and the certificate rules name is there, with its texts in
// both languages.
#include "DefinicionesSistema.h"
#include "Dialogos.h"
#include "PAZ83_MAIN.h"
#include "clsGesValZ83.h"
#include "clsInterfazAlmacDAO36.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using Plataforma::Coleccion;

namespace {

// The lists are loaded once for the whole suite and shared through static members; the tests only
// read them. The validator is an ordinary member, so each test gets a new one.
class ListasCodigos : public ::testing::Test {
protected:
    // The order matters: the database file is built, the reading connection is opened on it, and
    // the global collection must exist before booCargarListas fills it. Afterwards the suite keeps
    // its own reference and both globals are released, so later tests find them empty. The dialog
    // script is active during the load, and the last check demands that no message box was shown.
    static void SetUpTestSuite() {
        s_dir = std::make_unique<QTemporaryDir>();
        const QString strBD = s_dir->filePath(QStringLiteral("PAZ83R05.MDB"));
        PruebaDefiniciones::Construir(strBD);
        Plataforma::GuionDialogosActivo guion;
        PAZ83::goInterfazAlmacLectura = std::make_unique<ZJ05_GESBAS::clsInterfazAlmacDAO36>();
        ASSERT_TRUE(PAZ83::goInterfazAlmacLectura->booConectar(strBD, false, true));
        PAZ83::gcolListas = std::make_shared<Coleccion>();
        s_booCargadas = PAZ83::booCargarListas();
        s_listas = PAZ83::gcolListas;
        PAZ83::gcolListas.reset();
        PAZ83::goInterfazAlmacLectura.reset();
        EXPECT_TRUE(guion->cajas.empty());
    }
    // Static members would otherwise live until the program ends; releasing the directory here
    // removes the temporary database.
    static void TearDownTestSuite() {
        s_listas.reset();
        s_dir.reset();
    }

    // Returns a reference, so a missing list is answered with one static empty collection. The
    // tests then fail on the count or on the codes and do not go through a null pointer.
    static const Coleccion& Lista(const char* szNombre) {
        static const Coleccion vacia;
        const Plataforma::Variante* v = s_listas ? s_listas->pItem(QString::fromLatin1(szNombre)) : nullptr;
        return v && v->colValor() ? *v->colValor() : vacia;
    }
    // Keeps the order of the list, so the comparisons in the tests check the order of the codes as
    // well as their presence.
    static QStringList Codigos(const char* szNombre) {
        QStringList r;
        for (const Plataforma::Variante& v : Lista(szNombre))
            if (v.colValor()) r << v.colValor()->Item(QStringLiteral("CODIGO")).strValor();
        return r;
    }
    // There are two separate answers: the return value tells whether the check could be carried
    // out, and booCorrecta whether the code belongs to the list. Only the second is handed back; a
    // failure of the first is reported here with the list's name.
    bool booSubclave(const char* szLista, const QString& strCodigo) {
        bool booCorrecta = false;
        EXPECT_TRUE(val.booValidarCodSubclave(Lista(szLista), strCodigo, booCorrecta)) << szLista;
        return booCorrecta;
    }

    static inline std::unique_ptr<QTemporaryDir> s_dir;
    static inline std::shared_ptr<Coleccion> s_listas;
    static inline bool s_booCargadas = false;
    ZJ05_GesVal::clsGesValZ83 val;
};

} // namespace

TEST_F(ListasCodigos, LasDoceSeCarganConSusTextosEnLosDosIdiomas) {
    ASSERT_TRUE(s_booCargadas);
    ASSERT_EQ(s_listas->Count(), 12);
    for (const char* szLista :
         {"SIGLAS", "MESES", "PROVINCIAS", "ERRORES", "DISCAPACIDAD", "CLAVEPERCEPCION", "SUBCLAVE_B",
          "SUBCLAVE_F", "SUBCLAVE_G", "SUBCLAVE_H", "SUBCLAVE_I", "SUBCLAVE_L"}) {
        SCOPED_TRACE(szLista);
        const Coleccion& l = Lista(szLista);
        // A list that exists but holds no more than one entry also counts as badly loaded.
        EXPECT_GE(l.Count(), 2);
        for (const Plataforma::Variante& v : l) {
            // Asserted, not just expected, because the entry is dereferenced on the next line.
            ASSERT_TRUE(v.colValor());
            const Coleccion& e = *v.colValor();
            const QString strCodigo = e.Item(QStringLiteral("CODIGO")).strValor();
            EXPECT_FALSE(e.Item(QStringLiteral("DES_CAS")).strValor().trimmed().isEmpty())
                << strCodigo.toStdString();
            EXPECT_FALSE(e.Item(QStringLiteral("DES_EUS")).strValor().trimmed().isEmpty())
                << strCodigo.toStdString();
            // Found by its key, as the windows look codes up.
            EXPECT_TRUE(l.pItem(QStringLiteral("K_") + strCodigo)) << strCodigo.toStdString();
        }
    }
}

TEST_F(ListasCodigos, ClavesYDiscapacidadesDelFormulario) {
    // The sequence has gaps: neither D nor J is a code of this list.
    EXPECT_EQ(Codigos("CLAVEPERCEPCION"),
              QStringList({"A", "B", "C", "E", "F", "G", "H", "I", "K", "L", "M"}));
    EXPECT_EQ(Codigos("DISCAPACIDAD"), QStringList({"0", "1", "2", "3"}));
    for (const char* sz : {"0", "1", "2", "3"}) {
        bool booCorrecta = false;
        EXPECT_TRUE(
            val.booValidarCodDiscapacidad(Lista("DISCAPACIDAD"), QString::fromLatin1(sz), booCorrecta));
        EXPECT_TRUE(booCorrecta) << sz;
    }
    // Starts as true so that the final check proves that the call wrote false. The call itself
    // still returns true: an unknown code is an answer, not a failure.
    bool booCorrecta = true;
    EXPECT_TRUE(val.booValidarCodDiscapacidad(Lista("DISCAPACIDAD"), QStringLiteral("4"), booCorrecta));
    EXPECT_FALSE(booCorrecta);
}

TEST_F(ListasCodigos, LasSubclavesQueNombranLasReglasExisten) {
    struct Caso {
        const char* szLista;
        QStringList codigos; // every subkey of the list, in order
    };
    const Caso casos[] = {
        {"SUBCLAVE_B", {"01", "02"}},
        {"SUBCLAVE_F", {"01", "02"}},
        {"SUBCLAVE_G", {"01", "02"}},
        {"SUBCLAVE_H", {"01", "02", "03", "04"}},
        {"SUBCLAVE_I", {"01", "02"}},
        {"SUBCLAVE_L",
         {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "13", "14", "15"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.szLista);
        EXPECT_EQ(Codigos(c.szLista), c.codigos);
        // A key with subkeys always needs one: 0 is never a subkey.
        EXPECT_FALSE(booSubclave(c.szLista, QStringLiteral("0")));
        // One past the last subkey must be refused: "3" for SUBCLAVE_B with its two codes, "16"
        // for SUBCLAVE_L with its fifteen.
        EXPECT_FALSE(booSubclave(c.szLista, QString::number(c.codigos.size() + 1)));
    }
    // As the checks write them: a number without leading zeros.
    for (const char* sz : {"1"})
        EXPECT_TRUE(booSubclave("SUBCLAVE_B", QString::fromLatin1(sz)));
    for (const char* sz : {"1", "2"})
        EXPECT_TRUE(booSubclave("SUBCLAVE_F", QString::fromLatin1(sz)));
    // These short forms must match the stored two-digit codes, so "1" finds "01" and "12" finds
    // itself.
    for (const char* sz : {"1", "4", "5", "6", "7", "12", "13", "15"})
        EXPECT_TRUE(booSubclave("SUBCLAVE_L", QString::fromLatin1(sz))) << sz;
}

TEST_F(ListasCodigos, ProvinciasYMeses) {
    const QStringList provincias = Codigos("PROVINCIAS");
    // The 53 entries are the codes 1 to 52 followed by 98, so the last one is left out of the
    // consecutive loop.
    ASSERT_EQ(provincias.size(), 53);
    // Compared as numbers, which makes the check independent of leading zeros: position 0 holds 1
    // and position 51 holds 52.
    for (int i = 0; i < 52; ++i)
        EXPECT_EQ(provincias[i].toInt(), i + 1);
    EXPECT_EQ(provincias.last(), QStringLiteral("98"));
    const Coleccion& p = Lista("PROVINCIAS");
    // Numeric codes: keyed without leading zeros.
    ASSERT_TRUE(p.pItem(QStringLiteral("K_1")));
    EXPECT_EQ(p.Item(QStringLiteral("K_1")).colValor()->Item(QStringLiteral("DES_EUS")).strValor(),
              QStringLiteral("ARABA"));
    EXPECT_EQ(p.Item(QStringLiteral("K_20")).colValor()->Item(QStringLiteral("DES_EUS")).strValor(),
              QStringLiteral("GIPUZKOA"));
    EXPECT_EQ(p.Item(QStringLiteral("K_52")).colValor()->Item(QStringLiteral("DES_CAS")).strValor(),
              QStringLiteral("MELILLA"));
    const QStringList meses = Codigos("MESES");
    ASSERT_EQ(meses.size(), 12);
    // Months are compared as text, zeros included: i = 0 must give "01" and i = 11 must give "12".
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(meses[i], QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')));
}

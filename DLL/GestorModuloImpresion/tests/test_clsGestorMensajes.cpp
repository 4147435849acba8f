// The print message table: lookups by code, type and language, the lines it refuses, and the
// shipped messages file holding every message the print module asks for.
#include "clsGestorMensajes.h"

#include "CodePage.h"
#include "Dialogos.h"
#include "TestSupport.h"

#include <QTemporaryDir>
#include "Impresion.h"

#include <gtest/gtest.h>

using namespace ZJM05_GESMI;
using Plataforma::GuionDialogosActivo;

namespace {

// Each test gets its own folder and its own list of message boxes, so neither files nor boxes pass
// from one test to another.
class Mensajes : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString Fichero(const QString& strTexto) {
        // The counter gives each table a new file name, so several can be written in one test
        // without one replacing another.
        const QString s = dir.filePath(QString("MENSAJES%1.TXT").arg(++n));
        EXPECT_TRUE(ZJTest::EscribirBytes(s, Plataforma::bytAAnsi(strTexto)));
        return s;
    }
    QTemporaryDir dir;
    int n = 0;
    GuionDialogosActivo guion;
};

} // namespace

TEST_F(Mensajes, Busquedas) {
    clsGestorMensajes msg;
    // A row holds code, type, Spanish text and Basque text. The key is code and type together, so
    // 050 can appear once as GRV and once as AVI; blanks around the fields and the case of the
    // type do not count.
    msg.strFicheroMensajes(Fichero(QString::fromUtf8("094|MEN|  Inicio del proceso  |Prozesuaren hasiera\r\n"
                                                     " 050 | grv |Formato incorrecto|Formatu okerra\r\n"
                                                     "050|AVI|Aviso de formato|Formatuaren oharra\r\n")));
    ASSERT_TRUE(msg.booCargarTabla());
    struct Caso {
        const char* codigo;
        const char* tipo;
        const char* idioma;
        const char* texto;
    } casos[] = {
        {"094", "MEN", "C", "Inicio del proceso"},   {" 094 ", "men", "e", "Prozesuaren hasiera"},
        {"094", "MEN", "EUS", "Inicio del proceso"}, {"094", "MEN", "", "Inicio del proceso"},
        {"050", "GRV", " E ", "Formatu okerra"},     {"050", "avi", "C", "Aviso de formato"},
    };
    // Only E, in either case and with blanks around it allowed, picks the Basque text. Any other
    // language in the table, even "EUS" or an empty one, falls back to Spanish.
    for (const Caso& c : casos)
        EXPECT_EQ(msg.strMensaje(c.codigo, c.tipo, c.idioma), QString::fromUtf8(c.texto))
            << c.codigo << "/" << c.tipo << "/" << c.idioma;
    EXPECT_TRUE(guion->cajas.empty());

    // A failed lookup returns an empty text and opens a box that quotes the type and code as they
    // were searched for, trimmed and in capitals: " 50 " and "grv" appear as '50' and 'GRV'.
    EXPECT_EQ(msg.strMensaje(" 50 ", "grv", "C"), "") << "a code is its text: 50 is not 050";
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, "Mensaje");
    EXPECT_EQ(guion->cajas[0].icono, Plataforma::IconoDialogo::Exclamacion);
    EXPECT_EQ(guion->cajas[0].strTexto,
              QString::fromUtf8("No se encuentra el mensaje Tipo: 'GRV', Código: '50'"));
}

TEST_F(Mensajes, LineasRechazadas) {
    struct Caso {
        const char* nombre;
        const char* texto;
        const char* titulo; // nullptr: no box
    } casos[] = {
        {"five fields", "001|MEN|uno|bat\r\n002|MEN|dos|bi|sobra\r\n003|MEN|tres|hiru\r\n", nullptr},
        {"three fields", "001|MEN|uno|bat\r\n002|MEN|dos\r\n003|MEN|tres|hiru\r\n", "Cargar Tabla"},
        {"a blank line", "001|MEN|uno|bat\r\n\r\n003|MEN|tres|hiru\r\n", "Cargar Tabla"},
        {"a code and type twice", "001|MEN|uno|bat\r\n001 |men|otro|beste\r\n003|MEN|tres|hiru\r\n",
         "Agregar Mensaje"},
    };
    // The bad row is always the second of three, so one table shows both that the first row was
    // kept and that the third was not reached.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The failed lookup of 003 at the end of the previous case left a box behind, which would
        // upset the count for this one.
        guion->cajas.clear();
        clsGestorMensajes msg;
        msg.strFicheroMensajes(Fichero(QString::fromUtf8(c.texto)));
        EXPECT_FALSE(msg.booCargarTabla());
        if (c.titulo == nullptr) {
            // A row with too many fields is refused without a word to the user, so the false
            // result is the only sign of it.
            EXPECT_TRUE(guion->cajas.empty());
        } else {
            ASSERT_EQ(guion->cajas.size(), 1u);
            EXPECT_EQ(guion->cajas[0].strTitulo, c.titulo);
        }
        guion->cajas.clear();
        // In the repeated case this also shows that the first row wins: "001 |men" trims and
        // capitalises to the same key as "001|MEN", and its text "otro" does not replace "uno".
        EXPECT_EQ(msg.strMensaje("001", "MEN", "C"), "uno") << "the lines before stay";
        EXPECT_EQ(msg.strMensaje("003", "MEN", "C"), "") << "the loading stopped";
    }
    clsGestorMensajes msg;
    msg.strFicheroMensajes(dir.filePath("no_existe.txt"));
    guion->cajas.clear();
    // A file that cannot be opened gives the same title as a row with too few fields, so the title
    // does not tell the two apart.
    EXPECT_FALSE(msg.booCargarTabla());
    ASSERT_EQ(guion->cajas.size(), 1u);
    EXPECT_EQ(guion->cajas[0].strTitulo, "Cargar Tabla");
}

// Every message the print module of the annual summary asks for, as its callers write the codes,
// in both languages.
TEST(MensajesInstalados, TodosLosCodigosEnLosDosIdiomas) {
    // The codes are grouped by type because the type is part of the key: a message present under
    // another type would not be found. A code newly asked for by the print module must be added
    // here to be covered.
    const std::pair<const char*, std::vector<const char*>> pedidos[] = {
        {"MEN", {"094", "100", "101", "102", "103", "111", "114", "149", "229", "300", "301",
                 "302", "303", "305", "306", "307", "400", "401", "402", "404", "846", "1002"}},
        {"AVI", {"304", "940", "997", "998"}},
        {"GRV", {"012", "013", "014", "050", "095", "105", "106", "107", "800", "801", "802",  "803",
                 "804", "805", "806", "809", "810", "811", "812", "814", "818", "826", "829",  "830",
                 "831", "832", "833", "834", "837", "838", "839", "840", "842", "847", "862",  "926",
                 "941", "943", "944", "945", "946", "947", "948", "950", "951", "952", "953",  "954",
                 "955", "956", "957", "958", "959", "960", "961", "962", "963", "964", "965",  "966",
                 "967", "968", "969", "970", "971", "972", "973", "994", "995", "999", "1000", "1001"}},
    };
    GuionDialogosActivo guion;
    clsGestorMensajes msg;
    msg.strFicheroMensajes(ZJ_STAGE_DIR "/MODIMP/_PRN/MENSAJES.TXT");
    // The load stops at the first bad row, so this single check also covers the form of the whole
    // shipped file.
    ASSERT_TRUE(msg.booCargarTabla());
    for (const auto& [tipo, codigos] : pedidos)
        for (const char* codigo : codigos) {
            const QString strCas = msg.strMensaje(codigo, tipo, "C");
            const QString strEus = msg.strMensaje(codigo, tipo, "E");
            EXPECT_FALSE(strCas.isEmpty()) << tipo << " " << codigo;
            EXPECT_FALSE(strEus.isEmpty()) << tipo << " " << codigo;
            // Equal texts in both languages point to a row whose Spanish was copied into the
            // Basque field.
            EXPECT_NE(strCas, strEus) << tipo << " " << codigo << ": not translated";
        }
    // The text after the check is evaluated only when it fails, that is, when there is at least
    // one box, so front() is never called on an empty list.
    EXPECT_TRUE(guion->cajas.empty()) << guion->cajas.front().strTexto.toStdString();
}

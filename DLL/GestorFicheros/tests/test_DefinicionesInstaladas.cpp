// Checks the record-format definition files that the build stages beside the programs
// (build/stage, made by the zj_data target of a full build).
#include "AyudasVozido.h"
#include "ClsCampo.h"
#include "TestSupport.h"
#include "clsProcesadorFicheros.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace ZJ05_VOZIDO;
using namespace ZJTestVozido;
using Plataforma::Coleccion;
using Plataforma::GuionDialogosActivo;
using Plataforma::Variante;

namespace {

// ZJ_STAGE_DIR is joined by the preprocessor into a string literal, so it has to be defined as a
// quoted string. The result has no closing separator; callers add their own "/" before a file
// name.
QString Carpeta(const char* strSub) {
    return QStringLiteral(ZJ_STAGE_DIR) + u'/' + QString::fromLatin1(strSub);
}

// Gives the paths of the record-format files, those of MODIMP first, sorted by name within each
// folder. A folder that does not exist adds nothing and raises no error, so the caller has to
// check that the list is not empty.
QStringList FicherosDefinicion() {
    QStringList l;
    for (const char* sub : {"MODIMP/_PRN", "MK4R/_PRN"}) {
        const QDir d(Carpeta(sub));
        // "F_XML.TXT" is the Internet format file, not a record format.
        for (const QString& f : d.entryList({QStringLiteral("F_*.TXT")}, QDir::Files, QDir::Name))
            if (f.compare(QStringLiteral("F_XML.TXT"), Qt::CaseInsensitive) != 0) l << d.filePath(f);
    }
    return l;
}

// Every line of a definition file, by the rules the loader follows, checked as a definition.
void ComprobarLineas(const QString& strRuta) {
    // The ASSERT macros and FAIL return from this function, not from the test that calls it, which
    // is why it returns void. The first bad line ends the check of this file.
    const QByteArray bytes = ZJTest::LeerBytes(strRuta);
    ASSERT_FALSE(bytes.isEmpty()) << strRuta.toStdString();
    const QString strTexto = Plataforma::strDesdeAnsi(bytes);
    // With the closing line end required, the split below leaves one empty piece at the end, which
    // the blank-line test skips. A last line without its CR LF is refused here.
    ASSERT_TRUE(strTexto.endsWith(QStringLiteral("\r\n"))) << strRuta.toStdString();
    const QStringList lineas = strTexto.split(QStringLiteral("\r\n"));
    clsProcesadorFicheros p;
    const ClsCampo campo;
    // Format of the run of lines being read. When the name changes the set of counters is emptied,
    // so two formats may use the same counter.
    QString strFormatoAnterior;
    Coleccion colContadores;
    // Fields still owed to the open TAB group; 0 means that no group is open. It has to be back at
    // 0 before a new group, a change of format and the end of the file.
    int32_t intCamposGrupo = 0;
    for (int i = 0; i < lineas.size(); ++i) {
        // Lines are counted from 1 and blank ones count too, so the number matches what a text
        // editor shows.
        const std::string donde = QFileInfo(strRuta).fileName().toStdString() + ":" + std::to_string(i + 1);
        const QString& l = lineas[i];
        // The text was split at CR LF pairs, so a CR or LF still inside a piece stands alone.
        ASSERT_FALSE(l.contains(u'\r') || l.contains(u'\n')) << donde << ": stray line end";
        if (l.trimmed().isEmpty()) continue;
        Coleccion cols;
        // Cuts the line at "|" into columns numbered from 1: the format name first, then the ten
        // attributes of the field or the data of a group.
        ASSERT_TRUE(p.booDescomponerRegistro(l, cols, QStringLiteral("|"), 14));
        const QString strFormato = cols.Item(1).strValor().toUpper();
        // A line with nothing before its first "|", such as "| cabecera", defines no field and is
        // passed over like a blank one.
        if (strFormato.isEmpty()) continue;
        if (strFormato != strFormatoAnterior) {
            ASSERT_EQ(intCamposGrupo, 0) << donde << ": the group before this line is short of fields";
            colContadores.Vaciar();
            strFormatoAnterior = strFormato;
        }
        // A TAB line opens a group: column 3 is its name, 4 its rows and 5 the fields of a row.
        // The value is compared untrimmed, so the columns have to arrive without their surrounding
        // blanks.
        if (cols.Item(2).strValor().toUpper() == u"TAB") {
            ASSERT_EQ(intCamposGrupo, 0) << donde << ": a group inside a group";
            ASSERT_FALSE(cols.Item(3).strValor().isEmpty()) << donde << ": group without a name";
            bool ok1 = false, ok2 = false;
            const int filas = cols.Item(4).strValor().toInt(&ok1);
            // Only the fields of one row are expected to follow, however many rows there are: "TAB
            // | G | 2 | 2" asks for two field lines, not four.
            intCamposGrupo = cols.Item(5).strValor().toInt(&ok2);
            ASSERT_TRUE(ok1 && filas > 0) << donde << ": rows";
            ASSERT_TRUE(ok2 && intCamposGrupo > 0) << donde << ": fields";
            continue;
        }
        // Each field line pays off one field of the open group. Outside a group the count stays at
        // 0 instead of going negative.
        if (intCamposGrupo > 0) --intCamposGrupo;
        Coleccion def;
        const char* claves[] = {"CPO_CON", "CPO_NOM", "CPO_TIP", "CPO_LON", "CPO_CIE",
                                "CPO_DEF", "CPO_DES", "CPO_OBL", "CPO_OBJ", "CPO_PRO"};
        // Column 1 is the format name, so key k takes column k + 2: CPO_CON gets column 2 and
        // CPO_PRO column 11. The order of the keys must follow the order of the columns.
        for (int k = 0; k < 10; ++k)
            def.booAgregar(cols.Item(k + 2), QString::fromLatin1(claves[k]));
        Coleccion errores;
        // A fresh script for each line collects the message boxes, so a box found below belongs to
        // this line.
        GuionDialogosActivo g;
        // A rejected field fills the error collection; its first entry, with the attribute at
        // fault and the message, goes into the failure text.
        if (!campo.booValidarCampo(def, errores)) {
            const auto e = errores.Item(1).colValor();
            FAIL() << donde << ": " << Texto(*e, QStringLiteral("CAMPO")).toStdString() << " - "
                   << Texto(*e, QStringLiteral("MENSAJE")).toStdString();
        }
        // A field can pass validation and still have raised a box, which counts as a failure here.
        // The streamed text is evaluated only when the assertion fails, so cajas[0] exists
        // whenever it is read.
        ASSERT_TRUE(g->cajas.empty()) << donde << ": " << g->cajas[0].strTexto.toStdString();
        // Counters are keys of the record's MAC collection: one field each within a format.
        const QString strCon = cols.Item(2).strValor();
        // "-" stands for a field without a counter and may be repeated. Any other value is added
        // as its own key, and the refusal of a repeated key is what reveals the duplicate.
        if (strCon != u"-") {
            ASSERT_TRUE(colContadores.booAgregar(Variante(strCon), strCon))
                << donde << ": counter " << strCon.toStdString() << " used twice";
        }
    }
    // Inside the loop a short group is noticed when the next format or group begins; one at the
    // end of the file has nothing after it, so it is checked here.
    ASSERT_EQ(intCamposGrupo, 0) << strRuta.toStdString() << ": the last group is short of fields";
}

} // namespace

// Puts each staged file through two checks: the line by line one, which can name the bad line, and
// the real loader. A fatal failure in ComprobarLineas does not end this loop, so the loader and
// the remaining files still run.
TEST(DefinicionesInstaladas, CadaLineaEsUnaDefinicionCorrecta) {
    const QStringList ficheros = FicherosDefinicion();
    // Without this check an unbuilt stage folder would give an empty loop and a test that passes
    // having looked at nothing.
    ASSERT_FALSE(ficheros.isEmpty()) << "no definition files under " << ZJ_STAGE_DIR
                                     << " (build the zj_data target, part of a full build)";
    for (const QString& f : ficheros) {
        SCOPED_TRACE(f.toStdString());
        ComprobarLineas(f);
        GuionDialogosActivo g;
        clsProcesadorFicheros p;
        EXPECT_TRUE(p.booFormatos_Cargar(f));
        EXPECT_TRUE(g->cajas.empty());
    }
}

TEST(DefinicionesInstaladas, FicheroDeDatosDelResumen) {
    GuionDialogosActivo g;
    clsProcesadorFicheros p;
    ASSERT_TRUE(p.booFormatos_Cargar(Carpeta("MODIMP/_PRN") + QStringLiteral("/F_ENT.TXT")));
    // Record types in the order the file defines them; longitudes runs parallel to this list, so
    // type "6" is 400 characters wide and type "8" 798.
    const QStringList tipos = {"0", "6", "1", "8", "2"};
    const int longitudes[] = {250, 400, 250, 798, 250};
    ASSERT_EQ(p.colFormatos().Count(), 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(tipos[i].toStdString());
        // Formats are numbered from 1, hence i + 1 against the arrays that start at 0.
        EXPECT_EQ(p.strNombreFormato(int16_t(i + 1)).strValor(), tipos[i]);
        const ClsFormato* f = p.pFormato(tipos[i]);
        ASSERT_NE(f, nullptr);
        const ClsCampo* t = f->pCampo(QStringLiteral("TIPO_REG"));
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(t->booDefineTipo());
        // The blind value of TIPO_REG is the type itself. That constant is what lets a record made
        // only of defaults be recognised below.
        EXPECT_EQ(t->strCampoCiego(), tipos[i]);
        EXPECT_EQ(f->lnglongitud(), longitudes[i]);
        // A record of defaults has the fixed width and is recognised as its own type.
        const QString strRegistro = p.strMAVAC_FTO(tipos[i]);
        EXPECT_EQ(strRegistro.size(), longitudes[i]);
        EXPECT_EQ(p.strFormato(strRegistro), tipos[i]);
        EXPECT_EQ(p.strFTO_ExtraerCampo(strRegistro, QStringLiteral("TIPO_REG"), QString(), 0), tipos[i]);
    }
    for (const char* tipo : {"0", "1"}) {
        // pFormato is dereferenced without a test because the loop above has already ended the
        // test if one of the five formats was missing.
        EXPECT_NE(p.pFormato(QString::fromLatin1(tipo))->pCampo(QStringLiteral("SOPORTE")), nullptr) << tipo;
        EXPECT_NE(p.pFormato(QString::fromLatin1(tipo))->pCampo(QStringLiteral("SELLO")), nullptr) << tipo;
    }
    EXPECT_NE(p.pFormato(QStringLiteral("1"))->pCampo(QStringLiteral("ORIGEN_FIC")), nullptr);
    // The seal of the run fits its field: stamping a record "0" keeps its width.
    QString strCero = p.strMAVAC_FTO(QStringLiteral("0"));
    EXPECT_TRUE(p.booFTO_AsignarValor(strCero, QStringLiteral("D"), QStringLiteral("SOPORTE"), QString(), 0));
    // The value has 13 characters and is read back whole below, which shows that the field does
    // not cut it.
    EXPECT_TRUE(p.booFTO_AsignarValor(strCero, QStringLiteral("A1B2C3D4E5F6G"), QStringLiteral("SELLO"),
                                      QString(), 0));
    EXPECT_EQ(strCero.size(), 250);
    EXPECT_EQ(p.strFTO_ExtraerCampo(strCero, QStringLiteral("SELLO"), QString(), 0),
              QStringLiteral("A1B2C3D4E5F6G"));
    // Amounts travel in cents: a recipient amount of 1234.56 arrives as 123456. Every counter of
    // the record is given (those of a record of defaults, read back), obligatory texts filled.
    Coleccion mac;
    QString strTipo;
    // Breaks a record of defaults into values keyed "K_" plus the counter, which gives a complete
    // set to build on. The two amounts are then replaced by key.
    ASSERT_TRUE(p.booFTO_MAC(p.strMAVAC_FTO(QStringLiteral("2")), mac, strTipo));
    mac.booAsignar(QStringLiteral("K_414"), Variante(QStringLiteral("123456")));
    mac.booAsignar(QStringLiteral("K_423"), Variante(QStringLiteral("-5000")));
    // Boxes from the earlier steps are dropped, so the check after the amounts speaks only for
    // building and reading this record.
    g->cajas.clear();
    const QString strDos = p.strMAC_FTO(QStringLiteral("2"), mac);
    EXPECT_EQ(strDos.size(), 250);
    // Moneda is compared in ten-thousandths: 123456 cents are 1234.56, that is 12345600. The
    // withheld amount follows the same rule, -5000 cents being -50.
    EXPECT_EQ(p.curFTO_ExtraerCampo(strDos, QStringLiteral("IMP_PERC_INT"), QString(), 0,
                                    Plataforma::Moneda::DesdeEntero(1)),
              Plataforma::Moneda::DesdeDiezmilesimas(12345600));
    EXPECT_EQ(p.curFTO_ExtraerCampo(strDos, QStringLiteral("RET_PRACT"), QString(), 0,
                                    Plataforma::Moneda::DesdeEntero(1)),
              Plataforma::Moneda::DesdeEntero(-50));
    EXPECT_TRUE(g->cajas.empty()) << TextosCajas(g.guion()).join(u'\n').toStdString();
    // With the other counters missing there is no record, never one of zeros and blanks.
    Coleccion soloDos;
    soloDos.booAgregar(Variante(QStringLiteral("123456")), QStringLiteral("K_414"));
    soloDos.booAgregar(Variante(QStringLiteral("-5000")), QStringLiteral("K_423"));
    // An empty result is how strMAC_FTO reports that it could not build the record, so callers
    // have to test for it. The box list was expected empty just before, so the box found next
    // comes from this call.
    EXPECT_EQ(p.strMAC_FTO(QStringLiteral("2"), soloDos), QString());
    EXPECT_FALSE(g->cajas.empty()) << "the engine names the missing counter";
}

namespace {

// Counters of the main program's object definitions (staged definitions database): each
// property's CONTADOR, and each copy its TAG asks for ("C<n>") mapped to the counter it copies.
struct ContadoresObjeto {
    QMap<int, QString> propios; // counter -> property
    // The key is the copy and the value its source: a property with counter 115 and the tag "C116"
    // is stored as 116 -> 115.
    QMap<int, int> copias;      // copy counter -> counter copied
};

// A database that does not open or a query that fails gives an empty map and no error, so the
// caller checks the number of objects.
QMap<QString, ContadoresObjeto> LeerContadores() {
    QMap<QString, ContadoresObjeto> m;
    // A connection name of its own keeps this from replacing the default connection or another one
    // in the same process.
    const QString strConexion = QUuid::createUuid().toString();
    {
        // The connection and the query live in this inner block because Qt needs both destroyed
        // before removeDatabase is called on their name.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), strConexion);
        db.setDatabaseName(QStringLiteral(ZJ_STAGE_DIR "/PAZ83R05.MDB"));
        // Opened read-only, SQLite neither changes the staged file nor creates an empty one when
        // it is missing.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("SELECT OBJETO, CAMPO, CONTADOR, TAG FROM OBJETOS "
                                      "WHERE OBJETO IN ('PRESENTADOR', 'RETENEDOR')"))) {
                while (q.next()) {
                    // The entry is created before the counter is looked at, so an object with rows
                    // but no counters still appears in the map.
                    ContadoresObjeto& o = m[q.value(0).toString().toUpper()];
                    // A null or non-numeric CONTADOR converts to 0 and is skipped, together with
                    // the copies its TAG may ask for.
                    const int n = q.value(2).toInt();
                    if (n <= 0) continue;
                    o.propios.insert(n, q.value(1).toString().toUpper());
                    // TAG is a comma-separated list. Words of two or more characters that begin
                    // with "C" are taken as copies, and the digits after the letter are the copy's
                    // counter.
                    for (const QString& w : q.value(3).toString().toUpper().split(u','))
                        if (w.trimmed().size() > 1 && w.trimmed().startsWith(u'C'))
                            o.copias.insert(w.trimmed().mid(1).toInt(), n);
                }
            }
        }
    }
    QSqlDatabase::removeDatabase(strConexion);
    return m;
}

// A missing format gives null instead of being dereferenced, so a single null check in the caller
// covers the format and the field.
const ClsCampo* CampoDe(const clsProcesadorFicheros& p, const char* strFormato, const char* strCampo) {
    const ClsFormato* f = p.pFormato(QString::fromLatin1(strFormato));
    return f != nullptr ? f->pCampo(QString::fromLatin1(strCampo)) : nullptr;
}

} // namespace

// The data file's fields and the objects on both sides: the main program builds each record by
// counter, the print module reads it back by its own object and property names.
TEST(DefinicionesInstaladas, FicheroDeDatosDelResumenYLosObjetos) {
    GuionDialogosActivo g;
    clsProcesadorFicheros p;
    ASSERT_TRUE(p.booFormatos_Cargar(Carpeta("MODIMP/_PRN") + QStringLiteral("/F_ENT.TXT")));

    // The record type is the blind value: no object has to supply it.
    for (const char* tipo : {"0", "6", "1", "8", "2"}) {
        const ClsCampo* t = CampoDe(p, tipo, "TIPO_REG");
        ASSERT_NE(t, nullptr) << tipo;
        // Counter 0 marks a field that takes no value from outside, and the loop that fills record
        // "6" below leaves such fields out.
        EXPECT_EQ(t->lngContador(), 0) << tipo;
    }
    // The print module reads the submitter's door as PUERTA, the withholder's as MANO.
    ASSERT_NE(CampoDe(p, "0", "MANO"), nullptr);
    EXPECT_EQ(CampoDe(p, "0", "MANO")->strObjeto(), QStringLiteral("PRESENTADOR"));
    EXPECT_EQ(CampoDe(p, "0", "MANO")->strPropiedad(), QStringLiteral("PUERTA"));
    ASSERT_NE(CampoDe(p, "1", "MANO"), nullptr);
    EXPECT_EQ(CampoDe(p, "1", "MANO")->strPropiedad(), QStringLiteral("MANO"));
    // The contact telephone for the checks and, once more, for the Internet file.
    const struct {
        const char* tipo;
        const char* objeto;
        const char* propiedad;
        // contador belongs to the field named in propiedad, copia to the TEL_CONTACTO field of the
        // same record: 115 and 116 in record "6".
        int contador, copia;
    } telefonos[] = {{"6", "PRESENTADOR", "TEL_PRE_6", 115, 116}, {"8", "RETENEDOR", "TEL_RET_8", 215, 218}};
    const QMap<QString, ContadoresObjeto> objetos = LeerContadores();
    // Both objects must have been read before going on; with an empty map the checks below would
    // fail one by one without naming the cause.
    ASSERT_EQ(objetos.size(), 2) << "PRESENTADOR and RETENEDOR in " ZJ_STAGE_DIR "/PAZ83R05.MDB";
    for (const auto& t : telefonos) {
        SCOPED_TRACE(t.tipo);
        const ClsCampo* c = CampoDe(p, t.tipo, t.propiedad);
        const ClsCampo* i = CampoDe(p, t.tipo, "TEL_CONTACTO");
        ASSERT_NE(c, nullptr);
        ASSERT_NE(i, nullptr);
        EXPECT_EQ(c->strObjeto(), QString::fromLatin1(t.objeto));
        EXPECT_EQ(i->strObjeto(), QString::fromLatin1(t.objeto));
        EXPECT_EQ(i->strPropiedad(), QStringLiteral("TEL_CONTACTO"));
        EXPECT_EQ(c->lngContador(), t.contador);
        EXPECT_EQ(i->lngContador(), t.copia);
        // Both fields carry the same number, so a shorter one could not hold what the other does.
        EXPECT_EQ(c->intLongCampo(), i->intLongCampo());
        // The map is const, so the subscript returns a value and inserts nothing; the reference
        // keeps that temporary alive until the end of the iteration.
        const ContadoresObjeto& o = objetos[QString::fromLatin1(t.objeto)];
        // The database knows counter 115 as TEL_CONTACTO although the record's field calls its
        // property TEL_PRE_6. The two sides are joined by the number, not by the name.
        EXPECT_EQ(o.propios.value(t.contador), QStringLiteral("TEL_CONTACTO"));
        EXPECT_EQ(o.copias.value(t.copia), t.contador);
    }
    // Every submitter or withholder counter a record uses is given by that object, by its own
    // counter or as a copy.
    for (const Variante& vf : p.colFormatos()) {
        const ClsFormato* f = pObjetoComo<ClsFormato>(vf);
        ASSERT_NE(f, nullptr);
        for (const Variante& vc : f->colCampos()) {
            const ClsCampo* c = pObjetoComo<ClsCampo>(vc);
            // Entries that are not plain fields give null here and are left out.
            if (c == nullptr) continue;
            const int n = c->lngContador();
            // The hundreds of the counter tell the owner: 100 to 199 PRESENTADOR, 200 to 299
            // RETENEDOR. Counter 116 is looked up in PRESENTADOR and found as a copy, while 414
            // has no owner here and is skipped.
            const char* objeto = n >= 100 && n < 200   ? "PRESENTADOR"
                                 : n >= 200 && n < 300 ? "RETENEDOR"
                                                       : nullptr;
            if (objeto == nullptr) continue;
            const ContadoresObjeto& o = objetos[QString::fromLatin1(objeto)];
            EXPECT_TRUE(o.propios.contains(n) || o.copias.contains(n))
                << f->strNombre().toStdString() << "." << c->strNombreCampo().toStdString() << ": " << n;
        }
    }

    // A record "6" built as the main program builds it (the telephone copied to its second
    // counter) gives the print module the telephone under both names.
    const ClsFormato* seis = p.pFormato(QStringLiteral("6"));
    Coleccion mac;
    // Only the original counter is given by hand; the copy under K_116 has to come from the loop
    // over copias.
    mac.booAgregar(Variante(QStringLiteral("944123456")), QStringLiteral("K_115"));
    const QMap<int, int> copias = objetos["PRESENTADOR"].copias;
    // The key is the counter to fill and the value the one to read, so K_116 receives what K_115
    // holds.
    for (auto it = copias.cbegin(); it != copias.cend(); ++it) {
        const Variante v = mac.Item(QStringLiteral("K_") + QString::number(it.value()));
        mac.booAgregar(v, QStringLiteral("K_") + QString::number(it.key()));
    }
    // strMAC_FTO builds nothing when a counter is missing, so the rest are filled in: "1" for
    // obligatory fields, the default for the others. Keys already present are kept, which
    // preserves the telephone.
    for (const Variante& vc : seis->colCampos())
        if (const ClsCampo* c = pObjetoComo<ClsCampo>(vc); c != nullptr && c->lngContador() != 0)
            if (!mac.booExiste(QStringLiteral("K_") + QString::number(c->lngContador())))
                mac.booAgregar(Variante(c->booObligatorio() ? QStringLiteral("1") : c->strValorDefecto()),
                               QStringLiteral("K_") + QString::number(c->lngContador()));
    const QString strSeis = p.strMAC_FTO(QStringLiteral("6"), mac);
    EXPECT_EQ(strSeis.size(), 400);
    Coleccion mao;
    QString strFormato;
    // Reads the record back grouped by object and then by property, so the telephone is looked for
    // inside the PRESENTADOR collection under two names.
    ASSERT_TRUE(p.booFTO_MAO(strSeis, mao, strFormato));
    EXPECT_EQ(strFormato, QStringLiteral("6"));
    const auto pre = mao.Item(QStringLiteral("PRESENTADOR")).colValor();
    ASSERT_TRUE(pre);
    EXPECT_EQ(Texto(*pre, QStringLiteral("TEL_PRE_6")), QStringLiteral("944123456"));
    EXPECT_EQ(Texto(*pre, QStringLiteral("TEL_CONTACTO")), QStringLiteral("944123456"));
    EXPECT_TRUE(g->cajas.empty()) << TextosCajas(g.guion()).join(u'\n').toStdString();
}

TEST(DefinicionesInstaladas, FicherosDeErrores) {
    for (const char* ruta : {"MODIMP/_PRN/F_LOG.TXT", "MK4R/_PRN/F_LOG_K4R.TXT"}) {
        SCOPED_TRACE(ruta);
        GuionDialogosActivo g;
        clsProcesadorFicheros p;
        ASSERT_TRUE(p.booFormatos_Cargar(QStringLiteral(ZJ_STAGE_DIR) + u'/' + QString::fromLatin1(ruta)));
        const ClsFormato* f = p.pFormato(QStringLiteral("ERROR"));
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(f->colCampos().Count(), 9);
        // Keys are numbered from 1 in field order. Positions 7 and 9 are where the list of values
        // below carries "GRV" and the description.
        EXPECT_EQ(f->colCampos().strClave(7), QStringLiteral("TIPO_ERROR"));
        EXPECT_EQ(f->colCampos().strClave(9), QStringLiteral("DESCRIPCION_ERROR"));
        EXPECT_GT(p.lngLongitudCampo(QStringLiteral("ERROR"), QString(), QStringLiteral("DESCRIPCION_ERROR")),
                  0);
        // The nine values in field order, as the print modules write them, and the type read back.
        const Coleccion col =
            Textos({"3", "", "12345678Z", "", "1000", "", "GRV", "", "Descripción del error"});
        Coleccion c = col;
        // The first value is replaced by a 16-bit integer, so the line is built from a number
        // among texts.
        c.booAsignar(1, Variante(int16_t(3)));
        const QString strLinea = p.strCOL_FTO(QStringLiteral("ERROR"), c);
        // Fatal, because reading fields by position out of a line of the wrong width would only
        // give misleading failures.
        ASSERT_EQ(strLinea.size(), f->lnglongitud());
        // A field comes back padded to its width, so the type is trimmed and the description
        // compared by its beginning.
        EXPECT_EQ(p.strFTO_ExtraerCampo(strLinea, QStringLiteral("TIPO_ERROR"), QString(), 0).trimmed(),
                  QStringLiteral("GRV"));
        EXPECT_TRUE(p.strFTO_ExtraerCampo(strLinea, QStringLiteral("DESCRIPCION_ERROR"), QString(), 0)
                        .startsWith(QStringLiteral("Descripción del error")));
        EXPECT_TRUE(g->cajas.empty());
    }
}

TEST(DefinicionesInstaladas, FicheroDeDatosDeCertificados) {
    GuionDialogosActivo g;
    clsProcesadorFicheros p;
    ASSERT_TRUE(p.booFormatos_Cargar(Carpeta("MK4R/_PRN") + QStringLiteral("/F_ENT_K4R.TXT")));
    for (const char* tipo : {"R01", "R04", "R05"}) {
        // A record of defaults must already carry its own type in TIPO_REG, as in the summary's
        // data file.
        const QString strRegistro = p.strMAVAC_FTO(QString::fromLatin1(tipo));
        EXPECT_FALSE(strRegistro.isEmpty()) << tipo;
        EXPECT_EQ(p.strFTO_ExtraerCampo(strRegistro, QStringLiteral("TIPO_REG"), QString(), 0),
                  QString::fromLatin1(tipo));
    }
    EXPECT_NE(p.pFormato(QStringLiteral("R04"))->pCampo(QStringLiteral("REFERENCIA")), nullptr);
    // The certificate's language is read from the certificate's own record.
    const ClsCampo* idioma = p.pFormato(QStringLiteral("R05"))->pCampo(QStringLiteral("IDIOMA"));
    ASSERT_NE(idioma, nullptr);
    EXPECT_EQ(idioma->strObjeto(), QStringLiteral("DECK4R"));
    EXPECT_EQ(idioma->strPropiedad(), QStringLiteral("IDIOMA"));
    EXPECT_EQ(idioma->lngContador(), 3);
    // Box lines take their values by position: type, box number, then the value.
    const QString strImporte = p.strCOL_FTO(QStringLiteral("P00IM"), Textos({"P00IM", "12", "-", "1234"}));
    // Values are padded with zeros to the field width: "12" becomes "012" and "1234" thirteen
    // digits. With the type and the sign the line has 5 + 3 + 1 + 13 = 22 characters.
    EXPECT_EQ(strImporte, QStringLiteral("P00IM012-0000000001234"));
    EXPECT_EQ(p.strFTO_ExtraerCampo(strImporte, QStringLiteral("TIPO_REG"), QString(), 0),
              QStringLiteral("P00IM"));
    Coleccion valores;
    ASSERT_TRUE(p.booFTO_COL(strImporte, valores));
    // Comparing the list of texts, rather than testing for emptiness, makes a failure print the
    // boxes that appeared.
    EXPECT_EQ(TextosCajas(g.guion()), QStringList());
    EXPECT_EQ(Texto(valores, 2), QStringLiteral("012"));
    // Sign and digits are separate fields, 3 and 4, and are joined here to compare the whole
    // amount.
    EXPECT_EQ(Texto(valores, 3) + Texto(valores, 4), QStringLiteral("-0000000001234"));
    const QString strEntero = p.strCOL_FTO(QStringLiteral("P00FE"), Textos({"P00FE", "7", "1"}));
    // The type is recognised from the text of the line alone, so this also checks that the box
    // formats are not confused with one another.
    EXPECT_EQ(p.strFormato(strEntero), QStringLiteral("P00FE"));
    const QString strTexto = p.strCOL_FTO(QStringLiteral("P00TX"), Textos({"P00TX", "3", "Bilbao"}));
    EXPECT_EQ(p.strFormato(strTexto), QStringLiteral("P00TX"));
    EXPECT_TRUE(g->cajas.empty());
}

// The check itself stops at the first bad line and names it.
TEST(DefinicionesInstaladas, LaComprobacionSeñalaLaLineaMala) {
    // The directory and the paths are static because EXPECT_FATAL_FAILURE runs its statement
    // inside a function of its own, which cannot use the local variables of the test.
    static QTemporaryDir dir;
    static const QString ruta = dir.filePath(QStringLiteral("F_MALO.TXT"));
    ASSERT_TRUE(
        ZJTest::EscribirBytes(ruta, QByteArray("| cabecera\r\n\r\n A | 1 | X | TXT | 2\r\n"
                                               " A | 2 | Y | TXT | 0\r\n A | 3 | Z | NUM+- | 1\r\n")));
    EXPECT_FATAL_FAILURE(ComprobarLineas(ruta),
                         "F_MALO.TXT:4: CPO_LON - La longitud de un campo no puede ser 0");
    static const QString ruta2 = dir.filePath(QStringLiteral("F_MALO2.TXT"));
    ASSERT_TRUE(ZJTest::EscribirBytes(ruta2, QByteArray(" A | 1 | X | TXT | 2\r\n A | 1 | Y | TXT | 2\r\n")));
    // Both lines belong to format A, so the second use of counter 1 is refused; in another format
    // it would be accepted.
    EXPECT_FATAL_FAILURE(ComprobarLineas(ruta2), "F_MALO2.TXT:2: counter 1 used twice");
    static const QString ruta3 = dir.filePath(QStringLiteral("F_MALO3.TXT"));
    ASSERT_TRUE(ZJTest::EscribirBytes(ruta3, QByteArray(" A | TAB | G | 2 | 2\r\n A | - | Y | TXT | 2\r\n")));
    // The group asks for two fields and one line follows, so the count ends at 1 and the check
    // after the loop fails.
    EXPECT_FATAL_FAILURE(ComprobarLineas(ruta3), "the last group is short of fields");
}

// The staged databases, opened as the programs open them: tables, columns, keys, text
// comparison without regard to case, and the rows of the code lists.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QUuid>

#include <map>
#include <memory>

namespace {

// Checks the staged SQLite databases against expectations written in code. Each test opens its own
// Conexion, read-only except in the two tests that try inserts, which work on a temporary copy.
// Rows come back as text through Filas and Valor, and a failing statement is recorded as a test
// failure there and yields no rows. Disenos holds the expected table designs, which ColumnasDe,
// NombresDe and ClaveDe compare with what the database declares. CasillasK4R fixes the order of
// the certificate's boxes, and ColumnasMK4R derives the stored table's columns from it, so a
// change in the boxes reaches both checks.
const QString kStage = QStringLiteral(ZJ_STAGE_DIR);

// One connection of its own, removed when it goes.
class Conexion {
public:
    // The random name keeps connections apart in Qt's global registry, so one test can hold two at
    // once. The mode travels in a file: URI, which SQLite honours only with QSQLITE_OPEN_URI set.
    // Neither mode creates a missing file: "ro" and "rw" both fail to open it, and booAbierta then
    // returns false with the reason in strError.
    Conexion(const QString& strRuta, bool booSoloLectura) {
        m_strNombre = QUuid::createUuid().toString();
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_strNombre);
        db.setDatabaseName(QStringLiteral("file:%1?mode=%2").arg(strRuta, booSoloLectura ? "ro" : "rw"));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
        m_booAbierta = db.open();
        m_strError = db.lastError().text();
    }
    // Qt warns and breaks the remaining queries when a connection is removed while a handle to it
    // is alive. The inner block ends the local handle before removeDatabase runs. For the same
    // reason a QSqlQuery made from Bd() must be declared after its Conexion, so that it is
    // destroyed first.
    ~Conexion() {
        {
            auto db = QSqlDatabase::database(m_strNombre, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_strNombre);
    }
    bool booAbierta() const { return m_booAbierta; }
    QString strError() const { return m_strError; }
    // Looks the connection up by name without trying to open it again (the false argument), so a
    // connection that failed to open stays closed.
    QSqlDatabase Bd() const { return QSqlDatabase::database(m_strNombre, false); }

    // Every row of a statement, each value as text.
    QList<QStringList> Filas(const QString& strSQL) const {
        QList<QStringList> filas;
        QSqlQuery q(Bd());
        if (!q.exec(strSQL)) {
            // ADD_FAILURE marks the test as failed but does not stop it, so the caller goes on
            // with an empty list. This lets a method with a return value report errors, which the
            // ASSERT macros cannot do.
            ADD_FAILURE() << strSQL.toStdString() << ": " << q.lastError().text().toStdString();
            return filas;
        }
        while (q.next()) {
            QStringList fila;
            for (int i = 0; i < q.record().count(); ++i)
                fila << q.value(i).toString();
            filas << fila;
        }
        return filas;
    }
    // First column of the first row, or a null QString when the statement gives no row. SQL NULL
    // also becomes an empty text, so toInt() on either result gives 0.
    QString Valor(const QString& strSQL) const {
        const auto filas = Filas(strSQL);
        return filas.isEmpty() || filas.first().isEmpty() ? QString() : filas.first().first();
    }

private:
    QString m_strNombre;
    bool m_booAbierta = false;
    QString m_strError;
};

struct Columna {
    QString strNombre;
    int intPosicionClave; // 0: not part of the primary key, else its place in the key
    bool booNoCase;       // text compared without regard to case
};

// The columns of a table as the database declares them.
std::vector<Columna> ColumnasDe(const Conexion& c, const QString& strTabla) {
    std::vector<Columna> columnas;
    QSet<QString> colNoCase;
    // The collation of each column is found on the table's own declaration.
    const QString strSql = c.Valor(
        QStringLiteral("SELECT sql FROM sqlite_master WHERE type='table' AND name='%1'").arg(strTabla));
    for (const auto& fila : c.Filas(QStringLiteral("PRAGMA table_info(%1)").arg(strTabla))) {
        // In a table_info row, field 1 is the column name and field 5 its place in the primary
        // key, counted from 1, with 0 for a column outside the key.
        const QString strNombre = fila.at(1);
        // Multiline mode lets ^ match at each line of the declaration, and [^\n]* keeps the search
        // on that line. The schema must therefore declare each column on a line of its own,
        // beginning with its name and with COLLATE NOCASE in capitals. The \s after the name stops
        // TIPO from matching the line of TIPO_DATO.
        const QRegularExpression re(QStringLiteral("^\\s*%1\\s[^\\n]*COLLATE NOCASE").arg(strNombre),
                                    QRegularExpression::MultilineOption);
        columnas.push_back({strNombre, fila.at(5).toInt(), re.match(strSql).hasMatch()});
    }
    return columnas;
}

QStringList NombresDe(const std::vector<Columna>& columnas) {
    QStringList nombres;
    for (const auto& col : columnas)
        nombres << col.strNombre;
    return nombres;
}

// Sorts by key position through the map, because the order of a composite key may differ from the
// order in which its columns are declared. A table without a primary key gives an empty list.
QStringList ClaveDe(const std::vector<Columna>& columnas) {
    std::map<int, QString> clave;
    for (const auto& col : columnas)
        if (col.intPosicionClave > 0) clave[col.intPosicionClave] = col.strNombre;
    QStringList nombres;
    for (const auto& [pos, nombre] : clave)
        nombres << nombre;
    return nombres;
}

// Ordered by name in binary order, so expected lists must be written in that order too. Internal
// tables of SQLite, such as sqlite_sequence, would also appear here if the schema caused them to
// be made.
QStringList TablasDe(const Conexion& c) {
    QStringList tablas;
    for (const auto& fila :
         c.Filas(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name")))
        tablas << fila.first();
    return tablas;
}

// Expected design of one table. Columns and key must match exactly and in order, while textoNoCase
// is a minimum: a column that ignores case without being listed there is not reported. An empty
// clave states that the table has no primary key.
struct DisenoTabla {
    const char* base;
    const char* tabla;
    QStringList columnas;    // in the order of the declaration
    QStringList clave;       // primary key, in order
    QStringList textoNoCase; // text key columns that must compare without regard to case
};

const QStringList kColumnasLista = {"CODIGO", "TXT_CAS", "TXT_EUS"};

// The boxes of the certificate's printed form, in number order: the print module checks them
// against one another by number (data/README.md, "Boxes of the certificate").
QStringList CasillasK4R() {
    QStringList r;
    // Builds a numbered name, for example n("MK4R_RI", 2) gives "MK4R_RI_2".
    auto n = [](const char* p, int i) { return QString::fromLatin1(p) + u'_' + QString::number(i); };
    for (int i = 1; i <= 3; ++i)
        r << n("MK4R_RI", i) << n("MK4R_CNI", i) << n("MK4R_RAI", i) << n("MK4R_RET", i);
    for (int i = 1; i <= 4; ++i)
        r << n("MK4R_VAL", i) << n("MK4R_IACR", i) << n("MK4R_IACNR", i);
    r += QStringList{"MK4R_DIET", "MK4R_INDEM", "MK4R_RESTO"};
    for (int i = 1; i <= 2; ++i)
        r << n("MK4R_AAD", i) << n("MK4R_AIMP", i) << n("MK4R_ARET", i);
    r += QStringList{"MK4R_COTIZ",      "MK4R_COOP",       "MK4R_PROF_IMP",   "MK4R_PROF_RET",
                     "MK4R_AGRIC_IMP",  "MK4R_AGRIC_RET",  "MK4R_OTRAS_IMP",  "MK4R_OTRAS_RET",
                     "MK4R_PR_DIN_IMP", "MK4R_PR_DIN_RET", "MK4R_PR_ESP_IMP", "MK4R_PR_ESP_RET",
                     "MK4R_DES_1",      "MK4R_DES_2",      "MK4R_ADES_1",     "MK4R_ADES_2"};
    return r;
}

// The stored certificate: its key, then one column per property of the certificate but its year.
QStringList ColumnasMK4R() {
    QStringList r = {"MK4R_RET_NIF", "MK4R_PER_NIF", "MK4R_COD_REP", "EJERCICIO"};
    const QStringList casillas = CasillasK4R();
    for (int i = 0; i < 12; ++i)
        r << casillas[i];
    // Zero-based slices of the box list: mid(12, 3) is boxes 13 to 15, the _1 group of VAL, IACR
    // and IACNR, and mid(18, 9) is boxes 19 to 27. The last slice, mid(33, 12), ends at box 45,
    // because the four descriptions after it have already been placed by name.
    r << "MK4R_DES_1" << casillas.mid(12, 3) << "MK4R_DES_2" << casillas.mid(15, 3) << casillas.mid(18, 9)
      << "MK4R_ADES_1" << casillas.mid(27, 3) << "MK4R_ADES_2" << casillas.mid(30, 3) << casillas.mid(33, 12);
    return r;
}

// Built once, on the first call, and shared by reference. A new column in a staged table must be
// added here at the same place as in its declaration, or the design test fails.
const std::vector<DisenoTabla>& Disenos() {
    static const std::vector<DisenoTabla> disenos = {
        {"PAZ83R05",
         "OBJETOS",
         {"OBJETO",    "ORDEN",    "CAMPO",   "DES_CAS",  "DES_EUS", "TIPO",       "OBLIGATORIO",
          "VAL_DEF",   "NUM",      "TAG",     "CONTADOR", "PARTIDA", "SUBPARTIDA", "TIPO_DATO",
          "DECIMALES", "TIPO_EXT", "LON_EXT", "TIPO_SAL", "LON_SAL", "ADMITE_NEG", "CONTADOR_ALTERNATIVO",
          "MODALIDAD"},
         {"OBJETO", "CAMPO"},
         {"OBJETO", "CAMPO"}},
        {"PAZ83R05", "MAESTRO_OBJETOS", {"OBJETO", "DES_CAS", "DES_EUS", "ORDEN"}, {"OBJETO"}, {"OBJETO"}},
        {"PAZ83R05", "LISTA_ERRORES", {"CODIGO", "TXT_CAS", "TXT_EUS", "TIPO", "ORDEN"}, {"CODIGO"}, {}},
        {"PAZ83R05",
         "MENSAJES",
         {"OBJETO", "CODIGO", "TXT_CAS", "TXT_EUS"},
         {"OBJETO", "CODIGO"},
         {"OBJETO"}},
        {"PAZ83R05",
         "INTERFACES_BAS",
         {"CONEXION", "TABLA", "CAMPO", "CLAVE", "OBJETO", "PROPIEDAD", "TIPO_BAS"},
         {"CONEXION", "TABLA", "CAMPO"},
         {"CONEXION", "TABLA", "CAMPO", "OBJETO", "PROPIEDAD"}},
        {"PAZ83R05", "LISTA_SIGLAS", kColumnasLista, {"CODIGO"}, {"CODIGO"}},
        {"PAZ83R05", "LISTA_MESES", kColumnasLista, {"CODIGO"}, {"CODIGO"}},
        {"PAZ83R05", "LISTA_PROVINCIAS", kColumnasLista, {"CODIGO"}, {}},
        {"PAZ83R05", "LISTA_DISCAPACIDAD", kColumnasLista, {"CODIGO"}, {"CODIGO"}},
        {"PAZ83R05", "LISTA_CLAVEPERCEPCION", kColumnasLista, {"CODIGO"}, {"CODIGO"}},
        {"PAZ83R05", "LISTA_SUBCLAVE_B", kColumnasLista, {"CODIGO"}, {"CODIGO"}},
        {"PAZ83R05", "LISTA_SUBCLAVE_F", kColumnasLista, {"CODIGO"}, {"CODIGO"}},
        {"PAZ83R05", "LISTA_SUBCLAVE_G", kColumnasLista, {"CODIGO"}, {"CODIGO"}},
        {"PAZ83R05", "LISTA_SUBCLAVE_H", kColumnasLista, {"CODIGO"}, {"CODIGO"}},
        {"PAZ83R05", "LISTA_SUBCLAVE_I", kColumnasLista, {"CODIGO"}, {"CODIGO"}},
        {"PAZ83R05", "LISTA_SUBCLAVE_L", kColumnasLista, {"CODIGO"}, {"CODIGO"}},
        {"PAZ83N05", "BLOQUEOS", {"OBJETO", "VALOR", "USUARIO"}, {"OBJETO", "VALOR"}, {"OBJETO", "VALOR"}},
        {"Visor", "VISOR_MENSAJES", {"TAG", "DES_CAS", "DES_EUS"}, {"TAG"}, {"TAG"}},
        {"Visor",
         "VISOR_REGISTROS_TRATABLES",
         {"TIPO_REG", "PADRE_COLECTIVA", "PADRE_INDIVIDUAL", "EXCLUSIVO_COLECTIVAS", "CAMPO_CONTENIDO",
          "DES_CAS", "DES_EUS"},
         {"TIPO_REG"},
         {"TIPO_REG", "PADRE_COLECTIVA", "PADRE_INDIVIDUAL", "CAMPO_CONTENIDO"}},
        {"PAZ83W05", "T_VERSION", {"NUMERO"}, {"NUMERO"}, {}},
        {"PAZ83W05", "T_DESTINOS", {"DESTINO", "TXT_CAS", "TXT_EUS"}, {"DESTINO"}, {"DESTINO"}},
        {"PAZ83W05", "MARCAS_IMPORTACION", {"IDENTIFICADOR"}, {}, {}},
        {"PAZ83W05",
         "PERCEPTOR",
         {"NIF_RET",        "NIF",           "COD_REP",      "COD_PER",        "NOMBRE_REP",
          "PRO_DES_REP",    "PRO_COD_REP",   "CLAVE_PER",    "SUBCLAVE",       "DISCAPACIDAD",
          "CEUTAMELILLA",   "EJ_DEVENGO",    "IMP_PERC_INT", "SIGNO_PERC_INT", "VAL_PERC_ESP",
          "SIGNO_PERC_ESP", "ING_CUEN_EFEC", "ING_CUEN_REP", "TOTAL_DESCEND",  "CANT_NO_INTEG",
          "RETEN_PRACT",    "MARCAGASTOS",   "GAS_SEG_SOC",  "PENS_COMP_CONY"},
         {"NIF_RET", "NIF", "COD_REP", "COD_PER"},
         {"NIF_RET", "NIF", "COD_REP"}},
        {"PAZ83W05",
         "MK4R",
         ColumnasMK4R(),
         {"MK4R_RET_NIF", "MK4R_PER_NIF", "MK4R_COD_REP", "EJERCICIO"},
         {"MK4R_RET_NIF", "MK4R_PER_NIF", "MK4R_COD_REP"}},
    };
    return disenos;
}

// strBase may include a subfolder, as "_DA/DA" does. The file keeps the extension .MDB although
// its content is SQLite.
QString RutaBase(const QString& strBase) {
    return kStage + "/" + strBase + ".MDB";
}

// The twelve lists the main program loads at start-up, with the table of each.
const QStringList kListas = {"SIGLAS",       "MESES",           "PROVINCIAS", "ERRORES",
                             "DISCAPACIDAD", "CLAVEPERCEPCION", "SUBCLAVE_B", "SUBCLAVE_F",
                             "SUBCLAVE_G",   "SUBCLAVE_H",      "SUBCLAVE_I", "SUBCLAVE_L"};

} // namespace

// WAL mode is recorded in the database file itself, so a file left in it would answer "wal" here
// and would need companion files beside it even for reading. A remaining -journal would point to a
// transaction that did not finish. foreign_key_check returns one row per broken reference, so no
// rows means that none is broken.
TEST(BasesDatos, SeAbrenSoloLecturaConDiarioDeReversionEIntegras) {
    for (const char* base : {"PAZ83R05", "PAZ83W05", "PAZ83N05", "Visor"}) {
        SCOPED_TRACE(base);
        ASSERT_TRUE(QFile::exists(RutaBase(base)));
        Conexion c(RutaBase(base), true);
        ASSERT_TRUE(c.booAbierta()) << c.strError().toStdString();
        EXPECT_EQ(c.Valor("PRAGMA journal_mode").toLower(), "delete");
        EXPECT_EQ(c.Valor("PRAGMA integrity_check"), "ok");
        EXPECT_TRUE(c.Filas("PRAGMA foreign_key_check").isEmpty());
        EXPECT_FALSE(QFile::exists(RutaBase(base) + "-journal"));
        EXPECT_FALSE(QFile::exists(RutaBase(base) + "-wal"));
    }
}

// Names and key are compared as ordered lists, so a column that has only moved also fails. The
// collation is checked just for the columns in textoNoCase.
TEST(BasesDatos, TablasConSusColumnasClavesYComparacionSinMayusculas) {
    for (const auto& d : Disenos()) {
        SCOPED_TRACE(std::string(d.base) + "." + d.tabla);
        Conexion c(RutaBase(d.base), true);
        ASSERT_TRUE(c.booAbierta());
        const auto columnas = ColumnasDe(c, d.tabla);
        EXPECT_EQ(NombresDe(columnas), d.columnas);
        EXPECT_EQ(ClaveDe(columnas), d.clave);
        for (const auto& col : columnas) {
            if (d.textoNoCase.contains(col.strNombre)) {
                EXPECT_TRUE(col.booNoCase) << col.strNombre.toStdString() << " must compare without case";
            }
        }
    }
}

TEST(BasesDatos, LaBaseDeTrabajoSoloTieneLasTablasDelPrograma) {
    // The restore's conversion counts the tables: nothing more may be there.
    Conexion c(RutaBase("PAZ83W05"), true);
    ASSERT_TRUE(c.booAbierta());
    EXPECT_EQ(TablasDe(c), QStringList({"MARCAS_IMPORTACION", "MK4R", "PERCEPTOR", "PERSONAS", "PRESENTADOR",
                                        "RETENEDOR", "T_DESTINOS", "T_VERSION"}));
    // On an empty table MAX gives NULL, which reads as 0, so this also fails when the version row
    // is absent.
    EXPECT_GE(c.Valor("SELECT MAX(NUMERO) FROM T_VERSION").toInt(), 1);
    EXPECT_EQ(c.Valor("SELECT COUNT(*) FROM MARCAS_IMPORTACION").toInt(), 0);

    Conexion n(RutaBase("PAZ83N05"), true);
    ASSERT_TRUE(n.booAbierta());
    EXPECT_EQ(TablasDe(n), QStringList({"BLOQUEOS"}));
    EXPECT_EQ(n.Valor("SELECT COUNT(*) FROM BLOQUEOS").toInt(), 0);
}

TEST(BasesDatos, UnBloqueoRepetidoFallaAunqueCambieLaCaja) {
    // The lock manager detects a taken lock by the duplicate key; it works on a copy here.
    QTemporaryDir dir;
    const QString strCopia = dir.filePath("PAZ83N05.MDB");
    ASSERT_TRUE(QFile::copy(RutaBase("PAZ83N05"), strCopia));
    // QFile::copy carries over the permissions of the source, so a read-only staged file would
    // give a copy that refuses the inserts.
    QFile::setPermissions(strCopia, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Declared after the temporary folder, so the connection closes before the folder and its file
    // are deleted.
    Conexion c(strCopia, false);
    ASSERT_TRUE(c.booAbierta());
    QSqlQuery q(c.Bd());
    ASSERT_TRUE(q.prepare("INSERT INTO BLOQUEOS (OBJETO, VALOR, USUARIO) VALUES (?, ?, ?)"));
    // Runs the same prepared insert with new values. It returns false when the database refuses
    // the row, and q.lastError() then holds the reason until the next run.
    const auto bloquear = [&q](const char* objeto, const char* valor, const char* usuario) {
        q.bindValue(0, QString::fromLatin1(objeto));
        q.bindValue(1, QString::fromLatin1(valor));
        q.bindValue(2, QString::fromLatin1(usuario));
        return q.exec();
    };
    ASSERT_TRUE(bloquear("RETENEDOR", "12345678Z", "Usuario_0001.TXT")) << q.lastError().text().toStdString();
    // The primary key is OBJETO and VALOR, both compared without regard to case, so this is the
    // same lock as the one above although the user differs. The next two inserts change one part
    // of the key each, the value and then the object, and must succeed.
    EXPECT_FALSE(bloquear("retenedor", "12345678z", "Usuario_0002.TXT"));
    EXPECT_TRUE(q.lastError().text().contains("UNIQUE")) << q.lastError().text().toStdString();
    EXPECT_TRUE(bloquear("RETENEDOR", "-", "Usuario_0002.TXT")) << q.lastError().text().toStdString();
    EXPECT_TRUE(bloquear("PRESENTADOR", "12345678Z", "Usuario_0002.TXT"))
        << q.lastError().text().toStdString();
}

TEST(BasesDatos, LasListasDeCodigosSeLeenComoElProgramaLasCarga) {
    Conexion c(RutaBase("PAZ83R05"), true);
    ASSERT_TRUE(c.booAbierta());
    for (const auto& strLista : kListas) {
        SCOPED_TRACE(strLista.toStdString());
        // DISTINCT covers the three columns together, so two rows with one code and different
        // texts would both come back and be caught as a repeated key.
        const auto filas = c.Filas(
            QStringLiteral("SELECT DISTINCT [CODIGO],[TXT_CAS],[TXT_EUS] FROM [LISTA_%1]  ORDER BY [CODIGO]")
                .arg(strLista));
        QSet<QString> claves;
        for (const auto& fila : filas) {
            // Keys as the loader makes them: trimmed, upper-cased, numeric for the provinces.
            QString strCodigo = fila.at(0).trimmed().toUpper();
            if (strLista == "PROVINCIAS") strCodigo = QString::number(strCodigo.toInt());
            EXPECT_FALSE(strCodigo.isEmpty());
            EXPECT_FALSE(claves.contains(strCodigo)) << "repeated key K_" << strCodigo.toStdString();
            claves.insert(strCodigo);
            EXPECT_FALSE(fila.at(1).trimmed().isEmpty()) << strCodigo.toStdString() << " lacks Spanish";
            EXPECT_FALSE(fila.at(2).trimmed().isEmpty()) << strCodigo.toStdString() << " lacks Basque";
        }
    }
}

// Within one window and language no two buttons share an access key: with two, the key only
// moves the focus between them.
TEST(BasesDatos, TeclasDeAccesoUnicasEnCadaVentana) {
    Conexion c(RutaBase("PAZ83R05"), true);
    ASSERT_TRUE(c.booAbierta());
    const auto filas = c.Filas(QStringLiteral(
        "SELECT PANTALLA, CONTROL || '(' || INDICE || ')', DES_CAS, DES_EUS FROM DEFINICIONES_PAN "
        "WHERE TIPOCONTROL = 'BOTON' ORDER BY PANTALLA"));
    // Without rows the loop below would check nothing and the test would pass.
    ASSERT_FALSE(filas.isEmpty());
    std::map<QString, QString> vistas; // window, language and key -> control
    for (const auto& f : filas) {
        // Fields 2 and 3 of the row are the Spanish and the Basque caption. They get different
        // markers in the key, /C/ and /E/, so a letter may be used once in each language.
        for (int i : {2, 3}) {
            const QString& strTexto = f.at(i);
            const qsizetype n = strTexto.indexOf(u'&');
            // A caption without "&", or with it as the last character, has no access key.
            if (n < 0 || n + 1 >= strTexto.size()) continue;
            const QString strClave = f.at(0) + (i == 2 ? "/C/" : "/E/") + strTexto.at(n + 1).toUpper();
            // emplace leaves an existing entry as it is and returns it, so the message can name
            // both controls. Captions "&Abrir" and "Gu&ardar" in one window W would both give
            // "W/C/A".
            const auto [it, booNueva] = vistas.emplace(strClave, f.at(1));
            EXPECT_TRUE(booNueva) << strClave.toStdString() << ": " << it->second.toStdString() << " and "
                                  << f.at(1).toStdString();
        }
    }
}

// Queries the codes in the other case from the one stored. If the collation were lost, the
// lower-case lookups would find no row.
TEST(BasesDatos, LosCodigosDeTextoSeComparanSinMayusculas) {
    Conexion c(RutaBase("PAZ83R05"), true);
    ASSERT_TRUE(c.booAbierta());
    EXPECT_EQ(c.Valor("SELECT TXT_CAS FROM LISTA_SIGLAS WHERE CODIGO = 'cl'"), "CALLE");
    EXPECT_EQ(c.Valor("SELECT TXT_CAS FROM LISTA_CLAVEPERCEPCION WHERE CODIGO = 'a'"),
              c.Valor("SELECT TXT_CAS FROM LISTA_CLAVEPERCEPCION WHERE CODIGO = 'A'"));
    EXPECT_EQ(c.Valor("SELECT COUNT(*) FROM MAESTRO_OBJETOS WHERE OBJETO = 'perceptor'").toInt(), 1);
}

TEST(BasesDatos, MesesNombranLosImportesDeLaDeclaracion) {
    const QStringList meses = {"ENERO", "FEBRERO", "MARZO",      "ABRIL",   "MAYO",      "JUNIO",
                               "JULIO", "AGOSTO",  "SEPTIEMBRE", "OCTUBRE", "NOVIEMBRE", "DICIEMBRE"};
    Conexion c(RutaBase("PAZ83R05"), true);
    ASSERT_TRUE(c.booAbierta());
    const auto filas = c.Filas("SELECT CODIGO, TXT_CAS FROM LISTA_MESES ORDER BY CODIGO");
    ASSERT_EQ(filas.size(), 12);
    for (int i = 0; i < 12; ++i) {
        // The codes are text padded to two digits, "01" to "12". The padding makes text order the
        // calendar order; without it "10" would come before "2".
        EXPECT_EQ(filas[i][0], QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        EXPECT_EQ(filas[i][1].trimmed().toUpper(), meses[i]);
    }
}

TEST(BasesDatos, ProvinciasDeUnoANMenosUnoYNoventaYOchoAlFinal) {
    // The province lookup visits K_1 .. K_(n-1) and then K_98.
    Conexion c(RutaBase("PAZ83R05"), true);
    ASSERT_TRUE(c.booAbierta());
    const auto filas = c.Filas("SELECT CODIGO FROM LISTA_PROVINCIAS ORDER BY CODIGO");
    // With n = 53 rows, the first 52 must be codes 1 to 52 without a gap and the last one 98. The
    // loop stops one row early to leave that last code to its own check.
    ASSERT_EQ(filas.size(), 53);
    for (int i = 0; i + 1 < filas.size(); ++i)
        EXPECT_EQ(filas[i][0].toInt(), i + 1);
    EXPECT_EQ(filas.last()[0].toInt(), 98);
    EXPECT_EQ(c.Valor("SELECT TXT_CAS FROM LISTA_PROVINCIAS WHERE CODIGO = 15"),
              QString::fromUtf8("A CORUÑA"));
    EXPECT_EQ(c.Valor("SELECT TXT_EUS FROM LISTA_PROVINCIAS WHERE CODIGO = 48"), "BIZKAIA");
}

TEST(BasesDatos, ClavesDePercepcionLasQueAdmiteElModuloDeImpresion) {
    Conexion c(RutaBase("PAZ83R05"), true);
    ASSERT_TRUE(c.booAbierta());
    QStringList claves;
    for (const auto& fila : c.Filas("SELECT CODIGO FROM LISTA_CLAVEPERCEPCION ORDER BY CODIGO"))
        claves << fila[0];
    EXPECT_EQ(claves, QStringList({"A", "B", "C", "E", "F", "G", "H", "I", "K", "L", "M"}));
    // Without a disability degree the recipient is recorded with "0".
    EXPECT_EQ(c.Valor("SELECT COUNT(*) FROM LISTA_DISCAPACIDAD WHERE CODIGO = '0'").toInt(), 1);
}

// The codes are a required minimum: a code in the table that is not in this list is accepted, but
// a listed code that is missing ends the test at once.
TEST(BasesDatos, CatalogoDeErroresConLosCodigosDeLasValidaciones) {
    // Codes the record checks of the annual summary and the certificate raise.
    const QList<int> codigos = {1,  2,  3,  4,  5,  6,  7,  8,  21, 23,  24,  25,  26,  27,  28,  29, 30,
                                31, 32, 33, 34, 35, 36, 37, 38, 39, 40,  41,  42,  43,  44,  45,  46, 48,
                                49, 50, 51, 53, 54, 55, 56, 57, 60, 61,  62,  64,  66,  67,  68,  70, 86,
                                87, 88, 89, 91, 92, 93, 96, 98, 99, 100, 101, 102, 103, 104, 106, 107};
    Conexion c(RutaBase("PAZ83R05"), true);
    ASSERT_TRUE(c.booAbierta());
    std::map<int, QStringList> errores;
    // Rows are indexed by numeric code, because the query's order by ORDEN is not the order of the
    // codes.
    for (const auto& fila :
         c.Filas("SELECT CODIGO, TXT_CAS, TXT_EUS, TIPO, ORDEN FROM LISTA_ERRORES ORDER BY ORDEN"))
        errores[fila[0].toInt()] = fila;
    for (int intCodigo : codigos) {
        SCOPED_TRACE(intCodigo);
        auto it = errores.find(intCodigo);
        ASSERT_NE(it, errores.end());
        const auto& fila = it->second;
        EXPECT_FALSE(fila[1].trimmed().isEmpty());
        EXPECT_FALSE(fila[2].trimmed().isEmpty());
        EXPECT_NE(fila[1], fila[2]) << "Basque text is a copy of the Spanish one";
        EXPECT_TRUE(QStringList({"GRAVE", "AVISO", "MENSAJE"}).contains(fila[3]));
    }
    // Every object the error lists name is in the object master.
    QStringList objetos;
    for (const auto& fila : c.Filas("SELECT OBJETO FROM MAESTRO_OBJETOS ORDER BY ORDEN"))
        objetos << fila[0];
    // The comparison covers the sequence as well as the names, so changing ORDEN in the master
    // breaks it.
    EXPECT_EQ(objetos, QStringList({"PRESENTADOR", "RETENEDOR", "DEC_Z83", "PERCEPTOR", "DEC_K4R", "OTROS"}));
}

TEST(BasesDatos, CasillasDelCertificadoYSuTablaGuardada) {
    Conexion c(RutaBase("PAZ83R05"), true);
    ASSERT_TRUE(c.booAbierta());
    QStringList casillas;
    int intEsperada = 0;
    for (const auto& f :
         c.Filas("SELECT PARTIDA, CAMPO, TIPO, TIPO_DATO FROM OBJETOS WHERE OBJETO = 'DEC_K4R' "
                 "AND PARTIDA > 0 ORDER BY PARTIDA")) {
        // Since the rows come sorted by PARTIDA and the expected number grows by one per row, both
        // a gap and a repeated number show up. PARTIDA > 0 leaves out the rows of the object that
        // are not boxes.
        EXPECT_EQ(f[0].toInt(), ++intEsperada) << "boxes numbered without a gap";
        casillas << f[1];
        // Boxes 28 and 31 hold a year, 46 to 49 a text, the others an amount that is never negative.
        const int n = f[0].toInt();
        const QString strTipos = f[2] + u'/' + f[3];
        // Box 28 must read "LNG/ENTERO", box 47 "STR/TEXTO" and box 5 "CUR/IMPORTE+". These
        // numbers follow the order of CasillasK4R, where 28 and 31 are MK4R_AAD_1 and MK4R_AAD_2.
        EXPECT_EQ(strTipos, n == 28 || n == 31 ? "LNG/ENTERO" : n > 45 ? "STR/TEXTO" : "CUR/IMPORTE+") << n;
    }
    EXPECT_EQ(casillas, CasillasK4R());
    EXPECT_EQ(
        c.Valor(
            "SELECT group_concat(CAMPO) FROM OBJETOS WHERE OBJETO = 'DEC_K4R' AND TAG LIKE '%PROTEGIDO%'"),
        "MK4R_RAI_1,MK4R_RAI_2,MK4R_RAI_3");
    EXPECT_EQ(c.Valor("SELECT COUNT(*) FROM OBJETOS WHERE OBJETO = 'DEC_K4R' AND CONTADOR <> 0"), "0")
        << "the certificate's records take no counter of the certificate";
    EXPECT_EQ(
        c.Valor("SELECT COUNT(*) FROM OBJETOS WHERE OBJETO = 'DEC_K4R' AND (DES_CAS = '' OR DES_EUS = '' "
                "OR DES_CAS = DES_EUS)"),
        "0");
    // The connection maps every column of the stored table, the key to the recipient and year.
    QStringList mapeo;
    for (const auto& f : c.Filas("SELECT CAMPO, CLAVE, OBJETO, PROPIEDAD FROM INTERFACES_BAS "
                                 "WHERE CONEXION = 'DATOS_MK4R' AND TABLA = 'MK4R'"))
        mapeo << f.join(u'/');
    // Each text is CAMPO/CLAVE/OBJETO/PROPIEDAD. The key columns carry S and may map to other
    // objects. A box column has an empty CLAVE, hence the double slash, as in
    // "MK4R_RI_1//DEC_K4R/MK4R_RI_1".
    QStringList esperado = {"MK4R_RET_NIF/S/RETENEDOR/NIF", "MK4R_PER_NIF/S/PERCEPTOR/NIF",
                            "MK4R_COD_REP/S/PERCEPTOR/COD_REP", "EJERCICIO/S/DEC_K4R/EJERCICIO"};
    for (const QString& strCol : ColumnasMK4R().mid(4))
        esperado << strCol + "//DEC_K4R/" + strCol;
    // The query sets no order, so both lists are sorted before comparing. A missing, extra or
    // repeated mapping still makes them differ.
    mapeo.sort();
    esperado.sort();
    EXPECT_EQ(mapeo, esperado);
    // Three of the four key columns belong to RETENEDOR and PERCEPTOR, so the object holds 53 - 3
    // = 50 fields: the 49 boxes and EJERCICIO.
    EXPECT_EQ(c.Valor("SELECT COUNT(*) FROM OBJETOS WHERE OBJETO = 'DEC_K4R'").toInt(),
              ColumnasMK4R().size() - 3);
}

TEST(BasesDatos, ElDiccionarioRechazaUnaCasillaRepetidaYUnTipoDesconocido) {
    // Rules of the dictionary held by the database itself, so that bad rows fail the build.
    QTemporaryDir dir;
    const QString strCopia = dir.filePath("PAZ83R05.MDB");
    ASSERT_TRUE(QFile::copy(RutaBase("PAZ83R05"), strCopia));
    QFile::setPermissions(strCopia, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    Conexion c(strCopia, false);
    ASSERT_TRUE(c.booAbierta());
    QSqlQuery q(c.Bd());
    // This row must go in first, because the next two inserts are refused for clashing with it:
    // one repeats box 9001 within the object, the other repeats the key ('ZZ', 'A') in lower case.
    EXPECT_TRUE(q.exec(
        "INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, TIPO, PARTIDA) VALUES ('ZZ', 1, 'A', 'STR', 9001)"));
    EXPECT_FALSE(q.exec(
        "INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, TIPO, PARTIDA) VALUES ('ZZ', 2, 'B', 'STR', 9001)"));
    EXPECT_FALSE(q.exec("INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, TIPO) VALUES ('zz', 3, 'a', 'STR')"));
    EXPECT_FALSE(q.exec("INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, TIPO) VALUES ('ZZ', 4, 'C', 'DBL')"));
    // Type names are accepted with a leading space and in lower case. This row and the next both
    // have PARTIDA 0, which shows that 0 may repeat within an object while a real box number may
    // not.
    EXPECT_TRUE(
        q.exec("INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, TIPO, PARTIDA) VALUES ('ZZ', 5, 'D', ' cur', 0)"));
    EXPECT_TRUE(
        q.exec("INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, TIPO, PARTIDA) VALUES ('ZZ', 6, 'E', 'LNG', 0)"));
    // The values go by position, so the last one is TIPO_BAS, and MEM is not an accepted type. In
    // the next insert FATAL stands in the place of TIPO in LISTA_ERRORES.
    EXPECT_FALSE(q.exec("INSERT INTO INTERFACES_BAS VALUES ('C', 'T', 'X', 'S', 'O', 'P', 'MEM')"));
    EXPECT_FALSE(q.exec("INSERT INTO LISTA_ERRORES VALUES (9999, 'a', 'b', 'FATAL', 1)"));
}

// Access letters of the screens' captions: no letter twice among the controls of one window (its
// buttons, options, check boxes, labels and frames) nor among the items of one menu array, in
// either language. The main window's menus, whose tree the definitions do not hold, are checked on
// the window itself (test_Mdi).
TEST(BasesDatos, SinTeclaDeAccesoRepetidaEnUnaVentanaNiEnUnMenu) {
    Conexion c(RutaBase("PAZ83R05"), true);
    ASSERT_TRUE(c.booAbierta()) << c.strError().toStdString();
    // The letter after a single "&" ("&&" is an ampersand), in capitals; empty when none.
    auto Tecla = [](const QString& s) {
        for (qsizetype i = 0; i + 1 < s.size(); ++i) {
            if (s[i] != u'&') continue;
            if (s[i + 1] == u'&') {
                ++i;
                continue;
            }
            return s.mid(i + 1, 1).toUpper();
        }
        return QString();
    };
    int intConTecla = 0;
    QStringList repetidas;
    for (const char* szColumna : {"DES_CAS", "DES_EUS"}) {
        // window or menu array → letter → the controls that carry it
        std::map<QString, std::map<QString, QStringList>> grupos;
        for (const auto& f : c.Filas(QStringLiteral("SELECT PANTALLA, CONTROL, INDICE, TIPOCONTROL, %1 "
                                                    "FROM DEFINICIONES_PAN")
                                         .arg(QLatin1String(szColumna)))) {
            const QString strTecla = Tecla(f.at(4));
            if (strTecla.isEmpty()) continue;
            // Counted over both languages and before any menu is left out. The total is checked at
            // the end so that the test cannot pass merely because no caption had a letter.
            ++intConTecla;
            const bool booMenu = f.at(3).compare(u"MENU", Qt::CaseInsensitive) == 0;
            // The main window's menus are a tree of their own; a single menu of another window is the
            // title of a pop-up that its button opens, never shown beside the others.
            if (booMenu && (f.at(0).compare(u"MDI", Qt::CaseInsensitive) == 0 || f.at(2).toInt() < 0)) continue;
            // Controls of a window share one group, while each menu array has its own, named after
            // window and menu. Item 2 of mnuDAdjuntos in F_RETENEDOR_LISTA falls in the group
            // "F_RETENEDOR_LISTA.MNUDADJUNTOS" and is listed as "mnuDAdjuntos(2)".
            const QString strGrupo = f.at(0).toUpper() + (booMenu ? u'.' + f.at(1).toUpper() : QString());
            grupos[strGrupo][strTecla] << f.at(1) + u'(' + f.at(2) + u')';
        }
        // Clashes are gathered and reported together, so one run shows all of them.
        for (const auto& [strGrupo, teclas] : grupos)
            for (const auto& [strTecla, controles] : teclas)
                if (controles.size() > 1)
                    repetidas << QStringLiteral("%1 %2 &%3: %4")
                                     .arg(QLatin1String(szColumna), strGrupo, strTecla, controles.join(u", "));
    }
    EXPECT_GT(intConTecla, 40) << "the captions carry their letters";
    EXPECT_TRUE(repetidas.isEmpty()) << repetidas.join(u'\n').toStdString();
}

// One term for a reply to a request in Basque: the main program's menus name the document as the
// attached documents' own window does.
TEST(BasesDatos, ElMenuDeLaContestacionNombraElDocumentoComoSuVentana) {
    Conexion r(RutaBase("PAZ83R05"), true);
    Conexion da(RutaBase("_DA/DA"), true);
    ASSERT_TRUE(r.booAbierta()) << r.strError().toStdString();
    ASSERT_TRUE(da.booAbierta()) << da.strError().toStdString();
    const QString strVentana =
        da.Valor("SELECT DES_EUS FROM DEFINICIONES_PAN WHERE PANTALLA = 'F_REQUER' AND CONTROL = 'F_REQUER'");
    // An empty caption here would equal the empty result of a menu row that was not found, and the
    // comparison below would pass without comparing anything.
    ASSERT_FALSE(strVentana.isEmpty());
    for (const char* szMenu : {"PANTALLA = 'MDI' AND CONTROL = 'mnuContestacion'",
                               "PANTALLA = 'F_RETENEDOR_LISTA' AND CONTROL = 'mnuDAdjuntos' AND INDICE = 2"}) {
        SCOPED_TRACE(szMenu);
        const QString strMenu =
            r.Valor(QStringLiteral("SELECT DES_EUS FROM DEFINICIONES_PAN WHERE %1").arg(QLatin1String(szMenu)));
        // The "&" is removed because it only marks the access letter, and capitals are levelled.
        // remove() changes the string in place, so it works on a copy of the constant.
        EXPECT_EQ(QString(strMenu).remove(u'&').toUpper(), strVentana.toUpper());
    }
}

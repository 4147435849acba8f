// The rewriting of the system's SQL dialect, by text and by what SQLite then answers.
#include "ApoyoBD.h"
#include "BaseDatos.h"
#include "DialectoSQL.h"
#include "MotorBD.h"
#include "ResultadoBD.h"

using namespace ZJ05_GESBAS;
using namespace ApoyoBD;

// Compares the rewritten text character by character, so spacing is fixed too: the two spaces
// before ORDER BY and the gap in LCase (B) survive. A rewriter that tidied blanks would fail here.
TEST(DialectoSQL, ReescrituraDeTextos) {
    struct Caso {
        const char* entrada;
        const char* salida;
    };
    // A pattern gets an ESCAPE clause only when it holds a % or _ to be matched as itself: '50%*'
    // becomes '50\%%' with the clause, while '*ANA?' becomes plain '%ANA_'. In a joined pattern
    // the texts on both sides of [P] are translated, but a '*' compared with = stays. TOP moves to
    // the end of its own SELECT as LIMIT, before a closing semicolon or parenthesis.
    const Caso casos[] = {
        // Already SQLite: unchanged.
        {"SELECT DISTINCT [OBJETO],[ORDEN] FROM [OBJETOS]  ORDER BY [OBJETO],[ORDEN]",
         "SELECT DISTINCT [OBJETO],[ORDEN] FROM [OBJETOS]  ORDER BY [OBJETO],[ORDEN]"},
        {"UPDATE [T] SET [A] = 'O''NEIL & CIA' WHERE [B] = 5",
         "UPDATE [T] SET [A] = 'O''NEIL & CIA' WHERE [B] = 5"},
        {"SELECT IIf(A > 0, 'S', 'N') FROM T", "SELECT IIf(A > 0, 'S', 'N') FROM T"},
        {"SELECT [A & B], [C*] FROM [T&U]", "SELECT [A & B], [C*] FROM [T&U]"},
        // Concatenation and double-quoted texts.
        {"SELECT NOMBRE & ' - ' & NIF FROM T", "SELECT NOMBRE || ' - ' || NIF FROM T"},
        {"SELECT \"it's\" & \"a \"\"b\"\"\"", "SELECT 'it''s' || 'a \"b\"'"},
        // Like patterns.
        {"SELECT * FROM T WHERE N Like '*ANA?'", "SELECT * FROM T WHERE N Like '%ANA_'"},
        {"SELECT * FROM T WHERE N NOT LIKE 'A*' AND M = '*'",
         "SELECT * FROM T WHERE N NOT LIKE 'A%' AND M = '*'"},
        {"WHERE N LIKE '*' & [P] & '*' ORDER BY N", "WHERE N LIKE '%' || [P] || '%' ORDER BY N"},
        {"WHERE N LIKE '50%*' AND X = 1", "WHERE N LIKE '50\\%%' ESCAPE '\\' AND X = 1"},
        {"WHERE N LIKE 'A[*]B_'", "WHERE N LIKE 'A*B\\_' ESCAPE '\\'"},
        {"WHERE (N LIKE '#*')", "WHERE (N LIKE '_%')"},
        // TOP, DISTINCTROW and functions.
        {"SELECT TOP 1 * FROM LST01", "SELECT * FROM LST01 LIMIT 1"},
        {"SELECT DISTINCT TOP 5 NIF FROM T ORDER BY NIF;",
         "SELECT DISTINCT NIF FROM T ORDER BY NIF LIMIT 5;"},
        {"SELECT A FROM T WHERE B IN (SELECT TOP 2 B FROM U ORDER BY B)",
         "SELECT A FROM T WHERE B IN (SELECT B FROM U ORDER BY B LIMIT 2)"},
        {"SELECT TOP 10 PERCENT A FROM T", "SELECT TOP 10 PERCENT A FROM T"},
        {"SELECT DISTINCTROW A FROM T", "SELECT DISTINCT A FROM T"},
        {"SELECT V FROM L WHERE VAL(VALOR) > '0' ORDER BY ORDEN",
         "SELECT V FROM L WHERE CAST(VALOR AS NUMERIC) > '0' ORDER BY ORDEN"},
        {"SELECT UCase(A), LCase (B), Len(C), Mid(D, 2, 3), VALUES_X FROM T",
         "SELECT upper(A), lower (B), length(C), substr(D, 2, 3), VALUES_X FROM T"},
        {"SELECT Val(Mid(A, 1, 2)) FROM T", "SELECT CAST(substr(A, 1, 2) AS NUMERIC) FROM T"},
        // Texts in quotes are never touched.
        {"INSERT INTO T VALUES ('SELECT TOP 1 * & Like ''*''', \"x\")",
         "INSERT INTO T VALUES ('SELECT TOP 1 * & Like ''*''', 'x')"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(DialectoSQL::strSQLite(U(c.entrada)), U(c.salida)) << c.entrada;
}

TEST(DialectoSQL, LoQueSQLiteContestaTrasLaReescritura) {
    QTemporaryDir dir;
    // '50% MAS' and 'A_B' hold SQLite's own wildcards as plain characters, and AXB differs from
    // A_B only at the underscore, so a missing escape shows up as an extra row.
    const QString ruta = strCrearBD(dir, QStringLiteral("D.MDB"),
                                    QStringLiteral("CREATE TABLE T (N TEXT, V TEXT);"
                                                   "INSERT INTO T VALUES ('ANA', '12abc'), ('JUAN', '007'), "
                                                   "('50% MAS', 'x'), ('A_B', '1.5'), ('AXB', '');"));
    MotorBD motor;
    ErrorBD error;
    auto dtb = motor.AbrirBaseDatos(ruta, false, true, error);
    ASSERT_TRUE(dtb);
    // Joins the first column of the rows with bars, in query order. EXPECT_TRUE does not stop the
    // lambda when a query fails, so the loop tests rst again before using it.
    auto Columna = [&](const char* sql) {
        QStringList r;
        auto rst = dtb->AbrirResultado(U(sql), error);
        EXPECT_TRUE(rst) << sql << ": " << error.strDescripcion.toStdString();
        while (rst && !rst->booEOF()) {
            r << rst->strTexto(0);
            rst->booMoverSiguiente(error);
        }
        return r.join(u'|');
    };
    EXPECT_EQ(Columna("SELECT N & '-' & V FROM T WHERE N = 'ANA'"), QStringLiteral("ANA-12abc"));
    EXPECT_EQ(Columna("SELECT N FROM T WHERE N Like '*A?' ORDER BY N"), QStringLiteral("50% MAS|JUAN"));
    EXPECT_EQ(Columna("SELECT N FROM T WHERE N Like 'j*' ORDER BY N"), QStringLiteral("JUAN"))
        << "without case";
    // Unescaped, the middle % would be a wildcard and all five rows would match.
    EXPECT_EQ(Columna("SELECT N FROM T WHERE N Like '*%*' ORDER BY N"), QStringLiteral("50% MAS"));
    EXPECT_EQ(Columna("SELECT N FROM T WHERE N Like 'A_B'"), QStringLiteral("A_B"));
    // X sorts before the underscore in SQLite's byte order, so AXB comes first.
    EXPECT_EQ(Columna("SELECT N FROM T WHERE N Like 'A?B' ORDER BY N"), QStringLiteral("AXB|A_B"));
    EXPECT_EQ(Columna("SELECT IIf(V = '007', 'S', 'N') FROM T ORDER BY N"), QStringLiteral("N|N|N|N|S"));
    EXPECT_EQ(Columna("SELECT Val(V) FROM T ORDER BY N"), QStringLiteral("0|12|0|1.5|7"));
    EXPECT_EQ(Columna("SELECT TOP 2 N FROM T ORDER BY N"), QStringLiteral("50% MAS|ANA"));
    // CAST gives the left side numeric affinity, so SQLite turns '1' into a number and 12, 1.5 and
    // 7 pass. Without that affinity no row would, since numbers sort below texts.
    EXPECT_EQ(Columna("SELECT N FROM T WHERE Val(V) > '1' ORDER BY N"), QStringLiteral("ANA|A_B|JUAN"));
}

TEST(DialectoSQL, ParametrosConNombreYTablaDestino) {
    QStringList nombres;
    // The list has one name for each question mark, in order, so P1 comes twice and values can be
    // bound by position. The colons inside ':P2' and [C:D] are not parameters and stay.
    EXPECT_EQ(DialectoSQL::strParametrosPosicionales(
                  QStringLiteral("SELECT * FROM T WHERE A = :P1 AND B = ':P2' AND [C:D] = :P1 OR E=:Nif_2"),
                  nombres),
              QStringLiteral("SELECT * FROM T WHERE A = ? AND B = ':P2' AND [C:D] = ? OR E=?"));
    EXPECT_EQ(nombres, QStringList({QStringLiteral("P1"), QStringLiteral("P1"), QStringLiteral("Nif_2")}));

    struct Caso {
        const char* sql;
        const char* verbo;
        const char* tabla;
    };
    // The verb comes back in capitals and the table without its brackets. OR REPLACE is passed
    // over, a parenthesis ends the name, and a SELECT leaves both texts empty.
    const Caso casos[] = {
        {"INSERT INTO [PERSONAS]  ([NIF]) VALUES ('A')", "INSERT", "PERSONAS"},
        {"  update [Mi Tabla] SET A = 1", "UPDATE", "Mi Tabla"},
        {"DELETE FROM RETENEDOR WHERE NIF = 'A'", "DELETE", "RETENEDOR"},
        {"INSERT OR REPLACE INTO T(A) VALUES (1)", "INSERT", "T"},
        {"SELECT * FROM T", "", ""},
    };
    for (const Caso& c : casos) {
        QString verbo;
        EXPECT_EQ(DialectoSQL::strTablaDestino(U(c.sql), verbo), U(c.tabla)) << c.sql;
        EXPECT_EQ(verbo, U(c.verbo)) << c.sql;
    }
    EXPECT_EQ(DialectoSQL::strLiteral(QStringLiteral("O'NEIL")), QStringLiteral("'O''NEIL'"));
}

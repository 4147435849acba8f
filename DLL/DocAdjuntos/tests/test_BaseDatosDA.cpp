// The documents' database as a run opens it: a damaged file (the kinds the quick check does not see
// as well) or one holding what the shipped design does not is refused before anything of it is
// read or written; a stored query of another form is put back.
#include "DanosBD.h"
#include "EntornoDA.h"
#include "GuionVentanas.h"
#include "PRINCIPAL.h"
#include "clsRecurso.h"

#include <QCryptographicHash>
#include <QFile>

using namespace DAZJ05;

namespace {

// Breaks or redesigns a private copy of the shipped database, starts a document on it and checks
// the outcome. A damaged file or a foreign design must end in a refusal box with the file's bytes
// unchanged, while an altered or missing list query must be restored silently. The two refusal
// tests loop over cases, put the shipped file back before each one, and hand over to
// ArranqueRehusado once the damage is done. That helper compares hashes from before and after the
// start, so the damage itself does not count as a change.
class BaseDatosDA : public EntornoDA {
protected:
    // A file that cannot be opened gives an empty array instead of a hash.
    QByteArray Huella() const {
        QFile f(strBD);
        return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                           : QByteArray();
    }
    // The document run as the main program starts it: refused, its window never shown.
    void ArranqueRehusado(const char* szIdioma, const QStringList& textos) {
        // Taken after the caller's damage and before the start, so a later difference can come
        // from the run alone.
        const QByteArray antes = Huella();
        guion->cajas.clear();
        ZJTest::GuionVentanas ventanas;
        clsRecurso doc;
        doc.MostrarRecurso(QString::fromLatin1(szIdioma), "Z83", false);
        EXPECT_EQ(ventanas.vistas.size(), 0) << "no window of the run";
        EXPECT_FALSE(clsEjecucion::booAbierta());
        // The exclusive open fails if the refused run left a connection behind. The hash is
        // compared after this open and close, so they must leave the bytes alone too.
        EXPECT_TRUE(booLibre());
        ASSERT_FALSE(guion->cajas.empty());
        // The assertion above keeps front() off an empty list. On failure it leaves this helper
        // alone, and the calling test goes on with its next case.
        const QString strTexto = guion->cajas.front().strTexto;
        EXPECT_TRUE(strTexto.contains("DA.MDB")) << strTexto.toStdString();
        for (const QString& t : textos)
            EXPECT_TRUE(strTexto.contains(t)) << t.toStdString() << " in " << strTexto.toStdString();
        EXPECT_EQ(Huella(), antes) << "nothing is written into a refused database";
    }
};

// Each case carries a name, the damage and whether the quick check notices it. Three of the four
// pass the quick check, so a start relying on that check would accept them.
TEST_F(BaseDatosDA, UnaBaseDanadaSeRehusaSinEscribirNada) {
    const std::vector<DanosBD::Dano> danos = {
        {"índices intercambiados",
         [](const QString& bd) {
             // Both indexes belong to the same table, so each can still be well formed while its
             // entries no longer match the columns it stands for.
             DanosBD::IntercambiarIndices(bd, "sqlite_autoindex_LISTA_PERIODOS_1",
                                          "sqlite_autoindex_LISTA_PERIODOS_2");
         },
         false},
        {"una clave cambiada en un índice",
         [](const QString& bd) {
             // The new key has the same nine characters, so no length in the page changes. The
             // index says 12345678Y while the table row still says 12345678Z.
             DanosBD::CambiarBytes(bd, "sqlite_autoindex_PERSONAS_1", "12345678Z", "12345678Y");
         },
         false},
        {"un valor cambiado en la tabla",
         [](const QString& bd) { DanosBD::CambiarBytes(bd, "PERSONAS", "12345678Z", "12345678Y"); }, false},
        {"una página sobrescrita", [](const QString& bd) { DanosBD::SobrescribirPagina(bd, "RECURSO"); },
         true},
    };
    // Read before the first case does any damage; every case starts again from these bytes.
    const QByteArray bytEnviada = [&] {
        QFile f(strBD);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    for (const auto& d : danos) {
        SCOPED_TRACE(d.nombre);
        {
            // Truncating and rewriting keeps one case's damage out of the next. The inner block
            // closes the file, which flushes it before the sqlite3 tool opens it.
            QFile f(strBD);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bytEnviada);
        }
        // The byte changes need this NIF to be present in PERSONAS and its index, and the row
        // gives RECURSO some content before its page is overwritten.
        Sqlite("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678Z', 'ARRIBA');"
               "INSERT INTO RECURSO (SECUENCIA, REC_NIF) VALUES (1, '12345678Z');");
        d.danar(strBD);
        // Confirms the case is of the kind it claims: swapped indexes (flag false) must give "ok"
        // here, the overwritten page (flag true) must not.
        EXPECT_EQ(DanosBD::Comprobacion(strBD, false) == "ok", !d.booLoVeLaRapida);
        EXPECT_NE(DanosBD::Comprobacion(strBD, true), "ok");
        // The stem is enough, as it matches both "dañado" and "dañada".
        ArranqueRehusado("C", {QString::fromUtf8("dañad")});
    }
}

TEST_F(BaseDatosDA, UnDisenoAjenoSeRehusaEnElIdiomaDelUsuario) {
    struct Caso {
        const char* nombre;
        const char* guion;
        const char* idioma;
        const char* texto;
    };
    // The view over PERSONAS draws on a recursion without a limit, so a start that read its rows
    // before checking the design would hang instead of failing. The "e" case expects Basque just
    // as "E" does.
    const Caso casos[] = {
        {"personas, una consulta sin fin",
         "PRAGMA foreign_keys=OFF; ALTER TABLE PERSONAS RENAME TO P0; CREATE VIEW PERSONAS AS WITH RECURSIVE "
         "c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT P0.* FROM P0, c;",
         "C", "'PERSONAS' es una consulta y en el programa es una tabla"},
        {"personas, una consulta sin fin, euskera",
         "PRAGMA foreign_keys=OFF; ALTER TABLE PERSONAS RENAME TO P0; CREATE VIEW PERSONAS AS WITH RECURSIVE "
         "c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT P0.* FROM P0, c;",
         "E", "'PERSONAS' kontsulta bat da, eta programan taula bat da"},
        {"disparador plantado", "CREATE TRIGGER zz AFTER INSERT ON PERSONAS BEGIN DELETE FROM RECURSO; END;",
         "C", "el disparador 'zz' no es del programa"},
        {"tabla de más", "CREATE TABLE ZZ (A);", "e", "'ZZ' taula ez da programarena"},
        {"falta una columna", "ALTER TABLE PERSONAS DROP COLUMN EMAIL;", "C",
         "a la tabla 'PERSONAS' le falta la columna 'EMAIL'"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // QFile::copy does not overwrite, so the previous case's file has to go first.
        QFile::remove(strBD);
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZJ_DA_ENVIADA), strBD));
        QFile::setPermissions(strBD, QFile::ReadOwner | QFile::WriteOwner);
        Sqlite(QString::fromUtf8(c.guion));
        ArranqueRehusado(c.idioma, {QString::fromUtf8(c.texto)});
    }
}

// A list's query of another form, or missing, is put back as the shipped one; the run starts.
TEST_F(BaseDatosDA, UnaConsultaDeOtraFormaSeRepone) {
    // Kept before the view is dropped, as the exact text the repair must reproduce.
    const QString strEnviada = Sqlite("SELECT sql FROM sqlite_master WHERE name = 'DOCUMENTOS_RECURSO';");
    // Covers both repairs in one start: one view exists with another definition, the other is
    // missing altogether.
    Sqlite("DROP VIEW DOCUMENTOS_RECURSO; CREATE VIEW DOCUMENTOS_RECURSO AS SELECT 1 AS NIF;"
           "DROP VIEW DOCUMENTOS_REQUERIMIENTO;");
    std::unique_ptr<clsEjecucion> run;
    ASSERT_TRUE(PRINCIPAL::booInicializar(false, "C", run)) << Cajas();
    // The run holds the database, so it is ended before the sqlite3 tool reads the result.
    PRINCIPAL::Finalizar(run);
    EXPECT_TRUE(guion->cajas.empty()) << Cajas();
    EXPECT_EQ(Sqlite("SELECT sql FROM sqlite_master WHERE name = 'DOCUMENTOS_RECURSO';"), strEnviada);
    EXPECT_EQ(Sqlite("SELECT count(*) FROM sqlite_master WHERE name = 'DOCUMENTOS_REQUERIMIENTO';"), "1");
    EXPECT_EQ(Sqlite("PRAGMA integrity_check;"), "ok");
}

} // namespace

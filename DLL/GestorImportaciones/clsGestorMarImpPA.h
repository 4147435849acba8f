#pragma once
// The marks of the withholders that came into the working database by import: table
// "MARCAS_IMPORTACION" (one identifier, a NIF, a row) and the import marks file that the print
// module of the annual summary reads. The class keeps nothing: every operation works on the open
// database it is given, inside whatever transaction the caller has open there.
//
// Identifiers are taken trimmed and upper-cased and always reach the database as bound values.
// A statement that fails changes nothing and gives false without a message.
#include "Variante.h"

#include <QString>
#include <vector>

namespace ZJ05_GESBAS {
class BaseDatos;
} // namespace ZJ05_GESBAS

namespace ZJ05_GESIMPORTACION {

class clsGestorMarImpPA {
public:
    static inline const QString strTABLA = QStringLiteral("MARCAS_IMPORTACION");
    static inline const QString strCAMPO = QStringLiteral("IDENTIFICADOR");
    // The longest identifier the table takes.
    static constexpr int intLONGITUD_MAXIMA = 50;

    // Records the identifier as imported, once. An empty one changes nothing (true); one longer
    // than the column gives false.
    bool booMarcar(const QString& p_strIdentificador, ZJ05_GESBAS::BaseDatos& p_Dtb);
    // Removes the identifier's mark or, with p_booTodosLosQueComiencenPor, every mark that begins
    // with it (its characters stand for themselves). An empty identifier changes nothing (true);
    // no mark to remove is no failure.
    bool booDesMarcar(const QString& p_strIdentificador, ZJ05_GESBAS::BaseDatos& p_Dtb,
                      bool p_booTodosLosQueComiencenPor = false);
    // Whether the identifier is marked; an empty one is not. A failed query is told in a box
    // titled "booMarcado".
    bool booMarcado(const QString& p_strIdentificador, ZJ05_GESBAS::BaseDatos& p_Dtb);
    // The mark of p_strAnterior, if any, becomes that of p_strNuevo (a mark already under
    // p_strNuevo goes), all or nothing: for a withholder whose NIF changes.
    bool booTrasladarMarca(const QString& p_strAnterior, const QString& p_strNuevo,
                           ZJ05_GESBAS::BaseDatos& p_Dtb);
    // Ensures the table with its field. A table of that name without the field is dropped and
    // made anew only when the user agrees; false when it stays, or cannot be dropped or created.
    bool booComprobarBD(ZJ05_GESBAS::BaseDatos& p_Dtb);
    // Writes the import marks file p_strFicheroMarcas (CP1252, one identifier a line in ascending
    // order, each line ended by CR LF; no marks, no bytes) and then records its path under
    // "FicheroMarcasImportacion" in section "QVS" of the parameter file p_strFicheroParametros.
    // The file is put in place whole; on any failure (told in a box) it and the parameter file
    // are left as they were, and the result is false.
    bool booGenerarFicheroMarcas(ZJ05_GESBAS::BaseDatos& p_Dtb, const QString& p_strFicheroMarcas,
                                 const QString& p_strFicheroParametros);

    // The form in which identifiers are kept: trimmed and upper-cased.
    static QString strNormalizar(const QString& p_strIdentificador);

private:
    // One statement with its values bound, failing wholly on any error; no message.
    static bool booEjecutarSQL(ZJ05_GESBAS::BaseDatos& p_Dtb, const QString& p_strSQL,
                               const std::vector<Plataforma::Variante>& p_Valores = {});
    // Several statements, all or none (a savepoint inside the caller's transaction).
    struct SentenciaMarcas {
        QString strSQL;
        std::vector<Plataforma::Variante> valores;
    };
    static bool booEjecutarJuntas(ZJ05_GESBAS::BaseDatos& p_Dtb,
                                  const std::vector<SentenciaMarcas>& p_Sentencias);
};

} // namespace ZJ05_GESIMPORTACION

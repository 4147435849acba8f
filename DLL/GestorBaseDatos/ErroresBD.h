#pragma once
// Errors of the database engine, with the numbers that the system's code tests (3022 duplicate
// key, 3201 missing related record ...) and their standard texts. SQLite's result codes are
// translated here, in one place.
#include <QString>
#include <cstdint>

namespace ZJ05_GESBAS {

// An engine error: the number callers test and the description they show.
struct ErrorBD {
    int32_t lngNumero = 0;
    QString strDescripcion;

    bool booHay() const { return lngNumero != 0; }
    void Limpiar() {
        lngNumero = 0;
        strDescripcion.clear();
    }
};

namespace ErroresBD {

constexpr int32_t lngRESERVADO = 3000;
constexpr int32_t lngTABLA_YA_EXISTE = 3010;
constexpr int32_t lngCLAVE_DUPLICADA = 3022;
constexpr int32_t lngFICHERO_NO_ENCONTRADO = 3024;
constexpr int32_t lngDISCO_LLENO = 3026;
constexpr int32_t lngSOLO_LECTURA = 3027;
constexpr int32_t lngSIN_TRANSACCION = 3034;
constexpr int32_t lngERROR_DISCO_RED = 3043;
constexpr int32_t lngFICHERO_EN_USO = 3045;
constexpr int32_t lngBASE_DATOS_CORRUPTA = 3049;
constexpr int32_t lngNO_SE_PUEDE_ABRIR = 3051;
constexpr int32_t lngPOCOS_PARAMETROS = 3061;
constexpr int32_t lngSINTAXIS = 3075;
constexpr int32_t lngTABLA_NO_ENCONTRADA = 3078;
constexpr int32_t lngFUNCION_NO_DEFINIDA = 3085;
constexpr int32_t lngREGISTROS_RELACIONADOS = 3200;
constexpr int32_t lngFALTA_REGISTRO_RELACIONADO = 3201;
constexpr int32_t lngBLOQUEADO = 3218;
constexpr int32_t lngTIEMPO_AGOTADO = 3234;
constexpr int32_t lngELEMENTO_NO_ENCONTRADO = 3265;
constexpr int32_t lngCAMPO_REQUERIDO = 3314;
constexpr int32_t lngREGLA_VALIDACION = 3317;
constexpr int32_t lngFORMATO_NO_RECONOCIDO = 3343;
constexpr int32_t lngOBJETO_NO_VALIDO = 3420;
constexpr int32_t lngTIPOS_NO_COINCIDEN = 3464;

// The standard text of an error number (no names of tables, files or fields in it). The errors met
// opening a file (not found, read-only, damaged, not a database, cannot be opened) read in the
// boxes' language (Plataforma::strIdiomaDialogos); the others in Spanish.
QString strTextoError(int32_t lngNumero);

// An error with its description: the standard text, or, where the number's text names
// something (a file, a table, a field), that text with strDetalle in its place. For the
// reserved number 3000 strDetalle is the whole description.
ErrorBD Error(int32_t lngNumero, const QString& strDetalle = QString());

// Translation of an SQLite result code (extended or primary) and its message. strRuta names
// the database file for the errors that name it.
ErrorBD ErrorSQLite(int lngCodigo, const QString& strMensaje, const QString& strRuta);

// Error 3049 for a database that is open and turned out damaged before a write: nothing was written,
// and a backup is to be restored. In the boxes' language.
ErrorBD ErrorDañada(const QString& strRuta);

// Texts of the run-time errors that the routines around the engine meet in collections: a key
// already present, and an item of the wrong kind.
QString strTextoClaveRepetida();
QString strTextoTiposNoCoinciden();

} // namespace ErroresBD
} // namespace ZJ05_GESBAS

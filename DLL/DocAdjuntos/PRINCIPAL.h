#pragma once
// The run of the attached-documents library and the small routines its windows and document
// classes share: loading and storing through a named SQL connection (every value bound), showing
// a validation error, cutting a text into print lines, looking up a person, completing a person
// collection, the model of a concept text and the description of a period.
//
//   std::unique_ptr<clsEjecucion> run;
//   if (!PRINCIPAL::booInicializar(booPruebas, strIdioma, run)) return;   // nothing is left open
//   ...                                                                   // windows get *run
//   PRINCIPAL::Finalizar(run);                                            // or let run go
#include "Coleccion.h"
#include "VARGLOBAL.h"

#include <QSet>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class QWidget;

namespace DAZJ05::PRINCIPAL {

// The run's files, below the library's folder (the program folder).
inline const QString strRUTA_BD = QStringLiteral("\\_DA\\DA.MDB");
inline const QString strRUTA_DEFINICION_IMPRESION = QStringLiteral("\\_DA\\_PRN\\DEF_IMP_DA.TXT");
inline const QString strRUTA_BORRADOR = QStringLiteral("\\_DA\\_WMF\\BOR.BMP");
inline const QString strRUTA_IMAGENES = QStringLiteral("\\_DA\\_WMF");

// The language letter of a run: "E" Basque, "C" for anything else.
QString strLetraIdioma(const QString& strIdioma);

// Starts a run: the database (shared, read-write), the message manager (its own read-only
// connection, group "CON"), the screen, object and SQL managers, the print processor with the
// print definition (the draft picture only when booPruebas) and its pictures folder. On any
// failure everything built so far is released (the database and its lock among it) and
// p_Ejecucion is empty; a second run while one is open is refused with a message in strIdioma.
bool booInicializar(bool booPruebas, const QString& strIdioma, std::unique_ptr<clsEjecucion>& p_Ejecucion);
// Ends the run: every manager released, in the library's order, and the run freed.
void Finalizar(std::unique_ptr<clsEjecucion>& p_Ejecucion);

// The first row that the connection's keys select, copied into the value records of the set.
// False when the connection cannot be read (a box says why) or finds no row. The properties of
// lstTalCual (a document's free texts) come as stored, every other value trimmed.
bool booRecuperarDatosConexion(clsEjecucion& p_Ejecucion, const QString& strConexion,
                               Plataforma::Coleccion& colValores, const QStringList& lstTalCual = {});

// The rows of a query with its values bound, as texts trimmed (but the columns of lngTalCual,
// as they are). False, with the rows emptied, after a box under strTitulo when the query fails.
bool booConsultar(clsEjecucion& p_Ejecucion, const QString& strSQL,
                  const std::vector<Plataforma::Variante>& valores, std::vector<QStringList>& filas,
                  const QString& strTitulo, const QSet<int32_t>& lngTalCual = {});

// How a part was stored.
struct ResultadoGrabacion {
    bool booDuplicada = false; // refused for a duplicate key
    int32_t lngFilas = 0;      // rows written
};
// One statement of a one-table connection from the set: an INSERT with booAlta, else an UPDATE.
// Refused before the database is touched, with a box in strIdioma naming the field, when a value
// is longer than its property allows. A duplicate key is silent (told in p_Resultado); any other
// refusal is shown with its statement as the storage object shows it.
// The properties of lstTalCual (a document's free texts) are stored as written, the blanks that
// begin or end them included; every other text trimmed.
bool booGrabarConexion(clsEjecucion& p_Ejecucion, const QString& strConexion,
                       const Plataforma::Coleccion& colValores, bool booAlta, const QString& strIdioma,
                       ResultadoGrabacion& p_Resultado, const QStringList& lstTalCual = {});

// Shows the first error item of colErrores (message TIP/COD in strIdioma; with a property CMP1,
// ":", a line feed and its description) titled strTitulo: a Yes/No question when booPreguntar
// (booRespuesta true on Yes, untouched on No), else an information box. strCampo = CMP1.
void MostrarError(clsEjecucion& p_Ejecucion, const Plataforma::Coleccion& colErrores,
                  const QString& strObjeto, const QString& strIdioma, const QString& strTitulo,
                  QString& strCampo, bool booPreguntar, bool& booRespuesta);

// Cuts strTexto into lines of at most intAncho characters (at a CR, else after the last blank,
// else at the width) appended to col until it holds intLineas; strResto is what did not fit.
void TextoAColeccion(Plataforma::Coleccion& col, const QString& strTexto, int16_t intLineas, int16_t intAncho,
                     QString& strResto);

// True when PERSONAS holds a row of that NIF (bound, compared as stored); false when none or the
// query fails.
bool booExistePersona(clsEjecucion& p_Ejecucion, const QString& strNIF);

// The twelve person keys, in this order; CompletarPersona adds those missing as empty texts.
inline const QStringList lstCLAVES_PERSONA = {
    QStringLiteral("NIF"),  QStringLiteral("NOM"),   QStringLiteral("VIA"), QStringLiteral("NUM"),
    QStringLiteral("PISO"), QStringLiteral("CPO"),   QStringLiteral("MUN"), QStringLiteral("PRO"),
    QStringLiteral("TEL"),  QStringLiteral("EMAIL"), QStringLiteral("ESC"), QStringLiteral("PTA")};
void CompletarPersona(Plataforma::Coleccion& col);

// Trims strTexto in place and returns its decimal digits in order.
QString strObtenerModelo(QString& strTexto);

// The text (TXTEUS for "E", else TXTCAS) of the period whose ORDEN is the leading number of
// strOrden (0 when it has none); "" when there is none or the query fails.
QString strDescripcionPeriodo(clsEjecucion& p_Ejecucion, const QString& strOrden, const QString& strIdioma);

// Asks for the print options in F_IMPRESORA (no copies for the administration offered). On
// Accept: place "LOC", date "FEC", printer "IMP" and copies "INT", and true; on Cancel false
// and the out parameters untouched. Body in PRINCIPAL_Impresion.cpp.
bool booRecuperarDatosImpresion(const QString& strIdioma, QString& strLocalidad, QString& strFecha,
                                QString& strImpresora, int16_t& intCopias);

// An information box with the one Accept button.
void Informar(const QString& strTexto, const QString& strTitulo);

} // namespace DAZJ05::PRINCIPAL

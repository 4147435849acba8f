#pragma once
// The print errors file: every problem a print run finds, as fixed-width lines of record format
// "ERROR" (CP1252, CR LF), which the main program reads back field "TIPO_ERROR" of ("GRV" fails
// its run). A print error record is a keyed collection: "CORRELATIVO" (the declaration's number in
// the run, 0 for the run; 16-bit from a 16-bit count, else 32-bit), "CODIGO", "TIPO" ("GRV", "AVI", "MEN"), "DESCRIPCION",
// "REFERENCIA". A description wider than field "DESCRIPCION_ERROR" goes on in further lines of
// code "000" and type "-----". The file is only appended to.
//
//   ClsGestorErrores err;
//   err.strFicheroErrores = par.strParametro("F_ERRORES");
//   if (!err.booInicializar(strPrn + "/F_LOG.TXT")) ...
//   Coleccion colErrores;
//   err.booActualizarColeccionErrores(1, "050", "GRV", "Formato incorrecto", strRef, colErrores);
//   for (const Variante& v : colErrores) err.booGrabarError(*v.colValor());
//
// (Not the main program's error catalogue, which is another class.)
#include "Coleccion.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class QFile;

namespace ZJ05_VOZIDO {
class clsProcesadorFicheros;
}

namespace ZJM05_GESMI {

class ClsGestorErrores {
public:
    ClsGestorErrores();
    ~ClsGestorErrores();
    ClsGestorErrores(const ClsGestorErrores&) = delete;
    ClsGestorErrores& operator=(const ClsGestorErrores&) = delete;

    // The code of the records of booGrabarErrorEjGrave.
    QString strCodigoErroresEjecucion;
    QString strFicheroErrores;

    // Loads the format definition file; false (after a box) when it holds no format "ERROR" of
    // nine fields with "TIPO_ERROR" seventh and "DESCRIPCION_ERROR" ninth.
    bool booInicializar(const QString& p_strFichero);
    // Every record of the collection, in order, in one opening; stops at the first that fails.
    // The lines set aside by booApartarLista go first.
    bool booGrabarListaErrores(Plataforma::Coleccion& p_Errores);
    // A long run's records set aside as they come, so that they do not stay in memory to the end:
    // the list's records become the errors file's lines, kept in a temporary file of the user's
    // own that leaves no name on the disk (in memory when there is none), and the list is emptied.
    // Nothing is written to the errors file until booGrabarListaErrores. A record that cannot be
    // written stops there as booGrabarListaErrores would (its box now): no record after it is
    // kept, and booGrabarListaErrores writes what came before and fails. False once so stopped.
    bool booApartarLista(Plataforma::Coleccion& p_Errores);
    // One serious record of the run (number 0) with strCodigoErroresEjecucion.
    bool booGrabarErrorEjGrave(const QString& p_strDescripcion, const QString& p_strRef);
    bool booGrabarError(Plataforma::Coleccion& p_Errores);
    // A new record appended to p_colErrores; writes nothing.
    bool booActualizarColeccionErrores(int32_t p_lngNumeroDeclaracion, const QString& p_strCodigo,
                                       const QString& p_strTipo, const QString& p_strDescripcion,
                                       const QString& p_strReferencia, Plataforma::Coleccion& p_colErrores);
    // The same, its number kept 16-bit for the readers of a 16-bit count.
    bool booActualizarColeccionErrores(int16_t p_intNumeroDeclaracion, const QString& p_strCodigo,
                                       const QString& p_strTipo, const QString& p_strDescripcion,
                                       const QString& p_strReferencia, Plataforma::Coleccion& p_colErrores);

    // The pieces a description is written in, at most p_lngAncho characters each (one at least).
    static QStringList lstTrozosDescripcion(const QString& p_strDescripcion, int32_t p_lngAncho);

private:
    struct Apartado;
    // Where the lines of a record go, one at a time: false stops the record.
    using Destino = bool (*)(void* p_pDestino, const QByteArray& p_bytLinea, ClsGestorErrores& p_gestor);
    bool booEscribirRegistro(const Plataforma::Coleccion& p_Error, Destino p_fnDestino, void* p_pDestino);
    // The lines set aside, in order, to the open errors file; false after its box.
    bool booEscribirApartado(QFile& p_fichero);
    bool booAgregarRegistro(const Plataforma::Variante& p_varNumero, const QString& p_strCodigo,
                            const QString& p_strTipo, const QString& p_strDescripcion,
                            const QString& p_strReferencia, Plataforma::Coleccion& p_colErrores);
    bool booAbrir(QFile& p_fichero);
    bool booEscribirRegistro(QFile& p_fichero, const Plataforma::Coleccion& p_Error);
    bool booEscribirBytes(QFile& p_fichero, const QByteArray& p_bytLineas);

    std::unique_ptr<ZJ05_VOZIDO::clsProcesadorFicheros> m_Procesador;
    bool m_booFormatoValido = false;
    std::unique_ptr<Apartado> m_apartado;
};

} // namespace ZJM05_GESMI

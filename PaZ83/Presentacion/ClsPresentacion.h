#pragma once
// The main program's submission object for the annual summary: the presentation manager's
// selection window hands it the declarations the user selected, first to check the selection,
// then to print their forms ("P") or to write their Internet file ("I") through the print
// module of the annual summary.
//
//   auto obj = std::make_shared<ClsPresentacion>();
//   obj->strIdioma = "E";
//   gp.objPresentacion(obj);            // the manager calls it back from its window
//
// A run validates every record of the selection into the manager's error tree and, while all
// is valid, writes the data file; then the parameter and marks files, the print module, its
// errors file, the stamp of the submitted withholders (one transaction) and, whatever happened,
// the four run files kept in the program folder ("QVSDAT.TXT", "QVSERR.TXT", "QVSPAR.TXT",
// "QVSMAR.TXT", for the user alone). The object keeps nothing between runs.
#include "Coleccion.h"
#include "IntervaloEventos.h"
#include "Moneda.h"
#include "iAppPresentacion.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace ZJ05_GESERR {
class clsListaErrores;
}
namespace ZJ05_GESPRE {
class clsArbolErrores;
}
class QMdiArea;

namespace PAZ83 {

class ClsMK4R;
class F_PROCESOK4R;

class ClsPresentacion : public ZJ05_GESPRE::iAppPresentacion {
public:
    // "C" Spanish, "E" Basque (any other text: Spanish).
    QString strIdioma = QStringLiteral("C");
    // The clock of the submission stamps; the system's when empty.
    std::function<QDateTime()> Reloj;

    // False, with the reason appended to p_colErrores, for an empty selection and for more
    // than 100 declarations in one Internet file.
    bool booValidarSeleccion(Plataforma::Coleccion& p_Datos, QString& p_strTipo,
                             Plataforma::Coleccion& p_colErrores) override;
    // One run over the selected rows (each with "NIF" and "EJERCICIO"). True only when every
    // record was valid, the print module ended well, its errors file holds no serious error
    // and every selected withholder is stamped; p_booRefresh then comes back true.
    bool booRealizarPresentacion(Plataforma::Coleccion& p_Datos, QString& p_strTipo, bool& p_booRefresh,
                                 ZJ05_GESPRE::clsGesPresentacion& p_Presentacion) override;

    // The main window's area the certificate log opens in (none: a window of its own).
    QMdiArea* objAreaVentanas = nullptr;
    // A certificate run with its own presentation manager. p_strTipo "C" (any case): several
    // recipients, each entry of p_Datos with "NIF_PER", "NOMBRE", "COD_REP", "NIF_RET" and
    // "NOMBRE_RET"; each is computed, checked year by year and logged, and written whole only when
    // every certificate of it passes both checks. Any other type: p_Datos holds "RETENEDOR",
    // "PERCEPTOR" and "DEC_K4R" of one certificate (checked by its window), written unchanged.
    // Then the parameter file, the print module (MK4R/ZJMK4R05) and its errors file; the three
    // run files end in the program folder. True only when the module ran, ended well and its
    // errors file holds no serious entry; p_booRefresh always comes back false.
    bool booRealizarPresentacionMK4R(Plataforma::Coleccion& p_Datos, const QString& p_strTipo, bool& p_booRefresh);

protected:
    // The run's own steps (tests reach them through a derived class).

    // Appends the lines (texts) to the data file, or writes them over its first bytes with
    // p_booRebobinar; each line in CP1252 ended by CR LF. The list comes back empty after a
    // success. A line the code page cannot hold, or a file that cannot be written, is told
    // ("Guardar Registros") and gives false; what was written before stays.
    bool booGuardarRegistros(Plataforma::Coleccion& p_colRegistros, const QString& p_strFichero,
                             bool p_booRebobinar);
    // Whether a line of the errors file carries "GRV" (trimmed, as written) in its field
    // TIPO_ERROR, read through the record format definition p_strDefinicion. p_booLeido comes
    // back false when the definition or the errors file could not be read (told): nothing is
    // then known about the print module's result. With p_pGraves the whole file is read, and the
    // CODIGO and REFERENCIA (trimmed) of every serious line come back there, in file order.
    struct EntradaGrave {
        QString strCodigo;
        QString strReferencia;
    };
    bool booHayErrorGrave(const QString& p_strFicheroErrores, const QString& p_strDefinicion,
                          bool& p_booLeido, std::vector<EntradaGrave>* p_pGraves = nullptr);
    // Stamps the withholder of the row (its "NIF", its numeric "EJERCICIO") with the date
    // (dd/mm/yyyy), the time (HH:MM:SS) and the destination. False when the statement is refused
    // or meets no row; the caller holds the run's transaction.
    bool booActualizarTabla(const Plataforma::Coleccion& p_Fila, const QString& p_strDestino,
                            const QDateTime& p_Momento);
    // Copies the source onto the target (for the user alone, put in place whole) and only then
    // deletes the source. False when the copy failed: the source then stays where it was and the
    // target as it was.
    bool MoverFichero(const QString& p_strOrigen, const QString& p_strDestino);

    // The submitter's contact from table PRESENTADOR, for a withholder whose TIPO_CONTACTO is "P".
    bool booCalcularPersonaContacto(Plataforma::Coleccion& p_Retenedor);
    // PROVINCIA_COD from the first two characters of CP.
    bool booCalcularRetenedor(Plataforma::Coleccion& p_Retenedor);
    // Adds the recipient's amounts of a kind ("CALCULO1": IMP_PERC_INT + VAL_PERC_ESP,
    // "CALCULO2": RETEN_PRACT + ING_CUEN_EFEC) to the total; false on an overflow.
    bool AcumularCalculo(const Plataforma::Coleccion& p_Perceptor, const QString& p_strCalculo,
                         Plataforma::Moneda& p_curTotal);
    // Negative amounts become their absolute value with the sign "N"; an accrual year of the
    // return's own year becomes 0.
    bool ConvertirImportesNegativos(Plataforma::Coleccion& p_Perceptor);

private:
    // What one run works on; it lives in the call.
    struct Ejecucion {
        ZJ05_GESPRE::clsGesPresentacion* gp = nullptr;
        Plataforma::Coleccion* colDatos = nullptr;
        QString strDestino;
        // The two flags of a run: a failure stops all work but the closing; a validation
        // error lets validation go on and stops every output.
        bool booFallo = false;
        bool booError = false;
        // Data, parameter, errors and marks files, in the order of their creation.
        QStringList ficheros;
        QString strTipo; // "I" one declaration, "C" several
        int32_t lngEjercicio = 0;
        QString strNif;
        QString strLocalidad, strFecha, strImpresora, strFicheroInternet;
        int16_t intCopiasInteresado = 0, intCopiasAdministracion = 0;
        QString strDiaFirma, strMesFirma, strAnoFirma;
        Plataforma::Coleccion otros;
        // The next group of the error tree.
        int32_t lngGrupo = 1;
        // A group the walk has opened: it enters the tree, after its open ancestors, only when an
        // entry is stored in it or below it, so that a run keeps no group per valid record.
        struct GrupoAbierto {
            int32_t lngGrupo = 0;
            int32_t lngPadre = 0;             // 0: a top-level group
            int32_t lngMensaje = 0;           // its text: the message ("GRP", n), then ": " and the name
            std::optional<QString> strNombre; // none: the message alone
            QString strTipo;
            bool booEnArbol = false;
        };
        // The open groups from the top-level one down: each the parent of the next.
        std::vector<GrupoAbierto> gruposAbiertos;
        // The windows kept painting while the walk runs on their thread.
        ZJ05_GESPRE::IntervaloEventos eventos;
        // The parameter file carries the program's origin mark (the annual summary's module).
        bool booMarcaOrigen = true;
        // What a module that did not end well is told with: its status unexplained, its result
        // unreadable ("PRESENTAR" messages; the certificate run has its own).
        int32_t lngMensajeSinCausa = 3;
        int32_t lngMensajeSinResultado = 4;
        // The module's "993" (a declaration too large for its barcodes) is told with the
        // withholder it names (the annual summary's module; the certificate's has another 993).
        bool booAvisarDemasiadoGrande = true;
        // The selected withholders' names by NIF, as the walk read them.
        QHash<QString, QString> nombresRetenedores;

        const QString& strFicheroDatos() const { return ficheros.at(0); }
        const QString& strFicheroParametros() const { return ficheros.at(1); }
        const QString& strFicheroErrores() const { return ficheros.at(2); }
        const QString& strFicheroMarcas() const { return ficheros.at(3); }
    };

    // The steps of a run, each skipped as the flags say.
    // The run's temporary files: data, parameters, errors (and marks with p_intFicheros 4).
    bool booCrearFicheros(Ejecucion& e, int p_intFicheros = 4);
    void PedirOpciones(Ejecucion& e);
    // A count of copies of the print options: a whole number from 0 to 99, else told and failed.
    bool booLeerCopias(Ejecucion& e, const char* p_szClave, int16_t& p_intCopias);
    // The signature's day, month name and year from the print date (dd/mm/yyyy).
    void DerivarFirma(Ejecucion& e);
    // Starts the print module (program and parameter file apart, no shell) and reads its errors
    // file, also after a failed end; a serious entry is shown. True only when the module ended
    // well and its errors file was read and holds no serious entry; every other case is told.
    bool booEjecutarModulo(Ejecucion& e, const char* p_szPrograma, const char* p_szDefinicion);
    // The module's "993" entries told in one box, with each withholder's NIF and name.
    void AvisarDemasiadoGrandes(Ejecucion& e, const std::vector<EntradaGrave>& p_Graves);
    // The certificate run's steps.
    void PedirOpcionesK4R(Ejecucion& e);
    void PrepararOtrosK4R(Ejecucion& e);
    void RecorrerPerceptoresK4R(Ejecucion& e, Plataforma::Coleccion& p_Datos, ClsMK4R& p_K4R,
                                F_PROCESOK4R* p_frmProceso, int32_t& p_lngEscritos);
    void PrepararOtros(Ejecucion& e);
    void RecorrerDeclaraciones(Ejecucion& e);
    bool booRecorrerPresentador(Ejecucion& e, Plataforma::Coleccion& p_Presentador);
    void RecorrerRetenedor(Ejecucion& e, const QString& p_strNif, int32_t& p_lngTotalPerceptores);
    void EntregarAlModulo(Ejecucion& e, bool& p_booRefresh);
    bool booEscribirParametros(Ejecucion& e);
    bool booSellarSeleccion(Ejecucion& e);
    void GuardarFicheros(Ejecucion& e);

    QString strObtenerNombreFicheroInternet(ZJ05_GESPRE::clsGesPresentacion& p_Presentacion,
                                            const QString& p_strPeriodo, int32_t p_lngEjercicio,
                                            int32_t p_lngDeclaraciones, const QString& p_strModelo,
                                            const QString& p_strNif);
    // The validation's errors into the group "K_<n>" of the tree; sets the error flag, and the
    // failure flag when the errors cannot be turned into entries.
    void ErroresAlGrupo(Ejecucion& e, ZJ05_GESERR::clsListaErrores& p_Lista, int32_t p_lngGrupo);
    // Opens the group "K_<n>" under "K_<parent>" (0: none), closing the open groups that are not
    // its ancestors; its text is ("GRP", p_lngMensaje), then ": " and the name when there is one.
    void AgregarGrupo(Ejecucion& e, int32_t p_lngMensaje, std::optional<QString> p_strNombre,
                      int32_t p_lngGrupo, int32_t p_lngPadre, const QString& p_strTipo);
    // The tree about to receive p_lngEntradas entries for the group "K_<n>": the open group and
    // its ancestors are added to it first unless it would store none of them (no entry, or the
    // tree full). Null without a tree.
    ZJ05_GESPRE::clsArbolErrores* ArbolParaEntradas(Ejecucion& e, int32_t p_lngGrupo, int32_t p_lngEntradas);
    QString strMensaje(const QString& p_strGrupo, int32_t p_lngNumero) const;
    // A run-time error of the run: told ("Realizar Presentacion"), failure flag set.
    void FalloEjecucion(Ejecucion& e, const QString& p_strTexto);
    // Moves the lines of the list into the bytes of a data file (CP1252, CR LF); false, told,
    // for a line the code page cannot hold.
    bool booLineasABytes(Plataforma::Coleccion& p_colRegistros, QByteArray& p_bytDestino);
    bool booGuardarBytes(const QByteArray& p_bytLineas, const QString& p_strFichero, bool p_booRebobinar);
};

} // namespace PAZ83

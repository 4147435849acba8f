#pragma once
// The main window's commands that hand the work to a library (import, backup, restore, viewer,
// submission), and the one frame every such command runs in.
//
//   MarcoComando marco(mdi, QStringLiteral("Importar Datos"));    // the busy mark from here on
//   if (!marco.booSinVentanasAbiertas(71)) return;                 // "close the windows first"
//   if (!marco.booAccesoExclusivo()) return;                       // ("PAN", 19) told
//   marco.Deshabilitar(true);
//   marco.Protegido([&] { ges->MostrarVentana(); });                // an error told, the run goes on
//   marco.Habilitar(true);                                          // focused, maximised
//   // leaving the scope: enabled, working database reopened, access shared, busy mark released
//
// While a frame lives the main window refuses to close (clsOcupado), so no manager is released
// under a running library. Whatever path the command takes, the frame gives back what it took,
// in this order: the main window enabled, every connection of this process to the working
// database reopened (the storage objects and the record classes' prepared statements with them,
// through the connection registry), shared access to the work folder.
#include "PAZ83_MAIN.h"

#include <QString>
#include <cstdint>
#include <exception>
#include <type_traits>

namespace PAZ83 {

class Mdi;

class MarcoComando {
public:
    // p_strTituloError titles the run-time errors of the command's steps.
    MarcoComando(Mdi& p_Mdi, const QString& p_strTituloError);
    ~MarcoComando();
    MarcoComando(const MarcoComando&) = delete;
    MarcoComando& operator=(const MarcoComando&) = delete;

    Mdi& mdi() const { return m_Mdi; }
    const QString& strIdioma() const { return m_strIdioma; }
    // The main window's caption, which titles the commands' own messages.
    QString strTitulo() const;
    // A message of the catalogue's group "PAN" in the command's language.
    QString strMensaje(int32_t p_lngNumero) const;

    // False, after message ("PAN", p_lngMensaje), while any child window of the main window is
    // open: a command that replaces or changes the data under them must not leave them showing
    // rows that are no longer there.
    bool booSinVentanasAbiertas(int32_t p_lngMensaje) const;
    // Exclusive access to the work folder. False, after message ("PAN", 19), when another
    // workstation is working (the network manager is then shared again by itself).
    bool booAccesoExclusivo();
    // Closes every connection of this process to the working database. False, after the reason
    // under the error title, when one could not be closed (none is then closed).
    bool booCerrarBaseTrabajo();

    // The main window's menus and child windows disabled, so that no second command starts;
    // its booOcupado set too when p_booOcupado. The window itself stays enabled, so that the
    // dialogs a library opens over the active window answer; a click on it gives the keyboard
    // back to the window the command waits on (Mdi::PonerEnEspera).
    void Deshabilitar(bool p_booOcupado);
    // Enabled again and given the focus; maximised too when p_booMaximizar.
    void Habilitar(bool p_booMaximizar);
    // Reopens what booCerrarBaseTrabajo closed, then shares the access again. Run by the
    // destructor when the command has not run it.
    void Devolver();

    // Runs one step; a run-time error in it is told under the error title and the command goes
    // on with its next step. False when the step threw or returned false.
    template <class F> bool Protegido(F&& p_Paso) const {
        try {
            if constexpr (std::is_void_v<std::invoke_result_t<F&>>) {
                p_Paso();
                return true;
            } else {
                return static_cast<bool>(p_Paso());
            }
        } catch (const std::exception& e) {
            InformarError(&e);
        } catch (...) {
            InformarError(nullptr);
        }
        return false;
    }

private:
    void InformarError(const std::exception* p_Error) const;

    Mdi& m_Mdi;
    const clsOcupado m_Ocupado;
    QString m_strTituloError;
    QString m_strIdioma;
    bool m_booExclusivo = false;
    bool m_booBaseCerrada = false;
    bool m_booDeshabilitada = false;
    bool m_booOcupadoPuesto = false;
};

// "MnuImportacion": withholders and recipients from a data file through the import wizard, with
// exclusive access; first the submitter, when there is none. Refused while a window is open.
void MnuImportacion(Mdi& p_Mdi);
// "MnuHacerCopia": the working database saved into a backup file that the user names.
void MnuHacerCopia(Mdi& p_Mdi);
// "MnuRecuperarCopia": the working database restored from a backup file that the user picks,
// after its contents report; refused while a window is open. A restore ends as the start-up
// does: the import-marks table and the stored queries of the working database are made to exist.
void MnuRecuperarCopia(Mdi& p_Mdi);
// "mnuImpresion": the presentation manager's selection window over the declarations, with the
// program's submission object, under exclusive access for the whole use; first the submitter,
// when there is none.
void MnuImpresion(Mdi& p_Mdi);
// "MnuVisor": the submission-file viewer over the files of the program folder. It reads files
// only: no exclusive access, the working database left open.
void MnuVisor(Mdi& p_Mdi);
// The attached documents, each one run of the attached-documents library over its own database;
// no exclusive access and the main window left as it is (the library's windows are modal).
enum class DocumentoAdjunto { Rectificacion = 1, Requerimiento = 2, Recurso = 3 };
// A withholder's identification handed to a document: the taxpayer (appellant) and the
// representative (empty texts when there is none).
struct IdentificacionAdjunto {
    QString strNif, strNombre, strCP, strDomicilio, strMunicipio, strNumero, strPiso, strEscalera, strPuerta,
        strProvincia, strNifRepresentante, strNombreRepresentante;
};
// Opens the document with the concept ("PAN", 65) and, but for an appeal, the organ ("PAN", 66);
// with the withholder's identification when p_Identificacion is given. A run-time error is told
// under p_strTituloError.
void AbrirDocumentoAdjunto(DocumentoAdjunto p_Tipo, const QString& p_strIdioma,
                           const IdentificacionAdjunto* p_Identificacion, const QString& p_strTituloError);
// "mnuContestacion", "mnuEscrito", "mnuRecurso".
void MnuContestacion(Mdi& p_Mdi);
void MnuEscrito(Mdi& p_Mdi);
void MnuRecurso(Mdi& p_Mdi);
// "mnuConsultas": the recipients query screen over both databases, read-only; the main window
// waits disabled until the screen closes. With no withholder only a warning.
void MnuConsultas(Mdi& p_Mdi);

} // namespace PAZ83

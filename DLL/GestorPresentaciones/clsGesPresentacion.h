#pragma once
// The presentation manager: the selection window of the declarations to print or to put into an
// Internet file, and the services a submission run uses (print options, progress, error tree,
// the start of a print module, the file window, the online-filing offer, the Internet file name).
//
//   clsGesPresentacion gp;
//   gp.strIdioma("C"); gp.strModelo("Z83"); gp.strBD(working database); gp.strConsulta("LST03");
//   gp.strCaption(...); gp.strFicConfiguracion(settings file); gp.objPresentacion(submission object);
//   if (gp.booCargarConfiguracion(definitions database)) gp.booMostrarPantallaSeleccion();
//   gp.Cerrar();
//
// The definition (fields, combos, messages) comes from the tables "<strNombre>_CAMPOS",
// "_COMBOS" and "_MENSAJES" of the definitions database; the declarations from the table or
// stored query strConsulta of the working database. The filter values and the sort order are
// remembered in the settings file from one use to the next. One instance serves one use: the
// definition loads once, and after Cerrar the instance holds nothing.
#include "ColeccionObjetos.h"
#include "Coleccion.h"
#include "clsCampoConsulta.h"
#include "clsComboConsulta.h"
#include "iAppPresentacion.h"
#include "iPresentacionFormaPago.h"

#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class QWidget;

namespace ZJ05_GESBAS {
class BaseDatos;
}

namespace ZJ05_GESPRE {

class F_AVANCE;
class F_AVISOFORMAPAGO;
class F_CAMBIARFP;
class F_IMPRESORA;
class F_SELECCION;
class clsArbolErrores;
class clsGesMSG;

using ColeccionCampos = ColeccionObjetos<clsCampoConsulta>;
using ColeccionCombos = ColeccionObjetos<clsComboConsulta>;

class clsGesPresentacion : public iPresentacionFormaPago {
public:
    clsGesPresentacion();
    // Closes the instance (Cerrar) when the caller has not.
    ~clsGesPresentacion() override;
    clsGesPresentacion(const clsGesPresentacion&) = delete;
    clsGesPresentacion& operator=(const clsGesPresentacion&) = delete;

    // Properties: plain values, no checks.
    const QString& strNombre() const { return m_strNombre; }
    void strNombre(const QString& v) { m_strNombre = v; }
    QString strIdioma() const override { return m_strIdioma; }
    void strIdioma(const QString& v) { m_strIdioma = v; }
    const QString& strCaption() const { return m_strCaption; }
    void strCaption(const QString& v) { m_strCaption = v; }
    const QString& strBD() const { return m_strBD; }
    void strBD(const QString& v) { m_strBD = v; }
    // The working database once booCargarConfiguracion has opened it; closed by Cerrar.
    ZJ05_GESBAS::BaseDatos* dtbW() const { return m_dtbW.get(); }
    const QString& strConsulta() const { return m_strConsulta; }
    void strConsulta(const QString& v) { m_strConsulta = v; }
    bool booExclusivo() const { return m_booExclusivo; }
    void booExclusivo(bool v) { m_booExclusivo = v; }
    const QString& strFicConfiguracion() const { return m_strFicConfiguracion; }
    void strFicConfiguracion(const QString& v) { m_strFicConfiguracion = v; }
    iAppPresentacion* objPresentacion() const { return m_objPresentacion.get(); }
    void objPresentacion(std::shared_ptr<iAppPresentacion> v) { m_objPresentacion = std::move(v); }
    bool booHabilitarFormaPago() const { return m_booHabilitarFormaPago; }
    void booHabilitarFormaPago(bool v) { m_booHabilitarFormaPago = v; }
    bool booHabilitarInternet() const { return m_booHabilitarInternet; }
    void booHabilitarInternet(bool v) { m_booHabilitarInternet = v; }
    iGrabDatosBanco* objGrabDatosBanco() const override { return m_objGrabDatosBanco.get(); }
    void objGrabDatosBanco(std::shared_ptr<iGrabDatosBanco> v) { m_objGrabDatosBanco = std::move(v); }
    const QString& strModelo() const { return m_strModelo; }
    void strModelo(const QString& v) { m_strModelo = v; }

    // The definition and the last query's rows (each row a collection of texts keyed by column
    // name, amounts already in screen form). The fields and the combos are fixed once loaded;
    // the sort order and the fields' filter values change while the window runs.
    ColeccionCampos& colCampos() { return m_colCampos; }
    const ColeccionCampos& colCampos() const { return m_colCampos; }
    const ColeccionCombos& colCombos() const { return m_colCombos; }
    Plataforma::Coleccion& colDeclaraciones() { return m_colDeclaraciones; }
    const Plataforma::Coleccion& colDeclaraciones() const { return m_colDeclaraciones; }
    ColeccionCampos& colOrden() { return m_colOrden; }
    const ColeccionCampos& colOrden() const { return m_colOrden; }

    // The windows and objects the instance owns; null after Cerrar.
    F_IMPRESORA* frmImpresora() const { return m_frmImpresora.get(); }
    F_AVANCE* frmAvance() const { return m_frmAvance.get(); }
    // The selection window last shown; kept until Cerrar.
    F_SELECCION* frmSeleccion() const;
    F_AVISOFORMAPAGO* frmAvisoCartaPago() const { return m_frmAvisoCartaPago.get(); }
    F_CAMBIARFP* frmCambiarFP() const { return m_frmCambiarFP.get(); }
    clsGesMSG* objGestorMensajes() const { return m_objGestorMensajes.get(); }
    clsArbolErrores* objArbolErrores() const { return m_objArbolErrores.get(); }

    // Saves the personal configuration (only after a definition loaded well, and only once),
    // lets go of everything and closes the working database. A selection window still running is
    // closed. A second call does nothing.
    void Cerrar();
    bool booCerrado() const { return m_booCerrado; }

    // Loads the definition from the definitions database p_strBDL (messages, fields, combos, the
    // sort order and the personal configuration), then opens the working database strBD and reads
    // the combos' values. False after any failure, each told as it happens; the working database
    // is opened also after a failed definition.
    bool booCargarConfiguracion(const QString& p_strBDL);

    // The list query: every field's column from strConsulta, with a condition "column=?" for each
    // field that has a usable filter (its value appended to valores, in order) and the order of
    // colOrden. Empty after an error (told in a box titled "strSQL_SELECT").
    QString strSQL_SELECT(std::vector<Plataforma::Variante>& valores) const;

    // The filter values and the sort order, in sections of strFicConfiguracion named after
    // strNombre.
    void CargarConfiguracionPersonal();
    void GuardarConfiguracionPersonal();

    // Runs the list query on the working database into colDeclaraciones, amounts turned into
    // their screen form. False when it could not be read (told in a box).
    bool booCargarDeclaraciones();

    // The descriptions of the sort fields, joined by ", ".
    QString strListaOrdenacion() const;
    // True when every row holds the same value under p_strCampo (trimmed, without regard to
    // case), or there are fewer than two rows; false too when a row lacks that column.
    bool booComprobarCampoComun(const QString& p_strCampo,
                                const Plataforma::Coleccion& p_colDeclaraciones) const;

    // The services of a submission run.
    void MostrarFormularioAvance();
    void MostrarFormularioImpresion();
    void MostrarFormularioAvisoCartaPago(QWidget* p_Formulario);
    void MostrarFormularioCambiarFP();
    void MostrarMensajeDomiciliacionCartaPago(int16_t p_intDomi, int16_t p_intCP, bool& p_booCancelado,
                                              QWidget* p_Formulario);
    void MostrarMensajeSinOpcionCambioFP(const QString& p_strMensaje);
    // Starts the print module of the command line (its path, which may hold blanks, one blank
    // and its one argument; no shell) and returns once it has ended: every window of the program
    // disabled meanwhile, still painting. True only when it ended by itself with exit status 0;
    // a program that cannot be started, or ends badly, is told in a box.
    bool booLlamarModuloImpresion(const QString& p_strComando);
    // The same; lngCodigoSalida receives the module's exit status (-1 when it did not end by
    // itself).
    bool booLlamarModuloImpresion(const QString& p_strComando, int32_t& lngCodigoSalida);
    // The same, but a module that started and ended badly is not told: p_strMotivo receives why
    // (in the manager's language), for a caller whose module explains its own end in its errors
    // file. A module that cannot be started is told all the same.
    bool booLlamarModuloImpresion(const QString& p_strComando, int32_t& lngCodigoSalida,
                                  QString& p_strMotivo);
    // Shows the text file in the file window, modally.
    void booMostrarFichero(const QString& p_strFichero);
    // The selection window becomes the active window again (nothing when there is none).
    void booActivarFormularioSeleccion();
    void ActivarFormularioSeleccion();
    // Offers to open the online filing service; true when the user chose to.
    bool booMostrarConexionDariziDom();

    // Shows the selection window and returns once the user has closed it, the window's handlers
    // (and through them the submission object) running meanwhile.
    bool booMostrarPantallaSeleccion();

    // The full path of an Internet submission file in p_strRuta: year, period kind and number,
    // "i" and the withholder's NIF (its letters and digits only, at most 8) for one declaration,
    // or "c", "E" and the first free counter from 1 to 4999 for several, and the form number as
    // the extension. Wrong arguments are told and replaced; with no free counter left the user is
    // told and the result is empty.
    QString strNombreFicheroInternet(int16_t p_intEjercicio, const QString& p_strPeriodicidad,
                                     int16_t p_intNumeroPeriodo, int32_t p_lngNumDeclaraciones,
                                     const QString& p_strNif, const QString& p_strModelo,
                                     const QString& p_strRuta) const;

private:
    bool booCargarCampos(ZJ05_GESBAS::BaseDatos& dtb);
    bool booCargarCombos(ZJ05_GESBAS::BaseDatos& dtb);
    void CargarOrdenacionInicial();
    QString strSeccionPrincipal() const;

    QString m_strNombre = QStringLiteral("PRESENTACION");
    QString m_strIdioma = QStringLiteral("C");
    QString m_strCaption;
    QString m_strBD;
    std::shared_ptr<ZJ05_GESBAS::BaseDatos> m_dtbW;
    QString m_strConsulta;
    bool m_booExclusivo = false;
    QString m_strFicConfiguracion;
    std::shared_ptr<iAppPresentacion> m_objPresentacion;
    bool m_booHabilitarFormaPago = false;
    bool m_booHabilitarInternet = true;
    std::shared_ptr<iGrabDatosBanco> m_objGrabDatosBanco;
    QString m_strModelo;

    ColeccionCampos m_colCampos;
    ColeccionCombos m_colCombos;
    Plataforma::Coleccion m_colDeclaraciones;
    ColeccionCampos m_colOrden;

    std::unique_ptr<F_IMPRESORA> m_frmImpresora;
    std::unique_ptr<F_AVANCE> m_frmAvance;
    std::unique_ptr<F_AVISOFORMAPAGO> m_frmAvisoCartaPago;
    std::unique_ptr<F_CAMBIARFP> m_frmCambiarFP;
    std::unique_ptr<clsGesMSG> m_objGestorMensajes;
    std::unique_ptr<clsArbolErrores> m_objArbolErrores;
    // The selection window; while it runs, its handlers may be on the stack, so closing from
    // inside one deletes it from the event loop.
    QPointer<F_SELECCION> m_frmSeleccion;
    bool m_booMostrando = false;

    QString m_strMensajePregunta;
    QString m_strMensajeCheck;
    QString m_strMensajeAviso;
    // The definition and the personal configuration loaded without failure: only then does
    // Cerrar save the configuration (a failed load would write an empty one over the user's).
    bool m_booConfiguracionCargada = false;
    bool m_booCerrado = false;
};

} // namespace ZJ05_GESPRE

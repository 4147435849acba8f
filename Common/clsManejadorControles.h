#pragma once
// The controls of one window: those registered as adaptable follow the window's size in
// proportion to its change since initialisation; those registered with memory keep their value in
// an INI file; and the enabled state of every control can be saved, cleared and restored.
//
// A control is a child widget found by its objectName and, for a member of a control array, its
// dynamic property "Index"; positions and sizes are those of the widget within its parent.
#include "Coleccion.h"
#include "clsMiniGesObj.h"

#include <QString>
#include <cstdint>
#include <memory>

class QWidget;

class clsManejadorControles {
public:
    clsManejadorControles();
    ~clsManejadorControles();
    clsManejadorControles(const clsManejadorControles&) = delete;
    clsManejadorControles& operator=(const clsManejadorControles&) = delete;

    // Records the window's current size as the reference (not for a window inside an MDI area).
    void InicializarFormularioNormal(QWidget& p_Form);
    // Records the given size as the reference of a window inside an MDI area.
    void InicializarFormularioMdiChild(QWidget& p_Form, int32_t p_lngWidth, int32_t p_lngHeight);

    void AsignarControlAdaptable(QWidget& p_Control, bool p_booControlarAncho, bool p_booControlarAlto,
                                 bool p_booDesplazarHorizontal, bool p_booDesplazarVertical,
                                 int32_t p_lngProporcionAncho, int32_t p_lngProporcionAlto);
    void AsignarControlConMemoria(QWidget& p_Control, const QString& p_strSeccion,
                                  const QString& p_strVariable, const QString& p_strVDefecto);

    void CargarControlesConMemoria(QWidget& p_Form, const QString& p_strFicheroConfiguracion);
    // Saves every control with memory in one rewrite of the file. A file that cannot be written
    // is reported (box "Guardar Controles con Memoria") and left as it was.
    void GuardarControlesConMemoria(QWidget& p_Form, const QString& p_strFicheroConfiguracion);

    void Resize(QWidget& p_Form);

    void GuardarEstadoControles(QWidget& p_frmForm);
    void RecuperarEstadoControles(QWidget& p_frmForm);
    void DeshabilitarControles(QWidget& p_frmForm);

    // The enabled states kept in a list of the caller's: one entry per control of the window, in
    // its control order, keyed "NAME", "INDEX" (-1 outside a control array) and "ENABLED" (the
    // control's own state: one inside a disabled frame is enabled again with its frame). The list
    // is emptied first.
    static void GuardarEstados(QWidget& p_frmForm, Plataforma::Coleccion& p_colEstados);
    enum class AccionEstado { Deshabilitar, Restaurar };
    // Each listed control found again by name (and index inside a control array) is disabled or
    // given its recorded state back. One that is gone (or goes during the pass) is skipped, and
    // reported (two boxes titled "Restaurar Control") only when booInformar.
    static void AplicarEstados(QWidget& p_frmForm, const Plataforma::Coleccion& p_colEstados,
                               AccionEstado accion, bool booInformar);

private:
    class IndiceControles;
    bool booInicializado();
    static void ObtenerNombreIndice(const QWidget& control, QString& strNombre, int32_t& lngIndice);
    void AjustarControl(const IndiceControles& controles, const Plataforma::Coleccion& colControl,
                        int32_t lngDifAncho, int32_t lngDifAlto);
    static std::shared_ptr<Plataforma::Coleccion> GuardarEstadoControl(const QWidget& control);

    int32_t m_lngAnchoInicial = -1;
    int32_t m_lngAltoInicial = -1;
    clsMiniGesObj m_objGesObj;
    Plataforma::Coleccion m_colEstados;
    Plataforma::Coleccion m_colControlesAdaptables;
    Plataforma::Coleccion m_colControlesConMemoria;
};

// The same manager for the windows of a library: the controls with memory are kept in the
// library's own INI file, named after the library in the program folder (one file for every
// window of the library; the windows tell their values apart by section and key).
class clsManejadorControlesLibreria {
public:
    explicit clsManejadorControlesLibreria(const QString& strNombreLibreria);
    clsManejadorControlesLibreria(const clsManejadorControlesLibreria&) = delete;
    clsManejadorControlesLibreria& operator=(const clsManejadorControlesLibreria&) = delete;

    // The INI file of the controls with memory.
    QString strFicheroConfiguracion;

    void InicializarFormularioNormal(QWidget& p_Form) { m_objManejador.InicializarFormularioNormal(p_Form); }
    void InicializarFormularioMdiChild(QWidget& p_Form, int32_t p_lngWidth, int32_t p_lngHeight) {
        m_objManejador.InicializarFormularioMdiChild(p_Form, p_lngWidth, p_lngHeight);
    }
    void AsignarControlAdaptable(QWidget& p_Control, bool p_booControlarAncho, bool p_booControlarAlto,
                                 bool p_booDesplazarHorizontal, bool p_booDesplazarVertical,
                                 int32_t p_lngProporcionAncho, int32_t p_lngProporcionAlto) {
        m_objManejador.AsignarControlAdaptable(p_Control, p_booControlarAncho, p_booControlarAlto,
                                               p_booDesplazarHorizontal, p_booDesplazarVertical,
                                               p_lngProporcionAncho, p_lngProporcionAlto);
    }
    void AsignarControlConMemoria(QWidget& p_Control, const QString& p_strSeccion,
                                  const QString& p_strVariable, const QString& p_strVDefecto) {
        m_objManejador.AsignarControlConMemoria(p_Control, p_strSeccion, p_strVariable, p_strVDefecto);
    }
    void CargarControlesConMemoria(QWidget& p_Form) {
        m_objManejador.CargarControlesConMemoria(p_Form, strFicheroConfiguracion);
    }
    void GuardarControlesConMemoria(QWidget& p_Form) {
        m_objManejador.GuardarControlesConMemoria(p_Form, strFicheroConfiguracion);
    }
    void Resize(QWidget& p_Form) { m_objManejador.Resize(p_Form); }
    void GuardarEstadoControles(QWidget& p_frmForm) { m_objManejador.GuardarEstadoControles(p_frmForm); }
    void RecuperarEstadoControles(QWidget& p_frmForm) { m_objManejador.RecuperarEstadoControles(p_frmForm); }
    void DeshabilitarControles(QWidget& p_frmForm) { m_objManejador.DeshabilitarControles(p_frmForm); }

    // The library's INI file in a folder: the folder, a separator unless it is empty or ends in
    // one, the library's name and ".INI".
    static QString strFicheroLibreria(const QString& strCarpeta, const QString& strNombreLibreria);

private:
    clsManejadorControles m_objManejador;
};

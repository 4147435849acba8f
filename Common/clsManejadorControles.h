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

private:
    class IndiceControles;
    bool booInicializado();
    static void ObtenerNombreIndice(const QWidget& control, QString& strNombre, int32_t& lngIndice);
    void AjustarControl(const IndiceControles& controles, const Plataforma::Coleccion& colControl,
                        int32_t lngDifAncho, int32_t lngDifAlto);
    std::shared_ptr<Plataforma::Coleccion> GuardarEstadoControl(const QWidget& control);
    void RestaurarControl(const IndiceControles& controles, const Plataforma::Coleccion& colEstado);

    int32_t m_lngAnchoInicial = -1;
    int32_t m_lngAltoInicial = -1;
    clsMiniGesObj m_objGesObj;
    Plataforma::Coleccion m_colEstados;
    Plataforma::Coleccion m_colControlesAdaptables;
    Plataforma::Coleccion m_colControlesConMemoria;
};

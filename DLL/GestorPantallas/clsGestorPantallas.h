#pragma once
// The screen manager: loads once, from a connected storage object, the field formats
// (INTERFACES_PAN_FORMATOS), the bindings of controls to properties (INTERFACES_PAN) and the
// bilingual captions (DEFINICIONES_PAN), grouped per screen, and lets windows address their
// controls by the object and property they show.
//
//   clsGestorPantallas gp;
//   gp.booCargarGestorPantallas(almac);                       // formats, bindings, captions
//   gp.Definicion("MDI")->booInicializarPantalla(ventana, "E", false);
//   gp.EnviarValor("RETENEDOR", "NIF", "12345678Z", ventana, "F_RETENEDOR");
//
// The manager owns every screen interface, screen definition and format; callers get references.
// Keys compare without regard to case.
#include "Coleccion.h"
#include "IProveedorFormatos.h"
#include "Variante.h"

#include <QString>
#include <cstdint>
#include <memory>

class QObject;
class QWidget;

namespace ZJ05_GESBAS {
class clsInterfazAlmacDAO36;
}
namespace ZJ05_GESOBJ {
class clsgestorObjetos;
}

namespace ZJ05_GESPAN {

class clsDefinicionPantalla;
class clsFormato;
class clsInterfazPantalla;
class F_INICIO;

class clsGestorPantallas : public IProveedorFormatos {
public:
    clsGestorPantallas();
    ~clsGestorPantallas() override;
    clsGestorPantallas(const clsGestorPantallas&) = delete;
    clsGestorPantallas& operator=(const clsGestorPantallas&) = delete;

    // Screen interfaces, screen definitions and formats, and what each load reads.
    Plataforma::Coleccion Interfaces;
    Plataforma::Coleccion Interfaces_Campos;
    Plataforma::Coleccion Interfaces_CamposOrdenacion;
    Plataforma::Coleccion Interfaces_Tablas;
    Plataforma::Coleccion Definiciones;
    Plataforma::Coleccion Definiciones_Campos;
    Plataforma::Coleccion Definiciones_CamposOrdenacion;
    Plataforma::Coleccion Definiciones_Tablas;
    Plataforma::Coleccion Formatos;
    Plataforma::Coleccion Formatos_Campos;
    Plataforma::Coleccion Formatos_CamposOrdenacion;
    Plataforma::Coleccion Formatos_Tablas;

    // Formats, then bindings, then captions; stops at the first load that fails. A second call
    // replaces what the first one loaded.
    bool booCargarGestorPantallas(ZJ05_GESBAS::clsInterfazAlmacDAO36& p_InterfazAlmacenamiento);

    // A new start screen, not yet shown. The caller owns it.
    void ObtenerPantallaInicio(std::unique_ptr<F_INICIO>& p_Form);

    // Shows a code list for choice (modal), opened on the entry of the code (or description) that
    // p_strCodigo holds when it is called (empty: the first). True when the user accepted a row;
    // code and description come back, both empty otherwise.
    bool booDesplegarListaDescripciones(const std::shared_ptr<Plataforma::Coleccion>& p_Lista,
                                        const QString& p_strIdioma, QString& p_strCodigo,
                                        QString& p_strDescripcion, const QString& p_strTitulo,
                                        int32_t p_lngAncho, int32_t p_lngAlto, bool p_booOrdenable,
                                        const QString& p_strCaptionOption1,
                                        const QString& p_strCaptionOption2);

    void Enfocar(const QString& p_strObjeto, const QString& p_strPropiedad, QWidget& p_Form,
                 const QString& p_strInterfaz);
    void Habilitar(const QString& p_strObjeto, const QString& p_strPropiedad, QWidget& p_Form,
                   const QString& p_strInterfaz);
    // Disabled, out of the tab order, and light yellow on a formatted text box.
    void DesHabilitar(const QString& p_strObjeto, const QString& p_strPropiedad, QWidget& p_Form,
                      const QString& p_strInterfaz);
    void Vaciar(const QString& p_strObjeto, const QString& p_strPropiedad, QWidget& p_Form,
                const QString& p_strInterfaz);
    void EnviarValor(const QString& p_strObjeto, const QString& p_strPropiedad, const QString& p_strValor,
                     QWidget& p_Form, const QString& p_strInterfaz);
    bool booObtenerReferenciaControl(QWidget& p_Form, const QString& p_strInterfaz, const QString& p_strObjeto,
                                     const QString& p_strPropiedad, QObject*& p_Control);
    void InicializarInterfaz(QWidget& p_Form, const ZJ05_GESOBJ::clsgestorObjetos& p_GestorObjetos,
                             const QString& p_strInterfaz, const QString& p_strIdioma);

    QString strClaveCampoInterfaz(const QString& p_strObjeto, const QString& p_strPropiedad) const;
    // True for a blank name or the name (trimmed, any case) of a loaded format. Shows nothing.
    bool booExisteFormato(const QString& p_strFormato) const;
    void CopiarFormato(const QString& p_strFto, clsFormato& p_Fto) override;

    // The loaded screen interface / definition / format of that name, or null.
    std::shared_ptr<clsInterfazPantalla> Interfaz(const QString& p_strPantalla) const;
    std::shared_ptr<clsDefinicionPantalla> Definicion(const QString& p_strPantalla) const;
    std::shared_ptr<clsFormato> Formato(const QString& p_strFormato) const;

    // Light yellow of a disabled formatted text box (0x00BBGGRR).
    static constexpr int32_t lngCOLOR_DESHABILITADO = 0x00C0FFFF;

private:
    bool booCargarFormatos(ZJ05_GESBAS::clsInterfazAlmacDAO36& almac);
    bool booCargarInterfaces(ZJ05_GESBAS::clsInterfazAlmacDAO36& almac);
    bool booCargarDefiniciones(ZJ05_GESBAS::clsInterfazAlmacDAO36& almac);
    static bool booAgregarElemento(Plataforma::Coleccion& p_Col, const Plataforma::Variante& p_Elemento,
                                   const QString& p_strKey);
    void Escribir(const QString& p_strObjeto, const QString& p_strPropiedad, const QString& p_strValor,
                  QWidget& p_Form, const QString& p_strInterfaz);

    // Conditions of every read: none, so every row is read.
    Plataforma::Coleccion m_Opciones;
};

} // namespace ZJ05_GESPAN

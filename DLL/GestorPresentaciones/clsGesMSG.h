#pragma once
// The library's small bilingual message table: the windows of the presentation manager get
// their texts from it by code ("M_CANCELAR", "M_ESPERE" ...), in the language it is set to.
//
//   clsGesMSG msg;
//   msg.strIdioma("E");
//   msg.strTabla("PRESENTACION_MENSAJES");
//   if (msg.booCargar(*dtb)) label->setText(msg.strMensaje("M_ESPERE"));
//
// Codes and language letters compare without regard to case. The language is looked up when a
// text is asked for, so changing it switches every later text without a reload.
#include "Coleccion.h"

#include <QString>
#include <memory>

class QWidget;

namespace ZJ05_GESBAS {
class BaseDatos;
}

namespace ZJ05_GESPRE {

class clsGesMSG {
public:
    clsGesMSG();

    // "C" Spanish (the default), "E" Basque.
    const QString& strIdioma() const { return m_strIdioma; }
    void strIdioma(const QString& v) { m_strIdioma = v; }
    // One entry per message filed under its code; each entry holds the Spanish text under "C"
    // and the Basque text under "E".
    const std::shared_ptr<Plataforma::Coleccion>& colMensajes() const { return m_colMensajes; }
    void colMensajes(std::shared_ptr<Plataforma::Coleccion> v);
    const QString& strCampoCodigo() const { return m_strCampoCodigo; }
    void strCampoCodigo(const QString& v) { m_strCampoCodigo = v; }
    const QString& strCampoCas() const { return m_strCampoCas; }
    void strCampoCas(const QString& v) { m_strCampoCas = v; }
    const QString& strCampoEus() const { return m_strCampoEus; }
    void strCampoEus(const QString& v) { m_strCampoEus = v; }
    const QString& strTabla() const { return m_strTabla; }
    void strTabla(const QString& v) { m_strTabla = v; }

    // Replaces the messages by the rows of strTabla (codes in strCampoCodigo, texts in
    // strCampoCas and strCampoEus). A table or column name that is not made of letters, digits
    // and "_" is refused with a message, as is a statement that cannot be read; a code that
    // occurs twice stops the load there, the messages before it kept. False on any failure.
    bool booCargar(ZJ05_GESBAS::BaseDatos& p_Dtb);
    // The text of the code in the current language, exactly as loaded. A code or language that
    // the table does not hold is shown in a box and gives the empty text.
    QString strMensaje(const QString& p_strCodigo) const;
    // The same in the language given ("C", "E"), for a window that speaks another than the table's.
    QString strMensaje(const QString& p_strCodigo, const QString& p_strIdioma) const;
    // The window's caption from p_strCodigoCaption (unless it is empty) and the caption of every
    // control whose dynamic property "Tag" holds a code, in the window's control order. A control
    // without a caption is passed over.
    void CargarMensajes(QWidget& p_Form, const QString& p_strCodigoCaption) const;

    // True when the name may stand in a statement as it is: letters, digits and "_" only.
    static bool booNombreSQLValido(const QString& strNombre);

private:
    QString m_strIdioma = QStringLiteral("C");
    std::shared_ptr<Plataforma::Coleccion> m_colMensajes;
    QString m_strCampoCodigo = QStringLiteral("CODIGO");
    QString m_strCampoCas = QStringLiteral("DES_CAS");
    QString m_strCampoEus = QStringLiteral("DES_EUS");
    QString m_strTabla = QStringLiteral("MENSAJES");
};

} // namespace ZJ05_GESPRE

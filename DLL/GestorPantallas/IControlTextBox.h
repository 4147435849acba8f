#pragma once
// What the screen manager needs of the formatted text box of the data-entry windows (bound with the
// control type code "CUSTOM_TEXTBOX"). The box is a QWidget that also derives from this interface;
// the screen manager finds it with dynamic_cast and sets its options in the order the bindings give.
#include <QString>
#include <cstdint>

namespace ZJ05_GESPAN {

class IControlTextBox {
public:
    virtual ~IControlTextBox() = default;

    // The inner box's text without surrounding blanks; a write puts the text trimmed in the box.
    virtual QString Text() const = 0;
    virtual void setText(const QString& p_strTexto) = 0;

    virtual void setlngMaxLength(int32_t p_lngMaxLength) = 0;
    virtual void setstrToolTipText(const QString& p_strToolTipText) = 0;
    // 0 left, 1 right, 2 centre.
    virtual void setintAlineacion(int16_t p_intAlineacion) = 0;
    // The generic format ("FECHA", "HORA", "TEXTO", "NUMERO", "IMPORTE", "CODIGO"; any other is "TEXTO").
    virtual void setstrFormato(const QString& p_strFormato) = 0;
    virtual void setbooSigno(bool p_booSigno) = 0;
    virtual void setbooMayusculas(bool p_booMayusculas) = 0;

    // Written after the generic format, they refine what typing accepts.
    virtual void setlngDecimales(int32_t p_lngDecimales) = 0;
    virtual void setlngNumeroMaximoDigitos(int32_t p_lngNumeroMaximoDigitos) = 0;
    virtual void setbooCualquierCaracter(bool p_booCualquierCaracter) = 0;
    virtual void setbooAlfabeticos(bool p_booAlfabeticos) = 0;
    virtual void setbooDigitos(bool p_booDigitos) = 0;
    virtual void setbooEspacios(bool p_booEspacios) = 0;
    virtual void setstrOtrosCaracteres(const QString& p_strOtrosCaracteres) = 0;
    virtual void setstrProhibidos(const QString& p_strProhibidos) = 0;

    // The inner box's background as 0x00BBGGRR; a disabled field is painted light yellow.
    virtual int32_t lngBackColor() const = 0;
    virtual void setlngBackColor(int32_t p_lngBackColor) = 0;
};

} // namespace ZJ05_GESPAN

#pragma once
// The formatted text box of the data-entry screens (bound as "CUSTOM_TEXTBOX"): one inner edit box
// "txt" that fills the control. It filters what enters the box by the field's generic format and
// character options, turns white on blue while it has the focus, trims what it gives and takes,
// keeps a code beside a looked-up description, refuses integer digits beyond a number's or an
// amount's limit as they are typed, and cuts a text written from elsewhere to those limits when the
// user leaves it.
//
// Typing, pasting (keys, context menu, middle button), dropping and input-method text all pass
// the same filter, character by character, as if each had been typed. The filter only keeps the
// field's data clean; it is no defence for SQL, which always takes values as bound parameters.
//
// The screen manager sets the options through IControlTextBox, in the order of the bindings; it
// enables and disables the control with QWidget::setEnabled (which resets the background to white)
// and then sets lngBackColor for a disabled field.
// It keeps the namespace of the main program, whose windows had it first; the attached-documents
// windows use it as well, so it lives beside the screen manager that drives it.
#include "IControlTextBox.h"

#include <QString>
#include <QWidget>
#include <cstdint>

class QLineEdit;

namespace PAZ83 {

class CajaTextoFiltrada;

class ctlTextBox : public QWidget, public ZJ05_GESPAN::IControlTextBox {
    Q_OBJECT
public:
    explicit ctlTextBox(QWidget* parent = nullptr);
    ~ctlTextBox() override;

    // Fields that hosts read and write directly.
    QString strValorGotFocus;           // the inner text, untrimmed, when the box last got the focus
    int32_t lngNumeroMaximoDigitos = 0; // integer and decimal digits together; 0: no limit
    int32_t lngDecimales = 0;
    bool booCualquierCaracter = true; // "TEXTO": any character
    bool booAlfabeticos = false;
    bool booDigitos = false;
    bool booEspacios = false;
    QString strOtrosCaracteres;
    QString strProhibidos; // refused in every format

    bool booTabStop() const;
    void setbooTabStop(bool p_booTabStop);

    // True unless the text is a number or an amount of more integer digits than the field's (its
    // digits less its decimals; zeros in front not counted): a digit typed or pasted beyond them
    // is refused, as a character beyond the maximum length is.
    bool booCabenDigitos(const QString& strTexto) const;

    // The widest text a number or an amount of the field can show ("-999.999.999,99" for eleven
    // digits, two of them decimals, and a sign); empty for other formats or without a limit.
    QString strTextoMasLargo() const;

    // What a typed character may be: empty means no restriction.
    QString strCaracteresAceptados() const;

    // The focus and its highlight at once, then pending window events.
    void Enfocar();

    // Written trimmed and in capitals.
    QString strCodigo() const { return m_strCodigo; }
    void setstrCodigo(const QString& p_strCodigo);
    // The number strCodigo begins with, as a 32-bit integer; 0 when there is none or it does not fit.
    int32_t lngCodigo() const;

    QString Text() const override;
    void setText(const QString& p_strTexto) override;
    void setlngMaxLength(int32_t p_lngMaxLength) override;
    void setstrToolTipText(const QString& p_strToolTipText) override;
    void setintAlineacion(int16_t p_intAlineacion) override;
    void setstrFormato(const QString& p_strFormato) override;
    void setbooSigno(bool p_booSigno) override;
    void setbooMayusculas(bool p_booMayusculas) override;
    void setlngDecimales(int32_t p_lngDecimales) override { lngDecimales = p_lngDecimales; }
    void setlngNumeroMaximoDigitos(int32_t p_lngNumeroMaximoDigitos) override {
        lngNumeroMaximoDigitos = p_lngNumeroMaximoDigitos;
    }
    void setbooCualquierCaracter(bool p_booCualquierCaracter) override {
        booCualquierCaracter = p_booCualquierCaracter;
    }
    void setbooAlfabeticos(bool p_booAlfabeticos) override { booAlfabeticos = p_booAlfabeticos; }
    void setbooDigitos(bool p_booDigitos) override { booDigitos = p_booDigitos; }
    void setbooEspacios(bool p_booEspacios) override { booEspacios = p_booEspacios; }
    void setstrOtrosCaracteres(const QString& p_strOtrosCaracteres) override {
        strOtrosCaracteres = p_strOtrosCaracteres;
    }
    void setstrProhibidos(const QString& p_strProhibidos) override { strProhibidos = p_strProhibidos; }

    // The inner box's state (the control is enabled and disabled as any widget).
    bool Enabled() const;
    // 0x00BBGGRR.
    int32_t lngBackColor() const override;
    void setlngBackColor(int32_t p_lngBackColor) override;

signals:
    // Every change of the inner text, typed or written.
    void Change();
    // The focus came to the box / left it; LostFocus follows the digit-limit rewrite.
    void GotFocus();
    void LostFocus();

protected:
    void changeEvent(QEvent* evento) override;

private:
    friend class CajaTextoFiltrada;

    // Steps of a key press: what a typed character becomes, or false when it is refused.
    bool booAceptarCaracter(QChar& chCaracter, qsizetype lngLongitud, bool booSeleccion) const;
    // What of an inserted text would enter, each character tested as if typed in turn, the
    // selection (lngSeleccion characters) giving way to the first one accepted.
    QString strFiltrarInsercion(const QString& strTexto, qsizetype lngLongitud, qsizetype lngSeleccion) const;
    void AlRecibirFoco();
    void AlPerderFoco();
    void RecortarDigitos();
    void Colorear(int32_t lngFondo, int32_t lngTexto);

    CajaTextoFiltrada* txt = nullptr;
    QString m_strFormato = QStringLiteral("TEXTO");
    bool m_booSigno = false;
    bool m_booMayusculas = false;
    QString m_strCodigo;
    int32_t m_lngMaxLength = 0;
};

} // namespace PAZ83

#pragma once
// Analyses, completes and checks a Spanish tax identification number: the NIF of a person
// (NIE and the other person kinds included) or the CIF of an entity. The whole analysis runs
// when a value is assigned; the getters read its results.
//
// A person's value: a digit and eight digits, or one of K L M T W X and seven digits, then the
// control letter (mod 23). An entity's value: one of A B C D E F G H N P Q S W, seven digits and
// a control digit or letter (P, Q, S and N take only the letter).
//
// Error codes: 0 none, 1 more than 9 characters, 2 fewer than 9, 3 an entity value that begins
// with a digit, 4 a first character that the class does not allow, 5 a non-digit where a digit
// belongs. A control character that does not match sets no code.
#include "clsValidacion.h"

#include <QString>
#include <cstdint>

namespace ZJ05_ZERARUVI40 {

class clsValNIF {
public:
    clsValNIF();

    // Kind getters: True when the last value was accepted as that class and begins with the
    // kind's letter (a digit for booPFNormal).
    bool booPFNormal() const { return booEsTipo(Clase::PF, u'0'); }
    bool booPFMenorDeEdad() const { return booEsTipo(Clase::PF, u'K'); }
    bool booPFResidenteEnExtranjero() const { return booEsTipo(Clase::PF, u'L'); }
    bool booPFExtranjeroConNie() const { return booEsTipo(Clase::PF, u'X'); }
    bool booPFExtranjeroConNieNoResidente() const { return booEsTipo(Clase::PF, u'M'); }
    bool booPFExtranjeroSinNie() const { return booEsTipo(Clase::PF, u'T'); }
    bool booPFProvisionalQvs() const { return booEsTipo(Clase::PF, u'W'); }
    bool booPJSociedadAnonima() const { return booEsTipo(Clase::PJ, u'A'); }
    bool booPJSociedadLimitada() const { return booEsTipo(Clase::PJ, u'B'); }
    bool booPJSociedadColectiva() const { return booEsTipo(Clase::PJ, u'C'); }
    bool booPJSociedadComanditaria() const { return booEsTipo(Clase::PJ, u'D'); }
    bool booPJComunidadDeBienes() const { return booEsTipo(Clase::PJ, u'E'); }
    bool booPJSociedadCooperativa() const { return booEsTipo(Clase::PJ, u'F'); }
    bool booPJAsociacion() const { return booEsTipo(Clase::PJ, u'G'); }
    bool booPJComunidadDePropietarios() const { return booEsTipo(Clase::PJ, u'H'); }
    bool booPJEntidadNoResidente() const { return booEsTipo(Clase::PJ, u'N'); }
    bool booPJCorporacionLocal() const { return booEsTipo(Clase::PJ, u'P'); }
    bool booPJOrganismoAutonomo() const { return booEsTipo(Clase::PJ, u'Q'); }
    bool booPJOrganoDeLaAdministracion() const { return booEsTipo(Clase::PJ, u'S'); }
    bool booPJOrganismoEstatalLocal() const {
        return booPJCorporacionLocal() || booPJOrganismoAutonomo() || booPJOrganoDeLaAdministracion();
    }
    bool booPJProvisionalQvs() const { return booEsTipo(Clase::PJ, u'W'); }

    // An unknown identifier takes every value as well formed and correct, without zero fill.
    // Changing it analyses the current value again (as a person or entity).
    bool booDesconocido() const { return m_booDesconocido; }
    void booDesconocido(bool p_booDesconocido);

    int16_t intError() const { return m_objValidacion.intError(); }
    // The stored value: trimmed, upper-cased, zero-filled; empty while none is set.
    QString strValor() const { return m_objValidacion.strValor(); }
    bool booVal_Correcto() const { return m_objValidacion.booValor_Correcto(); }

    // Zero-fill short values on assignment; the current value is not analysed again.
    bool booAutoFormato() const { return m_booAutoFormato; }
    void booAutoFormato(bool p_booAutoFormato) { m_booAutoFormato = p_booAutoFormato; }

    bool booPJ() const { return booFormatoCorrecto() && m_booPJ; }
    bool booPF() const { return booFormatoCorrecto() && m_booPF; }
    QString strLetra_Control() const { return booFormatoCorrecto() ? strDe(m_chrLetra_Control) : QString(); }
    QString strDigito_Control() const { return booFormatoCorrecto() ? strDe(m_chrDigito_Control) : QString(); }

    // Person or entity / person only / entity only.
    void strValor(const QString& p_strValor) { Asignar_Valor(p_strValor, 0); }
    void strValorNIF(const QString& p_strValor) { Asignar_Valor(p_strValor, 1); }
    void strValorCIF(const QString& p_strValor) { Asignar_Valor(p_strValor, 2); }

private:
    // The two classes of value: a person's (first characters "0KLXTMW", "0" for any digit) and
    // an entity's ("ABCDEFGHNPQSW").
    enum class Clase { PF, PJ };
    static QStringView strCaracteresClase(Clase p_clase);
    static int16_t intPosicionEnClase(Clase p_clase, QChar p_chr);
    bool booEsTipo(Clase p_clase, QChar p_chrLetra) const;
    int16_t intMarcarTipo(Clase p_clase, QChar p_chr);
    // A control character as its getter gives it (none: the empty text).
    static QString strDe(QChar c) { return c.isNull() ? QString() : QString(c); }
    bool booFormatoCorrecto() const { return m_objValidacion.booFormato_Correcto(); }
    void InicializarResultado();

    bool Asignar_Valor(const QString& p_strValor, int16_t p_intModo);
    bool Analizar(int16_t p_intModo);
    bool Validar(int16_t p_intModo);
    bool AnalizarComoNif();
    bool AnalizarComoCif();
    void ErrorInterno(const char16_t* p_szRutina);

    clsValidacion m_objValidacion;
    bool m_booAutoFormato = false;
    bool m_booDesconocido = false;
    bool m_booPJ = false;
    bool m_booPF = false;
    // Worked out by each analysis; the null character while there is none. Held as characters,
    // not texts, because a recipient list analyses a NIF per recipient.
    QChar m_chrLetra_Control;
    QChar m_chrDigito_Control;
    // What the last analysis marked as the kind: the class, the character (the first one, "0"
    // for a digit) and its position (1-based) in the class, 0 while none is marked or the
    // character is not of the class.
    Clase m_claseMarca = Clase::PF;
    QChar m_chrMarca;
    int16_t m_intMarcaTipo = 0;
};

} // namespace ZJ05_ZERARUVI40

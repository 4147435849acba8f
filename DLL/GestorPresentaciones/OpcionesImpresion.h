#pragma once
// What the print-options windows share: the keyed record of options read and written through
// strValorParametro, the options remembered in "QVS.INI" of the Windows folder (section
// "OPCIONES IMPRESION", keys "Localidad", "Interesado", "Administracion", "Impresora"), the three
// message texts, the required-field refusal and the focus habits of their text boxes. The
// presentation manager's window and the attached-documents library's own use the same file,
// section and keys, so options chosen in one are offered by the other.
#include "Coleccion.h"

#include <QString>
#include <initializer_list>
#include <utility>

class QEvent;
class QLineEdit;
class QWidget;

namespace ZJ05_GESPRE {

class clsOpcionesImpresion {
public:
    // The record's keys with their values at creation; no other key can be written or read.
    explicit clsOpcionesImpresion(std::initializer_list<std::pair<const char*, const char*>> claves);

    // The value under a key (without regard to case). A key that is not in the record is
    // reported ("Get Parametros") and gives the empty text.
    QString strValorParametro(const QString& p_strClave) const;
    // Replaces the value under a key; a key that is not in the record is reported
    // ("Let Parametro") and nothing is stored.
    void strValorParametro(const QString& p_strClave, const QString& p_strValor);

    // For the windows' own keys, which are always there.
    QString strParametro(const char* szClave) const;
    void Parametro(const char* szClave, const QString& strValor);

    // The remembered place, copies and printer into "LOC", "INT", "ADM" and "IMP" (empty, "1",
    // "1", empty where the file or the key is missing).
    void LeerOpcionesImpresion();
    // Those four written in one rewrite of the file: it never holds half of an answer. A file
    // that cannot be read or written is told in a box; the options are then not remembered.
    void GuardarOpcionesImpresion() const;

    // "QVS.INI" in the Windows folder.
    static QString strFicheroOpciones();

private:
    Plataforma::Coleccion m_colParametros;
};

// The windows' three messages, in order: wrong date, file exists, no copies; Spanish or Basque.
void LlenarMensajesImpresion(Plataforma::Coleccion& colMensajes, bool booEspañol);
// "Falta dato obligatorio" in the language.
QString strFaltaDatoObligatorio(bool booEspañol);
// The refusal of a check: the text in a box titled as the window, the focus back to the field.
bool booRechazarOpcion(const QWidget& ventana, const QString& strTexto, QWidget& campo);

// A count of copies: a whole number from 0 to 99 in digits alone, blanks around it ignored; an
// empty text reads 0. False for anything else (".5", "-1", "3x"), p_intCopias then untouched.
bool booNumeroCopias(const QString& strTexto, int16_t& p_intCopias);
// The count as plain decimal text ("07" gives "7", an empty text "0"); a text that is not a count
// comes back trimmed as it was typed, for the window's check to refuse: it never becomes another
// number.
QString strNumeroCopias(const QString& strTexto);
// A copies box takes two digits at most, and nothing but digits, from the keyboard or a paste; a
// text set otherwise (a remembered count) is shown whole, for the window's check to judge.
void SoloCifrasCopias(QLineEdit& txt);

// Focus habits of a text box of the options, from the window's event filter: entering it selects
// its whole text (after the click that gave the focus, which would place the cursor). True when
// the event is the user leaving the box for another control of the window (not a box or another
// window taking the focus): the window then collects and shows its options again.
bool booSalidaDeCaja(QLineEdit& txt, const QEvent& evento);

} // namespace ZJ05_GESPRE

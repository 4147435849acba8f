#pragma once
// What the windows of the program share: their layout in twips, their information boxes, the
// command button with a wrapping caption, the emblem beside a title, the frame kept in the
// middle of its window, and the main window's menu taken over while a child window is active.
#include "SentenciasRegistro.h"
#include "Twips.h"

#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QString>

#include <array>
#include <functional>

#include <exception>

class QAction;
class QDialog;
class QFrame;
class QLabel;
class QMenu;
class QPainter;
class QPixmap;
class QRectF;
class QWidget;

namespace PAZ83::ApoyoVentanas {

// The windows were laid out in twips (Twips.h).
using Plataforma::Px;

inline QRect RcPx(int x, int y, int w, int h) {
    return QRect(Px(x), Px(y), Px(w), Px(h));
}

// The text of the error of an object that is not there.
inline const QString strERR_SIN_OBJETO =
    QStringLiteral("Variable de tipo Object o de bloque With no establecida");

// An information box with the one Accept button (the record classes' own).
using ApoyoRegistro::Informar;

// The subkey list of a payment key (trimmed, any case) with its title message and width; false
// for a key without subkeys.
struct ListaSubclave {
    QString strLista;
    int32_t lngTitulo = 0;
    int32_t lngAncho = 0;
};
bool booListaSubclave(const QString& strClave, ListaSubclave& l);

// The text an exception carries.
QString strDescripcion(const std::exception& e);

// The captions of the named screen in that language on the window, not centred; a screen with
// no definition is told under strTitulo. False when there was none.
bool booPonerPantalla(QWidget& ventana, const QString& strPantalla, const QString& strIdioma,
                      const QString& strTitulo);

// A command button whose caption wraps onto as many lines as its height holds.
class BotonComando : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override;
};

// The shield of the emblem drawn in the box: quartered, with a golden edge of the width given.
void DibujarEscudo(QPainter& p, const QRectF& rc, double dblGrosor);
// The small emblem beside a title, on a transparent square.
QPixmap Escudo(int lado);

// White text on dark blue: the title bands of the windows.
void ColoresTitulo(QWidget& w);
// The type of the control in that size, bold or not.
void PonerFuente(QWidget& w, double dblPuntos, bool booNegrita);
// The type of a title: bold, a third larger than the control's own.
void FuenteTitulo(QWidget& w);

// The raised frame of a list window ("Fra", index 0) at its place in twips.
QFrame* CrearMarcoLista(QWidget& ventana, const QRect& rcTwips);
// The emblem ("imgEscudo") and the title band ("lblTitulo", index 0) at the top of a list
// window's frame, the band intAnchoTwips wide; the emblem comes back through imgEscudo.
QLabel* CrearTituloLista(QFrame& marco, const QString& strTitulo, int intAnchoTwips, QLabel*& imgEscudo);

// Largest point size not above dblPuntos (down to 6) at which the label's text fits its box:
// by height when it wraps, by width when it does not.
void AjustarFuente(QLabel& label, double dblPuntos);
// Every label in the smallest size one of them has.
void IgualarFuentes(const QList<QLabel*>& etiquetas);

// The Examine, Accept and Cancel commands ("Cmd", index 0 to 2) of a window that asks for a
// path: Accept the default, none taken by Enter on its own; Examine in padreExaminar, the others
// in padre; a click hands its index to p_Pulsar.
std::array<QPushButton*, 3> CrearBotonesRuta(QDialog& ventana, QWidget& padreExaminar, QWidget& padre,
                                             const std::function<void(int)>& p_Pulsar);
// What those commands do: nothing accepted yet, then Examine, Accept, or the window closed as
// cancelled.
void PulsarBotonRuta(QDialog& ventana, int intIndice, bool& booAceptado,
                     const std::function<void()>& p_Examinar, const std::function<void()>& p_Aceptar);

// The frame in the middle of its window, raised by intSubida pixels; never pushed off the top
// or the left.
void CentrarMarco(const QWidget& ventana, QWidget& marco, int intSubida);

// The province box of a record window (the control bound to p_strObjeto's "PROVINCIA" on screen
// p_strPantalla) shows the description in the window's language: the one of the record's
// "PROVINCIA_COD", else of the province its text names in either language. A text that names no
// province stays as it is.
void ProvinciaEnIdioma(QWidget& p_Ventana, const QString& p_strPantalla, const QString& p_strObjeto,
                       const Plataforma::Coleccion& p_Registro, const QString& p_strIdioma);

// After a command whose windows or questions took the keyboard: the list window is again its
// area's active child window and its list (the grid "grdLista" of the list control) has the
// focus, so that the list's keys and access keys work without a click.
void DevolverFocoALista(QWidget& ventana, QWidget& lista);

// While a child window of the main window's area is active it shows its own menu in the main
// window's bar (an empty one), the main window's menus hidden; they come back when it ends.
class MenuPrincipalPropio {
public:
    // Takes the bar over (p_booActivo) or gives it back; nothing when it is so already, or
    // when the window is not inside a main window with a menu bar.
    void Poner(QWidget& p_Ventana, QMenu& p_Menu, bool p_booActivo);
    bool booActivo() const { return m_booActivo; }

private:
    QList<QPointer<QAction>> m_accionesOcultas;
    bool m_booActivo = false;
};

} // namespace PAZ83::ApoyoVentanas

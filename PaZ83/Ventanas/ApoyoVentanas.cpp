/*
 * Builds, paints and adjusts the widgets shared by the program's windows, and sets their captions,
 * menu and focus. Nearly all of it is free functions that act on widgets passed in; only
 * MenuPrincipalPropio keeps state between calls, namely what it has hidden. Widgets created here
 * get a Qt parent, which owns them, and carry an object name, often with an Index property to tell
 * apart those that share it. A list window needs its frame first, since the title and emblem are
 * placed inside it. Captions and province texts go through global managers, and a missing manager
 * is tolerated.
 */
#include "ApoyoVentanas.h"

#include "Texto.h"
#include "PAZ83_MAIN.h"
#include "clsDefinicionPantalla.h"
#include "clsGestorPantallas.h"
#include "clsgestorObjetos.h"
#include "ctlTextBox.h"

#include <QAction>
#include <QDialog>
#include <QFont>
#include <QFrame>
#include <QFontMetrics>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace PAZ83::ApoyoVentanas {

// Upper-cases and trims the key before looking it up: " b " gives the list SUBCLAVE_B with title
// 32 and width 6500. When it returns false, l is left as the caller had it.
bool booListaSubclave(const QString& strClave, ListaSubclave& l) {
    static const struct {
        char chClave;
        int32_t lngTitulo;
        int32_t lngAncho;
    } SUBCLAVES[] = {{'B', 32, 6500}, {'F', 33, 6500}, {'G', 34, 6500},
                     {'H', 35, 7000}, {'I', 67, 6500}, {'L', 36, 7500}};
    const QString s = Plataforma::Texto::UCase(Plataforma::Texto::Trim(strClave));
    // Also keeps front() below from being called on an empty text.
    if (s.size() != 1) return false;
    for (const auto& e : SUBCLAVES) {
        if (s.front() == QLatin1Char(e.chClave)) {
            l.strLista = QStringLiteral("SUBCLAVE_") + s;
            l.lngTitulo = e.lngTitulo;
            l.lngAncho = e.lngAncho;
            return true;
        }
    }
    return false;
}

// The bytes of what() are read as UTF-8, so whoever throws must store accented text in that
// encoding.
QString strDescripcion(const std::exception& e) {
    return QString::fromUtf8(e.what());
}

void BotonComando::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton opcion;
    initStyleOption(&opcion);
    // The style draws only the button's body. With the caption left in, it would appear twice,
    // once on a single line beneath the wrapped one.
    opcion.text.clear();
    p.drawControl(QStyle::CE_PushButton, opcion);
    const QRect rc = rect().adjusted(4, 2, -4, -2);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    // TextShowMnemonic turns the ampersand of a caption into an underlined access key, which the
    // style would otherwise have done.
    p.drawText(rc, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, text());
}

// The sides run straight down to 55 % of the height and then curve to a point at the bottom
// centre. In a box of 100 by 100 the right side bends at (100, 55) and ends at (50, 100). The pen
// and the empty brush set for the edge stay on the painter afterwards.
void DibujarEscudo(QPainter& p, const QRectF& rc, double dblGrosor) {
    const double x = rc.x(), y = rc.y(), w = rc.width(), h = rc.height();
    QPainterPath escudo;
    escudo.moveTo(x, y);
    escudo.lineTo(x + w, y);
    escudo.lineTo(x + w, y + h * 0.55);
    escudo.quadTo(x + w, y + h * 0.9, x + w / 2, y + h);
    escudo.quadTo(x, y + h * 0.9, x, y + h * 0.55);
    escudo.closeSubpath();
    p.save();
    // The clip gives the square quarters the curved outline. It is lifted again before the edge is
    // drawn, or the outer half of the line would be cut off.
    p.setClipPath(escudo);
    p.fillRect(QRectF(x, y, w / 2, h / 2), QColor(0xB0, 0x1E, 0x23));
    p.fillRect(QRectF(x + w / 2, y, w / 2, h / 2), QColor(0xF2, 0xF2, 0xF2));
    p.fillRect(QRectF(x, y + h / 2, w / 2, h / 2), QColor(0xF2, 0xF2, 0xF2));
    p.fillRect(QRectF(x + w / 2, y + h / 2, w / 2, h / 2), QColor(0x1E, 0x7A, 0x3C));
    p.restore();
    p.setPen(QPen(QColor(0xC8, 0xA0, 0x3C), dblGrosor));
    p.setBrush(Qt::NoBrush);
    p.drawPath(escudo);
}

QPixmap Escudo(int lado) {
    QPixmap pix(lado, lado);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    // One pixel is left free above and below, enough for the 0.75 that the 1.5 wide edge reaches
    // beyond the outline. For a side of 21 the shield is 16.8 by 19 and starts 2.1 from the left.
    const double w = lado * 0.8, h = lado - 2.0;
    DibujarEscudo(p, QRectF((lado - w) / 2.0, 1.0, w, h), 1.5);
    return pix;
}

void ColoresTitulo(QWidget& w) {
    // A label does not paint its Window colour by itself, so without this the white text would
    // stand on the parent's background.
    w.setAutoFillBackground(true);
    QPalette pal = w.palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 128));
    pal.setColor(QPalette::WindowText, Qt::white);
    w.setPalette(pal);
}

void PonerFuente(QWidget& w, double dblPuntos, bool booNegrita) {
    QFont f = w.font();
    f.setPointSizeF(dblPuntos);
    f.setBold(booNegrita);
    w.setFont(f);
}

// Works from the size the control has now, so it is meant to be applied once: 10 points become 13,
// and a second call would make them 16.9.
void FuenteTitulo(QWidget& w) {
    QFont f = w.font();
    f.setPointSizeF(f.pointSizeF() * 1.3);
    f.setBold(true);
    w.setFont(f);
}

QFrame* CrearMarcoLista(QWidget& ventana, const QRect& rcTwips) {
    auto* marco = new QFrame(&ventana);
    marco->setObjectName(QStringLiteral("Fra"));
    marco->setProperty("Index", 0);
    marco->setFrameShape(QFrame::StyledPanel);
    marco->setFrameShadow(QFrame::Raised);
    marco->setGeometry(RcPx(rcTwips.x(), rcTwips.y(), rcTwips.width(), rcTwips.height()));
    return marco;
}

// Both labels belong to the frame. The emblem ends at 60 + 315 = 375 twips and the band starts at
// 420, so intAnchoTwips counts from there and not from the frame's edge.
QLabel* CrearTituloLista(QFrame& marco, const QString& strTitulo, int intAnchoTwips, QLabel*& imgEscudo) {
    imgEscudo = new QLabel(&marco);
    imgEscudo->setObjectName(QStringLiteral("imgEscudo"));
    imgEscudo->setGeometry(RcPx(60, 180, 315, 315));
    // Drawn at the label's own side, so it is shown without scaling.
    imgEscudo->setPixmap(Escudo(Px(315)));

    auto* titulo = new QLabel(strTitulo, &marco);
    titulo->setObjectName(QStringLiteral("lblTitulo"));
    titulo->setProperty("Index", 0);
    titulo->setGeometry(RcPx(420, 180, intAnchoTwips, 315));
    titulo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    titulo->setIndent(6);
    ColoresTitulo(*titulo);
    PonerFuente(*titulo, 12, true);
    return titulo;
}

// Goes down in half points and stops at the first size that fits; if none does, the last one tried
// stays. The label must already have its text and geometry, and a dblPuntos below 6 leaves its
// font alone.
void AjustarFuente(QLabel& label, double dblPuntos) {
    QFont f = label.font();
    for (double p = dblPuntos; p >= 6.0; p -= 0.5) {
        f.setPointSizeF(p);
        // Set before measuring, because heightForWidth uses the font the label has.
        label.setFont(f);
        // A wrapped text breaks at blanks only: a word wider than the box would be cut.
        const QFontMetrics fm(f);
        bool booPalabras = true;
        for (const QString& strPalabra : label.text().split(u' ', Qt::SkipEmptyParts))
            booPalabras = booPalabras && fm.horizontalAdvance(strPalabra) <= label.width() - 4;
        const bool booCabe = label.wordWrap()
                                 ? booPalabras && label.heightForWidth(label.width()) <= label.height()
                                 : fm.horizontalAdvance(label.text()) <= label.width() - 4;
        if (booCabe) break;
    }
}

// Zero stands for no size seen yet. Sizes 12, 10.5 and 11 all become 10.5; as no font grows, a
// text that fitted its box still does. An empty list changes nothing.
void IgualarFuentes(const QList<QLabel*>& etiquetas) {
    double dblMin = 0;
    for (const QLabel* l : etiquetas)
        if (dblMin == 0 || l->font().pointSizeF() < dblMin) dblMin = l->font().pointSizeF();
    for (QLabel* l : etiquetas) {
        QFont f = l->font();
        f.setPointSizeF(dblMin);
        l->setFont(f);
    }
}

std::array<QPushButton*, 3> CrearBotonesRuta(QDialog& ventana, QWidget& padreExaminar, QWidget& padre,
                                             const std::function<void(int)>& p_Pulsar) {
    const QString textos[3] = {QStringLiteral("Examinar"), QStringLiteral("&Aceptar"),
                               QStringLiteral("&Cancelar")};
    std::array<QPushButton*, 3> cmd{};
    for (int i = 0; i < 3; ++i) {
        cmd[size_t(i)] = new QPushButton(textos[i], i == 0 ? &padreExaminar : &padre);
        cmd[size_t(i)]->setObjectName(QStringLiteral("Cmd"));
        cmd[size_t(i)]->setProperty("Index", i);
        // Buttons in a QDialog are auto-default unless told otherwise, so Enter on a focused
        // Examinar would press it instead of the default Aceptar.
        cmd[size_t(i)]->setAutoDefault(false);
        // The lambda holds its own copy of p_Pulsar, since the reference ends with this call. With
        // the window as context, the connection ends when the window is destroyed.
        QObject::connect(cmd[size_t(i)], &QPushButton::clicked, &ventana, [p_Pulsar, i] { p_Pulsar(i); });
    }
    cmd[1]->setDefault(true);
    return cmd;
}

void PulsarBotonRuta(QDialog& ventana, int intIndice, bool& booAceptado,
                     const std::function<void()>& p_Examinar, const std::function<void()>& p_Aceptar) {
    // Cleared before every command, so an earlier acceptance cannot survive a later Examine or
    // Cancel. Nothing here sets it to true; that is left to the callbacks.
    booAceptado = false;
    switch (intIndice) {
    case 0:
        p_Examinar();
        break;
    case 1:
        p_Aceptar();
        break;
    case 2:
        ventana.reject();
        break;
    default:
        break;
    }
}

bool booPonerPantalla(QWidget& ventana, const QString& strPantalla, const QString& strIdioma,
                      const QString& strTitulo) {
    // A missing manager is treated like a missing definition: the user is told and the result is
    // false.
    const std::shared_ptr<ZJ05_GESPAN::clsDefinicionPantalla> def =
        goGestorPantallas ? goGestorPantallas->Definicion(strPantalla) : nullptr;
    if (!def) {
        Informar(QStringLiteral("No se encuentra la definición de la pantalla '") + strPantalla +
                     QStringLiteral("'."),
                 strTitulo);
        return false;
    }
    def->booInicializarPantalla(ventana, strIdioma, false);
    return true;
}

// A window 800 wide with a frame of 600 puts it at x = 100; with a window of 500 the result would
// be -50 and becomes 0, so the frame's top left corner stays in sight.
void CentrarMarco(const QWidget& ventana, QWidget& marco, int intSubida) {
    const int x = (ventana.width() - marco.width()) / 2;
    const int y = (ventana.height() - marco.height()) / 2 - intSubida;
    marco.move(std::max(0, x), std::max(0, y));
}

void MenuPrincipalPropio::Poner(QWidget& p_Ventana, QMenu& p_Menu, bool p_booActivo) {
    // A second takeover in a row would find the window's own menu in the bar and hide it along
    // with the others.
    if (p_booActivo == m_booActivo) return;
    auto* principal = qobject_cast<QMainWindow*>(p_Ventana.window());
    if (p_booActivo) {
        // Returns with m_booActivo still false, so a later call can take the bar over once the
        // window is inside a main window.
        if (!principal || principal == &p_Ventana || !principal->menuBar()) return;
        QMenuBar* barra = principal->menuBar();
        for (QAction* a : barra->actions()) {
            // Menus that were hidden already are not noted, so that giving the bar back does not
            // reveal them.
            if (!a->isVisible()) continue;
            a->setVisible(false);
            m_accionesOcultas << a;
        }
        // Added after the loop, which would otherwise hide it too.
        barra->addMenu(&p_Menu);
        m_booActivo = true;
    } else {
        if (principal && principal->menuBar()) principal->menuBar()->removeAction(p_Menu.menuAction());
        // An action deleted in the meantime has left a null QPointer and is skipped.
        for (const QPointer<QAction>& a : std::as_const(m_accionesOcultas))
            if (a) a->setVisible(true);
        m_accionesOcultas.clear();
        m_booActivo = false;
    }
}

void ProvinciaEnIdioma(QWidget& p_Ventana, const QString& p_strPantalla, const QString& p_strObjeto,
                       const Plataforma::Coleccion& p_Registro, const QString& p_strIdioma) {
    if (!goGestorPantallas || !goGestorObjetos) return;
    QObject* control = nullptr;
    if (!goGestorPantallas->booObtenerReferenciaControl(p_Ventana, p_strPantalla, p_strObjeto,
                                                        QStringLiteral("PROVINCIA"), control))
        return;
    auto* caja = qobject_cast<ctlTextBox*>(control);
    // An empty box stays empty even when the record has a province code.
    if (!caja || Plataforma::Texto::Trim(caja->Text()).isEmpty()) return;
    QString strCodigo;
    goGestorObjetos->RecuperarValor(p_strObjeto, QStringLiteral("PROVINCIA_COD"), strCodigo, p_Registro);
    QString strTexto = caja->Text();
    int32_t lngCodigo = 0;
    // The search works on a copy of the text, and a record without a code passes 0. The box is
    // written only when a province was found and its text really differs.
    BuscarProvincia(strTexto, p_strIdioma, lngCodigo, static_cast<int32_t>(Plataforma::Texto::Val(strCodigo)));
    if (lngCodigo != 0 && strTexto != caja->Text()) caja->setText(strTexto);
}

// Does nothing for a hidden window. One that is not inside an MDI subwindow skips the activation
// and only gets the focus.
void DevolverFocoALista(QWidget& ventana, QWidget& lista) {
    if (!ventana.isVisible()) return;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(ventana.parentWidget()))
        if (QMdiArea* area = sub->mdiArea(); area && area->activeSubWindow() != sub)
            area->setActiveSubWindow(sub);
    // When the grid is missing or hidden, the list control takes the focus in its place.
    QWidget* rejilla = lista.findChild<QWidget*>(QStringLiteral("grdLista"));
    (rejilla && rejilla->isVisible() ? rejilla : &lista)->setFocus(Qt::OtherFocusReason);
}

} // namespace PAZ83::ApoyoVentanas

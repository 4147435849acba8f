/*
 * Gathers the place, date, copies and printer for a print job. The record m_opciones stands
 * between the boxes and the remembered options: MostrarParametros copies it to the boxes and
 * RecogerParametros copies the boxes back. Each showing that the program asks for refills
 * everything through Form_Load, so strIdioma and booAdministracion must be set before the window
 * is shown. Leaving a box collects and redisplays, which puts the text in its normal form at once.
 * Accepting collects, checks, redisplays, stores and only then closes.
 */
#include "F_IMPRESORA.h"

#include "B_Utilidades_Comun.h"
#include "B_Ventanas.h"
#include "Texto.h"
#include "Twips.h"
#include "clsValFecha.h"

#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include <exception>

namespace DAZJ05 {

namespace {

namespace T = Plataforma::Texto;
using Plataforma::Px;

// Boxes and their captions.
enum { kLOCALIDAD = 0, kINTERESADO = 1, kADMINISTRACION = 2, kFECHA = 3 };

// For texts with letters outside ASCII, such as "Número": these bytes are UTF-8 and a Latin-1
// reading would garble them.
QString U(const char* sz) {
    return QString::fromUtf8(sz);
}

// Places are in twips and relative to the parent, which also owns the control. A negative index
// leaves the "Index" property unset, as for the printer list.
template <class W> W* Crear(QWidget* padre, const char* szNombre, int intIndice, int x, int y, int w, int h) {
    auto* c = new W(padre);
    c->setObjectName(QLatin1String(szNombre));
    if (intIndice >= 0) c->setProperty("Index", intIndice);
    c->setGeometry(Px(x), Px(y), Px(w), Px(h));
    return c;
}

} // namespace

// Builds the controls once, without captions, because the language is set after construction. An
// empty fnHoy falls back to the system clock. Both copy counts start at 1 until remembered values
// are read.
F_IMPRESORA::F_IMPRESORA(QWidget* parent, FuncionHoy fnHoy)
    : QDialog(parent), m_fnHoy(fnHoy ? std::move(fnHoy) : FuncionHoy([] { return QDate::currentDate(); })),
      m_opciones({{"LOC", ""}, {"FEC", ""}, {"IMP", ""}, {"INT", "1"}, {"ADM", "1"}}) {
    setObjectName(QStringLiteral("F_IMPRESORA"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFont(ZJ05_GESPRE::B_Ventanas::FuenteProporcional(6.75));
    setFixedSize(Px(4650), Px(2085));

    m_fra = Crear<QFrame>(this, "Fra", 0, 60, 60, 4545, 1485);
    m_fra->setFrameShape(QFrame::Box);
    m_fra->setFrameShadow(QFrame::Sunken);
    // Caption and box of each option, at the design's window places less the frame's own (60, 60).
    // The captions are a little taller than designed, so that the font's descenders fit; the
    // copies' captions end before their boxes and are right-aligned against them.
    struct Sitio {
        int i, xl, yl, wl, xt, yt, wt;
    };
    // Each entry carries its own index, so the order of this list is free. The date's caption,
    // designed at (300, 240), lands at (240, 180) inside the frame.
    for (const Sitio& c :
         {Sitio{kFECHA, 300, 240, 855, 270, 450, 930}, Sitio{kLOCALIDAD, 1290, 240, 1005, 1260, 450, 2745},
          Sitio{kINTERESADO, 270, 825, 2190, 2550, 810, 630},
          Sitio{kADMINISTRACION, 270, 1110, 2190, 2550, 1095, 645}}) {
        m_lbl[c.i] = Crear<QLabel>(m_fra, "Lbl", c.i, c.xl - 60, c.yl - 60, c.wl, 210);
        m_txt[c.i] = Crear<QLineEdit>(m_fra, "txt", c.i, c.xt - 60, c.yt - 60, c.wt, 240);
    }
    for (int i : {kINTERESADO, kADMINISTRACION}) {
        m_lbl[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_txt[i]->setAlignment(Qt::AlignCenter);
        ZJ05_GESPRE::SoloCifrasCopias(*m_txt[i]);
    }
    // The buddy makes the "&" letter of a caption move the focus to its box. The filter brings
    // every box's keys and focus changes to eventFilter.
    for (int i = 0; i < 4; ++i) {
        m_lbl[i]->setBuddy(m_txt[i]);
        m_txt[i]->installEventFilter(this);
    }
    // Digits only: nothing may be pasted in.
    m_txt[kFECHA]->setContextMenuPolicy(Qt::NoContextMenu);
    // textChanged also fires on setText, so dates written by the program pass through
    // FechaCambiada as typed ones do.
    connect(m_txt[kFECHA], &QLineEdit::textChanged, this, [this](const QString& s) { FechaCambiada(s); });

    m_cboImpresoras = Crear<QComboBox>(this, "cboImpresoras", -1, 120, 1695, 2175, 285);
    m_cboImpresoras->setEditable(false);
    m_cboImpresoras->setStyleSheet(QStringLiteral("QComboBox { background-color: white; }"));

    const int izquierdas[2] = {2385, 3510};
    for (int i = 0; i < 2; ++i) {
        m_cmd[i] = Crear<QPushButton>(this, "Cmd", i, izquierdas[i], 1635, 1095, 375);
        m_cmd[i]->setAutoDefault(true);
    }
    m_cmd[0]->setDefault(true);
    connect(m_cmd[0], &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(m_cmd[1], &QPushButton::clicked, this, [this] { reject(); });

    // The reading order: the date, the place, the copies, the printer, the buttons.
    const QList<QWidget*> orden = {
        m_txt[kFECHA], m_txt[kLOCALIDAD], m_txt[kINTERESADO], m_txt[kADMINISTRACION], m_cboImpresoras,
        m_cmd[0],      m_cmd[1]};
    for (int i = 1; i < orden.size(); ++i)
        setTabOrder(orden[i - 1], orden[i]);
    // Enter moves to the next control; on a button it presses it.
    new B_Utilidades_Comun::clsEnterComoTab(*this); // owned by the window
}

F_IMPRESORA::~F_IMPRESORA() = default;

// Exceptions must not travel through Qt's event handling, so they end here as a message. The
// failed step stops where it threw, and the caller carries on: a failing Form_Load still leaves
// the window centred and shown.
template <class F> void F_IMPRESORA::Protegido(const char* szTitulo, F&& paso) {
    try {
        paso();
    } catch (const std::exception& e) {
        ZJ05_GESPRE::B_Ventanas::MostrarInformacion(QString::fromLocal8Bit(e.what()),
                                                    QLatin1String(szTitulo));
    } catch (...) {
        ZJ05_GESPRE::B_Ventanas::MostrarInformacion(QStringLiteral("Error inesperado"),
                                                    QLatin1String(szTitulo));
    }
}

bool F_IMPRESORA::booEspañol() const {
    return strIdioma == QLatin1String("C");
}

// Not the opposite of booEspañol: a language that is neither "C" nor "E" gets Basque captions with
// the day-first date.
bool F_IMPRESORA::booAñoPrimero() const {
    return strIdioma == QLatin1String("E");
}

// A spontaneous show comes from the window system, for instance on restoring a minimised window.
// Refilling then would wipe what the user had typed.
void F_IMPRESORA::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        Protegido("Form_Load", [this] { Form_Load(); });
        ZJ05_GESPRE::B_Ventanas::Centrar(*this, true);
    }
    QDialog::showEvent(event);
}

// The order matters: the printer list must be filled before MostrarParametros looks for the
// remembered printer in it, and the record must be read before it is shown. Both flags are cleared
// first, as the same window can be shown again.
void F_IMPRESORA::Form_Load() {
    const bool e = booEspañol();
    booAceptarPulsado = false;
    m_booCerrando = false;

    // 1-2. Captions by language and by the administration's box, which shows only with it.
    m_cmd[0]->setText(e ? QStringLiteral("&Aceptar") : QStringLiteral("&Onartu"));
    m_cmd[1]->setText(e ? QStringLiteral("&Cancelar") : QStringLiteral("&Ezeztatu"));
    m_lbl[kLOCALIDAD]->setText(e ? QStringLiteral("&Localidad") : QStringLiteral("&Herria"));
    if (e)
        m_lbl[kINTERESADO]->setText(booAdministracion ? QStringLiteral("Copias &Interesado")
                                                      : U("&Número de copias"));
    else
        m_lbl[kINTERESADO]->setText(booAdministracion ? QStringLiteral("&Interesatuaren Kopiak")
                                                      : QStringLiteral("Aldakien &Kopurua"));
    m_lbl[kADMINISTRACION]->setVisible(booAdministracion);
    m_txt[kADMINISTRACION]->setVisible(booAdministracion);
    m_lbl[kADMINISTRACION]->setText(e ? U("Copias Ad&ministración")
                                      : QStringLiteral("Ad&ministrazioaren Kopiak"));
    m_lbl[kFECHA]->setText(e ? QStringLiteral("&Fecha") : QStringLiteral("&Data"));

    m_cboImpresoras->setAccessibleName(e ? QStringLiteral("Impresora") : QStringLiteral("Inprimagailua"));

    // 3. Messages.
    ZJ05_GESPRE::LlenarMensajesImpresion(colMensajes, e);

    // 4. Lengths and title.
    m_txt[kLOCALIDAD]->setMaxLength(20);
    // The copies boxes: two digits by their validator, not by a length that would cut a
    // remembered "100" down to 10 copies instead of refusing it.
    m_txt[kFECHA]->setMaxLength(10);
    setWindowTitle(e ? U("Opciones de Impresión") : QStringLiteral("Inprimatzeko aukerak"));

    // 5. The printers, the current one selected ("PDF" is always there).
    m_cmd[0]->setEnabled(ZJ05_GESPRE::B_Ventanas::booLlenarImpresoras(*m_cboImpresoras));

    // 6-7. Today's date in this window's layout, and the remembered options.
    m_opciones.Parametro("FEC", T::FormatoFecha(m_fnHoy(), booAñoPrimero() ? u"yyyy/mm/dd" : u"dd/mm/yyyy"));
    m_opciones.LeerOpcionesImpresion();

    // 8.
    MostrarParametros();
    m_txt[kFECHA]->setFocus(Qt::OtherFocusReason);
}

void F_IMPRESORA::MostrarParametros() {
    m_txt[kLOCALIDAD]->setText(m_opciones.strParametro("LOC"));
    const QString strInt = m_opciones.strParametro("INT");
    // A count that is no number leaves the box as it is; none or fewer than one show as 1.
    if (T::booIsNumeric(strInt) || T::Trim(strInt).isEmpty())
        m_txt[kINTERESADO]->setText(T::Val(strInt) > 0 ? strInt : QStringLiteral("1"));
    // Shown just as the record has it, zero included, unlike the count above.
    m_txt[kADMINISTRACION]->setText(m_opciones.strParametro("ADM"));
    m_txt[kFECHA]->setText(m_opciones.strParametro("FEC"));
    // A remembered printer that is no longer in the list gives -1, and the current one chosen by
    // Form_Load stays selected.
    const int i =
        m_cboImpresoras->findText(m_opciones.strParametro("IMP"), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0) m_cboImpresoras->setCurrentIndex(i);
}

// Only normalises and refuses nothing: " bilbao " becomes "BILBAO". With no printer selected an
// empty name is recorded. Judging the values is left to booValidarOpciones.
void F_IMPRESORA::RecogerParametros() {
    m_opciones.Parametro("LOC", T::Trim(T::UCase(m_txt[kLOCALIDAD]->text())));
    m_opciones.Parametro("INT", ZJ05_GESPRE::strNumeroCopias(m_txt[kINTERESADO]->text()));
    m_opciones.Parametro("ADM", ZJ05_GESPRE::strNumeroCopias(m_txt[kADMINISTRACION]->text()));
    m_opciones.Parametro("FEC", T::Trim(m_txt[kFECHA]->text()));
    m_opciones.Parametro("IMP",
                         m_cboImpresoras->currentIndex() >= 0 ? m_cboImpresoras->currentText() : QString());
}

// Reads mostly from the record, so RecogerParametros must have run just before. The checks go in
// order, place, date, then copies, and the first one that fails ends the method with its message
// and its box.
bool F_IMPRESORA::booValidarOpciones() {
    const QString strFalta = ZJ05_GESPRE::strFaltaDatoObligatorio(booEspañol());
    if (m_opciones.strParametro("LOC").isEmpty())
        return ZJ05_GESPRE::booRechazarOpcion(*this, strFalta, *m_txt[kLOCALIDAD]);
    if (m_opciones.strParametro("FEC").isEmpty())
        return ZJ05_GESPRE::booRechazarOpcion(*this, strFalta, *m_txt[kFECHA]);
    // The validator shares the window's clock, which settles the century of a two-digit year. Its
    // layout is set before the text, so that the text is read in the order of the current
    // language.
    ZJ05_ZERARUVI40::clsValFecha valFecha(m_fnHoy);
    valFecha.Formato(booAñoPrimero() ? ZJ05_ZERARUVI40::tipffaaaammdd : ZJ05_ZERARUVI40::tipffDDMMAAAA);
    const QString strFecha = T::Trim(m_txt[kFECHA]->text());
    valFecha.strValor(strFecha);
    if (!valFecha.booVal_Correcto())
        return ZJ05_GESPRE::booRechazarOpcion(*this, colMensajes.Item(1).strCStr(), *m_txt[kFECHA]);
    // The printed date keeps this window's layout, as typed.
    m_opciones.Parametro("FEC", strFecha);
    // Each count shown is a whole number of copies; the counts shown decide: a hidden
    // administration count of 1 must not let 0 copies through, which would print nothing after
    // the window accepted.
    int32_t lngCopias = 0;
    for (const int i : {kINTERESADO, kADMINISTRACION}) {
        if (i == kADMINISTRACION && !booAdministracion) continue;
        int16_t intCopias = 0;
        if (!ZJ05_GESPRE::booNumeroCopias(m_opciones.strParametro(i == kINTERESADO ? "INT" : "ADM"),
                                          intCopias))
            return ZJ05_GESPRE::booRechazarOpcion(
                *this,
                booEspañol()
                    ? U("El número de copias ha de ser un número entero de 0 a 99.")
                    : QStringLiteral("Aldaki kopuruak 0tik 99ra bitarteko zenbaki osoa izan behar du."),
                *m_txt[i]);
        lngCopias += intCopias;
    }
    // Two zeros each pass the range check but add up to 0 and are refused here; 0 and 2 pass with
    // a total of 2.
    if (lngCopias < 1)
        return ZJ05_GESPRE::booRechazarOpcion(*this, colMensajes.Item(3).strCStr(), *m_txt[kINTERESADO]);
    return true;
}

// booAceptarPulsado turns true only after the options are stored, so a failed check or an
// exception leaves the window open and not accepted. m_booCerrando is set before accept(), because
// hiding the window takes the focus from a box and would otherwise collect and redisplay once
// more.
void F_IMPRESORA::Aceptar() {
    Protegido("Cmd_click", [this] {
        booAceptarPulsado = false;
        RecogerParametros();
        if (!booValidarOpciones()) return;
        MostrarParametros();
        m_opciones.GuardarOpcionesImpresion();
        booAceptarPulsado = true;
        m_booCerrando = true;
        accept();
    });
}

// The record may already hold edits collected when a box lost the focus, so a caller must go by
// booAceptarPulsado and not by the values.
void F_IMPRESORA::reject() {
    booAceptarPulsado = false;
    m_booCerrando = true;
    QDialog::reject();
}

// Adds the separator once a group of digits is complete: "12" becomes "12/" and "12/05" becomes
// "12/05/", or "2024" becomes "2024/" with the year first. The setText below calls this method
// again, but the new length, 3 after "12", is no separator place, so it stops there. A full date
// of 10 characters passes untouched.
void F_IMPRESORA::FechaCambiada(const QString& strTexto) {
    const int n = static_cast<int>(strTexto.size());
    const bool booSeparador = booAñoPrimero() ? (n == 4 || n == 7) : (n == 2 || n == 5);
    if (!booSeparador || strTexto.endsWith(u'/')) return;
    m_txt[kFECHA]->setText(strTexto + u'/');
    m_txt[kFECHA]->setCursorPosition(n + 1);
}

// Returning true consumes the event, so the box never sees it; whatever is not handled goes on to
// QDialog.
bool F_IMPRESORA::eventFilter(QObject* objeto, QEvent* evento) {
    auto* txt = qobject_cast<QLineEdit*>(objeto);
    if (txt == nullptr) return QDialog::eventFilter(objeto, evento);
    switch (evento->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // Collecting and showing again on leaving a box lets the user see the normalised value
        // before accepting.
        if (ZJ05_GESPRE::booSalidaDeCaja(*txt, *evento) && !m_booCerrando) {
            RecogerParametros();
            MostrarParametros();
        }
        break;
    case QEvent::KeyPress: {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        const QString strTexto = tecla->text();
        // Ctrl and Alt combinations do not count as characters, so the captions' shortcuts still
        // work from inside a box.
        const bool booCaracter = !strTexto.isEmpty() && strTexto.at(0).isPrint() &&
                                 !(tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (txt == m_txt[kFECHA]) {
            // Emptying the whole box avoids a trap: deleting only the slash of "12/" would leave
            // "12", and FechaCambiada would put the slash straight back.
            if (tecla->key() == Qt::Key_Backspace || tecla->key() == Qt::Key_Delete) {
                txt->clear();
                return true;
            }
            if (tecla->matches(QKeySequence::Paste) || tecla->matches(QKeySequence::Cut) ||
                tecla->matches(QKeySequence::Undo) || tecla->matches(QKeySequence::Redo))
                return true;
            // Digits pass; any other character is dropped; moving keys work as ever.
            if (booCaracter)
                return !(strTexto.size() == 1 && strTexto.at(0) >= u'0' && strTexto.at(0) <= u'9');
            break;
        }
        // Only a character that changes in upper case is replaced here; digits and capitals take
        // the normal path. insert() replaces the selection and respects the box's length and
        // validator, as typing does.
        if (booCaracter) {
            const QString strMayusculas = T::UCase(strTexto);
            if (strMayusculas != strTexto) {
                txt->insert(strMayusculas);
                return true;
            }
        }
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(objeto, evento);
}

} // namespace DAZJ05

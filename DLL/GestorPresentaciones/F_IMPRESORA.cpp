/*
 * Builds the print-options window once and reloads it each time the program shows it, from the
 * public members the caller has set by then. Values travel through the keyed record m_opciones:
 * Form_Load prepares it, MostrarParametros copies it to the controls and RecogerParametros copies
 * the controls back, tidied. Leaving a box of the print frame runs that round trip. Aceptar
 * gathers, checks, shows and saves in that order, so the checks read the record and not the
 * controls. The caller looks at booAceptarPulsado first and then reads the record.
 */
#include "F_IMPRESORA.h"

#include "BFG_FIC.h"
#include "B_Ventanas.h"
#include "Dialogos.h"
#include "Texto.h"
#include "clsGesMSG.h"
#include "clsValFecha.h"

#include <QShowEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

namespace ZJ05_GESPRE {

namespace {

namespace T = Plataforma::Texto;
using namespace B_Ventanas;
using Plataforma::Variante;

// Fields of the print frame.
enum { kLOCALIDAD = 0, kINTERESADO = 1, kADMINISTRACION = 2, kFECHA = 3 };
// Labels.
enum {
    // These values index m_lbl. The constructor puts labels up to kLBL_FECHA in the print frame
    // and the later ones in the Internet frame, so a new label must go on the right side of that
    // limit.
    kLBL_LOCALIDAD = 0,
    kLBL_COPIAS = 1,
    kLBL_ADMINISTRACION = 2,
    kLBL_FECHA = 3,
    kLBL_FICHERO = 4,
    kLBL_HOJA = 5
};

// The option boxes: record key, value when checked, value when not.
constexpr std::array<std::array<const char*, 3>, 4> OPCIONES = {
    {{"APL", "S", "N"}, {"DEU", "S", "N"}, {"SUS", "S", " "}, {"COM", "C", " "}}};

// Sizes are in twips and pass through Px before use. The height is that of the window without
// option frames, where the buttons end at 1530 + 375 = 1905. An option frame runs from 1980 to
// 2370, so Form_Load has to make the window taller to show one whole.
constexpr int lngALTO_VENTANA = 2025;
constexpr int lngANCHO_VENTANA = 4650;
constexpr int lngALTO_MARCO_OPCIONES = 390;
constexpr int lngARRIBA_MARCO_OPCIONES = 1980;

// Reads the bytes as UTF-8, which the accented texts need to come through whole.
QString U(const char* sz) {
    return QString::fromUtf8(sz);
}

// The parent owns the new control, so nothing here is deleted by hand. Controls of one group share
// an object name, such as "Lbl", and the "Index" property tells them apart; -1 leaves that
// property unset for a control that stands alone.
template <class W> W* Crear(QWidget* padre, const char* szNombre, int intIndice = -1) {
    auto* w = new W(padre);
    w->setObjectName(QLatin1String(szNombre));
    if (intIndice >= 0) w->setProperty("Index", intIndice);
    return w;
}

} // namespace

// Creates the controls and ties them to their handlers. Texts, visibility and final size wait for
// Form_Load, because the language and mode members can still change after construction. An empty
// fnHoy is replaced by the system date, so m_fnHoy can be called without a test.
F_IMPRESORA::F_IMPRESORA(QWidget* parent, FuncionHoy fnHoy)
    : QDialog(parent), m_fnHoy(fnHoy ? std::move(fnHoy) : FuncionHoy([] { return QDate::currentDate(); })),
      // The record's keys with their values at creation.
      m_opciones({{"LOC", ""},
                  {"FEC", ""},
                  {"IMP", ""},
                  {"INT", "1"},
                  {"ADM", "1"},
                  {"FIN", ""},
                  {"APL", "N"},
                  {"DEU", "N"},
                  {"SUS", " "},
                  {"COM", " "}}) {

    setObjectName(QStringLiteral("F_IMPRESORA"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFont(FuenteProporcional(6.75));
    setFixedSize(Px(lngANCHO_VENTANA), Px(lngALTO_VENTANA));

    m_fraImpresion = Crear<QFrame>(this, "fraImpresion");
    m_fraInternet = Crear<QFrame>(this, "fraInternet");
    for (QFrame* f : {m_fraImpresion, m_fraInternet}) {
        f->setFrameShape(QFrame::Box);
        f->setFrameShadow(QFrame::Sunken);
    }

    for (int i = 0; i < 6; ++i) {
        m_lbl[i] = Crear<QLabel>(i <= kLBL_FECHA ? m_fraImpresion : m_fraInternet, "Lbl", i);
    }
    for (int i = 0; i < 4; ++i) {
        m_txt[i] = Crear<QLineEdit>(m_fraImpresion, "Txt", i);
        // The filter is what turns typed letters into capitals and tidies the values when the
        // focus leaves a box.
        m_txt[i]->installEventFilter(this);
    }
    Colocar(*m_lbl[kLBL_FECHA], 120, 210, 930, 210);
    Colocar(*m_txt[kFECHA], 120, 435, 930, 240);
    Colocar(*m_lbl[kLBL_LOCALIDAD], 1680, 210, 2745, 210);
    Colocar(*m_txt[kLOCALIDAD], 1680, 435, 2745, 240);
    // The copies labels take a second line when their text needs it ("Administrazioaren Kopiak").
    Colocar(*m_lbl[kLBL_COPIAS], 120, 930, 1500, 405);
    Colocar(*m_txt[kINTERESADO], 1680, 960, 630, 285);
    Colocar(*m_lbl[kLBL_ADMINISTRACION], 2370, 930, 1365, 405);
    Colocar(*m_txt[kADMINISTRACION], 3780, 960, 645, 285);
    for (int i : {kLBL_COPIAS, kLBL_ADMINISTRACION}) {
        m_lbl[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_lbl[i]->setWordWrap(true);
    }
    for (int i : {kINTERESADO, kADMINISTRACION}) {
        m_txt[i]->setAlignment(Qt::AlignCenter);
        SoloCifrasCopias(*m_txt[i]);
    }

    m_txtFichero = Crear<QLineEdit>(m_fraInternet, "txtFichero");
    // The user cannot type a file name here, so "FIN" has to be in the record before the window is
    // shown; an empty one is refused by booValidarOpciones.
    m_txtFichero->setReadOnly(true);
    m_txtFichero->setStyleSheet(QStringLiteral("QLineEdit { background-color: #FFFFC0; }"));
    m_txtFichero->installEventFilter(this);
    m_lbl[kLBL_HOJA]->setWordWrap(true);

    m_cboImpresoras = Crear<QComboBox>(this, "cboImpresoras");
    m_cboImpresoras->setEditable(false);

    for (int i = 0; i < 2; ++i) {
        m_cmd[i] = Crear<QPushButton>(this, "Cmd", i);
        // Without this a button would become the default one just by taking the focus; the accept
        // button is made the fixed default below.
        m_cmd[i]->setAutoDefault(false);
    }
    // Lays the controls out at the designed width. Form_Load repeats it once the title, and so the
    // real width, is known.
    Distribuir(0);
    m_cmd[0]->setDefault(true);
    connect(m_cmd[0], &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(m_cmd[1], &QPushButton::clicked, this, [this] { reject(); });

    m_fraAplazamiento = Crear<QFrame>(this, "fraAplazamiento");
    m_fraTipoDeclaracion = Crear<QFrame>(this, "fraTipoDeclaracion");
    for (QFrame* f : {m_fraAplazamiento, m_fraTipoDeclaracion}) {
        f->setFrameShape(QFrame::Box);
        f->setFrameShadow(QFrame::Sunken);
        Colocar(*f, 45, lngARRIBA_MARCO_OPCIONES, 4545, lngALTO_MARCO_OPCIONES);
        f->hide();
    }
    // chk(0) and chk(1) in the deferral frame, chk(3) and chk(2) in the return-type frame.
    for (int i = 0; i < 4; ++i) {
        m_chk[i] = Crear<QCheckBox>(i < 2 ? m_fraAplazamiento : m_fraTipoDeclaracion, "chk", i);
        // Boxes 0 and 3 take the left column, so in the return-type frame chk(3) stands before
        // chk(2), as the tab order below expects.
        const bool booIzquierda = i == 0 || i == 3;
        Colocar(*m_chk[i], booIzquierda ? 120 : 2340, 75, 2100, 240);
        connect(m_chk[i], &QCheckBox::toggled, this, [this, i](bool b) { MarcarOpcion(i, b); });
    }

    // Tab follows the reading order: the date, the place, the copies, the printer, the buttons
    // and the option boxes (the return-type frame stands above the deferral frame).
    const QList<QWidget*> orden = {
        m_txt[kFECHA], m_txt[kLOCALIDAD], m_txt[kINTERESADO], m_txt[kADMINISTRACION],
        m_txtFichero,  m_cboImpresoras,   m_cmd[0],           m_cmd[1],
        m_chk[3],      m_chk[2],          m_chk[0],           m_chk[1]};
    // Each call puts one control right after its predecessor, so the pairs must be linked from
    // first to last for the chain to hold.
    for (int i = 1; i < orden.size(); ++i)
        setTabOrder(orden[i - 1], orden[i]);
    IntroPulsaBotones(*this);
}

F_IMPRESORA::~F_IMPRESORA() = default;

QString F_IMPRESORA::strFicheroOpciones() {
    return clsOpcionesImpresion::strFicheroOpciones();
}

// The comparison is exact: "c" or " C" would give the Basque texts.
bool F_IMPRESORA::booEspañol() const {
    return strIdioma == QLatin1String("C");
}

QString F_IMPRESORA::strParametro(const char* szClave) const {
    return m_opciones.strParametro(szClave);
}

void F_IMPRESORA::Parametro(const char* szClave, const QString& strValor) {
    m_opciones.Parametro(szClave, strValor);
}

QString F_IMPRESORA::strValorParametro(const QString& p_strClave) const {
    return m_opciones.strValorParametro(p_strClave);
}

void F_IMPRESORA::strValorParametro(const QString& p_strClave, const QString& p_strValor) {
    m_opciones.strValorParametro(p_strClave, p_strValor);
}

// A spontaneous event comes from the window system, for instance when a minimised window is
// restored; loading then would throw away what the user has typed. Centring follows Form_Load
// because that call settles the size.
void F_IMPRESORA::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        Form_Load();
        Centrar(*this, true);
    }
    QDialog::showEvent(event);
}

// Widens the frames, the file box and the printer list, and shifts the buttons by the same amount.
// With lngExtra 0 the second button ends at 3495 + 1095 = 4590, the right edge of the frames (45 +
// 4545); with 900 both edges move to 5490. Positions are worked out from the design each time, so
// repeated calls do not add up.
void F_IMPRESORA::Distribuir(int32_t lngExtra) {
    for (QFrame* f : {m_fraImpresion, m_fraInternet})
        Colocar(*f, 45, 0, 4545 + lngExtra, 1485);
    Colocar(*m_lbl[kLBL_FICHERO], 120, 210, 3960 + lngExtra, 210);
    Colocar(*m_txtFichero, 120, 435, 3960 + lngExtra, 285);
    Colocar(*m_lbl[kLBL_HOJA], 120, 960, 4305 + lngExtra, 420);
    Colocar(*m_cboImpresoras, 45, 1560, 2175 + lngExtra, 315);
    for (int i = 0; i < 2; ++i)
        Colocar(*m_cmd[i], (i == 0 ? 2340 : 3495) + lngExtra, 1530, 1095, 375);
}

// Brings the whole window in line with the public members and the record. The title must be set
// before its width is measured, and the printer list filled before MostrarParametros looks for the
// remembered printer in it.
void F_IMPRESORA::Form_Load() {
    const bool e = booEspañol();
    booAceptarPulsado = false;
    // The previous showing left this true; without the reset, leaving a box would no longer tidy
    // its value.
    m_booCerrando = false;

    // 1. Texts by language.
    m_cmd[0]->setText(e ? QStringLiteral("&Aceptar") : QStringLiteral("&Onartu"));
    m_cmd[1]->setText(e ? QStringLiteral("&Cancelar") : QStringLiteral("&Utzi"));
    m_lbl[kLBL_LOCALIDAD]->setText(e ? QStringLiteral("Localidad") : QStringLiteral("Herria"));
    if (booAdministracion)
        m_lbl[kLBL_COPIAS]->setText(e ? QStringLiteral("Copias Interesado")
                                      : QStringLiteral("Interesatuaren Kopiak"));
    else
        m_lbl[kLBL_COPIAS]->setText(e ? U("Número de copias") : QStringLiteral("Aldakien Kopurua"));
    m_lbl[kLBL_ADMINISTRACION]->setText(e ? U("Copias Administración")
                                          : QStringLiteral("Administrazioaren Kopiak"));
    m_lbl[kLBL_FECHA]->setText(e ? QStringLiteral("Fecha") : QStringLiteral("Data"));
    m_lbl[kLBL_FICHERO]->setText(e ? QStringLiteral("Fichero Internet")
                                   : QStringLiteral("Interneteko Fitxategia"));
    m_lbl[kLBL_HOJA]->setText(e ? U("Impresión de la Hoja Informativa de las presentaciones telemáticas")
                                : QStringLiteral("Aurkezpen telematikoen informazio orriaren inprimaketa"));
    m_chk[0]->setText(e ? QStringLiteral("Solicitud de Aplazamiento")
                        : QStringLiteral("Gerorapen eskabidea"));
    m_chk[1]->setText(e ? QStringLiteral("Reconocimiento de Deuda")
                        : QStringLiteral("Zorraren aintzatespena"));
    m_chk[2]->setText(e ? QStringLiteral("Sustitutiva") : QStringLiteral("Ordezkoa"));
    m_chk[3]->setText(e ? QStringLiteral("Complementaria") : QStringLiteral("Osagarria"));

    // 2. The administration count only in the two-count layout.
    m_txt[kADMINISTRACION]->setVisible(booAdministracion);
    m_lbl[kLBL_ADMINISTRACION]->setVisible(booAdministracion);

    // 3. Messages.
    LlenarMensajesImpresion(colMensajes, e);

    // 4. Field lengths.
    m_txt[kLOCALIDAD]->setMaxLength(20);
    // The copies boxes: two digits by their validator, not by a length that would cut a
    // remembered "100" down to 10 copies instead of refusing it.
    m_txt[kFECHA]->setMaxLength(10);

    // 5. All four boxes start unchecked.
    for (QCheckBox* c : m_chk) {
        // Keeps this reset from reaching MarcarOpcion, which is meant for the user's choices.
        const QSignalBlocker bloqueo(c);
        c->setChecked(false);
    }

    // 6. Mode: frames, size and title.
    int lngAlto = lngALTO_VENTANA;
    if (booImpresion) {
        m_fraImpresion->show();
        m_fraInternet->hide();
        // Frames stack from 1980 in steps of 440 (390 plus a gap of 50), and the window grows by
        // the same step. With both enabled, the return-type frame is at 1980, the deferral frame
        // at 2420, and the window is 2025 + 880 = 2905 high. A frame that is not enabled leaves no
        // hole.
        int lngArriba = lngARRIBA_MARCO_OPCIONES;
        for (auto [f, booMostrar] : {std::pair{m_fraTipoDeclaracion, booHabilCompleSustit},
                                     std::pair{m_fraAplazamiento, booHabilDeudaAplaza}}) {
            f->setVisible(booMostrar);
            if (!booMostrar) continue;
            // Both shown: one under the other.
            Colocar(*f, 45, lngArriba, 4545, lngALTO_MARCO_OPCIONES);
            lngArriba += lngALTO_MARCO_OPCIONES + 50;
            lngAlto += lngALTO_MARCO_OPCIONES + 50;
        }
        setWindowTitle(e ? U("Opciones de Impresión") : QStringLiteral("Inprimatzeko aukerak"));
    } else {
        m_fraImpresion->hide();
        m_fraAplazamiento->hide();
        m_fraTipoDeclaracion->hide();
        m_fraInternet->show();
        setWindowTitle(e ? QStringLiteral("Obtener fichero para presentar por Internet")
                         : QStringLiteral("Eskuratu Interneten bidez aurkezteko Fitxategia"));
    }
    // A title the window manager would cut widens the window: the frames, the file's box and the
    // printer list take the room, the buttons stay at the right edge.
    const int32_t lngExtra =
        std::max(0, Twips(Plataforma::intAnchoParaTitulo(windowTitle()) - Px(lngANCHO_VENTANA)));
    // The extra width is zero when the title fits the designed window, and is measured afresh at
    // each showing, so a wide title in one mode does not leave the other mode wide.
    Distribuir(lngExtra);
    setFixedSize(Px(lngANCHO_VENTANA + lngExtra), Px(lngAlto));

    // 7-8. The printers, the current one selected ("PDF" is always there).
    m_cmd[0]->setEnabled(booLlenarImpresoras(*m_cboImpresoras));

    // 9-10. Today's date and the remembered options.
    Parametro("FEC", T::FormatoFecha(m_fnHoy(), u"dd/mm/yyyy"));
    // Must come before MostrarParametros, which would otherwise show the values held before the
    // reading.
    m_opciones.LeerOpcionesImpresion();

    // 11.
    MostrarParametros();
}

// Copies the record to the controls. The four option boxes are left out: Form_Load has cleared
// them, and from then on their state goes only from the boxes to the record.
void F_IMPRESORA::MostrarParametros() {
    m_txt[kLOCALIDAD]->setText(strParametro("LOC"));
    m_txt[kINTERESADO]->setText(strParametro("INT"));
    m_txt[kADMINISTRACION]->setText(strParametro("ADM"));
    m_txt[kFECHA]->setText(strParametro("FEC"));
    m_txtFichero->setText(strParametro("FIN"));
    // A remembered printer that is no longer in the list gives -1, and the selection already made
    // when the list was filled stays.
    const int i = m_cboImpresoras->findText(strParametro("IMP"), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0) m_cboImpresoras->setCurrentIndex(i);
}

// Copies every control to the record, hidden ones included. The place is put in capitals here as
// well, which covers pasted text that the key filter does not see. With no printer selected, "IMP"
// becomes empty.
void F_IMPRESORA::RecogerParametros() {
    Parametro("LOC", T::Trim(T::UCase(m_txt[kLOCALIDAD]->text())));
    Parametro("FEC", T::Trim(m_txt[kFECHA]->text()));
    Parametro("IMP", m_cboImpresoras->currentIndex() >= 0 ? m_cboImpresoras->currentText() : QString());
    Parametro("INT", strNumeroCopias(m_txt[kINTERESADO]->text()));
    Parametro("ADM", strNumeroCopias(m_txt[kADMINISTRACION]->text()));
    Parametro("FIN", T::Trim(m_txtFichero->text()));
    // The position in OPCIONES is also the index of the box. Box 3 checked stores "C" under "COM";
    // unchecked, it stores a blank and not an empty text.
    for (size_t i = 0; i < OPCIONES.size(); ++i)
        Parametro(OPCIONES[i][0], U(m_chk[i]->isChecked() ? OPCIONES[i][1] : OPCIONES[i][2]));
}

// Checks the record, so RecogerParametros must have run just before. The checks stop at the first
// refusal, and a true result lets Aceptar save and close. Internet mode looks only at the file
// name; place, date and copies belong to print mode.
bool F_IMPRESORA::booValidarOpciones() {
    const QString strFalta = strFaltaDatoObligatorio(booEspañol());
    // Ends the check with one message and hands over the field at fault, so each refusal is tied
    // to the control the user has to correct.
    auto Rechazar = [this](const QString& strTexto, QWidget* campo) {
        return booRechazarOpcion(*this, strTexto, *campo);
    };
    if (!booImpresion) {
        const QString strFichero = strParametro("FIN");
        if (strFichero.isEmpty()) return Rechazar(strFalta, m_txtFichero);
        // An existing file is a question, not an error: Yes goes on, and any other answer returns
        // false and leaves the window open.
        if (BFG_FIC::booExisteFichero(strFichero))
            return Plataforma::MsgBox(colMensajes.Item(2).strCStr(), Plataforma::BotonesDialogo::SiNo,
                                      Plataforma::IconoDialogo::Informacion,
                                      windowTitle()) == Plataforma::RespuestaDialogo::Si;
        return true;
    }
    if (strParametro("LOC").isEmpty()) return Rechazar(strFalta, m_txt[kLOCALIDAD]);
    if (strParametro("FEC").isEmpty()) return Rechazar(strFalta, m_txt[kFECHA]);
    // Gets the same source of today's date as the window, so both work from one day even when the
    // caller supplies its own.
    ZJ05_ZERARUVI40::clsValFecha valFecha(m_fnHoy);
    valFecha.strValor(strParametro("FEC"));
    if (!valFecha.booVal_Correcto()) return Rechazar(colMensajes.Item(1).strCStr(), m_txt[kFECHA]);
    // The runs take day, month and year from fixed places of the date: it is kept in one layout.
    Parametro("FEC", valFecha.strFechaS_ddmmaaaa(Variante(QStringLiteral("/"))));
    // Each count shown is a whole number of copies; one that is hidden (the single-count layout)
    // does not take part.
    int lngCopias = 0;
    for (auto [szClave, intCampo] :
         {std::pair{"INT", int(kINTERESADO)}, std::pair{"ADM", int(kADMINISTRACION)}}) {
        // The hidden count may still hold its initial "1", so it must not take part: with one
        // count on show, "INT" at 0 is refused even though "ADM" is 1.
        if (intCampo == kADMINISTRACION && !booAdministracion) continue;
        int16_t intCopias = 0;
        if (!booNumeroCopias(strParametro(szClave), intCopias))
            return Rechazar(objGestorMensajes ? objGestorMensajes->strMensaje(
                                                    QStringLiteral("M_COPIAS_NO_VALIDAS"),
                                                    booEspañol() ? QStringLiteral("C") : QStringLiteral("E"))
                                              : QString(),
                            m_txt[intCampo]);
        lngCopias += intCopias;
    }
    // Either count may be zero as long as the sum is not: 0 and 2 pass, 0 and 0 are refused.
    if (lngCopias == 0) return Rechazar(colMensajes.Item(3).strCStr(), m_txt[kINTERESADO]);
    return true;
}

// When a check fails the window stays open with booAceptarPulsado false, and nothing is saved. On
// success the record is shown again first, because the check may have rewritten the date in its
// fixed layout.
void F_IMPRESORA::Aceptar() {
    booAceptarPulsado = false;
    RecogerParametros();
    if (!booValidarOpciones()) return;
    MostrarParametros();
    m_opciones.GuardarOpcionesImpresion();
    booAceptarPulsado = true;
    // Set before accept(), since hiding the window takes the focus from a box and the filter would
    // gather the values once more.
    m_booCerrando = true;
    accept();
}

// The cancel button, Escape and the window's close button all end here. The record is not rolled
// back: values gathered when a box lost the focus stay in it, so booAceptarPulsado is what tells a
// cancelled showing.
void F_IMPRESORA::reject() {
    booAceptarPulsado = false;
    m_booCerrando = true;
    QDialog::reject();
}

// Makes the four boxes exclude one another, across both frames, while still allowing none to be
// checked. Clearing the others calls this method again with booMarcada false, and the early return
// ends the chain there.
void F_IMPRESORA::MarcarOpcion(int intIndice, bool booMarcada) {
    if (!booMarcada) return;
    for (int i = 0; i < 4; ++i)
        if (i != intIndice) m_chk[i]->setChecked(false);
}

bool F_IMPRESORA::eventFilter(QObject* objeto, QEvent* evento) {
    auto* txt = qobject_cast<QLineEdit*>(objeto);
    if (txt == nullptr) return QDialog::eventFilter(objeto, evento);
    const bool booMarcoImpresion = txt != m_txtFichero;
    switch (evento->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // booSalidaDeCaja stands first so that it runs for each focus event, also for the file box
        // and while closing; placed after the other conditions it would be skipped in those cases.
        if (booSalidaDeCaja(*txt, *evento) && booMarcoImpresion && !m_booCerrando) {
            RecogerParametros();
            MostrarParametros();
        }
        break;
    case QEvent::KeyPress: {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        const QString strTexto = tecla->text();
        if (booMarcoImpresion && !strTexto.isEmpty() && strTexto.at(0).isPrint() &&
            !(tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            // A letter that changes in capitals is inserted here and the key is swallowed, or it
            // would be typed twice: "a" enters as "A". Digits and capitals come out equal and take
            // the normal path. insert() replaces the selection and respects the box's length and
            // validator. Keys with Ctrl or Alt are left alone so that shortcuts keep working.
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

} // namespace ZJ05_GESPRE

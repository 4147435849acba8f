/*
 * Builds an input window at run time from the configuration rows and carries its values to and
 * from an INI file. booCrearControles reads colPlantillaForm, booValdef and strFicheroINI, so the
 * caller sets them before calling it. Each control it makes carries two properties: "Index", the
 * row number that ties a chooser button to its text box, and, on input boxes, "Tag", the parameter
 * name by which cmdAceptar_Click finds the row again and so the section and key to write.
 * booAceptar holds the outcome for the caller once the window closes.
 */
#include "frmCargarParametros.h"

#include "ArranqueModulo.h"

#include "BFG_IMP.h"
#include "Carpetas.h"
#include "Dialogos.h"
#include "FuncionesBasicas.h"
#include "Texto.h"
#include "Twips.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <limits>

using namespace Qt::Literals::StringLiterals;
namespace T = Plataforma::Texto;
namespace FB = ZJ05_ZERARUVI40::FuncionesBasicas;
using Plataforma::Coleccion;
using Plataforma::Px;

namespace ZJM05_GESMI {

namespace {

// Sizes and places here are in twips; Px turns them into pixels when they are applied.
constexpr int32_t lngANCHO = 10035;
constexpr int32_t lngALTO_FILA = 500;
constexpr int32_t lngALTO_BASE = 700;
constexpr int32_t lngIZQUIERDA_BOTONES = 8640;
constexpr int32_t lngANCHO_BOTON = 1215;
constexpr int32_t lngALTO_BOTON = 375;
const QString strTITULO = QStringLiteral("Cargar Parámetros");

void Colocar(QWidget& w, int32_t lngIzquierda, int32_t lngArriba, int32_t lngAncho, int32_t lngAlto) {
    w.setGeometry(Px(lngIzquierda), Px(lngArriba), Px(lngAncho), Px(lngAlto));
}

QString strCampo(const Coleccion& fila, int32_t lngCampo) {
    return fila.Item(lngCampo).strCStr();
}

// A control of a row: its name, its index in the array, its place in the tab order.
void Marcar(QWidget& w, const QString& strNombre, int intIndice, int intTab) {
    w.setObjectName(strNombre);
    w.setProperty("Index", intIndice);
    w.setProperty("TabIndex", intTab);
}

} // namespace

frmCargarParametros::frmCargarParametros(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      strFicheroINI(Plataforma::strCarpetaPrograma() + u'/' + strNOMBRE_INI) {
    setObjectName(u"frmCargarParametros"_s);
    setWindowTitle(strTITULO);
    setFixedSize(Px(lngANCHO), Px(lngALTO_BASE));

    // The templates, first of their arrays; they stay hidden.
    m_lblPlantilla = new QLabel(this);
    // Index 0 sets the templates apart: they share their names with the controls of the rows,
    // which count from 1, and cmdAceptar_Click skips an index below 1.
    Marcar(*m_lblPlantilla, u"lblEntradaTexto"_s, 0, -1);
    Colocar(*m_lblPlantilla, 180, 240, 3075, 255);
    m_txtPlantilla = new QLineEdit(this);
    Marcar(*m_txtPlantilla, u"txtEntradaParametro"_s, 0, -1);
    Colocar(*m_txtPlantilla, 3360, 180, 4515, 315);
    m_cboPlantilla = new QComboBox(this);
    Marcar(*m_cboPlantilla, u"cboLista"_s, 0, -1);
    Colocar(*m_cboPlantilla, 3360, 660, 4515, 315);
    m_cmdPlantilla = new QPushButton(u"..."_s, this);
    Marcar(*m_cmdPlantilla, u"cmdEscogerFichero"_s, 0, -1);
    Colocar(*m_cmdPlantilla, 7980, 180, 435, 315);
    for (QWidget* w : {static_cast<QWidget*>(m_lblPlantilla), static_cast<QWidget*>(m_txtPlantilla),
                       static_cast<QWidget*>(m_cboPlantilla), static_cast<QWidget*>(m_cmdPlantilla)})
        w->hide();

    cmdAceptar = new QPushButton(u"Aceptar"_s, this);
    cmdAceptar->setObjectName(u"cmdAceptar"_s);
    cmdAceptar->setDefault(true);
    cmdCancelar = new QPushButton(u"Cancelar"_s, this);
    cmdCancelar->setObjectName(u"cmdCancelar"_s);
    // A push button in a dialog becomes the default while it has the focus; without this, Enter on
    // Cancelar would press it instead of Aceptar. The chooser buttons are set the same way.
    cmdCancelar->setAutoDefault(false);
    connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
}

frmCargarParametros::~frmCargarParametros() = default;

// Makes the rows from top to bottom, then sizes the window to them, places the two buttons and
// centres it on the screen. Without colPlantillaForm the window has only the buttons, and that
// counts as success. It adds controls and removes none, so it is meant to be called once for each
// window.
bool frmCargarParametros::booCrearControles() {
    const QString strTituloError = u"booCrearControles"_s;
    auto fallo = [&](const QString& strError) {
        Plataforma::MsgBox(strError, Plataforma::BotonesDialogo::AceptarCancelar,
                           Plataforma::IconoDialogo::Ninguno, strTituloError);
        return false;
    };
    const QStringList lstImpresoras = BFG_IMP::clsImpresora::lstImpresoras();
    int32_t i = 1, j = 0, lngArriba = 200, t = 0;
    QWidget* pAnterior = nullptr;
    // Links each control that takes the focus to the one before it. The keyboard order comes from
    // these calls; the "TabIndex" property only records a number.
    auto encadenar = [&](QWidget* w) {
        if (pAnterior != nullptr) QWidget::setTabOrder(pAnterior, w);
        pAnterior = w;
    };
    if (colPlantillaForm) {
        for (const Plataforma::Variante& v : *colPlantillaForm) {
            const std::shared_ptr<Coleccion> fila = v.colValor();
            if (!fila) return fallo(u"No coinciden los tipos"_s);
            const QString strTipo = T::UCase(T::Trim(strCampo(*fila, 9)));
            // A skipped row does not advance i or lngArriba, so the visible rows are numbered and
            // spaced without gaps.
            if (strTipo != u"TXT" && strTipo != u"SFC" && strTipo != u"PRI") continue;
            const QString strSeccion = strCampo(*fila, 3);
            const QString strClave = strCampo(*fila, 4);
            const QString strRecordado =
                FB::INI_strLeerString(strFicheroINI, strSeccion, strClave, QString());

            auto* lbl = new QLabel(this);
            Marcar(*lbl, u"lblEntradaTexto"_s, i, t);
            // Keeps a key that looks like markup from being drawn as rich text.
            lbl->setTextFormat(Qt::PlainText);
            lbl->setText(strClave + u':');
            Colocar(*lbl, 180, lngArriba + 50, 3075, 255);
            lbl->show();
            if (strTipo == u"PRI") {
                auto* cbo = new QComboBox(this);
                Marcar(*cbo, u"cboLista"_s, i, t + 1);
                cbo->setProperty("Tag", strCampo(*fila, 5));
                cbo->addItems(lstImpresoras);
                // The exact name wins; failing that, one that differs only in capitals. If neither
                // is found the index is -1 and the list shows no choice, which accepting would
                // store as an empty text. The default in field 8 is not offered for printers.
                int intElegida = cbo->findText(strRecordado, Qt::MatchExactly | Qt::MatchCaseSensitive);
                if (intElegida < 0) intElegida = cbo->findText(strRecordado, Qt::MatchFixedString);
                cbo->setCurrentIndex(intElegida);
                Colocar(*cbo, 3360, lngArriba, 4515, 315);
                cbo->show();
                encadenar(cbo);
                t += 2;
            } else {
                auto* txt = new QLineEdit(this);
                Marcar(*txt, u"txtEntradaParametro"_s, i, t + 1);
                txt->setProperty("Tag", strCampo(*fila, 5));
                // The remembered value comes first; the default fills in only when booValdef is
                // set and that value is empty or blank.
                txt->setText(booValdef && T::Trim(strRecordado).isEmpty() ? strCampo(*fila, 8)
                                                                          : strRecordado);
                Colocar(*txt, 3360, lngArriba, 4515, 315);
                txt->show();
                encadenar(txt);
                // The label took t and the box t + 1. A first row of kind "SFC" uses 0, 1 and, for
                // its button, 2, so the next row starts at 3; after a "TXT" row it would start at
                // 2.
                t += 2;
                if (strTipo == u"SFC") {
                    auto* cmd = new QPushButton(u"..."_s, this);
                    Marcar(*cmd, u"cmdEscogerFichero"_s, i, t);
                    cmd->setAutoDefault(false);
                    Colocar(*cmd, 7980, lngArriba, 435, 315);
                    // A copy for the lambda, since i has moved on by the time the button is
                    // clicked.
                    const int intIndice = i;
                    connect(cmd, &QPushButton::clicked, this,
                            [this, intIndice] { cmdEscogerFichero_Click(intIndice); });
                    cmd->show();
                    encadenar(cmd);
                    t += 1;
                }
            }
            ++i;
            ++j;
            lngArriba += lngALTO_FILA;
        }
    }
    // Places are 16-bit numbers of twips: a 65th row overflows the window's height.
    const int64_t lngAlto = static_cast<int64_t>(j) * lngALTO_FILA + lngALTO_BASE;
    // 64 rows give 64 * 500 + 700 = 32700, within 32767; 65 give 33200.
    if (lngAlto > std::numeric_limits<int16_t>::max()) return fallo(u"Desbordamiento"_s);
    setFixedSize(Px(lngANCHO), Px(static_cast<int32_t>(lngAlto)));
    // The buttons stand 1450 and 1000 twips above the bottom; with fewer than two rows that
    // would be above the window's top, so they stand from the top, side by side when stacked
    // they would not fit.
    int32_t lngAceptar = std::max<int32_t>(static_cast<int32_t>(lngAlto) - 1450, 180);
    // Three rows: height 2200, Aceptar at 750 and Cancelar at 1200. One row: height 1200, Aceptar
    // held at 180 and Cancelar at 630, ending at 1005, so they still stack. No rows: height 700,
    // 1005 does not fit, so both go at 180 with Aceptar to the left, at 8640 - 1215 - 105 = 7320.
    int32_t lngCancelar = std::max<int32_t>(static_cast<int32_t>(lngAlto) - 1000, lngAceptar + 450);
    int32_t lngIzquierdaCancelar = lngIZQUIERDA_BOTONES;
    int32_t lngIzquierdaAceptar = lngIZQUIERDA_BOTONES;
    if (lngCancelar + lngALTO_BOTON > lngAlto) {
        lngCancelar = lngAceptar;
        lngIzquierdaAceptar = lngIZQUIERDA_BOTONES - lngANCHO_BOTON - 105;
    }
    Colocar(*cmdAceptar, lngIzquierdaAceptar, lngAceptar, lngANCHO_BOTON, lngALTO_BOTON);
    Colocar(*cmdCancelar, lngIzquierdaCancelar, lngCancelar, lngANCHO_BOTON, lngALTO_BOTON);
    // Chained last, so the Tab key reaches the buttons after all the rows.
    encadenar(cmdAceptar);
    encadenar(cmdCancelar);
    if (const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect rc = pantalla->availableGeometry();
        move(rc.x() + (rc.width() - width()) / 2, rc.y() + (rc.height() - height()) / 2);
    }
    return true;
}

void frmCargarParametros::cmdAceptar_Click() {
    booAceptar = true;
    // The values name the user's files and taxpayers: the file is the user's alone before any is
    // written (the writer keeps its mode). A file that cannot be made is told by the first write.
    Arranque::booSoloParaUsuario(strFicheroINI);
    // The search also returns labels, buttons and the inner widgets of the lists; the object name
    // and the index leave just the input boxes of the rows.
    for (QWidget* w : findChildren<QWidget*>()) {
        const bool booCaja = w->objectName() == u"txtEntradaParametro" || w->objectName() == u"cboLista";
        if (!booCaja || w->property("Index").toInt() < 1) continue;
        const QString strNombre = w->property("Tag").toString();
        const QString strValor = qobject_cast<QLineEdit*>(w) ? qobject_cast<QLineEdit*>(w)->text()
                                                             : qobject_cast<QComboBox*>(w)->currentText();
        // Section and key are taken from the row again by name, so colPlantillaForm has to stay in
        // place until the window is accepted.
        const Plataforma::Variante* pFila = colPlantillaForm ? colPlantillaForm->pItem(strNombre) : nullptr;
        const std::shared_ptr<Coleccion> fila = pFila ? pFila->colValor() : nullptr;
        // A value that does not reach the file would be read back as the old one.
        if (!fila ||
            FB::intEscribirINI(strFicheroINI, strCampo(*fila, 3), strCampo(*fila, 4), strValor) == 0) {
            // Undoes the true set on entry, so that a caller never sees an acceptance with a value
            // unsaved. Values written before this one stay in the file.
            booAceptar = false;
            Plataforma::MsgBox(u"No se ha podido guardar el valor de '"_s + strNombre +
                                   u"' en el fichero '"_s + strFicheroINI + u"'."_s,
                               Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Exclamacion,
                               strTITULO);
            return;
        }
    }
    QDialog::accept();
}

void frmCargarParametros::cmdCancelar_Click() {
    reject();
}

// Escape and the window's close button also end here, as does Cancelar, so each way of leaving
// without accepting clears booAceptar.
void frmCargarParametros::reject() {
    booAceptar = false;
    QDialog::reject();
}

void frmCargarParametros::cmdEscogerFichero_Click(int p_intIndice) {
    Plataforma::PeticionFichero peticion;
    peticion.strTitulo = u"Seleccione un Archivo"_s;
    peticion.strFiltro = u"*.*"_s;
    const QString strFichero = Plataforma::Dialogos().AbrirFichero(peticion);
    // No file chosen: the box keeps its text.
    if (strFichero.isEmpty()) return;
    // Row numbers start at 1, so the hidden template with index 0, found under the same name, is
    // not touched.
    for (QLineEdit* txt : findChildren<QLineEdit*>(u"txtEntradaParametro"_s))
        if (txt->property("Index").toInt() == p_intIndice) txt->setText(strFichero);
}

} // namespace ZJM05_GESMI
